#include "records/sale_detail.h"

#include "pos/printing.h"
#include "pos/receipt.h"
#include "records/sales_history.h"

namespace records {
namespace {

// Says so on the status line when the sale is no longer in the list.
std::optional<Sale> salesBuscar(App& a, std::string_view id) {
  if (const Sale* sale = buscarPorID(a.ui.sales->ventas, id)) return *sale;
  estado(a, "Venta no encontrada.");
  return std::nullopt;
}

// The list's sales come without their lines, and a copy that lacks them is not printed.
Result<> enviarCopia(App& a, Sale sale) {
  if (sale.Items.empty()) {
    auto whole = a.cliente->VentaDetalle(sale.ID);
    if (!whole) return fail(whole.error());
    sale.Items = std::move(whole->Items);
  }
  return pos::imprimirTicket(a.cfg.Printer, pos::ticketVentaESC(a.cfg.Printer, sale, sale.Items));
}

void salesImprimir(App& a, const Sale& sale) {
  const Result<> sent = enviarCopia(a, sale);
  estado(a, sent ? "Ticket " + sale.numero() + " enviado a la impresora."
                 : "No se pudo imprimir el ticket: " + sent.error());
}

}  // namespace

void salesVerDetalle(App& a, const std::string& id) {
  const auto listed = salesBuscar(a, id);
  if (!listed) return;
  const auto whole = a.cliente->VentaDetalle(id);
  if (!whole) estado(a, "No se pudo cargar la venta: " + whole.error());

  auto& s = *a.ui.sales;
  s.det = whole.value_or(*listed);
  s.detAbierto = true;
  s.fdd.cerrar();
}

void salesImprimirPorID(App& a, const std::string& id) {
  if (const auto sale = salesBuscar(a, id)) salesImprimir(a, *sale);
}

void clickVentaDetalle(App& a, const Pulsacion& p) {
  auto& s = *a.ui.sales;
  if (p.id == "sal-det-velo" || p.id == "sal-det-cerrar") {
    s.detAbierto = false;
  } else if (p.id == "sal-det-imprimir") {
    salesImprimir(a, s.det);
  }
}

}  // namespace records
