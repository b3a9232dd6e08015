/*
 * Implements folders and files with POSIX calls, turning a failed call into the system's message
 * for errno. A new file goes through FileWriter, which is created under an unused name, written,
 * flushed and closed on destruction; replace() then moves it over the old one. Paths are copied
 * into a std::string before each call because a string_view need not end in a null.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/file_system.h"
#include "platform/process.h"

namespace platform {
namespace {

// Call it straight after the failure, before anything else can change errno. Callers that return
// it build the message before their OpenFile closes.
auto lastError() {
  return fail(std::generic_category().message(errno));
}

// Owns one descriptor; a copy would close it twice. O_CLOEXEC keeps it from being inherited by
// programs started later.
class OpenFile {
public:
  OpenFile(std::string_view path, int flags, mode_t mode = 0)
      : descriptor_(open(std::string(path).c_str(), flags | O_CLOEXEC, mode)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  explicit operator bool() const { return descriptor_ >= 0; }
  int get() const { return descriptor_; }

private:
  int descriptor_;
};

class FileWriter : public file_system::Writer {
public:
  // O_EXCL makes opening fail if the name exists, so no file is overwritten here. The process's
  // umask may narrow the mode further.
  FileWriter(std::string_view path, Readers readers)
      : file_(path, O_WRONLY | O_CREAT | O_EXCL, readers == Readers::owner ? 0600 : 0644) {}

  bool isOpen() const { return static_cast<bool>(file_); }

  Result<> write(std::string_view bytes) override {
    while (!bytes.empty()) {
      // One call may take only part: if 4 of 10 bytes are written, the loop goes on with the other
      // 6. An interrupted call is repeated.
      const ssize_t count = ::write(file_.get(), bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return lastError();
      if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
  }

  Result<> flush() override {
    // Puts the bytes on disk before a rename can make them the current file; otherwise a crash
    // could leave it empty.
    if (fsync(file_.get()) != 0) return lastError();
    return {};
  }

private:
  OpenFile file_;
};

}  // namespace

Result<std::string> configFolder() {
  // A relative path is ignored, like an unset variable.
  if (std::string folder = environment("XDG_CONFIG_HOME"); folder.starts_with('/')) return folder;
  auto home = homeFolder();
  if (!home) return home;
  return joinPath(*home, ".config");
}

Result<std::string> homeFolder() {
  std::string home = environment("HOME");
  if (home.empty()) return fail("la variable HOME no está definida");
  return home;
}

std::string temporaryFolder() {
  const std::string folder = environment("TMPDIR");
  return folder.empty() ? "/tmp" : folder;
}

bool isFolder(std::string_view path) {
  struct stat status{};
  return stat(std::string(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void removeFile(std::string_view path) {
  // The result is ignored, so removing a missing file is no error.
  unlink(std::string(path).c_str());
}

std::string_view file_system::separators() {
  return "/";
}

Result<> file_system::createFolder(std::string_view path) {
  if (mkdir(std::string(path).c_str(), 0755) != 0) return lastError();
  return {};
}

Result<std::uint64_t> file_system::size(std::string_view path) {
  struct stat status{};
  if (stat(std::string(path).c_str(), &status) != 0) return lastError();
  if (!S_ISREG(status.st_mode)) return fail(notAFile);
  return static_cast<std::uint64_t>(status.st_size);
}

Result<std::string> file_system::read(std::string_view path, std::uint64_t offset, std::size_t limit) {
  // Checked before opening, since opening a named pipe would wait for a writer.
  if (const auto ordinary = size(path); !ordinary) return fail(ordinary.error());
  const OpenFile file(path, O_RDONLY);
  if (!file || lseek(file.get(), static_cast<off_t>(offset), SEEK_SET) < 0) return lastError();
  std::string bytes;
  char piece[1 << 16];
  // Once the limit is reached, zero bytes are asked for and the loop ends: a limit of 100000 reads
  // at most 65536, then 34464, then 0. An offset past the end gives an empty string.
  while (const ssize_t count = ::read(file.get(), piece, std::min(sizeof piece, limit - bytes.size()))) {
    if (count < 0 && errno != EINTR) return lastError();
    if (count > 0) bytes.append(piece, static_cast<std::size_t>(count));
  }
  return bytes;
}

Result<std::unique_ptr<file_system::Writer>> file_system::createNew(std::string_view path, Readers readers) {
  auto writer = std::make_unique<FileWriter>(path, readers);
  if (!writer->isOpen()) return lastError();
  return writer;
}

Result<> file_system::replace(std::string_view path, std::string_view replacement) {
  // rename() swaps the file in one step, so readers see either the old or the new one. Both paths
  // must be on the same file system.
  if (std::rename(std::string(replacement).c_str(), std::string(path).c_str()) != 0) return lastError();
  return {};
}

}  // namespace platform
