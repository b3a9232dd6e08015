// The shop's own record: settings, logo, activity, print agent, promotions and web page. Also the update offer.
#include "standin/area.h"
#include "standin/documents.h"

namespace standin {
namespace {

// "booking" and "days" are members that the terminal does not know, and must send back unchanged.
constexpr std::string_view richSettings = R"({
  "cif": "B00000000", "phone": "910 000 100", "address": "Calle del Faro, 12, Madrid",
  "web": "https://elfaro.example", "logo_url": "/uploads/logo.png",
  "theme": "light", "brand_color": "#0071E3", "brand_name": "El Faro",
  "business_hours": {"open": "09:00", "close": "20:00", "days": [1, 2, 3, 4, 5, 6]},
  "booking": {"notice_hours": 5, "calendar_id": 9007199254740993}
})";

// Just two members, so a reader of the settings meets a shop where the phone, the theme, the hours
// and the rest are absent.
constexpr std::string_view smallSettings = R"({"cif": "B00000099", "address": "Paseo de los Álamos, 3, Sevilla"})";

// Entries run from oldest to newest with rising ids, which listActivity relies on to show the
// latest first. They refer to records of other tables: the first matches the date and name of user
// u4.
constexpr std::string_view richActivity = R"(
id# | user_id | user_name      | action | entity_type | entity_id | description                    | created_at
1   | u1      | Marta Quintana | create | user        | u4        | Empleado creado: Nuria Beltrán | @-45 12:00
2   | u1      | Marta Quintana | delete | barber      | b4        | Baja de Tomás Ribera           | @-30 09:10
3   | u1      | Marta Quintana | create | purchase    | co4       | Compra a Cosmética Brezal S.L. | @-8 10:05
4   | u1      | Marta Quintana | update | service     | s5        | Cambios en Degradado           | @-5 09:25
5   | u1      | Marta Quintana | refund | sale        | v16       | Devolución de la venta V-00016 | @-2 09:40
6   | u3      | Lucía Ferrán   | create | appointment | a5        | Cita para Elena Prieto         | @-2 13:10
7   | u1      | Marta Quintana | create | invoice     | f8        | Factura para Elena Prieto      | @-1 18:40
8   | u2      | Diego Salcedo  | create | sale        | v20       | Venta V-00020                  | @0 09:20
)";

// The second promotion has no link, so both of its link fields are blank.
constexpr std::string_view richPromos = R"(
id  | title            | description                  | link_url                    | link_label | created_at
pr1 | Martes de barba  | Arreglo de barba por 7 €     | https://elfaro.example/cita | Reservar   | @-19 10:00
pr2 | Trae a un amigo  | Los dos ganáis 60 puntos     |                             |            | @-4 17:30
)";

constexpr std::string_view plainTheme = R"({
  "bg_type": "color", "background": "#F5F5F7", "primary": "#0071E3", "text_color": "#1D1D1F", "anim_enabled": true
})";

// Covers a disabled section, one with empty props and several animations. The album number is 2^53
// + 1, which a double cannot hold: a client that reads it as one sends back 9007199254740992.
constexpr std::string_view richSections = R"([
  {"id": "sec_1", "type": "hero", "enabled": true, "animation": "fade",
   "props": {"title": "Barbería El Faro", "subtitle": "Tu barbería de barrio", "height": 480}},
  {"id": "sec_2", "type": "services", "enabled": true, "animation": "slide-up", "props": {"columns": 3}},
  {"id": "sec_3", "type": "barbers", "enabled": true, "animation": "zoom", "props": {}},
  {"id": "sec_4", "type": "gallery", "enabled": false, "animation": "none", "props": {"album": 9007199254740993}},
  {"id": "sec_5", "type": "contact", "enabled": true, "animation": "none", "props": {"show_map": true}}
])";

// Starts from a copy of the tenant, so the additions stay out of the store. Settings go out as
// JSON text, whereas saveSettings takes them back as an object.
Json license(Call& call) {
  Json answer = call.shop["tenant"];
  answer["settings"] = call.shop["settings"].dump();
  answer["country_info"] = {{"country", "ES"},        {"country_name", "España"}, {"flag", "🇪🇸"},
                            {"currency_code", "EUR"}, {"currency_symbol", "€"},   {"locale", "es-ES"},
                            {"phone_code", "+34"}};
  return answer;
}

Json saveSettings(Call& call) {
  require(member(call.body, "settings").is_object(), "Los ajustes deben ser un objeto");
  // Replaces the whole object instead of merging, so any member the client leaves out is lost.
  call.shop["settings"] = call.body["settings"];
  call.log("update", "settings", call.shop["tenant"], "Ajustes del negocio modificados");
  return success();
}

// Answers the same picture for every shop and does not touch the call, as the route is public and
// has no shop.
Response logo(Call&) {
  return {200, logoPng(), "image/png"};
}

Json listActivity(Call& call) {
  // Sorted before paging, so that page 1 holds the latest entries.
  return call.page(sortedByDescending(call.shop["activity"], "id"));
}

Json getPrintConfig(Call& call) {
  return call.shop["print_config"];
}

