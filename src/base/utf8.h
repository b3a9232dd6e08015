// UTF-8 text as a sequence of characters (code points). A byte that is not valid UTF-8 reads as U+FFFD.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace utf8 {

inline constexpr char32_t replacement = 0xFFFD;

// Takes the first character off a text that is not empty.
char32_t takeFirst(std::string_view& text);

// Surrogates and values beyond Unicode are appended as U+FFFD.
void append(std::string& text, char32_t character);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

// The same text with every invalid byte replaced.
std::string repaired(std::string_view text);

std::size_t length(std::string_view text);

// The first `count` characters, or all there are.
std::string_view left(std::string_view text, std::size_t count);

// Up to `count` characters from position `first`, counted from 0.
std::string_view mid(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

// Makes characters of UTF-16 units that arrive one at a time. Half a pair on its own is dropped.
class SurrogateJoiner {
public:
  std::optional<char32_t> add(char16_t unit);

private:
  char16_t high_ = 0;
};

bool isSpace(char32_t character);
bool isLetterOrDigit(char32_t character);
char32_t toLower(char32_t character);
char32_t toUpper(char32_t character);

}  // namespace utf8
