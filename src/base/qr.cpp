/*
 * Draws a text as a QR symbol. The codewords come from `encodeMessage`, and the patterns that do
 * not depend on the mask are drawn once in a grid of characters. Each of the eight masks then gets
 * its own copy, with its format bits, the masked codewords and a penalty, and the copy with the
 * lowest penalty is scaled into the image. The order matters: codewords go wherever a module is
 * still vacant, so everything else must be drawn before them.
 */
#include "base/qr.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/qr_codewords.h"

namespace qr {
namespace {

constexpr Pixel black{0, 0, 0};
constexpr Pixel white{255, 255, 255};
constexpr int quietZone = 4;
constexpr int timingLine = 6;
constexpr int maskCount = 8;

// Rows of modules, as text so that patterns can be searched for.
using Grid = std::vector<std::string>;
constexpr char dark = '#';
constexpr char light = '.';
constexpr char vacant = ' ';

int sideOf(const Grid& grid) {
  return static_cast<int>(grid.size());
}

void put(Grid& grid, Point at, bool isDark) {
  // Modules off the grid are dropped, which lets a finder centred at (3, 3) draw its outermost
  // ring, partly at -1.
  if (Rect{0, 0, sideOf(grid), sideOf(grid)}.contains(at)) grid[at.y][at.x] = isDark ? dark : light;
}

// Concentric squares, given from the centre outward.
void drawRings(Grid& grid, Point centre, std::string_view rings) {
  // The larger of the two distances picks the ring, which makes the rings square. "##.#." gives a
  // dark core of 3 by 3, a light ring, a dark one and the light separator.
  const int reach = static_cast<int>(rings.size()) - 1;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      put(grid, {centre.x + dx, centre.y + dy}, rings[std::max(std::abs(dx), std::abs(dy))] == dark);
    }
  }
}

// The first is the timing line; the others are an even step apart, counted back from the far side.
std::vector<int> alignmentCentres(int version) {
  const int gaps = alignmentLines(version) - 1;
  if (gaps < 1) return {};
  const int last = modulesPerSide(version) - 7;
  // The even distance is rounded up, and the gap next to the timing line takes up the difference.
  // For version 16, `last` is 74 and there are 3 gaps: 73 / 6 * 2 is 24, so the centres are 6, 74,
  // 50 and 26.
  const int evenStep = (last - timingLine + 2 * gaps - 1) / (2 * gaps) * 2;
  const int step = version == 32 ? 26 : evenStep;  // the standard's one irregular row
  std::vector<int> centres{timingLine};
  for (int i = 0; i < gaps; ++i) centres.push_back(last - i * step);
  return centres;
}

// The value followed by its BCH check bits.
unsigned withCheckBits(unsigned value, unsigned generator) {
  const unsigned shifted = value << (std::bit_width(generator) - 1);
  unsigned remainder = shifted;
  // Each pass lines the generator up with the highest bit left and clears it, until the remainder
  // is narrower than the generator. 0x1F25 is 13 bits wide and so leaves 12 check bits; 0x537
  // leaves 10.
  while (std::bit_width(remainder) >= std::bit_width(generator)) {
    remainder ^= generator << (std::bit_width(remainder) - std::bit_width(generator));
  }
  return shifted | remainder;
}

void drawVersion(Grid& grid, int version) {
  const unsigned bits = withCheckBits(version, 0x1F25);
  for (int i = 0; i < 18; ++i) {
    // The 18 bits fill a block 3 wide and 6 high just left of the top right finder; swapping x and
    // y gives the second copy.
    const Point at{sideOf(grid) - 11 + i % 3, i / 3};
    put(grid, at, bits >> i & 1);
    put(grid, {at.y, at.x}, bits >> i & 1);
  }
}

// Once down column 8 and once leftward along row 8, beside the finders and stepping over the timing lines.
void drawFormat(Grid& grid, int mask) {
  const int side = sideOf(grid);
  // Mask 0 has check bits of 0 as well, so without the final XOR its format would be all light.
  const unsigned bits = withCheckBits(mask, 0x537) ^ 0x5412;  // level M is 00, above the mask's three bits
  const auto pastTiming = [](int position) { return position < timingLine ? position : position + 1; };
  for (int i = 0; i < 15; ++i) {
    // Bits 0 to 7 go down from the top, where bit 6 lands on row 7, and bits 8 to 14 fill the last
    // seven rows.
    put(grid, {8, i < 8 ? pastTiming(i) : side - 15 + i}, bits >> i & 1);
    put(grid, {i < 8 ? side - 1 - i : pastTiming(14 - i), 8}, bits >> i & 1);
  }
  // This module belongs to neither copy and is dark in every symbol. Left vacant, it would take a
  // data bit and shift all those after it.
  put(grid, {8, side - 8}, true);
}

Grid fixedPatterns(int version) {
  const int side = modulesPerSide(version);
  Grid grid(side, std::string(side, vacant));
  for (const Point centre : {Point{3, 3}, {side - 4, 3}, {3, side - 4}}) drawRings(grid, centre, "##.#.");

  const std::vector<int> centres = alignmentCentres(version);
  for (const int y : centres) {
    for (const int x : centres) {
      // A centre that is already taken lies under a finder and gets no pattern.
      if (grid[y][x] == vacant) drawRings(grid, {x, y}, "#.#");
    }
  }
  // The timing lines come after the alignment patterns, whose centres on row or column 6 would
  // otherwise no longer be vacant. Where they cross, the colours agree, because all centres are
  // even.
  for (int i = 8; i < side - 8; ++i) {
    put(grid, {i, timingLine}, i % 2 == 0);
    put(grid, {timingLine, i}, i % 2 == 0);
  }
  if (showsVersion(version)) drawVersion(grid, version);
  return grid;
}

