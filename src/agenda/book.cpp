/*
 * Keeps the state of the appointment book and answers its presses. A load fetches the three lists
 * and the day's appointments, narrows these to an employee's own, and works out the `Jornada` that
 * the view paints. Changing the day loads again, while changing the filter only alters which
 * columns are shown. The appointment form borrows the same lists through `citaListas`, which
 * fetches them when the book has not.
 */
#include "agenda/book.h"

#include <fmt/core.h>

#include "agenda/appointment_states.h"
#include "app/navigation.h"
#include "base/numbers.h"
#include "platform/clock.h"

namespace agenda {
namespace {

constexpr std::size_t maxHistoryRows = 50;
constexpr std::string_view allBarbers = "Todos los barberos";

// Held apart until a whole load has succeeded.
struct Listas {
  std::vector<Barber> barberos;
  std::vector<Service> servicios;
  std::vector<Customer> clientes;
};

// The requests run one after another and stop at the first failure, so the lists count only when
// the answer is true.
bool fetchLists(APIClient& client, Carga& load, Listas& lists) {
  return load.recibir(client.Barbers(), lists.barberos) && load.recibir(client.Services(), lists.servicios) &&
         load.recibir(client.Customers(), lists.clientes);
}

void storeLists(ageState& s, Listas lists) {
  s.barberos = std::move(lists.barberos);
  s.servicios = std::move(lists.servicios);
  s.clientes = std::move(lists.clientes);
  s.listasOK = true;
  // A barber who is gone would stay in the filter unseen, and be given the next new appointment.
  if (buscarPorID(s.barberos, s.filtro) == nullptr) s.filtro.clear();
}

// The hours start as 8 to 21 and only widen: a blocking appointment at 7 makes the grid run from 7
// to 21. The history takes the first 50 in the order given. A blocking appointment without a
// readable hour gets no block and does not move the range.
Jornada layOutDay(std::span<const Appointment> appointments) {
  Jornada day;
  for (std::size_t i = 0; i < appointments.size(); ++i) {
    const Appointment& appointment = appointments[i];
    if (!citaEstadoBloquea(appointment.Status)) {
      if (day.historial.size() < maxHistoryRows) day.historial.push_back(i);
    } else if (const auto hour = horaDeCita(appointment.StartTime)) {
      day.bloques.push_back({i, *hour, minutosDeCita(appointment.StartTime)});
      day.primeraHora = std::min(day.primeraHora, *hour);
      day.ultimaHora = std::max(day.ultimaHora, *hour);
    }
  }
  return day;
}

// A failure counts as having no barber.
void ageMiBarbero(App& a) {
  // Both copies are cleared first, since `consultarMiBarbero` writes them only when there is a
  // barber and an old one would otherwise remain.
  a.ui.miBarbero.clear();
  a.ui.age->miBarbero.clear();
  if (esEmpleado(a)) (void)consultarMiBarbero(a);
}

void closeDialogs(ageState& s) {
  s.cita = {};
  s.conf = {};
  s.fdd.cerrar();
}

// The date has to be set before the load, which asks for the appointments of `fecha`.
void showDay(App& a, std::string day) {
  a.ui.age->fecha = std::move(day);
  a.ui.vscroll = 0;
  ageCargar(a);
}

void ageMoverDia(App& a, int days) {
  showDay(a, moverDia(a.ui.age->fecha, days));
}

void ageIrHoy(App& a) {
  showDay(a, fechaHoy());
}

void chooseFilter(App& a, const Pulsacion& p) {
  ageState& s = *a.ui.age;
  // Choosing all the barbers gives an empty id, which differs from no choice at all; hence the
  // optional.
  if (const auto barber = s.fdd.elegir(p, "age-fddopt:", ageOpcionesFiltro(s))) {
    s.filtro = *barber;
    a.ui.vscroll = 0;
  }
}

// `slot` is the barber's id, ":" and the hour.
void bookSlot(App& a, const std::string& slot) {
  // For "b7:9" the barber is "b7" and the form opens at "09:00".
  const std::size_t colon = slot.find(':');
  if (colon == std::string::npos) return;
  if (const auto hour = readInteger(slot.substr(colon + 1))) {
    citaNuevo(a, slot.substr(0, colon), a.ui.age->fecha, fmt::format("{:02}:00", *hour));
  }
}

}  // namespace

// The employee's barber must be known before `ageCargar`, which keeps only that barber's
// appointments.
void ageEntrar(App& a) {
  ageState& s = *a.ui.age;
  closeDialogs(s);
  s.filtro.clear();
  if (s.fecha.empty()) s.fecha = fechaHoy();
  ageMiBarbero(a);
  ageCargar(a);
}

void ageCargar(App& a) {
  ageState& s = *a.ui.age;
  Listas lists;
  // The lists are stored only once the appointments have arrived too.
  if (!fetchLists(*a.cliente, s, lists) || !s.recibir(a.cliente->CitasDelDia(s.fecha), s.citas)) return;
  storeLists(s, std::move(lists));
  // An employee without a barber keeps the whole day in `citas`, but `ageBarberosVisibles` is then
  // empty and the page shows a notice instead.
  if (esEmpleado(a) && !s.miBarbero.empty()) {
    std::erase_if(s.citas, [&](const Appointment& appointment) { return appointment.BarberID != s.miBarbero; });
  }
  // Worked out after the erasing, because the layout holds indexes into `citas`.
  s.jornada = layOutDay(s.citas);
}

void ageReiniciarVista(App& a) {
  closeDialogs(*a.ui.age);
  // Makes the next `citaListas` fetch the lists again.
  a.ui.age->listasOK = false;
}

Result<> citaListas(App& a) {
  if (!a.ui.age->listasOK) {
    // A local load, so that a failure goes back to the caller and does not mark the book's page as
    // failed.
    Carga load;
    Listas lists;
    if (!fetchLists(*a.cliente, load, lists)) return fail(load.error);
    storeLists(*a.ui.age, std::move(lists));
  }
  if (esEmpleado(a) && a.ui.miBarbero.empty()) ageMiBarbero(a);
  return {};
}

Result<std::string> consultarMiBarbero(App& a) {
  const auto me = a.cliente->BarberPanelMe();
  if (!me) return fail(me.error());
  if (!me->Barber) return std::string();
  a.ui.age->miBarbero = a.ui.miBarbero = me->Barber->ID;
  return me->Barber->ID;
}

// The span points into `barberos` and is good only until the lists are next replaced. An
// employee's filter is ignored.
std::span<const Barber> ageBarberosVisibles(const App& a) {
  const ageState& s = *a.ui.age;
  if (!esEmpleado(a) && s.filtro.empty()) return s.barberos;
  const std::string& id = esEmpleado(a) ? s.miBarbero : s.filtro;
  const Barber* barber = buscarPorID(s.barberos, id);
  if (id.empty() || barber == nullptr) return {};
  return {barber, 1};
}

Opciones opcionesDeBarberos(std::span<const Barber> barbers) {
  Opciones options;
  for (const Barber& barber : barbers) options.push_back({barber.ID, barber.Name});
  return options;
}

Opciones ageOpcionesFiltro(const ageState& s) {
  Opciones options = opcionesDeBarberos(s.barberos);
  options.insert(options.begin(), {"", std::string(allBarbers)});
  return options;
}

std::string_view ageFiltroTexto(const ageState& s) {
  const Barber* barber = s.filtro.empty() ? nullptr : buscarPorID(s.barberos, s.filtro);
  return barber != nullptr ? std::string_view(barber->Name) : allBarbers;
}

bool clickAgenda(App& a, const Pulsacion& p) {
  // While the dropdown is open it takes every press, so nothing under it reacts.
  if (a.ui.age->fdd.abierto()) {
    chooseFilter(a, p);
  } else if (p.id == "age-nueva") {
    citaNuevo(a, "", "", "");
  } else if (p.id == "age-hoy") {
    ageIrHoy(a);
  } else if (p.id == "age-prev") {
    ageMoverDia(a, -1);
  } else if (p.id == "age-next") {
    ageMoverDia(a, 1);
  } else if (p.id == "age-filtro") {
    a.ui.age->fdd.abrir("barbero");
  } else if (p.id == "age-reintentar") {
    ageCargar(a);
  } else if (p.id == "age-ir-barberos") {
    ir(a, "barbers");
  } else if (const auto slot = p.tras("age-slot:")) {
    bookSlot(a, *slot);
  } else if (const auto active = p.tras("age-cita:")) {
    citaEditar(a, *active);
  } else if (const auto past = p.tras("age-ver:")) {
    citaEditar(a, *past);
  } else {
    // A press on a zone unknown here is left unhandled; one that hit nothing counts as handled.
    return !p.hit;
  }
  return true;
}

bool ageRuedaDD(App& a, Wheel wheel) {
  // The size includes the entry for all the barbers.
  return desplazarDD(a.ui.age->fdd, wheel, ageOpcionesFiltro(*a.ui.age).size());
}

}  // namespace agenda
