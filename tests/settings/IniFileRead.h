#pragma once

#include <fstream>
#include <string>

#include "script/ScriptError.h"
#include "settings/IniFile.h"
#include "support/TempFolderTest.h"

namespace gq {

// Reading INI files from a folder of the test's own.
class IniFileRead : public TTempFolderTest {
 protected:
  void Put(const char* name, const std::string& text) {
    std::ofstream(Dir / name, std::ios::binary) << text;
  }
  // The message of the failed read, or "read".
  static std::string Error(const std::string& path) {
    try {
      ReadIniFile(path);
    } catch (const TFileError& e) {
      return e.what();
    }
    return "read";
  }
};

}  // namespace gq