bool inverts(int mask, int x, int y) {
  switch (mask) {
    case 0: return (x + y) % 2 == 0;
    case 1: return y % 2 == 0;
    case 2: return x % 3 == 0;
    case 3: return (x + y) % 3 == 0;
    case 4: return (x / 3 + y / 2) % 2 == 0;
    // The sum is 0 only when x * y is a multiple of both 2 and 3.
    case 5: return x * y % 2 + x * y % 3 == 0;
    case 6: return (x * y % 2 + x * y % 3) % 2 == 0;
    default: return ((x + y) % 2 + x * y % 3) % 2 == 0;
  }
}

// Fills the vacant modules in strips two wide, going up and down in turn from the bottom right corner.
void drawCodewords(Grid& grid, const std::vector<std::uint8_t>& codewords, int mask) {
  const int side = sideOf(grid);
  std::size_t placed = 0;
  bool upward = true;
  for (int right = side - 1; right > 0; right -= 2, upward = !upward) {
    // Column 6 is all timing line, so the strips beyond it shift by one and pair up as 5 and 4, 3
    // and 2, 1 and 0.
    if (right == timingLine) --right;
    for (int step = 0; step < 2 * side; ++step) {
      const Point at{right - step % 2, upward ? side - 1 - step / 2 : step / 2};
      if (grid[at.y][at.x] != vacant) continue;
      // Bits are taken from the highest down. Modules left over after the last codeword count as 0
      // but are still masked.
      const bool bit = placed / 8 < codewords.size() && codewords[placed / 8] & 0x80 >> placed % 8;
      put(grid, at, bit != inverts(mask, at.x, at.y));
      ++placed;
    }
  }
}

// Long runs of one colour, and look-alikes of a finder.
int linePenalty(const std::string& line) {
  int points = 0;
  for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
    end = std::min(line.find_first_not_of(line[start], start), line.size());
    // A run of 5 costs 3 points and each further module one more, so 7 in a row cost 5.
    if (end - start >= 5) points += static_cast<int>(end - start) - 2;
  }
  const std::string margin(quietZone, light);
  // The quiet zone is added because a look-alike may use the light modules outside the symbol.
  const std::string framed = margin + line + margin;
  for (const std::string_view lookAlike : {"....#.###.#", "#.###.#...."}) {
    for (auto at = framed.find(lookAlike); at != framed.npos; at = framed.find(lookAlike, at + 1)) points += 40;
  }
  return points;
}

// How hard the symbol is on a scanner, by the standard's four rules.
int penalty(const Grid& grid) {
  const int side = sideOf(grid);
  int points = 0;
  int darkModules = 0;
  for (int y = 0; y < side; ++y) {
    std::string column;
    for (int x = 0; x < side; ++x) {
      const char here = grid[y][x];
      column += grid[x][y];
      darkModules += here == dark;
      // Blocks of 2 by 2 are counted at their lower right corner and may overlap: a 3 by 3 area of
      // one colour holds four and costs 12.
      const bool endsBlock =
          x > 0 && y > 0 && here == grid[y][x - 1] && here == grid[y - 1][x] && here == grid[y - 1][x - 1];
      if (endsBlock) points += 3;
    }
    points += linePenalty(grid[y]) + linePenalty(column);
  }
  // With 250 dark modules out of 441, 590 / 441 gives 1 step, which costs 10 points.
  const int stepsFromHalfDark = std::abs(20 * darkModules - 10 * side * side) / (side * side);  // of 5 % each
  return points + 10 * stepsFromHalfDark;
}

Grid bestGrid(const Message& message) {
  std::vector<Grid> grids(maskCount, fixedPatterns(message.version));
  std::vector<int> penalties;
  for (int mask = 0; mask < maskCount; ++mask) {
    drawFormat(grids[mask], mask);
    drawCodewords(grids[mask], message.codewords, mask);
    penalties.push_back(penalty(grids[mask]));
  }
  // On a tie the lowest mask number wins.
  return grids[std::ranges::min_element(penalties) - penalties.begin()];
}

}  // namespace

Result<Image> image(std::string_view text) {
  const auto message = encodeMessage(text);
  if (!message) return fail("el texto es demasiado largo para un código QR");
  const Grid grid = bestGrid(*message);

  // Version 1 has 21 modules: 280 / 29 gives 9 pixels each, an extent of 189 and a margin of 45.
  // The largest symbol, 177 wide, still gets 1 pixel per module.
  const int scale = imageSide / (sideOf(grid) + 2 * quietZone);
  const int extent = sideOf(grid) * scale;
  const int margin = (imageSide - extent) / 2;
  Image picture(imageSide, imageSide, white);
  for (int y = 0; y < extent; ++y) {
    for (int x = 0; x < extent; ++x) {
      if (grid[y / scale][x / scale] == dark) picture.at(margin + x, margin + y) = black;
    }
  }
  return picture;
}

}  // namespace qr
