/*
 * Implements building, typed reading, lookup, editing and comparison of JSON values over one
 * variant, whose empty alternative is null. Reading a value as another kind gives nothing, and
 * looking up a member in it gives null, so calls to `get` can be chained without checks. A parsed
 * value also carries its place in the source text, which `dump` prefers over the content. The
 * editing methods therefore drop that place before anything else.
 */
#include "api/json.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

inline namespace api {

namespace {

template <class Kind>
std::optional<Kind> held(const auto& variant) {
  const Kind* value = std::get_if<Kind>(&variant);
  return value ? std::optional(*value) : std::nullopt;
}

bool hasMembersOf(const Json& object, const Json& other) {
  return std::ranges::all_of(other.members(), [&](const Json::Member& member) {
    const Json* value = object.find(member.key);
    // Asks `other` again by key instead of using `member.value`, so that of a repeated key the
    // last one is compared on both sides.
    return value && *value == other.get(member.key);
  });
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(double number) : value_(number) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a value may be given one of its own members.
Json& Json::operator=(Json other) noexcept {
  value_ = std::move(other.value_);
  // The source place travels with the value it describes; keeping the old one would make `dump`
  // write the former content.
  written_ = std::move(other.written_);
  return *this;
}

Json Json::ofBoolean(bool flag) {
  Json json;
  json.value_.emplace<bool>(flag);
  return json;
}

Json Json::ofInteger(std::int64_t integer) {
  Json json;
  json.value_.emplace<std::int64_t>(integer);
  return json;
}

Json Json::object() {
  return object({});
}

Json Json::object(std::initializer_list<Member> members) {
  Json json;
  json.value_.emplace<Object>(members);
  return json;
}

Json Json::array() {
  return array({});
}

Json Json::array(std::initializer_list<Json> elements) {
  Json json;
  json.value_.emplace<Array>(elements);
  return json;
}

bool Json::isNull() const {
  return std::holds_alternative<std::monostate>(value_);
}

bool Json::isArray() const {
  return std::holds_alternative<Array>(value_);
}

bool Json::isObject() const {
  return std::holds_alternative<Object>(value_);
}

std::optional<bool> Json::boolean() const {
  return held<bool>(value_);
}

std::optional<std::int64_t> Json::integer() const {
  return held<std::int64_t>(value_);
}

std::optional<double> Json::number() const {
  if (const auto whole = integer()) return static_cast<double>(*whole);
  // A 20-digit integer reads as the nearest double, while 1e400 gives nothing.
  if (const auto* written = std::get_if<WrittenNumber>(&value_)) return readDouble(written->text);
  return held<double>(value_);
}

std::optional<std::string> Json::text() const {
  return held<std::string>(value_);
}

std::span<const Json> Json::elements() const {
  if (!isArray()) return {};
  return std::get<Array>(value_);
}

std::span<const Json::Member> Json::members() const {
  if (!isObject()) return {};
  return std::get<Object>(value_);
}

const Json* Json::find(std::string_view key) const {
  const auto all = members();
  // Searching from the back makes the last of repeated keys count: {"a": 1, "a": 2} gives 2.
  const auto found = std::ranges::find(all.rbegin(), all.rend(), key, &Member::key);
  return found == all.rend() ? nullptr : &found->value;
}

const Json& Json::get(std::string_view key) const {
  // Never destroyed: a background task may still be reading an answer while the program ends.
  static const Json& null = *new Json;
  const Json* value = find(key);
  return value ? *value : null;
}

std::optional<std::string_view> Json::written() const {
  if (!written_.text) return std::nullopt;
  return std::string_view(*written_.text).substr(written_.begin, written_.size);
}

Json& Json::operator[](std::string_view key) {
  // In `body["a"]["b"] = 1` each step passes here, so the outer values forget their text as well
  // and the change shows in what they write.
  written_ = {};
  if (const Json* value = find(key)) return const_cast<Json&>(*value);
  // The key is copied before the lines below destroy or move the old content, which it may look
  // into.
  Member added{std::string(key), {}};
  if (!isObject()) value_.emplace<Object>();
  // The reference holds only until the next member is added, as the vector may then move its
  // elements.
  return std::get<Object>(value_).emplace_back(std::move(added)).value;
}

void Json::erase(std::string_view key) {
  written_ = {};
  // Removes each member with this key; otherwise an earlier duplicate would come to light.
  if (isObject()) std::erase_if(std::get<Object>(value_), [&](const Member& member) { return member.key == key; });
}

void Json::push_back(Json element) {
  written_ = {};
  if (!isArray()) value_.emplace<Array>();
  std::get<Array>(value_).push_back(std::move(element));
}

bool Json::operator==(const Json& other) const {
  // Different kinds are equal only as numbers, such as 5 and 5.0. The first `number()` keeps null
  // and true apart, which would otherwise match as two missing numbers.
  if (value_.index() != other.value_.index()) return number() && number() == other.number();
  // Both directions are needed: {"a": 1} lacks nothing that it could miss itself, but {"a": 1,
  // "b": 2} has one more.
  if (isObject()) return hasMembersOf(*this, other) && hasMembersOf(other, *this);
  if (isArray()) return std::ranges::equal(elements(), other.elements());
  if (const auto* written = std::get_if<WrittenNumber>(&value_)) {
    // Compared as text because two long integers may round to the same double, and two numbers
    // beyond any double would both read as nothing.
    return written->text == std::get<WrittenNumber>(other.value_).text;
  }
  // The kinds are the same here, so at most one kind of reading holds a value and the others match
  // as missing. For two nulls all of them do.
  return boolean() == other.boolean() && integer() == other.integer() && number() == other.number() &&
         text() == other.text();
}

Json nullWhenBlank(std::string_view text) {
  return isBlank(text) ? Json() : Json(text);
}

Json oneOrZero(bool on) {
  return on ? 1 : 0;
}

}  // namespace api
