/*
 * Paints the dialog that collects one debt: the chosen sale, a button for cash and one for card,
 * and the error of the last attempt. It charges nothing; `clickPagoModal` answers the ids
 * registered here, so the two must agree on them.
 */
#include <fmt/core.h>

#include "base/money.h"
#include "records/debts.h"
#include "ui/kit.h"

namespace records {
namespace {

void debOpcionPago(Lienzo& c, Rect rect, std::string_view id, Color tint, std::string_view icon,
                   std::string_view label) {
  const bool hovered = c.hovering(id);
  redondo(c, rect, hovered ? color::accentSoft : color::white, 14);
  contornoG(c, rect, hovered ? tint : color::inputBorder, 14, hovered ? 2 : 1);
  icono(c, icon, rect.at((rect.w - 28) / 2, 18), 28, tint);
  textoCentro(c, label, rect.at(0, 58, rect.w, 24), 15, Peso::negrita, color::text);
  zona(c, id, rect);
}

}  // namespace

void paintPagoModal(App& a, Lienzo& c) {
  const auto& s = *a.ui.deu;
  const Sale& sale = s.pagoVenta;
  const Rect card = centrarModal(c, {440, 312});
  // `clickPagoModal` closes the dialog on the first id and does nothing on the second.
  tarjetaModal(c, card, "deu-pago-velo", "deu-pago-fondo");
  cabeceraModal(c, card, {"mano", "Registrar Pago", "deu-pago-cancelar", color::green600});

  const std::string debt = fmt::format("{} · {} · {}", sale.numero(), sale.cliente(), euros(sale.Total));
  textoIzq(c, debt, card.at(20, 64, 400, 18), 12, Peso::negrita, color::text);
  textoIzq(c, "Selecciona el método de pago para esta deuda:", card.at(20, 88, 400, 18), 12, Peso::normal,
           color::muted);
  // Two options of 192 with 16 between them fill the 400 inside the margins of 20.
  debOpcionPago(c, card.at(20, 118, 192, 100), "deu-pago-cash", color::green600, "ganancias", "Efectivo");
  debOpcionPago(c, card.at(228, 118, 192, 100), "deu-pago-card", color::blue500, "tpv", "Tarjeta");
  textoCentro(c, s.pagoError, card.at(20, 228, 400, 24), 12, Peso::negrita, color::red600);

  separador(c, card.at(1, 254), card.w - 2);
  // The header is given the same id, so both lead to the same branch.
  botonOutline(c, "deu-pago-cancelar", card.at(316, 266, 104, 34), "Cancelar");
}

}  // namespace records
