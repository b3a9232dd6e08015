/*
 * Takes services, add-ons, barbers and customers through creation, editing and deletion on their
 * pages, which share the same search box, form and confirmation zones. A test acts through those
 * zones, then compares the JSON sent with the painted text. Several tests also read the app's own
 * state, because a change made here has to reach the lists and the selection used at the counter.
 */
#include <nlohmann/json.hpp>

#include "catalog/record_form.h"
#include "pos/state.h"
#include "support/journey.h"

using nlohmann::json;

namespace {

class Catalog : public Journey {
protected:
  // The id of the row that a search leaves alone on the page.
  std::string find(std::string_view name) {
    retype("cat-buscar", name);
    // A search without matches makes at(0) throw, which fails the test at once. With several
    // matches the first row is taken, so searches should be unique.
    return zoneIds("cat-fila:").at(0).substr(std::string_view("cat-fila:").size());
  }

  void remove(const std::string& id) {
    press("cat-borrar:" + id);
    press("cat-conf-si");
  }

  bool onSale(std::string_view name) const {
    // Reads the app's list instead of painted text, so it can be asked while the catalog page is
    // still open.
    return std::ranges::count(app.modeloServicios.items, name, &Service::Name) > 0;
  }
};

TEST_F(Catalog, AServiceIsCreatedEditedAndDeletedAndTheCounterFollows) {
  open("services");
  photograph("servicios");
  press("cat-nuevo");
  // No field is chosen first: a new form must already have the focus on the name. The outer spaces
  // are gone from the request below.
  type(" Rapado ");
  key(Key::enter);
  EXPECT_EQ(lastRequest("POST /api/services").json(), R"({"name":"Rapado","description":"","category":"corte",
      "duration_min":30,"price":0,"tax":21,"color":"#10B981","is_active":1})"_json);
  EXPECT_EQ(status(), "Servicio creado.");
  EXPECT_TRUE(onSale("Rapado"));

  const std::string id = find(" RAPADO");
  press("cat-editar:" + id);
  choose("cat-dd:category", "tinte");
  key(Key::backspace);  // a select is not edited
  // Becomes 12.5 in the request: the letter is dropped and the comma is the decimal mark.
  retype("cat-campo:price", "1x2,5");
  // An emptied duration is not refused, and the request still carries 30.
  retype("cat-campo:duration_min", "");
  press("cat-color:3");
  press("cat-activo");
  photograph("servicio-formulario");
  press("cat-guardar");
  EXPECT_EQ(lastRequest("PUT /api/services/" + id).json(), R"({"name":"Rapado","description":"","category":"tinte",
      "duration_min":30,"price":12.5,"tax":21,"color":"#EF4444","is_active":0})"_json);
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Tinte", "€ 12,50", "Inactivo", "Servicio actualizado."}));
  EXPECT_FALSE(onSale("Rapado"));

  // The search for RAPADO is still in force, so after the deletion the page reports no results for
  // it.
  remove(id);
  EXPECT_THAT(takeRequests(), Contains("DELETE /api/services/" + id));
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Sin resultados para «RAPADO».", "Servicio eliminado."}));
}

