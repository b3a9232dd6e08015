/*
 * Maps appointments, dashboard figures and the barber panel to their JSON keys, derives what the
 * pages show of an appointment, and makes the requests about them. Larger records are read through
 * the overloads of their parts: a production panel holds ranges, sales and appointments, each with
 * its own fields. The display methods choose between several fields that may be empty and end in a
 * fixed text where one is wanted. Times are kept as the text received and parsed only when a
 * method needs them.
 */
#include "api/appointments.h"

#include <algorithm>

#include "api/display.h"
#include "api/requests.h"
#include "base/text.h"

// Inline, so that callers can use the type names without api::, which the methods below need for
// types that share their name.
inline namespace api {

void fields(auto& f, Appointment& a) {
  f("id", a.ID);
  f("customer_id", a.CustomerID);
  f("customer_name", a.CustomerName);
  f("customer_name_full", a.CustomerNameFull);
  f("customer_phone", a.CustomerPhone);
  f("customer_phone_full", a.CustomerPhoneFull);
  f("barber_id", a.BarberID);
  f("barber_name", a.BarberName);
  f("barber_name_live", a.BarberNameLive);
  f("barber_color", a.BarberColor);
  f("service_id", a.ServiceID);
  f("service_name", a.ServiceName);
  f("service_name_live", a.ServiceNameLive);
  f("start_time", a.StartTime);
  f("end_time", a.EndTime);
  f("status", a.Status);
  f("price", a.Price);
  f("notes", a.Notes);
}

void fields(auto& f, DashboardToday& t) {
  f("total", t.Total);
  f("pending", t.Pending);
  f("confirmed", t.Confirmed);
  f("in_progress", t.InProgress);
  f("completed", t.Completed);
}

void fields(auto& f, DashboardIncome& i) {
  f("month", i.Month);
  f("month_count", i.MonthCount);
  f("total", i.Total);
}

void fields(auto& f, DashboardProductSales& s) {
  f("month", s.Month);
  f("count", s.Count);
}

void fields(auto& f, DashboardCustomers& c) {
  f("cnt", c.Cnt);
  f("visits", c.Visits);
}

void fields(auto& f, TopService& s) {
  f("service_name", s.ServiceName);
  f("cnt", s.Cnt);
  f("ttl", s.Ttl);
}

void fields(auto& f, DashboardStats& s) {
  f("today", s.Today);
  f("upcoming", s.Upcoming);
  f("income", s.Income);
  f("product_sales", s.ProductSales);
  f("customers", s.Customers);
  f("barbers", s.Barbers);
  f("services", s.Services);
  f("top_services", s.TopServices);
}

void fields(auto& f, BarberPanelUser& u) {
  f("id", u.ID);
  f("name", u.Name);
  f("role", u.Role);
}

void fields(auto& f, BarberPanelMe& me) {
  f("barber", me.Barber);
  f("user", me.User);
}

// The three amounts are read as they come; nothing here adds the appointments and the sales up to
// the total.
void fields(auto& f, ProdRango& r) {
  f("appointments", r.Appointments);
  f("appt_total", r.ApptTotal);
  f("sales", r.Sales);
  f("sales_total", r.SalesTotal);
  f("total", r.Total);
}

void fields(auto& f, ProdVenta& v) {
  f("id", v.ID);
  f("sale_number", v.SaleNumber);
  f("total", v.Total);
  f("payment_method", v.PaymentMethod);
  f("created_at", v.CreatedAt);
}

void fields(auto& f, BarberPanelProduccion& p) {
  f("barber_id", p.BarberID);
  f("today", p.Today);
  f("week", p.Week);
  f("month", p.Month);
  f("upcoming", p.Upcoming);
  f("last_sales", p.LastSales);
}

namespace {

// Used in three ways: the length of an appointment whose times cannot be read, the shortest length
// reported, and the length asked for when none is given.
constexpr int usualMinutes = 30;

std::string appointmentPath(std::string_view id) {
  return "/api/appointments/" + pathSegment(id);
}

std::int64_t secondsSinceEpoch(DateTime moment) {
  // The 64-bit 24 widens the whole product; in 32 bits it would overflow in January 2038. Day 1 at
  // 01:30:00 gives ((24 + 1) * 60 + 30) * 60 = 91800. No time zone enters, which is enough for the
  // difference between two moments.
  return ((moment.date.daysSinceEpoch() * std::int64_t{24} + moment.hour) * 60 + moment.minute) * 60 + moment.second;
}

}  // namespace

std::string Appointment::hora() const {
  return horaCita(StartTime);
}

std::string Appointment::fecha() const {
  return fechaDeISO(StartTime);
}

std::string Appointment::cliente() const {
  // The first name that is not empty wins: CustomerName, then CustomerNameFull, then the fixed
  // word.
  return orElse(CustomerName, orElse(CustomerNameFull, "Cliente"));
}

std::string Appointment::servicio() const {
  // Unlike the customer and the barber, a missing service gets no placeholder, so a caller can
  // tell that there is none and leave it out.
  return orElse(ServiceName, orElse(ServiceNameLive, ""));
}

std::string Appointment::barbero() const {
  return orElse(BarberName, orElse(BarberNameLive, "Sin barbero"));
}

std::int64_t Appointment::duracionMin() const {
  const auto start = parseFechaHoraExacta(StartTime);
  const auto end = parseFechaHoraExacta(EndTime);
  // One unreadable end is enough to fall back, since a length needs both.
  if (!start || !end) return usualMinutes;
  // From 10:00 to 10:45 is 2700 seconds, so 45 minutes; from 10:00 to 10:15 gives 30 because of
  // the minimum, and so does an end that comes before the start.
  return std::max<std::int64_t>((secondsSinceEpoch(*end) - secondsSinceEpoch(*start)) / 60, usualMinutes);
}

Result<std::vector<Appointment>> APIClient::Appointments() {
  return getLista<Appointment>("/api/appointments?limit=200");
}

Result<std::vector<Appointment>> APIClient::CitasDelDia(std::string_view day) {
  const std::string date(day);
  // The day must be a bare date, as the times are appended to it: "2024-05-03" asks from
  // 2024-05-03T00:00:00 to 2024-05-03T23:59:59.
  return getLista<Appointment>("/api/appointments?date_from=" + queryValue(date + "T00:00:00") +
                               "&date_to=" + queryValue(date + "T23:59:59") + "&limit=500");
}

Result<std::vector<std::string>> APIClient::DisponibilidadCita(std::string_view day, std::string_view barberID,
                                                               std::int64_t minutes) {
  // A duration of zero or less is replaced, so 0 asks for slots of 30 minutes.
  const std::string path = "/api/appointments/availability?date=" + queryValue(day) +
                           "&barber_id=" + queryValue(barberID) + "&duration=" + positiveOr(minutes, usualMinutes);
  // The free times are the list of texts under "slots" in the answer.
  return decodeAnswerListIn<std::string>(doJSON("GET", path, nullptr), "slots");
}

Result<> APIClient::CrearCita(const Json& body) {
  return send("POST", "/api/appointments", body);
}

Result<> APIClient::ActualizarCita(std::string_view id, const Json& body) {
  return send("PUT", appointmentPath(id), body);
}

Result<> APIClient::CambiarEstadoCita(std::string_view id, std::string_view status) {
  // The status has a path of its own and is sent alone, so changing it does not resend the rest of
  // the appointment.
  return send("PUT", appointmentPath(id) + "/status", Json::object({{"status", status}}));
}

Result<> APIClient::BorrarCita(std::string_view id) {
  return remove(appointmentPath(id));
}

Result<DashboardStats> APIClient::DashboardStats() {
  return get<api::DashboardStats>("/api/appointments/dashboard/stats");
}

Result<BarberPanelMe> APIClient::BarberPanelMe() {
  return get<api::BarberPanelMe>("/api/barber-panel/me");
}

Result<BarberPanelProduccion> APIClient::BarberPanelProduccion(std::string_view barberID) {
  // The id goes into the query as given, even if empty; prodCargar settles on a barber before it
  // calls this.
  return get<api::BarberPanelProduccion>("/api/barber-panel/production?barber_id=" + queryValue(barberID));
}

}  // namespace api
