/*
 * Answers the time from a single source: the fixed moment if there is one, otherwise the system's.
 * A mutex lets one thread fix the clock while others read it. Each date helper reads it at most
 * once, so no result mixes two moments around midnight.
 */
#include "platform/clock.h"

#include <fmt/core.h>

#include <mutex>

namespace platform {
namespace {

std::mutex clockMutex;
std::optional<DateTime> fixedMoment;

}  // namespace

DateTime now() {
  const std::lock_guard lock(clockMutex);
  return fixedMoment ? *fixedMoment : systemTime();
}

void fixClock(std::optional<DateTime> moment) {
  const std::lock_guard lock(clockMutex);
  fixedMoment = moment;
}

}  // namespace platform

std::string fechaHoy() {
  return platform::now().date.iso();
}

std::string diasAtrasISO(int days) {
  return platform::now().date.plusDays(-days).iso();
}

std::string inicioSemanaISO() {
  const Date today = platform::now().date;
  // Counts from Sunday as 0: Monday (1) gives 0 days back and Sunday gives 6.
  const int daysSinceMonday = (today.weekday() + 6) % 7;
  return today.plusDays(-daysSinceMonday).iso();
}

std::string inicioMesISO() {
  const Date today = platform::now().date;
  return Date{today.year, today.month, 1}.iso();
}

std::string moverDia(std::string_view date, int days) {
  const auto from = parseFecha(date);
  return from ? from->plusDays(days).iso() : fechaHoy();
}

std::string mesActualTexto() {
  const Date today = platform::now().date;
  return fmt::format("{} {:04}", mesesLargos[today.month - 1], today.year);
}

std::string proximaFranja() {
  const DateTime moment = platform::now();
  // 10:00 stays as it is and 10:01 becomes 10:15. 23:50 reaches 1440 minutes, which the % 24 below
  // turns into 00:00.
  const int minutes = moment.hour * 60 + (moment.minute + 14) / 15 * 15;
  return fmt::format("{:02}:{:02}", minutes / 60 % 24, minutes % 60);
}
