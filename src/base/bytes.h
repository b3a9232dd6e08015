// Reading the numbers of a binary file that may be cut short or lie about its own offsets.
#pragma once

#include <cstdint>
#include <string_view>

// Nothing past the end is ever touched: it reads as empty, or as zeros.
class Bytes {
public:
  explicit constexpr Bytes(std::string_view data) : data_(data) {}

  constexpr std::uint64_t size() const { return data_.size(); }
  constexpr bool holds(std::uint64_t offset, std::uint64_t count) const {
    return offset <= size() && count <= size() - offset;
  }

  constexpr std::string_view text(std::uint64_t offset, std::uint64_t count) const {
    return holds(offset, count) ? data_.substr(offset, count) : std::string_view{};
  }

  constexpr std::uint32_t byte(std::uint64_t offset) const {
    return offset < size() ? static_cast<unsigned char>(data_[offset]) : 0;
  }
  constexpr std::uint32_t little16(std::uint64_t offset) const { return byte(offset) | byte(offset + 1) << 8; }
  constexpr std::uint32_t little32(std::uint64_t offset) const { return little16(offset) | little16(offset + 2) << 16; }
  constexpr std::uint32_t big16(std::uint64_t offset) const { return byte(offset) << 8 | byte(offset + 1); }
  constexpr std::uint32_t big32(std::uint64_t offset) const { return big16(offset) << 16 | big16(offset + 2); }

private:
  std::string_view data_;
};
