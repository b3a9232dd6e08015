/*
 * Keeps tables as plain JSON and gives handlers the lookups, filters and sorts they build answers
 * from. Reading is forgiving: `member` gives null for a missing key, and `text`, `number` and
 * `flag` build on it, so the filters need no checks of their own. Filters and sorts return copies,
 * while `find` and `insert` hand out places in the table itself. Moments are fixed-width text, so
 * comparing strings compares times. `table` turns sample text into such rows, with days relative
 * to the platform clock.
 */
#include "standin/tables.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/clock.h"

namespace standin {
namespace {

constexpr int minutesPerDay = 24 * 60;

bool hasId(const Json& row, std::string_view id) {
  // An integer id compares by its JSON text, so 12 matches "12".
  const Json& own = member(row, "id");
  return own.is_string() ? own.get_ref<const std::string&>() == id : own.dump() == id;
}

std::string relativeMoment(std::string_view cell) {
  const auto pieces = words(cell);
  // With today at 2024-05-10, "-2 10:30" gives "2024-05-08 10:30:00" and "-2" just the day.
  const std::string day = platform::now().date.plusDays(static_cast<int>(readInteger(pieces[0]).value())).iso();
  return pieces.size() == 1 ? day : fmt::format("{} {}:00", day, pieces[1]);
}

Json cellValue(std::string_view key, std::string_view cell) {
  if (cell.empty()) return nullptr;
  if (key.ends_with('#')) {
    // Integers are tried first: as a double, 12 would dump as "12.0" and `hasId` would miss it.
    const auto whole = readInteger(cell);
    return whole ? Json(*whole) : Json(readDouble(cell).value());
  }
  if (!cell.starts_with('@')) return cell;
  const std::string moment = relativeMoment(cell.substr(1));
  return key.ends_with("_at") ? std::min(moment, timestamp()) : moment;
}

std::vector<std::string_view> cellsOf(std::string_view line) {
  auto cells = split(line, '|');
  for (std::string_view& cell : cells) {
    // A blank cell has no first character to find, so npos is clamped to its size; below, npos + 1
    // wraps to 0 and leaves it empty.
    cell.remove_prefix(std::min(cell.find_first_not_of(' '), cell.size()));
    cell = cell.substr(0, cell.find_last_not_of(' ') + 1);
  }
  return cells;
}

}  // namespace

const Json& member(const Json& row, const char* key) {
  // Static, so the reference returned for a missing key stays valid.
  static const Json missing;
  const auto found = row.find(key);
  return found == row.end() ? missing : *found;
}

std::string text(const Json& row, const char* key) {
  const Json& value = member(row, key);
  return value.is_string() ? value.get<std::string>() : "";
}

double number(const Json& row, const char* key) {
  const Json& value = member(row, key);
  return value.is_number() ? value.get<double>() : 0;
}

bool flag(const Json& row, const char* key) {
  return member(row, key) == true || number(row, key) != 0;
}

void copyKeys(Json& to, const Json& from, Keys keys) {
  for (const char* key : keys) {
    if (from.contains(key)) to[key] = from[key];
  }
}

Json only(const Json& row, Keys keys) {
  Json result = Json::object();
  copyKeys(result, row, keys);
  return result;
}

Json* find(Json& rows, std::string_view id) {
  for (Json& row : rows) {
    if (hasId(row, id)) return &row;
  }
  return nullptr;
}

Json lookUp(Json& rows, std::string_view id, const char* key) {
  const Json* row = find(rows, id);
  return row ? member(*row, key) : Json();
}

Json& insert(Json& shop, const char* table, std::string_view prefix, Json row) {
  Json& rows = shop[table];
  // With no serial yet and rows "b1" and "b2" present, this starts at 1 and settles on "b3".
  // Storing the serial keeps the id of an erased last row from being used again.
  int serial = toInt(number(shop["serials"], table)) + 1;
  while (find(rows, fmt::format("{}{}", prefix, serial))) ++serial;
  shop["serials"][table] = serial;
  row["id"] = prefix.empty() ? Json(serial) : Json(fmt::format("{}{}", prefix, serial));
  rows.push_back(std::move(row));
  return rows.back();
}

void erase(Json& rows, std::string_view id) {
  std::erase_if(rows.get_ref<Json::array_t&>(), [&](const Json& row) { return hasId(row, id); });
}

Json where(const Json& rows, const std::function<bool(const Json&)>& keep) {
  Json kept = Json::array();
  for (const Json& row : rows) {
    if (keep(row)) kept.push_back(row);
  }
  return kept;
}

Json whereIs(const Json& rows, const char* key, const Json& value) {
  return where(rows, [&](const Json& row) { return member(row, key) == value; });
}

Json since(const Json& rows, const char* key, std::string_view start) {
  return where(rows, [&](const Json& row) { return text(row, key) >= start; });
}

// Rows without the key come first, as null is the lowest kind of Json.
Json sortedBy(Json rows, const char* key) {
  auto& items = rows.get_ref<Json::array_t&>();
  std::stable_sort(items.begin(), items.end(),
                   [&](const Json& a, const Json& b) { return member(a, key) < member(b, key); });
  return rows;
}

Json sortedByDescending(Json rows, const char* key) {
  rows = sortedBy(std::move(rows), key);
  // Reversing a stable ascending sort is what puts later rows first among equals.
  std::ranges::reverse(rows.get_ref<Json::array_t&>());
  return rows;
}

Json firstRows(Json rows, std::size_t count) {
  // Without the minimum, a count above the table's size would pad it with nulls.
  rows.get_ref<Json::array_t&>().resize(std::min(count, rows.size()));
  return rows;
}

Json without(Json rows, Keys keys) {
  for (Json& row : rows) {
    for (const char* key : keys) row.erase(key);
  }
  return rows;
}

double sum(const Json& rows, const char* key) {
  double total = 0;
  for (const Json& row : rows) total += number(row, key);
  return round2(total);
}

std::string timestamp() {
  const DateTime now = platform::now();
  return fmt::format("{} {:02}:{:02}:{:02}", now.date.iso(), now.hour, now.minute, now.second);
}

int minuteOf(std::string_view moment) {
  const auto day = parseFecha(moment.substr(0, 10));
  const auto hour = horaDeCita(moment);
  // The year range keeps the result from going negative, so -1 stays unambiguous, and within int:
  // 2030 years are about 1.07 billion minutes.
  if (!day || !hour || day->year < 1970 || day->year > 4000) return -1;
  // "1970-01-02 01:30:00" gives 1 * 1440 + 60 + 30 = 1530; seconds are dropped.
  return day->daysSinceEpoch() * minutesPerDay + *hour * 60 + minutosDeCita(moment);
}

// Takes minutes from 0 up: 1530 is one day with 90 minutes over, hence 01:30 on the following day.
std::string momentAt(int minute) {
  const std::string day = Date{}.plusDays(minute / minutesPerDay).iso();
  return fmt::format("{} {:02}:{:02}:00", day, minute % minutesPerDay / 60, minute % 60);
}

Json table(std::string_view lines) {
  Json rows = Json::array();
  std::vector<std::string_view> keys;
  for (const std::string_view line : split(lines, '\n')) {
    if (!line.contains('|')) continue;
    const auto cells = cellsOf(line);
    if (keys.empty()) {
      keys = cells;
      continue;
    }
    Json& row = rows.emplace_back();
    // A row with fewer cells than keys throws at `at`; surplus cells are ignored.
    for (std::size_t column = 0; column < keys.size(); ++column) {
      const std::string_view key = keys[column];
      row[std::string(key.substr(0, key.find('#')))] = cellValue(key, cells.at(column));
    }
  }
  return rows;
}

}  // namespace standin
