#include "base/qr_codewords.h"

#include <span>

namespace qr {
namespace {

using Codewords = std::vector<std::uint8_t>;

struct Correction {
  int blocks;
  int codewordsPerBlock;
};

// Level M, for versions 1 to 40.
constexpr Correction corrections[] = {
    {1, 10},  {1, 16},  {1, 26},  {2, 18},  {2, 24},  {4, 16},  {4, 18},  {4, 22},  {5, 22},  {5, 26},
    {5, 30},  {8, 22},  {9, 22},  {9, 24},  {10, 24}, {10, 28}, {11, 28}, {13, 26}, {14, 26}, {16, 26},
    {17, 26}, {17, 28}, {18, 28}, {20, 28}, {21, 28}, {23, 28}, {25, 28}, {26, 28}, {28, 28}, {29, 28},
    {31, 28}, {33, 28}, {35, 28}, {37, 28}, {38, 28}, {40, 28}, {43, 28}, {45, 28}, {47, 28}, {49, 28},
};

// What is left of the square once the fixed patterns and the correction are taken out.
std::size_t dataCapacity(int version) {
  const int side = modulesPerSide(version);
  const int lines = alignmentLines(version);
  const int finders = 3 * 8 * 8;
  const int timing = 2 * (side - 16);
  const int format = 2 * 15 + 1;
  const int versionAreas = showsVersion(version) ? 2 * 18 : 0;
  // Three crossings lie under the finders, and those on a timing line share 5 modules with it.
  const int alignment = lines == 0 ? 0 : 25 * (lines * lines - 3) - 5 * 2 * (lines - 2);
  const Correction correction = corrections[version - 1];
  return (side * side - finders - timing - format - versionAreas - alignment) / 8 -
         correction.blocks * correction.codewordsPerBlock;
}

// The mode and the terminator are half a byte each, so the length and the text sit half a byte out of step.
Codewords segment(std::string_view text, int version) {
  constexpr std::uint8_t byteMode = 0x40;
  Codewords data{byteMode};
  const auto append = [&](std::size_t byte) {
    data.back() |= byte >> 4 & 0x0F;
    data.push_back(static_cast<std::uint8_t>(byte << 4));
  };
  if (version >= 10) append(text.size() >> 8);
  append(text.size());
  for (const unsigned char byte : text) append(byte);
  return data;
}

void pad(Codewords& data, std::size_t capacity) {
  for (bool first = true; data.size() < capacity; first = !first) data.push_back(first ? 0xEC : 0x11);
}

// In GF(256), modulo x^8 + x^4 + x^3 + x^2 + 1.
std::uint8_t multiply(unsigned a, unsigned b) {
  unsigned product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    a = a & 0x80 ? a << 1 ^ 0x11D : a << 1;
  }
  return static_cast<std::uint8_t>(product);
}

// (x - 1)(x - 2)(x - 4)..., the highest power first.
Codewords generatorPolynomial(int degree) {
  Codewords generator{1};
  for (std::uint8_t root = 1; std::ssize(generator) <= degree; root = multiply(root, 2)) {
    generator.push_back(0);
    for (std::size_t i = generator.size() - 1; i > 0; --i) generator[i] ^= multiply(generator[i - 1], root);
  }
  return generator;
}

// The remainder of a long division by the generator.
Codewords reedSolomon(Codewords block, const Codewords& generator) {
  const std::size_t length = block.size();
  block.resize(length + generator.size() - 1);
  for (std::size_t at = 0; at < length; ++at) {
    const std::uint8_t factor = block[at];
    for (std::size_t i = 0; i < generator.size(); ++i) block[at + i] ^= multiply(generator[i], factor);
  }
  return {block.begin() + length, block.end()};
}

void appendInterleaved(Codewords& out, const std::vector<Codewords>& blocks) {
  for (std::size_t i = 0; i < blocks.back().size(); ++i) {
    for (const Codewords& block : blocks) {
      if (i < block.size()) out.push_back(block[i]);
    }
  }
}

Codewords withCorrection(std::span<const std::uint8_t> data, Correction correction) {
  const Codewords generator = generatorPolynomial(correction.codewordsPerBlock);
  std::vector<Codewords> blocks;
  std::vector<Codewords> checks;
  for (int remaining = correction.blocks; remaining > 0; --remaining) {
    const auto block = data.first(data.size() / remaining);  // rounding down puts the longer blocks last
    data = data.subspan(block.size());
    checks.push_back(reedSolomon(blocks.emplace_back(block.begin(), block.end()), generator));
  }
  Codewords all;
  appendInterleaved(all, blocks);
  appendInterleaved(all, checks);
  return all;
}

}  // namespace

std::optional<Message> encodeMessage(std::string_view text) {
  for (int version = 1; version <= std::ssize(corrections); ++version) {
    const std::size_t capacity = dataCapacity(version);
    if (text.size() >= capacity) continue;
    Codewords data = segment(text, version);
    if (data.size() > capacity) continue;
    pad(data, capacity);
    return Message{version, withCorrection(data, corrections[version - 1])};
  }
  return std::nullopt;
}

}  // namespace qr
