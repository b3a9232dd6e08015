/*
 * Turns the appointment form's texts into options, checks and a request body. camposCita decides
 * which fields are shown, citaOpciones fills their dropdowns from the agenda's lists, and
 * citaCuerpo validates the values and builds the body. Comparing with the starting values tells an
 * edit that changes nothing, or the state alone, from a full one. Form values live in a map by
 * field key and are read with at(), so a key read here must have been filled when the form was
 * opened.
 */
#include "agenda/appointment_fields.h"

#include <fmt/core.h>

#include "agenda/appointment_states.h"
#include "agenda/book.h"
#include "api/json.h"
#include "base/dates.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"

namespace agenda {
namespace {

constexpr std::string_view noBarber = "— Selecciona un barbero —";
constexpr std::string_view noService = "— Sin servicio —";
constexpr std::string_view noCustomer = "— Cliente ocasional (sin registrar) —";

// All that an employee says about the customer of a new appointment.
constexpr catDef walkInField{"customer_name", "Nombre del cliente *",          TipoCampo::texto,
                             Ancho::fila,     "Escribe el nombre del cliente", 80};

constexpr catDef customerFields[] = {
    {"customer_id", "Cliente", TipoCampo::select, Ancho::fila},
    {"customer_name", "Nombre (si no es cliente)", TipoCampo::texto, Ancho::media, "Nombre del cliente", 80},
    {"customer_phone", "Teléfono", TipoCampo::texto, Ancho::media, "600 000 000", 30},
};

constexpr catDef bookingFields[] = {
    {"barber_id", "Barbero", TipoCampo::select},
    {"service_id", "Servicio", TipoCampo::select},
    {"fecha", "Fecha (AAAA-MM-DD)", TipoCampo::fecha, Ancho::media, "2026-12-14", 10},
    {"hora", "Hora (HH:MM)", TipoCampo::hora, Ancho::media, "10:00", 5},
    {"price", "Precio (€)", TipoCampo::decimal, Ancho::media, "0", 8},
    {"status", "Estado", TipoCampo::select},
    {"notes", "Notas", TipoCampo::texto, Ancho::fila, "", 120},
};

Opciones stateOptions() {
  Opciones options;
  for (const estadoCitaDef& state : estadosCita) {
    options.push_back({std::string(state.clave), std::string(state.etiqueta)});
  }
  return options;
}

// An employee gets a single option. Its value is empty when no barber is linked, and citaCuerpo
// then refuses the form.
Opciones ownBarberOption(const ageState& s) {
  if (s.miBarbero.empty()) return {{"", "— Sin barbero —"}};
  const Barber* own = buscarPorID(s.barberos, s.miBarbero);
  return {{s.miBarbero, own != nullptr ? own->Name : "Mi agenda"}};
}

Opciones barberOptions(const ageState& s) {
  Opciones options = opcionesDeBarberos(s.barberos);
  // The empty value comes first and citaCuerpo refuses it, so a barber has to be picked.
  options.insert(options.begin(), {"", std::string(noBarber)});
  return options;
}

Opciones serviceOptions(const ageState& s) {
  Opciones options{{"", std::string(noService)}};
  for (const Service& service : s.servicios) {
    if (service.IsActive == 0) continue;
    const std::string duration = service.DurationMin > 0 ? fmt::format(" ({} min)", service.DurationMin) : "";
    options.push_back({service.ID, service.Name + " — " + euros(service.Price) + duration});
  }
  return options;
}

Opciones customerOptions(const ageState& s) {
  Opciones options{{"", std::string(noCustomer)}};
  for (const Customer& customer : s.clientes) {
    options.push_back({customer.ID, isBlank(customer.Phone) ? customer.Name : customer.Name + " · " + customer.Phone});
  }
  return options;
}

bool unchanged(const citaModal& form, const std::string& key) {
  return form.vals.at(key) == form.inicial.at(key);
}

// Runs over the starting values, which citaEditar fills. For a new appointment that map is empty
// and this would be true, so callers test `editar` first.
bool onlyStateMayDiffer(const citaModal& form) {
  return std::ranges::all_of(form.inicial, [&](const auto& field) {
    return field.first == "status" || trim(field.second) == trim(form.vals.at(field.first));
  });
}

}  // namespace

std::vector<catDef> camposCita(const App& a) {
  std::vector<catDef> fields(std::begin(customerFields), std::end(customerFields));
  // Replaces the three customer fields by the name alone. citaCuerpo still reads the phone and the
  // customer id, so their keys must stay in the form's values although they are not shown.
  if (esEmpleado(a) && !a.ui.age->cita.editar) fields = {walkInField};
  for (const catDef& field : bookingFields) fields.push_back(field);
  return fields;
}

std::map<std::string, Opciones> citaOpciones(const App& a) {
  const ageState& s = *a.ui.age;
  std::map<std::string, Opciones> options;
  options["status"] = stateOptions();
  options["barber_id"] = esEmpleado(a) ? ownBarberOption(s) : barberOptions(s);
  options["service_id"] = serviceOptions(s);
  options["customer_id"] = customerOptions(s);
  return options;
}

std::string citaTextoOpcion(const citaModal& form, const std::string& key) {
  const Opciones& options = form.opciones.at(key);
  const std::string& value = form.vals.at(key);
  const auto option = std::ranges::find(options, value, &catOpcion::valor);
  if (option != options.end()) return option->texto;
  if (key == "barber_id") return std::string(noBarber);
  if (key == "service_id") return std::string(noService);
  return key == "customer_id" ? std::string(noCustomer) : guion(value);
}

std::string estadoOPendiente(const std::string& key) {
  return estadoCitaValido(key) ? key : "pending";
}

bool citaHuecoLibre(const citaModal& form) {
  const auto time = horaNormalizada(form.vals.at("hora"));
  if (!time) return false;
  // The appointment being edited occupies its own slot, so the list of free ones may not include
  // it. With 10:00 stored and 09:30 and 11:00 free, 10:00 still counts while barber and date are
  // as at the start.
  const bool ownSlot =
      form.editar && *time == form.inicial.at("hora") && unchanged(form, "barber_id") && unchanged(form, "fecha");
  return ownSlot || std::ranges::find(form.huecos, *time) != form.huecos.end();
}

Result<Json> citaCuerpo(const citaModal& form) {
  const auto value = [&](const char* key) { return trimmed(form.vals.at(key)); };
  const auto time = horaNormalizada(value("hora"));
  const auto price = numero(value("price"));
  // The checks stop at the first problem, in the order date, time, barber, price. They also guard
  // the dereferences of `time` and `price` below.
  if (!fechaValida(value("fecha"))) return fail("La fecha no es válida (usa AAAA-MM-DD).");
  if (!time) return fail("La hora no es válida (usa HH:MM).");
  if (value("barber_id").empty()) return fail("Selecciona un barbero.");
  if (!price || *price < 0) return fail("El precio no es válido.");
  // A date of 2026-12-14 and a time of 10:00 give a start_time of "2026-12-14 10:00:00".
  return Json::object({
      {"barber_id", value("barber_id")},
      {"start_time", value("fecha") + " " + *time + ":00"},
      {"price", *price},
      {"status", estadoOPendiente(value("status"))},
      {"notes", value("notes")},
      {"customer_name", value("customer_name")},
      {"customer_phone", value("customer_phone")},
      {"customer_id", nullWhenBlank(value("customer_id"))},
      {"service_id", nullWhenBlank(value("service_id"))},
  });
}

// For an edit, at most one of this and citaSoloEstado is true; when neither is, citaGuardar sends
// the full update.
bool citaSinCambios(const citaModal& form) {
  return form.editar && unchanged(form, "status") && onlyStateMayDiffer(form);
}

bool citaSoloEstado(const citaModal& form) {
  return form.editar && !unchanged(form, "status") && onlyStateMayDiffer(form);
}

}  // namespace agenda
