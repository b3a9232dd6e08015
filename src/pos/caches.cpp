/*
 * Fills the counter's cached lists from the service and reports the outcome on the status line.
 * Appointments pass through one filter and sort on both the first load and a reload, so the cache
 * holds just those still to be charged. A list that fails to load leaves its old cache in place,
 * except the denominations, which are emptied so that denomsPOS falls back to the euro's.
 */
#include "pos/caches.h"

#include <fmt/core.h>

#include "base/text.h"
#include "pos/state.h"

namespace pos {
namespace {

// In the order in which they are listed.
constexpr std::string_view pendingStates[] = {"in_progress", "confirmed", "pending"};

std::vector<Appointment> citasPendientes(std::vector<Appointment> appointments) {
  // The position in pendingStates serves as the sort key, and its end marks a state that is not
  // pending. An "in_progress" appointment at 12:00 thus comes before a "confirmed" one at 10:00.
  const auto rank = [](const Appointment& appointment) { return std::ranges::find(pendingStates, appointment.Status); };
  std::erase_if(appointments,
                [&](const Appointment& appointment) { return rank(appointment) == std::end(pendingStates); });
  std::ranges::stable_sort(appointments, {}, [&](const Appointment& appointment) {
    return std::pair(rank(appointment), std::string_view(appointment.StartTime));
  });
  return appointments;
}

const std::vector<Denomination>& denominacionesPorDefecto() {
  static const std::vector<Denomination> euro{
      {500, "500€", "bill"}, {200, "200€", "bill"}, {100, "100€", "bill"}, {50, "50€", "bill"},  {20, "20€", "bill"},
      {10, "10€", "bill"},   {5, "5€", "bill"},     {2, "2€", "coin"},     {1, "1€", "coin"},    {0.50, "50¢", "cent"},
      {0.20, "20¢", "cent"}, {0.10, "10¢", "cent"}, {0.05, "5¢", "cent"},  {0.02, "2¢", "cent"}, {0.01, "1¢", "cent"},
  };
  return euro;
}

// An employee's own; else the one named like the user; else the first.
std::string barberoPorDefecto(App& a) {
  if (esEmpleado(a)) {
    if (const auto own = a.cliente->BarberPanelMe().value_or(BarberPanelMe{}).Barber) return own->ID;
  }
  const std::string user = normalized(a.usuario.Name);
  for (const Barber& barber : a.posBarberos) {
    // A user without a name must not match a barber without one.
    if (!user.empty() && lower(barber.Name) == user) return barber.ID;
  }
  return a.posBarberos.empty() ? "" : a.posBarberos.front().ID;
}

}  // namespace

bool cargarDatosPOS(App& a) {
  std::vector<std::string> missing;
  const auto load = [&missing](auto answer, auto& cache, const char* name) {
    if (answer) {
      cache = std::move(*answer);
    } else {
      missing.emplace_back(name);
    }
  };
  load(a.cliente->Barbers(), a.posBarberos, "barberos");
  load(a.cliente->Customers(), a.posClientes, "clientes");
  load(a.cliente->Products(), a.posProductos, "productos");
  load(a.cliente->Appointments(), a.posCitas, "citas");
  // This also runs when the load failed; filtering and sorting the old list again changes nothing.
  a.posCitas = citasPendientes(std::move(a.posCitas));
  a.posDenoms = a.cliente->Denominations().value_or(std::vector<Denomination>{});
  // Must follow the loading of the barbers, whose list it searches.
  a.ui.pos->barberoID = barberoPorDefecto(a);

  estado(a, fmt::format("{} servicios · {} productos · {} clientes · {} cobros pendientes{}",
                        a.modeloServicios.items.size(), a.posProductos.size(), a.posClientes.size(), a.posCitas.size(),
                        missing.empty() ? "" : " (sin datos de " + join(missing, ", ") + ")"));
  return missing.empty();
}

void recargarCitas(App& a) {
  auto appointments = a.cliente->Appointments();
  if (!appointments) return estado(a, "No se pudieron cargar las citas: " + appointments.error());
  a.posCitas = citasPendientes(std::move(*appointments));
  estado(a, fmt::format("{} cobros pendientes.", a.posCitas.size()));
}

std::span<const Denomination> denomsPOS(const App& a) {
  // The span refers to the cache or to the static list, so it must not be kept across a reload.
  return a.posDenoms.empty() ? denominacionesPorDefecto() : a.posDenoms;
}

}  // namespace pos
