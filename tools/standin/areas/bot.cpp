// The messaging bot: its settings, its link to a phone, its price list, its use of the model and its chat log.
#include "standin/area.h"
#include "standin/documents.h"

namespace standin {
namespace {

// Imitates a messaging bot without contacting a phone network or a model: each handler reads or
// edits tables held in the shop. The link to the phone is a small state machine that moves from
// starting to qr to connected as its status is read, and sending a test message depends on its
// last state. Settings start from the defaults below, whose keys are also the only ones that
// saving accepts. Prices, usage and messages are plain tables that are listed, summed or emptied.
constexpr std::string_view defaultConfig = R"({
  "enabled": 1, "bot_name": "Asistente", "tone": "Profesional y cercano",
  "welcome_message": "¡Hola! Te atiende {empresa}. ¿En qué podemos ayudarte?",
  "fallback_message": "Ahora mismo no lo sé. Te respondemos en cuanto podamos.",
  "short_replies": 1, "strict_mode": 0, "price_enabled": 1, "repair_lookup_enabled": 0, "notify_on_ready": 1,
  "ready_message_template": "Hola {cliente}, tu encargo {ticket} ya está listo en {tienda}.",
  "ai_enabled": 1, "ai_provider": "deepseek", "ai_model": "deepseek-chat", "ai_temperature": 0.7,
  "ai_max_tokens": 500, "deepseek_api_key": "", "markup_percent": 15, "updated_at": null
})";

// Ids here are bare numbers, in line with the empty prefix used when a price is inserted.
constexpr std::string_view richPrices = R"(
id# | category | device   | repair              | price# | notes          | active#
1   | Taller   | Máquina  | Cambio de cuchillas | 18     | En el día      | 1
2   | Taller   | Tijeras  | Afilado             | 12     |                | 1
3   | Taller   | Secador  | Cambio de cable     | 14.5   | Bajo encargo   | 1
)";

// These rows have no id because they pass through insert when they are added to a shop.
constexpr std::string_view defaultPrices = R"(
category | device     | repair            | price# | active#
Taller   | Tijeras    | Afilado           | 12     | 1
Taller   | Navaja     | Asentado del filo | 15     | 1
Taller   | Afeitadora | Cambio de batería | 22     | 1
)";

// One row for each day of use. The tokens of a day are not stored, because usage adds up its two
// parts on request.
constexpr std::string_view richUsage = R"(
day | prompt_tokens# | completion_tokens# | cost# | calls# | errors#
@-9 | 21000          | 5200               | 0.31  | 40     | 0
@-5 | 8200           | 1900               | 0.12  | 16     | 0
@-3 | 12400          | 3100               | 0.19  | 25     | 1
@-1 | 9600           | 2300               | 0.14  | 19     | 0
@0  | 3100           | 740                | 0.05  | 6      | 0
)";

// Only the customer's side of a message has a number: from_phone when it is incoming, to_phone
// when it is outgoing.
constexpr std::string_view richMessages = R"(
id | direction | from_phone  | to_phone    | status    | created_at | body
w1 | incoming  | 34600000207 |             | received  | @-9 18:02  | ¿Cuánto cuesta el tinte?
w2 | outgoing  |             | 34600000207 | delivered | @-9 18:02  | El tinte cuesta 30 € y dura una hora.
w3 | outgoing  |             | 34600000208 | failed    | @-2 10:15  | Te recordamos tu cita de esta semana.
w4 | incoming  | 34600000202 |             | received  | @-1 20:41  | ¿Tenéis hueco mañana por la mañana?
w5 | outgoing  |             | 34600000202 | sent      | @-1 20:41  | Sí, a las 11:00 con Álex. ¿Te lo reservo?
)";

// The one test of whether the phone can be used. The status answer, the settings and the test
// message all go through it.
bool isLinked(const Json& shop) {
  return text(shop["whatsapp"], "status") == "connected";
}

Json linkStatus(const Json& shop) {
  const Json& link = shop["whatsapp"];
  // The code appears only while it waits to be scanned and the number only once linked. At other
  // times they are null, although both stay stored in the shop.
  return {{"status", link["status"]},
          {"ready", isLinked(shop)},
          {"connected", isLinked(shop)},
          {"qr", text(link, "status") == "qr" ? link["qr"] : Json()},
          {"phone", isLinked(shop) ? link["phone"] : Json()}};
}

