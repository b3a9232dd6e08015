// The first half of making a QR symbol: a text as codewords with their error correction. Only qr.cpp needs it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qr {

struct Message {
  int version = 1;
  std::vector<std::uint8_t> codewords;  // in the order they are placed
};

// Nothing when the text does not fit the largest version.
std::optional<Message> encodeMessage(std::string_view text);

constexpr int modulesPerSide(int version) {
  return 17 + 4 * version;
}

// How many rows, and as many columns, carry alignment patterns.
constexpr int alignmentLines(int version) {
  return version == 1 ? 0 : version / 7 + 2;
}

constexpr bool showsVersion(int version) {
  return version >= 7;
}

}  // namespace qr
