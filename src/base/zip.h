// Reading ZIP archives: stored and deflated entries, without encryption or the 64-bit extensions.
// An entry is only ever read into memory, so its name can never decide where something is written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zip {

// Where the archive's bytes come from. Nothing beyond `size` is ever asked for.
struct Source {
  std::uint64_t size = 0;
  std::function<Result<std::string>(std::uint64_t offset, std::size_t count)> read;
};

struct Entry {
  std::string name;
  bool isFolder = false;
  bool isEncrypted = false;
  std::uint32_t method = 0;
  std::uint32_t crc = 0;
  std::uint32_t packedSize = 0;
  std::uint32_t size = 0;
  std::uint32_t headerOffset = 0;

  // The name without its folders.
  std::string_view baseName() const;
};

// In the archive's own order.
Result<std::vector<Entry>> entries(const Source& archive);

// The whole entry, with its length and its CRC checked. One longer than `maxBytes` fails; it is never cut.
Result<std::string> read(const Source& archive, const Entry& entry, std::size_t maxBytes);

}  // namespace zip
