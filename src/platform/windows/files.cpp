/*
 * Carries out the program's file operations with Win32 calls. Reading and asking for a size go
 * through `openToRead`, which turns folders away, while new files go straight to `openFile` and
 * are then written through a `FileWriter` that owns the handle. Operations that return a `Result`
 * pass on the system's error, or a message of their own where the system has none that fits.
 */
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

Result<File> openFile(std::string_view path, DWORD access, DWORD disposition) {
  // Other programs may read, write, rename or delete the file while it is open here.
  constexpr DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const std::wstring name = widen(path);
  const HANDLE handle =
      CreateFileW(name.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return lastError();
  File file(handle);
  // Device names such as NUL open without an error but are not files on a disk. `file` already
  // owns the handle, so this return closes it.
  if (GetFileType(handle) != FILE_TYPE_DISK) return fail(file_system::notAFile);
  return file;
}

Result<File> openToRead(std::string_view path) {
  if (isFolder(path)) return fail(file_system::notAFile);  // the system would say that access is denied
  return openFile(path, GENERIC_READ, OPEN_EXISTING);
}

Result<std::string> folderNamedBy(const std::string& variable) {
  std::string folder = environment(variable);
  // A variable that is set but empty counts as not defined.
  if (folder.empty()) return fail("la variable " + variable + " no está definida");
  return folder;
}

// The cap keeps the cast to DWORD exact for sizes beyond 32 bits, and keeps reads within the
// buffer in `read`.
DWORD nextPiece(std::size_t remaining) {
  return static_cast<DWORD>(std::min<std::size_t>(remaining, pieceBytes));
}

class FileWriter : public file_system::Writer {
public:
  explicit FileWriter(File file) : file_(std::move(file)) {}

  Result<> write(std::string_view bytes) override {
    while (!bytes.empty()) {
      DWORD count = 0;
      if (!WriteFile(file_.get(), bytes.data(), nextPiece(bytes.size()), &count, nullptr)) return lastError();
      // Advances by what was really written, so a partial write goes on from where it stopped.
      bytes.remove_prefix(count);
    }
    return {};
  }

  Result<> flush() override {
    if (!FlushFileBuffers(file_.get())) return lastError();
    return {};
  }

private:
  File file_;
};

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
  // When the buffer is too small the call returns the size it needs, which is above MAX_PATH, and
  // the buffer must not be used.
  if (length == 0 || length > MAX_PATH) return ".";
  return parentFolder(narrow({buffer, length}));  // drops the final backslash
}

bool isFolder(std::string_view path) {
  const DWORD attributes = GetFileAttributesW(widen(path).c_str());
  // The failure value has every bit set, the folder bit too, so it has to be ruled out first.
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

Result<std::string> file_system::read(std::string_view path, std::uint64_t offset, std::size_t limit) {
  const auto file = openToRead(path);
  if (!file) return fail(file.error());
  if (!SetFilePointerEx(file->get(), {.QuadPart = static_cast<LONGLONG>(offset)}, nullptr, FILE_BEGIN))
    return lastError();
  std::string bytes;
  char piece[pieceBytes];
  DWORD count = 0;
  // Ends on a read of 0 bytes, which comes at the end of the file or once `limit` is used up. A
  // limit of 100,000 on a large file reads 65,536, then 34,464, then asks for 0. An offset past
  // the end gives an empty string.
  do {
    if (!ReadFile(file->get(), piece, nextPiece(limit - bytes.size()), &count, nullptr)) return lastError();
    bytes.append(piece, count);
  } while (count > 0);
  return bytes;
}

Result<std::unique_ptr<file_system::Writer>> file_system::createNew(std::string_view path, Readers) {
  // CREATE_NEW fails when the name is taken, so an existing file is never overwritten.
  auto file = openFile(path, GENERIC_WRITE, CREATE_NEW);
  if (!file) return fail(file.error());
  return std::make_unique<FileWriter>(std::move(*file));
}

Result<> file_system::replace(std::string_view path, std::string_view replacement) {
  const std::wstring from = widen(replacement);
  const std::wstring to = widen(path);
  // Copying is not allowed for, so both paths must be on the same volume. The call returns once
  // the move has reached the disk.
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return lastError();
  return {};
}

}  // namespace platform
