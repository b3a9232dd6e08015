/*
 * Records, pages through, inspects and deletes purchase invoices on their screen, checking the
 * requests and the painted texts. Long lists are made directly in the service's data, while
 * failures and odd page counts come from replaced answers.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "support/journey.h"

namespace {

using nlohmann::json;

class Purchases : public Journey {
protected:
  Purchases() { open("purchase-invoices"); }
};

TEST_F(Purchases, IsRecordedAndDeleted) {
  press("comp-nueva");
  retype("compl-desc", "Cuchillas");
  retype("compl-cant", "1000");
  retype("compl-precio", "0,045");
  // The line is still in the entry fields; saving takes it along, and 1000 × 0.045 makes the
  // subtotal of 45 below.
  press("compf-guardar");
  EXPECT_TRUE(shows("El proveedor es obligatorio."));
  retype("compf-supplier", " Aceros Sur ");
  for (const char* vat : {"1.250,00", "-1"}) {
    retype("compf-iva", vat);
    key(Key::enter);
    EXPECT_TRUE(shows("El IVA no es un importe válido.")) << vat;
  }
  photograph("purchase-form");
  EXPECT_THAT(takeRequests(), IsEmpty());

  retype("compf-iva", "9,45");
  key(Key::enter);
  EXPECT_EQ(lastRequest("POST /api/purchase-invoices").json(), json::parse(R"({
    "supplier_name": "Aceros Sur", "supplier_nif": null, "invoice_number": null, "invoice_date": "2025-06-18",
    "subtotal": 45, "tax": 9.45, "total": 54.45, "notes": null,
    "items": [{"description": "Cuchillas", "quantity": 1000, "unit_price": 0.045, "tax": 0, "total": 45,
               "add_to_stock": false}]})"));
  EXPECT_EQ(status(), "Factura de compra de Aceros Sur guardada.");
  photograph("purchases");

  press("comp-ver:co6");
  EXPECT_TRUE(shows("Cuchillas"));
  press("comp-det-borrar");
  service.answer("DELETE /api/purchase-invoices/co6", 409, R"({"error": "Ya está contabilizada"})");
  press("comp-conf-si");
  EXPECT_TRUE(shows("Ya está contabilizada"));
  photograph("purchase-confirm");
  // The refusal leaves the question open, and Enter confirms it again; the replaced answer is used
  // up, so this time the deletion goes through.
  key(Key::enter);
  EXPECT_EQ(status(), "Factura de compra de Aceros Sur eliminada.");
  EXPECT_FALSE(canPress("comp-ver:co6"));
  EXPECT_TRUE(canPress("comp-ver:co5"));
}

TEST_F(Purchases, ThePagerStopsAtBothEnds) {
  json& purchases = service.data()["purchases"];
  while (purchases.size() < 25) purchases.push_back(purchases[0]);
  press("comp-refrescar");
  service.clearRequests();
  // With 25 purchases there are two pages of 20. Previous on the first page and next on the last
  // do nothing, so three presses cause one request.
  for (const char* button : {"comp-pag-prev", "comp-pag-next", "comp-pag-next"}) {
    scrollTo(button);
    press(button);
  }
  EXPECT_THAT(takeRequests(), ElementsAre("GET /api/purchase-invoices?page=2&limit=20"));
  EXPECT_TRUE(shows("2 / 2"));
  photograph("purchases-paged");

  // A failed refresh gives no notice, and keeps the page.
  service.answer("GET /api/purchase-invoices", 500, R"({"error": "caído"})");
  press("comp-refrescar");
  EXPECT_EQ(status(), "");
  press("comp-reintentar");
  EXPECT_TRUE(shows("2 / 2"));
}

TEST_F(Purchases, PagesAreCountedByTheLimitOfTheAnswer) {
  const auto refreshWith = [&](std::string_view pagination) {
    // Doubled braces are how fmt writes a literal brace; only the single pair is replaced.
    service.answer("GET /api/purchase-invoices", 200, fmt::format(R"({{"data": [], "pagination": {}}})", pagination));
    press("comp-refrescar");
  };
  refreshWith(R"({"limit": 5, "total": 5})");
  EXPECT_FALSE(canPress("comp-pag-next"));
  // A limit of zero falls back to 20, so 41 purchases need 3 pages.
  refreshWith(R"({"limit": 0, "total": 41})");
  EXPECT_TRUE(shows("1 / 3"));
  // Rounding up by adding limit − 1 to the total would overflow a signed 64-bit integer here; a
  // single page is expected.
  refreshWith(R"({"limit": 9223372036854775807, "total": 9223372036854775807})");
  EXPECT_FALSE(canPress("comp-pag-next"));
}

TEST_F(Purchases, ALongDetailShowsTheLinesThatFit) {
  json& items = service.data()["purchases"][1]["items"];
  while (items.size() < 40) items.push_back(items[1]);
  press("comp-ver:co2");
  photograph("purchase-detail");
  // The added lines copy the second one, and the 1 stands for the first line, which has another
  // text.
  const auto shown = std::ranges::count(texts(), "Cuchillas, caja") + 1;
  EXPECT_GT(shown, 10);
  EXPECT_TRUE(shows(fmt::format("… y {} líneas más", 40 - shown)));
}

}  // namespace
