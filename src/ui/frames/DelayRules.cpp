/*
 * Holds the arithmetic for changing frame delays and for the text of the factor fields.
 * ModifyDelays applies one operation to a range of frames through ModifiedDelay, while ScaleDelays
 * stretches a range towards a wanted total, for which DurationField gives the limits and the
 * present value. Factors are text with a decimal comma: ParseFactor reads them, FormatFactor
 * writes them, and the exit, up and down functions join the two.
 */
#include "ui/frames/DelayRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>

namespace gq {

// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Negative numbers follow the same
// rule, since floor goes down: -2.5 starts at -3 with a half left, and -3 is odd, so the result is
// -2.
long long RoundHalfEven(long double x) {
  const long double floor = std::floor(x);
  const long double frac = x - floor;
  long long r = static_cast<long long>(floor);
  if (frac > 0.5L || (frac == 0.5L && (r % 2 != 0))) ++r;
  return r;
}

// The sums are made in long long, so a result beyond int is clamped to the limits instead of
// overflowing. `in.Divide` must not be zero when dividing, because an infinite quotient cannot be
// turned into an integer.
int ModifiedDelay(TDelayResult result, int v, const TDelayInputs& in, int minDelay, int maxDelay) {
  long long x = v;
  switch (result) {
    case DelayPlus:
      x = static_cast<long long>(v) + in.Plus;
      break;
    case DelayMinus:
      x = static_cast<long long>(v) - in.Minus;
      break;
    case DelayMultiply:
      x = RoundHalfEven(static_cast<long double>(v) * static_cast<long double>(in.Multiply));
      break;
    case DelayDivide:
      x = RoundHalfEven(static_cast<long double>(v) / static_cast<long double>(in.Divide));
      break;
    case DelayEqual:
      x = in.Equal;
      break;
  }
  return static_cast<int>(std::clamp<long long>(x, minDelay, maxDelay));
}

void ModifyDelays(TFrameList& cfgs, int first, int count, TDelayResult result,
                  const TDelayInputs& in, int minDelay, int maxDelay) {
  for (int i = first; i < first + count; ++i) {
    cfgs.SetDelay(i, ModifiedDelay(result, cfgs.Delay(i), in, minDelay, maxDelay));
  }
}

namespace {

std::int64_t SumDelays(const TFrameList& cfgs, int first, int count) {
  std::int64_t sum = 0;
  for (int i = first; i < first + count; ++i) sum += cfgs.Delay(i);
  return sum;
}

}  // namespace

// Delays of 100, 200 and 300 with a total of 900 have the ratio 1.5 and become 150, 300 and 450.
// Each delay is rounded and raised to `minDelay` separately, so the new sum can differ from
// `total`. If the delays add up to zero there is no ratio; the error text is returned and no frame
// is changed.
std::optional<std::string> ScaleDelays(TFrameList& cfgs, int first, int count, int total,
                                       int minDelay) {
  const std::int64_t sum = SumDelays(cfgs, first, count);
  if (sum == 0) {
    return std::string(total != 0 ? "Floating point division by zero"
                                  : "Invalid floating point operation");
  }
  const double ratio = static_cast<double>(total) / static_cast<double>(sum);
  for (int i = first; i < first + count; ++i) {
    const long long x = RoundHalfEven(static_cast<long double>(cfgs.Delay(i)) * ratio);
    // Frames of a script may have any delay, so the product is kept within the field's type.
    cfgs.SetDelay(i, static_cast<int>(std::clamp<long long>(x, minDelay, INT32_MAX)));
  }
  return std::nullopt;
}

TDurationField DurationField(const TFrameList& cfgs, int first, int count, int minDelay) {
  TDurationField f;
  // The least total is every frame at `minDelay`, for instance 60 for 3 frames at 20. The product
  // is made in 64 bits and capped at MaxDuration, which keeps the lower limit from passing the
  // upper one, as clamp needs.
  f.MinValue =
      static_cast<int>(std::min<std::int64_t>(std::int64_t{count} * minDelay, MaxDuration));
  f.MaxValue = MaxDuration;
  f.Value = static_cast<int>(
      std::clamp<std::int64_t>(SumDelays(cfgs, first, count), f.MinValue, f.MaxValue));
  return f;
}

// The decimal sign is a comma, and "1.5" does not match. Digits may be missing on one side, so
// "5," and ",5" are read. The comma becomes a point and a leading plus is removed because
// from_chars takes neither; a number too large for a double gives nullopt.
std::optional<double> ParseFactor(std::string_view text) {
  static const std::regex number(R"(\s*([+-]?(\d+(,\d*)?|,\d+)([eE][+-]?\d+)?)\s*)");
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(text.begin(), text.end(), m, number)) return std::nullopt;
  std::string s = m[1].str();
  std::replace(s.begin(), s.end(), ',', '.');
  if (s.front() == '+') s.erase(0, 1);
  double x = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(x)) return std::nullopt;
  return x;
}

std::string FormatFactor(double x) {
  char buf[64];
  // Fifteen digits hide the binary remainder of repeated steps: 1.1 + 0.1 is stored as slightly
  // more than 1.2 and is written "1,2".
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
  std::string s(buf, ec == std::errc() ? end : buf);
  std::replace(s.begin(), s.end(), '.', ',');
  for (char& c : s) c = c == 'e' ? 'E' : c;
  return s;
}

// A typed point becomes the comma that ParseFactor expects. Signs and exponents are refused here,
// though ParseFactor reads them in text that comes another way.
std::optional<char> FilterFactorChar(char c) {
  if ((c >= '0' && c <= '9') || c == ',') return c;
  if (c == '.') return ',';
  return std::nullopt;
}

std::string FactorOnExit(std::string_view text) {
  const double x = std::clamp(ParseFactor(text).value_or(1.0), MinFactor, MaxFactor);
  return FormatFactor(x);
}

// Text that cannot be read counts as 1, so a step up from it gives "1,1". A step up checks the
// upper limit alone, and a step down the lower one.
std::string FactorUp(std::string_view text) {
  return FormatFactor(std::min(ParseFactor(text).value_or(1.0) + 0.1, MaxFactor));
}

std::string FactorDown(std::string_view text) {
  return FormatFactor(std::max(ParseFactor(text).value_or(1.0) - 0.1, MinFactor));
}

}  // namespace gq