Json getConfig(Call& call) {
  // Works on a copy, so neither the link fields nor the mask below end up in the stored settings.
  // Reading the link through linkStatus also leaves its state where it is, unlike readLink.
  Json config = call.shop["bot_config"];
  const Json link = linkStatus(call.shop);
  config.update(
      {{"whatsapp_connected", link["connected"]}, {"whatsapp_qr", link["qr"]}, {"whatsapp_phone", link["phone"]}});
  // A key that is set is shown as asterisks and an empty one stays empty, so the caller can tell
  // whether there is a key without seeing it.
  if (!text(config, "deepseek_api_key").empty()) config["deepseek_api_key"] = "********";
  return config;
}

Json saveConfig(Call& call) {
  Json& config = call.shop["bot_config"];
  // All keys are checked before any is applied, so one unknown name leaves every setting
  // unchanged.
  for (const auto& sent : call.body.items()) require(config.contains(sent.key()), "Ajuste desconocido: " + sent.key());
  config.update(call.body);
  // Set after the merge so that a value sent in the body cannot stand.
  config["updated_at"] = timestamp();
  // Answers through getConfig so that a key just saved comes back masked.
  return getConfig(call);
}

// Nobody is there to scan the code, so each reading takes the link one step further.
Json readLink(Call& call) {
  // Taken before the state moves, so the caller sees the state as it was. After a connect, three
  // readings answer starting, qr and connected.
  const Json answer = linkStatus(call.shop);
  Json& status = call.shop["whatsapp"]["status"];
  // This test has to come before the next one. In the other order a link that is starting would
  // pass through qr to connected in one reading, and the code would never be shown.
  if (status == "qr") status = "connected";
  if (status == "starting") status = "qr";
  return answer;
}

Json connectLink(Call& call) {
  // A working link is left alone, while any other state begins again from the start.
  if (!isLinked(call.shop)) call.shop["whatsapp"]["status"] = "starting";
  return success();
}

Json dropLink(Call& call) {
  // Only the state changes, so a later connect offers the same code and the same number.
  call.shop["whatsapp"]["status"] = "disconnected";
  return success();
}

Json sendTest(Call& call) {
  const std::string phone = requiredText(call.body, "phone");
  // A missing phone is refused as an error before this, but a missing link is an ordinary answer
  // with success set to false, and no message is stored.
  if (!isLinked(call.shop)) return {{"success", false}, {"error", "WhatsApp no está conectado"}};
  // Storing the row is all the sending there is, which makes the test message show up in the log
  // and its figures.
  insert(call.shop, "bot_messages", "w",
         {{"direction", "outgoing"},
          {"to_phone", phone},
          {"body", orElse(text(call.body, "message"), "Mensaje de prueba")},
          {"status", "sent"},
          {"created_at", timestamp()}});
  return success();
}

Json listPrices(Call& call) {
  return call.shop["bot_prices"];
}

Json priceFields(const Json& body) {
  // The price must be a JSON number: 18 passes, while "18" in quotes is refused. Since only the
  // keys below are kept, a body cannot change the id or the active flag.
  require(member(body, "price").is_number(), "Precio no válido");
  return only(body, {"category", "device", "repair", "price", "notes"});
}

Json createPrice(Call& call) {
  Json& price = insert(call.shop, "bot_prices", "", priceFields(call.body));
  // Set on the stored row, because priceFields drops any active flag that was sent.
  price["active"] = 1;
  return price;
}

Json changePrice(Call& call) {
  Json& price = call.row("bot_prices");
  // Merges into the row, so its id and active flag survive the change.
  price.update(priceFields(call.body));
  return price;
}

Json deletePrice(Call& call) {
  // Called for its check alone: an unknown id is refused instead of being reported as deleted.
  call.row("bot_prices");
  erase(call.shop["bot_prices"], call.id);
  return success();
}

Json addDefaultPrices(Call& call) {
  int count = 0;
  for (const Json& price : table(defaultPrices)) {
    // A price is the same when device and repair both match, whatever it costs, so an edited price
    // is not overwritten. On the rich sample, the sharpening of Tijeras is already there and the
    // count is 2. A second call adds nothing and answers 0.
    const Json same = whereIs(whereIs(call.shop["bot_prices"], "device", price["device"]), "repair", price["repair"]);
    if (!same.empty()) continue;
    insert(call.shop, "bot_prices", "", price);
    ++count;
  }
  return {{"success", true}, {"count", count}};
}

