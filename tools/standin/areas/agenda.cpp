// Appointments, the figures drawn from them, and the time clock.
#include <algorithm>

#include "standin/area.h"
#include "standin/documents.h"

namespace standin {
namespace {

// Books appointments for barbers, reports on them and runs the staff time clock, all on the JSON
// tables of one shop. Creating and changing an appointment both go through checked, which merges
// the body, derives the end time and refuses a clash. Free slots rest on the same clash test,
// isTaken. The reports filter appointments and sales by text comparison of their moments, then
// count and sum what is left. Shifts are a separate table in which a missing clock_out marks a
// running shift. The seed reads services and barbers, so those tables have to be filled before it
// runs.
constexpr std::string_view richAppointments = R"(
id  | start_time | barber_id | service_id | customer_id | customer_name | status      | notes
a1  | @0 09:00   | b1        | s1         | c4          |               | completed   |
a2  | @0 10:00   | b2        | s2         | c1          |               | in_progress | Sin raya
a3  | @0 11:00   | b1        | s5         | c2          |               | confirmed   |
a4  | @0 12:30   | b2        | s4         | c3          |               | confirmed   | Piel sensible
a5  | @0 16:00   | b3        | s7         | c7          |               | pending     |
a6  | @0 17:30   | b2        | s3         |             | Bruno Galán   | pending     | Primera visita
a7  | @0 13:00   | b3        | s1         | c5          |               | cancelled   |
a8  | @0 09:30   | b3        | s6         | c6          |               | no_show     |
a9  | @0 09:00   | b2        | s3         | c8          |               | completed   |
a10 | @1 10:00   | b1        | s2         | c5          |               | confirmed   |
a11 | @1 11:30   | b2        | s1         | c9          |               | pending     |
a12 | @2 17:00   | b3        | s8         | c3          |               | confirmed   |
a13 | @-1 10:30  | b2        | s2         | c2          |               | completed   |
a14 | @-1 18:00  | b1        | s1         | c6          |               | completed   |
a15 | @-2 12:00  | b3        | s7         | c7          |               | completed   |
a16 | @-6 11:00  | b2        | s4         | c1          |               | completed   |
a17 | @-13 19:00 | b1        | s5         | c3          |               | completed   |
a18 | @-20 10:00 | b2        | s1         | c4          |               | completed   |
)";

// The ids point into the small tables of services, barbers and customers, so both sides have to
// change together. End times are not written here because the seed derives them: a102 starts at
// 17:00 with s103, which lasts 60 minutes, and so ends at 18:00.
constexpr std::string_view smallAppointments = R"(
id   | start_time | barber_id | service_id | customer_id | status
a101 | @0 11:00   | b101      | s102       | c101        | confirmed
a102 | @1 17:00   | b102      | s103       | c102        | pending
a103 | @-1 12:00  | b101      | s101       | c103        | completed
)";

// The totals are typed in and not computed, so they must agree with the two moments beside them:
// 09:02 to 17:05 is 8 hours and 3 minutes, or 483. h6 has no clock_out and is therefore a running
// shift, which lets u3 clock out but not in.
constexpr std::string_view richShifts = R"(
id | user_id | user_name      | clock_in  | clock_out | total_minutes#
h1 | u2      | Diego Salcedo  | @-3 09:02 | @-3 17:05 | 483
h2 | u1      | Marta Quintana | @-2 08:45 | @-2 15:00 | 375
h3 | u3      | Lucía Ferrán   | @-2 11:58 | @-2 20:10 | 492
h4 | u1      | Marta Quintana | @-1 08:50 | @-1 16:20 | 450
h5 | u2      | Diego Salcedo  | @-1 09:00 | @-1 17:00 | 480
h6 | u3      | Lucía Ferrán   | @0 08:55  |           |
)";

// The only shift is closed, so u11 can clock in straight away.
constexpr std::string_view smallShifts = R"(
id   | user_id | user_name      | clock_in  | clock_out | total_minutes#
h101 | u11     | Andrés Robledo | @-1 10:00 | @-1 14:00 | 240
)";

