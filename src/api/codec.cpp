/*
 * Turns parsed JSON into C++ values, one overload per kind, and keeps a failure in the decoder
 * instead of throwing it. The overload that meets a wrong kind records what it expected. As the
 * calls return, each level puts its own key or index in front of the place, and `outcome` joins
 * the two into one message. The lenient overloads for amounts and flags record no failure.
 */
#include "api/codec.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"

inline namespace api {

namespace {

bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

// "1.234,56": groups of three digits between points, then a comma and decimals.
bool hasThousandsPoints(std::string_view amount) {
  if (amount.starts_with('-') || amount.starts_with('+')) amount.remove_prefix(1);
  const auto halves = split(amount, ',');
  // Without a comma a point stays a decimal one: "1.234" is read as 1.234, not as 1234.
  if (halves.size() != 2 || !isDigits(halves[1])) return false;
  const auto groups = split(halves[0], '.');
  return std::ranges::all_of(groups, isDigits) && groups[0].size() <= 3 &&
         std::all_of(groups.begin() + 1, groups.end(), [](std::string_view group) { return group.size() == 3; });
}

double amountIn(std::string_view text) {
  text = trim(text);
  for (const std::string_view currency : {"€", "EUR"}) {
    if (text.ends_with(currency)) text.remove_suffix(currency.size());
  }
  // Blanks inside go too, so "1 234,56 €" becomes "1234,56" and then 1234.56.
  std::string amount = replaceAll(trim(text), " ", "");
  if (hasThousandsPoints(amount)) std::erase(amount, '.');
  return readDouble(replaceFirst(amount, ",", ".")).value_or(0);
}

std::optional<bool> flagIn(const Json& json) {
  if (const auto number = json.number()) return *number != 0;
  const auto text = json.text();
  if (text == "1" || text == "true") return true;
  if (text == "0" || text == "false" || text == "") return false;
  // An unknown text such as "x" also ends here and gives nothing, so the caller keeps the old
  // flag.
  return json.boolean();
}

}  // namespace

template <class Value>
void Decoder::take(std::optional<Value> found, Value& value, std::string_view kind) {
  // On failure `value` is left untouched.
  if (!found) return expect(kind);
  value = std::move(*found);
}

void Decoder::read(const Json& json, std::string& text) {
  take(json.text(), text, "un texto");
}

void Decoder::read(const Json& json, double& number) {
  take(json.number(), number, "un número");
}

void Decoder::read(const Json& json, std::int64_t& integer) {
  take(json.integer(), integer, "un entero");
}

void Decoder::read(const Json& json, int& integer) {
  const auto wide = json.integer();
  // 3000000000 fits 64 bits but not an `int`; it fails here rather than wrapping round.
  if (!wide || !std::in_range<int>(*wide)) return expect("un entero");
  integer = static_cast<int>(*wide);
}

void Decoder::read(const Json& json, bool& flag) {
  take(json.boolean(), flag, "un booleano");
}

void Decoder::read(const Json& json, Json& anyValue) {
  anyValue = json;
}

void Decoder::read(const Json& json, flexFloat& number) {
  const auto text = json.text();
  number.val = text ? amountIn(*text) : json.number().value_or(0);
}

void Decoder::read(const Json& json, flexBool& flag) {
  flag.val = flagIn(json).value_or(flag.val);
}

void Decoder::failedIn(std::string_view step) {
  // Steps arrive from the inside out: "total", then "2.total", then "items.2.total".
  place_ = fmt::format("{}{}{}", step, place_.empty() ? "" : ".", place_);
}

Result<> Decoder::outcome() const {
  if (!failed()) return {};
  if (place_.empty()) return fail(fmt::format("se esperaba {}", expected_));
  return fail(fmt::format("se esperaba {} en «{}»", expected_, place_));
}

}  // namespace api
