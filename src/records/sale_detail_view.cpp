/*
 * Paints the read-only dialog of the sale held in `det`. It first works out the height that would
 * show every line, then takes the card it is given and drops detail lines to make up for any
 * missing height. The blocks are stacked downwards, each placed from the end of the one before.
 */
#include "api/display.h"
#include "base/money.h"
#include "base/text.h"
#include "records/badges.h"
#include "records/sale_card.h"
#include "records/sale_detail.h"
#include "records/sales_history.h"
#include "ui/kit.h"

namespace records {
namespace {

bool tieneFactura(const Sale& sale) {
  return !isBlank(sale.InvoiceID) || !isBlank(sale.InvoiceNumber);
}

std::string textoFactura(const Sale& sale) {
  const std::string number = trimmed(sale.InvoiceNumber);
  // The number can arrive as the text "undefined", which counts as missing, so the invoice's ID is
  // shown instead.
  return number.empty() || number == "undefined" ? sale.InvoiceID : number;
}

std::string textoBarbero(const salesState& s) {
  return s.det.BarberID.empty() ? "—" : orElse(salesBarberoNombre(s, s.det.BarberID), "Barbero");
}

int ventaDetalleMedida(const Sale& sale) {
  // The 284 holds the 70 above the rows, two gaps of 28, the 82 of the totals and 76 below them
  // for the footer. Change it together with those offsets.
  return (tieneFactura(sale) ? 6 : 5) * altoFilaDato + altoLineasVenta(sale, sale.Items.size()) + 284;
}

// Answers how far down the card they reach.
int paintDatos(Lienzo& c, Rect card, const salesState& s) {
  const Sale& sale = s.det;
  FilasDeDatos rows = filasDeVenta(c, card, 70);
  rows.dato("Fecha:", fechaHoraISO(sale.CreatedAt));
  rows.dato("Cliente:", sale.cliente());
  rows.dato("Barbero:", textoBarbero(s));
  insigniaPago(c, rows.etiqueta("Método de pago:").at(0, 1), sale.PaymentMethod);
  insigniaEstadoVenta(c, rows.etiqueta("Estado:").at(0, 1), sale.Status);
  if (tieneFactura(sale)) rows.dato("Factura:", textoFactura(sale));
  return rows.fin() - card.y;
}

void paintParcial(Lienzo& c, Rect row, std::string_view label, double amount) {
  textoIzq(c, label, row.at(0, 0, 200, row.h), 13, Peso::normal, color::muted);
  textoDer(c, euros(amount), row.at(row.w - 140, 0, 140, row.h), 13, Peso::normal, color::text);
}

void paintTotales(Lienzo& c, Rect card, int top, const Sale& sale) {
  // 512 is the card's width of 560 less a margin of 24 on each side.
  const Rect row = card.at(24, top, 512, 22);
  paintParcial(c, row, "Subtotal", sale.Subtotal);
  paintParcial(c, row.moved(0, row.h), "IVA", sale.Tax);
  // The two rows of 22 end at 44, so the hairline at 47 falls between them and the total at 52.
  separadorVenta(c, card, top + 47);
  textoIzq(c, "Total", row.at(0, 52, 200, 30), 15, Peso::negrita, color::text);
  textoDer(c, euros(sale.Total), row.at(row.w - 160, 52, 160, 30), 16, Peso::negrita, color::text);
}

}  // namespace

void paintVentaDetalle(App& a, Lienzo& c) {
  const auto& s = *a.ui.sales;
  const Sale& sale = s.det;
  const int wanted = ventaDetalleMedida(sale);
  const Rect card = tarjetaDocumento(c, {anchoTarjetaVenta, wanted});
  tarjetaModal(c, card, "sal-det-velo", "sal-det-fondo");
  cabeceraModal(c, card, {"ventas", "Venta " + sale.numero(), "sal-det-cerrar"});

  // The second argument is the height the card fell short by, and it is zero when the card got all
  // it wanted.
  const std::size_t shown = lineasQueCaben(sale.Items.size(), wanted - card.h);
  const int linesTop = paintDatos(c, card, s) + 28;
  const int totalsTop = linesTop + altoLineasVenta(sale, shown) + 28;
  separadorVenta(c, card, linesTop - 12);
  paintLineasVenta(c, card, linesTop, sale, shown);
  separadorVenta(c, card, totalsTop - 12);
  paintTotales(c, card, totalsTop, sale);

  const Rect close = pieCerrar(c, card, "sal-det-cerrar");
  // The negative offset puts this button to the left of "Cerrar": it is 150 wide and starts at
  // -160, which leaves a gap of 10.
  botonOutline(c, "sal-det-imprimir", close.at(-160, 0, 150, close.h), "Imprimir ticket", "printer");
}

}  // namespace records
