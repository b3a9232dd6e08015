// A picture in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Keeps a picture as one flat vector in which pixel (x, y) sits at y * width + x. Neither `at`
// checks its arguments: in a picture 10 wide, (10, 0) lands on (0, 1).
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;  // not premultiplied

  friend constexpr bool operator==(Pixel, Pixel) = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // row by row, from the top

  Image() = default;
  // Neither size may be negative, as the cast to size_t would make it huge.
  Image(int w, int h, Pixel background = {})
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), background) {}

  bool empty() const { return pixels.empty(); }
  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  friend bool operator==(const Image&, const Image&) = default;
};
