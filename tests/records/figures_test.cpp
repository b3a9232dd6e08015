#include "platform/clock.h"
#include "records/badges.h"
#include "records_journey.h"

namespace {

class Figures : public RecordsJourney {
public:
  void addSale(std::string_view day, double total, std::string_view status = "completed",
               const json& more = json::object()) {
    json sale{{"id", "x" + std::to_string(sales.size())}, {"created_at", day}, {"total", total}, {"status", status}};
    sale.update(more);
    sales.push_back(sale);
    // The standing answer from the previous call is dropped first, as it holds the shorter list.
    // Other prepared faults go with it, so set those up after the last sale.
    service.clearFaults();
    service.answer("GET /api/sales", 200, sales.dump(), standin::always);
  }

  json sales = json::array();
};

// Powers of two, so that each sum says exactly which sales went into it. The clock moves on without any reload.
TEST_F(Figures, FollowTheClockAcrossAWeekAndAMonthBoundary) {
  addSale("2025-06-23 09:00", 1);  // a Monday
  addSale("2025-06-24T23:59:59Z", 2);
  addSale("2025-06-29 10:00", 4);  // a Sunday
  addSale("2025-06-30 00:00", 8);
  addSale("2025-07-01", 16);
  addSale("2025-06-30", 32, "Completed");  // these two count only as earnings
  addSale("2025-06-30", 64, "pending");
  addSale("2025-06-30", 128, " REFUNDED ");
  addSale("2025-06", 256);

  struct Day {
    Date date;
    Texts history;   // today, this week, this month, average
    Texts earnings;  // today, seven days, this month
  };
  // On 30 June, a Monday, the history has 8 for the day and the week and 1+2+4+8 = 15 for the
  // month, averaging 15 / 4 = 3,75. Earnings add the 32 and 64: 104 today, 110 from 24 June, 111
  // for the month. A day later the seven days start on the 25th and the 2 drops out, so its date
  // is read as written, with no shift of time zone. Without sales the average is 0,00.
  const Day days[]{
      {{2025, 6, 29}, {"€ 4,00", "€ 7,00", "€ 7,00", "€ 2,33"}, {"€ 4,00", "€ 7,00", "€ 7,00"}},
      {{2025, 6, 30}, {"€ 8,00", "€ 8,00", "€ 15,00", "€ 3,75"}, {"€ 104,00", "€ 110,00", "€ 111,00"}},
      {{2025, 7, 1}, {"€ 16,00", "€ 24,00", "€ 16,00", "€ 16,00"}, {"€ 16,00", "€ 124,00", "€ 16,00"}},
      {{2025, 8, 1}, {"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"}, {"€ 0,00", "€ 0,00", "€ 0,00"}},
  };

  open("sales");
  for (const Day& day : days) {
    platform::fixClock(DateTime{day.date});
    Texts shown;
    for (const char* card : {"Ventas hoy", "Esta semana", "Este mes", "Ticket medio"})
      shown.push_back(kpi(card, 1).at(0));
    EXPECT_EQ(shown, day.history) << day.date.iso();
  }

  go("profit");
  for (const Day& day : days) {
    platform::fixClock(DateTime{day.date});
    Texts shown;
    for (const std::string period : {"Hoy", "Últimos 7 días", "Este mes"}) {
      // The number of figures read so far is also the index of the next period's button.
      press("pro-filtro:" + std::to_string(shown.size()));
      shown.push_back(kpi("Ingresos · " + period, 1).at(0));
    }
    EXPECT_EQ(shown, day.earnings) << day.date.iso();
  }
}

TEST_F(Figures, EarningsAreGroupedLargestFirstAndTiesKeepTheirOrder) {
  // Blanks are ignored in ids and methods, and so is case in methods: b1 earns 4 + 3 = 7 and cash
  // 5 + 4 = 9. The unknown barber and the unassigned sale tie at 5, and the unknown one came
  // first. The 9 of 12 June shows just in the seven-day chart, as the page opens on today.
  addSale("2025-06-18", 4, "completed", {{"barber_id", "gone"}, {"payment_method", ""}});
  addSale("2025-06-18", 1, "completed", {{"barber_id", "gone"}, {"payment_method", "otro"}});
  addSale("2025-06-18", 5, "completed", {{"barber_id", " "}, {"payment_method", "CASH"}});
  addSale("2025-06-18", 4, "completed", {{"barber_id", "b1"}, {"payment_method", " cash "}});
  addSale("2025-06-18", 3, "completed", {{"barber_id", " b1"}, {"payment_method", "vale"}});
  addSale("2025-06-12", 9);
  size.h = 1400;
  open("profit");
  EXPECT_THAT(after("Por barbero", 12), ElementsAre("Barbero", "Ventas", "Ingresos", "Álex Montero", "2", "€ 7,00",
                                                    "Barbero", "2", "€ 5,00", "Sin asignar", "1", "€ 5,00"));
  EXPECT_THAT(after("Método", 7), ElementsAre("Ingresos", "Efectivo", "€ 9,00", "Otro", "€ 5,00", "vale", "€ 3,00"));
  EXPECT_THAT(after("Ingresos por día · últimos 7 días", 9),
              ElementsAre("€ 9,00", "jue 12", "vie 13", "sáb 14", "dom 15", "lun 16", "mar 17", "€ 17,00", "mié 18"));
}

TEST_F(Figures, TheEarningsKeepTheirPeriodAndTheirLastCountOfServices) {
  open("profit");
  press("pro-filtro:1");
  photograph("earnings");
  EXPECT_THAT(takeRequests(), IsEmpty());
  go("sales");
  // The service list fails on the second visit, so the 8 must come from the first load.
  refuse("GET /api/services");
  go("profit");
  EXPECT_TRUE(shows("INGRESOS · ÚLTIMOS 7 DÍAS"));
  EXPECT_THAT(kpi("Servicios en carta", 1), ElementsAre("8"));
}

TEST(SaleStatus, IsLabelledWhateverItsCaseOrShownAsItCame) {
  const std::pair<const char*, const char*> labels[]{{" Completed ", "Completada"},
                                                     {"REFUNDED", "Devuelta"},
                                                     {"undefined", "—"},
                                                     {"  ", "—"},
                                                     {" En_espera", " En_espera"}};
  // Blanks and case are ignored for the lookup only: an unknown status comes back with its leading
  // space.
  for (const auto& [status, label] : labels) EXPECT_EQ(records::estadoVentaDef(status).texto, label);
}

}  // namespace
