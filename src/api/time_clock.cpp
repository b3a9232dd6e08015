#include "api/time_clock.h"

#include "api/display.h"
#include "api/requests.h"
#include "base/text.h"

inline namespace api {

void fields(auto& f, TimeRecord& r) {
  f("id", r.ID);
  f("user_id", r.UserID);
  f("user_name", r.UserName);
  f("clock_in", r.ClockIn);
  f("clock_out", r.ClockOut);
  f("total_minutes", r.TotalMinutes);
}

namespace {

std::string rangeQuery(std::string_view from, std::string_view to) {
  std::vector<std::string> bounds;
  if (!isBlank(from)) bounds.push_back("from_date=" + queryValue(from));
  if (!isBlank(to)) bounds.push_back("to_date=" + queryValue(std::string(to) + " 23:59:59"));
  return bounds.empty() ? "" : "?" + join(bounds, "&");
}

}  // namespace

bool TimeRecord::activo() const {
  return isBlank(ClockOut);
}

std::string TimeRecord::fecha() const {
  return fechaDeISO(ClockIn);
}

std::string TimeRecord::horaIn() const {
  return horaDeISO(ClockIn);
}

std::string TimeRecord::horaOut() const {
  return horaDeISO(ClockOut);
}

std::string TimeRecord::textoHoras() const {
  return horasTexto(TotalMinutes);
}

Result<std::vector<TimeRecord>> APIClient::HorarioRegistros(std::string_view from, std::string_view to) {
  return getLista<TimeRecord>("/api/time/records" + rangeQuery(from, to));
}

Result<std::string> APIClient::HorarioExport(std::string_view from, std::string_view to) {
  return doBytes("/api/time/export" + rangeQuery(from, to));
}

Result<> APIClient::FicharEntrada() {
  return send("POST", "/api/time/clock-in", Json::object());
}

Result<> APIClient::FicharSalida() {
  return send("POST", "/api/time/clock-out", Json::object());
}

}  // namespace api
