/*
 * Maps the administration records to their JSON keys and makes the requests for the shop's
 * licence, users, activity, printing and promotions. Each fields overload pairs keys with members,
 * and calls such as get and decode are given the record type whose pairs they need. Most requests
 * only build a path and a body and pass the Result back as it comes; reading the users is the one
 * that has to look at the shape of the answer.
 */
#include "api/admin.h"

#include "api/requests.h"

// Being inline, the namespace lets callers write the type names without it, while api:: still
// works where a name needs telling apart.
inline namespace api {

// A member without a line here is not filled from the answer and keeps its default.
void fields(auto& f, CountryInfo& c) {
  f("country", c.Country);
  f("country_name", c.CountryName);
  f("flag", c.Flag);
  f("currency_code", c.CurrencyCode);
  f("currency_symbol", c.CurrencySymbol);
  f("locale", c.Locale);
  f("phone_code", c.PhoneCode);
}

void fields(auto& f, AdminLicense& l) {
  f("id", l.ID);
  f("name", l.Name);
  f("email", l.Email);
  f("slug", l.Slug);
  // Goes through flexBool instead of being given as a plain bool, like the other flags in these
  // records.
  f("is_active", flexBool{l.IsActive});
  f("settings", l.Settings);
  f("created_at", l.CreatedAt);
  f("country_info", l.Country);
}

void fields(auto& f, AdminUser& u) {
  f("id", u.ID);
  f("email", u.Email);
  f("name", u.Name);
  f("role", u.Role);
  f("is_active", flexBool{u.IsActive});
  f("google_email", u.GoogleEmail);
  f("created_at", u.CreatedAt);
}

void fields(auto& f, AdminUsersResp& r) {
  f("data", r.Data);
  f("pagination", r.Pagination);
}

void fields(auto& f, ActivityRow& r) {
  f("id", r.ID);
  f("user_id", r.UserID);
  f("user_name", r.UserName);
  f("entity_type", r.EntityType);
  f("entity_id", r.EntityID);
  f("action", r.Action);
  f("description", r.Description);
  f("created_at", r.CreatedAt);
}

void fields(auto& f, ActivityResp& r) {
  f("data", r.Data);
  f("pagination", r.Pagination);
}

void fields(auto& f, PrintConfig& c) {
  f("ip", c.IP);
  f("port", c.Port);
}

void fields(auto& f, PrintStatus& s) {
  f("ok", flexBool{s.OK});
  f("connected", flexBool{s.Connected});
  // The agents stay as raw Json, so their keys are not fixed here.
  f("agents", s.Agents);
  f("has_token", flexBool{s.HasToken});
  f("printer_info", s.PrinterInfo);
}

void fields(auto& f, Promo& p) {
  f("id", p.ID);
  f("title", p.Title);
  f("message", p.Message);
  f("description", p.Description);
  f("link_url", p.LinkURL);
  f("link_label", p.LinkLabel);
  f("image_url", p.ImageURL);
  f("created_at", p.CreatedAt);
}

Json AdminLicense::AdminSettings() const {
  const Result<Json> settings = Json::parse(Settings);
  // Text that parses but is not an object, such as "[1]" or "null", also gives an empty object, so
  // callers can look up keys without checking first.
  return settings && settings->isObject() ? *settings : Json::object();
}

Result<AdminLicense> APIClient::AdminLicense() {
  // Inside the class the plain name means this method, so the type needs api:: in front.
  return get<api::AdminLicense>("/api/admin/license");
}

Result<> APIClient::AdminGuardarSettings(const Json& settings) {
  // The settings travel as an object under one key, although AdminLicense holds them as text.
  return send("PUT", "/api/admin/settings", Json::object({{"settings", settings}}));
}

Result<std::vector<AdminUser>> APIClient::AdminUsuarios() {
  const Result<Json> answer = doJSON("GET", "/api/users?limit=100", nullptr);
  if (!answer) return fail(answer.error());
  // The answer may be a bare list or a page with the list under "data"; both end as the same
  // vector, and the page's pagination is dropped. The query asks for 100 users at most.
  if (answer->isArray()) return decode<std::vector<AdminUser>>(*answer);
  auto page = decode<AdminUsersResp>(*answer);
  if (!page) return fail(page.error());
  return std::move(page->Data);
}

Result<> APIClient::AdminCrearUsuario(const Json& body) {
  return send("POST", "/api/users", body);
}

Result<> APIClient::AdminActualizarUsuario(std::string_view id, const Json& body) {
  return send("PUT", "/api/users/" + pathSegment(id), body);
}

Result<ActivityResp> APIClient::AdminActividad(std::int64_t page, std::int64_t limit) {
  return get<ActivityResp>("/api/activity" + pageQuery(page, limit, 30));
}

Result<PrintConfig> APIClient::PrintConfig() {
  return get<api::PrintConfig>("/api/print/config");
}

Result<> APIClient::PrintGuardarConfig(std::string_view ip, std::int64_t port) {
  return send("POST", "/api/print/config", Json::object({{"ip", ip}, {"port", port}}));
}

Result<PrintStatus> APIClient::PrintEstado() {
  return get<PrintStatus>("/api/print/status");
}

Result<> APIClient::PrintProbar() {
  // The request carries no data, yet it sends an empty JSON object as its body.
  return send("POST", "/api/print/test", Json::object());
}

Result<> APIClient::PrintAbrirCajon() {
  return send("POST", "/api/print/open-drawer", Json::object());
}

Result<std::vector<Promo>> APIClient::Promos() {
  return getLista<Promo>("/api/notifications/promo");
}

Result<> APIClient::CrearPromo(const Json& body) {
  return send("POST", "/api/notifications/promo", body);
}

Result<> APIClient::ActualizarPromo(std::string_view id, const Json& body) {
  return send("PUT", "/api/notifications/promo/" + pathSegment(id), body);
}

Result<> APIClient::BorrarPromo(std::string_view id) {
  return remove("/api/notifications/promo/" + pathSegment(id));
}

}  // namespace api
