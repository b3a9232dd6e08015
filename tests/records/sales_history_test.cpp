/*
 * Takes sales through the history page: found by search and filters, viewed, printed as a copy and
 * returned, with the effect followed on the earnings and returns pages. The tests compare what is
 * painted with what the printer and the service received, so they also show which actions work
 * from data already loaded. A sale changed before the page opens is seen in its list, and a
 * refusal lasts for one request.
 */
#include "records_journey.h"

namespace {

using namespace std::string_literals;

class SalesHistory : public RecordsJourney {};

TEST_F(SalesHistory, ASaleFromTheCounterIsFoundCopiedAndReturned) {
  open("profit");
  const Texts earnedBefore = kpi("Ingresos · Hoy", 2);
  EXPECT_THAT(earnedBefore, ElementsAre("€ 58,95", "3 ventas"));

  go("sales/pos");
  // The product's zone is numbered by its place in the list, which the distance from the first
  // element gives.
  press("pos-prod:" + std::to_string(buscarPorID(app.posProductos, "p1") - app.posProductos.data()));
  choose("pos-sel-cliente", "Íñigo Peña - 600 000 203");
  press("pos-pago:1");
  press("cobrar");
  // Taking the job here also removes it from the printer, so the copy below is compared alone.
  ASSERT_THAT(printer.takeJob(), HasSubstr("V-00023"));
  go("profit");
  EXPECT_THAT(kpi("Ingresos · Hoy", 2), ElementsAre("€ 71,45", "4 ventas"));

  go("sales");
  photograph("sales");
  retype("sal-buscar", "00023");
  EXPECT_THAT(after("V-00023", 6), ElementsAre("18/06/2025", "Íñigo Peña", "—", "€ 12,50", "Tarjeta", "Completada"));
  press("sal-imprimir:v23");
  EXPECT_EQ(status(), "Ticket V-00023 enviado a la impresora.");
  EXPECT_EQ(printer.takeJob(),
            "\x1B\x40"
            "CORVANDA\n"
            "COPIA DE VENTA\n"
            "----------------------------------------\n"
            "Ticket: V-00023\n"
            "Fecha: 2025-06-18 11:20\n"
            "Cliente: Inigo Pena\n"
            "----------------------------------------\n"
            "Cera mate                          12.50\n"
            "----------------------------------------\n"
            "Base                               10.33\n"
            "IVA                                 2.17\n"
            "TOTAL                              12.50\n"
            "Pago: Tarjeta\n"
            "----------------------------------------\n"
            "Gracias por su visita\n\n\n"
            "\x1D\x56\x42\x00"s);

  press("sal-anular:v23");
  type("  Tapa rota ");
  service.clearRequests();
  press("dev-confirmar");
  EXPECT_EQ(lastRequest("POST /api/sales/v23/refund").json(), json({{"reason", "Tapa rota"}}));
  EXPECT_EQ(status(), "Venta V-00023 devuelta correctamente.");
  EXPECT_TRUE(shows("Devuelta"));
  EXPECT_FALSE(canPress("sal-anular:v23"));

  go("sales/returns");
  EXPECT_THAT(kpi("Devuelto hoy", 2), ElementsAre("€ 12,50", "1 devolución"));
  EXPECT_THAT(after("V-00023", 5), ElementsAre("18/06/2025 11:20", "Íñigo Peña", "Producto", "-€ 12,50", "Tapa rota"));
  go("profit");
  // The return takes the 12,50 off again, from 71,45 back to 58,95.
  EXPECT_EQ(kpi("Ingresos · Hoy", 2), earnedBefore);
}

TEST_F(SalesHistory, FiltersCombineWithoutRequestsAndAreForgottenOnLeaving) {
  storedSale("v21")["payment_method"] = " CARD ";
  open("sales");
  choose("sal-metodo", "Tarjeta");
  EXPECT_TRUE(shows("8 de 22 ventas"));
  choose("sal-periodo", "Últimos 7 días");
  retype("sal-buscar", " LUCÍA");
  EXPECT_THAT(zoneIds("sal-ver:"), ElementsAre("sal-ver:v17", "sal-ver:v15"));

  press("sal-metodo");
  photograph("sales-filters");
  press("sal-ver:v17");  // only closes the list
  EXPECT_THAT(zoneIds("sal-ddopt:"), IsEmpty());
  retype("sal-buscar", "nadie");
  EXPECT_TRUE(shows("Sin resultados con los filtros actuales."));
  EXPECT_THAT(takeRequests(), IsEmpty());

  press("sal-limpiar");
  // The whole text is compared, because a filtered count such as "8 de 22 ventas" also contains
  // "22 ventas".
  EXPECT_THAT(texts(), Contains("22 ventas"));
  choose("sal-periodo", "Hoy");
  // Going to the page already open keeps the filters, while a visit to another page clears them.
  go("sales");
  EXPECT_TRUE(shows("3 de 22 ventas"));
  go("profit");
  go("sales");
  EXPECT_FALSE(canPress("sal-limpiar"));
}

TEST_F(SalesHistory, AFilterBarScrolledOutOfSightTakesNoPress) {
  open("sales");
  for (int i = 0; i < 4; ++i) {
    texts();
    wheel(Wheel::down);
  }
  for (const char* id : {"sal-buscar", "sal-metodo", "sal-periodo"}) EXPECT_THAT(zoneIds(id), IsEmpty());
}

TEST_F(SalesHistory, TheDetailShowsTheWholeSaleAndPrintsWithoutAskingAgain) {
  // An invoice number of "undefined" counts as missing, so the invoice id takes its place. A
  // barber who can't be found is shown by the plain word Barbero. The line's total of 0 is
  // replaced by 2 × 7,50 = 15,00.
  storedSale("v21").update({{"invoice_id", "F-7"}, {"invoice_number", "undefined"}, {"barber_id", "gone"}});
  storedSale("v21")["items"][0].update({{"quantity", 2}, {"unit_price", 7.5}, {"total", 0}});
  open("sales");
  press("sal-ver:v21");
  photograph("sale-detail");
  EXPECT_THAT(after("Barbero:", 9), ElementsAre("Barbero", "Método de pago:", "Tarjeta", "Estado:", "Completada",
                                                "Factura:", "F-7", "Corte clásico x2", "€ 15,00"));
  press("sal-det-imprimir");
  EXPECT_THAT(printer.takeJob(), HasSubstr("Peine de madera"));
  // One request covers both the view and the print, since the detail already holds the lines.
  EXPECT_THAT(takeRequests(), ElementsAre("GET /api/sales/v21"));
  EXPECT_TRUE(canPress("sal-det-cerrar"));
  key(Key::enter);
  EXPECT_FALSE(canPress("sal-det-cerrar"));
}

TEST_F(SalesHistory, ASaleWhoseLinesCannotBeFetchedIsNotPrinted) {
  open("sales");
  refuse("GET /api/sales/v21");
  press("sal-imprimir:v21");
  EXPECT_EQ(status(), "No se pudo imprimir el ticket: avería");

  // The print used up the first refusal, so the view needs its own. The detail then opens without
  // lines, and printing from it gets the sale again instead of sending an empty copy.
  refuse("GET /api/sales/v21");
  press("sal-ver:v21");
  EXPECT_EQ(status(), "No se pudo cargar la venta: avería");
  EXPECT_TRUE(shows("Sin líneas de detalle."));
  press("sal-det-imprimir");
  EXPECT_THAT(printer.takeJob(), HasSubstr("Cera mate")) << "the first job is the whole copy";
}

TEST_F(SalesHistory, ALongSaleShowsTheLinesThatFitInEachDialog) {
  json& lines = storedSale("v22")["items"];
  // The new array is built in full before it replaces the old one, so lines[0] is still there to
  // be copied. Of the 40 lines the sale detail shows 9, the wizard 6 and the returns view 10, and
  // a last row counts the rest.
  lines = json::array_t(40, lines[0]);
  size = smallestWindow;
  open("sales");

  press("sal-ver:v22");
  photograph("sale-detail-long");
  EXPECT_TRUE(shows("… y 31 línea(s) más"));
  press("sal-det-cerrar");

  press("sal-anular:v22");
  // Confirming with no reason brings up the message, so the 34 hidden lines are counted with it on
  // screen.
  press("dev-confirmar");
  photograph("wizard-reason");
  EXPECT_TRUE(shows("… y 34 línea(s) más"));
  type("Error");
  key(Key::enter);

  go("sales/returns");
  press("dev-ver:v22");
  photograph("refund-long");
  EXPECT_TRUE(shows("… y 30 línea(s) más"));
  press("dev-ver-cerrar");
}

TEST_F(SalesHistory, EachScreenAnnouncesARefreshOnlyWhenItWorked) {
  struct Screen {
    std::string route, prefix, request, notice;
  };
  // Each request named here is one that its screen loads, and its failure alone must hold back the
  // notice.
  const Screen screens[]{
      {"sales", "sal", "GET /api/sales", "Ventas actualizadas."},
      {"sales/returns", "dev", "GET /api/sales/refunds/list", "Devoluciones actualizadas."},
      {"sales/debts", "deu", "GET /api/sales/debts/paid", "Deudas actualizadas."},
      {"profit", "pro", "GET /api/barbers", "Ganancias actualizadas."},
  };
  signIn(standin::emptyShopEmail);
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.route);
    go(screen.route);
    photograph("empty-" + screen.prefix);
    press(screen.prefix + "-refrescar");
    EXPECT_EQ(status(), screen.notice);
    refuse(screen.request);
    press(screen.prefix + "-refrescar");
    // The earlier notice has to go, or the failed refresh would still look like a success.
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(shows("avería"));
    press(screen.prefix + "-reintentar");
    EXPECT_FALSE(shows("avería"));
  }
}

}  // namespace
