// clang-format off: windows.h first, the shell headers build on what it declares.
#include <windows.h>
// clang-format on
#include <shlobj.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/TempNames.h"

namespace gq::platform {

namespace {

// The system's own code behind the last error handed out, so that its message can be the
// system's words rather than the nearest errno's.
thread_local DWORD LastSystemError = 0;
thread_local TError LastMappedError = 0;

TError FromSystem(DWORD code) {
  TError error;
  switch (code) {
    case ERROR_SUCCESS:
      return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      error = ENOENT;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_CANNOT_MAKE:
      error = EACCES;
      break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      error = EEXIST;
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      error = ENOSPC;
      break;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      error = ENOMEM;
      break;
    case ERROR_FILENAME_EXCED_RANGE:
      error = ENAMETOOLONG;
      break;
    case ERROR_DIRECTORY:
      error = ENOTDIR;
      break;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
      error = EOPNOTSUPP;
      break;
    case ERROR_NO_UNICODE_TRANSLATION:
      error = EILSEQ;
      break;
    default:
      error = EIO;
  }
  LastSystemError = code;
  LastMappedError = error;
  return error;
}

TError LastError() { return FromSystem(::GetLastError()); }

HANDLE Handle(const TFile& file) { return reinterpret_cast<HANDLE>(file.Get()); }

// Paths are UTF-8 bytes; the system takes UTF-16.
bool Widen(const std::string& path, std::wstring& wide) {
  wide.clear();
  if (path.empty()) return true;
  const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(),
                                         static_cast<int>(path.size()), nullptr, 0);
  if (size <= 0) return false;
  wide.resize(static_cast<std::size_t>(size));
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()),
                        wide.data(), size);
  return true;
}

