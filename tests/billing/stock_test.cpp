/*
 * Drives the stock page the way a user does, through zone ids, typed text and keys, and checks the
 * painted text, the status line and the requests that reach the service. The fixture opens the
 * page before a test body runs, so a test that changes the service's data has to refresh before
 * the page can show it.
 */
#include <nlohmann/json.hpp>

#include "support/journey.h"

namespace {

using nlohmann::json;

class Stock : public Journey {
protected:
  Stock() { open("stock"); }

  void adjust(const std::string& product) {
    scrollTo("st-ajustar:" + product);
    press("st-ajustar:" + product);
  }
};

TEST_F(Stock, IsAdjusted) {
  photograph("stock");
  adjust("p1");
  EXPECT_TRUE(shows("Stock actual: 24"));
  // Each value goes into the form that the refused one left open.
  for (const char* value : {"", "-1", "1.2.3"}) {
    retype("st-ajuste-valor", value);
    key(Key::enter);
    EXPECT_TRUE(shows("Escribe un stock válido (0 o más).")) << value;
  }
  photograph("stock-adjustment");
  EXPECT_THAT(takeRequests(), IsEmpty());

  // The letter is dropped and the comma is the decimal mark, so "2x,5" is sent as 2.5.
  retype("st-ajuste-valor", "2x,5");
  // This answer serves one request. The second press gets the normal reply, so the form must
  // survive the failure with its value intact.
  service.answer("POST /api/stock/inventory", 409, R"({"error": "Inventario en curso"})");
  press("st-ajuste-guardar");
  EXPECT_TRUE(shows("Inventario en curso"));
  press("st-ajuste-guardar");
  EXPECT_EQ(lastRequest("POST /api/stock/inventory").json(),
            json::parse(R"({"adjustments": [{"product_id": "p1", "new_stock": 2.5}]})"));
  EXPECT_EQ(status(), "Stock de «Cera mate» ajustado a 2.50.");
  EXPECT_FALSE(canPress("st-ajuste-guardar"));
  EXPECT_THAT(texts(), Contains("2.50"));
  while (app.ui.vscroll < app.ui.vscrollMax) wheel(Wheel::down);
  photograph("stock-bottom");
}

TEST_F(Stock, SavingAnUntouchedAdjustmentChangesNothing) {
  // Three decimals are more than the two the page paints, so sending the displayed text back would
  // alter the stock.
  service.data()["products"][0]["stock"] = 0.125;
  press("st-refrescar");
  adjust("p1");
  key(Key::enter);
  EXPECT_EQ(lastRequest("POST /api/stock/inventory").json()["adjustments"][0]["new_stock"], 0.125);
}

TEST_F(Stock, IsFilteredAndSearchedUntilTheUserLeaves) {
  // Only painted rows have zones, so the window must be tall enough for all eight.
  size.h = 1600;
  choose("st-filtro", "Sin stock");
  EXPECT_THAT(zoneIds("st-ajustar:"), ElementsAre("st-ajustar:p4"));
  EXPECT_TRUE(shows("1 de 8 productos"));
  // Filter and search apply together: p1 has stock, so it is found only once the filter is
  // cleared.
  retype("st-buscar", " CERA MATE ");
  EXPECT_TRUE(shows("Sin resultados con los filtros actuales."));
  press("st-limpiar");
  retype("st-buscar", " CERA MATE ");
  EXPECT_THAT(zoneIds("st-ajustar:"), ElementsAre("st-ajustar:p1"));

  press("st-filtro");
  press("st-refrescar");  // only closes the list
  EXPECT_THAT(takeRequests(), IsEmpty());
  go("invoices");
  go("stock");
  EXPECT_EQ(zoneIds("st-ajustar:").size(), 8u);
}

TEST_F(Stock, AFailedRefreshIsNotAnnouncedAsDone) {
  service.answer("GET /api/products", 500, R"({"error": "Sin base de datos"})");
  press("st-refrescar");
  EXPECT_TRUE(shows("Sin base de datos"));
  EXPECT_NE(status(), "Stock actualizado.");
  press("st-reintentar");
  press("st-refrescar");
  EXPECT_EQ(status(), "Stock actualizado.");
}

TEST_F(Journey, StockOfAShopWithoutProducts) {
  open("stock", standin::emptyShopEmail);
  photograph("stock-empty");
  size.h = 1200;
  for (const char* text :
       {"Todos los productos tienen stock suficiente", "No hay productos.", "Sin ventas registradas"}) {
    EXPECT_TRUE(shows(text)) << text;
  }
}

}  // namespace
