/*
 * Exercises the loyalty page: assigning and redeeming points, editing the settings and refreshing.
 * Each form is filled through its zones and saved, then the request, the balances and the messages
 * are compared. The amounts build on each other within a test, so the order of the steps matters.
 */
#include <nlohmann/json.hpp>

#include "support/journey.h"

namespace {

using Loyalty = Journey;

TEST_F(Loyalty, PointsAreAssignedAndRedeemed) {
  open("loyalty");
  photograph("fidelizacion");
  press("loy-nuevo");
  press("v10f-guardar");
  EXPECT_TRUE(shows("Selecciona un cliente y puntos válidos."));
  key(Key::escape);

  press("loy-asignar:c1");
  // This is 2^64 + 10. A conversion that wrapped at 64 bits would read it as 10 points and send
  // them.
  retype("v10f:puntos", "18446744073709551626");
  press("v10f-guardar");
  EXPECT_THAT(takeRequests(), IsEmpty());
  retype("v10f:puntos", "1780");
  // A blank description is replaced by a default text in the request.
  retype("v10f:desc", " ");
  photograph("fidelizacion-asignar");
  press("v10f-guardar");
  EXPECT_EQ(lastRequest("POST").json(), R"({"customer_id":"c1","points":1780,"description":"Puntos asignados"})"_json);
  EXPECT_THAT(status(), StartsWith("1780 puntos asignados a "));
  // The 1780 points bring the balance to exactly 2000, which already counts as Oro. Redeeming 100
  // later leaves 1900, which is Plata again.
  EXPECT_THAT(texts(), testing::IsSupersetOf({"2.000", "Oro"}));

  press("loy-canjear:c1");
  photograph("fidelizacion-canjear");
  // One point more than the balance.
  retype("v10f:puntos", "2001");
  press("v10f-guardar");
  EXPECT_NE(app.ui.v10.form.error, "");
  retype("v10f:puntos", "100");
  press("v10f-guardar");
  EXPECT_EQ(lastRequest("POST").json(), R"({"customer_id":"c1","points":100,"description":"Canje en tienda"})"_json);
  EXPECT_THAT(texts(), testing::IsSupersetOf({"1.900", "Plata"}));

  for (int i = 0; i < 10; ++i) wheel(Wheel::down, Point{600, 400});
  photograph("fidelizacion-movimientos");
  EXPECT_THAT(texts(), testing::IsSupersetOf({"+1.780", "-100", "-20"}));
  EXPECT_FALSE(shows("+100"));
}

TEST_F(Loyalty, UntouchedSettingsKeepTheirStoredValues) {
  // These values have more decimals than the settings are rounded to, so recomputing them from the
  // form's text would change them.
  service.data()["loyalty"].update(
      {{"points_per_currency", 0.333}, {"currency_per_point", 0.004}, {"min_spend_for_points", 2.555}});
  open("loyalty");
  press("loy-cfg-editar");
  photograph("fidelizacion-ajustes");
  press("v10f-guardar");
  auto sent = lastRequest("PUT").json();
  EXPECT_EQ(sent["points_per_currency"], 0.333);
  EXPECT_EQ(sent["currency_per_point"], 0.004);
  EXPECT_EQ(sent["min_spend_for_points"], 2.555);

  press("loy-cfg-editar");
  // The field holds euros per point, the inverse of what is sent: 1/200 = 0.005, which goes out as
  // 0.01. The page then reads that back as 100 € per point.
  retype("v10f:ppc", "200");
  retype("v10f:min", "");
  press("v10f-guardar");
  sent = lastRequest("PUT").json();
  EXPECT_EQ(sent["points_per_currency"], 0.01);
  EXPECT_EQ(sent["min_spend_for_points"], 0);
  EXPECT_THAT(texts(), testing::IsSupersetOf({"1 punto por cada 100 € gastados", "Configuración guardada."}));
}

TEST_F(Loyalty, UnsoundSettingsAreRefused) {
  open("loyalty");
  const std::array<std::string, 3> cases[] = {
      {"ppc", "0", "Escribe cuántos € gastados valen 1 punto (mayor que 0)."},
      {"ppc", "201", "El máximo es 200 € por punto."},
      {"cpp", "-1", "Escribe un valor del punto válido."},
      {"min", "1.000,5", "Escribe un gasto mínimo válido."},
  };
  for (const auto& [field, text, message] : cases) {
    press("loy-cfg-editar");
    retype("v10f:" + field, text);
    press("v10f-guardar");
    EXPECT_TRUE(shows(message)) << message;
    key(Key::escape);
  }
  EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(Loyalty, MembersKeepTheirNamesInTheSmallestWindow) {
  size = smallestWindow;
  open("loyalty");
  const auto page = painted();
  const auto name = std::ranges::find(page, "Carlos Medina", &PaintedText::text);
  // Fatal, because the next line dereferences the iterator.
  ASSERT_NE(name, page.end());
  EXPECT_GE(name->rect.w, 100);
}

TEST_F(Loyalty, AFailedRefreshClaimsNothing) {
  open("loyalty");
  press("loy-refrescar");
  EXPECT_EQ(status(), "Fidelización actualizada.");
  // Only one of the page's reads fails, yet the earlier success message has to go.
  service.answer("GET /api/loyalty/stats", 500, "caído");
  press("loy-refrescar");
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(shows("caído"));
}

}  // namespace
