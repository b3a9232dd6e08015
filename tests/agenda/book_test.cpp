/*
 * Walks the appointment book through booking, editing, deleting, filtering and moving between
 * days, as an administrator and as an employee. The Book fixture opens the screen first; tests
 * then act on zones named by barber, hour or appointment id and check the requests sent, the
 * status line and the service's data. Failures are queued on the service just before the press
 * they should hit. The two employee tests use Journey directly, because they must open the book
 * under another account.
 */
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "support/journey.h"

namespace {

using nlohmann::json;

constexpr const char* refusal = R"({"error": "Servicio en mantenimiento"})";

class Book : public Journey {
protected:
  Book() { open("appointments"); }

  // Numbers start at 1 to match the ids on screen: appointment(3) is element 2 of the list, shown
  // as a3.
  json& appointment(int number) { return service.data()["appointments"][number - 1]; }

  // The requests that change something.
  std::vector<std::string> takeChanges() {
    std::vector<std::string> lines = takeRequests();
    // Lookups and reloads are left out, so a test can demand that an action changed nothing, or
    // exactly one thing, however often the screen reads.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("GET "); });
    return lines;
  }
};

TEST_F(Book, AnAppointmentIsBookedRestatedEditedAndDeleted) {
  photograph("book");
  press("age-slot:b3:14");
  choose("age-dd:customer_id", "Carlos Medina · 600 000 201");
  choose("age-dd:service_id", "Corte y barba — € 25,00 (45 min)");
  // The availability lookup depends on the duration: 30 minutes when the form opens, then 45 once
  // the service is chosen. Picking the customer asks for nothing.
  EXPECT_THAT(takeRequests(),
              ElementsAre("GET /api/appointments/availability?date=2025-06-18&barber_id=b3&duration=30",
                          "GET /api/appointments/availability?date=2025-06-18&barber_id=b3&duration=45"));
  EXPECT_TRUE(shows("14:00"));
  // The chosen gap replaces the 14:00 of the pressed slot, so the body carries 09:30. The notes
  // arrive trimmed and the price comes from the service.
  press("age-hueco:1");
  retype("age-campo:notes", " Con prisa ");
  photograph("appointment-new");
  press("age-guardar");
  json body = json::parse(R"({"barber_id": "b3", "start_time": "2025-06-18 09:30:00", "price": 25,
    "status": "confirmed", "notes": "Con prisa", "customer_name": "", "customer_phone": "", "customer_id": "c1",
    "service_id": "s2"})");
  EXPECT_EQ(lastRequest("POST /api/appointments").json(), body);
  EXPECT_EQ(status(), "Cita creada.");
  service.clearRequests();

  // The appointment must not count as a clash with itself when its own hour is checked.
  press("age-cita:a19");
  EXPECT_FALSE(shows("Esa hora no está libre"));
  press("age-campo:notes");
  // Notes are compared after trimming, so an added space is no change and no request goes out.
  type(" ");
  key(Key::enter);
  EXPECT_EQ(status(), "Sin cambios en la cita.");
  EXPECT_THAT(takeChanges(), IsEmpty());

  press("age-cita:a19");
  choose("age-dd:status", "En curso");
  key(Key::enter);
  // When only the status differs, a short request goes to the status address. Any other edit sends
  // the whole appointment, as the next step does.
  EXPECT_EQ(lastRequest("PUT").json(), (json{{"status", "in_progress"}}));
  EXPECT_THAT(takeChanges(), ElementsAre("PUT /api/appointments/a19/status"));
  EXPECT_EQ(status(), "Estado de la cita actualizado.");

  press("age-cita:a19");
  choose("age-dd:service_id", "Corte clásico — € 15,00 (30 min)");  // an edit keeps its price
  choose("age-dd:status", "Pendiente");
  retype("age-campo:hora", "16:00");
  // The clash warning does not block Enter. The attempt is then refused with another message, and
  // the form stays open for correction.
  EXPECT_TRUE(shows("Esa hora no está libre"));
  key(Key::enter);
  EXPECT_TRUE(shows("El barbero ya tiene una cita a esa hora"));
  press("age-dd:customer_id");
  photograph("appointment-edit");
  // Escape closes only the open list here, since the form's hour field is still used next.
  key(Key::escape);
  // Single digits are padded: "9:5" is sent as 09:05:00.
  retype("age-campo:hora", "9:5");
  key(Key::enter);
  // Laid over the body of the creation, so the price is still expected to be 25 although the new
  // service costs 15.
  body.update({{"start_time", "2025-06-18 09:05:00"}, {"status", "pending"}, {"service_id", "s1"}});
  EXPECT_EQ(lastRequest("PUT /api/appointments/a19").json(), body);
  EXPECT_EQ(status(), "Cita actualizada.");
  service.clearRequests();

