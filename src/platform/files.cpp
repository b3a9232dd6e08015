/*
 * Builds path handling, folder creation and file access on the few operations that file_system
 * supplies. A write goes to a draft, is flushed, and only then replaces the target, so a failure
 * before that step leaves the old file untouched. Causes arrive bare from the system and are given
 * their action and path by naming, once.
 */
#include "platform/files.h"

#include <fmt/core.h>

#include <atomic>

#include "platform/file_system.h"
#include "platform/process.h"

namespace platform {
namespace {

using file_system::naming;

bool isSeparator(char character) {
  return file_system::separators().contains(character);
}

// No other process or thread that writes the same file gets this name.
std::string draftPath(std::string_view path) {
  static std::atomic<unsigned> count;
  // For "a.txt" in process 812 the first draft is "a.txt.812-1.tmp", in the same folder as its
  // target.
  return fmt::format("{}.{}-{}.tmp", path, processId(), ++count);
}

// The file is closed on return, before writeFile replaces the target with it or removes it.
Result<> writeNew(std::string_view path, std::string_view bytes, Readers readers) {
  const auto file = file_system::createNew(path, readers);
  if (!file) return fail(file.error());
  const auto written = (*file)->write(bytes);
  return written ? (*file)->flush() : written;
}

}  // namespace

std::string joinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && !isSeparator(path.back())) path += file_system::separators().front();
  return path.append(name);
}

std::string parentFolder(std::string_view path) {
  const std::size_t last = path.find_last_of(file_system::separators());
  if (last == std::string_view::npos) return {};
  // A root keeps its separator: the parent of "/x" is "/" and that of "C:/x" is "C:/", since "C:"
  // alone means another folder.
  const bool isRoot = last == 0 || (last == 2 && path[1] == ':');
  return std::string(path.substr(0, isRoot ? last + 1 : last));
}

std::string fileName(std::string_view path) {
  const std::size_t last = path.find_last_of(file_system::separators());
  return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

std::string fileExtension(std::string_view path) {
  const std::string name = fileName(path);
  const std::size_t dot = name.rfind('.');
  // The dot is included, and only the last one counts: "a.tar.gz" gives ".gz". Dots in folder
  // names are already cut off.
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

Result<> createFolders(std::string_view path) {
  if (isFolder(path)) return {};
  const std::string parent = parentFolder(path);
  // A root is its own parent, so the comparison ends the recursion there.
  if (!parent.empty() && parent != path) {
    if (auto created = createFolders(parent); !created) return created;
  }
  const auto created = file_system::createFolder(path);
  if (isFolder(path)) return {};  // also when somebody else made it first
  return naming("crear la carpeta", path, created);
}

Result<std::uint64_t> fileSize(std::string_view path) {
  return naming("leer", path, file_system::size(path));
}

Result<std::string> readFile(std::string_view path) {
  return readFilePart(path, 0, std::string::npos);
}

Result<std::string> readFilePart(std::string_view path, std::uint64_t offset, std::size_t count) {
  return naming("leer", path, file_system::read(path, offset, count));
}

Result<> writeFile(std::string_view path, std::string_view bytes, Readers readers) {
  const std::string draft = draftPath(path);
  removeFile(draft);  // a power cut may have left one, from a process with the same id
  auto written = writeNew(draft, bytes, readers);
  if (written) written = file_system::replace(path, draft);
  // Covers a failed write and a failed replacement alike; the error reported is still the original
  // one.
  if (!written) removeFile(draft);
  return naming("escribir", path, written);
}

}  // namespace platform
