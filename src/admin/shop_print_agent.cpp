// The printer that the service prints to, through its agent. This terminal's own is in pos/printer_dialog.cpp.
#include "admin/shop.h"
#include "app/dialogs.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

constexpr int cardHeight = 246;
constexpr int gap = 16;
constexpr const char* addressLabel = "Dirección IP de la impresora";
constexpr const char* usualPort = "9100";

std::string puertoTexto(const PrintConfig& config) {
  return config.Port == 0 ? usualPort : itoa(config.Port);
}

void guardarImpresora(App& a) {
  const std::int64_t port = readInteger(v10Valor(a, "puerto")).value_or(0);
  if (port < 1 || port > 65535) return v10Error(a, "El puerto debe estar entre 1 y 65535.");
  v10Terminar(a, a.cliente->PrintGuardarConfig(v10Valor(a, "ip"), port), admCargarImpresora,
              "Configuración de impresora guardada.");
}

void admFormImpresora(App& a) {
  const PrintConfig& config = a.ui.adm->printCfg;
  v10Formulario(a, {
                       .titulo = "Impresora IP (TCP/IP)",
                       .icono = "printer",
                       .campos = {{"ip", addressLabel, TipoCampo::texto, Ancho::media, "192.168.1.100"},
                                  {"puerto", "Puerto", TipoCampo::entero, Ancho::media, usualPort}},
                       .vals = {{"ip", config.IP}, {"puerto", puertoTexto(config)}},
                       .ancho = 520,
                       .alGuardar = [&a] { guardarImpresora(a); },
                   });
}

void admPrintProbar(App& a, const Result<>& outcome, const char* notice) {
  estado(a, outcome ? notice : "Error: " + outcome.error());
  admCargarImpresora(a);
}

void paintDireccion(Lienzo& c, const PrintConfig& config, Rect card) {
  const Rect body = tarjetaTitulada(c, card, "printer", "Impresora IP (TCP/IP directo)");
  rejillaDatos(
      c, body,
      {
          {addressLabel, orElse(trim(config.IP), "Sin configurar")},
          {"Puerto", puertoTexto(config)},
          {"Uso", "ESC/POS directo por socket TCP. La configuración se guarda en el servidor (POST /api/print/config).",
           Ancho::fila},
      });
  botonPrimarioIcono(c, "adm-print-editar", body.at(18, 122, 150, 34), "Configurar", "lapiz");
  botonOutline(c, "adm-print-test", body.at(178, 122, 140, 34), "Probar ticket");
  botonOutline(c, "adm-print-drawer", body.at(328, 122, 140, 34), "Probar cajón");
  botonOutline(c, "adm-print-refrescar", body.at(478, 122, 120, 34), "Recargar");
  notaTarjeta(c, body, 164, "La prueba se envía desde el servidor a la impresora configurada.");
}

void paintAgente(Lienzo& c, const PrintStatus& agent, Rect card) {
  const Rect body = tarjetaTitulada(c, card, "servidor", "Agente de impresión (a través del servidor)");
  const int column = anchoColumnaDatos(body);
  const Rect left = body.at(18, 10, column, 14);
  const Rect right = left.moved(column + 16, 0);
  textoIzq(c, "ESTADO", left, 10, Peso::negrita, color::muted);
  catInsignia(c, left.at(0, 16), agent.Connected ? "Conectado" : "Desconectado",
              agent.Connected ? color::emerald500 : color::gray500);
  textoIzq(c, "TOKEN DEL AGENTE", right, 10, Peso::negrita, color::muted);
  textoIzq(c, agent.HasToken ? "Configurado" : "Sin token", right.at(0, 16, column, 22), 13, Peso::negrita,
           color::text);
  datoCampo(c, left.at(0, 52), column, "Terminales vinculadas", itoa(std::ssize(agent.Agents)));
  datoCampo(c, right.at(0, 52), column, "Impresora del agente", "");

  botonOutline(c, "adm-print-refrescar", body.at(18, 122, 150, 34), "Refrescar estado", "deshacer");
  botonOutline(c, "adm-print-test", body.at(178, 122, 170, 34), "Probar ticket (agente)");
  botonOutline(c, "adm-print-drawer", body.at(358, 122, 170, 34), "Probar cajón (agente)");
  notaTarjeta(c, body, 164,
              "Las terminales vinculadas y los códigos de emparejamiento aún no se gestionan en esta app.");
}

}  // namespace

void admCargarImpresora(App& a) {
  adminState& s = *a.ui.adm;
  if (s.cargaImpresora.recibir(a.cliente->PrintConfig(), s.printCfg))
    s.printSt = a.cliente->PrintEstado().value_or(s.printSt);
}

bool clickAdmImpresora(App& a, const Pulsacion& p) {
  if (p.id == "adm-print-refrescar") admCargarImpresora(a);
  if (p.id == "adm-print-editar") admFormImpresora(a);
  if (p.id == "adm-print-test") admPrintProbar(a, a.cliente->PrintProbar(), "Ticket de prueba enviado.");
  if (p.id == "adm-print-drawer") admPrintProbar(a, a.cliente->PrintAbrirCajon(), "Cajón abierto (prueba enviada).");
  return p.id.starts_with("adm-print-");
}

int admAltoImpresora(const adminState&) {
  return 2 * cardHeight + gap;
}

void admPintarImpresora(Lienzo& c, const adminState& s, Rect page) {
  if (!cargadoOAviso(c, s.cargaImpresora, page, "adm-print-refrescar")) return;
  paintDireccion(c, s.printCfg, page.at(0, 0, page.w, cardHeight));
  paintAgente(c, s.printSt, page.at(0, cardHeight + gap, page.w, cardHeight));
}

}  // namespace admin
