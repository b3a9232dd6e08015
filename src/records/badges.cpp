/*
 * Maps a stored sale's status, payment method and kind to a label and a colour and paints them
 * through `catInsignia`, whose result each painter passes on.
 */
#include "records/badges.h"

#include "base/text.h"

namespace records {

Etiqueta estadoVentaDef(std::string_view status) {
  const std::string key = normalized(status);
  if (key == "completed") return {"Completada", color::emerald500};
  if (key == "pending") return {"Pendiente", color::amber500};
  if (key == "refunded") return {"Devuelta", color::red600};
  if (key == "cancelled") return {"Cancelada", color::gray500};
  // The text "undefined" becomes a dash; other unknown ones go through `guion` as they came, not
  // in their normalized form.
  return {key == "undefined" ? "—" : guion(status), color::gray500};
}

int insigniaPago(Lienzo& c, Point at, std::string_view method) {
  const Etiqueta label = pagoVentaDef(method);
  return catInsignia(c, at, label.texto, label.color);
}

int insigniaEstadoVenta(Lienzo& c, Point at, std::string_view status) {
  const Etiqueta label = estadoVentaDef(status);
  return catInsignia(c, at, label.texto, label.color);
}

int insigniaTipoVenta(Lienzo& c, Point at, const Sale& sale) {
  // Repairs are tested first, so a sale that counted as both repair and service would be blue.
  if (sale.esReparacion()) return catInsignia(c, at, sale.tipoTexto(), color::blue500);
  return catInsignia(c, at, sale.tipoTexto(), sale.esServicio() ? color::emerald500 : color::violet);
}

}  // namespace records
