// The one clock, and the dates that depend on it. All of it is local wall-clock time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/dates.h"

namespace platform {

DateTime now();

// Stops the clock at a moment, for tests and pictures; without one it runs again.
void fixClock(std::optional<DateTime> moment);

// The machine's own time, which `now` answers unless the clock is fixed.
DateTime systemTime();

}  // namespace platform

// Dates as YYYY-MM-DD.
std::string fechaHoy();
std::string diasAtrasISO(int days);
std::string inicioSemanaISO();  // weeks start on Monday
std::string inicioMesISO();

// A text that is not a date gives today.
std::string moverDia(std::string_view date, int days);

// "febrero 2025"
std::string mesActualTexto();

// The present time rounded up to a quarter of an hour, as HH:MM; "00:00" after 23:45.
std::string proximaFranja();
