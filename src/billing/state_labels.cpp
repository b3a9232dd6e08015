/*
 * Turns the state codes of invoices, purchases and VeriFactu records into a text with a colour,
 * and paints that as a pill. Each kind of state has its own constant table, and one shared lookup
 * searches whichever table it is given. The painting functions fetch the label first and pass it
 * to `insignia`, which decides whether there is something to paint.
 */
#include "billing/state_labels.h"

#include "base/text.h"

namespace billing {
namespace {

struct Estado {
  std::string_view clave;
  std::string_view texto;
  Color color;
};

constexpr Estado estadosFactura[]{
    {"", "—", color::gray500},
    {"draft", "Borrador", color::amber500},
    {"pending", "Pendiente", color::amber500},
    {"paid", "Pagada", color::green600},
    {"unpaid", "Impagada", color::red600},
    {"cancelled", "Anulada", color::gray500},
    {"confirmed", "Confirmada", color::blue500},
};

constexpr Estado estadosCompra[]{
    {"", "—", color::gray500},
    {"pending", "Pendiente", color::amber500},
    {"cancelled", "Anulada", color::gray500},
    {"completed", "Completada", color::emerald500},
};

constexpr Estado estadosVerifactu[]{
    {"", "", color::gray500},
    {"registrado", "Registrado (sin enviar)", color::blue500},
    {"pendiente_envio", "Pendiente de envío", color::amber500},
    {"aceptado", "Aceptado por AEAT", color::green600},
    {"aceptado_con_errores", "Aceptado con errores", color::amber500},
    {"rechazado", "Rechazado por AEAT", color::red600},
    {"error_envio", "Error de envío", color::red600},
};

// The status is normalized before the comparison, so a key must be written in the form
// `normalized` returns or it will not match. An unknown status keeps its raw text, not the
// normalized one.
Etiqueta etiquetaDe(std::span<const Estado> states, std::string_view status) {
  const auto state = std::ranges::find(states, normalized(status), &Estado::clave);
  if (state == states.end()) return {std::string(status), color::gray500};
  return {std::string(state->texto), state->color};
}

}  // namespace

Etiqueta estadoFacturaDef(std::string_view status) {
  return etiquetaDe(estadosFactura, status);
}

Etiqueta compEstadoDef(std::string_view status) {
  return etiquetaDe(estadosCompra, status);
}

Etiqueta verifactuEstadoDef(std::string_view status) {
  return etiquetaDe(estadosVerifactu, status);
}

// With `sent` false, "aceptado" is looked up as "registrado" and reads "Registrado (sin enviar)"
// in blue. Other states, "rechazado" among them, pass through whatever `sent` says.
Etiqueta verifactuBadge(std::string_view status, bool sent) {
  const std::string key = normalized(status);
  const bool accepted = key == "aceptado" || key == "aceptado_con_errores";
  return verifactuEstadoDef(accepted && !sent ? "registrado" : status);
}

int insignia(Lienzo& c, Point at, const Etiqueta& label) {
  return label.texto.empty() ? 0 : catInsignia(c, at, label.texto, label.color);
}

int insigniaEstadoFactura(Lienzo& c, Point at, std::string_view status) {
  return insignia(c, at, estadoFacturaDef(status));
}

int etiquetaVerifactuFactura(Lienzo& c, Point at, const Invoice& invoice) {
  return insignia(c, at, verifactuBadge(invoice.VerifactuStatus, invoice.enviado()));
}

}  // namespace billing