Json savePrintConfig(Call& call) {
  const double port = number(call.body, "port");
  // Both tests are needed: 9100.5 lies in the range but is not an integer, and 65536 is an integer
  // outside it.
  require(member(call.body, "port").is_number_integer() && port >= 1 && port <= 65535, "Puerto no válido");
  copyKeys(call.shop["print_config"], call.body, {"ip", "port"});
  return success();
}

// The connected and token flags both follow from whether the agent list is empty, so they cannot
// disagree.
Json printStatus(Call& call) {
  const Json& agents = call.shop["print_agents"];
  return {{"ok", true},
          {"connected", !agents.empty()},
          {"agents", agents},
          {"has_token", !agents.empty()},
          {"printer_info", call.shop["print_config"]}};
}

// Serves both the test print and the drawer. It acts on nothing: having an agent listed is enough
// for success.
Json commandPrintAgent(Call& call) {
  require(!call.shop["print_agents"].empty(), "No hay ningún agente de impresión conectado", 409);
  return success();
}

Json listPromos(Call& call) {
  return sortedByDescending(call.shop["promos"], "created_at");
}

// Shared by creating and changing, so a change must also bring a title. Keeping only these four
// keys stops a body from overwriting the id or the creation time.
Json promoFields(const Json& body) {
  requiredText(body, "title");
  return only(body, {"title", "description", "link_url", "link_label"});
}

Json createPromo(Call& call) {
  Json& promo = insert(call.shop, "promos", "pr", promoFields(call.body));
  // Set on the stored row, since insert gives a reference to it; the caller gets a copy with the
  // time included.
  promo["created_at"] = timestamp();
  return promo;
}

Json changePromo(Call& call) {
  Json& promo = call.row("promos");
  // promoFields throws before update runs, so a blank title leaves the promotion untouched.
  promo.update(promoFields(call.body));
  return promo;
}

Json deletePromo(Call& call) {
  // Called only for its 404 when the id is unknown.
  call.row("promos");
  erase(call.shop["promos"], call.id);
  return success();
}

Json getWebDesign(Call& call) {
  return {{"slug", call.shop["tenant"]["slug"]}, {"design", call.shop["web_design"]}};
}

Json saveWebDesign(Call& call) {
  require(member(call.body, "design").is_object(), "El diseño debe ser un objeto");
  // Like the settings, the design is replaced whole, but this change leaves no line in the
  // activity log.
  call.shop["web_design"] = call.body["design"];
  return success();
}

// Both update routes go through here, so without an offer each answers 404.
const UpdateOffer& offerOf(const Store& store) {
  require(store.update.has_value(), "No hay ninguna actualización", 404);
  return *store.update;
}

// The hash is taken from the same bytes that updatePackage sends. The url has to stay equal to
// that handler's route in adminArea.
Json describeUpdate(Call& call) {
  const UpdateOffer& offer = offerOf(call.store);
  return {{"version", offer.version},
          {"url", "/downloads/update.zip"},
          {"sha256", sha256(offer.package)},
          {"notes", offer.notes}};
}

Response updatePackage(Call& call) {
  return {200, offerOf(call.store).package, "application/zip"};
}

// Creates every member for every sample, even when empty, so the handlers can index the shop
// without checking first. Only the rich shop has a print agent; in the others commandPrintAgent
// answers 409.
void seed(Json& shop, Sample sample) {
  const bool rich = sample == Sample::rich;
  shop["settings"] = Json::parse(rich ? richSettings : sample == Sample::small ? smallSettings : "{}");
  shop["activity"] = sampleTable(sample, richActivity);
  shop["print_config"] = {{"ip", rich ? "192.0.2.50" : ""}, {"port", 9100}};
  shop["print_agents"] = rich ? Json::array({"Mostrador"}) : Json::array();
  shop["promos"] = sampleTable(sample, richPromos);
  // The theme is the same for all shops; only the rich one starts with sections.
  shop["web_design"] = {{"theme", Json::parse(plainTheme)}, {"sections", Json::parse(rich ? richSections : "[]")}};
}

}  // namespace

// The logo and the two update routes are public, so their handlers must not use call.shop. The
// license is open to staff and the rest needs an administrator.
Area adminArea() {
  return {seed,
          {
              {"GET /api/admin/license", Access::staff, license},
              {"PUT /api/admin/settings", Access::admin, saveSettings},
              {"GET /uploads/logo.png", Access::anyone, logo},
              {"GET /api/activity", Access::admin, listActivity},
              {"GET /api/print/config", Access::admin, getPrintConfig},
              {"POST /api/print/config", Access::admin, savePrintConfig},
              {"GET /api/print/status", Access::admin, printStatus},
              {"POST /api/print/test", Access::admin, commandPrintAgent},
              {"POST /api/print/open-drawer", Access::admin, commandPrintAgent},
              {"GET /api/notifications/promo", Access::admin, listPromos},
              {"POST /api/notifications/promo", Access::admin, createPromo},
              {"PUT /api/notifications/promo/:id", Access::admin, changePromo},
              {"DELETE /api/notifications/promo/:id", Access::admin, deletePromo},
              {"GET /api/web-design", Access::admin, getWebDesign},
              {"PUT /api/web-design", Access::admin, saveWebDesign},
              {"GET /app-update", Access::anyone, describeUpdate},
              {"GET /downloads/update.zip", Access::anyone, updatePackage},
          }};
}

}  // namespace standin
