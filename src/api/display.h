// How the service's dates, counts and generic values are shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "api/json.h"
#include "base/dates.h"

inline namespace api {

// The service's dates are YYYY-MM-DD, optionally followed by a blank or "T" and HH:MM or HH:MM:SS. They are the shop's
// wall-clock time: whatever follows the seconds is ignored and nothing is converted between zones.
std::optional<DateTime> parseFechaHora(std::string_view text);

// Exactly YYYY-MM-DD HH:MM:SS, with nothing behind.
std::optional<DateTime> parseFechaHoraExacta(std::string_view text);

// "05/03/2024" and "05/03/2024 09:07". "—" for a blank text; one that is no date shows as it came.
std::string fechaBonita(std::string_view text);
std::string fechaHoraBonita(std::string_view text);

// These go by position and check no digit. A text that is too short gives "—" where it is shown, else "".
std::string fechaDeISO(std::string_view text);     // "2024-03-05"
std::string fechaCortaISO(std::string_view text);  // "05/03/2024"
std::string fechaHoraISO(std::string_view text);   // "05/03/2024 09:07", or the date alone
std::string horaDeISO(std::string_view text);      // "09:07"
std::string horaCita(std::string_view text);       // the same without trimming

// "vie 1". A text that is not a bare date comes back unchanged.
std::string diaSemanaCortoISO(std::string_view text);

// "1h 05m"; "—" for no time at all.
std::string horasTexto(double minutes);

// "1.234.567"; a decimal is rounded first.
std::string fmtMiles(std::int64_t value);
std::string fmtMilesF(double value);

// A text, number or boolean member as text; "" for anything else.
std::string mapaTexto(const Json& object, std::string_view key);
std::string textoSiNo(bool flag);

}  // namespace api
