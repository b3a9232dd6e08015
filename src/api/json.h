// A JSON value: request bodies, generic answers and the members that travel through the program unchanged.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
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

  // Invalid UTF-8 and half surrogate pairs become U+FFFD. Fails beyond 512 levels of nesting.
  static Result<Json> parse(std::string_view text);

  // Members keep their order and whole numbers have no ".0". Fails on a number that is not finite.
  Result<std::string> dump(Layout layout = Layout::compact) const;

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

  // Adds the member when it is missing. A value that is no object becomes an empty one first.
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

  // An integer beyond 64 bits, kept as written so that it goes back as it came.
  struct LongInteger {
    std::string digits;
  };
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;  // of a repeated key, the last one counts

  std::variant<std::monostate, bool, std::int64_t, LongInteger, double, std::string, Array, Object> value_;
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
