// The time clock: clocking in and out, the shop's shifts and their sums, and the spreadsheet.
#pragma once

#include <span>

#include "api/time_clock.h"
#include "app/app.h"

namespace agenda {

struct horSuma {
  std::int64_t fichajes = 0;
  double minutos = 0;
};

// Of everybody's shifts, up to and including `dia`.
struct horPeriodos {
  std::string dia;
  horSuma hoy;
  horSuma semana;
  horSuma mes;
};

struct horEmpleado : horSuma {
  std::string nombre;
  std::string ultimo;  // the latest clock-in
};

struct horState : Carga {
  std::vector<TimeRecord> registros;

  // Worked out from them at each load.
  bool activo = false;  // the user is clocked in
  horPeriodos periodos;
  std::vector<horEmpleado> empleados;
};

void horEntrar(App& a);

// Today's, even when the page has stayed open past midnight.
const horPeriodos& horEstadisticas(horState& s);

std::string nombreDeFichaje(const TimeRecord& record);

void paintHorario(App& a, Lienzo& c, Rect view);
bool clickHorario(App& a, const Pulsacion& p);

}  // namespace agenda
