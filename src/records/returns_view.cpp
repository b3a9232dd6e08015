/*
 * Paints the returns screen and the modal view of a single return. `paintDevoluciones` shows the
 * loaded page as key figures, a table and, when there are more pages, a pager; it works out the
 * table's height first, because the scrolled page needs its full height before painting.
 * `paintDevVer` fits the card to the sale's lines and paints from `ver`, not from the table's
 * rows. Both only read the state, and their ids lead to `clickDevoluciones` and `clickDevVer`.
 */
#include "api/display.h"
#include "base/money.h"
#include "base/text.h"
#include "records/badges.h"
#include "records/returns.h"
#include "records/sale_card.h"
#include "ui/kit.h"

namespace records {
namespace {

constexpr int topTabla = 166;
constexpr int altoCabecera = 38;
constexpr int altoFila = 52;

// In the order of `columnas`, as the values serve as indexes into it.
enum Columna { colNumero, colFecha, colCliente, colTipo, colTotal, colMotivo, colBoton };
constexpr catColumna columnas[]{{"Nº Venta", 110}, {"Fecha devolución", 156}, {"Cliente", 0, 2}, {"Tipo", 128},
                                {"Total", 110},    {"Motivo", 0, 2},          {"", 60}};

void paintKpis(Lienzo& c, Rect page, const RefundStats& stats) {
  filaKpis(c, page,
           {{.etiqueta = "Devuelto hoy",
             .valor = euros(stats.Today),
             .sub = plural(stats.TodayCount, "devolución", "devoluciones"),
             .icono = "devoluciones",
             .tono = {color::red75, color::red600},
             .colorValor = color::red600},
            {.etiqueta = "Total devuelto",
             .valor = euros(stats.Total),
             .sub = plural(stats.Count, "devolución", "devoluciones"),
             .icono = "ganancias",
             .tono = {color::amber100, color::amber500},
             .colorValor = color::amber500},
            {.etiqueta = "Tipo",
             .valor = "Productos / Reparaciones",
             .sub = "Selecciona una venta para devolver",
             .icono = "devoluciones",
             .tono = {color::blue100, color::blue500},
             .colorValor = color::blue500}});
}

void paintDevuelto(Lienzo& c, Rect rect, const Sale& sale) {
  textoIzq(c, "-" + euros(sale.Total), rect, 13, Peso::negrita, color::red600);
}

void devFila(Lienzo& c, const Tabla& table, Rect row, const Sale& sale) {
  // A reason made up of blanks alone counts as none.
  const std::string reason = orElse(trim(sale.RefundReason), "Sin motivo");
  textoIzq(c, sale.numero(), table.hueco(colNumero, row), 13, Peso::negrita, color::text);
  textoIzq(c, fechaHoraISO(sale.RefundedAt), table.hueco(colFecha, row), 13, Peso::normal, color::text);
  textoIzq(c, sale.cliente(), table.hueco(colCliente, row, 22), 13, Peso::normal, color::text);
  insigniaTipoVenta(c, table.celda(colTipo, row).at(15, 15), sale);
  paintDevuelto(c, table.hueco(colTotal, row, 18), sale);
  textoIzq(c, reason, table.hueco(colMotivo, row, 22), 12, Peso::normal, color::muted);
  // The ID after the prefix is what `clickDevoluciones` hands to `devVer`.
  catBotonFila(c, "dev-ver:" + sale.ID, table.celda(colBoton, row).centred({28, 28}).moved(1, 0), "ojo");
}

void paintTabla(Lienzo& c, Rect card, std::span<const Sale> sales) {
  const Tabla table(columnas, card);
  tarjeta(c, card);
  table.cabecera(c, card.y + 1, altoCabecera, Esquinas::redondas);
  if (sales.empty()) paintTablaVacia(c, card, "devoluciones", "No hay devoluciones registradas");
  filasTabla(c, card.at(0, altoCabecera, card.w, altoFila), sales.size(),
             [&](std::size_t i, Rect row) { devFila(c, table, row, sales[i]); });
}

// Two groups of rows, at 70 for the return and at 176 for the original sale, with a line under
// each. The fixed offsets allow for three rows and four, so another row means moving all that
// follows, the 308 of `paintDevVer` included.
void paintDatosDevolucion(Lienzo& c, Rect card, const Sale& sale) {
  FilasDeDatos refund = filasDeVenta(c, card, 70);
  insigniaEstadoVenta(c, refund.etiqueta("Estado:").at(0, 1), sale.Status);
  refund.dato("Fecha devolución:", fechaHoraISO(sale.RefundedAt));
  refund.dato("Motivo:", orElse(trim(sale.RefundReason), "Sin especificar"));
  separadorVenta(c, card, 164);

  FilasDeDatos original = filasDeVenta(c, card, 176);
  original.dato("Venta original:", sale.numero());
  original.dato("Cliente:", sale.cliente());
  original.dato("Tipo:", sale.tipoTexto());
  paintDevuelto(c, original.etiqueta("Total devuelto:"), sale);
  separadorVenta(c, card, 296);
}

}  // namespace

void paintDevoluciones(App& a, Lienzo& c, Rect view) {
  const auto& s = *a.ui.dev;
  const Rect body = cabeceraVista(c, view, "devoluciones", "Devoluciones / Anulaciones");
  BotonesCabecera buttons(view);
  botonPrimarioIcono(c, "dev-nueva", buttons.siguiente(196), "Nueva devolución", "mas");
  botonActualizar(c, "dev-refrescar", buttons.siguiente(anchoActualizar));
  // The header is already painted, so a new return and a refresh stay within reach when there is
  // no page to show.
  if (!cargadoOAviso(c, s.carga, body, "dev-reintentar")) return;

  const std::vector<Sale>& sales = s.datos.Data;
  const std::int64_t pages = devTotalPaginas(s.datos);
  const bool paged = !sales.empty() && pages > 1;
  const int rowsHeight = altoFilas(sales.size(), altoFila);
  // The 44 are the heading's 38 and 6 to spare below the rows. The pager's height is added under
  // the same condition by which it is painted, so the card has neither a gap nor an overflow.
  const int tableHeight = sales.empty() ? 112 : rowsHeight + 44 + (paged ? altoPaginador : 0);
  paginaDesplazable(c, body, topTabla + tableHeight, [&](Rect page) {
    const Rect card = page.at(0, topTabla, page.w, tableHeight);
    paintKpis(c, page, s.datos.Stats);
    paintTabla(c, card, sales);
    // Starts where the rows end; the prefix is the one shared by `dev-pag-prev` and `dev-pag-next`
    // in `clickDevoluciones`.
    if (paged) paginador(c, card.at(0, altoCabecera + rowsHeight, card.w, altoPaginador), "dev-pag-", s.pagina, pages);
  });
}

void paintDevVer(App& a, Lienzo& c) {
  const Sale& sale = a.ui.dev->ver;
  // Besides the sale's lines, 384 covers the 308 above them and 76 below, where the footer goes.
  const int wanted = altoLineasVenta(sale, sale.Items.size()) + 384;
  const Rect card = tarjetaDocumento(c, {anchoTarjetaVenta, wanted});
  tarjetaModal(c, card, "dev-ver-velo", "dev-ver-fondo");
  cabeceraModal(c, card, {"devoluciones", "Devolución " + sale.numero(), "dev-ver-cerrar", color::red600});
  paintDatosDevolucion(c, card, sale);
  // What the card lacks of the wanted height goes to `lineasQueCaben`, which sets how many lines
  // are painted. With a card as high as wanted, that is 0.
  paintLineasVenta(c, card, 308, sale, lineasQueCaben(sale.Items.size(), wanted - card.h));
  pieCerrar(c, card, "dev-ver-cerrar");
}

}  // namespace records
