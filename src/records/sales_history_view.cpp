/*
 * Paints the sales history: header, figures, filter bar and table, with the open filter list on
 * top. Until the sales are loaded, only the header and a notice are painted. The filtered indexes
 * and the figures come from the cached summary, so repainting does not filter again. The ids given
 * to the buttons here are the ones the click handler looks for, so the two must change together.
 */
#include <fmt/core.h>

#include "api/display.h"
#include "base/money.h"
#include "base/text.h"
#include "records/badges.h"
#include "records/sales_history.h"
#include "ui/kit.h"

namespace records {
namespace {

constexpr int topFiltros = 166;
constexpr int topTabla = 238;
constexpr int altoCabecera = 38;
constexpr int altoFila = 52;

// The enumerators serve as positions in `columnas`, so both must keep the same order. A column
// added to one needs its place in the other.
enum Columna { colNumero, colFecha, colCliente, colBarbero, colTotal, colMetodo, colEstado, colBotones };
constexpr catColumna columnas[]{{"Nº", 104},    {"Fecha", 100},  {"Cliente", 0, 2}, {"Barbero", 0, 2},
                                {"Total", 104}, {"Método", 128}, {"Estado", 116},   {"", 108}};

kpiDatos kpiDePeriodo(std::string label, const Suma& sum, std::string_view icon, Tono tone) {
  return {.etiqueta = std::move(label),
          .valor = euros(sum.total()),
          .sub = plural(sum.count(), "venta", "ventas"),
          .icono = icon,
          .tono = tone};
}

void paintKpis(Lienzo& c, Rect page, const EstadisticasVentas& figures) {
  // The three periods count completed sales and ignore the filters, so they can differ from the
  // table below. The average is that of the month alone.
  filaKpis(c, page,
           {kpiDePeriodo("Ventas hoy", figures.hoy, "ganancias", tono::verde),
            kpiDePeriodo("Esta semana", figures.semana, "agenda", tono::azul),
            kpiDePeriodo("Este mes", figures.mes, "agenda", tono::violeta),
            {.etiqueta = "Ticket medio",
             .valor = euros(figures.mes.media()),
             .sub = "del mes",
             .icono = "ventas",
             .tono = tono::ambar}});
}

void paintSelector(Lienzo& c, salesState& s, Rect rect, std::string_view id, std::string_view list) {
  // One key picks the options, the current value and the list to open, so the text on the field
  // matches what the list marks as chosen.
  catCampoSelect(c, id, rect, textoOpcion(salesOpcionesDD(list), salesValorDD(s, list)), s.fdd, list);
}

void paintFiltros(Lienzo& c, salesState& s, Rect bar, std::size_t shown) {
  tarjeta(c, bar, 12);
  campoBusqueda(c, "sal-buscar", bar.at(12, 11, 250, 34), s.filtros.busqueda, "Buscar nº, cliente, barbero…");
  paintSelector(c, s, bar.at(272, 11, 190, 34), "sal-metodo", "metodo");
  paintSelector(c, s, bar.at(472, 11, 164, 34), "sal-periodo", "periodo");
  const Rect clear = bar.at(646, 11, 96, 34);
  if (s.filtros.activos()) botonOutline(c, "sal-limpiar", clear, "Limpiar");

  // With no sale filtered out the bar gives the plain total, such as "200 ventas". Otherwise it
  // gives both numbers, such as "12 de 200 ventas". An active filter that lets everything pass
  // still shows the plain total.
  const std::string count = shown == s.ventas.size() ? plural(std::ssize(s.ventas), "venta", "ventas")
                                                     : fmt::format("{} de {} ventas", shown, s.ventas.size());
  const Rect place = bar.at(bar.w - 202, 0, 190, bar.h);
  // In a narrow window the count gives way to the button.
  if (s.filtros.activos() && place.right() - medir(c, count, 12, Peso::normal) < clear.right()) return;
  textoDer(c, count, place, 12, Peso::normal, color::muted);
}

void paintBotones(Lienzo& c, Rect cell, const Sale& sale) {
  constexpr int step = 32;
  const bool returnable = sale.completada();
  // Each button is 28 wide with a gap of 4, and the last gap is taken off: three buttons need 92
  // and two need 60. In a cell of 108 they start at 9 and at 25, so the group stays centred.
  const int width = step * (returnable ? 3 : 2) - 4;
  const Rect first = cell.at((cell.w - width) / 2 + 1, 12, 28, 28);
  catBotonFila(c, "sal-ver:" + sale.ID, first, "ojo");
  catBotonFila(c, "sal-imprimir:" + sale.ID, first.moved(step, 0), "printer");
  // Only a completed sale can start a return, which is why the width above depends on the same
  // test.
  if (returnable) catBotonFila(c, "sal-anular:" + sale.ID, first.moved(2 * step, 0), "devoluciones", Riesgo::peligro);
}

void salesFila(Lienzo& c, const salesState& s, const Tabla& table, Rect row, const Sale& sale) {
  const std::string barber = guion(salesBarberoNombre(s, sale.BarberID));
  textoIzq(c, sale.numero(), table.hueco(colNumero, row), 13, Peso::negrita, color::text);
  textoIzq(c, fechaCortaISO(sale.CreatedAt), table.hueco(colFecha, row), 13, Peso::normal, color::text);
  textoIzq(c, sale.cliente(), table.hueco(colCliente, row, 22), 13, Peso::normal, color::text);
  textoIzq(c, barber, table.hueco(colBarbero, row, 22), 13, Peso::normal, color::text);
  textoIzq(c, euros(sale.Total), table.hueco(colTotal, row, 18), 13, Peso::negrita, color::text);
  insigniaPago(c, table.celda(colMetodo, row).at(15, 15), sale.PaymentMethod);
  insigniaEstadoVenta(c, table.celda(colEstado, row).at(15, 15), sale.Status);
  paintBotones(c, table.celda(colBotones, row), sale);
}

void paintTabla(Lienzo& c, const salesState& s, Rect card, std::span<const std::size_t> shown) {
  const Tabla table(columnas, card);
  tarjeta(c, card);
  table.cabecera(c, card.y + 1, altoCabecera, Esquinas::redondas);
  // The message tells an empty history from filters that let nothing through. The rows are still
  // asked for afterwards, with a count of zero.
  if (shown.empty()) {
    paintTablaVacia(c, card, "ventas",
                    s.filtros.activos() ? "Sin resultados con los filtros actuales." : "Aún no hay ventas.");
  }
  filasTabla(c, card.at(0, altoCabecera, card.w, altoFila), shown.size(),
             [&](std::size_t i, Rect row) { salesFila(c, s, table, row, s.ventas[shown[i]]); });
}

}  // namespace

void paintVentas(App& a, Lienzo& c, Rect view) {
  auto& s = *a.ui.sales;
  const Rect body = cabeceraVista(c, view, "ventas", "Ventas / TPV");
  BotonesCabecera buttons(view);
  botonPrimarioIcono(c, "sal-nuevo", buttons.siguiente(118), "Nuevo TPV", "mas");
  botonActualizar(c, "sal-refrescar", buttons.siguiente(anchoActualizar));
  // The header's buttons are already painted by now, so refreshing stays possible when a load has
  // failed.
  if (!cargadoOAviso(c, s.carga, body, "sal-reintentar")) return;

  const ResumenVentas& summary = salesResumen(s);
  const std::size_t count = summary.filtradas.size();
  // The 44 is the header's 38 and 6 of space under the last row. An empty table gets a fixed 112
  // for its message.
  const int tableHeight = count == 0 ? 112 : altoFilas(count, altoFila) + 44;
  // Positions inside the lambda are relative to the page being scrolled. It reads `summary` by
  // reference, so nothing painted here may reload the sales or reset the summary.
  paginaDesplazable(c, body, topTabla + tableHeight, [&](Rect page) {
    paintKpis(c, page, summary.estadisticas);
    paintFiltros(c, s, page.at(0, topFiltros, page.w, 56), count);
    paintTabla(c, s, page.at(0, topTabla, page.w, tableHeight), summary.filtradas);
  });
  // Painted last and outside the scrolled page, so the open list lies over the table.
  listaFlotante(c, "sal-ddopt:", salesOpcionesDD(s.fdd.clave), salesValorDD(s, s.fdd.clave), s.fdd);
}

}  // namespace records
