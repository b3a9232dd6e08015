/*
 * Covers the system administrator's list of shops: creating, entering, suspending, editing and
 * deleting them. Entering swaps the session, so the tests check both what has to vanish from the
 * former shop and what has to survive when the entry or a later load fails.
 */
#include <nlohmann/json.hpp>

#include "admin/tenants.h"
#include "support/journey.h"

namespace {

using Tenants = Journey;

TEST_F(Tenants, ANewShopIsEnteredWithNothingOfTheFormerInSight) {
  signIn();
  // Puts a product in the cart, so that the empty one after entering proves it was cleared.
  press("pos-prod:0");
  go("super-admin");
  photograph("super");
  press("super-nueva");
  retype("v10f:empresa", "La Navaja");
  retype("v10f:email", "nueva@example.com");
  // Five letters once trimmed, but ten bytes in UTF-8: the minimum of 6 has to count characters.
  retype("v10f:pass", " ñññññ ");
  press("v10f-guardar");
  EXPECT_TRUE(shows("La contraseña debe tener al menos 6 caracteres."));
  photograph("super-nueva");
  retype("v10f:pass", "ññññññ");
  press("v10f-guardar");
  // With no contact name typed, the company's name is sent for both.
  EXPECT_EQ(lastRequest("POST /api/super-admin/tenants").json(), R"({"companyName":"La Navaja","name":"La Navaja",
      "email":"nueva@example.com","password":"ññññññ","phone":""})"_json);

  const auto& tenants = app.ui.super->tenants;
  // The service assigns the id, so it is looked up by name in the loaded list.
  press("super-entrar:" + std::ranges::find(tenants, "La Navaja", &Tenant::Name)->ID);
  EXPECT_EQ(status(), "Has entrado como La Navaja (La Navaja).");
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Carrito (0)", "Carrito vacío"}));
  EXPECT_THAT(app.posClientes, IsEmpty());
  EXPECT_THAT(zoneIds("pos-prod:"), IsEmpty());
  EXPECT_FALSE(shows("Superadministración"));
}

TEST_F(Tenants, ARefusedEntryKeepsTheSession) {
  open("super-admin");
  service.answer("POST /api/super-admin/login-as", 403, "no");
  press("super-entrar:t1");
  EXPECT_THAT(status(), testing::StartsWith("Error: "));
  // The list still loads after the refusal, so the administrator's session is intact.
  press("super-refrescar");
  EXPECT_TRUE(canPress("super-entrar:t1"));
}

TEST_F(Tenants, EnteringDoesNotHideAFailedLoad) {
  open("super-admin");
  service.answer("GET /api/customers", 500, "caído");
  press("super-entrar:t1");
  // The entry succeeds, but its message has to mention the customers that did not load.
  EXPECT_THAT(status(), HasSubstr("(sin datos de clientes)"));
}

TEST_F(Tenants, AShopIsSuspendedEditedAndDeletedButNeverTheOwner) {
  open("super-admin");
  EXPECT_FALSE(canPress("super-borrar:t0"));
  press("super-toggle:t2");
  press("v10c-si");
  EXPECT_EQ(lastRequest("PUT /api/super-admin/tenants/t2").body, R"({"is_active":0})");

  press("super-editar:t2");
  retype("v10f:empresa", "Los Olmos");
  photograph("super-editar");
  press("v10f-guardar");
  // The edit carries the suspension along instead of reactivating the shop.
  EXPECT_EQ(lastRequest("PUT").json()["is_active"], 0);
  EXPECT_EQ(status(), "Barbería «Los Olmos» actualizada.");

  press("super-borrar:t2");
  press("v10c-si");
  EXPECT_FALSE(canPress("super-entrar:t2"));
}

TEST_F(Tenants, WithoutTheRightNothingWorks) {
  open("support", standin::adminEmail);
  app.ui.historial = {"super-admin"};  // going back makes no role test
  press("atras");
  press("super-refrescar");
  // Neither button may reach the service or open the form, as the checks below confirm.
  press("super-nueva");
  photograph("super-denegado");
  EXPECT_TRUE(shows("Solo para administradores del sistema (barbería t0)."));
  EXPECT_FALSE(canPress("v10f-guardar"));
  EXPECT_THAT(takeRequests(), IsEmpty());
}

}  // namespace