std::string Narrow(const wchar_t* text, int length = -1) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
  if (length < 0) bytes.pop_back();
  return bytes;
}

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens `path` with `access`; folders open too (to be refused by their kind, not by an error).
TError Open(const std::string& path, DWORD access, DWORD creation, HANDLE& handle) {
  std::wstring wide;
  if (!Widen(path, wide)) return FromSystem(ERROR_NO_UNICODE_TRANSLATION);
  handle = ::CreateFileW(wide.c_str(), access, ShareAll, nullptr, creation,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  return handle == INVALID_HANDLE_VALUE ? LastError() : 0;
}

TError Info(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info) {
  return ::GetFileInformationByHandle(handle, &info) ? 0 : LastError();
}

bool IsRegular(HANDLE handle, const BY_HANDLE_FILE_INFORMATION& info) {
  return ::GetFileType(handle) == FILE_TYPE_DISK &&
         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

TFileId IdOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwVolumeSerialNumber,
          (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

unsigned PermissionsOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return info.dwFileAttributes & FILE_ATTRIBUTE_READONLY ? 0444 : 0666;
}

// `path` made absolute against the current folder, which may have changed by the time a save
// commits; and ReplaceFileW refuses names relative to it.
std::string FullPath(const std::string& path) {
  std::wstring wide;
  if (!Widen(path, wide)) return path;
  std::wstring full(32768, L'\0');
  const DWORD n =
      ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (n == 0 || n >= full.size()) return path;
  return Narrow(full.c_str(), static_cast<int>(n));
}

// The file a save really replaces: the target of a symbolic link, so that the link survives.
std::string ResolveTarget(const std::string& path) {
  std::wstring wide;
  if (!Widen(path, wide)) return path;
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return path;
  HANDLE handle;
  if (Open(path, 0, OPEN_EXISTING, handle) != 0) return path;
  std::wstring final(32768, L'\0');
  const DWORD n = ::GetFinalPathNameByHandleW(
      handle, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
  ::CloseHandle(handle);
  if (n == 0 || n >= final.size()) return path;
  final.resize(n);
  // \\?\C:\x is C:\x, and \\?\UNC\server\share is \\server\share.
  if (final.starts_with(L"\\\\?\\UNC\\"))
    final = L"\\\\" + final.substr(8);
  else if (final.starts_with(L"\\\\?\\"))
    final = final.substr(4);
  return Narrow(final.c_str(), static_cast<int>(final.size()));
}

std::size_t FolderEnd(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  if (slash != std::string::npos) return slash + 1;
  // C:name lies in the current folder of drive C.
  return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

// The most of a target's name a temporary name keeps: well within the longest name, a full path
// and all.
constexpr std::size_t TempRoom = 200;

std::string ProgramDescription() {
  wchar_t path[MAX_PATH];
  const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::string name = n > 0 && n < MAX_PATH ? Narrow(path, static_cast<int>(n)) : std::string();
  name = name.substr(name.find_last_of("\\/") + 1);
  return name + ", process " + std::to_string(::GetCurrentProcessId());
}

TError WriteAll(HANDLE handle, std::string_view bytes, const std::uint64_t* offset) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  std::uint64_t at = offset ? *offset : 0;
  while (left > 0) {
    const DWORD chunk = left < (DWORD{1} << 30) ? static_cast<DWORD>(left) : DWORD{1} << 30;
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(at);
    place.OffsetHigh = static_cast<DWORD>(at >> 32);
    DWORD written = 0;
    if (!::WriteFile(handle, p, chunk, &written, offset ? &place : nullptr)) return LastError();
    if (written == 0) return FromSystem(ERROR_DISK_FULL);
    p += written;
    at += written;
    left -= written;
  }
  return 0;
}

}  // namespace

std::string ErrorText(TError error) {
  if (error > 0 && error == LastMappedError && LastSystemError != 0) {
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, LastSystemError, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::string message = n ? Narrow(text, static_cast<int>(n)) : std::string();
    ::LocalFree(text);
    // The system ends its sentences with a full stop and a line break; the caller ends ours.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.'))
      message.pop_back();
    if (!message.empty()) return message;
  }
  return std::strerror(error);
}

TError TFile::Close() {
  if (Native == -1) return 0;
  const HANDLE handle = reinterpret_cast<HANDLE>(std::exchange(Native, -1));
  return ::CloseHandle(handle) ? 0 : LastError();
}

TError StatusOf(const std::string& path, TFileStatus& status) {
  HANDLE handle;
  if (const TError error = Open(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, handle)) return error;
  TFile file(reinterpret_cast<std::intptr_t>(handle));
  BY_HANDLE_FILE_INFORMATION info;
  if (const TError error = Info(handle, info)) return error;
  status.Id = IdOf(info);
  status.Permissions = PermissionsOf(info);
  return 0;
}

bool IsFolder(const std::string& path) {
  std::wstring wide;
  if (!Widen(path, wide)) return false;
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

TError OpenForReading(const std::string& path, TFile& file) {
  HANDLE handle;
  if (const TError error = Open(path, GENERIC_READ, OPEN_EXISTING, handle)) return error;
  file = TFile(reinterpret_cast<std::intptr_t>(handle));
  return 0;
}

TError RegularFileSize(const TFile& file, std::uint64_t& size) {
  BY_HANDLE_FILE_INFORMATION info;
  if (const TError error = Info(Handle(file), info)) return error;
  if (!IsRegular(Handle(file), info)) return NotRegular;
  size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  return 0;
}

TError ReadSome(const TFile& file, char* buffer, std::size_t size, std::size_t& count) {
  const DWORD chunk = size < (DWORD{1} << 30) ? static_cast<DWORD>(size) : DWORD{1} << 30;
  DWORD n = 0;
  if (!::ReadFile(Handle(file), buffer, chunk, &n, nullptr)) {
    if (::GetLastError() == ERROR_HANDLE_EOF || ::GetLastError() == ERROR_BROKEN_PIPE) {
      count = 0;
      return 0;
    }
    return LastError();
  }
  count = n;
  return 0;
}

TError InspectTarget(const std::string& path, TTarget& target) {
  target = TTarget();
  target.Path = ResolveTarget(path);
  HANDLE handle;
  if (const TError error = Open(target.Path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, handle))
    return error == ENOENT ? 0 : error;
  TFile file(reinterpret_cast<std::intptr_t>(handle));
  BY_HANDLE_FILE_INFORMATION info;
  if (const TError error = Info(handle, info)) return error;
  // A rename would put a file where a folder or a device was.
  if (!IsRegular(handle, info)) return NotRegular;
  // The user made it read-only: refuse as writing it in place would.
  if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return FromSystem(ERROR_ACCESS_DENIED);
  target.Exists = true;
  target.HasOtherNames = info.nNumberOfLinks > 1;
  target.Permissions = PermissionsOf(info);
  target.Id = IdOf(info);
  return 0;
}

TError EntryOf(const std::string& path, TEntry& entry) {
  entry = TEntry();
  std::wstring wide;
  if (!Widen(path, wide)) return FromSystem(ERROR_NO_UNICODE_TRANSLATION);
  // The name itself: a link is opened as the link, not as what it leads to.
  const HANDLE handle =
      ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const TError error = LastError();
    return error == ENOENT ? 0 : error;
  }
  TFile file(reinterpret_cast<std::intptr_t>(handle));
  BY_HANDLE_FILE_INFORMATION info;
  if (const TError error = Info(handle, info)) return error;
  entry.Kind = info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT ? TEntryKind::Link
               : IsRegular(handle, info)                            ? TEntryKind::Regular
                                                                    : TEntryKind::Other;
  entry.Id = IdOf(info);
  entry.Size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  entry.Modified =
      static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                info.ftLastWriteTime.dwLowDateTime);
  // A user's files are told apart by their folders' permissions here, not by an owner.
  entry.Mine = true;
  return 0;
}

TError ListFolder(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  std::wstring pattern;
  if (!Widen((folder.empty() ? std::string(".\\") : folder) + "*", pattern))
    return FromSystem(ERROR_NO_UNICODE_TRANSLATION);
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return LastError();
  do {
    const std::string name = Narrow(found.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return 0;
}

TReplacement::~TReplacement() {
  File.Close();
  if (!TempPath.empty()) {
    std::wstring wide;
    if (Widen(TempPath, wide)) ::DeleteFileW(wide.c_str());
  }
}

TError TReplacement::Begin(const TTarget& target, unsigned /*newFileMode*/, bool /*exactMode*/) {
  Target = FullPath(target.Path);
  NameOnly = target.NameOnly;
  IsPlaced = false;
  const std::size_t start = FolderEnd(Target);
  if (start == Target.size()) return EISDIR;
  // Windows makes no unnamed files: a named one beside the target, removed unless committed.
  const std::string nameStart = TempNameStart(Target, start, TempRoom);
  for (int attempt = 0;; ++attempt) {
    TempPath = Target.substr(0, start) + nameStart + TempNameEnd();
    std::wstring wide;
    if (!Widen(TempPath, wide)) return FromSystem(ERROR_NO_UNICODE_TRANSLATION);
    // Not shared for deleting: no other save takes it for a leftover while it is open.
    const HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    const TError error = handle == INVALID_HANDLE_VALUE ? LastError() : 0;
    if (error == 0) {
      File = TFile(reinterpret_cast<std::intptr_t>(handle));
      return 0;
    }
    if (!(error == EEXIST && attempt < 100)) {
      TempPath.clear();
      return error;
    }
  }
}

TError TReplacement::Write(std::string_view bytes) {
  return WriteAll(Handle(File), bytes, nullptr);
}

TError TReplacement::Commit() {
  if (!::FlushFileBuffers(Handle(File))) return LastError();
  if (const TError error = File.Close()) return error;
  std::wstring target, temp;
  if (!Widen(Target, target) || !Widen(TempPath, temp))
    return FromSystem(ERROR_NO_UNICODE_TRANSLATION);
  // ReplaceFileW keeps what the old file had beyond its bytes (its security, its streams, its
  // creation time); a target that does not exist yet is a plain move, and so is a name the
  // program chose, which replaces a link by that name rather than what it leads to.
  if (NameOnly || !::ReplaceFileW(target.c_str(), temp.c_str(), nullptr,
                                  REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    const DWORD code = NameOnly ? ERROR_FILE_NOT_FOUND : ::GetLastError();
    if (code != ERROR_FILE_NOT_FOUND && code != ERROR_UNABLE_TO_REMOVE_REPLACED &&
        code != ERROR_UNABLE_TO_MOVE_REPLACEMENT)
      return FromSystem(code);
    if (!::MoveFileExW(temp.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return LastError();
  }
  TempPath.clear();
  IsPlaced = true;
  return 0;
}

TError OpenInPlace(const std::string& path, TFile& file) {
  HANDLE handle;
  if (const TError error = Open(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, handle))
    return error;
  TFile opened(reinterpret_cast<std::intptr_t>(handle));
  std::uint64_t size;
  if (const TError error = RegularFileSize(opened, size)) return error;
  file = std::move(opened);
  return 0;
}

TError Reserve(const TFile& file, std::uint64_t size) {
  if (size == 0) return 0;
  // The allocation grows; the end of the file, and so its bytes, stay as they are.
  FILE_ALLOCATION_INFO allocation{};
  allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
  if (::SetFileInformationByHandle(Handle(file), FileAllocationInfo, &allocation,
                                   sizeof allocation))
    return 0;
  const DWORD code = ::GetLastError();
  if (code == ERROR_INVALID_PARAMETER || code == ERROR_NOT_SUPPORTED ||
      code == ERROR_INVALID_FUNCTION || code == ERROR_CALL_NOT_IMPLEMENTED)
    return NoReservation;
  return FromSystem(code);
}

TError WriteAt(const TFile& file, std::uint64_t offset, std::string_view bytes) {
  return WriteAll(Handle(file), bytes, &offset);
}

TError Resize(const TFile& file, std::uint64_t size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  return ::SetFileInformationByHandle(Handle(file), FileEndOfFileInfo, &end, sizeof end)
             ? 0
             : LastError();
}

TError Sync(const TFile& file) { return ::FlushFileBuffers(Handle(file)) ? 0 : LastError(); }

TError RemoveFile(const std::string& path) {
  std::wstring wide;
  if (!Widen(path, wide)) return FromSystem(ERROR_NO_UNICODE_TRANSLATION);
  return ::DeleteFileW(wide.c_str()) ? 0 : LastError();
}

void RemoveLeftovers(const std::string& target) {
  const std::string full = FullPath(target);
  const std::size_t start = FolderEnd(full);
  const std::string nameStart = TempNameStart(full, start, TempRoom);
  std::vector<std::string> names;
  ListFolder(full.substr(0, start), names);
  for (const std::string& name : names) {
    if (!IsTempNameOf(name, nameStart)) continue;
    TEntry entry;
    std::wstring path;
    // A temporary file that a running save holds open is not shared for deleting: it stays.
    if (EntryOf(full.substr(0, start) + name, entry) == 0 && entry.Kind == TEntryKind::Regular &&
        Widen(full.substr(0, start) + name, path))
      ::DeleteFileW(path.c_str());
  }
}

TError TLock::Take(const std::string& path, std::string& holder) {
  Release();
  holder.clear();
  std::wstring wide;
  if (!Widen(path, wide)) return FromSystem(ERROR_NO_UNICODE_TRANSLATION);
  // Open by one program at a time, and gone with its last handle however the program ends: a
  // lock file left behind is one only a crash of the machine left, and is taken over.
  const HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD code = ::GetLastError();
    if (code != ERROR_SHARING_VIOLATION && code != ERROR_ACCESS_DENIED) return FromSystem(code);
    const HANDLE reader =
        ::CreateFileW(wide.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (reader != INVALID_HANDLE_VALUE) {
      char text[256];
      DWORD n = 0;
      if (::ReadFile(reader, text, sizeof text - 1, &n, nullptr)) holder.assign(text, n);
      ::CloseHandle(reader);
      while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\r')) holder.pop_back();
    }
    // A folder that takes no new file answers access denied too: only a lock that is there is
    // held by another save.
    if (code == ERROR_ACCESS_DENIED &&
        ::GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES)
      return FromSystem(code);
    return EEXIST;
  }
  File = TFile(reinterpret_cast<std::intptr_t>(handle));
  Path = path;
  const std::string text = ProgramDescription() + "\r\n";
  FILE_END_OF_FILE_INFO end{};
  ::SetFileInformationByHandle(handle, FileEndOfFileInfo, &end, sizeof end);
  DWORD written = 0;
  ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  return 0;
}

void TLock::Release() {
  // Closing the last handle deletes the file.
  File.Close();
  Path.clear();
}

// MOVEFILE_WRITE_THROUGH makes a move durable before it returns; Windows syncs no folder.
TError SyncFolderOf(const std::string&) { return 0; }

std::size_t FileNameStart(const std::string& path) { return FolderEnd(path); }

TError CacheFolder(bool create, std::string& folder) {
  PWSTR local = nullptr;
  const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &local);
  if (FAILED(result)) {
    ::CoTaskMemFree(local);
    return ENOENT;
  }
  folder = Narrow(local) + "\\glimmerquill\\";
  ::CoTaskMemFree(local);
  if (!create) return 0;
  std::wstring wide;
  if (!Widen(folder, wide)) return FromSystem(ERROR_NO_UNICODE_TRANSLATION);
  if (!::CreateDirectoryW(wide.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
    return LastError();
  return 0;
}

void AdviseLargePages(void*, std::size_t) {}

std::size_t PageSize() {
  SYSTEM_INFO info;
  ::GetSystemInfo(&info);
  return info.dwPageSize;
}

// The heap keeps its pages; what they held is only not needed any more.
void ReleasePages(void*, std::size_t) {}

}  // namespace gq::platform
