// The link to the shop's number, the bot's switches and its notice template.
#include <fmt/core.h>

#include "admin/bot.h"
#include "app/dialogs.h"
#include "base/qr.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

constexpr int linkHeight = 318;
constexpr int switchesHeight = 352;
constexpr int gap = 16;
constexpr std::string_view variables = "Variables: {cliente} · {ticket} · {dispositivo} · {tienda}";

struct Interruptor {
  std::string_view id;
  bool BotConfig::* valor;
  std::string_view clave;
  std::string_view titulo;
  std::string_view detalle;
};

constexpr Interruptor interruptores[] = {
    {"bot-tog:enabled", &BotConfig::Enabled, "enabled", "Bot activo",
     "Si está desactivado, el bot no responde a los clientes."},
    {"bot-tog:repair", &BotConfig::RepairLookupEnabled, "repair_lookup_enabled", "Consultar reparaciones en SAT",
     "Busca el estado de la reparación cuando el cliente pregunta."},
    {"bot-tog:notify", &BotConfig::NotifyOnReady, "notify_on_ready", "Notificar cuando la reparación esté lista",
     "Envía el mensaje automático al cliente cuando la reparación pasa a lista."},
};

struct Enlace {
  enum class Fase { conectado, enCurso, desconectado };

  Fase fase;
  Color color;
  std::string_view palabra;
  std::string_view descripcion;
};

std::string pairingText(const WAStatus& link) {
  return trimmed(link.QR.value_or(""));
}

Enlace enlaceDe(const WAStatus& link) {
  using enum Enlace::Fase;
  const std::string status = normalized(link.Status);
  if (link.Connected || link.Ready) {
    return {conectado, color::emerald500, "Conectado",
            "WhatsApp conectado. El bot responde con la personalidad y los precios configurados."};
  }
  if (status == "qr" && !pairingText(link).empty()) {
    return {enCurso, color::amber500, "Escanea el QR",
            "Escanea el QR con WhatsApp > Dispositivos vinculados (el código caduca en unos segundos)."};
  }
  if (status == "connecting" || status == "starting") {
    return {enCurso, color::blue500b, "Conectando…", "Iniciando WhatsApp… el QR aparecerá en unos segundos."};
  }
  return {desconectado, color::gray500, "Desconectado",
          "Conecta tu número de WhatsApp para que el bot responda automáticamente a tus clientes."};
}

void botPrepararQR(botState& s, std::string text) {
  if (text.empty() || (text == s.qrTexto && !s.qrImg.empty())) return;
  s.qrImg = qr::image(text).value_or(Image{});
  s.qrTexto = std::move(text);
}

void refrescarEstado(App& a) {
  botCargarEstado(a);
  const std::string& error = a.ui.bot->carga.error;
  estado(a, error.empty() ? "Estado de WhatsApp actualizado." : "Error: " + error);
}

void botConectar(App& a) {
  if (const auto started = a.cliente->BotWhatsappConectar(); !started) return estado(a, "Error: " + started.error());
  botCargarEstado(a);
  estado(a, "Conectando WhatsApp…");
}

void botDesconectar(App& a) {
  v10Confirmar(
      a,
      {
          .titulo = "Desconectar WhatsApp",
          .texto = "¿Desconectar WhatsApp? El bot dejará de responder hasta que vuelvas a conectar.",
          .boton = "Desconectar",
          .peligro = Riesgo::peligro,
          .alConfirmar =
              [&a] { v10Terminar(a, a.cliente->BotWhatsappDesconectar(), botCargarEstado, "WhatsApp desconectado."); },
      });
}

void botBorrarSesion(App& a) {
  v10Confirmar(a, {
                      .titulo = "Borrar sesión de WhatsApp",
                      .texto = "Se borra la sesión guardada; habrá que escanear un QR nuevo para conectar.",
                      .boton = "Borrar sesión",
                      .peligro = Riesgo::peligro,
                      .alConfirmar =
                          [&a] {
                            v10Terminar(a, a.cliente->BotWhatsappBorrarSesion(), botCargarEstado,
                                        "Sesión de WhatsApp eliminada.");
                          },
                  });
}

