/*
 * Converts between numbers and text without regard to the locale. The readers all end in one
 * template that must consume the whole text; those for typed numbers first turn commas into
 * points. The writers of doubles share a last step that takes the sign off a zero, and a decimal
 * comma is put in only after that.
 */
#include "base/numbers.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/text.h"

namespace {

template <class Number>
std::optional<Number> readWhole(std::string_view text) {
  // from_chars knows no "+".
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // An empty text fails through `error`; "12a" parses as 12 but stops before the end, so it is
  // refused too.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

template <class Integer>
Integer saturated(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  // The largest int64 becomes 2^63 as a double, one more than the type holds, so equality must
  // saturate as well: casting that value would be undefined.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

std::string withoutNegativeZero(std::string text) {
  // "-0.00" loses its sign, while "-0.01" keeps it because of the 1.
  if (text.starts_with('-') && text.find_first_not_of("-0.") == text.npos) text.erase(0, 1);
  return text;
}

}  // namespace

std::optional<double> readDouble(std::string_view text) {
  const auto value = readWhole<double>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::int64_t> readInteger(std::string_view text) {
  return readWhole<std::int64_t>(text);
}

std::optional<double> numero(std::string_view text) {
  // Every comma becomes a point, so "1.234,5" turns into "1.234.5" and is refused.
  return readDouble(replaceAll(trim(text), ",", "."));
}

std::optional<double> parseNum(std::string_view text) {
  return numero(replaceAll(text, " ", ""));
}

std::int64_t toInt64(double value) {
  return saturated<std::int64_t>(value);
}

int toInt(double value) {
  return saturated<int>(value);
}

std::string itoa(std::int64_t value) {
  return std::to_string(value);
}

std::string fixed(double value, int decimals) {
  return withoutNegativeZero(fmt::format("{:.{}f}", value, decimals));
}

std::string floatTxt(double value) {
  std::array<char, 400> digits;  // the longest double takes 327 characters
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr;
  return withoutNegativeZero({digits.data(), end});
}

std::string fmtCant(double quantity) {
  return replaceFirst(floatTxt(quantity), ".", ",");
}

std::string fmtStock(double quantity) {
  return fixed(quantity, quantity == std::trunc(quantity) ? 0 : 2);
}

std::string numTexto(double value) {
  // The two decimals guarantee a point where the stripping of zeros stops: "100.00" shrinks to
  // "100." and then to "100".
  std::string text = fixed(value, 2);
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return text;
}