Json usage(Call& call) {
  Json days = call.shop["bot_usage"];
  // The sums are added to a copy, and before the filters below, so that the rows of the week carry
  // them too.
  for (Json& day : days) day["tokens"] = number(day, "prompt_tokens") + number(day, "completion_tokens");
  const Json ofToday = since(days, "day", fechaHoy());
  Json today;
  for (const char* key : {"prompt_tokens", "completion_tokens", "cost", "calls", "errors"}) {
    today[key] = sum(ofToday, key);
  }
  const double tokens = sum(days, "tokens");
  const double cost = sum(days, "cost");
  // The week is a list of daily rows, while the other parts are sums. For the rich sample all days
  // together give 67540 tokens, 26200 of them from the row nine days back, which is too old for
  // the week.
  return {{"today", today},
          {"allTime", {{"total_tokens", tokens}, {"total_cost", cost}, {"total_calls", sum(days, "calls")}}},
          {"week", since(days, "day", diasAtrasISO(6))},
          {"totals", {{"ai_total_tokens", tokens}, {"ai_total_cost", cost}}}};
}

Json resetUsage(Call& call) {
  // Empties the array but leaves it in place, so later readings find an empty table.
  call.shop["bot_usage"].clear();
  return success();
}

Json listMessages(Call& call) {
  return call.page(sortedByDescending(call.shop["bot_messages"], "created_at"));
}

Json messageStats(Call& call) {
  const Json& messages = call.shop["bot_messages"];
  // The counts overlap, since a failed message also counts by its direction. The rich sample gives
  // 5 in total, 2 incoming, 3 outgoing and 1 failed.
  return {{"total", messages.size()},
          {"incoming", whereIs(messages, "direction", "incoming").size()},
          {"outgoing", whereIs(messages, "direction", "outgoing").size()},
          {"failed", whereIs(messages, "status", "failed").size()},
          {"lastWeek", since(messages, "created_at", diasAtrasISO(6)).size()}};
}

Json clearMessages(Call& call) {
  call.shop["bot_messages"].clear();
  return success();
}

void seed(Json& shop, Sample sample) {
  // The tenant has to be in the shop already. The code is built from hashes of its slug, so the
  // same shop gets the same code on each run and different slugs give different ones.
  const std::string slug = text(shop["tenant"], "slug");
  const std::string pairingCode =
      fmt::format("2@{},{},{},{}", sha256(slug), sha256(slug + "1"), sha256(slug + "2"), sha256(slug + "3").substr(12));
  shop["bot_config"] = Json::parse(defaultConfig);
  shop["whatsapp"] = {{"status", "disconnected"}, {"qr", pairingCode}, {"phone", "34600000100"}};
  shop["bot_prices"] = sampleTable(sample, richPrices);
  shop["bot_usage"] = sampleTable(sample, richUsage);
  shop["bot_messages"] = sampleTable(sample, richMessages);
}

}  // namespace

// All routes are for administrators. Note that reading the status is a GET that changes state, and
// that disconnecting and deleting the session share one handler.
Area botArea() {
  return {seed,
          {
              {"GET /api/bot-agent/config", Access::admin, getConfig},
              {"PUT /api/bot-agent/config", Access::admin, saveConfig},
              {"GET /api/bot-agent/whatsapp/status", Access::admin, readLink},
              {"POST /api/bot-agent/whatsapp/connect", Access::admin, connectLink},
              {"POST /api/bot-agent/whatsapp/disconnect", Access::admin, dropLink},
              {"POST /api/bot-agent/whatsapp/delete-session", Access::admin, dropLink},
              {"POST /api/bot-agent/whatsapp/send-test", Access::admin, sendTest},
              {"GET /api/bot-agent/prices", Access::admin, listPrices},
              {"POST /api/bot-agent/prices", Access::admin, createPrice},
              {"PUT /api/bot-agent/prices/:id", Access::admin, changePrice},
              {"DELETE /api/bot-agent/prices/:id", Access::admin, deletePrice},
              {"POST /api/bot-agent/prices/seed", Access::admin, addDefaultPrices},
              {"GET /api/bot-agent/ai/usage", Access::admin, usage},
              {"POST /api/bot-agent/ai/usage/reset", Access::admin, resetUsage},
              {"GET /api/bot-agent/messages", Access::admin, listMessages},
              {"GET /api/bot-agent/messages/stats", Access::admin, messageStats},
              {"POST /api/bot-agent/messages/clear", Access::admin, clearMessages},
          }};
}

}  // namespace standin
