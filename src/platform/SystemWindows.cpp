// clang-format off: windows.h first, the shell headers build on what it declares.
#include <windows.h>
// clang-format on
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>

#include "platform/System.h"

namespace gq::platform {

namespace {

std::string ToUtf8(const wchar_t* text, int length = -1) {
  if (length == 0) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
  if (length < 0) bytes.pop_back();  // the terminating NUL
  return bytes;
}

std::string KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::string folder;
  if (SUCCEEDED(::SHGetKnownFolderPath(id, 0, nullptr, &path))) folder = ToUtf8(path);
  ::CoTaskMemFree(path);
  return folder;
}

}  // namespace

void RestrictLibrarySearch() {
  ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

std::vector<std::string> PluginFolders() {
  // A path longer than MAX_PATH comes back cut: the buffer grows until it holds the whole.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (size == 0) return {};
    if (size < path.size()) {
      path.resize(size);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t end = path.find_last_of(L"\\/");
  if (end == std::wstring::npos) return {};
  path.resize(end + 1);
  // The folder without its last separator, as Qt spells folders (a drive's root keeps it).
  if (path.size() > 3) path.pop_back();
  return {ToUtf8(path.c_str(), static_cast<int>(path.size()))};
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (!wide) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) arguments.push_back(ToUtf8(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

void PrepareStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
  ::SetConsoleOutputCP(CP_UTF8);
}

const char* NewTextLineEnd() { return "\r\n"; }

std::string UserConfigFolder() { return KnownFolder(FOLDERID_RoamingAppData); }

std::string SystemFontFolder() { return KnownFolder(FOLDERID_Fonts); }

}  // namespace gq::platform
