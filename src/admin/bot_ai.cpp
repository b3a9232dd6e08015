// The model behind the bot: its settings and what it has used.
#include <fmt/core.h>

#include "admin/bot.h"
#include "api/display.h"
#include "app/dialogs.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

constexpr int settingsHeight = 324;
// The usage card starts at 324 + 16 = 340, below the settings card and a gap.
constexpr int usageTop = settingsHeight + 16;
constexpr int weekTop = 174;  // within the usage card's body
// Both the hint in the form's field and the value saved when that field is left empty, so the two
// agree.
constexpr const char* defaultTemperature = "0.3";
constexpr catColumna columns[] = {{"Día", 140}, {"Tokens", 140}, {"Coste", 120}, {"Llamadas", 120}};

// Checks the form and hands it to botGuardarConfig. The first bad field ends the save with its
// message in the form, before anything is sent.
void guardarIA(App& a) {
  const auto temperature = parseNum(orElse(v10Valor(a, "temp"), defaultTemperature));
  if (!temperature) return v10Error(a, "Escribe una temperatura válida.");
  // Text that is no integer becomes 0 here and so fails the same test as 0 or a negative number.
  const std::int64_t tokens = readInteger(v10Valor(a, "tokens")).value_or(0);
  if (tokens < 1) return v10Error(a, "El máximo de tokens debe ser un número mayor que 0.");
  // An empty margin is saved as 0, not as the 35 that the form shows as a hint.
  const auto markup = parseNum(orElse(v10Valor(a, "margen"), "0"));
  if (!markup) return v10Error(a, "Escribe un margen válido.");

  Json fields = Json::object({
      {"ai_enabled", oneOrZero(v10Bool(a, "ia"))},
      {"price_enabled", oneOrZero(v10Bool(a, "precios"))},
      {"ai_provider", v10Valor(a, "proveedor")},
      {"ai_model", v10Valor(a, "modelo")},
      {"ai_temperature", *temperature},
      {"ai_max_tokens", tokens},
      {"markup_percent", *markup},
  });
  // The key is sent only when one was typed. An empty field means "no change", so including it
  // regardless would send an empty key in place of the stored one.
  if (const std::string key = v10Valor(a, "clave"); !key.empty()) fields["deepseek_api_key"] = key;
  botGuardarConfig(a, fields, "Configuración de IA guardada.");
}

// Opens the form filled from the loaded configuration. The field ids here are the ones that
// guardarIA reads back, so a renamed id must change in both. "clave" gets no starting value: the
// stored key is not shown, and leaving the field empty keeps it.
void botFormIA(App& a) {
  const BotConfig& config = a.ui.bot->cfg;
  v10Formulario(a, {
                       .titulo = "Configuración de IA",
                       .icono = "servidor",
                       .campos = {{"ia", "IA activa", TipoCampo::interruptor},
                                  {"precios", "Consultar precios automáticamente", TipoCampo::interruptor},
                                  {"proveedor", "Proveedor", TipoCampo::texto, Ancho::media, "deepseek"},
                                  {"modelo", "Modelo", TipoCampo::texto, Ancho::media, "deepseek-chat"},
                                  {"temp", "Temperatura", TipoCampo::num, Ancho::media, defaultTemperature},
                                  {"tokens", "Máximo de tokens", TipoCampo::entero, Ancho::media, "300"},
                                  {"clave", "Clave API (vacío = sin cambios)", TipoCampo::oculto, Ancho::media, "sk-…"},
                                  {"margen", "Margen (%)", TipoCampo::num, Ancho::media, "35"}},
                       .vals = {{"proveedor", config.AIProvider},
                                {"modelo", config.AIModel},
                                {"temp", numTexto(config.AITemperature)},
                                {"tokens", itoa(config.AIMaxTokens)},
                                {"margen", numTexto(config.MarkupPercent)}},
                       .bools = {{"ia", config.AIEnabled}, {"precios", config.PriceEnabled}},
                       .ancho = 640,
                       .alGuardar = [&a] { guardarIA(a); },
                   });
}

// Asks first, since the counters are erased for the whole business. The request is made in the
// confirmation's callback, and botCargarIA goes along with its result so that the card can show
// the new counters.
void botResetIA(App& a) {
  v10Confirmar(
      a,
      {
          .titulo = "Resetear contadores de IA",
          .texto = "Se borran los contadores de consumo de IA (llamadas, tokens y coste) de este negocio.",
          .boton = "Resetear",
          .peligro = Riesgo::peligro,
          .alConfirmar = [&a] { v10Terminar(a, a.cliente->BotAIReset(), botCargarIA, "Contadores de IA reseteados."); },
      });
}

