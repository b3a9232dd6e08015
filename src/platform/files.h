// Folders and files. Paths are UTF-8; contents are bytes in a string. Errors name the path and the cause.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"

namespace platform {

// Roaming application data on Windows; XDG_CONFIG_HOME or ~/.config on Linux.
Result<std::string> configFolder();
Result<std::string> homeFolder();
std::string temporaryFolder();

std::string joinPath(std::string_view folder, std::string_view name);
std::string parentFolder(std::string_view path);
std::string fileName(std::string_view path);
std::string fileExtension(std::string_view path);  // with its dot, or empty

bool isFolder(std::string_view path);
Result<> createFolders(std::string_view path);

Result<std::uint64_t> fileSize(std::string_view path);
Result<std::string> readFile(std::string_view path);

// Fewer than `count` bytes when the file ends first.
Result<std::string> readFilePart(std::string_view path, std::uint64_t offset, std::size_t count);

// Who may read a new file on Linux. On Windows the folder's own rights apply.
enum class Readers { owner, everyone };

// Writes beside `path` and then replaces it, so a failure leaves the former file whole and nothing else behind.
Result<> writeFile(std::string_view path, std::string_view bytes, Readers readers);

void removeFile(std::string_view path);

}  // namespace platform