// Opening hours are minutes after midnight, 540 and 1200, so that they can be added to the minute
// at which a day begins.
constexpr int opensAt = 9 * 60;
constexpr int closesAt = 20 * 60;
// Serves three ends: the step between offered slots, the duration assumed when a query names none,
// and the length of an appointment whose service gives no duration.
constexpr int slotMinutes = 30;
constexpr std::size_t shortList = 8;

// These three states occupy the barber's time. The clash test, the list of upcoming appointments
// and the status check all rely on this one definition, so a state added here takes effect in each
// of them.
bool isOpen(const Json& appointment) {
  const std::string status = text(appointment, "status");
  return status == "pending" || status == "confirmed" || status == "in_progress";
}

// Accepts the open states plus the three closed ones. A row without a status is refused, since its
// text is empty and matches none of them.
void checkStatus(const Json& row) {
  const std::string status = text(row, "status");
  require(isOpen(row) || status == "completed" || status == "cancelled" || status == "no_show", "Estado no válido");
}

// Two appointments clash when each starts before the other ends, with both comparisons strict, so
// one may begin at the minute another finishes. With 10:00 to 10:45 taken, 10:30 to 11:00 clashes
// and 10:45 to 11:15 does not. exceptId leaves out the appointment being edited, which would
// otherwise clash with its own stored row.
bool isTaken(const Json& shop, const std::string& barber, int from, int to, const std::string& exceptId = "") {
  return std::any_of(shop["appointments"].begin(), shop["appointments"].end(), [&](const Json& other) {
    return text(other, "barber_id") == barber && text(other, "id") != exceptId && isOpen(other) &&
           minuteOf(text(other, "start_time")) < to && minuteOf(text(other, "end_time")) > from;
  });
}

// The bounds of a query may have a "T" where stored moments have a blank.
Json between(const Json& rows, const char* key, const std::string& from, const std::string& to) {
  // Moments are compared as text, which gives the right order only while both sides have the same
  // layout. An empty upper bound leaves the range open at the end.
  const std::string last = replaceFirst(to, "T", " ");
  return where(since(rows, key, replaceFirst(from, "T", " ")),
               [&](const Json& row) { return last.empty() || text(row, key) <= last; });
}

// Its end, and the names that its service and barber have when it is saved.
void deriveFields(Json& shop, Json& appointment) {
  // An unknown service is no error here: it gives a duration of 0 and so the default length of 30
  // minutes.
  const Json* service = find(shop["services"], text(appointment, "service_id"));
  const int duration = service ? toInt(number(*service, "duration_min")) : 0;
  const int start = minuteOf(text(appointment, "start_time"));
  // The cap of 10000 minutes keeps an absurd duration from overflowing the sum. A service of 45
  // minutes at 10:00 gives an end of 10:45.
  appointment["end_time"] = momentAt(start + (duration > 0 ? std::min(duration, 10000) : slotMinutes));
  appointment["service_name"] = lookUp(shop["services"], text(appointment, "service_id"), "name");
  appointment["barber_name"] = lookUp(shop["barbers"], text(appointment, "barber_id"), "name");
}

// In order of time, with the present names of what they point at.
Json joined(Json& shop, Json appointments) {
  // The rows are a copy, so these extra keys reach the answer and not the stored table. They stand
  // beside barber_name and service_name, which keep the names from the last save even after a
  // barber or service is renamed.
  for (Json& row : appointments) {
    row["customer_name_full"] = lookUp(shop["customers"], text(row, "customer_id"), "name");
    row["customer_phone_full"] = lookUp(shop["customers"], text(row, "customer_id"), "phone");
    row["barber_name_live"] = lookUp(shop["barbers"], text(row, "barber_id"), "name");
    row["barber_color"] = lookUp(shop["barbers"], text(row, "barber_id"), "color");
    row["service_name_live"] = lookUp(shop["services"], text(row, "service_id"), "name");
  }
  return sortedBy(std::move(appointments), "start_time");
}

