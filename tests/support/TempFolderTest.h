#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace gq {

// A test that works on files in a folder of its own, removed with everything in it afterwards.
class TTempFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/gq-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    Dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }

  std::string Path(const char* name) const { return (Dir / name).string(); }

  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::filesystem::path Dir;
};

}  // namespace gq
