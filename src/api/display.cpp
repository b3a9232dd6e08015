/*
 * Formats date texts, durations, counts and loose JSON members for display. Dates take one of two
 * paths: one parses the text into a `DateTime` and falls back to the text itself or a dash, the
 * other cuts by position and checks nothing but the length. Both first turn a "T" into a blank, so
 * that one set of positions serves either separator.
 */
#include "api/display.h"

#include <fmt/core.h>

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "base/utf8.h"

inline namespace api {

namespace {

// These lengths double as offsets: the blank before the hour stands at 10 and the colon before the
// seconds at 16.
constexpr std::size_t dateLength = 10;    // YYYY-MM-DD
constexpr std::size_t minuteLength = 16;  // YYYY-MM-DD HH:MM
constexpr std::size_t secondLength = 19;  // YYYY-MM-DD HH:MM:SS

std::string withBlankForT(std::string_view text) {
  return replaceFirst(text, "T", " ");
}

// A separator and two digits below `limit`.
std::optional<int> timeField(std::string_view field, char separator, int limit) {
  // `field` must hold three characters, which the length check in `readWhole` ensures. ":07" gives
  // 0 * 10 + 7 = 7.
  if (field[0] != separator || field.find_first_not_of("0123456789", 1) != field.npos) return std::nullopt;
  const int value = (field[1] - '0') * 10 + (field[2] - '0');
  return value < limit ? std::optional(value) : std::nullopt;
}

std::optional<DateTime> readWhole(std::string_view text) {
  if (text.size() != dateLength && text.size() != minuteLength && text.size() != secondLength) return std::nullopt;
  const bool hasTime = text.size() > dateLength;
  const auto date = parseFecha(text.substr(0, dateLength));
  // A part that the text does not have counts as 0, while one that is present but wrong gives
  // nothing and rejects the whole text.
  const auto hour = hasTime ? timeField(text.substr(dateLength, 3), ' ', 24) : 0;
  const auto minute = hasTime ? timeField(text.substr(dateLength + 3, 3), ':', 60) : 0;
  const auto second = text.size() == secondLength ? timeField(text.substr(minuteLength), ':', 60) : 0;
  if (!date || !hour || !minute || !second) return std::nullopt;
  return DateTime{*date, *hour, *minute, *second};
}

std::string dayFirst(std::string_view isoDate) {
  return fmt::format("{}/{}/{}", utf8::mid(isoDate, 8, 2), utf8::mid(isoDate, 5, 2), utf8::left(isoDate, 4));
}

std::string timeIn(std::string_view text) {
  return utf8::length(text) < minuteLength ? "" : std::string(utf8::mid(text, dateLength + 1, 5));
}

}  // namespace

std::optional<DateTime> parseFechaHora(std::string_view text) {
  std::string kept = withBlankForT(trim(text));
  // Needed for "2024-03-05T09:07Z", whose 17 characters match no accepted length. Behind seconds
  // the cut below would drop the "Z" anyway.
  if (kept.ends_with('Z')) kept.pop_back();
  return readWhole(utf8::left(kept, secondLength));
}

std::optional<DateTime> parseFechaHoraExacta(std::string_view text) {
  const std::string kept = withBlankForT(trim(text));
  // The length is checked here because `readWhole` also takes the two shorter forms.
  return kept.size() == secondLength ? readWhole(kept) : std::nullopt;
}

std::string fechaBonita(std::string_view text) {
  const auto moment = parseFechaHora(text);
  // The fallback uses the text as it came, not the copy in which a "T" was replaced.
  return moment ? dayFirst(moment->date.iso()) : guion(utf8::left(trim(text), dateLength));
}

std::string fechaHoraBonita(std::string_view text) {
  const auto moment = parseFechaHora(text);
  if (!moment) return guion(trim(text));
  return fmt::format("{} {:02}:{:02}", dayFirst(moment->date.iso()), moment->hour, moment->minute);
}

std::string fechaDeISO(std::string_view text) {
  const std::string kept = trimmed(withBlankForT(text));
  return utf8::length(kept) < dateLength ? "" : std::string(utf8::left(kept, dateLength));
}

std::string fechaCortaISO(std::string_view text) {
  const std::string date = fechaDeISO(text);
  // A date that is not empty has all ten characters, so `dayFirst` finds each position it cuts.
  return date.empty() ? "—" : dayFirst(date);
}

std::string fechaHoraISO(std::string_view text) {
  const std::string time = horaDeISO(text);
  return time.empty() ? fechaCortaISO(text) : fechaCortaISO(text) + " " + time;
}

std::string horaDeISO(std::string_view text) {
  return timeIn(trim(withBlankForT(text)));
}

std::string horaCita(std::string_view text) {
  return timeIn(withBlankForT(text));
}

std::string diaSemanaCortoISO(std::string_view text) {
  const auto date = parseFecha(text);
  return date ? fmt::format("{} {}", diasSemanaCortos[date->weekday()], date->day) : std::string(text);
}

std::string horasTexto(double minutes) {
  // Adding half a minute rounds to the nearest one: 64.6 becomes 65 and shows as "1h 05m".
  const std::int64_t whole = toInt64(minutes + 0.5);
  if (whole <= 0 || whole == INT64_MAX) return "—";
  return fmt::format("{}h {:02}m", whole / 60, whole % 60);
}

std::string fmtMiles(std::int64_t value) {
  std::string text = itoa(value);
  const std::size_t firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so earlier points do not shift the later places: "1234567" becomes
  // "1234.567", then "1.234.567". Counting from `firstDigit` keeps "-123456" from becoming
  // "-.123.456".
  for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, ".");
  return text;
}

std::string fmtMilesF(double value) {
  // The half takes the sign of the value, so -2.5 gives -3 just as 2.5 gives 3.
  return fmtMiles(toInt64(value + std::copysign(0.5, value)));
}

std::string mapaTexto(const Json& object, std::string_view key) {
  const Json& value = object.get(key);
  // Integers go first because `number` answers for them too, and a double would lose digits of the
  // largest ones.
  if (const auto integer = value.integer()) return itoa(*integer);
  if (const auto number = value.number()) return numTexto(*number);
  if (const auto flag = value.boolean()) return textoSiNo(*flag);
  return value.text().value_or("");
}

std::string textoSiNo(bool flag) {
  return flag ? "Sí" : "No";
}

}  // namespace api
