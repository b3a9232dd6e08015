#include "admin/support.h"

#include <fmt/core.h>

#include "app/dialogs.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

constexpr const char* contactTitle = "Contactar con Soporte";

constexpr std::pair<std::string_view, std::string_view> guides[] = {
    {"¿Cómo agendar una cita?",
     "Entra en Agenda de Citas, elige el barbero y el servicio, y pulsa en una franja horaria libre."},
    {"¿Cómo cobrar un servicio?",
     "Desde Mi producción o Ventas / TPV: añade el servicio, los adicionales y cobra en efectivo o tarjeta."},
    {"¿Cómo gestionar el stock de productos?",
     "En Stock > Productos puedes ver, crear y controlar el inventario de tu barbería."},
    {"¿Cómo activar la fidelización?", "En Fidelización puedes activar el programa de puntos para tus clientes."},
};

void guardarConsulta(App& a) {
  *a.ui.sup = {v10Valor(a, "asunto"), v10Valor(a, "prioridad"), v10Valor(a, "mensaje")};
  v10CerrarForm(a);
  estado(a, "Consulta redactada. Pulsa «Enviar».");
}

void supFormConsulta(App& a) {
  const supportState& s = *a.ui.sup;
  const Opciones priorities{{"Normal", "Normal"}, {"Alta", "Alta"}, {"Urgente", "Urgente"}};
  v10Formulario(
      a, {
             .titulo = contactTitle,
             .icono = "mail",
             .campos = {{"asunto", "Asunto", TipoCampo::texto, Ancho::fila, "Describe brevemente tu consulta"},
                        {"prioridad", "Prioridad", TipoCampo::select, Ancho::fila, "", priorities},
                        {"mensaje", "Mensaje", TipoCampo::texto, Ancho::fila, "Explica tu problema con detalle…"}},
             .vals = {{"asunto", s.asunto}, {"prioridad", s.prioridad}, {"mensaje", s.mensaje}},
             .ancho = 600,
             .alGuardar = [&a] { guardarConsulta(a); },
         });
}

void prepararEnvio(App& a) {
  supportState& s = *a.ui.sup;
  s.aviso.clear();
  if (s.asunto.empty() || s.mensaje.empty()) return estado(a, "Rellena el asunto y el mensaje con «Editar consulta».");
  s.aviso = fmt::format("Gracias. Envía tu consulta a {} · Asunto: {} · Prioridad: {}", settings::supportAddress,
                        s.asunto, s.prioridad);
  estado(a, fmt::format("Consulta preparada: envíala a {}.", settings::supportAddress));
}

// The host as it is written, with its port only when the address gives one.
std::string supHost(std::string_view server) {
  const std::size_t scheme = server.find("://");
  if (scheme == server.npos) return "local";
  const std::string_view rest = trim(server.substr(scheme + 3));
  return orElse(split(rest.substr(0, rest.find_first_of("/?#")), '@').back(), "local");
}

void paintGuias(Lienzo& c, Rect card) {
  Rect guide = tarjetaTitulada(c, card, "servicios", "Guías rápidas").at(34, 6, card.w - 52, 66);
  for (const auto& [title, text] : guides) {
    catPunto(c, guide.at(-16, 7), color::accent);
    textoIzq(c, title, guide.at(0, 0, guide.w, 20), 13, Peso::negrita, color::text);
    parrafo(c, text, guide.at(0, 20, guide.w, 40), 12, Peso::normal, color::muted);
    guide.y += guide.h;
  }
}

void paintContacto(Lienzo& c, const supportState& s, Rect card) {
  const Rect body = tarjetaTitulada(c, card, "mail", contactTitle).inset(18, 0);
  datoCampo(c, body.at(0, 10), body.w, "Asunto", s.asunto);
  datoCampo(c, body.at(0, 54), body.w, "Prioridad", s.prioridad);
  datoCampo(c, body.at(0, 98), body.w, "Mensaje", s.mensaje);
  botonOutline(c, "sup-editar", body.at(0, 152, 170, 34), "Editar consulta", "lapiz");
  botonPrimarioIcono(c, "sup-enviar", body.at(180, 152, 120, 34), "Enviar", "mail");
  if (s.aviso.empty()) {
    textoIzq(c, "La web tampoco envía la consulta a ninguna API: muestra el aviso con el email de soporte.",
             body.at(0, 196, body.w, 18), 11, Peso::normal, color::muted);
  }
  parrafo(c, s.aviso, body.at(0, 196, body.w, 36), 12, Peso::negrita, color::green600);
}

void paintSistema(Lienzo& c, std::string_view server, Rect card) {
  const Rect body = tarjetaTitulada(c, card, "servidor", "Información del Sistema");
  const int column = anchoColumnaDatos(body);
  datoCampo(c, body.at(18, 10), column, "Producto", "Corvanda");
  datoCampo(c, body.at(column + 34, 10), column, "Versión", fmt::format("1.0.0 · TPV nativo v{}", settings::version));
  datoCampo(c, body.at(18, 58), column, "Servidor", supHost(server));
  datoCampo(c, body.at(column + 34, 58), column, "API", guion(server));
}

}  // namespace

void supEntrar(App& a) {
  a.ui.sup->aviso.clear();
}

void paintSoporte(App& a, Lienzo& c, Rect view) {
  paginaDesplazable(c, cabeceraVista(c, view, "soporte", "Soporte"), 504, [&](Rect page) {
    const int half = (page.w - 16) / 2;
    paintGuias(c, page.at(0, 0, half, 328));
    paintContacto(c, *a.ui.sup, page.at(half + 16, 0, page.w - half - 16, 296));
    paintSistema(c, a.cfg.ServerBase, page.at(0, 344, page.w, 160));
  });
}

bool clickSoporte(App& a, const Pulsacion& p) {
  if (p.id == "sup-editar") supFormConsulta(a);
  if (p.id == "sup-enviar") prepararEnvio(a);
  return p.id.starts_with("sup-");
}

}  // namespace admin