  press("age-cita:a19");
  press("age-borrar");
  EXPECT_TRUE(shows("Se borrará la cita de Carlos Medina (mié, 18 jun 09:05)."));
  // Only the first delete fails. The confirmation stays open with the error and Enter repeats it,
  // hence two DELETE lines below.
  service.answer("DELETE /api/appointments/a19", 503, refusal);
  press("age-conf-si");
  EXPECT_TRUE(shows("Servicio en mantenimiento"));
  photograph("appointment-confirm");
  key(Key::enter);
  EXPECT_THAT(takeChanges(), ElementsAre("DELETE /api/appointments/a19", "DELETE /api/appointments/a19"));
  EXPECT_EQ(status(), "Cita eliminada.");
  EXPECT_THAT(zoneIds("age-cita:a19"), IsEmpty());
  EXPECT_TRUE(canPress("age-nueva"));
}

TEST_F(Book, WrongValuesAreNamedAndNothingIsSent) {
  // Each row holds a field, a bad value and its message. 30 February has the right form but no
  // such day, 24:00 is past the last hour, and "1,2,3" has two commas.
  const std::array<const char*, 3> cases[] = {
      {"age-campo:fecha", "2025-02-30", "La fecha no es válida (usa AAAA-MM-DD)."},
      {"age-campo:hora", "24:00", "La hora no es válida (usa HH:MM)."},
      {"age-campo:price", "1,2,3", "El precio no es válido."},
  };
  for (const auto& [field, value, message] : cases) {
    press("age-nueva");
    retype(field, value);
    key(Key::enter);
    EXPECT_TRUE(shows(message)) << value;
    // Discards the form, so the wrong value does not reach the next case.
    key(Key::escape);
  }
  press("age-nueva");
  choose("age-dd:barber_id", "— Selecciona un barbero —");
  key(Key::enter);
  EXPECT_TRUE(shows("Selecciona un barbero."));
  EXPECT_THAT(takeChanges(), IsEmpty());
}

TEST_F(Book, ANewAppointmentStartsAtTheNextQuarter) {
  // 10:07 goes up to 10:15, 00:00 is already a quarter and stays, and 23:50 rolls over to midnight
  // of the next day.
  const std::tuple<int, int, const char*> cases[] = {
      {10, 7, "2025-06-18 10:15:00"}, {0, 0, "2025-06-18 00:00:00"}, {23, 50, "2025-06-19 00:00:00"}};
  for (const auto& [hour, minute, start] : cases) {
    // The clock must be set before the form opens, because the proposed start is worked out from
    // it.
    platform::fixClock(DateTime{sampleMoment.date, hour, minute});
    press("age-nueva");
    key(Key::enter);
    EXPECT_EQ(lastRequest("POST").json()["start_time"], start);
    EXPECT_EQ(status(), "Cita creada.");
  }
  // On a day other than today the proposal is 10:00, although the clock still reads 23:50.
  press("age-prev");
  press("age-nueva");
  key(Key::enter);
  EXPECT_EQ(lastRequest("POST").json()["start_time"], "2025-06-17 10:00:00");
}

TEST_F(Book, TheGridWidensForActiveAppointmentsAndTheRestAreHistory) {
  appointment(3)["start_time"] = "2025-06-18 07:30:00";
  // Appointment 1 must not widen the grid: the first slot below is hour 7, from the 07:30 of
  // appointment 3, and not hour 5.
  appointment(1)["start_time"] = "2025-06-18 05:00:00";
  // Status is matched exactly, so the capitals make this one inactive. It leaves the grid and is
  // listed in the history with its raw text.
  appointment(4)["status"] = "PENDING";
  press("age-hoy");
  EXPECT_EQ(zoneIds("age-slot:").front(), "age-slot:b1:7");
  EXPECT_TRUE(canPress("age-cita:a3"));
  EXPECT_THAT(zoneIds("age-cita:a4"), IsEmpty());
  scrollTo("age-ver:a7");
  EXPECT_TRUE(shows("PENDING"));
  photograph("book-history");
  press("age-ver:a4");
  EXPECT_TRUE(shows("Editar cita"));
}

