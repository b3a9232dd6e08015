/*
 * Walks the administration tabs: business data, branding, employees, activity, printer and
 * promotions. The tests edit through the shared form and compare the request sent with what the
 * service holds. Some change the service's data or prepare a failure between opening a form and
 * saving it, to show that saving relies on a fresh reading.
 */
#include <nlohmann/json.hpp>

#include "support/journey.h"

using nlohmann::json;

namespace {

class Shop : public Journey {
protected:
  Shop() { open("admin"); }
};

TEST_F(Shop, SavingTheBusinessDataKeepsEveryOtherSetting) {
  photograph("adm-empresa");
  press("adm-empresa-editar");
  retype("v10f:telefono", " 910 000 000 ");
  retype("v10f:cierre", "");
  photograph("adm-empresa-formulario");
  // Another terminal writes meanwhile.
  json& settings = service.data()["settings"];
  // 2^53 + 1 is the first whole number a double cannot hold; passing through one would turn it
  // into 9007199254740992.
  settings["counter"] = 9007199254740993;
  settings["business_hours"]["sunday"] = {{"closed", true}};
  // A copy, taken after the other terminal's changes and before the save, because `settings`
  // refers to the live data.
  json expected = settings;
  press("v10f-guardar");

  expected["phone"] = "910 000 000";
  // The emptied closing time is sent as 20:00.
  expected["business_hours"]["close"] = "20:00";
  // Compared as text, since the JSON library compares an integer with a double as doubles and
  // would miss the lost digit.
  EXPECT_EQ(lastRequest("PUT /api/admin/settings").json()["settings"].dump(), expected.dump());
  EXPECT_THAT(texts(), testing::IsSupersetOf({"910 000 000", "Datos de la empresa guardados."}));
}

TEST_F(Shop, BrandingIsNotSavedWithoutAFreshReading) {
  press("adm-tab:1");
  photograph("adm-marca");
  press("adm-pers-editar");
  choose("v10f-dd:tema", "Oscuro");
  service.answer("GET /api/admin/license", 500, "caído");
  press("v10f-guardar");
  EXPECT_THAT(takeRequests(), Not(Contains(StartsWith("PUT"))));

  // The form stayed open with its choice after the failed reading, so pressing again is enough.
  press("v10f-guardar");
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Oscuro", "Personalización guardada."}));
}

TEST_F(Shop, AnEmployeeIsCreatedEditedAndDeactivated) {
  press("adm-tab:2");
  photograph("adm-empleados");
  press("adm-user-nuevo");
  retype("v10f:nombre", "Noa");
  retype("v10f:email", "noa@example.com");
  // Seven characters as typed but five once trimmed, one short of the minimum.
  retype("v10f:pass", " 12345 ");
  press("v10f-guardar");
  EXPECT_TRUE(shows("La contraseña debe tener al menos 6 caracteres."));
  retype("v10f:pass", "ñandús");
  press("v10f-guardar");
  EXPECT_EQ(lastRequest("POST /api/users").json(),
            R"({"name":"Noa","email":"noa@example.com","password":"ñandús","role":"employee"})"_json);
  // A second client signs in with the same password, accents included, to prove the account works.
  EXPECT_TRUE(nuevoCliente(service.url())->Login("noa@example.com", "ñandús"));

  const std::string id = service.data()["users"].back()["id"];
  press("adm-user-edit:" + id);
  photograph("adm-empleado-formulario");
  press("v10f-guardar");
  // An edit without a new password sends none, and the e-mail is left out too.
  EXPECT_EQ(lastRequest("PUT").json(), R"({"name":"Noa","role":"employee","is_active":1,"google_email":null})"_json);

  press("adm-user-toggle:" + id);
  press("v10c-si");
  EXPECT_EQ(status(), "Empleado Noa desactivado.");
  EXPECT_FALSE(nuevoCliente(service.url())->Login("noa@example.com", "ñandús"));
}

TEST_F(Shop, TheActivityLogPagesAndRefreshesFromTheStart) {
  press("adm-tab:3");
  photograph("adm-actividad");
  // Serves two requests, the refresh and the first "next". Thirty entries make the page look full,
  // so that a further one is offered.
  service.answer("GET /api/activity", 200, json{{"data", json(30, json::object())}}.dump(), 2);
  press("adm-refrescar");
  scrollTo("adm-act-next");
  press("adm-act-next");
  service.answer("GET /api/activity", 500, "caído");
  press("adm-act-next");
  scrollTo("adm-act-reintentar");
  press("adm-act-reintentar");
  press("adm-refrescar");

  std::string pages;
  for (const auto& request : service.requests()) pages += request.query.at("page");
  // In order: opening 1, refresh 1, next 2, next 3, which fails, retry 2, refresh 1. A failed step
  // falls back to the page it came from.
  EXPECT_EQ(pages, "112321");
}

TEST_F(Shop, ThePrintAgentTakesOnlyARealPort) {
  press("adm-tab:4");
  photograph("adm-legal");
  press("adm-tab:5");
  photograph("adm-impresora");
  press("adm-print-editar");
  // Empty, one past the limit, and 2^32 + 9100, which cut to 32 bits would pass as 9100.
  for (const char* port : {"", "65536", "4294976396"}) {
    retype("v10f:puerto", port);
    press("v10f-guardar");
    EXPECT_TRUE(shows("El puerto debe estar entre 1 y 65535.")) << port;
  }
  retype("v10f:ip", "");
  // The highest port is accepted, and an empty address does not stop the save.
  retype("v10f:puerto", "65535");
  press("v10f-guardar");
  EXPECT_EQ(lastRequest("POST /api/print/config").body, R"({"ip":"","port":65535})");

  service.answer("POST /api/print/open-drawer", 502, "sin agente");
  press("adm-print-drawer");
  EXPECT_EQ(status(), "Error: sin agente");
}

TEST_F(Shop, APromotionIsCreatedEditedAndDeleted) {
  press("adm-tab:6");
  photograph("adm-promociones");
  press("adm-promo-nueva");
  retype("v10f:titulo", "2x1");
  press("v10f-guardar");
  EXPECT_EQ(lastRequest("POST").json(), R"({"title":"2x1","description":"","link_url":"","link_label":""})"_json);

  // A stored text longer than anyone could type is not cut.
  const std::string longText(500, 'a');
  // With no description the form takes its text from `message`, and the save writes it back as the
  // description, all 500 characters.
  service.data()["promos"][0].update({{"description", ""}, {"message", longText}});
  press("adm-refrescar");
  press("adm-promo-edit:pr1");
  press("v10f-guardar");
  EXPECT_EQ(lastRequest("PUT /api/notifications/promo/pr1").json()["description"], longText);

  press("adm-promo-del:pr1");
  press("v10c-si");
  EXPECT_FALSE(canPress("adm-promo-del:pr1"));
}

}  // namespace