// Those of today that are still open count too, however late it is.
Json upcoming(Json& shop, const Json& appointments) {
  // Sorting comes before the cut, so the rows kept are the earliest eight and not the first eight
  // stored.
  return firstRows(joined(shop, since(where(appointments, isOpen), "start_time", fechaHoy())), shortList);
}

Json listAppointments(Call& call) {
  // Both dates come from the query, and the range is applied before paging so that pages are cut
  // from matching rows alone.
  const Json rows = between(call.shop["appointments"], "start_time", call.query("date_from"), call.query("date_to"));
  return call.page(joined(call.shop, rows));
}

Json freeSlots(Call& call) {
  // Minutes run on across days, so the start of the day can serve as a base for the opening hours.
  // A date that cannot be read gives a negative number and is refused on the next line.
  const int midnight = minuteOf(call.query("date") + " 00:00");
  require(midnight >= 0, "Fecha no válida");
  const int duration = call.queryNumber("duration", slotMinutes);
  Json slots = Json::array();
  // A slot must end by closing time, not merely start before it. With 30 minutes the last start is
  // 19:30, while with 45 it is 19:00, because 19:30 would run until 20:15. Starts stay 30 minutes
  // apart whatever the duration.
  for (int start = midnight + opensAt; start + duration <= midnight + closesAt; start += slotMinutes) {
    if (!isTaken(call.shop, call.query("barber_id"), start, start + duration)) {
      // Characters 11 to 15 are the hour and minute that follow the date and the blank.
      slots.push_back(momentAt(start).substr(11, 5));
    }
  }
  return {{"slots", slots}};
}

// The appointment as the body would leave it.
Json checked(Call& call, Json appointment) {
  // Only the listed keys are taken from the body, so a caller cannot set the id, the end time or
  // the saved names. The work is done on a copy, and a refusal at any later step leaves the stored
  // appointment as it was.
  copyKeys(appointment, call.body,
           {"barber_id", "start_time", "price", "status", "notes", "customer_name", "customer_phone", "customer_id",
            "service_id"});
  const std::string barber = requiredText(appointment, "barber_id");
  require(find(call.shop["barbers"], barber), "Barbero no encontrado");
  const int start = minuteOf(text(appointment, "start_time"));
  require(start >= 0, "Fecha y hora no válidas");
  checkStatus(appointment);
  // Has to come after the start is known to be valid and before the end is read, since the clash
  // test needs the end that belongs to the new start and service.
  deriveFields(call.shop, appointment);
  const int end = minuteOf(text(appointment, "end_time"));
  // A closed appointment is not tested, so one can be marked completed or cancelled although
  // another now holds its hour.
  require(!isOpen(appointment) || !isTaken(call.shop, barber, start, end, call.id),
          "El barbero ya tiene una cita a esa hora", 409);
  return appointment;
}

Json createAppointment(Call& call) {
  // The initial status lets a body without one pass the check, while a status in the body replaces
  // it.
  const Json& row = insert(call.shop, "appointments", "a", checked(call, {{"status", "pending"}}));
  call.log("create", "appointment", row, "Cita para el " + text(row, "start_time"));
  return row;
}

Json changeAppointment(Call& call) {
  Json& row = call.row("appointments");
  // The stored row is replaced only once checked has returned.
  row = checked(call, row);
  call.log("update", "appointment", row, "Cambios en la cita del " + text(row, "start_time"));
  return row;
}

Json changeStatus(Call& call) {
  Json& row = call.row("appointments");
  // The check looks at the body and not at the row, and runs before the write, so a missing or
  // unknown status changes nothing.
  checkStatus(call.body);
  row["status"] = call.body["status"];
  return row;
}

Json deleteAppointment(Call& call) {
  const Json& row = call.row("appointments");
  // The entry is written before the erase because row refers to the element about to be removed.
  call.log("delete", "appointment", row, "Cita eliminada del " + text(row, "start_time"));
  erase(call.shop["appointments"], call.id);
  return success();
}

