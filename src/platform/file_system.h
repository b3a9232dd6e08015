// What each system supplies for the portable half of files.h. Here a failure is only its cause, without the path.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/files.h"

namespace platform::file_system {

// The characters that part folders; the first is the one written.
std::string_view separators();

Result<> createFolder(std::string_view path);

// Both refuse anything but an ordinary file: reading a device or a pipe might never end.
Result<std::uint64_t> size(std::string_view path);
Result<std::string> read(std::string_view path, std::uint64_t offset, std::size_t limit);

// An open file, closed when this is destroyed.
class Writer {
public:
  virtual ~Writer() = default;

  virtual Result<> write(std::string_view bytes) = 0;

  // Returns only once the bytes are on the disk.
  virtual Result<> flush() = 0;
};

// Fails when the file exists.
Result<std::unique_ptr<Writer>> createNew(std::string_view path, Readers readers);

Result<> replace(std::string_view path, std::string_view replacement);

// Turns a bare cause into "no se pudo <action> <path>: <cause>".
template <class T>
Result<T> naming(std::string_view action, std::string_view path, Result<T> result) {
  if (!result) return fail(fmt::format("no se pudo {} {}: {}", action, path, result.error()));
  return result;
}

inline constexpr char notAFile[] = "no es un archivo";

}  // namespace platform::file_system
