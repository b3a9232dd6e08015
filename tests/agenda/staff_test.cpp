/*
 * Covers the staff screens: the production panel, the time clock and what each shows on errors or
 * in an empty shop. Tests sign in as the account they need, move between routes, and check
 * requests, status text and painted text. Several pin the clock, because shift lengths and the
 * period totals are worked out from it. The Staff fixture adds one helper that reads the texts
 * painted next to a label.
 */
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/files.h"
#include "support/journey.h"

namespace {

using nlohmann::json;

constexpr const char* refusal = R"({"error": "Servicio en mantenimiento"})";

class Staff : public Journey {
protected:
  // The `count` texts painted after the last one that reads `label`.
  std::vector<std::string> after(std::string_view label, int count) {
    const std::vector<std::string> all = texts();
    // Searching backwards finds the last match, and base() of a reverse iterator points one past
    // it, at the text that follows. With {"HOY", "a", "HOY", "b"}, after("HOY", 2) gives {"b"}. A
    // label that is not painted gives begin(), so the first texts come back instead of none.
    const auto next = std::ranges::find(all.rbegin(), all.rend(), label).base();
    // The count is cut to what remains, so a label near the end cannot run past the list.
    return {next, next + std::min<std::ptrdiff_t>(count, all.end() - next)};
  }
};

TEST_F(Staff, AnAppointmentIsChargedFromTheProductionPanel) {
  open("barber-panel", standin::employeeEmail);
  photograph("production-employee");
  press("prod-atender:a4");
  EXPECT_EQ(status(), "Cita cargada en el carrito: Íñigo Peña");
  press("pos-pago:1");
  press("cobrar");
  // The appointment, its service and its customer must all pass through the cart into the sale,
  // since that ties the charge to a4.
  const json sale = lastRequest("POST").json();
  EXPECT_EQ(sale["appointment_id"], "a4");
  EXPECT_EQ(sale["service_id"], "s4");
  EXPECT_EQ(sale["customer_id"], "c3");
  go("barber-panel");
  // Once charged, a4 cannot be charged again, and its sale number appears in the panel.
  EXPECT_FALSE(canPress("prod-atender:a4"));
  EXPECT_TRUE(shows("V-00023"));
}

TEST_F(Staff, AnEmployeeWhoIsNoBarberSeesNobodyElsesTakings) {
  open("barber-panel", standin::unlinkedEmployeeEmail);
  press("prod-reintentar");
  EXPECT_TRUE(shows("Tu usuario no está vinculado a ningún barbero."));
  service.answer("GET /api/barber-panel/me", 503, refusal);
  press("prod-reintentar");
  EXPECT_TRUE(shows("Servicio en mantenimiento"));
  // Neither the missing link nor the failed lookup may lead to a production request, which could
  // show another barber's figures.
  EXPECT_THAT(takeRequests(), Not(Contains(HasSubstr("production"))));

  // The account is linked by barber name, ignoring the leading space and the capitals. The next
  // retry then asks for b3's production.
  service.data()["barbers"][2]["name"] = " NURIA beltrán";
  press("prod-reintentar");
  EXPECT_EQ(takeRequests().back(), "GET /api/barber-panel/production?barber_id=b3");
}

TEST_F(Staff, AnotherBarberIsPickedOverAnErrorAndStaysPicked) {
  service.answer("GET /api/barber-panel/production", 503, refusal);
  open("barber-panel");
  EXPECT_TRUE(shows("Servicio en mantenimiento"));
  // The selector has to work while the error is shown, and the choice survives leaving the screen.
  choose("prod-selector", "Lucía Ferrán");
  go("home");
  go("barber-panel");
  EXPECT_THAT(zoneIds("prod-atender:"), ElementsAre("prod-atender:a5", "prod-atender:a12"));
  press("prod-selector");
  photograph("production");
}

TEST_F(Staff, ARefreshNoticeIsOnlyWrittenAfterAGoodLoad) {
  const std::array<const char*, 4> cases[] = {
      {"home", "home-refrescar", "GET /api/appointments/dashboard/stats", "Panel actualizado."},
      {"barber-panel", "prod-refrescar", "GET /api/barber-panel/production", "Producción actualizada."},
      {"time-control", "hor-refrescar", "GET /api/time/records", "Control horario actualizado."},
  };
  signIn();
  for (const auto& [route, button, request, notice] : cases) {
    go(route);
    press(button);
    EXPECT_EQ(status(), notice);
    service.answer(request, 503, refusal);
    press(button);
    // A failed refresh empties the status line, otherwise the notice of the earlier good load
    // would stand beside the error.
    EXPECT_EQ(status(), "") << route;
    EXPECT_TRUE(shows("Servicio en mantenimiento")) << route;
  }
}

TEST_F(Staff, AShopWithoutRecordsSaysSo) {
  // "home" has to stay last, because the button pressed after the loop belongs to that screen.
  const std::array<const char*, 2> cases[] = {
      {"appointments", "No hay barberos activos. Crea el primero para poder agendar."},
      {"barber-panel", "No hay barberos activos."},
      {"time-control", "No hay registros de horario"},
      {"home", "No hay citas próximas."},
  };
  signIn(standin::emptyShopEmail);
  for (const auto& [route, message] : cases) {
    go(route);
    EXPECT_TRUE(shows(message)) << route;
    photograph(std::string("empty-") + route);
  }
  press("home-ir-agenda");
  EXPECT_EQ(app.ui.ruta, "appointments");
}

TEST_F(Staff, ClocksInAndOut) {
  open("time-control");  // somebody else's shift is open
  press("hor-fichar");
  EXPECT_THAT(takeRequests(), ElementsAre("POST /api/time/clock-in", "GET /api/time/records"));
  EXPECT_EQ(status(), "Fichaje de entrada registrado.");
  photograph("time-clock");

  platform::fixClock(DateTime{sampleMoment.date, 12, 25});
  // The failed clock-out leaves the shift open, so pressing the same button again clocks out and
  // not in.
  service.answer("POST /api/time/clock-out", 503, refusal);
  press("hor-fichar");
  EXPECT_EQ(status(), "No se pudo fichar la salida: Servicio en mantenimiento");
  press("hor-fichar");
  EXPECT_EQ(status(), "Fichaje de salida registrado.");
  EXPECT_TRUE(shows("Fichar entrada"));
  EXPECT_THAT(after("HOY", 2), ElementsAre("1h 05m", "2 fichajes"));
}

TEST_F(Staff, ShiftsAreSummedByPeriodAndByEmployee) {
  // With today at Wednesday 18 June, the week starts on Monday 16 and gives 30 + 10 = 40 minutes.
  // The month adds the 80 of Sunday 15, making 120. The shift of the 19th is still ahead and the
  // one of 31 May is too old, so neither counts in a period.
  service.answer("GET /api/time/records", 200, R"([
    {"user_name": "Zoe", "clock_in": "2025-06-19 09:00:00", "total_minutes": 60},
    {"user_name": " Zoe ", "clock_in": "2025-06-16 09:00:00", "total_minutes": 30},
    {"user_id": "u7", "user_name": "ana", "clock_in": "2025-06-15 09:00:00", "total_minutes": 80},
    {"user_id": "u7", "user_name": "Ana María", "clock_in": "2025-06-18 09:00:00", "total_minutes": 10},
    {"clock_in": "2025-05-31 09:00:00", "total_minutes": 120}])");
  open("time-control");
  EXPECT_THAT(after("HOY", 8),
              ElementsAre("0h 10m", "1 fichaje", "SEMANA", "0h 40m", "2 fichajes", "MES", "2h 00m", "3 fichajes"));
  // Employee totals take every record. Shifts group by user id, or by trimmed name without one,
  // and a missing name shows as "Empleado". Longest total comes first; ana and Zoe tie at 90
  // minutes and are ordered by name regardless of capitals.
  EXPECT_THAT(after("Último fichaje", 12),
              ElementsAre("Empleado", "1", "2h 00m", "31/05/2025 09:00", "ana", "2", "1h 30m", "18/06/2025 09:00",
                          "Zoe", "2", "1h 30m", "19/06/2025 09:00"));
  // Totals follow the clock with no new request. Periods compare days, not hours: at 00:01 the
  // 09:00 shift of the 19th already counts as today.
  platform::fixClock(DateTime{{2025, 6, 19}, 0, 1});
  EXPECT_THAT(after("HOY", 1), ElementsAre("1h 00m"));
}

TEST_F(Staff, AnEmptyExportKeepsTheLastGoodFile) {
  open("time-control");
  const std::string path = sandbox.path("control-horario.xlsx");
  press("hor-exportar");
  EXPECT_EQ(status(), "Excel guardado en " + path);
  EXPECT_THAT(takeRequests(), ElementsAre("GET /api/time/export"));
  // An empty body with status 200 is treated as a failed export, so nothing is written over the
  // earlier file.
  service.answer("GET /api/time/export", 200, "");
  press("hor-exportar");
  EXPECT_EQ(status(), "No se pudo exportar el control horario: respuesta vacía del servidor");
  // An xlsx file is a ZIP archive, and those begin with "PK".
  EXPECT_THAT(platform::readFile(path).value_or(""), StartsWith("PK"));
}

}  // namespace