TEST_F(Book, AFilteredBarberWhoIsGoneLeavesTheFilter) {
  choose("age-filtro", "Lucía Ferrán");
  EXPECT_THAT(zoneIds("age-cita:"), ElementsAre("age-cita:a5"));
  // The filter works on appointments already loaded, so changing it needs no request.
  EXPECT_THAT(takeRequests(), IsEmpty());
  // Takes barber b3 out. Once the next day is loaded, the filter drops, b2's column is back and a
  // new appointment falls to b1.
  service.data()["barbers"].erase(2);
  press("age-next");
  EXPECT_TRUE(canPress("age-slot:b2:9"));
  press("age-nueva");
  key(Key::enter);
  EXPECT_EQ(lastRequest("POST").json()["barber_id"], "b1");
}

TEST_F(Book, TheFilterWorksOverAnErrorAndTheDaySurvivesNavigation) {
  service.answer("GET /api/appointments", 503, refusal);
  press("age-next");
  EXPECT_TRUE(shows("Servicio en mantenimiento"));
  choose("age-filtro", "Diego Salcedo");
  press("age-reintentar");
  EXPECT_THAT(zoneIds("age-cita:"), ElementsAre("age-cita:a11"));
  go("home");
  go("appointments");
  // Coming back keeps the day but not the filter: a10 is listed again beside a11.
  EXPECT_THAT(zoneIds("age-cita:"), ElementsAre("age-cita:a10", "age-cita:a11"));
}

TEST_F(Book, AnAppointmentIsEditedTwiceFromTheDashboard) {
  go("home");
  photograph("home");
  press("home-cita:a3");
  retype("age-campo:hora", "18:00");
  key(Key::enter);
  // The second form must start from the saved record. An edit sends every field, so a stale copy
  // would put the old hour back.
  press("home-cita:a3");
  retype("age-campo:notes", "Llega tarde");
  key(Key::enter);
  EXPECT_EQ(appointment(3)["start_time"], "2025-06-18 18:00:00");
  EXPECT_EQ(appointment(3)["notes"], "Llega tarde");
}

TEST_F(Book, TheFormDoesNotOpenWithoutItsLists) {
  go("home");
  // The form needs the customer list for its choices. When that fails, the reason goes to the
  // status line and no form appears.
  service.answer("GET /api/customers", 503, refusal);
  press("home-cita:a3");
  EXPECT_EQ(status(), "No se pudo abrir el formulario: Servicio en mantenimiento");
  EXPECT_FALSE(canPress("age-guardar"));
}

TEST_F(Journey, AnEmployeeSeesAndBooksOnlyTheirOwnDay) {
  open("appointments", standin::employeeEmail);
  EXPECT_THAT(zoneIds("age-cita:"), ElementsAre("age-cita:a2", "age-cita:a4", "age-cita:a6"));
  EXPECT_FALSE(canPress("age-filtro"));
  press("age-slot:b2:15");
  // Typing right after the press lands in the customer name, and Shift+Tab then moves to the
  // notes.
  type("Hugo");
  photograph("appointment-employee");
  key(Key::shiftTab);
  type("Nuevo");
  key(Key::enter);
  // Without a chosen customer or service both ids are null, the typed name is sent instead and the
  // price is 0.
  EXPECT_EQ(lastRequest("POST").json(), json::parse(R"({"barber_id": "b2", "start_time": "2025-06-18 15:00:00",
    "price": 0, "status": "confirmed", "notes": "Nuevo", "customer_name": "Hugo", "customer_phone": "",
    "customer_id": null, "service_id": null})"));
}

TEST_F(Journey, AnEmployeeWhoIsNoBarberHasNoBook) {
  open("appointments", standin::unlinkedEmployeeEmail);
  EXPECT_TRUE(shows("Tu usuario no está vinculado a ningún barbero."));
  press("age-nueva");
  EXPECT_TRUE(shows("— Sin barbero —"));
}

}  // namespace