Json topServices(Json& shop, const Json& completed) {
  // Walks the services and not the appointments, so those of a deleted service do not appear. A
  // service with no completed appointment in the period is left out instead of being listed with
  // zero.
  const Json recent = since(completed, "start_time", diasAtrasISO(90));
  Json ranking = Json::array();
  for (const Json& service : shop["services"]) {
    const Json sold = whereIs(recent, "service_id", service["id"]);
    if (sold.empty()) continue;
    ranking.push_back({{"service_name", service["name"]}, {"cnt", sold.size()}, {"ttl", sum(sold, "price")}});
  }
  return firstRows(sortedByDescending(ranking, "cnt"), 5);
}

Json dashboard(Call& call) {
  Json& shop = call.shop;
  const Json& appointments = shop["appointments"];
  // The time is added because a bare date sorts before every moment of that day and would shut
  // them all out.
  const Json ofToday = between(appointments, "start_time", fechaHoy(), fechaHoy() + " 23:59:59");
  Json today{{"total", ofToday.size()}};
  // Cancelled and missed appointments count in the total but have no figure of their own. If the
  // nine rows marked @0 in the rich sample fall today, the total is 9 while these four add up to
  // 7.
  for (const char* status : {"pending", "confirmed", "in_progress", "completed"}) {
    today[status] = whereIs(ofToday, "status", status).size();
  }
  // Income is taken from completed sales, not from appointment prices. The month narrows these
  // sales and the product figures narrow the month, so each is part of the one before.
  const Json sales = whereIs(shop["sales"], "status", "completed");
  const Json month = since(sales, "created_at", inicioMesISO());
  const Json products = whereIs(month, "sale_type", "product");
  return {{"today", today},
          {"upcoming", upcoming(shop, appointments)},
          {"income", {{"month", sum(month, "total")}, {"month_count", month.size()}, {"total", sum(sales, "total")}}},
          {"product_sales", {{"month", sum(products, "total")}, {"count", products.size()}}},
          {"customers", {{"cnt", shop["customers"].size()}, {"visits", toInt(sum(shop["customers"], "visit_count"))}}},
          {"barbers", whereIs(shop["barbers"], "is_active", 1).size()},
          {"services", whereIs(shop["services"], "is_active", 1).size()},
          {"top_services", topServices(shop, whereIs(appointments, "status", "completed"))}};
}

Json ownBarber(Call& call) {
  // A user who is tied to no barber gets null here and not an error.
  const Json* barber = find(call.shop["barbers"], text(call.user, "barber_id"));
  return {{"barber", barber ? *barber : Json()}, {"user", only(call.user, {"id", "name", "role"})}};
}

Json productionSince(const Json& appointments, const Json& sales, const std::string& start) {
  // The upper bound keeps out an appointment completed ahead of its date. Today, week and month
  // differ only in the start they pass.
  const Json attended =
      between(whereIs(appointments, "status", "completed"), "start_time", start, fechaHoy() + " 23:59:59");
  // A sale that charged an appointment is counted with the appointment.
  const Json sold = whereIs(since(sales, "created_at", start), "appointment_id", nullptr);
  return {{"appointments", attended.size()},
          {"appt_total", sum(attended, "price")},
          {"sales", sold.size()},
          {"sales_total", sum(sold, "total")},
          {"total", round2(sum(attended, "price") + sum(sold, "total"))}};
}

Json production(Call& call) {
  const std::string barber = call.query("barber_id");
  // Whose figures may be seen is settled first, then whether the barber exists. An administrator
  // may ask for any barber, others only for the one tied to their user.
  require(call.isAdmin() || barber == text(call.user, "barber_id"), "Solo puedes ver tu propia producción", 403);
  existing(call.shop["barbers"], barber);
  const Json appointments = whereIs(call.shop["appointments"], "barber_id", barber);
  const Json sales = whereIs(whereIs(call.shop["sales"], "barber_id", barber), "status", "completed");
  return {{"barber_id", barber},
          {"today", productionSince(appointments, sales, fechaHoy())},
          {"week", productionSince(appointments, sales, inicioSemanaISO())},
          {"month", productionSince(appointments, sales, inicioMesISO())},
          {"upcoming", upcoming(call.shop, appointments)},
          {"last_sales", without(firstRows(sortedByDescending(sales, "created_at"), shortList), {"items"})}};
}

