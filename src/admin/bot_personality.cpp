// How the bot presents itself and answers.
#include "admin/bot.h"
#include "app/dialogs.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

constexpr const char* title = "Personalidad y respuestas";
constexpr const char* fallbackLabel = "Mensaje por defecto (cuando no sabe)";

// The keys "1" and "0" are a convention of this tab: optionFor produces them, the form and the
// card look them up, and guardar compares with "1".
Opciones opcionesCortas() {
  return {{"1", "Sí, breves"}, {"0", "No, normales"}};
}

Opciones opcionesEstricto() {
  return {{"1", "Sí, solo datos reales"}, {"0", "No, puede improvisar"}};
}

const char* optionFor(bool on) {
  return on ? "1" : "0";
}

// Sends all six fields as they stand in the form, without checks, so an emptied text is saved
// empty. For the two choices anything other than "1" counts as off.
void guardar(App& a) {
  const Json fields = Json::object({
      {"bot_name", v10Valor(a, "nombre")},
      {"tone", v10Valor(a, "tono")},
      {"welcome_message", v10Valor(a, "bienvenida")},
      {"fallback_message", v10Valor(a, "defecto")},
      {"short_replies", oneOrZero(v10Valor(a, "cortas") == "1")},
      {"strict_mode", oneOrZero(v10Valor(a, "estricto") == "1")},
  });
  botGuardarConfig(a, fields, "Personalidad del bot guardada.");
}

// The field ids must match those that guardar reads. The switches are turned into option keys to
// preselect the current choice: ShortReplies on gives "1", which is "Sí, breves".
void botFormPersonalidad(App& a) {
  const BotConfig& config = a.ui.bot->cfg;
  v10Formulario(a,
                {
                    .titulo = title,
                    .icono = "whatsapp",
                    .campos = {{"nombre", "Nombre del bot", TipoCampo::texto, Ancho::media, "Ej. Asistente"},
                               {"tono", "Tono de voz", TipoCampo::texto, Ancho::media, "Profesional y cercano"},
                               {"bienvenida", "Mensaje de bienvenida", TipoCampo::texto, Ancho::fila,
                                "Usa {empresa} para el nombre del negocio"},
                               {"defecto", fallbackLabel, TipoCampo::texto, Ancho::fila},
                               {"cortas", "Respuestas cortas", TipoCampo::select, Ancho::media, "", opcionesCortas()},
                               {"estricto", "Modo estricto", TipoCampo::select, Ancho::media, "", opcionesEstricto()}},
                    .vals = {{"nombre", config.BotName},
                             {"tono", config.Tone},
                             {"bienvenida", config.WelcomeMessage},
                             {"defecto", config.FallbackMessage},
                             {"cortas", optionFor(config.ShortReplies)},
                             {"estricto", optionFor(config.StrictMode)}},
                    .ancho = 640,
                    .alGuardar = [&a] { guardar(a); },
                });
}

}  // namespace

// The tab has a single button; other ids are left to the caller.
bool clickBotPersonalidad(App& a, const Pulsacion& p) {
  if (p.id != "bot-pers-editar") return false;
  botFormPersonalidad(a);
  return true;
}

// Fixed, because the card has the same rows whatever the configuration says: the button ends 226 +
// 34 = 260 below the top of the body, and the title takes its share above. An added row needs this
// number and the button's position changed together.
int botAltoPersonalidad(const botState&) {
  return 324;
}

// The choices go through the same option lists as the form, so both show the same words. A bot
// without a name appears here as "Asistente", but that is display only: the form opens with the
// name empty, and it is saved so unless one is typed.
void botPintarPersonalidad(Lienzo& c, const botState& s, Rect page) {
  const BotConfig& config = s.cfg;
  const Rect body = tarjetaTitulada(c, page, "whatsapp", title);
  rejillaDatos(c, body,
               {
                   {"Nombre del bot", orElse(config.BotName, "Asistente")},
                   {"Tono de voz", guion(config.Tone)},
                   {"Mensaje de bienvenida", guion(config.WelcomeMessage), Ancho::fila},
                   {fallbackLabel, guion(config.FallbackMessage), Ancho::fila},
                   {"Respuestas cortas", textoOpcion(opcionesCortas(), optionFor(config.ShortReplies))},
                   {"Modo estricto", textoOpcion(opcionesEstricto(), optionFor(config.StrictMode))},
               });
  botonPrimarioIcono(c, "bot-pers-editar", body.at(18, 226, 200, 34), "Editar personalidad", "lapiz");
}

}  // namespace admin