void botCambiarToggle(App& a, const Interruptor& toggle) {
  const bool on = !(a.ui.bot->cfg.*toggle.valor);
  const auto saved = a.cliente->BotGuardarConfig(Json::object({{std::string(toggle.clave), oneOrZero(on)}}));
  if (!saved) return estado(a, "Error: " + saved.error());
  botCargar(a);
  estado(a, on ? "Ajuste activado." : "Ajuste desactivado.");
}

void guardarPlantilla(App& a) {
  botGuardarConfig(a, Json::object({{"ready_message_template", v10Valor(a, "plantilla")}}),
                   fmt::format("Plantilla guardada. {}", variables));
}

void botFormPlantilla(App& a) {
  v10Formulario(a, {
                       .titulo = "Plantilla del mensaje",
                       .icono = "whatsapp",
                       .campos = {{"plantilla", "Plantilla del mensaje de aviso", TipoCampo::texto, Ancho::fila,
                                   "Hola {cliente}, tu {dispositivo} ({ticket}) ya está listo."}},
                       .vals = {{"plantilla", a.ui.bot->cfg.ReadyMessageTemplate}},
                       .ancho = 620,
                       .alGuardar = [&a] { guardarPlantilla(a); },
                   });
}

void enviarPrueba(App& a) {
  const std::string phone = v10Valor(a, "telefono");
  if (phone.empty()) return v10Error(a, "Escribe un número de teléfono.");
  const auto answer = a.cliente->BotWhatsappEnviarPrueba(phone, v10Valor(a, "mensaje"));
  if (answer && answer->get("success").boolean() != true) {
    return v10Error(a, orElse(answer->get("error").text().value_or(""), "Error desconocido"));
  }
  if (v10Concluir(a, answer)) estado(a, "Mensaje de prueba enviado a " + phone + ".");
}

void botFormPrueba(App& a) {
  v10Formulario(a,
                {
                    .titulo = "Enviar mensaje de prueba",
                    .icono = "mail",
                    .campos = {{"telefono", "Teléfono", TipoCampo::texto, Ancho::media, "+34 612 345 678"},
                               {"mensaje", "Mensaje (opcional)", TipoCampo::texto, Ancho::media, "Mensaje de prueba"}},
                    .alGuardar = [&a] { enviarPrueba(a); },
                });
}

void paintQR(Lienzo& c, const Image& code, Rect frame) {
  caja(c, frame, color::white, color::inputBorder, 12);
  if (code.empty()) {
    icono(c, "whatsapp", frame.at(110, 40), 36, color::muted);
    parrafo(c, "No se pudo cargar la imagen del QR (revisa la conexión).", frame.at(16, 90, 208, 40), 11, Peso::normal,
            color::muted);
    textoCentro(c, "El código QR está disponible en la web.", frame.at(16, 130, 208, 20), 11, Peso::normal,
                color::faint);
  } else {
    c.canvas.image(code, frame.at(10, 6, 220, 220));
  }
  textoCentro(c, "Escanea con WhatsApp > Dispositivos vinculados", frame.at(-20, 242, 280, 16), 10, Peso::normal,
              color::muted);
}

void paintBotonesEnlace(Lienzo& c, Enlace::Fase phase, Rect row) {
  const bool off = phase == Enlace::Fase::desconectado;
  botonOutline(c, "bot-wa-estado", row.at(off ? 210 : 0, 0, 150, row.h), "Refrescar estado", "deshacer");
  if (off) return botonVerde(c, "bot-wa-conectar", row.at(0, 0, 200, row.h), "Conectar WhatsApp", "whatsapp");
  botonOutline(c, "bot-wa-desconectar", row.at(160, 0, 130, row.h), "Desconectar");
  if (phase == Enlace::Fase::enCurso)
    botonOutline(c, "bot-wa-borrar-sesion", row.at(300, 0, 160, row.h), "Borrar sesión");
}

