// What each system supplies for the portable half of files.h. Here a failure is only its cause, without the path.
#pragma once

#include <cstdint>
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
Result<std::string> read(std::string_view path);

// Fails when the file exists. Returns only once the bytes are on the disk.
Result<> writeNew(std::string_view path, std::string_view bytes, Readers readers);

Result<> replace(std::string_view path, std::string_view replacement);

inline constexpr char notAFile[] = "no es un archivo";

}  // namespace platform::file_system