TEST_F(Catalog, AnInvalidServiceIsNotSent) {
  open("services");
  // Field, text to type and expected message. "100,5" is a valid number, 100.5, and fails only on
  // the range.
  const std::array<std::string, 3> cases[] = {
      {"name", "  ", "El nombre es obligatorio."},
      {"price", "1.2.3", "El precio no es válido."},
      {"tax", "", "El IVA no es válido."},
      {"tax", "100,5", "El IVA debe estar entre 0 y 100."},
  };
  for (const auto& [field, text, message] : cases) {
    press("cat-editar:s1");
    retype("cat-campo:" + field, text);
    press("cat-guardar");
    EXPECT_TRUE(shows(message)) << message;
    // Closes the form, so that the next case starts from the stored record and not from this bad
    // value.
    key(Key::escape);
  }
  EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(Catalog, AnAddonIsGlobalUntilAServiceIsChosen) {
  open("service-addons");
  photograph("adicionales");
  press("cat-nuevo");
  type("Vapor");
  press("cat-dd:service_id");
  photograph("adicional-formulario");
  key(Key::escape);  // closes only the list
  press("cat-guardar");
  EXPECT_EQ(lastRequest("POST").json(), R"({"name":"Vapor","service_id":null,"price":0,"is_active":1})"_json);

  const std::string id = find("vapor");
  press("cat-editar:" + id);
  press("cat-dd:service_id");
  // Option 1 is the first service, so list positions run one ahead of the services' indexes.
  press("cat-ddopt:1");
  press("cat-guardar");
  EXPECT_EQ(lastRequest("PUT /api/service-addons/" + id).json()["service_id"], app.ui.cat->servicios[0].ID);

  remove(id);
  EXPECT_EQ(status(), "Adicional eliminado.");
}

TEST_F(Catalog, ADeletedBarberStaysListedAsInactive) {
  open("barbers");
  photograph("barberos");
  const std::size_t atCounter = app.posBarberos.size();
  press("cat-nuevo");
  type("Íker");
  // Going backwards from the name reaches the email, as the request shows.
  key(Key::shiftTab);
  type("iker@example.com");
  photograph("barbero-formulario");
  key(Key::enter);
  EXPECT_EQ(lastRequest("POST /api/barbers").json(), R"({"name":"Íker","specialty":"","phone":"",
      "email":"iker@example.com","color":"#3B82F6","is_active":1})"_json);
  EXPECT_EQ(app.posBarberos.size(), atCounter + 1);

  const std::string id = find("íker");
  press("cat-editar:" + id);
  retype("cat-campo:specialty", "Barba");
  key(Key::enter);
  EXPECT_EQ(lastRequest("PUT /api/barbers/" + id).json()["specialty"], "Barba");

  // Fails the first deletion only. The confirmation stays open with the error, and Enter then
  // repeats the request with success.
  service.answer("DELETE /api/barbers/*", 409, R"({"error":"tiene citas"})");
  remove(id);
  EXPECT_TRUE(shows("tiene citas"));
  photograph("barbero-eliminar");
  key(Key::enter);
  // The service keeps the barber as inactive, so the row remains here while the counter's list
  // shrinks back.
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Íker", "Inactivo", "Barbero desactivado."}));
  EXPECT_EQ(app.posBarberos.size(), atCounter);
}

TEST_F(Catalog, ACustomerIsEditedOnlyFromTheFullRecord) {
  open("customers");
  photograph("clientes");
  // Without the full record the form must not be saved: the PUT also carries nif, address and
  // notes, and would overwrite them with whatever the form held.
  service.answer("GET /api/customers/c1", 500, "caído");
  press("cat-editar:c1");
  EXPECT_FALSE(canPress("cat-guardar"));
  EXPECT_EQ(status(), "No se pudieron cargar todos los datos: caído");

  // Called directly, because an id without a row has no button to press.
  catalog::catEditar(app, "gone");
  EXPECT_FALSE(canPress("cat-guardar"));

  // A copy, so the PUT below cannot change what it is compared with.
  const json before = service.data()["customers"][0];
  press("cat-editar:c1");
  photograph("cliente-formulario");
  press("cat-guardar");
  for (const char* key : {"nif", "address", "notes"}) EXPECT_EQ(lastRequest("PUT").json()[key], before.at(key));
}

TEST_F(Catalog, ADeletedCustomerIsNoLongerChosenAtTheCounter) {
  open("customers");
  press("cat-nuevo");
  type("Zoe");
  key(Key::enter);
  // Blank customer fields are sent as null, unlike the empty strings of services and barbers. The
  // phone keeps its prefilled prefix.
  EXPECT_EQ(lastRequest("POST").json(), R"({"name":"Zoe","email":null,"phone":"+34","phone2":null,"nif":null,
      "city":null,"address":null,"notes":null})"_json);

  go("sales/pos");
  choose("pos-sel-cliente", "Zoe - +34");
  go("customers");
  const std::string id = find("zoe");
  // The choice made at the counter outlives the change of page, and the deletion has to clear it.
  EXPECT_EQ(app.ui.pos->clienteID, id);
  EXPECT_TRUE(shows("1 cliente de 11"));
  remove(id);
  EXPECT_EQ(app.ui.pos->clienteID, "");
  EXPECT_EQ(buscarPorID(app.posClientes, id), nullptr);
}

TEST_F(Catalog, ALongListPaintsOnlyItsVisibleRows) {
  json customers = json::array();
  // One name for all makes counting the text count the painted rows, while the ids tell which row
  // comes first.
  for (int i = 0; i < 500; ++i) customers.push_back({{"id", std::to_string(i)}, {"name", "Cliente"}});
  service.answer("GET /api/customers", 200, customers.dump(), standin::always);
  open("customers");

  for (int i = 0; i < 10; ++i) wheel(Wheel::down, Point{10, 300});
  EXPECT_EQ(zoneIds("cat-fila:").front(), "cat-fila:13");
  // Far below 500: rows outside the view are not painted at all.
  EXPECT_LT(std::ranges::count(texts(), "Cliente"), 17);
}

}  // namespace