void paintEnlace(Lienzo& c, const botState& s, Rect card) {
  const Enlace link = enlaceDe(s.wa);
  const bool connected = link.fase == Enlace::Fase::conectado;
  const Rect body = tarjetaTitulada(c, card, "whatsapp", "Conexión WhatsApp", color::green600).inset(18, 0);
  catInsignia(c, card.at(card.w - 38 - medir(c, link.palabra, 11, Peso::negrita), 14), link.palabra, link.color);
  textoIzq(c, link.palabra, body.at(0, 10, 420, 24), 16, Peso::negrita, link.color);
  parrafo(c, link.descripcion, body.at(0, 36, std::min(520, body.w - 250), 40), 12, Peso::normal, color::muted);
  if (connected && !isBlank(s.wa.Phone)) {
    textoIzq(c, "Número: " + s.wa.Phone, body.at(0, 82, 420, 22), 13, Peso::negrita, color::text);
  }
  paintBotonesEnlace(c, link.fase, body.at(0, 210, body.w, 34));
  if (!pairingText(s.wa).empty() && (!connected || normalized(s.wa.Status) == "qr")) {
    paintQR(c, s.qrImg, body.at(body.w - 240, 6, 240, 240));
  }
}

void botFilaToggle(Lienzo& c, Rect row, const Interruptor& toggle, bool on) {
  if (c.hovering(toggle.id)) redondo(c, row, color::hoverBg, 8);
  palanca(c, row.at(4, 6), on);
  textoIzq(c, toggle.titulo, row.at(60, 0, row.w - 60, 20), 13, Peso::negrita, color::text);
  textoIzq(c, toggle.detalle, row.at(60, 20, row.w - 60, 16), 11, Peso::normal, color::muted);
  zona(c, toggle.id, row);
}

void paintInterruptores(Lienzo& c, const BotConfig& config, Rect card) {
  const Rect body = tarjetaTitulada(c, card, "administracion", "Estado del Bot").inset(18, 0);
  Rect row = body.at(0, 12, body.w, 40);
  for (const Interruptor& toggle : interruptores) {
    botFilaToggle(c, row, toggle, config.*toggle.valor);
    row.y += 46;
  }

  const std::string missing = fmt::format("Sin plantilla configurada. {}", variables);
  textoIzq(c, "PLANTILLA DEL MENSAJE DE AVISO", body.at(0, 162, body.w, 14), 10, Peso::negrita, color::muted);
  textoIzq(c, orElse(trim(config.ReadyMessageTemplate), missing), body.at(0, 178, body.w - 150, 22), 12, Peso::normal,
           color::text2);
  botonOutline(c, "bot-plantilla-editar", body.at(0, 210, 190, 34), "Editar plantilla", "lapiz");
  botonOutline(c, "bot-enviar-prueba", body.at(200, 210, 230, 34), "Enviar mensaje de prueba", "mail");
}

}  // namespace

void botCargarEstado(App& a) {
  botState& s = *a.ui.bot;
  if (s.carga.recibir(a.cliente->BotWhatsappStatus(), s.wa)) botPrepararQR(s, pairingText(s.wa));
}

bool clickBotWhatsApp(App& a, const Pulsacion& p) {
  if (p.id == "bot-wa-estado") {
    refrescarEstado(a);
  } else if (p.id == "bot-wa-conectar") {
    botConectar(a);
  } else if (p.id == "bot-wa-desconectar") {
    botDesconectar(a);
  } else if (p.id == "bot-wa-borrar-sesion") {
    botBorrarSesion(a);
  } else if (p.id == "bot-plantilla-editar") {
    botFormPlantilla(a);
  } else if (p.id == "bot-enviar-prueba") {
    botFormPrueba(a);
  } else if (const auto* toggle = std::ranges::find(interruptores, p.id, &Interruptor::id);
             toggle != std::end(interruptores)) {
    botCambiarToggle(a, *toggle);
  } else {
    return false;
  }
  return true;
}

int botAltoWhatsApp(const botState&) {
  return linkHeight + gap + switchesHeight;
}

void botPintarWhatsApp(Lienzo& c, const botState& s, Rect page) {
  paintEnlace(c, s, page.at(0, 0, page.w, linkHeight));
  paintInterruptores(c, s.cfg, page.at(0, linkHeight + gap, page.w, switchesHeight));
}

}  // namespace admin
