#pragma once

// The arithmetic of the Modify delay and New duration dialogs, and the rules of their decimal
// factor fields. Factors are written with a ',' as the decimal separator whatever the locale, so a
// typed decimal part always counts.

#include <optional>
#include <string>
#include <string_view>

#include "model/FrameList.h"

namespace gq {

// Results of the Modify delay dialog: which row was applied.
enum TDelayResult : int {
  DelayPlus = 4096,
  DelayMinus = 4097,
  DelayMultiply = 4098,
  DelayDivide = 4099,
  DelayEqual = 4100,
};

// The inputs of the Modify delay dialog when a row is applied.
struct TDelayInputs {
  int Plus = 0;
  int Minus = 0;
  double Multiply = 1;
  double Divide = 1;
  int Equal = 0;
};

// Rounds to the nearest integer, halves to the even neighbour.
long long RoundHalfEven(long double x);

// The new delay of a frame of delay v under row `result`, held within minDelay .. maxDelay.
int ModifiedDelay(TDelayResult result, int v, const TDelayInputs& in, int minDelay, int maxDelay);

// Applies `result` to frames first .. first + count - 1.
void ModifyDelays(TFrameList& cfgs, int first, int count, TDelayResult result,
                  const TDelayInputs& in, int minDelay, int maxDelay);

// Scales frames first .. first + count - 1 so that together they last about `total` ms: each is
// multiplied by total / (their sum), rounded half to even and raised to minDelay, with no upper
// bound. When their sum is 0 nothing changes and the error message is returned.
std::optional<std::string> ScaleDelays(TFrameList& cfgs, int first, int count, int total,
                                       int minDelay);

// The lower bound, upper bound and first value of the duration field for a selection.
struct TDurationField {
  int MinValue = 0;
  int MaxValue = 0;
  int Value = 0;
};
inline constexpr int MaxDuration = 3600000;
TDurationField DurationField(const TFrameList& cfgs, int first, int count, int minDelay);

// Factor fields (multiply and divide), values 0.1 to 100.
inline constexpr double MinFactor = 0.1;
inline constexpr double MaxFactor = 100;
// A decimal number written with ',' (optional sign and exponent), or nothing.
std::optional<double> ParseFactor(std::string_view text);
// General format, at most 15 significant digits, ',' as the separator: 1.1 -> "1,1".
std::string FormatFactor(double x);
// A typed character as the field takes it: digits and ',' kept, '.' made ',', others dropped.
std::optional<char> FilterFactorChar(char c);
// The text after leaving (or confirming) the field, after the up arrow, after the down arrow.
std::string FactorOnExit(std::string_view text);
std::string FactorUp(std::string_view text);
std::string FactorDown(std::string_view text);

}  // namespace gq
