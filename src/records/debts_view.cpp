/*
 * Paints the debts page as one scrolling column: four figures, the customers who owe with their
 * sales, and the payments collected. `paintDeudas` works out the heights first, because the scroll
 * area is given the total and the history starts where the pending cards end. The painters then
 * lay things out with the same constants, so a height and its painter must change together. Clicks
 * are only registered here; `clickDeudas` answers them.
 */
#include <fmt/core.h>

#include "api/display.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "records/badges.h"
#include "records/debts.h"
#include "ui/kit.h"

namespace records {
namespace {

// The section's heading spans 184 to 212, and 6 more are left before the cards.
constexpr int topPendientes = 218;
// Measured from the top of the history: the heading ends at 24 + 28 = 52, then come 6 of space.
constexpr int altoTituloHistorial = 58;
constexpr int altoVacio = 120;
constexpr int altoCabecera = 34;
constexpr int altoFila = 46;
constexpr int entreClientes = 14;

// Each value is the index of its column in the array below, so both must keep the same order.
enum ColumnaDeuda { deuVenta, deuFecha, deuTotal, deuTipo, deuDispositivo, deuTicket, deuAccion };
constexpr catColumna columnasDeuda[]{{"Venta", 96},         {"Fecha", 104},  {"Total", 96},  {"Tipo", 120},
                                     {"Dispositivo", 0, 2}, {"Ticket", 104}, {"Acción", 104}};

// The same pairing by order holds for these two.
enum ColumnaPago { pagVenta, pagCliente, pagTotal, pagFecha, pagMetodo, pagCobrador };
constexpr catColumna columnasPago[]{{"Venta", 96},       {"Cliente", 0, 2}, {"Total", 104},
                                    {"Cobrado el", 116}, {"Método", 124},   {"Cobrado por", 0, 2}};

int altoCliente(const DebtCliente& customer) {
  // The 102 is the table's offset of 62, its header of 34 and 6 below the rows; it must follow
  // `topTabla` in `debCardCliente`.
  return altoFilas(customer.Sales.size(), altoFila) + 102;
}

int altoPendientes(std::span<const DebtCliente> customers) {
  int height = 0;
  // The gap after the last card counts too: cards of 240 and 148 give 240 + 14 + 148 + 14 = 416.
  for (const DebtCliente& customer : customers) height += altoCliente(customer) + entreClientes;
  return customers.empty() ? altoVacio : height;
}

// The bar along the card's edge takes the icon's colour.
kpiDatos kpi(std::string label, std::string value, std::string_view icon, Tono tone, Color valueColor = color::text) {
  return {.etiqueta = std::move(label),
          .valor = std::move(value),
          .icono = icon,
          .tono = tone,
          .colorValor = valueColor,
          .colorBarra = tone.icono};
}

void paintKpis(Lienzo& c, Rect page, const debtsState& s) {
  // Counted from the list itself; the other three figures are totals that came with the data.
  const auto customers = std::ssize(s.deudas.ByCustomer);
  filaKpis(c, page,
           {kpi("Deuda total", euros(s.deudas.TotalDebt), "morosos", {color::dangerSoft, color::red600}, color::red600),
            kpi("Clientes morosos", itoa(customers), "clientes", {color::peach, color::orange500}),
            kpi("Ventas fiadas", itoa(s.deudas.TotalCount), "ventas", {color::blue100, color::blue500}),
            kpi("Total cobrado", euros(s.pagadas.TotalPaid), "check", {color::emerald100, color::green600},
                color::green600)});
}

void paintTitulo(Lienzo& c, Rect row, std::string_view icon, Color iconColor, std::string_view title) {
  icono(c, icon, row.at(2, 5), 18, iconColor);
  textoIzq(c, title, row.at(28, 0, row.w - 28, row.h), 17, Peso::negrita, color::text);
}

void paintMensajeVacio(Lienzo& c, Rect card, int top, std::string_view title, std::string_view hint) {
  textoCentro(c, title, card.at(20, top, card.w - 40, 24), 15, Peso::negrita, color::text);
  textoCentro(c, hint, card.at(20, top + 24, card.w - 40, 20), 12, Peso::normal, color::muted);
}

std::string nombreCliente(std::string_view name) {
  return orElse(trim(name), "Sin cliente");
}

std::string contacto(const DebtCliente& customer) {
  // Blank ways are left out, so the line holds none, one or both, parted by spaces.
  std::vector<std::string> ways;
  if (!isBlank(customer.CustomerPhone)) ways.push_back("☎ " + customer.CustomerPhone);
  if (!isBlank(customer.CustomerEmail)) ways.push_back("✉ " + customer.CustomerEmail);
  return join(ways, "   ");
}

void debBotonPagar(Lienzo& c, Rect button, const std::string& saleId) {
  // `clickDeudas` takes what follows this prefix and looks it up among the debts, so the sale's ID
  // must follow it unchanged.
  const std::string id = "deu-pagar:" + saleId;
  redondo(c, button, c.hovering(id) ? color::green650 : color::green600, 14);
  icono(c, "mano", button.at(10, 7), 14, color::white);
  textoIzq(c, "Pagar", button.at(28, 0, 54, button.h), 12, Peso::negrita, color::white);
  zona(c, id, button);
}

void paintDeuda(Lienzo& c, const Tabla& table, Rect row, const Sale& sale) {
  textoIzq(c, sale.numero(), table.hueco(deuVenta, row), 13, Peso::negrita, color::text);
  textoIzq(c, fechaCortaISO(sale.CreatedAt), table.hueco(deuFecha, row), 12, Peso::normal, color::text);
  textoIzq(c, euros(sale.Total), table.hueco(deuTotal, row), 13, Peso::negrita, color::text);
  insigniaTipoVenta(c, table.celda(deuTipo, row).at(15, 12), sale);
  textoIzq(c, guion(sale.dispositivo()), table.hueco(deuDispositivo, row, 22), 12, Peso::normal, color::text);
  textoIzq(c, guion(trim(sale.RepairTicket)), table.hueco(deuTicket, row), 12, Peso::normal, color::text);
  debBotonPagar(c, table.celda(deuAccion, row).centred({86, 28}).moved(1, 0), sale.ID);
}

void debCardCliente(Lienzo& c, Rect card, const DebtCliente& customer) {
  constexpr int topTabla = 62;
  const Rect who = card.at(18, 8, card.w - 200, 24);
  // Ends 18 from the right edge (188 - 170), the same margin the name has on the left.
  const Rect owes = card.at(card.w - 188, 6, 170, 26);
  tarjeta(c, card);
  textoIzq(c, nombreCliente(customer.CustomerName), who, 15, Peso::negrita, color::text);
  textoIzq(c, contacto(customer), who.at(0, who.h, who.w, 18), 11, Peso::normal, color::muted);
  textoDer(c, euros(customer.TotalDebt), owes, 18, Peso::negrita, color::red600);
  textoDer(c, plural(customer.Count, "venta", "ventas"), owes.at(0, owes.h, owes.w, 18), 11, Peso::normal,
           color::muted);

  const Tabla table(columnasDeuda, card);
  table.cabecera(c, card.y + topTabla, altoCabecera, Esquinas::rectas);
  filasTabla(c, card.at(0, topTabla + altoCabecera, card.w, altoFila), customer.Sales.size(),
             [&](std::size_t i, Rect row) { paintDeuda(c, table, row, customer.Sales[i]); });
}

void paintPendientes(Lienzo& c, Rect area, std::span<const DebtCliente> customers) {
  if (customers.empty()) {
    tarjeta(c, area);
    icono(c, "check", area.at(area.w / 2 - 20, 16), 40, color::green600);
    paintMensajeVacio(c, area, 62, "¡No hay deudas pendientes!", "Todos los clientes han pagado sus compras.");
  }
  Rect card = area;
  for (const DebtCliente& customer : customers) {
    // The same height that `altoPendientes` added up; with another, the cards would not fill the
    // area set aside for them.
    card.h = altoCliente(customer);
    // Cards run downwards, so once one starts 14 or more below the visible part, the rest do too.
    if (card.y >= c.visible.bottom() + entreClientes) break;
    // A card above the visible part is skipped but still moves the next one down. With the visible
    // part starting at 500, a card ending at 486 is skipped and one ending at 487 is painted.
    if (card.bottom() + entreClientes > c.visible.y) debCardCliente(c, card, customer);
    card.y = card.bottom() + entreClientes;
  }
}

// A payment that names no method was made in cash.
Etiqueta metodoDeCobro(std::string_view method) {
  // Cash gets its label and its green here; other methods take theirs from `pagoVentaDef`.
  if (isBlank(method) || normalized(method) == "cash") return {"Efectivo", color::green600};
  return pagoVentaDef(method);
}

void paintPago(Lienzo& c, const Tabla& table, Rect row, const DebtPago& payment) {
  const Etiqueta method = metodoDeCobro(payment.PaymentMethod);
  const std::string collector = orElse(trim(payment.PaidByName), "Desconocido");
  textoIzq(c, guion(payment.SaleNumber), table.hueco(pagVenta, row), 13, Peso::negrita, color::text);
  textoIzq(c, nombreCliente(payment.CustomerName), table.hueco(pagCliente, row, 22), 13, Peso::normal, color::text);
  textoIzq(c, euros(payment.Total), table.hueco(pagTotal, row), 13, Peso::negrita, color::text);
  textoIzq(c, fechaCortaISO(payment.PaidAt), table.hueco(pagFecha, row), 12, Peso::normal, color::text);
  catInsignia(c, table.celda(pagMetodo, row).at(15, 12), method.texto, method.color);
  textoIzq(c, collector, table.hueco(pagCobrador, row, 22), 13, Peso::normal, color::text);
}

void debCardPagos(Lienzo& c, Rect card, const PaidDebtsResp& paid) {
  tarjeta(c, card);
  if (paid.Payments.empty()) {
    icono(c, "ventas", card.at(card.w / 2 - 18, 18), 36, color::border);
    paintMensajeVacio(c, card, 64, "No hay pagos registrados", "Cuando cobres una deuda aparecerá aquí.");
    return;
  }
  const Tabla table(columnasPago, card);
  table.cabecera(c, card.y + 1, altoCabecera, Esquinas::redondas);
  filasTabla(c, card.at(0, altoCabecera, card.w, altoFila), paid.Payments.size(),
             [&](std::size_t i, Rect row) { paintPago(c, table, row, paid.Payments[i]); });

  // `paintDeudas` gives the card 78 more than its rows: 34 for the header and 44 for this footer.
  // Changing either height means changing that sum.
  const Rect footer = card.at(0, card.h - 44, card.w, 44);
  const std::string total =
      fmt::format("Total cobrado: {} ({})", euros(paid.TotalPaid), plural(paid.TotalCount, "pago", "pagos"));
  separador(c, footer.at(1, 0), footer.w - 2);
  textoDer(c, total, footer.at(footer.w - 440, 0, 420, footer.h), 13, Peso::negrita, color::text);
}

}  // namespace

void paintDeudas(App& a, Lienzo& c, Rect view) {
  const auto& s = *a.ui.deu;
  const Rect body = cabeceraVista(c, view, "morosos", "Morosos / Deudas");
  // Painted before the check below, so the button is there even when the lists are not.
  botonActualizar(c, "deu-refrescar", BotonesCabecera(view).siguiente(anchoActualizar));
  if (!cargadoOAviso(c, s.carga, body, "deu-reintentar")) return;

  const std::size_t payments = s.pagadas.Payments.size();
  const int pendingHeight = altoPendientes(s.deudas.ByCustomer);
  const int paidHeight = payments == 0 ? altoVacio : altoFilas(payments, altoFila) + 78;
  // With no debts this is 218 + 120 + 14 = 352. With some, the gap after the last card is already
  // counted, so 28 separate that card from the history.
  const int historyTop = topPendientes + pendingHeight + entreClientes;
  // With both lists empty the page is 352 + 58 + 120 = 530 high.
  paginaDesplazable(c, body, historyTop + altoTituloHistorial + paidHeight, [&](Rect page) {
    paintKpis(c, page, s);
    paintTitulo(c, page.at(0, 184, page.w, 28), "morosos", color::red600, "Deudas Pendientes");
    paintPendientes(c, page.at(0, topPendientes, page.w, pendingHeight), s.deudas.ByCustomer);

    // The page is shifted as a whole, so the offsets below count from the top of the history.
    const Rect history = page.moved(0, historyTop);
    separador(c, history.at(0, 10), page.w);
    paintTitulo(c, history.at(0, 24, page.w, 28), "check", color::green600, "Historial de Pagos (Deudas Cobradas)");
    debCardPagos(c, history.at(0, altoTituloHistorial, page.w, paidHeight), s.pagadas);
  });
}

}  // namespace records
