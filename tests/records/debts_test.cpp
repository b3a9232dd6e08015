#include "records_journey.h"

namespace {

class Debts : public RecordsJourney {};

TEST_F(Debts, APaymentIsRefusedAndThenAccepted) {
  open("sales/debts");
  photograph("debts");
  EXPECT_THAT(kpi("Deuda total", 1), ElementsAre("€ 72,90"));
  press("deu-pagar:v7");
  EXPECT_TRUE(shows("V-00007 · Raúl Castaño · € 25,00"));
  // Enter alone must send nothing, because no payment method has been chosen yet.
  key(Key::enter);
  EXPECT_THAT(takeRequests(), IsEmpty());

  // A 200 with success set to false is still a refusal. The message stays in the dialog and is
  // gone when it is opened again; this answer serves one request, so the card payment below goes
  // through.
  service.answer("POST /api/sales/debts/pay/v7", 200, R"({"success": false, "message": "La caja está cerrada"})");
  press("deu-pago-cash");
  photograph("debt-payment");
  EXPECT_TRUE(shows("La caja está cerrada"));
  EXPECT_EQ(status(), "");
  key(Key::escape);

  press("deu-pagar:v7");
  EXPECT_FALSE(shows("La caja está cerrada"));
  press("deu-pago-card");
  EXPECT_EQ(lastRequest("POST /api/sales/debts/pay/v7").json(), json({{"payment_method", "card"}}));
  EXPECT_EQ(status(), "Deuda V-00007 cobrada correctamente (Tarjeta).");
  // 72,90 less the 25,00 of V-00007.
  EXPECT_THAT(kpi("Deuda total", 1), ElementsAre("€ 47,90"));
  EXPECT_THAT(zoneIds("deu-pagar:"), ElementsAre("deu-pagar:v10", "deu-pagar:v13"));
}

TEST_F(Debts, OnlyACashOrUnnamedPaymentIsListedAsCash) {
  size.h = 1400;
  open("sales/debts");
  const std::pair<const char*, const char*> labels[]{
      {"cash", "Efectivo"}, {" ", "Efectivo"}, {"Card", "Tarjeta"}, {"transfer", "Transferencia"}, {"vale", "vale"}};
  for (const auto& [method, label] : labels) {
    service.data()["debt_payments"][0]["payment_method"] = method;
    press("deu-refrescar");
    EXPECT_THAT(after("V-00004", 5), ElementsAre("Raúl Castaño", "€ 39,90", "28/05/2025", label, "Marta Quintana"));
  }
}

TEST_F(Debts, ThePageScrollsToTheBottomOfItsLastCard) {
  size = smallestWindow;
  const int pageBottom = size.h - 36;  // above the status line and the page's margin
  open("sales/debts");
  texts();
  // Turning on after the end must change nothing: an uncapped scroll would lift the footer above
  // the page's bottom.
  for (int i = 0; i < 30; ++i) wheel(Wheel::down);

  const auto& all = painted();
  const auto footer = std::ranges::find_if(all, [](const auto& t) { return t.text.starts_with("Total cobrado: "); });
  ASSERT_NE(footer, all.end());
  EXPECT_EQ(footer->rect.bottom(), pageBottom);
}

}  // namespace
