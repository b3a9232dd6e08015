// `Json` from and to text. The only file that sees the JSON library, which escapes the texts that go out.
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "api/json.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/utf8.h"

inline namespace api {

namespace {

// The reader calls itself once per level, so this limit also bounds the stack it uses.
constexpr std::size_t deepestNesting = 512;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isHighHalf(unsigned unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}

bool isLowHalf(unsigned unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

// Of a number that no double holds: whether it lies beyond the largest rather than nearer zero than the smallest.
bool beyondDoubles(std::string_view number) {
  const std::size_t mark = number.find_first_of("eE");
  std::string_view mantissa = number.substr(0, mark);
  std::string_view exponentText = mark == number.npos ? "0" : number.substr(mark + 1);
  // `from_chars` takes a minus sign but no plus.
  if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
  std::int64_t exponent = 0;
  const auto [end, error] = std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  // An exponent too long for 64 bits settles the matter by its sign alone.
  if (error != std::errc{}) return !exponentText.starts_with('-');

  const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
  const auto firstDigit = static_cast<std::int64_t>(mantissa.find_first_of("123456789"));
  // The power of ten that turns 0.ddd into the mantissa: 3 for "123.4", -2 for "0.001". A minus
  // sign shifts both positions alike and cancels out. There must be a digit other than 0, which
  // holds because a double can hold any zero.
  const std::int64_t wholeDigits = firstDigit < point ? point - firstDigit : point - firstDigit + 1;
  // True when the number is 1 or more, which then can only be too large: "12e400" gives 400 > -2,
  // while "0.001e-400" gives -400 > 2, which is false. Comparing instead of adding avoids an
  // overflow with a huge exponent.
  return exponent > -wholeDigits;
}

}  // namespace

// Reads one value, keeping for each part of it the text that it had.
class Json::Reader {
public:
  explicit Reader(std::string text) : source_(std::make_shared<const std::string>(std::move(text))), text_(*source_) {}

  Result<Json> document() {
    if (text_.starts_with(byteOrderMark)) at_ = byteOrderMark.size();
    Json root;
    // Blanks may follow the value, but nothing else: "1 2" is rejected here.
    if (value(root, 0) && (skipBlanks(), at_ == text_.size())) return root;
    // Adds an error only when none is set, so that the message about nesting survives.
    malformed();
    return fail(error_);
  }

private:
  bool value(Json& json, std::size_t depth) {
    skipBlanks();
    const std::size_t start = at_;
    if (!valueHere(json, depth)) return false;
    // Must come after the value has been read, because `literal` and `number` assign a whole
    // `Json` and would wipe the place. Each part shares ownership of the text, so it can outlive
    // the reader and the rest of the answer.
    json.written_ = {source_, static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(at_ - start)};
    return true;
  }

  bool valueHere(Json& json, std::size_t depth) {
    switch (next()) {
      case '{': return object(json, depth);
      case '[': return array(json, depth);
      case '"': return string(json.value_.emplace<std::string>());
      case 't': return literal("true", json, true);
      case 'f': return literal("false", json, false);
      case 'n': return literal("null", json, {});
      // The end of the text and any stray character land here too, and `number` rejects them.
      default: return number(json);
    }
  }

  bool object(Json& json, std::size_t depth) {
    if (!open(depth)) return false;
    Object& members = json.value_.emplace<Object>();
    if (skipBlanks(), take('}')) return true;
    do {
      skipBlanks();
      // After a comma this asks for another key, so {"a": 1,} fails.
      if (next() != '"') return malformed();
      // The reference stays valid while the member is read, since nested values grow their own
      // vectors and not this one.
      Member& member = members.emplace_back();
      if (!string(member.key)) return false;
      if (skipBlanks(), !take(':')) return malformed();
      if (!value(member.value, depth + 1)) return false;
    } while (skipBlanks(), take(','));
    return take('}') || malformed();
  }

  bool array(Json& json, std::size_t depth) {
    if (!open(depth)) return false;
    Array& elements = json.value_.emplace<Array>();
    if (skipBlanks(), take(']')) return true;
    do {
      // After a comma a value must follow: in [1,] the "]" reaches `number` and fails.
      if (!value(elements.emplace_back(), depth + 1)) return false;
    } while (skipBlanks(), take(','));
    return take(']') || malformed();
  }

  bool open(std::size_t depth) {
    // The root has depth 0, so 512 levels open and the one after them fails.
    if (depth == deepestNesting) {
      error_ = fmt::format("JSON con más de {} niveles", deepestNesting);
      return false;
    }
    ++at_;
    return true;
  }

  bool literal(std::string_view word, Json& json, Json meaning) {
    // Only the beginning is compared. In "trueish" the rest stays unread, and the caller fails on
    // it.
    if (!text_.substr(at_).starts_with(word)) return malformed();
    at_ += word.size();
    json = std::move(meaning);
    return true;
  }

  bool string(std::string& text) {
    // Skips the opening quote, which the callers have already seen.
    ++at_;
    for (;;) {
      const auto stop = std::find_if(text_.begin() + at_, text_.end(), [](char byte) {
        // The cast matters where `char` is signed: the bytes of "ñ" would be negative and pass for
        // control characters.
        return byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < 0x20;
      });
      const auto plainEnd = static_cast<std::size_t>(stop - text_.begin());
      text.append(text_, at_, plainEnd - at_);
      at_ = plainEnd;
      if (take('"')) return true;
      if (!take('\\')) return malformed();  // the end, or a control character
      if (!escape(text)) return false;
    }
  }

  // Half of a surrogate pair on its own becomes U+FFFD: a message cut in the middle of an emoji must not cost the
  // whole answer.
  bool escape(std::string& text) {
    // The two texts run in parallel: the mark at one position has its meaning at the same position
    // of the other, so "n" gives a line feed.
    static constexpr std::string_view marks = "\"\\/bfnrt", meanings = "\"\\/\b\f\n\r\t";
    if (const std::size_t mark = marks.find(next()); mark != marks.npos) {
      text += meanings[mark];
      ++at_;
      return true;
    }
    const auto unit = unicodeEscape();
    if (!unit) return malformed();
    char32_t character = *unit;
    if (isHighHalf(*unit) && text_.substr(at_).starts_with("\\u")) {
      const std::size_t pair = at_;
      // Steps over the backslash alone, as `unicodeEscape` expects to stand on the "u".
      at_ += 1;
      const auto low = unicodeEscape();
      if (low && isLowHalf(*low)) {
        // For D83D and DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        character = 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
      } else {
        at_ = pair;
      }
    }
    utf8::append(text, character);  // a half left on its own is appended as U+FFFD
    return true;
  }

  // The code unit of "uXXXX" here.
  std::optional<char32_t> unicodeEscape() {
    constexpr std::size_t length = 5;
    const std::string_view escape = text_.substr(at_, length);
    if (escape.size() != length || escape[0] != 'u') return std::nullopt;
    unsigned unit = 0;
    const auto [end, error] = std::from_chars(escape.data() + 1, escape.data() + length, unit, 16);
    // `from_chars` stops without an error at the first character that is no hexadecimal digit, so
    // "u12G4" is caught only by the check of `end`.
    if (error != std::errc{} || end != escape.data() + length) return std::nullopt;
    at_ += length;
    return unit;
  }

  bool number(Json& json) {
    const std::size_t start = at_;
    take('-');
    // After a leading 0 no more digits are read, so "01" leaves its 1 behind for the caller to
    // reject.
    if (!take('0') && !digits()) return malformed();
    const bool fraction = take('.');
    if (fraction && !digits()) return malformed();
    const bool exponent = take('e') || take('E');
    if (exponent && !take('+')) take('-');
    if (exponent && !digits()) return malformed();

    const std::string_view written = text_.substr(start, at_ - start);
    // The spelling decides the kind: 5 is an integer and 5.0 a double. An integer beyond 64 bits
    // keeps its digits instead of being rounded.
    if (!fraction && !exponent) {
      const auto integer = readInteger(written);
      json = integer ? Json(*integer) : keptAsWritten(written);
    } else if (const auto real = readDouble(written)) {
      json = Json(*real);
    } else {
      // No double holds it: 1e400 is kept as text, while -1e-400 becomes a zero that keeps its
      // sign.
      json = beyondDoubles(written) ? keptAsWritten(written) : Json(written.starts_with('-') ? -0.0 : 0.0);
    }
    return true;
  }

  static Json keptAsWritten(std::string_view number) {
    Json json;
    json.value_ = WrittenNumber{std::string(number)};
    return json;
  }

  bool digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  // When only blanks are left the search finds nothing, and `min` turns that into the end of the
  // text.
  void skipBlanks() { at_ = std::min(text_.find_first_not_of(" \t\n\r", at_), text_.size()); }

  char next() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  bool take(char expected) {
    if (at_ >= text_.size() || text_[at_] != expected) return false;
    ++at_;
    return true;
  }

  // The position counts characters from 1. The text is not quoted: it may hold a token.
  bool malformed() {
    // The first error wins, since callers on the way out may report again. For {"a" 1} the missing
    // colon is noticed at index 5, hence position 6.
    if (error_.empty())
      error_ = fmt::format("JSON mal formado en la posición {}", utf8::length(text_.substr(0, at_)) + 1);
    return false;
  }

  // Declared before `text_`, which looks into it and is initialized after it.
  std::shared_ptr<const std::string> source_;
  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
};

// Appends a value to `out`, recursing through lists and objects. A number that is not finite does
// not stop the walk but clears `allFinite`, so `out` may be used only after checking that.
class Json::Writer {
public:
  explicit Writer(Layout layout) : layout_(layout) {}

  std::string out;
  bool allFinite = true;

  void write(const Json& json) {
    // Copied whole, without visiting the parts, so a parsed value keeps its own line breaks
    // whatever the layout.
    if (const auto written = json.written()) {
      out += *written;
    } else {
      std::visit([this](const auto& value) { put(value); }, json.value_);
    }
  }

private:
  void put(std::monostate) { out += "null"; }
  void put(bool flag) { out += flag ? "true" : "false"; }
  void put(std::int64_t integer) { out += itoa(integer); }
  void put(const WrittenNumber& number) { out += number.text; }
  // The library throws on invalid UTF-8, so the text is repaired before it gets there.
  void put(const std::string& text) { out += nlohmann::json(utf8::repaired(text)).dump(); }
  void put(const Array& elements) { putAll('[', elements, ']'); }
  void put(const Object& members) { putAll('{', members, '}'); }

  void put(double number) {
    allFinite = allFinite && std::isfinite(number);
    const double size = std::abs(number);
    // Beyond these bounds plain digits would grow long: 1e21 is written as 1e+21. Zero is left out
    // of the lower bound.
    const bool needsExponent = size >= 1e21 || (size > 0 && size < 1e-6);
    out += needsExponent ? fmt::format("{}", number) : floatTxt(number);
  }

  void write(const Member& member) {
    put(member.key);
    out += layout_ == Layout::indented ? ": " : ":";
    write(member.value);
  }

  void putAll(char opening, const auto& items, char closing) {
    out += opening;
    ++depth_;
    for (const auto& item : items) {
      // The address tells the first item from the others, which works because the loop takes
      // references and not copies.
      if (&item != items.data()) out += ',';
      breakLine();
      write(item);
    }
    // Lowered before the last break so that the closing bracket lines up with the line that opened
    // it. An empty list skips the break and stays "[]".
    --depth_;
    if (!items.empty()) breakLine();
    out += closing;
  }

  void breakLine() {
    if (layout_ == Layout::indented) out += '\n' + std::string(2 * depth_, ' ');
  }

  Layout layout_;
  std::size_t depth_ = 0;
};

Result<Json> Json::parse(std::string_view text) {
  if (isBlank(text)) return fail("no hay contenido");
  // The reader owns the repaired copy, so the caller's text may go away, and `written` gives the
  // repaired form.
  return Reader(utf8::repaired(text)).document();
}

Result<std::string> Json::dump(Layout layout) const {
  Writer writer(layout);
  writer.write(*this);
  // A number kept as text, such as 1e400, does not count as infinite and goes out as it came.
  if (!writer.allFinite) return fail("no se puede escribir en JSON un número que no es finito");
  // The move is spelled out because a member of a local object is not moved on return by itself.
  return std::move(writer.out);
}

}  // namespace api
