#pragma once

// The shape of the temporary files a save writes beside its target, the same on every system:
// ".glimmerquill-NAME.XXXXXXXX.tmp", a prefix and a suffix of the program's own around the
// target's name (cut to fit) and eight random letters or digits, so that no name a player would
// choose is ever taken for one. Only for the system files of this folder.

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace gq::platform {

inline constexpr std::string_view TempPrefix = ".glimmerquill-", TempSuffix = ".tmp";
inline constexpr std::size_t TempRandom = 8;

// ".glimmerquill-NAME.": the start of a temporary name of the target whose name starts at
// `start` of `target`, that name cut to `room` bytes.
inline std::string TempNameStart(const std::string& target, std::size_t start, std::size_t room) {
  return std::string(TempPrefix) + target.substr(start, room) + ".";
}

// The random part and the suffix that end a new temporary name.
inline std::string TempNameEnd() {
  static std::mt19937_64 random{std::random_device{}()};
  static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string end;
  for (std::size_t i = 0; i < TempRandom; ++i) end += digits[random() % (sizeof digits - 1)];
  return end + std::string(TempSuffix);
}

// Whether the file name `name` is a temporary name that starts with `nameStart`.
inline bool IsTempNameOf(const std::string& name, const std::string& nameStart) {
  if (name.size() != nameStart.size() + TempRandom + TempSuffix.size() ||
      name.compare(0, nameStart.size(), nameStart) != 0 || !name.ends_with(TempSuffix))
    return false;
  for (std::size_t i = nameStart.size(); i < nameStart.size() + TempRandom; ++i)
    if (!((name[i] >= 'a' && name[i] <= 'z') || (name[i] >= '0' && name[i] <= '9'))) return false;
  return true;
}

}  // namespace gq::platform
