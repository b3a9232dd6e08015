#include "admin/bot.h"

#include "app/dialogs.h"
#include "base/numbers.h"
#include "ui/kit.h"

namespace admin {
namespace {

struct Pestana {
  void (*cargar)(App&);  // when it is chosen; the first two come with the configuration
  bool (*click)(App&, const Pulsacion&);
  int (*alto)(const botState&);
  void (*pintar)(Lienzo&, const botState&, Rect);
};

// Both in the order of `PestanaBot`.
constexpr std::string_view titulos[] = {"WhatsApp", "Personalidad", "Precios", "IA", "Chat"};
constexpr Pestana pestanas[] = {
    {nullptr, clickBotWhatsApp, botAltoWhatsApp, botPintarWhatsApp},
    {nullptr, clickBotPersonalidad, botAltoPersonalidad, botPintarPersonalidad},
    {botCargarPrecios, clickBotPrecios, botAltoPrecios, botPintarPrecios},
    {botCargarIA, clickBotIA, botAltoIA, botPintarIA},
    {botCargarChat, clickBotChat, botAltoChat, botPintarChat},
};

const Pestana& pestanaActual(const App& a) {
  return pestanas[static_cast<int>(a.ui.bot->tab)];
}

void cargarPestana(App& a) {
  if (const auto cargar = pestanaActual(a).cargar) cargar(a);
}

void elegirPestana(App& a, std::int64_t index) {
  if (index < 0 || index >= std::ssize(pestanas)) return;
  a.ui.bot->tab = static_cast<PestanaBot>(index);
  a.ui.vscroll = 0;
  cargarPestana(a);
}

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
  if (!cargadoOAviso(c, s.carga, body, "bot-reintentar")) return;

  const Pestana& tab = pestanaActual(a);
  const int top = pestanasV10(c, body, titulos, static_cast<int>(s.tab), "bot-tab:");
  paginaDesplazable(c, {body.x, top, body.w, body.bottom() - top}, tab.alto(s),
                    [&](Rect page) { tab.pintar(c, s, page); });
}

bool clickBot(App& a, const Pulsacion& p) {
  if (const auto index = p.tras("bot-tab:")) {
    elegirPestana(a, readInteger(*index).value_or(-1));
  } else if (p.id == "bot-refrescar") {
    botCargar(a);
    cargarPestana(a);
  } else if (p.id == "bot-reintentar") {
    botCargar(a);
  } else {
    return pestanaActual(a).click(a, p);
  }
  return true;
}

}  // namespace admin
