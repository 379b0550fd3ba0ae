#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace gq {

// A test that works on files in a folder of its own, removed with everything in it afterwards.
// The user's cache folder, where saves in place may keep recovery copies, is "cache" in there
// (made by the first copy), for this process and the programs it starts.
class TTempFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/gq-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    Dir = pattern;
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) OldCache = cache;
    ::setenv("XDG_CACHE_HOME", (Dir / "cache").c_str(), 1);
  }
  void TearDown() override {
    if (OldCache)
      ::setenv("XDG_CACHE_HOME", OldCache->c_str(), 1);
    else
      ::unsetenv("XDG_CACHE_HOME");
    std::filesystem::remove_all(Dir);
  }

  std::string Path(const char* name) const { return (Dir / name).string(); }

  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::filesystem::path Dir;
  std::optional<std::string> OldCache;
};

}  // namespace gq
