#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

namespace gq {

// A path given as the program's bytes (UTF-8 where the system takes wide characters).
inline std::filesystem::path FsPath(const std::string& bytes) {
  return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
}

// The program's bytes for a path.
inline std::string PathBytes(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

// Sets (or, given nothing, removes) an environment variable of this process and the programs
// it starts.
inline void SetEnvironment(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
  ::_putenv_s(name, value ? value->c_str() : "");
#else
  if (value)
    ::setenv(name, value->c_str(), 1);
  else
    ::unsetenv(name);
#endif
}

// A test that works on files in a folder of its own, removed with everything in it afterwards.
// The user's cache folder, where saves in place may keep recovery copies, is "cache" in there
// (made by the first copy), for this process and the programs it starts.
class TTempFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    ASSERT_FALSE(error) << error.message();
    for (int attempt = 0; attempt < 100 && Dir.empty(); ++attempt) {
      const std::filesystem::path dir = base / ("gq-test-" + std::to_string(random()));
      if (std::filesystem::create_directory(dir, error)) Dir = dir;
    }
    ASSERT_FALSE(Dir.empty()) << "no scratch folder under " << PathBytes(base);
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) OldCache = cache;
    SetEnvironment("XDG_CACHE_HOME", PathBytes(Dir / "cache"));
  }
  void TearDown() override {
    SetEnvironment("XDG_CACHE_HOME", OldCache);
    std::error_code ignored;
    std::filesystem::remove_all(Dir, ignored);
  }

  std::string Path(const char* name) const { return PathBytes(Dir / FsPath(name)); }
  std::string Path(const std::string& name) const { return Path(name.c_str()); }

  static std::string Contents(const std::string& path) {
    std::ifstream in(FsPath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::filesystem::path Dir;
  std::optional<std::string> OldCache;
};

}  // namespace gq
