// Records from and to JSON. A record's wire form is one table, declared in the record's own namespace:
//
//   void fields(auto& f, Denomination& d) {
//     f("value", d.Value);
//     f("active", flexBool{d.Active});
//   }
//
// Keys that the table does not name are ignored; a missing key or a null leaves the field as it was; a value of the
// wrong kind fails the whole decoding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/json.h"
#include "base/result.h"

inline namespace api {

// A number that may come as a text such as "12,50 €". What cannot be read is 0.
struct flexFloat {
  double& val;
};

// A boolean that may come as a number or as "1", "0", "true" or "false". What cannot be read changes nothing.
struct flexBool {
  bool& val;
};

class Decoder {
public:
  template <class Field>
  void operator()(std::string_view key, Field&& field) {
    if (failed()) return;
    const Json* const object = object_;
    readUnlessNull(object->get(key), field);
    object_ = object;
    if (failed()) failedIn(key);
  }

  template <class Value>
  void readUnlessNull(const Json& json, Value& value) {
    if (!json.isNull()) read(json, value);
  }

  Result<> outcome() const;

private:
  void read(const Json& json, std::string& text);
  void read(const Json& json, double& number);
  void read(const Json& json, std::int64_t& integer);
  void read(const Json& json, int& integer);
  void read(const Json& json, bool& flag);
  void read(const Json& json, Json& anyValue);
  void read(const Json& json, flexFloat& number);
  void read(const Json& json, flexBool& flag);

  template <class Value>
  void read(const Json& json, std::optional<Value>& value) {
    read(json, value.emplace());
  }

  template <class Element>
  void read(const Json& json, std::vector<Element>& list) {
    if (!json.isArray()) return expect("una lista");
    list.clear();
    for (const Json& element : json.elements()) {
      readUnlessNull(element, list.emplace_back());
      if (failed()) return failedIn(std::to_string(list.size() - 1));
    }
  }

  template <class Record>
  void read(const Json& json, Record& record) {
    if (!json.isObject()) return expect("un objeto");
    object_ = &json;
    fields(*this, record);
  }

  template <class Value>
  void take(std::optional<Value> found, Value& value, std::string_view kind);

  bool failed() const { return !expected_.empty(); }
  void expect(std::string_view kind) { expected_ = kind; }
  void failedIn(std::string_view step);

  const Json* object_ = nullptr;  // the one whose table is being read
  std::string_view expected_;
  std::string place_;
};

// Decodes over `value`, which holds the defaults.
template <class Value>
Result<Value> decode(const Json& json, Value value = {}) {
  Decoder decoder;
  decoder.readUnlessNull(json, value);
  if (const Result<> outcome = decoder.outcome(); !outcome) return fail(outcome.error());
  return value;
}

template <class Value>
Result<Value> decodeText(std::string_view text, Value defaults = {}) {
  const Result<Json> json = Json::parse(text);
  if (!json) return fail(json.error());
  return decode(*json, std::move(defaults));
}

// Every field of a record, in the order of its table.
template <class Value>
Json encode(Value value) {
  if constexpr (std::convertible_to<Value, Json>) {
    return value;
  } else if constexpr (requires { value.begin(); }) {
    Json list = Json::array();
    for (auto& element : value) list.push_back(encode(std::move(element)));
    return list;
  } else {
    Json object = Json::object();
    auto write = [&object](std::string_view key, auto& field) { object[key] = encode(std::move(field)); };
    fields(write, value);
    return object;
  }
}

}  // namespace api
