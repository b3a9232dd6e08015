// A JSON value: request bodies, generic answers and the members that travel through the program unchanged.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/result.h"

inline namespace api {

// Json body = Json::object({{"name", name}, {"price", 1.5}, {"notes", nullWhenBlank(notes)}});
// body["items"].push_back(item);
// const bool sent = answer.get("record").get("estado").text() == "enviado";
class Json {
public:
  struct Member;
  enum class Layout { compact, indented };

  Json();  // null
  Json(std::nullptr_t);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(double number);
  // Templates, so that a pointer never turns into a boolean nor an `int` into a double.
  Json(std::same_as<bool> auto flag) : Json(ofBoolean(flag)) {}
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char>)
  Json(Integer integer) : Json(ofInteger(static_cast<std::int64_t>(integer))) {}

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json object();
  static Json object(std::initializer_list<Member> members);
  static Json array();
  static Json array(std::initializer_list<Json> elements);

  // Invalid UTF-8 and half surrogate pairs become U+FFFD. Fails beyond 512 levels of nesting, and on anything but
  // white space after the value.
  static Result<Json> parse(std::string_view text);

  // What `parse` read goes back exactly as it was written, so that a member passed on unchanged is not rewritten.
  // Else members keep their order and whole numbers have no ".0". Fails on a number that is not finite.
  Result<std::string> dump(Layout layout = Layout::compact) const;

  // Of a value that `parse` read and nothing has changed since: its text, without the white space around it.
  std::optional<std::string_view> written() const;

  bool isNull() const;
  bool isArray() const;
  bool isObject() const;

  // Each gives nothing for a value of another kind.
  std::optional<bool> boolean() const;
  std::optional<std::int64_t> integer() const;  // written without fraction or exponent
  std::optional<double> number() const;         // integers too
  std::optional<std::string> text() const;

  // Empty for a value of another kind. They look into this value, which must outlive them.
  std::span<const Json> elements() const;
  std::span<const Member> members() const;

  // When the member is missing, or this is no object, `find` gives a null pointer and `get` a null value.
  const Json* find(std::string_view key) const;
  const Json& get(std::string_view key) const;

  // Adds the member when it is missing. A value that is no object becomes an empty one first. Each of these three
  // forgets how the value was written.
  Json& operator[](std::string_view key);
  void erase(std::string_view key);

  // A value that is no array becomes an empty one first.
  void push_back(Json element);

  // 5 equals 5.0, and the order of members does not count.
  bool operator==(const Json& other) const;

private:
  class Reader;
  class Writer;

  static Json ofBoolean(bool flag);
  static Json ofInteger(std::int64_t integer);

  // An integer beyond 64 bits, or a number beyond any double: kept as written, and read only where it fits.
  struct WrittenNumber {
    std::string text;
  };
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;  // of a repeated key, the last one counts

  // The place of a value in the text that `parse` read, which it keeps alive.
  struct Source {
    std::shared_ptr<const std::string> text;
    std::uint32_t begin = 0;
    std::uint32_t size = 0;
  };

  std::variant<std::monostate, bool, std::int64_t, WrittenNumber, double, std::string, Array, Object> value_;
  Source written_;
};

struct Json::Member {
  std::string key;
  Json value;
};

// The text as it stands, or null when it is blank.
Json nullWhenBlank(std::string_view text);

// A switch that the service stores as a number: 1 or 0.
Json oneOrZero(bool on);

}  // namespace api
