// Colours, and the two ways the service writes them.
#pragma once

#include <cstdint>
#include <string_view>

struct Color {
  std::uint32_t value = 0;  // red in the low byte, as in a COLORREF

  constexpr int red() const { return static_cast<int>(value & 0xFF); }
  constexpr int green() const { return static_cast<int>(value >> 8 & 0xFF); }
  constexpr int blue() const { return static_cast<int>(value >> 16 & 0xFF); }

  friend constexpr bool operator==(Color, Color) = default;
};

// From the usual 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex) {
  return {(hex >> 16 & 0xFF) | (hex & 0xFF00) | (hex & 0xFF) << 16};
}

// Six hexadecimal digits, with or without "#": the colours of barbers and services.
Color hexColor(std::string_view text, Color fallback);

// "#" and three or six digits: the colours of the branding and of the public page.
Color hexSeguro(std::string_view text, Color fallback);
