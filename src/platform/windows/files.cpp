#include "platform/files.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/windows/owned.h"
#include "platform/windows/system_error.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

using File = Owned<HANDLE, CloseHandle>;
constexpr DWORD pieceBytes = 1 << 16;

auto lastError() {
  return fail(systemMessage(GetLastError()));
}

Result<File> openFile(std::string_view path, DWORD access, DWORD disposition) {
  constexpr DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const std::wstring name = widen(path);
  const HANDLE handle =
      CreateFileW(name.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return lastError();
  File file(handle);
  if (GetFileType(handle) != FILE_TYPE_DISK) return fail(file_system::notAFile);
  return file;
}

Result<File> openToRead(std::string_view path) {
  if (isFolder(path)) return fail(file_system::notAFile);  // the system would say that access is denied
  return openFile(path, GENERIC_READ, OPEN_EXISTING);
}

Result<std::string> folderNamedBy(const std::string& variable) {
  std::string folder = environment(variable);
  if (folder.empty()) return fail("la variable " + variable + " no está definida");
  return folder;
}

}  // namespace

Result<std::string> configFolder() {
  return folderNamedBy("APPDATA");
}

Result<std::string> homeFolder() {
  return folderNamedBy("USERPROFILE");
}

std::string temporaryFolder() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD length = GetTempPathW(std::size(buffer), buffer);
  if (length == 0 || length > MAX_PATH) return ".";
  return parentFolder(narrow({buffer, length}));  // drops the final backslash
}

bool isFolder(std::string_view path) {
  const DWORD attributes = GetFileAttributesW(widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void removeFile(std::string_view path) {
  DeleteFileW(widen(path).c_str());
}

std::string_view file_system::separators() {
  return "\\/";
}

Result<> file_system::createFolder(std::string_view path) {
  const std::wstring name = widen(path);
  if (!CreateDirectoryW(name.c_str(), nullptr)) return lastError();
  return {};
}

Result<std::uint64_t> file_system::size(std::string_view path) {
  const auto file = openToRead(path);
  if (!file) return fail(file.error());
  LARGE_INTEGER bytes{};
  if (!GetFileSizeEx(file->get(), &bytes)) return lastError();
  return static_cast<std::uint64_t>(bytes.QuadPart);
}

Result<std::string> file_system::read(std::string_view path) {
  const auto file = openToRead(path);
  if (!file) return fail(file.error());
  std::string bytes;
  char piece[pieceBytes];
  DWORD count = 0;
  do {
    if (!ReadFile(file->get(), piece, pieceBytes, &count, nullptr)) return lastError();
    bytes.append(piece, count);
  } while (count > 0);
  return bytes;
}

Result<> file_system::writeNew(std::string_view path, std::string_view bytes, Readers) {
  const auto file = openFile(path, GENERIC_WRITE, CREATE_NEW);
  if (!file) return fail(file.error());
  while (!bytes.empty()) {
    DWORD count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), pieceBytes));
    if (!WriteFile(file->get(), bytes.data(), count, &count, nullptr)) return lastError();
    bytes.remove_prefix(count);
  }
  if (!FlushFileBuffers(file->get())) return lastError();
  return {};
}

Result<> file_system::replace(std::string_view path, std::string_view replacement) {
  const std::wstring from = widen(replacement);
  const std::wstring to = widen(path);
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return lastError();
  return {};
}

}  // namespace platform
