/*
 * Ties a file on disk to an object's lifetime. The writer stays open from `create` until `close`,
 * and the destructor removes the file by its path whether or not it was closed. An empty path
 * marks an object that has been moved from and has nothing to remove.
 */
#include "platform/temporary_file.h"

#include <fmt/core.h>

#include <random>
#include <utility>

#include "base/text.h"
#include "platform/file_system.h"

namespace platform {

using file_system::naming;

Result<TemporaryFile> TemporaryFile::create(std::string_view folder, std::string_view pattern) {
  std::random_device random;
  std::string path = joinPath(folder, replaceFirst(pattern, "*", fmt::format("{:08x}{:08x}", random(), random())));
  auto writer = naming("crear", path, file_system::createNew(path, Readers::owner));
  if (!writer) return fail(writer.error());
  return TemporaryFile(std::move(path), std::move(*writer));
}

Result<TemporaryFile> TemporaryFile::holding(std::string_view folder, std::string_view pattern,
                                             std::string_view bytes) {
  auto file = create(folder, pattern);
  if (!file) return file;
  auto written = file->append(bytes);
  if (written) written = file->close();
  // Returning the error destroys `file`, so a half-written file is removed as well.
  if (!written) return fail(written.error());
  return file;
}

TemporaryFile::TemporaryFile(std::string path, std::unique_ptr<file_system::Writer> writer)
    : path_(std::move(path)), writer_(std::move(writer)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), writer_(std::move(other.writer_)) {}

TemporaryFile::~TemporaryFile() {
  // The writer goes first, so that the file is no longer held open when it is removed.
  writer_.reset();
  if (!path_.empty()) removeFile(path_);
}

Result<> TemporaryFile::append(std::string_view bytes) {
  return naming("escribir", path_, writer_->write(bytes));
}

Result<> TemporaryFile::close() {
  // The local owner lets go of the writer on return, even when the flush fails.
  const auto writer = std::move(writer_);
  return naming("escribir", path_, writer->flush());
}

}  // namespace platform
