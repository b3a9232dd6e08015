/*
 * Binds the JSON of the bot endpoints to the structs of api/bot.h and implements the client calls
 * under "/api/bot-agent". The fields overloads pair each JSON key with a member, and the request
 * templates are given one of those structs as the type to decode. Calls that only need to know
 * whether the service accepted them use send or remove and drop the answer. No state is kept here,
 * so a screen that has changed something has to read it again to show the new value.
 */
#include "api/bot.h"

#include "api/requests.h"
#include "base/numbers.h"
#include "base/text.h"

inline namespace api {

// The strings are the service's names and have to match its JSON exactly; the members can be
// renamed freely. Boolean members are wrapped in flexBool, and a new one should follow suit.
void fields(auto& f, BotConfig& c) {
  f("enabled", flexBool{c.Enabled});
  f("bot_name", c.BotName);
  f("tone", c.Tone);
  f("welcome_message", c.WelcomeMessage);
  f("short_replies", flexBool{c.ShortReplies});
  f("strict_mode", flexBool{c.StrictMode});
  f("price_enabled", flexBool{c.PriceEnabled});
  f("repair_lookup_enabled", flexBool{c.RepairLookupEnabled});
  f("ai_enabled", flexBool{c.AIEnabled});
  f("ai_provider", c.AIProvider);
  f("ai_model", c.AIModel);
  f("ai_temperature", c.AITemperature);
  f("ai_max_tokens", c.AIMaxTokens);
  f("deepseek_api_key", c.DeepseekAPIKey);
  f("fallback_message", c.FallbackMessage);
  f("notify_on_ready", flexBool{c.NotifyOnReady});
  f("ready_message_template", c.ReadyMessageTemplate);
  f("markup_percent", c.MarkupPercent);
  f("whatsapp_connected", flexBool{c.WhatsappConnected});
  f("whatsapp_qr", c.WhatsappQR);
  f("whatsapp_phone", c.WhatsappPhone);
  f("updated_at", c.UpdatedAt);
}

// `QR` is an optional, so having no code stays distinct from having an empty one.
void fields(auto& f, WAStatus& s) {
  f("status", s.Status);
  f("ready", flexBool{s.Ready});
  f("qr", s.QR);
  f("connected", flexBool{s.Connected});
  f("phone", s.Phone);
}

void fields(auto& f, BotPrice& p) {
  f("id", p.ID);
  f("category", p.Category);
  f("device", p.Device);
  f("repair", p.Repair);
  f("price", p.Price);
  f("notes", p.Notes);
  f("active", flexBool{p.Active});
}

void fields(auto& f, BotAIUsageToday& t) {
  f("prompt_tokens", t.PromptTokens);
  f("completion_tokens", t.CompletionTokens);
  f("cost", t.Cost);
  f("calls", t.Calls);
  f("errors", t.Errors);
}

// The all-time figures have keys of their own, such as "total_cost" where today's and the daily
// ones have "cost", so the overloads can't be merged.
void fields(auto& f, BotAIUsageAll& a) {
  f("total_tokens", a.TotalTokens);
  f("total_cost", a.TotalCost);
  f("total_calls", a.TotalCalls);
}

void fields(auto& f, BotAIUsageDay& d) {
  f("day", d.Day);
  f("tokens", d.Tokens);
  f("cost", d.Cost);
  f("calls", d.Calls);
}

void fields(auto& f, BotAIUsageTotals& t) {
  f("ai_total_tokens", t.AITotalTokens);
  f("ai_total_cost", t.AITotalCost);
}

// The nested structs are handed over whole, and their own overloads name the inner keys. "allTime"
// is in camel case, unlike its neighbours.
void fields(auto& f, BotAIUsage& u) {
  f("today", u.Today);
  f("allTime", u.AllTime);
  f("week", u.Week);
  f("totals", u.Totals);
}

void fields(auto& f, BotMessage& m) {
  f("id", m.ID);
  f("direction", m.Direction);
  f("from_phone", m.FromPhone);
  f("to_phone", m.ToPhone);
  f("body", m.Body);
  f("status", m.Status);
  f("created_at", m.CreatedAt);
}

void fields(auto& f, BotMessagesResp& r) {
  f("data", r.Data);
  f("pagination", r.Pagination);
}

void fields(auto& f, BotMsgStats& s) {
  f("total", s.Total);
  f("incoming", s.Incoming);
  f("outgoing", s.Outgoing);
  f("failed", s.Failed);
  f("lastWeek", s.LastWeek);
}

// Inside the class the plain name BotConfig finds this method, so the type argument has to be
// written api::BotConfig.
Result<BotConfig> APIClient::BotConfig() {
  return get<api::BotConfig>("/api/bot-agent/config");
}

// Unlike the other writes of the bot, this one decodes its answer, which gives the caller a config
// without a second request.
Result<BotConfig> APIClient::BotGuardarConfig(const Json& body) {
  return ask<api::BotConfig>("PUT", "/api/bot-agent/config", body);
}

Result<WAStatus> APIClient::BotWhatsappStatus() {
  return get<WAStatus>("/api/bot-agent/whatsapp/status");
}

// Success means only that the service answered below 300, not that the phone is linked.
// BotWhatsappStatus tells how the link stands.
Result<> APIClient::BotWhatsappConectar() {
  return send("POST", "/api/bot-agent/whatsapp/connect", Json::object());
}

Result<> APIClient::BotWhatsappDesconectar() {
  return send("POST", "/api/bot-agent/whatsapp/disconnect", Json::object());
}

Result<> APIClient::BotWhatsappBorrarSesion() {
  return send("POST", "/api/bot-agent/whatsapp/delete-session", Json::object());
}

// A blank message is left out instead of being sent empty: with "  " the body holds "phone" alone.
// The answer comes back undecoded, as an object.
Result<Json> APIClient::BotWhatsappEnviarPrueba(std::string_view phone, std::string_view message) {
  Json body = Json::object({{"phone", phone}});
  if (!isBlank(message)) body["message"] = message;
  return doMap("POST", "/api/bot-agent/whatsapp/send-test", body);
}

Result<std::vector<BotPrice>> APIClient::BotPrecios() {
  return getLista<BotPrice>("/api/bot-agent/prices");
}

Result<> APIClient::BotCrearPrecio(const Json& body) {
  return send("POST", "/api/bot-agent/prices", body);
}

// The id is an integer, so it joins the path without pathSegment: 7 gives
// "/api/bot-agent/prices/7".
Result<> APIClient::BotEditarPrecio(std::int64_t id, const Json& body) {
  return send("PUT", "/api/bot-agent/prices/" + itoa(id), body);
}

Result<> APIClient::BotBorrarPrecio(std::int64_t id) {
  return remove("/api/bot-agent/prices/" + itoa(id));
}

// Takes "count" when it is a number, then "inserted", then 0. So {"count":3,"inserted":12} gives
// 3, {"inserted":12} gives 12 and {} gives 0, which is a success and not an error.
Result<std::int64_t> APIClient::BotSemillaPrecios() {
  const Result<Json> answer = doMap("POST", "/api/bot-agent/prices/seed", Json::object());
  if (!answer) return fail(answer.error());
  const double inserted = answer->get("inserted").number().value_or(0);
  return toInt64(answer->get("count").number().value_or(inserted));
}

Result<BotAIUsage> APIClient::BotAIUso() {
  return get<BotAIUsage>("/api/bot-agent/ai/usage");
}

Result<> APIClient::BotAIReset() {
  return send("POST", "/api/bot-agent/ai/usage/reset", Json::object());
}

// A limit of 20 is sent as it is; 0 or a negative one becomes 50.
Result<BotMessagesResp> APIClient::BotMensajes(std::int64_t limit) {
  return get<BotMessagesResp>("/api/bot-agent/messages?limit=" + positiveOr(limit, 50));
}

Result<BotMsgStats> APIClient::BotMensajesStats() {
  return get<BotMsgStats>("/api/bot-agent/messages/stats");
}

// Clearing is a POST to an address of its own, not a DELETE on the messages.
Result<> APIClient::BotBorrarChat() {
  return send("POST", "/api/bot-agent/messages/clear", Json::object());
}

}  // namespace api