// Shows the configuration read-only. Of the API key it tells only whether there is one; a key of
// nothing but spaces counts as none.
void paintAjustes(Lienzo& c, const BotConfig& config, Rect card) {
  const Rect body = tarjetaTitulada(c, card, "servidor", "Configuración de IA");
  rejillaDatos(c, body,
               {
                   {"IA activa", textoSiNo(config.AIEnabled)},
                   {"Consultar precios automáticamente", textoSiNo(config.PriceEnabled)},
                   {"Proveedor", guion(config.AIProvider)},
                   {"Modelo", guion(config.AIModel)},
                   {"Temperatura", numTexto(config.AITemperature)},
                   {"Máximo de tokens", itoa(config.AIMaxTokens)},
                   {"Clave API", isBlank(config.DeepseekAPIKey) ? "Sin clave" : "Configurada"},
                   {"Margen (%)", numTexto(config.MarkupPercent)},
               });
  botonPrimarioIcono(c, "bot-ia-editar", body.at(18, 226, 170, 34), "Editar IA", "lapiz");
}

// The numbers given to `hueco` are positions in `columns`, so reordering the columns means
// reordering these lines.
void paintDia(Lienzo& c, const Tabla& table, Rect row, const BotAIUsageDay& day) {
  textoIzq(c, fechaBonita(day.Day), table.hueco(0, row), 12, Peso::normal, color::text2);
  textoIzq(c, fmtMilesF(day.Tokens), table.hueco(1, row), 12, Peso::normal, color::text);
  textoIzq(c, euros(day.Cost), table.hueco(2, row), 12, Peso::normal, color::text);
  textoIzq(c, numTexto(day.Calls), table.hueco(3, row), 12, Peso::normal, color::text);
}

void paintUso(Lienzo& c, const botState& s, Rect card) {
  const Rect body = tarjetaTitulada(c, card, "ganancias", "Uso de IA");
  // Without a successful reading the card holds just the error line: the reset button and the
  // figures below are not drawn.
  if (!s.cargaIA.cargado) return lineaError(c, body.at(18, 10, body.w - 36, 22), s.cargaIA.error);

  const BotAIUsageToday& today = s.ai.Today;
  const BotAIUsageAll& all = s.ai.AllTime;
  // Today's total followed by its two parts: 120 prompt and 30 completion tokens give a total of
  // 150, then 120 + 30 in brackets.
  const std::string tokens = fmt::format("{} ({} + {})", fmtMilesF(today.PromptTokens + today.CompletionTokens),
                                         numTexto(today.PromptTokens), numTexto(today.CompletionTokens));
  // Placed from the right edge: 208 back and 190 wide leaves a margin of 18.
  botonPildora(c, "bot-ia-reset", card.at(card.w - 208, 12, 190, 30), "Resetear contadores", "papelera",
               Enfasis::secundario);
  rejillaDatos(c, body,
               {
                   {"Llamadas hoy", numTexto(today.Calls)},
                   {"Tokens hoy", tokens},
                   {"Coste hoy", euros(today.Cost)},
                   {"Errores hoy", numTexto(today.Errors)},
                   {"Tokens totales", fmtMilesF(all.TotalTokens)},
                   {"Coste total", fmt::format("{} · {} llamadas", euros(all.TotalCost), numTexto(all.TotalCalls))},
               });

  const Rect week = body.moved(0, weekTop);
  // The empty week is handled here with a line of its own, which is why `listado` below gets an
  // empty text for that case. botAltoIA makes the same distinction and must keep in step.
  if (s.ai.Week.empty()) {
    return textoCentro(c, "Sin consumo en los últimos 7 días", week.at(20, 4, week.w - 40, 22), 12, Peso::normal,
                       color::muted);
  }
  listado(c, week, columns, s.ai.Week.size(), "",
          [&](const Tabla& table, std::size_t i, Rect row) { paintDia(c, table, row, s.ai.Week[i]); });
}

}  // namespace

// Reads the usage only; the settings shown above it come from the configuration that botCargar
// reads.
void botCargarIA(App& a) {
  a.ui.bot->cargaIA.recibir(a.cliente->BotAIUso(), a.ui.bot->ai);
}

// Returns false for an id that is not this tab's, which tells the caller that the press was not
// handled here.
bool clickBotIA(App& a, const Pulsacion& p) {
  if (p.id == "bot-ia-editar") {
    botFormIA(a);
  } else if (p.id == "bot-ia-reset") {
    botResetIA(a);
  } else {
    return false;
  }
  return true;
}

// Adds up what botPintarIA draws: the top of the usage card, its title, the figures, then the
// week. An empty week takes 54, so the total is 340 + 174 + 54 = 568 plus altoTitular; otherwise
// the list's own height and 14 more.
int botAltoIA(const botState& s) {
  const int week = s.ai.Week.empty() ? 54 : altoListado(s.ai.Week.size()) + 14;
  return usageTop + altoTitular + weekTop + week;
}

// The settings card has a fixed height and the usage card takes the rest of the page, so a page
// shorter than botAltoIA says would cut into the latter.
void botPintarIA(Lienzo& c, const botState& s, Rect page) {
  paintAjustes(c, s.cfg, page.at(0, 0, page.w, settingsHeight));
  paintUso(c, s, page.at(0, usageTop, page.w, page.h - usageTop));
}

}  // namespace admin
