/*
 * Loads the shop's shifts, works out who is clocked in and how long each employee has worked, and
 * carries out the page's buttons. horCargar rebuilds the whole state from one answer, and clocking
 * in or out goes through it again so that the button and the sums follow the service. The period
 * sums are left for horEstadisticas, which fills them when first asked and again when the day
 * changes.
 */
#include "agenda/time_clock.h"

#include <map>

#include "base/text.h"
#include "platform/clock.h"
#include "ui/downloads.h"

namespace agenda {
namespace {

void add(horSuma& sum, const TimeRecord& record) {
  ++sum.fichajes;
  sum.minutos += record.TotalMinutes;
}

// One open shift is enough. The name decides only when the user has no id; otherwise the ids must
// match.
bool horActivo(std::span<const TimeRecord> records, const User& user) {
  return std::ranges::any_of(records, [&](const TimeRecord& record) {
    if (!record.activo()) return false;
    return user.ID.empty() ? normalized(record.UserName) == normalized(user.Name) : record.UserID == user.ID;
  });
}

// Those who worked longest first. Records without a user id are grouped by name.
std::vector<horEmpleado> horPorEmpleado(std::span<const TimeRecord> records) {
  std::vector<horEmpleado> employees;
  std::map<std::string, std::size_t> positions;
  for (const TimeRecord& record : records) {
    const std::string name = nombreDeFichaje(record);
    // The map keeps indexes, not pointers, because employees may move its elements as it grows.
    // For a known key emplace changes nothing and answers the index stored before.
    const auto [position, isNew] = positions.emplace(record.UserID.empty() ? name : record.UserID, employees.size());
    if (isNew) employees.push_back({{}, name});
    horEmpleado& employee = employees[position->second];
    add(employee, record);
    if (record.ClockIn > employee.ultimo) employee.ultimo = record.ClockIn;
  }
  std::ranges::stable_sort(employees, [](const horEmpleado& x, const horEmpleado& y) {
    // Longest time first; equal times go by name, ignoring case.
    return x.minutos != y.minutos ? x.minutos > y.minutos : lower(x.nombre) < lower(y.nombre);
  });
  return employees;
}

void horCargar(App& a) {
  horState& s = *a.ui.hor;
  // Also empties periodos.dia, which makes horEstadisticas count again, and leaves no old shifts
  // behind if the load fails.
  s = {};
  if (!s.recibir(a.cliente->HorarioRegistros("", ""), s.registros)) return;
  s.activo = horActivo(s.registros, a.usuario);
  s.empleados = horPorEmpleado(s.registros);
}

void horFichar(App& a) {
  // Kept before the call, because horCargar replaces the state it is read from and the messages
  // below still need it.
  const bool leaving = a.ui.hor->activo;
  if (const Result<> done = leaving ? a.cliente->FicharSalida() : a.cliente->FicharEntrada(); !done) {
    return estado(a, (leaving ? "No se pudo fichar la salida: " : "No se pudo fichar la entrada: ") + done.error());
  }
  horCargar(a);
  estado(a, leaving ? "Fichaje de salida registrado." : "Fichaje de entrada registrado.");
}

void horExportar(App& a) {
  Result<std::string> sheet = a.cliente->HorarioExport("", "");
  if (sheet && sheet->empty()) sheet = fail("respuesta vacía del servidor");  // it would wipe the last good file
  if (!sheet) return estado(a, "No se pudo exportar el control horario: " + sheet.error());
  const Result<std::string> path = guardarDescarga("control-horario.xlsx", *sheet);
  estado(a, path ? "Excel guardado en " + *path : "No se pudo guardar el Excel: " + path.error());
}

}  // namespace

void horEntrar(App& a) {
  horCargar(a);
}

const horPeriodos& horEstadisticas(horState& s) {
  const std::string today = fechaHoy();
  // The day doubles as the cache key, so repeated calls on one day skip the loop.
  if (s.periodos.dia == today) return s.periodos;

  const std::string monday = inicioSemanaISO();
  const std::string firstOfMonth = inicioMesISO();
  s.periodos = {today};
  for (const TimeRecord& record : s.registros) {
    const std::string day = record.fecha();
    if (day > today) continue;
    if (day == today) add(s.periodos.hoy, record);
    // Dates compare as text, year first. On Wednesday 2024-05-01 the week starts on 2024-04-29, so
    // a shift of April 30 counts for the week but not for the month.
    if (day >= monday) add(s.periodos.semana, record);
    if (day >= firstOfMonth) add(s.periodos.mes, record);
  }
  return s.periodos;
}

std::string nombreDeFichaje(const TimeRecord& record) {
  return orElse(trim(record.UserName), "Empleado");
}

bool clickHorario(App& a, const Pulsacion& p) {
  if (p.id == "hor-refrescar") {
    horCargar(a);
    avisarRecarga(a, *a.ui.hor, "Control horario actualizado.");
  } else if (p.id == "hor-reintentar") {
    horCargar(a);
  } else if (p.id == "hor-fichar") {
    horFichar(a);
  } else if (p.id == "hor-exportar") {
    horExportar(a);
  } else {
    return !p.hit;
  }
  return true;
}

}  // namespace agenda
