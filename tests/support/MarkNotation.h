#pragma once

#include <string>
#include <string_view>

namespace gq {

// Test tables write the colour mark n (the byte n in the internal encoding) as "<n>", or with the
// brackets given, so that a case reads like the editor's text: "a<1>b" is a, mark 1, b.
inline std::string WithMarks(std::string_view text, char open = '<', char close = '>') {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == open && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9' &&
        text[i + 2] == close) {
      out += static_cast<char>(text[i + 1] - '0');
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace gq
