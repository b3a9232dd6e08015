/*
 * Paints the earnings screen from top to bottom: header buttons, a row of key figures, the
 * seven-day chart and two tables that split the income. `paintGanancias` drives it and takes its
 * numbers from the cached summary that `profitResumen` returns. The painters place what they are
 * given and do not sum sales themselves. The ids they pass to the buttons are those
 * `clickGanancias` answers to. One painter serves both tables, told apart by a `Desglose`.
 */
#include <fmt/core.h>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "records/earnings.h"
#include "ui/kit.h"

namespace records {
namespace {

constexpr int entreTarjetas = 16;
// Each offset counts from the top of the scrolled page and builds on the one before, so a change
// of height moves what lies below. The table by method has no constant, as its place depends on
// how many barbers there are.
constexpr int topGrafico = altoKpi + entreTarjetas;
constexpr int altoGrafico = 232;
constexpr int topBarberos = topGrafico + altoGrafico + entreTarjetas;
constexpr int altoCabecera = 34;
constexpr int altoFila = 44;

constexpr catColumna columnasBarbero[]{{"Barbero", 0, 2}, {"Ventas", 140}, {"Ingresos", 180}};
constexpr catColumna columnasMetodo[]{{"Método", 0, 2}, {"Ingresos", 180}};

void paintBotones(Lienzo& c, Rect view, Periodo chosen) {
  BotonesCabecera buttons(view);
  botonActualizar(c, "pro-refrescar", buttons.siguiente(anchoActualizar));
  for (const PildoraPeriodo& pill : pildorasPeriodo) {
    const Rect rect = buttons.siguiente(pill.ancho, 8);
    if (pill.periodo == chosen) {
      botonPrimario(c, pill.id, rect, pill.etiqueta, 13, 10);
    } else {
      botonOutline(c, pill.id, rect, pill.etiqueta);
    }
  }
}

void paintKpis(Lienzo& c, Rect page, const ResumenGanancias& summary, std::int64_t services) {
  filaKpis(c, page,
           {{.etiqueta = fmt::format("Ingresos · {}", etiquetaPeriodo(summary.filtro)),
             .valor = euros(summary.ingresos.total()),
             .sub = plural(summary.ingresos.count(), "venta", "ventas"),
             .icono = "ganancias",
             .tono = tono::verde,
             .colorValor = color::accent,
             .centrado = true},
            {.etiqueta = "Ticket medio",
             .valor = euros(summary.ingresos.media()),
             .icono = "ventas",
             .tono = {color::blue100, color::blue500},
             .centrado = true},
            {.etiqueta = "Servicios en carta",
             .valor = itoa(services),
             .icono = "servicios",
             .tono = tono::violeta,
             .centrado = true}});
}

// `column` stands on the base line and is as high as the tallest bar.
void paintBarra(Lienzo& c, Rect column, double amount, double largest) {
  const int width = std::clamp(column.w - 18, 10, 44);
  // With 94 pixels and a largest day of 200, an amount of 100 gives 47. An amount of 1 would come
  // to less than a pixel and is raised to 4, so that it still differs from the stub of 3 that a
  // day without income gets.
  const int height = amount > 0 ? std::max(toInt(column.h * (amount / largest)), 4) : 3;
  const Rect bar = column.at(column.w / 2 - width / 2, column.h - height, width, height);
  if (amount <= 0) return redondo(c, bar, color::border, 2);
  redondo(c, bar, color::accent, 6);
  fill(c, bar.at(0, 4, bar.w, 6), color::accent);
  textoCentro(c, euros(amount), {column.x, bar.y - 18, column.w, 16}, 11, Peso::negrita, color::text);
}

void profitGrafico(Lienzo& c, Rect card, const UltimosDias& days) {
  constexpr int tallestBar = 94;
  const Rect body = tarjetaTitulada(c, card, "ganancias", "Ingresos por día · últimos 7 días");
  // Leaves 34 pixels under the base line for the day names and 24 at either side.
  const Rect plot = body.at(24, body.h - 34 - tallestBar, body.w - 48, tallestBar);

  double largest = 0;
  for (const GrupoVentas& day : days) largest = std::max(largest, day.suma.total());
  // A day without income still gets its stub as long as another day has some. When none has, the
  // bars give way to the message and the names go paler.
  const bool any = largest > 0;
  if (!any) {
    textoCentro(c, "Sin ventas en los últimos 7 días.", body.at(24, 20, plot.w, 40), 13, Peso::normal, color::muted);
  }

  // Whole pixels: 500 across 7 days makes columns of 71, and the 3 left over stay empty at the
  // right.
  Rect column = plot.at(0, 0, plot.w / static_cast<int>(days.size()), plot.h);
  for (const GrupoVentas& day : days) {
    if (any) paintBarra(c, column, day.suma.total(), largest);
    textoCentro(c, day.nombre, column.at(0, column.h + 6, column.w, 16), 11, Peso::normal,
                any ? color::muted : color::faint);
    column.x += column.w;
  }
  separador(c, plot.at(0, plot.h), plot.w);
}

void paintBarbero(Lienzo& c, const Tabla& table, Rect row, const GrupoVentas& group) {
  textoIzq(c, group.nombre, table.hueco(0, row, 22), 13, Peso::negrita, color::text);
  textoIzq(c, itoa(group.suma.count()), table.hueco(1, row), 13, Peso::normal, color::text);
  textoIzq(c, euros(group.suma.total()), table.hueco(2, row), 13, Peso::negrita, color::text);
}

void paintMetodo(Lienzo& c, const Tabla& table, Rect row, const GrupoVentas& group) {
  textoIzq(c, group.nombre, table.hueco(0, row, 22), 13, Peso::normal, color::text);
  textoIzq(c, euros(group.suma.total()), table.hueco(1, row), 13, Peso::negrita, color::text);
}

// A card that splits the period's income.
struct Desglose {
  std::string_view icono;
  std::string_view titulo;
  std::span<const catColumna> columnas;
  void (*paintFila)(Lienzo&, const Tabla&, Rect, const GrupoVentas&);
};

// The row painter picks its cells by column number, so it has to fit the column list beside it: 0
// to 2 for the barbers, 0 and 1 for the methods.
constexpr Desglose porBarbero{"barberos", "Por barbero", columnasBarbero, paintBarbero};
constexpr Desglose porMetodo{"ganancias", "Por método de pago", columnasMetodo, paintMetodo};

// Has to allow for what `paintDesglose` draws, that is the title, the heading row and either the
// rows or the empty message, because the page is laid out from this height before anything is
// painted.
int altoDesglose(std::span<const GrupoVentas> groups) {
  return groups.empty() ? 156 : altoFilas(groups.size(), altoFila) + 92;
}

void paintDesglose(Lienzo& c, Rect card, const Desglose& kind, std::span<const GrupoVentas> groups) {
  const Rect body = tarjetaTitulada(c, card, kind.icono, kind.titulo);
  const Tabla table(kind.columnas, card);
  table.cabecera(c, body.y, altoCabecera, Esquinas::rectas);
  if (groups.empty()) {
    textoCentro(c, "Sin ventas en este periodo", body.at(20, altoCabecera, body.w - 40, 64), 13, Peso::normal,
                color::muted);
  }
  filasTabla(c, body.at(0, altoCabecera, body.w, altoFila), groups.size(),
             [&](std::size_t i, Rect row) { kind.paintFila(c, table, row, groups[i]); });
}

}  // namespace

void paintGanancias(App& a, Lienzo& c, Rect view) {
  auto& s = *a.ui.profit;
  const Rect body = cabeceraVista(c, view, "ganancias", "Ganancias");
  // Painted before the check of the load, so that refresh and the pills are there even when a
  // notice takes the place of the figures.
  paintBotones(c, view, s.filtro);
  if (!cargadoOAviso(c, s.carga, body, "pro-reintentar")) return;

  const ResumenGanancias& summary = profitResumen(s);
  const int barbersHeight = altoDesglose(summary.porBarbero);
  const int methodsTop = topBarberos + barbersHeight + entreTarjetas;
  const int methodsHeight = altoDesglose(summary.porMetodo);
  paginaDesplazable(c, body, methodsTop + methodsHeight, [&](Rect page) {
    paintKpis(c, page, summary, s.servicios);
    profitGrafico(c, page.at(0, topGrafico, page.w, altoGrafico), summary.ultimos7);
    paintDesglose(c, page.at(0, topBarberos, page.w, barbersHeight), porBarbero, summary.porBarbero);
    paintDesglose(c, page.at(0, methodsTop, page.w, methodsHeight), porMetodo, summary.porMetodo);
  });
}

}  // namespace records