// An employee sees only their own.
Json listShifts(Call& call) {
  const Json rows = between(call.shop["shifts"], "clock_in", call.query("from_date"), call.query("to_date"));
  // The user filter is applied here, so the export, which calls this method, has the same limits
  // and the same order.
  return sortedByDescending(call.isAdmin() ? rows : whereIs(rows, "user_id", call.user["id"]), "clock_in");
}

Response exportShifts(Call& call) {
  std::vector<std::vector<std::string>> rows{{"Empleado", "Entrada", "Salida", "Minutos"}};
  for (const Json& shift : listShifts(call)) {
    rows.push_back({text(shift, "user_name"), text(shift, "clock_in"), text(shift, "clock_out"),
                    numTexto(number(shift, "total_minutes"))});
  }
  return {200, spreadsheet(rows), "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"};
}

Json* openShift(Call& call) {
  // A new shift is stored without clock_out, which reads as empty text and so counts as open. The
  // pointer leads into the table itself, so use it before anything is added there.
  for (Json& shift : call.shop["shifts"]) {
    if (text(shift, "user_id") == text(call.user, "id") && text(shift, "clock_out").empty()) return &shift;
  }
  return nullptr;
}

Json clockIn(Call& call) {
  // Keeps each user to one open shift at a time, which is why openShift can stop at the first it
  // finds.
  require(!openShift(call), "Ya tienes un fichaje abierto", 409);
  return insert(call.shop, "shifts", "h",
                {{"user_id", call.user["id"]}, {"user_name", call.user["name"]}, {"clock_in", timestamp()}});
}

Json clockOut(Call& call) {
  Json* shift = openShift(call);
  // Must precede the writes below, which go through the pointer. The minutes include the date, so
  // a shift from 22:00 to 02:00 counts 240, and the floor of 0 covers a clock that was set back.
  require(shift, "No tienes ningún fichaje abierto", 409);
  (*shift)["clock_out"] = timestamp();
  (*shift)["total_minutes"] = std::max(0, minuteOf(timestamp()) - minuteOf(text(*shift, "clock_in")));
  return *shift;
}

void seed(Json& shop, Sample sample) {
  shop["appointments"] = sampleTable(sample, richAppointments, smallAppointments);
  // Price, end and names are filled in from the catalog tables, so a1, with s1 at 09:00, gets a
  // price of 15 and an end of 09:30.
  for (Json& appointment : shop["appointments"]) {
    appointment["price"] = lookUp(shop["services"], text(appointment, "service_id"), "price");
    deriveFields(shop, appointment);
  }
  shop["shifts"] = sampleTable(sample, richShifts, smallShifts);
}

}  // namespace

// Every route is open to staff. The narrower rules, such as seeing only one's own production or
// shifts, are kept inside the handlers.
Area agendaArea() {
  return {seed,
          {
              {"GET /api/appointments", Access::staff, listAppointments},
              {"GET /api/appointments/availability", Access::staff, freeSlots},
              {"GET /api/appointments/dashboard/stats", Access::staff, dashboard},
              {"POST /api/appointments", Access::staff, createAppointment},
              {"PUT /api/appointments/:id", Access::staff, changeAppointment},
              {"PUT /api/appointments/:id/status", Access::staff, changeStatus},
              {"DELETE /api/appointments/:id", Access::staff, deleteAppointment},
              {"GET /api/barber-panel/me", Access::staff, ownBarber},
              {"GET /api/barber-panel/production", Access::staff, production},
              {"GET /api/time/records", Access::staff, listShifts},
              {"GET /api/time/export", Access::staff, exportShifts},
              {"POST /api/time/clock-in", Access::staff, clockIn},
              {"POST /api/time/clock-out", Access::staff, clockOut},
          }};
}

}  // namespace standin
