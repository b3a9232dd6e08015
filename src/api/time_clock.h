// The shifts of the time clock.
#pragma once

#include <string>

inline namespace api {

struct TimeRecord {
  std::string ID;
  std::string UserID;
  std::string UserName;
  std::string ClockIn;
  std::string ClockOut;  // empty while the shift is open
  double TotalMinutes = 0;

  bool activo() const;
  std::string fecha() const;  // YYYY-MM-DD, or ""
  std::string horaIn() const;
  std::string horaOut() const;
  std::string textoHoras() const;
};

}  // namespace api
