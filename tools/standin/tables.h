// The stand-in's database: a shop is a JSON object of tables, a table an array of rows with the keys of the wire.
#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace standin {

using Json = nlohmann::json;
using Keys = std::initializer_list<const char*>;

// A member, or null, "", 0 or false when it is missing or of another kind.
const Json& member(const Json& row, const char* key);
std::string text(const Json& row, const char* key);
double number(const Json& row, const char* key);
bool flag(const Json& row, const char* key);

// Copies those of the keys that `from` has, nulls included.
void copyKeys(Json& to, const Json& from, Keys keys);
Json only(const Json& row, Keys keys);

// The row with that id (text or integer), or null. Inserting into a table moves its rows.
Json* find(Json& rows, std::string_view id);
// A member of the row with that id; null when there is no such row.
Json lookUp(Json& rows, std::string_view id, const char* key);

// Adds a row under a fresh id: the prefix and a number, or an integer when the prefix is empty.
Json& insert(Json& shop, const char* table, std::string_view prefix, Json row);
void erase(Json& rows, std::string_view id);

Json where(const Json& rows, const std::function<bool(const Json&)>& keep);
Json whereIs(const Json& rows, const char* key, const Json& value);
// The rows whose moment under `key` is not before `start`.
Json since(const Json& rows, const char* key, std::string_view start);
Json sortedBy(Json rows, const char* key);
// Among equals, the row inserted last comes first.
Json sortedByDescending(Json rows, const char* key);
Json firstRows(Json rows, std::size_t count);
Json without(Json rows, Keys keys);
// Rounded to cents.
double sum(const Json& rows, const char* key);

// Moments are stored as "YYYY-MM-DD HH:MM:SS".
std::string timestamp();
// Minutes between the epoch and a moment; -1 when the text is none.
int minuteOf(std::string_view moment);
std::string momentAt(int minute);

// Rows from a text table: a line of keys, then a line per row, with cells separated by "|".
// A key ending in "#" holds numbers, an empty cell is null, and "@-2" or "@-2 10:30" is a day counted from today.
// A moment under a key ending in "_at" is never later than now.
Json table(std::string_view lines);

}  // namespace standin
