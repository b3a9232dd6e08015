// Calendar dates and wall-clock times, and the texts that forms use for them (YYYY-MM-DD, HH:MM).
// Nothing here knows a time zone; what depends on the present moment is in platform/clock.h.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

struct Date {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;

  int weekday() const;  // 0 is Sunday
  int daysSinceEpoch() const;
  Date plusDays(int days) const;
  std::string iso() const;

  friend constexpr auto operator<=>(Date, Date) = default;
};

struct DateTime {
  Date date;
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend constexpr auto operator<=>(DateTime, DateTime) = default;
};

inline constexpr std::array<std::string_view, 7> diasSemanaCortos{"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
inline constexpr std::array<std::string_view, 7> diasSemanaLargos{"domingo", "lunes",   "martes", "miércoles",
                                                                  "jueves",  "viernes", "sábado"};
inline constexpr std::array<std::string_view, 12> mesesCortos{"ene", "feb", "mar", "abr", "may", "jun",
                                                              "jul", "ago", "sep", "oct", "nov", "dic"};
inline constexpr std::array<std::string_view, 12> mesesLargos{"enero",      "febrero", "marzo",     "abril",
                                                              "mayo",       "junio",   "julio",     "agosto",
                                                              "septiembre", "octubre", "noviembre", "diciembre"};

// Exactly YYYY-MM-DD, of a day that exists; blanks around it are allowed.
std::optional<Date> parseFecha(std::string_view text);
bool fechaValida(std::string_view text);

// For the dates that a form may leave empty.
bool fechaInputOK(std::string_view text);

// "lun, 3 feb" and "lunes, 3 de febrero de 2025". A text that is not a date comes back unchanged.
std::string fechaHumanaCita(std::string_view text);
std::string fechaLargaCita(std::string_view text);

// "9:5" as "09:05"; nothing when it is not a time of day.
std::optional<std::string> horaNormalizada(std::string_view text);

// The hour and the minutes of "YYYY-MM-DD HH:MM", read by position and not checked. Unreadable minutes are 0.
std::optional<int> horaDeCita(std::string_view dateTime);
int minutosDeCita(std::string_view dateTime);
