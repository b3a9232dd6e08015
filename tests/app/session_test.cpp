#include "app/session.h"

#include <thread>

#include "app/dialogs.h"
#include "platform/files.h"
#include "support/journey.h"

namespace {

using Session = Journey;

constexpr std::string_view expired = "Tu sesión ha caducado. Vuelve a iniciar sesión.";

TEST_F(Session, AnIncompleteFormSendsNothing) {
  photograph("acceso");
  retype("login:email", "   ");
  press("acceder");
  EXPECT_TRUE(shows("Escribe tu correo electrónico."));

  // The refused attempt leaves the focus on the email field, so typing continues there.
  type("ana@example.com");
  key(Key::enter);
  EXPECT_EQ(app.ui.focus, "login:pass");
  key(Key::enter);
  EXPECT_TRUE(shows("Escribe tu contraseña."));
  EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(Session, ARefusedSignInKeepsTheFormAndIsNoExpiry) {
  retype("login:email", standin::ownerEmail);
  // The trailing DEL is a control character and must not enter the password: the request body and
  // the five bullets show it gone.
  retype("login:pass", "añejo\x7F");
  key(Key::enter);

  EXPECT_EQ(lastRequest("POST").body, R"({"email":"marta@elfaro.example","password":"añejo"})");
  EXPECT_THAT(takeRequests(), ElementsAre("POST /api/auth/login"));
  EXPECT_TRUE(shows("No se pudo iniciar sesión: "));
  EXPECT_THAT(texts(), Contains("•••••"));
  // The service's refusal must not be taken for an expired session, which would put a notice here.
  // The email is remembered only after a successful sign-in.
  EXPECT_EQ(app.ui.login.aviso, "");
  EXPECT_EQ(loadConfig().LastEmail, "");

  press("ojo");
  EXPECT_THAT(texts(), Contains("añejo"));
}

TEST_F(Session, SigningInLoadsTheCounterAndSigningOutForgetsTheUser) {
  EXPECT_EQ(window->title, "Corvanda · Iniciar sesión");
  // The spaces are trimmed before the address is sent and before it is saved.
  signIn(" marta@elfaro.example ");

  EXPECT_NE(lastRequest("GET /api/services").token, "");
  // The order is part of the check: signing in comes first because the later calls carry its
  // token.
  EXPECT_THAT(takeRequests(), ElementsAre("POST /api/auth/login", "GET /api/services", "GET /api/barbers",
                                          "GET /api/customers?limit=500", "GET /api/products?limit=200",
                                          "GET /api/appointments?limit=200", "GET /api/cash/denominations"));
  EXPECT_EQ(app.ui.ruta, "sales/pos");
  EXPECT_EQ(window->title, "Corvanda");
  EXPECT_EQ(loadConfig().LastEmail, standin::ownerEmail);

  press("idioma");
  press("salir");
  EXPECT_EQ(app.cliente->token(), "");
  // The chosen language and the email outlast the sign-out; the password does not, so no bullet is
  // drawn.
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Sign In", "marta@elfaro.example", "Password"}));
  EXPECT_FALSE(shows("•"));
}

TEST_F(Session, ExpiryLeavesNothingBehindForAnotherShopsUser) {
  signIn();
  bool deleted = false;
  v10Confirmar(app, {.titulo = "Eliminar", .alConfirmar = [&] { deleted = true; }});
  // From here the old token is refused, so the reload below meets an expiry, which takes effect at
  // deliver().
  service.revokeTokens();
  recargarServicios(app);
  window->held->deliver();
  EXPECT_TRUE(shows(expired));

  // Enter would have confirmed the open dialog; after the expiry its callback must be out of
  // reach.
  key(Key::enter);
  EXPECT_FALSE(deleted);

  // With the new shop's catalogue failing to load, anything in the lists below could only come
  // from the previous shop.
  service.answer("GET /api/services", 500, R"({"error":"caído"})", standin::always);
  signIn(standin::otherShopEmail);
  EXPECT_EQ(status(), "No se pudo cargar el catálogo: caído");
  EXPECT_THAT(app.modeloServicios.items, IsEmpty());
  EXPECT_THAT(app.posClientes, IsEmpty());
  EXPECT_THAT(app.posProductos, IsEmpty());
  EXPECT_FALSE(canPress("v10c-si"));
}

TEST_F(Session, WhatWasTypedAndTheOwnBarberEndWithTheSession) {
  signIn();
  retype("bprod", "cera a medias");
  EXPECT_TRUE(shows("cera a medias"));
  // Set directly, since only its clearing matters here.
  app.ui.miBarbero = "b1";
  press("salir");
  signIn(standin::otherShopEmail);
  EXPECT_FALSE(shows("cera a medias"));
  EXPECT_EQ(app.ui.miBarbero, "");
}

TEST_F(Session, ALate401OfAnEndedSessionSparesTheNewOne) {
  signIn();
  // Keeps the ended session's client alive so that it can still make a call after the next user
  // has signed in.
  const auto formerClient = app.cliente;
  press("salir");
  signIn(standin::otherShopEmail);

  // The call runs on its own thread, as a late background request would, and join() makes sure its
  // outcome is queued before deliver(). The new session must stay on screen.
  std::jthread([&] { EXPECT_FALSE(formerClient->Barbers()); }).join();
  window->held->deliver();
  EXPECT_EQ(app.ui.pantalla, Fase::aplicacion);
}

TEST_F(Session, OnlyActiveServicesAreOnSaleUnlessThereAreNone) {
  signIn();
  service.answer("GET /api/services", 200, R"([{"id":"a","is_active":0},{"id":"b","is_active":1}])");
  recargarServicios(app);
  EXPECT_EQ(status(), "1 servicios disponibles.");

  // Neither service is marked active, so both are offered rather than an empty catalogue. The
  // failed reload that follows keeps these two.
  service.answer("GET /api/services", 200, R"([{"id":"a"},{"id":"b"}])");
  recargarServicios(app);
  service.answer("GET /api/services", 500, "caído", 2);
  recargarServicios(app);
  EXPECT_EQ(status(), "Error cargando servicios: caído");
  EXPECT_EQ(app.modeloServicios.items.size(), 2U);
}

TEST(AutomaticSignIn, StartsOnTheRolesRouteAndSavesNothing) {
  // The account is an option given at construction, so these tests build their own Driver instead
  // of using the fixture.
  Driver driver({.autoLogin = std::string(standin::employeeEmail)});
  EXPECT_EQ(driver.app.ui.ruta, "barber-panel");
  EXPECT_EQ(driver.window->title, "Corvanda");
  EXPECT_EQ(loadConfig().LastEmail, "");
  EXPECT_THAT(driver.takeRequests(), Not(Contains(HasSubstr("production"))));
}

TEST(AutomaticSignIn, FailsSilently) {
  Driver driver({.autoLogin = "nadie@example.com"});
  // The ordinary form appears, without the error a manual attempt would show.
  EXPECT_TRUE(driver.canPress("acceder"));
  EXPECT_FALSE(driver.shows("No se pudo"));
}

TEST_F(Session, TheServerDialogTakesOnlyHttps) {
  // The handler must be set before the press, because it acts as the user while the dialog is
  // open. The refused http address leaves the dialog open for a second try.
  window->inDialog = [&](platform::Dialog& dialog) {
    dialog["direccion"].text = "http://tienda.example";
    activate(dialog["guardar"]);
    EXPECT_FALSE(dialog.closed);
    dialog["direccion"].text = " https://tienda.example/ ";
    activate(dialog["guardar"]);
    EXPECT_TRUE(dialog.closed);
  };
  press("servidor");

  ASSERT_EQ(window->boxes.size(), 1U);
  EXPECT_EQ(window->boxes[0].text, "Debe empezar por https://");
  // The file keeps the final slash and loses only the spaces; the client drops the slash too, so
  // that paths can be appended.
  EXPECT_EQ(loadConfig().ServerBase, "https://tienda.example/");
  EXPECT_EQ(app.cliente->BaseURL, "https://tienda.example");
  EXPECT_EQ(status(), "Servidor actualizado.");
}

TEST_F(Session, AServerAddressThatCannotBeSavedSaysSoAndStillHolds) {
  // The configuration folder now lies below a regular file, where no directory can be created, so
  // saving has to fail.
  setenv("XDG_CONFIG_HOME", sandbox.write("a-file", "").c_str(), 1);
  window->inDialog = [](platform::Dialog& dialog) {
    dialog["direccion"].text = "https://tienda.example";
    activate(dialog["guardar"]);
  };
  press("servidor");

  ASSERT_EQ(window->boxes.size(), 1U);
  EXPECT_EQ(window->boxes[0].title, "No se pudo guardar");
  EXPECT_EQ(status(), "");
  EXPECT_EQ(app.cliente->BaseURL, "https://tienda.example");
}

}  // namespace
