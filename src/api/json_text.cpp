// `Json` from and to text. The only file that sees the JSON library.
#include <fmt/core.h>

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

constexpr std::size_t deepestNesting = 512;
constexpr std::size_t escapeLength = 6;  // of \uXXXX

// The code unit of the \uXXXX escape at a position; 0 when there is none.
unsigned escapedUnit(std::string_view text, std::size_t position) {
  const std::string_view escape = text.substr(position, escapeLength);
  unsigned unit = 0;
  if (escape.size() == escapeLength && escape.starts_with("\\u")) {
    std::from_chars(escape.data() + 2, escape.data() + escapeLength, unit, 16);
  }
  return unit;
}

// A message cut in the middle of an emoji must not cost the whole answer, and the library would refuse it.
std::string withoutHalfPairs(std::string text) {
  const auto isHigh = [](unsigned unit) { return unit >= 0xD800 && unit < 0xDC00; };
  const auto isLow = [](unsigned unit) { return unit >= 0xDC00 && unit < 0xE000; };
  for (std::size_t at = text.find('\\'); at != text.npos; at = text.find('\\', at + 2)) {
    const unsigned unit = escapedUnit(text, at);
    if (isHigh(unit) && isLow(escapedUnit(text, at + escapeLength))) {
      at += escapeLength;
    } else if (isHigh(unit) || isLow(unit)) {
      text.replace(at, escapeLength, "\\ufffd");
    }
  }
  return text;
}

}  // namespace

// Builds the value from the parser's events, whose names the library fixes.
class Json::Reader {
public:
  Json root;
  std::string error;

  bool null() { return add({}); }
  bool boolean(bool flag) { return add(flag); }
  bool number_integer(std::int64_t integer) { return add(integer); }
  bool string(std::string& text) { return add(std::move(text)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(std::size_t) { return open(object()); }
  bool start_array(std::size_t) { return open(array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool number_unsigned(std::uint64_t integer) {
    return std::in_range<std::int64_t>(integer) ? add(integer) : addLong(std::to_string(integer));
  }

  bool number_float(double number, const std::string& written) {
    return written.find_first_not_of("-0123456789") == written.npos ? addLong(written) : add(number);
  }

  bool key(std::string& name) {
    std::get<Object>(open_.back()->value_).push_back({std::move(name), {}});
    return true;
  }

  // The library's own message quotes the text, which may hold a token.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) {
    error = fmt::format("JSON mal formado en la posición {}", position);
    return false;
  }

private:
  Json& nextPlace() {
    if (open_.empty()) return root;
    if (auto* elements = std::get_if<Array>(&open_.back()->value_)) return elements->emplace_back();
    return std::get<Object>(open_.back()->value_).back().value;
  }

  bool add(Json value) {
    nextPlace() = std::move(value);
    return true;
  }

  bool addLong(std::string digits) {
    nextPlace().value_ = LongInteger{std::move(digits)};
    return true;
  }

  bool open(Json container) {
    if (open_.size() == deepestNesting) {
      error = fmt::format("JSON con más de {} niveles", deepestNesting);
      return false;
    }
    open_.push_back(&(nextPlace() = std::move(container)));
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  std::vector<Json*> open_;
};

class Json::Writer {
public:
  explicit Writer(Layout layout) : layout_(layout) {}

  std::string out;
  bool allFinite = true;

  void write(const Json& json) {
    std::visit([this](const auto& value) { put(value); }, json.value_);
  }

private:
  void put(std::monostate) { out += "null"; }
  void put(bool flag) { out += flag ? "true" : "false"; }
  void put(std::int64_t integer) { out += itoa(integer); }
  void put(const LongInteger& integer) { out += integer.digits; }
  void put(const std::string& text) { out += nlohmann::json(utf8::repaired(text)).dump(); }
  void put(const Array& elements) { putAll('[', elements, ']'); }
  void put(const Object& members) { putAll('{', members, '}'); }

  void put(double number) {
    allFinite = allFinite && std::isfinite(number);
    const double size = std::abs(number);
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
      if (&item != items.data()) out += ',';
      breakLine();
      write(item);
    }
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
  Reader reader;
  if (!nlohmann::json::sax_parse(withoutHalfPairs(utf8::repaired(text)), &reader)) return fail(reader.error);
  return std::move(reader.root);
}

Result<std::string> Json::dump(Layout layout) const {
  Writer writer(layout);
  writer.write(*this);
  if (!writer.allFinite) return fail("no se puede escribir en JSON un número que no es finito");
  return std::move(writer.out);
}

}  // namespace api
