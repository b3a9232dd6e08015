/*
 * Reads and writes UTF-8 one character at a time, classifies characters and changes their case.
 * takeFirst and append carry the format: decoding, counting and cutting go through the one,
 * encoding through the other and repairing through both, so an invalid byte counts the same in
 * each. Case changes settle ASCII by comparison and search sorted tables for the rest.
 */
#include "base/utf8.h"

#include <algorithm>
#include <span>
#include <utility>

namespace utf8 {
namespace {

// In the case tables a character and its counterpart; in `lettersAndDigits` the two ends of a
// range, both included. The binary searches need ascending rows.
struct CodePair {
  char32_t first;
  char32_t second;
};

#include "base/unicode_tables.inc"

char32_t mapped(std::span<const CodePair> table, char32_t character) {
  const auto row = std::ranges::lower_bound(table, character, {}, &CodePair::first);
  return row != table.end() && row->first == character ? row->second : character;
}

bool isScalar(char32_t character) {
  return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
}

}  // namespace

char32_t takeFirst(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // Only the lead byte goes before the checks, so after a failure reading resumes at the very next
  // byte: E2 82 followed by "A" gives two U+FFFD and then "A".
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return replacement;

  const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  if (text.size() < following) return replacement;
  // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For "€", E2
  // 82 AC, the value grows from 0x2 to 0x82 to 0x20AC.
  char32_t character = lead & (0x3FU >> following);
  for (const char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return replacement;
    character = character << 6 | (byte & 0x3F);
  }

  constexpr char32_t shortestForm[] = {0, 0x80, 0x800, 0x10000};
  // Refuses a character written with more bytes than it needs, such as E0 80 AF for "/".
  if (character < shortestForm[following] || !isScalar(character)) return replacement;
  text.remove_prefix(following);
  return character;
}

void append(std::string& text, char32_t character) {
  if (!isScalar(character)) character = replacement;
  const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  constexpr char32_t leadMark[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(leadMark[following] | character >> (6 * following));
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

std::u32string decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeFirst(text);
  return characters;
}

std::string encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) append(text, character);
  return text;
}

std::string repaired(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) append(result, takeFirst(text));
  return result;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) takeFirst(text);
  return count;
}

std::string_view left(std::string_view text, std::size_t count) {
  // A character takes at least one byte, so a count that reaches the size in bytes covers the
  // whole text.
  if (count >= text.size()) return text;
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) takeFirst(rest);
  return text.substr(0, text.size() - rest.size());
}

std::string_view mid(std::string_view text, std::size_t first, std::size_t count) {
  return left(text.substr(left(text, first).size()), count);
}

std::optional<char32_t> SurrogateJoiner::add(char16_t unit) {
  const bool isHigh = unit >= 0xD800 && unit < 0xDC00;
  // Each unit uses up the waiting high half, and only another high half takes its place.
  const char16_t high = std::exchange(high_, isHigh ? unit : 0);
  if (isScalar(unit)) return unit;
  if (isHigh || high == 0) return std::nullopt;
  // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
  return 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00);
}

bool isSpace(char32_t character) {
  if (character < 0x80) return character == ' ' || (character >= '\t' && character <= '\r');
  constexpr std::u32string_view others = U"\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
  return (character >= 0x2000 && character <= 0x200A) || others.contains(character);
}

bool isLetterOrDigit(char32_t character) {
  // Finds the first range that ends at or after the character; it matches if it also starts no
  // later.
  const auto* range = std::ranges::lower_bound(lettersAndDigits, character, {}, &CodePair::second);
  return range != std::end(lettersAndDigits) && range->first <= character;
}

char32_t toLower(char32_t character) {
  if (character < 0x80) return character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character;
  return mapped(lowerCase, character);
}

char32_t toUpper(char32_t character) {
  if (character < 0x80) return character >= 'a' && character <= 'z' ? character - ('a' - 'A') : character;
  return mapped(upperCase, character);
}

}  // namespace utf8
