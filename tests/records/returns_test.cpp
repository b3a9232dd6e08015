/*
 * Follows the return of a sale through the wizard, the list of returns and the detail view, and
 * checks the page count apart from any screen. Some steps change the service's stored sales after
 * the page has loaded, so the app acts on a copy that is out of date. A refusal is used up by one
 * request, and the next try succeeds.
 */
#include "records/returns.h"

#include "records_journey.h"

namespace {

class Returns : public RecordsJourney {};

TEST_F(Returns, TheWizardFindsASaleInsistsOnAReasonAndKeepsItAfterAFailure) {
  open("sales/returns");
  photograph("returns");
  press("dev-nueva");
  photograph("wizard-list");
  for (int i = 0; i < 20; ++i) wheel(Wheel::down);
  EXPECT_TRUE(canPress("dev-sel:v1"));
  EXPECT_FALSE(canPress("dev-sel:v22"));

  type("15/06x");
  // Nothing matches, so Enter has no sale to pick and the list stays.
  key(Key::enter);
  EXPECT_TRUE(shows("No hay ventas que coincidan."));
  key(Key::backspace);
  EXPECT_THAT(zoneIds("dev-sel:"), ElementsAre("dev-sel:v15")) << "v16, of the same day, is already returned";
  key(Key::enter);

  service.clearRequests();
  type("  ");
  key(Key::enter);
  EXPECT_TRUE(shows("El motivo de la devolución es obligatorio"));
  EXPECT_THAT(takeRequests(), IsEmpty());

  // The reason holds 200 characters. The two spaces typed before take up room, so 198 x's fit, and
  // the spaces are trimmed from what is stored.
  type(std::string(210, 'x'));
  EXPECT_FALSE(shows("es obligatorio"));
  refuse("POST /api/sales/v15/refund");
  key(Key::enter);
  EXPECT_TRUE(shows("avería"));
  key(Key::enter);
  EXPECT_EQ(storedSale("v15")["refund_reason"], std::string(198, 'x'));
  EXPECT_TRUE(canPress("dev-ver:v15"));
}

TEST_F(Returns, ASaleReturnedElsewhereMeanwhileIsRefused) {
  open("sales");
  storedSale("v22")["status"] = "refunded";
  press("sal-anular:v22");
  EXPECT_EQ(status(), "Esta venta ya fue devuelta.");

  go("sales/returns");
  press("dev-nueva");
  storedSale("v21")["status"] = "refunded";
  press("dev-sel:v21");
  // The whole text is compared, because shows() accepts a part and would also match the status
  // message that ends in a full stop.
  EXPECT_THAT(texts(), Contains("Esta venta ya fue devuelta"));
  EXPECT_FALSE(canPress("dev-confirmar"));
  key(Key::escape);
  EXPECT_TRUE(canPress("dev-nueva"));
}

TEST_F(Returns, TheViewOpensOnlyOnceItsSaleHasBeenFetched) {
  open("sales/returns");
  refuse("GET /api/sales/v5");
  press("dev-ver:v5");
  EXPECT_EQ(status(), "No se pudo cargar la devolución: avería");
  press("dev-ver:v5");
  photograph("refund");
  EXPECT_THAT(after("Total devuelto:", 3), ElementsAre("-€ 19,90", "Brocha de afeitar x1", "€ 19,90"));
  pressAt({5, 5});
  EXPECT_FALSE(canPress("dev-ver-cerrar"));
}

TEST_F(Returns, PagingStopsAtBothEnds) {
  for (json& sale : service.data()["sales"]) sale["status"] = "refunded";
  open("sales/returns");
  EXPECT_THAT(zoneIds("dev-pag-"), IsEmpty()) << "the pager is out of sight";
  scrollTo("dev-pag-prev");
  // The 22 sales make two pages of 15. Going back from the first page or on from the last sends
  // nothing, which leaves one request.
  press("dev-pag-prev");
  press("dev-pag-next");
  photograph("returns-paged");
  EXPECT_TRUE(shows("2 / 2"));
  press("dev-pag-next");
  EXPECT_THAT(takeRequests(), ElementsAre("GET /api/sales/refunds/list?page=2&limit=15"));
}

TEST(ReturnPages, AreCountedWhateverTheServiceClaims) {
  struct Case {
    std::int64_t total, limit, rows, pages;
  };
  // A limit of 0 with 30 in all still gives 2 pages. When the total is lower than the rows
  // received, the rows count: 20 at 15 a page make 2. In the last case, adding limit - 1 before
  // dividing would overflow; half of INT64_MAX, rounded up, is 2 to the power of 62.
  for (const Case c :
       {Case{0, 0, 0, 1}, {30, 0, 15, 2}, {0, 15, 20, 2}, {-5, -1, 0, 1}, {INT64_MAX, 2, 1, 1LL << 62}}) {
    const RefundsResp answer{.Data = std::vector<Sale>(c.rows), .Pagination = {.Limit = c.limit, .Total = c.total}};
    EXPECT_EQ(records::devTotalPaginas(answer), c.pages) << c.total;
  }
}

}  // namespace
