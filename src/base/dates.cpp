#include "base/dates.h"

#include <fmt/core.h>

#include <chrono>

#include "base/numbers.h"
#include "base/text.h"
#include "base/utf8.h"

namespace {

namespace chrono = std::chrono;

chrono::year_month_day civil(Date date) {
  return chrono::year(date.year) / date.month / date.day;
}

std::optional<int> readDigits(std::string_view text) {
  int value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
  }
  return value;
}

std::optional<int> twoCharactersAt(std::string_view dateTime, std::size_t position) {
  const std::string_view characters = utf8::mid(trim(dateTime), position, 2);
  const auto value = readInteger(characters);
  if (characters.size() != 2 || !value) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

int Date::weekday() const {
  return static_cast<int>(chrono::weekday(civil(*this)).c_encoding());
}

int Date::daysSinceEpoch() const {
  return static_cast<int>(chrono::sys_days(civil(*this)).time_since_epoch().count());
}

Date Date::plusDays(int days) const {
  const chrono::year_month_day moved = chrono::sys_days(civil(*this)) + chrono::days(days);
  return {static_cast<int>(moved.year()), static_cast<int>(static_cast<unsigned>(moved.month())),
          static_cast<int>(static_cast<unsigned>(moved.day()))};
}

std::string Date::iso() const {
  return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::optional<Date> parseFecha(std::string_view text) {
  text = trim(text);
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = readDigits(text.substr(0, 4));
  const auto month = readDigits(text.substr(5, 2));
  const auto day = readDigits(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;

  const Date date{*year, *month, *day};
  return civil(date).ok() ? std::optional(date) : std::nullopt;
}

bool fechaValida(std::string_view text) {
  return parseFecha(text).has_value();
}

bool fechaInputOK(std::string_view text) {
  return isBlank(text) || fechaValida(text);
}

std::string fechaHumanaCita(std::string_view text) {
  const auto date = parseFecha(text);
  if (!date) return std::string(text);
  return fmt::format("{}, {} {}", diasSemanaCortos[date->weekday()], date->day, mesesCortos[date->month - 1]);
}

std::string fechaLargaCita(std::string_view text) {
  const auto date = parseFecha(text);
  if (!date) return std::string(text);
  return fmt::format("{}, {} de {} de {}", diasSemanaLargos[date->weekday()], date->day, mesesLargos[date->month - 1],
                     date->year);
}

std::optional<std::string> horaNormalizada(std::string_view text) {
  const auto pieces = split(trim(text), ':');
  if (pieces.size() != 2) return std::nullopt;
  const auto hour = readInteger(pieces[0]);
  const auto minute = readInteger(pieces[1]);
  if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59) return std::nullopt;
  return fmt::format("{:02}:{:02}", *hour, *minute);
}

std::optional<int> horaDeCita(std::string_view dateTime) {
  return twoCharactersAt(dateTime, 11);
}

int minutosDeCita(std::string_view dateTime) {
  return twoCharactersAt(dateTime, 14).value_or(0);
}
