// Any bytes, read as the settings file, must come back byte for byte, and a write must change
// nothing but the one line it owns: the user's comments, other sections and line ends survive.
// The first three bytes choose the section, key and value written; the rest is the file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "settings/IniFile.h"

using namespace gq;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Names as the program writes them, and spellings that differ only in letter case.
constexpr std::string_view Sections[] = {"Main", "main", "MAIN", "Other"};
constexpr std::string_view Keys[] = {"GameFPS", "gamefps", "Loop", "LoadPath", "SavePath", "K"};
constexpr std::string_view Values[] = {"", "125", "0", "1", "/home/a b/c", "0x7D", "-1"};

template <std::size_t N>
std::string_view Pick(const std::string_view (&names)[N], std::uint8_t b) {
  return names[b % N];
}

std::size_t Count(std::string_view s, char c) {
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::string_view section = Pick(Sections, data[0]);
  const std::string_view key = Pick(Keys, data[1]);
  const std::string_view value = Pick(Values, data[2]);
  const std::string_view text(reinterpret_cast<const char*>(data) + 3, size - 3);

  TIniFile ini(text);
  Check(ini.Text() == text);
  for (std::string_view k : Keys)
    if (const auto read = ini.ReadString(section, k)) (void)ParseIniInt(*read);

  ini.WriteString(section, key, value);
  const std::string written = ini.Text();
  Check(ini.ReadString(section, key) == std::string(value));

  // Between the longest common head and tail, the old text may keep only part of one line's
  // body: the write replaced a value or inserted whole lines, and no line end went.
  const std::size_t most = std::min(text.size(), written.size());
  std::size_t head = 0;
  while (head < most && text[head] == written[head]) ++head;
  std::size_t tail = 0;
  while (tail < most - head && text[text.size() - 1 - tail] == written[written.size() - 1 - tail])
    ++tail;
  const std::string_view gone = text.substr(head, text.size() - head - tail);
  Check(gone.find('\n') == std::string_view::npos);
  // At most a line end for an unended last line, a section header and the key's line.
  Check(Count(written, '\n') <= Count(text, '\n') + 3);

  // Written again with the same value, the text stays as it is.
  TIniFile again(written);
  again.WriteString(section, key, value);
  Check(again.Text() == written);
  return 0;
}
