#pragma once

// A deliberately plain reading of a script, written from the rules of Load and nothing else: it
// calls none of the program's routines, so that the real reader (which is tuned for speed and
// shares code with the rest of the program) can be checked against it frame by frame.
//
// Header only and free of test frameworks: the fuzz target uses it as well.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace gq::reference {

struct TRefFrame {
  std::int64_t Delay = 0;
  std::string Name;
};

struct TRefResult {
  std::vector<TRefFrame> Frames;
  bool IgnoreUnknown = false;
  bool GaveUp = false;
  int Asked = 0;
};

// Most characters (colour codes not counted) a name keeps when it is read.
inline constexpr int RefMaxNameChars = 255;

// The bytes no name holds: a double quote would end a name's quoted argument, CR and LF its line.
inline bool RefLineBreaking(char c) { return c == '"' || c == '\r' || c == '\n'; }

// Caret-code text to normal form by way of the internal encoding, one rule at a time.
inline std::string RefNormalName(const std::string& text, int maxChars = RefMaxNameChars) {
  // Caret codes to marks, with a mark only where the colour changes; bytes 0..9 pass through
  // and then act as marks themselves.
  std::string internal;
  int current = 7, written = 7;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
      current = text[i + 1] - '0';
      ++i;
      continue;
    }
    if (current != written) {
      internal += static_cast<char>(current);
      written = current;
    }
    internal += text[i];
  }
  // Marks back to caret codes, only before a character whose colour differs, up to the limit;
  // the bytes no name holds are left out, and count for nothing. A "^" character written right
  // before a digit character would read back as a colour code, so such "^" characters (a whole
  // run of them, wherever the bytes left out stood) are left out too.
  std::string out;
  int colour = 7, shown = 7, chars = 0, carets = 0;
  for (const char c : internal) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= 9) {
      colour = b;
      continue;
    }
    if (RefLineBreaking(c)) continue;
    if (chars == maxChars) break;
    if (colour != shown) {
      out += '^';
      out += static_cast<char>('0' + colour);
      shown = colour;
      carets = 0;
    }
    if (c >= '0' && c <= '9' && carets > 0) {
      out.resize(out.size() - static_cast<std::size_t>(carets));
      chars -= carets;
    }
    carets = c == '^' ? carets + 1 : 0;
    out += c;
    ++chars;
  }
  return out;
}

// Options of one reading: the smallest delay, and how the first unknown command is answered.
struct TRefOptions {
  int MinDelay = 20;
  bool SkipUnknown = true;
};

class TRefReader {
 public:
  TRefReader(const std::string& bytes, const TRefOptions& options)
      : Lines(SplitLines(bytes)), Options(options) {}

  TRefResult Read() {
    TRefResult result;
    long long fps = 30;
    std::string token;
    bool pending = false;
    for (;;) {
      if (!pending) token = NextToken();
      pending = false;
      if (token.empty()) break;
      const std::string command = Upper(token);
      if (command == "SET" || command == "SETA") continue;
      if (command == "WAIT") {
        token = NextToken();
        long long count = 1;
        if (!WholeNumber(token, count)) pending = true;
        if (!result.Frames.empty()) {
          long long add = static_cast<long long>(std::nearbyint(count / double(fps) * 500.0));
          if (add < Options.MinDelay) add = Options.MinDelay;
          result.Frames.back().Delay += add;
        }
      } else if (command == "NAME") {
        token = NextToken();
        // A name with no character left (colour codes, quotes or nothing at all) adds no frame.
        const std::string name = RefNormalName(token);
        if (!name.empty()) result.Frames.push_back({0, name});
      } else if (command == "COM_MAXFPS") {
        token = NextToken();
        long long rate = 0;
        if (WholeNumber(token, rate)) fps = rate > 0 ? rate : 1;
      } else {
        if (!result.IgnoreUnknown) {
          ++result.Asked;
          result.IgnoreUnknown = Options.SkipUnknown;
          if (!Options.SkipUnknown) {
            result.Frames.clear();
            result.GaveUp = true;
            return result;
          }
        }
        SkipRest();
      }
    }
    if (!result.Frames.empty() && result.Frames.back().Delay < Options.MinDelay)
      result.Frames.back().Delay = Options.MinDelay;
    // Delays are 32-bit in the program: sums past the range stop at its end.
    for (TRefFrame& f : result.Frames)
      if (f.Delay > 2147483647) f.Delay = 2147483647;
    return result;
  }

 private:
  // A line ends at CR LF, a lone CR or a lone LF; a last line without an end still counts.
  static std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < bytes.size()) {
      const char c = bytes[i];
      if (c == '\r' || c == '\n') {
        lines.push_back(line);
        line.clear();
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      } else {
        line += c;
      }
      ++i;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
  }

  static std::string Upper(const std::string& s) {
    std::string u = s;
    for (char& c : u)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return u;
  }

  // An optional sign and decimal digits that fit 32 bits.
  static bool WholeNumber(const std::string& s, long long& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
      if (s[i] < '0' || s[i] > '9') return false;
      v = v * 10 + (s[i] - '0');
      if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v > 2147483647LL) return false;
    value = v;
    return true;
  }

  static bool IsSeparator(char c) { return c == ' ' || c == ';'; }

  // The next token: separators skipped, "//" comments the line out, a leading quote runs to the
  // next quote. Empty at the end of the file (and for an empty pair of quotes).
  std::string NextToken() {
    for (;;) {
      if (Line.empty()) {
        if (NextLine == Lines.size()) return {};
        Line = Lines[NextLine++];
      }
      std::size_t i = 0;
      while (i < Line.size() && IsSeparator(Line[i])) ++i;
      if (i == Line.size() || Line.compare(i, 2, "//") == 0) {
        Line.clear();
        if (NextLine == Lines.size()) return {};
        continue;
      }
      std::string token;
      if (Line[i] == '"') {
        ++i;
        while (i < Line.size() && Line[i] != '"') token += Line[i++];
      } else {
        while (i < Line.size() && !IsSeparator(Line[i])) token += Line[i++];
      }
      Line.erase(0, i);
      if (!Line.empty() && Line[0] != ';') Line.erase(0, 1);
      return token;
    }
  }

  // The rest of an unknown command: up to and with the next ";" outside quotes, or the line.
  void SkipRest() {
    bool quoted = false;
    for (std::size_t i = 0; i < Line.size(); ++i) {
      if (Line[i] == '"') {
        quoted = !quoted;
      } else if (!quoted && Line[i] == ';') {
        Line.erase(0, i + 1);
        return;
      } else if (!quoted && Line.compare(i, 2, "//") == 0) {
        break;
      }
    }
    Line.clear();
  }

  std::vector<std::string> Lines;
  std::size_t NextLine = 0;
  std::string Line;
  TRefOptions Options;
};

inline TRefResult RefRead(const std::string& bytes, const TRefOptions& options = {}) {
  return TRefReader(bytes, options).Read();
}

}  // namespace gq::reference
