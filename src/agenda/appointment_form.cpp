/*
 * Runs the appointment form and the question before a deletion, both kept in the agenda's state
 * and drawn over the screen. citaNuevo and citaEditar load the lists, build the values and hand
 * them to openForm; from then on the functions in superposicionCita receive clicks, keys and the
 * wheel. Moving to another field or choosing an option calls citaHuecos, which asks for free slots
 * when barber, date or duration differ. Requests that write end in conclude, which closes
 * everything and reloads the visible screen, or shows the error. An open question takes clicks,
 * Enter and Escape ahead of the form.
 */
#include "agenda/appointment_form.h"

#include <fmt/core.h>

#include "agenda/appointment_fields.h"
#include "agenda/appointment_form_view.h"
#include "agenda/book.h"
#include "agenda/home.h"
#include "agenda/production.h"
#include "api/json.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/clock.h"

namespace agenda {
namespace {

constexpr std::int64_t usualMinutes = 30;

enum class Consulta { siCambia, siempre };

// The list of the screen on show comes first: the others may be stale.
std::optional<Appointment> citaBuscar(const App& a, std::string_view id) {
  using Source = std::pair<std::string_view, const std::vector<Appointment>*>;
  const Source sources[] = {{"appointments", &a.ui.age->citas},
                            {"home", &a.ui.home->stats.Upcoming},
                            {"barber-panel", &a.ui.prod->prod.Upcoming}};
  std::optional<Appointment> found;
  for (const auto& [route, list] : sources) {
    const Appointment* match = buscarPorID(*list, id);
    // The first match stands until the visible screen's list has one too. With the id in the first
    // two lists and the route "home", the second copy wins.
    if (match != nullptr && (!found || route == a.ui.ruta)) found = *match;
  }
  return found;
}

void citaRefrescarVista(App& a) {
  if (a.ui.ruta == "home") homeCargar(a);
  if (a.ui.ruta == "appointments") ageCargar(a);
  if (a.ui.ruta == "barber-panel") prodCargar(a);
}

const Service* chosenService(const ageState& s) {
  const std::string& id = s.cita.vals.at("service_id");
  return id.empty() ? nullptr : buscarPorID(s.servicios, id);
}

std::int64_t citaDuracion(const ageState& s) {
  const Service* service = chosenService(s);
  return service != nullptr && service->DurationMin > 0 ? service->DurationMin : usualMinutes;
}

void citaHuecos(App& a, Consulta when = Consulta::siCambia) {
  citaModal& form = a.ui.age->cita;
  const std::string day = trimmed(form.vals["fecha"]);
  const std::string barber = form.vals["barber_id"];
  const std::int64_t minutes = citaDuracion(*a.ui.age);
  // Barber b1 and 45 minutes give "b1|2026-12-14|45". Equal keys mean the same question, so moving
  // between unrelated fields costs no call.
  const std::string key = fmt::format("{}|{}|{}", barber, day, minutes);
  if (when == Consulta::siCambia && key == form.huecosKey) return;

  // Stored before the answer is known, so a failed or incomplete query is not repeated until
  // something changes or the user asks with `siempre`.
  form.huecosKey = key;
  form.huecos.clear();
  form.huecosMsg.clear();
  if (barber.empty() || !fechaValida(day)) return;
  auto slots = a.cliente->DisponibilidadCita(day, barber, minutes);
  if (slots) form.huecos = std::move(*slots);
  // An empty answer and a failure need different texts. Moving the list out leaves `slots` holding
  // a value, so the test still tells them apart.
  if (form.huecos.empty()) form.huecosMsg = slots ? "Sin huecos libres ese día." : slots.error();
}

// Answers whether the form can open, and says why when it cannot.
bool prepareToOpen(App& a) {
  // The lists come before the form, because proposedBarber and citaOpciones read them.
  if (const Result<> lists = citaListas(a); !lists) {
    estado(a, "No se pudo abrir el formulario: " + lists.error());
    return false;
  }
  estado(a, "");
  a.ui.focus.clear();
  return true;
}

void openForm(App& a, citaModal form) {
  form.abierto = true;
  form.opciones = citaOpciones(a);
  a.ui.age->cita = std::move(form);
  citaHuecos(a);
}

// An unknown state becomes "pending" and the notes lose outer blanks here, before an edit takes
// the result as its starting values, so neither counts as a change.
std::map<std::string, std::string> valuesOf(const Appointment& appointment) {
  return {{"customer_id", appointment.CustomerID},
          {"customer_name", appointment.CustomerName},
          {"customer_phone", appointment.CustomerPhone},
          {"barber_id", appointment.BarberID},
          {"service_id", appointment.ServiceID},
          {"fecha", appointment.fecha()},
          {"hora", appointment.hora()},
          {"price", floatTxt(appointment.Price)},
          {"status", estadoOPendiente(appointment.Status)},
          {"notes", trimmed(appointment.Notes)}};
}

std::string proposedBarber(const App& a, std::string asked) {
  const ageState& s = *a.ui.age;
  // The order is the employee's own barber, the one asked for, the agenda's filter, then the first
  // of the list. With no filter and no barbers the answer is empty.
  if (esEmpleado(a)) return s.miBarbero;
  if (!asked.empty()) return asked;
  return s.filtro.empty() && !s.barberos.empty() ? s.barberos.front().ID : s.filtro;
}

// The day and the time. Today's last minutes round up to tomorrow's midnight.
std::pair<std::string, std::string> proposedStart(const std::string& day) {
  if (day != fechaHoy()) return {day, "10:00"};
  const std::string time = proximaFranja();
  // At 23:50 on the 14th, a next slot of "00:00" belongs to the 15th. When the hour is already 0
  // the same text means today, so the day stays.
  const bool wrapped = time == "00:00" && platform::now().hour != 0;
  return {wrapped ? moverDia(day, 1) : day, time};
}

// A failure goes to `errorLine` and leaves everything open.
void conclude(App& a, const Result<>& outcome, std::string& errorLine, std::string notice) {
  if (!outcome) {
    errorLine = outcome.error();
    return;
  }
  a.ui.age->conf.abierto = a.ui.age->cita.abierto = false;
  // The notice is set after the reload, so it is the last text on the status line.
  citaRefrescarVista(a);
  estado(a, std::move(notice));
}

void citaGuardar(App& a) {
  citaModal& form = a.ui.age->cita;
  const Result<Json> body = citaCuerpo(form);
  if (!body) {
    form.error = body.error();
  } else if (!form.editar) {
    conclude(a, a.cliente->CrearCita(*body), form.error, "Cita creada.");
  } else if (citaSinCambios(form)) {
    form.abierto = false;
    estado(a, "Sin cambios en la cita.");
  } else if (citaSoloEstado(form)) {
    conclude(a, a.cliente->CambiarEstadoCita(form.orig.ID, form.vals["status"]), form.error,
             "Estado de la cita actualizado.");
  } else {
    conclude(a, a.cliente->ActualizarCita(form.orig.ID, *body), form.error, "Cita actualizada.");
  }
}

void citaPedirBorrado(ageState& s) {
  const Appointment& appointment = s.cita.orig;
  if (!s.cita.editar || appointment.ID.empty()) return;
  s.conf = {.abierto = true,
            .id = appointment.ID,
            .texto = fmt::format("¿Eliminar esta cita? Se borrará la cita de {} ({} {}).", appointment.cliente(),
                                 fechaHumanaCita(appointment.fecha()), appointment.hora())};
}

void citaEjecutarBorrado(App& a) {
  citaConfirm& confirm = a.ui.age->conf;
  conclude(a, a.cliente->BorrarCita(confirm.id), confirm.error, "Cita eliminada.");
}

void toggleList(citaModal& form, const std::string& key) {
  form.dd.clave == key ? form.dd.cerrar() : form.dd.abrir(key);
  form.campo = key;
}

void chooseOption(App& a, const Pulsacion& p) {
  citaModal& form = a.ui.age->cita;
  if (!form.dd.abierto()) return;
  // Copied, because choosing may close the list and change `clave`, while the key is still needed
  // below.
  const std::string key = form.dd.clave;
  if (const auto value = form.dd.elegir(p, "age-ddopt:", form.opciones[key])) {
    form.vals[key] = *value;
    form.error.clear();
    const Service* service = chosenService(*a.ui.age);
    // A new appointment takes the price of its service; an edit keeps the price it has, and
    // choosing no service leaves the price alone.
    if (key == "service_id" && !form.editar && service != nullptr) form.vals["price"] = floatTxt(service->Price);
  }
  citaHuecos(a);
}

void chooseSlot(citaModal& form, int index) {
  // The slots may have been replaced since they were painted, so the index is checked against the
  // present list.
  if (index < 0 || index >= std::ssize(form.huecos)) return;
  if (const auto time = horaNormalizada(form.huecos[index])) {
    form.vals["hora"] = *time;
    form.error.clear();
  }
}

void focusField(App& a, std::string key) {
  a.ui.age->cita.campo = std::move(key);
  a.ui.age->cita.dd.cerrar();
  // Typing does not ask for slots; moving to a field does. A date of ten characters thus costs one
  // call, not ten.
  citaHuecos(a);
}

void clickCitaModal(App& a, const Pulsacion& p) {
  ageState& s = *a.ui.age;
  if (s.conf.abierto) {
    if (p.id == "age-conf-no") s.conf = {};
    if (p.id == "age-conf-si") citaEjecutarBorrado(a);
  } else if (p.id == "age-cerrar" || p.id == "age-cancelar") {
    s.cita.abierto = false;
  } else if (p.id == "age-guardar") {
    citaGuardar(a);
  } else if (p.id == "age-borrar") {
    citaPedirBorrado(s);
  } else if (p.id == "age-velo" || p.id == "age-modal-fondo") {
    // These presses close the open list, not the form, so typed values are kept.
    s.cita.dd.cerrar();
  } else if (p.id == "age-huecos") {
    citaHuecos(a, Consulta::siempre);
  } else if (const auto field = p.tras("age-campo:")) {
    focusField(a, *field);
  } else if (const auto list = p.tras("age-dd:")) {
    toggleList(s.cita, *list);
  } else if (p.id.starts_with("age-ddopt:")) {
    chooseOption(a, p);
  } else if (p.id.starts_with("age-hueco:")) {
    chooseSlot(s.cita, p.dato);
  }
}

void citaSiguienteCampo(App& a, Key key) {
  std::vector<std::string> order;
  // Built from the fields of this form, so Tab skips those an employee does not get.
  for (const catDef& field : camposCita(a)) order.emplace_back(field.clave);
  focusField(a, campoVecino(order, a.ui.age->cita.campo, key));
}

void citaEnter(App& a) {
  a.ui.age->conf.abierto ? citaEjecutarBorrado(a) : citaGuardar(a);
}

// Closes one layer per press: the question, then the open list, then the form.
void citaEscape(ageState& s) {
  if (s.conf.abierto) {
    s.conf = {};
  } else if (s.cita.dd.abierto()) {
    s.cita.dd.cerrar();
  } else {
    s.cita.abierto = false;
  }
}

void citaTeclaEspecial(App& a, Key key) {
  if (key == Key::tab || key == Key::shiftTab) citaSiguienteCampo(a, key);
  if (key == Key::enter) citaEnter(a);
  if (key == Key::escape) citaEscape(*a.ui.age);
}

// The focused field, when it can be typed into now.
std::optional<catDef> typingField(const App& a) {
  if (a.ui.age->conf.abierto) return std::nullopt;
  for (const catDef& field : camposCita(a)) {
    // Dropdown values change through chooseOption; typing into them could leave a value that no
    // option has.
    if (field.clave == a.ui.age->cita.campo && field.tipo != TipoCampo::select) return field;
  }
  return std::nullopt;
}

void citaTeclea(App& a, char32_t character) {
  citaModal& form = a.ui.age->cita;
  const auto field = typingField(a);
  // The error goes away when teclear accepts the character; a refused one leaves it on show.
  if (field && teclear(form.vals[form.campo], character, field->max, filtroDe(field->tipo))) form.error.clear();
}

void citaBorrar(App& a) {
  citaModal& form = a.ui.age->cita;
  if (!typingField(a)) return;
  borrarUltimo(form.vals[form.campo]);
  form.error.clear();
}

void citaRueda(App& a, Wheel wheel) {
  citaModal& form = a.ui.age->cita;
  if (form.dd.abierto()) desplazarDD(form.dd, wheel, form.opciones[form.dd.clave].size());
}

bool esOverlayCita(const App& a) {
  return a.ui.age->cita.abierto || a.ui.age->conf.abierto;
}

}  // namespace

void citaNuevo(App& a, std::string barber, std::string day, std::string time) {
  if (!prepareToOpen(a)) return;
  if (day.empty()) day = orElse(a.ui.age->fecha, fechaHoy());
  // A given time keeps the day as it is; without one, both are proposed together because the slot
  // may fall on tomorrow.
  if (time.empty()) std::tie(day, time) = proposedStart(day);

  citaModal form{.vals = valuesOf({.BarberID = proposedBarber(a, std::move(barber)), .Status = "confirmed"}),
                 .campo = esEmpleado(a) ? "customer_name" : "customer_id"};
  form.vals["fecha"] = std::move(day);
  form.vals["hora"] = std::move(time);
  openForm(a, std::move(form));
}

void citaEditar(App& a, std::string id) {
  const std::optional<Appointment> appointment = citaBuscar(a, id);
  if (!appointment) return estado(a, "La cita ya no está en la lista.");
  if (!prepareToOpen(a)) return;
  // The same map goes to `vals` and `inicial`, so an untouched form compares as unchanged.
  const auto values = valuesOf(*appointment);
  openForm(a, {.editar = true, .orig = *appointment, .vals = values, .inicial = values});
}

Superposicion superposicionCita() {
  return {.abierta = esOverlayCita,
          .paint = paintCitaOverlay,
          .click = clickCitaModal,
          .teclaEspecial = citaTeclaEspecial,
          .teclea = citaTeclea,
          .borrar = citaBorrar,
          .rueda = citaRueda};
}

}  // namespace agenda
