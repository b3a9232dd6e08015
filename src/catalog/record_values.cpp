/*
 * Turns records into form texts, and form texts back into the JSON body that saves them.
 * formularioDe stores each text under a key that the field lists and the body builders also use,
 * so a key must be spelt alike in all of them. catCuerpo checks the name first and then leaves the
 * rest to the builder of that kind. The first problem found comes back as the message instead of a
 * body.
 */
#include "catalog/record_values.h"

#include "base/numbers.h"
#include "base/text.h"

namespace catalog {
namespace {

constexpr std::string_view defaultCategory = "corte";
constexpr std::int64_t defaultMinutes = 30;

std::string orDefault(std::string_view text, std::string_view fallback) {
  return std::string(text.empty() ? fallback : text);
}

// A key the form lacks reads as blank, the same as a field left empty.
std::string stored(const catModal& form, const std::string& key) {
  const auto value = form.vals.find(key);
  return value == form.vals.end() ? "" : value->second;
}

std::string typed(const catModal& form, const std::string& key) {
  return trimmed(stored(form, key));
}

// Shared by services and add-ons. A price of 0 is accepted; only an unreadable or negative one is
// refused.
Result<double> precio(const catModal& form) {
  const auto price = numero(stored(form, "price"));
  if (!price || *price < 0) return fail("El precio no es válido.");
  return *price;
}

Result<Json> cuerpoServicio(const catModal& form) {
  const auto price = precio(form);
  if (!price) return fail(price.error());
  const auto tax = numero(stored(form, "tax"));
  if (!tax) return fail("El IVA no es válido.");
  // Both ends are allowed: 0 and 100 pass, 100.5 does not.
  if (*tax < 0 || *tax > 100) return fail("El IVA debe estar entre 0 y 100.");
  const std::string duration = typed(form, "duration_min");
  // A blank duration means 30 minutes. Text that is not an integer becomes -1, so the one test
  // below refuses both "abc" and "-5", while "0" passes.
  const auto minutes = duration.empty() ? defaultMinutes : readInteger(duration).value_or(-1);
  if (minutes < 0) return fail("La duración no es válida (minutos).");

  return Json::object({
      {"name", typed(form, "name")},
      {"description", typed(form, "description")},
      {"category", orDefault(typed(form, "category"), defaultCategory)},
      {"duration_min", minutes},
      {"price", *price},
      {"tax", *tax},
      {"color", orDefault(stored(form, "color"), colorServicio)},
      {"is_active", oneOrZero(form.activo)},
  });
}

// A blank service is sent as null, which is the global choice in the list of options.
Result<Json> cuerpoAdicional(const catModal& form) {
  const auto price = precio(form);
  if (!price) return fail(price.error());
  return Json::object({
      {"name", typed(form, "name")},
      {"service_id", nullWhenBlank(stored(form, "service_id"))},
      {"price", *price},
      {"is_active", oneOrZero(form.activo)},
  });
}

// Nothing here can fail, so it returns a plain body. Blank texts are sent as empty strings, unlike
// those of a customer, which become null.
Json cuerpoBarbero(const catModal& form) {
  Json body = Json::object();
  for (const char* key : {"name", "specialty", "phone", "email"}) body[key] = typed(form, key);
  body["color"] = orDefault(stored(form, "color"), colorBarbero);
  body["is_active"] = oneOrZero(form.activo);
  return body;
}

// The keys come from the field list, so a field added there is sent too. formularioDe must then
// fill it as well, or saving an existing customer would send null over its value.
Json cuerpoCliente(const catModal& form) {
  Json body = Json::object();
  for (const catDef& field : fichaDe(Tipo::clientes).campos) {
    body[field.clave] = nullWhenBlank(typed(form, std::string(field.clave)));
  }
  return body;
}

}  // namespace

// Goes through formularioDe with a nearly empty record, so a new form has the same keys and
// fallback values as an edited one. The id stays empty until the form is opened.
catModal formularioNuevo(Tipo tipo) {
  switch (tipo) {
    case Tipo::servicios: return formularioDe(Service{.Tax = 21, .DurationMin = defaultMinutes, .IsActive = 1});
    case Tipo::adicionales: return formularioDe(Addon{.IsActive = 1});
    case Tipo::barberos: return formularioDe(Barber{.IsActive = 1});
    default: return formularioDe(Customer{.Phone = "+34 "});
  }
}

catModal formularioDe(const Service& service) {
  return {.vals = {{"name", service.Name},
                   {"description", service.Description},
                   {"category", orDefault(service.Category, defaultCategory)},
                   {"duration_min", itoa(service.DurationMin)},
                   {"price", floatTxt(service.Price)},
                   {"tax", floatTxt(service.Tax)},
                   {"color", orDefault(service.Color, colorServicio)}},
          .activo = service.IsActive != 0};
}

catModal formularioDe(const Addon& addon) {
  return {.vals = {{"name", addon.Name}, {"service_id", addon.ServiceID}, {"price", floatTxt(addon.Price)}},
          .activo = addon.IsActive != 0};
}

catModal formularioDe(const Barber& barber) {
  return {.vals = {{"name", barber.Name},
                   {"specialty", barber.Specialty},
                   {"phone", barber.Phone},
                   {"email", barber.Email},
                   {"color", orDefault(barber.Color, colorBarbero)}},
          .activo = barber.IsActive != 0};
}

// `activo` keeps its default, because cuerpoCliente sends no such flag.
catModal formularioDe(const Customer& customer) {
  return {.vals = {{"name", customer.Name},
                   {"email", customer.Email},
                   {"phone", customer.Phone},
                   {"phone2", customer.Phone2},
                   {"nif", customer.NIF},
                   {"city", customer.City},
                   {"address", customer.Address},
                   {"notes", customer.Notes}}};
}

Result<Json> catCuerpo(Tipo tipo, const catModal& form) {
  // The name is trimmed first, so one made only of blanks is refused for every kind.
  if (typed(form, "name").empty()) return fail("El nombre es obligatorio.");
  switch (tipo) {
    case Tipo::servicios: return cuerpoServicio(form);
    case Tipo::adicionales: return cuerpoAdicional(form);
    case Tipo::barberos: return cuerpoBarbero(form);
    default: return cuerpoCliente(form);
  }
}

}  // namespace catalog
