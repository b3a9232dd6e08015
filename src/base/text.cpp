/*
 * Edits, splits and compares UTF-8 text. Work that depends on characters goes through
 * `utf8::takeFirst`, which also shortens the view it is given, so the loops end when that view is
 * empty; searching, replacing and splitting work on bytes. `trim`, `split` and `words` return
 * views into the caller's text, which must outlive them, while the functions that build text
 * return strings of their own.
 */
#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/utf8.h"

namespace {

// The result is built character by character, since a converted character may take a different
// number of bytes; the reserved size is only a first estimate.
std::string mapCharacters(std::string_view text, char32_t (*convert)(char32_t)) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) utf8::append(result, convert(utf8::takeFirst(text)));
  return result;
}

struct Fold {
  std::u32string_view characters;
  std::string_view ascii;
};

// Any character on the left is written as the whole text on its right, which may be longer, as
// with "€", or the same for several characters.
constexpr Fold folds[] = {
    {U"áàäâã", "a"}, {U"éèëê", "e"}, {U"íìïî", "i"}, {U"óòöôõ", "o"}, {U"úùüû", "u"}, {U"Á", "A"},
    {U"É", "E"},     {U"Í", "I"},    {U"Ó", "O"},    {U"Ú", "U"},     {U"ñ", "n"},    {U"Ñ", "N"},
    {U"ç", "c"},     {U"Ç", "C"},    {U"€", "EUR"},  {U"—–", "-"},    {U"“”", "\""},  {U"’", "'"},
};

}  // namespace

std::string_view trim(std::string_view text) {
  const char* begin = nullptr;
  const char* end = nullptr;
  while (!text.empty()) {
    const char* start = text.data();
    if (utf8::isSpace(utf8::takeFirst(text))) continue;
    if (begin == nullptr) begin = start;
    // The end moves past each character that is not blank, so blanks inside the text stay and only
    // the trailing ones fall away.
    end = text.data();
  }
  // In a blank text the loop has used up everything, so `text` is an empty view here.
  return begin == nullptr ? text : std::string_view(begin, end);
}

std::string trimmed(std::string_view text) {
  return std::string(trim(text));
}

bool isBlank(std::string_view text) {
  while (!text.empty()) {
    if (!utf8::isSpace(utf8::takeFirst(text))) return false;
  }
  return true;
}

std::string lower(std::string_view text) {
  return mapCharacters(text, utf8::toLower);
}

std::string upper(std::string_view text) {
  return mapCharacters(text, utf8::toUpper);
}

std::string normalized(std::string_view text) {
  return lower(trim(text));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search resumes after each match, so a replacement that contains `from` is not replaced
  // again. An empty `from` would match forever, hence the test; the text then comes back
  // unchanged.
  for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  if (const auto at = result.find(from); at != result.npos) result.replace(at, from.size(), to);
  return result;
}

std::string repeat(std::string_view text, std::size_t times) {
  std::string result;
  for (; times > 0; --times) result += text;
  return result;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  // There is one piece more than there are separators: "a,,b" gives "a", an empty piece and "b",
  // and an empty text gives one empty piece.
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  bool inWord = false;
  while (!text.empty()) {
    const char* start = text.data();
    const bool blank = utf8::isSpace(utf8::takeFirst(text));
    // A word starts as an empty view at its first character, and the next line stretches it over
    // each character that follows.
    if (!blank && !inWord) found.emplace_back(start, 0);
    if (!blank) found.back() = std::string_view(found.back().data(), text.data());
    inWord = !blank;
  }
  return found;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) result += separator;
    result += pieces[i];
  }
  return result;
}

std::string orElse(std::string_view text, std::string_view fallback) {
  // A text that is not blank is returned whole, with the blanks around it.
  return std::string(isBlank(text) ? fallback : text);
}

std::string guion(std::string_view text) {
  return orElse(text, "—");
}

bool contiene(std::string_view text, std::string_view search) {
  return search.empty() || lower(text).contains(lower(search));
}

std::string iniciales(std::string_view name) {
  std::u32string initials;
  for (const std::string_view word : words(name)) {
    const std::u32string characters = utf8::decode(word);
    // Leading punctuation is skipped, and a word without a letter or digit adds nothing: "Ana -
    // (Ruiz)" gives "AR".
    const auto first = std::ranges::find_if(characters, utf8::isLetterOrDigit);
    if (first != characters.end()) initials += utf8::toUpper(*first);
    if (initials.size() == 2) break;
  }
  return initials.empty() ? "?" : utf8::encode(initials);
}

std::string plural(std::int64_t count, std::string_view singular, std::string_view pluralWord) {
  // Only 1 takes the singular; 0 and negative counts take the plural.
  return fmt::format("{} {}", count, count == 1 ? singular : pluralWord);
}

std::string recortarTexto(std::string_view text, int limit) {
  if (limit <= 0) return {};
  // If the first `limit` characters take as many bytes as the whole text, nothing was cut off.
  if (utf8::left(text, limit).size() == text.size()) return std::string(text);
  // One character is given up for the ellipsis, so with a limit of 4 "factura" becomes "fac…".
  return std::string(utf8::left(text, limit - 1)) + "…";
}

std::string quitarUltimo(std::string_view text) {
  // The test for an empty text keeps the length from going below 0.
  return std::string(text.empty() ? text : utf8::left(text, utf8::length(text) - 1));
}

std::string enmascarar(std::string_view secret) {
  return repeat("•", utf8::length(secret));
}

std::string sinAcentos(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const char32_t character = utf8::takeFirst(text);
    const Fold* fold = std::ranges::find_if(folds, [&](const Fold& f) { return f.characters.contains(character); });
    if (fold == std::end(folds)) {
      // A character without an entry passes through unchanged, so the result is not necessarily
      // ASCII.
      utf8::append(result, character);
    } else {
      result += fold->ascii;
    }
  }
  return result;
}

std::string nombreArchivoSeguro(std::string_view text) {
  // Accents go first, because the filter below works on single bytes and would delete an "ñ"
  // outright: "Año 1" becomes "Ano_1". Trimming before the replacement keeps outer blanks from
  // becoming underscores.
  std::string name = replaceAll(sinAcentos(trim(text)), " ", "_");
  std::erase_if(name, [](char c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return !letter && !std::string_view("0123456789._-").contains(c);
  });
  return name.empty() ? "documento" : name;
}
