/*
 * Binds the catalog records to their JSON and implements the calls that list, save and delete
 * them. The lists are read by one method per record type, while saving and deleting are shared and
 * pick their address by section name. Products can be listed here but are not a section, so those
 * shared methods refuse them. The product and customer lists are cut at the limit in their query,
 * and no further page is requested.
 */
#include "api/catalog.h"

#include <algorithm>

#include "api/requests.h"
#include "base/text.h"

inline namespace api {

// "is_active" is kept as an integer in the catalog records, without the flexBool used for the bot.
void fields(auto& f, Service& s) {
  f("id", s.ID);
  f("name", s.Name);
  f("description", s.Description);
  f("price", s.Price);
  f("tax", s.Tax);
  f("duration_min", s.DurationMin);
  f("category", s.Category);
  f("color", s.Color);
  f("is_active", s.IsActive);
}

void fields(auto& f, Addon& a) {
  f("id", a.ID);
  f("service_id", a.ServiceID);
  f("service_name", a.ServiceName);
  f("name", a.Name);
  f("price", a.Price);
  f("is_active", a.IsActive);
}

void fields(auto& f, Product& p) {
  f("id", p.ID);
  f("name", p.Name);
  f("sku", p.SKU);
  f("selling_price", p.SellingPrice);
  f("stock", p.Stock);
  f("tax", p.Tax);
  f("is_active", p.IsActive);
}

// The key "total_purchases" fills `TotalSpent`: the two names differ, and the value is a double.
void fields(auto& f, Customer& c) {
  f("id", c.ID);
  f("name", c.Name);
  f("phone", c.Phone);
  f("phone2", c.Phone2);
  f("email", c.Email);
  f("nif", c.NIF);
  f("city", c.City);
  f("address", c.Address);
  f("notes", c.Notes);
  f("is_active", c.IsActive);
  f("total_purchases", c.TotalSpent);
  f("visit_count", c.VisitCount);
}

namespace {

// The section becomes part of the URL, so only these four names pass: "barbers" gives
// "/api/barbers", while "products" fails before a request is made.
Result<std::string> sectionPath(std::string_view section) {
  for (const std::string_view known : {"barbers", "services", "customers", "service-addons"}) {
    if (section == known) return "/api/" + std::string(section);
  }
  return fail("sección desconocida");
}

}  // namespace

// Asks for the bare list and, whatever goes wrong, once more for the wrapped one.
Result<std::vector<Service>> APIClient::Services() {
  auto bare = get<std::vector<Service>>("/api/services");
  if (bare) return bare;
  auto wrapped = decodeAnswerListIn<Service>(doJSON("GET", "/api/services", nullptr), "data");
  // When both attempts fail, the error of the first is reported. Each attempt has its own timeout,
  // so with the default of 25 seconds the caller can wait up to 50.
  return wrapped ? wrapped : bare;
}

Result<std::vector<Addon>> APIClient::ServiceAddons() {
  return getLista<Addon>("/api/service-addons");
}

Result<std::vector<Product>> APIClient::Products() {
  return getLista<Product>("/api/products?limit=200");
}

Result<std::vector<Barber>> APIClient::Barbers() {
  return getLista<Barber>("/api/barbers");
}

// Joins two requests, one per state. Only a failure of the first is an error; if the second fails,
// the active barbers are still returned.
Result<std::vector<Barber>> APIClient::BarbersTodos() {
  auto barbers = getLista<Barber>("/api/barbers?is_active=true");
  if (!barbers) return barbers;
  if (const auto inactive = getLista<Barber>("/api/barbers?is_active=false")) {
    barbers->insert(barbers->end(), inactive->begin(), inactive->end());
  }
  // Names are compared in lower case. As the sort is stable, an active "Ana" stays ahead of an
  // inactive "ana".
  std::ranges::stable_sort(*barbers, {}, [](const Barber& barber) { return lower(barber.Name); });
  return barbers;
}

Result<std::vector<Customer>> APIClient::Customers() {
  return getLista<Customer>("/api/customers?limit=500");
}

Result<Customer> APIClient::CustomerByID(std::string_view id) {
  return get<Customer>("/api/customers/" + pathSegment(id));
}

// The id picks the verb: "services" with an empty id is a POST to "/api/services", and with "7" a
// PUT to "/api/services/7".
Result<> APIClient::GuardarCatalogo(std::string_view section, std::string_view id, const Json& body) {
  const auto path = sectionPath(section);
  if (!path) return fail(path.error());
  return id.empty() ? send("POST", *path, body) : send("PUT", *path + "/" + pathSegment(id), body);
}

Result<> APIClient::BorrarCatalogo(std::string_view section, std::string_view id) {
  const auto path = sectionPath(section);
  if (!path) return fail(path.error());
  return remove(*path + "/" + pathSegment(id));
}

}  // namespace api
