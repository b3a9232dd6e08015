#include "base/color.h"

#include <charconv>
#include <string>

#include "base/text.h"

Color hexColor(std::string_view text, Color fallback) {
  text = trim(text);
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6) return fallback;

  std::uint32_t hex = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, hex, 16).ptr == end ? rgb(hex) : fallback;
}

Color hexSeguro(std::string_view text, Color fallback) {
  text = trim(text);
  if (!text.starts_with('#')) return fallback;
  if (text.size() == 4) return hexColor(std::string{text[1], text[1], text[2], text[2], text[3], text[3]}, fallback);
  return hexColor(text, fallback);
}
