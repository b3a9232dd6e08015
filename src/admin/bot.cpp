/*
 * Drives the bot's view: the configuration is read first, and the tab table then supplies the
 * loading, presses, height and painting of the open tab. The state in `a.ui.bot` is shared by all
 * five tabs. Entering clears it and reads the configuration, and a successful reading goes on to
 * the WhatsApp status. Presses that are not the view's own go to the tabs.
 */
#include "admin/bot.h"

#include "admin/tabs.h"
#include "app/dialogs.h"

namespace admin {
namespace {

// The first two show what comes with the configuration.
constexpr Pestana<botState> tabla[] = {
    {"WhatsApp", nullptr, clickBotWhatsApp, botAltoWhatsApp, botPintarWhatsApp},
    {"Personalidad", nullptr, clickBotPersonalidad, botAltoPersonalidad, botPintarPersonalidad},
    {"Precios", botCargarPrecios, clickBotPrecios, botAltoPrecios, botPintarPrecios},
    {"IA", botCargarIA, clickBotIA, botAltoIA, botPintarIA},
    {"Chat", botCargarChat, clickBotChat, botAltoChat, botPintarChat},
};
constexpr Pestanas<botState> pestanas{"bot-tab:", tabla};

}  // namespace

void botEntrar(App& a) {
  *a.ui.bot = {};
  botCargar(a);
}

void botCargar(App& a) {
  botState& s = *a.ui.bot;
  if (s.carga.recibir(a.cliente->BotConfig(), s.cfg)) botCargarEstado(a);
}

void botGuardarConfig(App& a, const Json& fields, std::string notice) {
  const auto stored = a.cliente->BotGuardarConfig(fields);
  // A refused result returns here, before `stored` is dereferenced, so the configuration on
  // display stays as it was.
  if (!v10Concluir(a, stored)) return;
  a.ui.bot->cfg = *stored;
  estado(a, std::move(notice));
}

void paintBot(App& a, Lienzo& c, Rect view) {
  const botState& s = *a.ui.bot;
  const Rect body = cabeceraVista(c, view, "whatsapp", "Bot WhatsApp");
  BotonesCabecera places(view);
  botonActualizar(c, "bot-refrescar", places.siguiente(anchoActualizar, 16));
  textoDer(c, "Asistente automático para tus clientes", places.siguiente(320), 12, Peso::normal, color::muted);
  if (cargadoOAviso(c, s.carga, body, "bot-reintentar")) pestanas.paint(c, s, body);
}

bool clickBot(App& a, const Pulsacion& p) {
  if (p.id != "bot-refrescar" && p.id != "bot-reintentar") return pestanas.click(a, *a.ui.bot, p);
  botCargar(a);
  // A retry reads the configuration alone; the refresh button also has the tabs load their own
  // data.
  if (p.id == "bot-refrescar") pestanas.cargar(a, *a.ui.bot);
  return true;
}

}  // namespace admin
