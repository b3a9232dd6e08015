// The log of the bot's messages.
#include <fmt/core.h>

#include "admin/bot.h"
#include "api/display.h"
#include "app/dialogs.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

// How many messages botCargarChat asks the service for; the statistics are a separate request and
// do not depend on it.
constexpr int messagesShown = 50;
constexpr int statisticsHeight = 42;
constexpr catColumna columns[] = {
    {"Fecha", 140}, {"Dirección", 110}, {"Teléfono", 150}, {"Estado", 100}, {"Mensaje", 0, 3}};

// The deletion waits for the confirmation, and botCargarChat is passed on with its result so that
// the list is read again.
void botBorrarChat(App& a) {
  v10Confirmar(a,
               {
                   .titulo = "Borrar chat",
                   .texto = "¿Borrar todos los mensajes guardados del chat del bot? No se puede deshacer.",
                   .boton = "Borrar chat",
                   .peligro = Riesgo::peligro,
                   .alConfirmar = [&a] { v10Terminar(a, a.cliente->BotBorrarChat(), botCargarChat, "Chat borrado."); },
               });
}

// Turns the service's status into a badge. The comparison is on the normalized text, so a new key
// must be written in that form; a status not listed here, or an empty one, gets a grey dash.
Etiqueta estadoMensaje(std::string_view status) {
  const std::string key = normalized(status);
  if (key == "sent") return {"Enviado", color::blue500b};
  if (key == "failed") return {"Fallido", color::red600};
  if (key == "pending") return {"Pendiente", color::amber500};
  if (key == "received") return {"Recibido", color::emerald500};
  if (key == "delivered") return {"Entregado", color::emerald500};
  return {"—", color::gray500};
}

void paintMensaje(Lienzo& c, const Tabla& table, Rect row, const BotMessage& message) {
  // Whatever is not "incoming" in any mix of case, an empty direction included, is shown as
  // outgoing.
  const bool incoming = lower(message.Direction) == "incoming";
  const Etiqueta status = estadoMensaje(message.Status);
  textoIzq(c, fechaHoraBonita(message.CreatedAt), table.hueco(0, row), 12, Peso::normal, color::text2);
  catInsignia(c, table.hueco(1, row).at(0, 11), incoming ? "Entrante" : "Saliente",
              incoming ? color::blue500b : color::violet);
  // The sender's number comes first and the recipient's stands in when there is none; with
  // neither, the cell shows a dash.
  textoIzq(c, guion(orElse(message.FromPhone, message.ToPhone)), table.hueco(2, row), 12, Peso::normal, color::text);
  catInsignia(c, table.hueco(3, row).at(0, 11), status.texto, status.color);
  textoIzq(c, message.Body, table.hueco(4, row, 22), 12, Peso::normal, color::muted);
}

std::string resumen(const BotMsgStats& stats) {
  return fmt::format("Mensajes: {}  ·  Entrantes: {}  ·  Salientes: {}  ·  Fallidos: {}  ·  Últimos 7 días: {}",
                     stats.Total, stats.Incoming, stats.Outgoing, stats.Failed, stats.LastWeek);
}

}  // namespace

// Reads the messages and, only if that succeeds, the statistics.
void botCargarChat(App& a) {
  botState& s = *a.ui.bot;
  // A local page, so that a failed reading returns before `msgs` is touched.
  BotMessagesResp page;
  if (!s.cargaChat.recibir(a.cliente->BotMensajes(messagesShown), page)) return;
  s.msgs = std::move(page.Data);
  // If this second request fails, the earlier statistics stay and the messages are still shown.
  s.msgStats = a.cliente->BotMensajesStats().value_or(s.msgStats);
}

bool clickBotChat(App& a, const Pulsacion& p) {
  if (p.id == "bot-chat-refrescar" || p.id == "bot-chat-reintentar") {
    botCargarChat(a);
  } else if (p.id == "bot-chat-borrar") {
    botBorrarChat(a);
  } else {
    return false;
  }
  return true;
}

// The 42 for the statistics line matches the shift of the list in botPintarChat. Without a loaded
// log the height is that of the error notice which replaces the card.
int botAltoChat(const botState& s) {
  return s.cargaChat.cargado ? altoTitular + statisticsHeight + altoListado(s.msgs.size()) : altoAvisoError;
}

void botPintarChat(Lienzo& c, const botState& s, Rect page) {
  // The id given here is the retry button's, which clickBotChat treats like a refresh.
  if (!cargadoOAviso(c, s.cargaChat, page, "bot-chat-reintentar")) return;
  const Rect body = tarjetaTitulada(c, page, "whatsapp", "Chat");
  botonOutline(c, "bot-chat-refrescar", page.at(page.w - 148, 12, 130, 30), "Refrescar", "deshacer");
  // The two buttons are placed from the right edge: this one ends at 298 - 140 = 158 from it and
  // the other begins at 148, which leaves 10 between them.
  botonOutline(c, "bot-chat-borrar", page.at(page.w - 298, 12, 140, 30), "Borrar chat", "papelera");
  textoIzq(c, resumen(s.msgStats), body.at(18, 6, body.w - 36, 22), 12, Peso::normal, color::text2);
  listado(c, body.moved(0, statisticsHeight), columns, s.msgs.size(), "Sin mensajes todavía",
          [&](const Tabla& table, std::size_t i, Rect row) { paintMensaje(c, table, row, s.msgs[i]); });
}

}  // namespace admin
