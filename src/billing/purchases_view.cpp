/*
 * Paints the purchases screen: header buttons, the table of the current page and, when there is
 * more than one page, the pager beneath it. It changes nothing in the state; the ids it registers
 * for buttons and rows are the ones clickCompras acts on. When the load has failed or is not there
 * yet, the notice with its retry button takes the place of the table.
 */
#include <fmt/core.h>

#include "api/display.h"
#include "base/money.h"
#include "base/text.h"
#include "billing/purchases.h"
#include "billing/state_labels.h"
#include "ui/kit.h"

namespace billing {
namespace {

constexpr int altoCabecera = 38;
constexpr int altoFila = 52;

// These values index the columns below, so both lists must keep the same order.
enum Columna { colProveedor, colNif, colFactura, colFecha, colTotal, colEstado, colBotones };
constexpr catColumna columnas[]{{"Proveedor", 0, 1}, {"NIF", 116},    {"Factura", 116}, {"Fecha", 108},
                                {"Total", 108},      {"Estado", 122}, {"", 92}};

// The count of lines follows the name when there is room for it.
void paintProveedor(Lienzo& c, Rect cell, const PurchaseInvoice& purchase) {
  const std::string name = nombreProveedor(purchase);
  textoIzq(c, name, cell.at(15, 0, cell.w - 22, cell.h), 13, Peso::negrita, color::text);
  if (purchase.ItemCount <= 0) return;
  const int width = medir(c, name, 13, Peso::negrita);
  // The name starts at 15 and the badge 10 after its end. In a cell 300 wide, a name of up to 197
  // leaves room for the badge; a longer one keeps the cell to itself.
  if (width + 92 < cell.w - 10) {
    catInsignia(c, cell.at(width + 25, 15), fmt::format("{} líneas", purchase.ItemCount), color::gray500);
  }
}

void compFila(Lienzo& c, const Tabla& table, Rect row, const PurchaseInvoice& purchase) {
  paintProveedor(c, table.celda(colProveedor, row), purchase);
  textoIzq(c, guion(purchase.SupplierNIF), table.hueco(colNif, row), 12, Peso::normal, color::text);
  textoIzq(c, guion(purchase.InvoiceNumber), table.hueco(colFactura, row), 13, Peso::normal, color::text);
  textoIzq(c, fechaCortaISO(purchase.InvoiceDate), table.hueco(colFecha, row), 12, Peso::normal, color::text);
  textoIzq(c, euros(purchase.Total), table.hueco(colTotal, row, 18), 13, Peso::negrita, color::text);
  insignia(c, table.hueco(colEstado, row).at(0, 15), compEstadoDef(purchase.Status));

  const Rect cell = table.celda(colBotones, row);
  // Two buttons of 28 with a gap of 4 take 60, so in a cell 92 wide they start at (92 - 60) / 2 +
  // 1 = 17. With 12 above and below they fill the row's 52.
  const Rect button = cell.at((cell.w - 60) / 2 + 1, 12, 28, 28);
  catBotonFila(c, "comp-ver:" + purchase.ID, button, "ojo");
  catBotonFila(c, "comp-borrar:" + purchase.ID, button.moved(32, 0), "papelera", Riesgo::peligro);
}

}  // namespace

void paintCompras(App& a, Lienzo& c, Rect view) {
  const auto& s = *a.ui.comp;
  const Rect body = cabeceraVista(c, view, "compras", "Facturas de Compra");
  BotonesCabecera buttons(view);
  botonPrimarioIcono(c, "comp-subir", buttons.siguiente(164, 10), "Subir factura", "subirArchivo");
  botonOutline(c, "comp-nueva", buttons.siguiente(118), "Nueva", "mas");
  botonActualizar(c, "comp-refrescar", buttons.siguiente(anchoActualizar));
  if (!cargadoOAviso(c, s.carga, body, "comp-reintentar")) return;

  const bool paged = compTotalPaginas(s) > 1;
  // An empty table keeps 74 for its message, so the pager has a place below it even on a page
  // without rows.
  const int rowsHeight = s.compras.empty() ? 74 : altoFilas(s.compras.size(), altoFila);
  // The 44 is the 38 of the header plus 6 to spare; the pager's height is added only when it is
  // painted.
  paginaDesplazable(c, body, rowsHeight + 44 + (paged ? altoPaginador : 0), [&](Rect card) {
    const Tabla table(columnas, card);
    tarjeta(c, card);
    table.cabecera(c, card.y + 1, altoCabecera, Esquinas::redondas);
    if (s.compras.empty()) paintTablaVacia(c, card, "compras", "No hay facturas de compra");
    filasTabla(c, card.at(0, altoCabecera, card.w, altoFila), s.compras.size(),
               [&](std::size_t i, Rect row) { compFila(c, table, row, s.compras[i]); });
    const Rect band = card.at(0, altoCabecera + rowsHeight, card.w, altoPaginador);
    if (paged) paginador(c, band, "comp-pag-", s.pagina, compTotalPaginas(s));
  });
}

}  // namespace billing
