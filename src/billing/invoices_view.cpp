/*
 * Paints the invoices screen from top to bottom: header buttons, type tabs, figures, filter bar
 * and table. Painting also registers the clickable zones, whose ids clickFacturas later reads, so
 * the strings on both sides must agree. The figures, the counter and the rows come from one
 * listing, fetched once per paint from facFiltradas, so they agree with each other. Without loaded
 * data the paint stops after the header.
 */
#include <fmt/core.h>

#include "api/display.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "billing/document_view.h"
#include "billing/invoices.h"
#include "billing/state_labels.h"
#include "ui/kit.h"

namespace billing {
namespace {

// The filter bar ends at 218 + 56 = 274, which leaves 16 above the table. Moving a block in
// paintFacturas means adjusting this too, since the page height is built on it.
constexpr int topTabla = 290;
constexpr int altoCabecera = 38;
constexpr int altoFila = 56;

struct Pestana {
  std::string_view etiqueta;
  std::string_view tipo;
};

// The type goes into the tab's id and from there into the filters. The empty one switches the type
// filter off, so the first tab lists documents of whatever type.
constexpr Pestana pestanas[]{
    {"Facturas", ""}, {"Proformas", "proforma"}, {"Albaranes", "delivery-note"}, {"Presupuestos", "quote"}};

// These values index the columns below, so both lists must keep the same order.
enum Columna { colNumero, colFecha, colCliente, colTotal, colEstado, colBotones };
constexpr catColumna columnas[]{{"Nº", 112},    {"Fecha", 100},  {"Cliente", 0, 1},
                                {"Total", 112}, {"Estado", 176}, {"", 140}};

struct BotonFila {
  std::string_view prefijo;
  std::string_view icono;
};

// The prefixes must be those clickFila knows; the document's ID is appended to them.
constexpr BotonFila botonesFila[]{
    {"fac-ver:", "ojo"}, {"fac-vf:", "escudo"}, {"fac-editar:", "lapiz"}, {"fac-pdf:", "descargar"}};

void paintPestanas(Lienzo& c, Rect page, std::string_view active) {
  separador(c, page.at(0, 39), page.w);
  int left = page.x;
  for (const auto& [label, type] : pestanas) {
    // Measured in bold even for the inactive tabs, so that the tabs do not shift when another
    // becomes active.
    const int width = medir(c, label, 14, Peso::negrita);
    const Rect tab{left, page.y, width + 28, 38};
    const bool current = type == active;
    textoIzq(c, label, tab.at(10, 0, tab.w - 10, tab.h), 14, current ? Peso::negrita : Peso::normal,
             current ? color::accent : color::muted);
    // Drawn after the separator at 39 and over it: the bar covers 37 to 40. For a label 60 wide
    // the tab is 88 and the bar 64.
    if (current) fill(c, tab.at(8, 37, width + 4, 3), color::accent);
    zona(c, fmt::format("fac-tab:{}", type), tab);
    left = tab.right();
  }
}

// The figures describe the documents that pass the filters, not the whole load.
void paintCifras(Lienzo& c, Rect row, const facListado& list) {
  constexpr Tono azul{color::blue100, color::blue500};
  constexpr Tono naranja{color::peach, color::orange500};
  constexpr Tono verde{color::emerald100, color::green600};
  filaKpis(c, row,
           {
               {.etiqueta = "Total", .valor = itoa(std::ssize(list.indices)), .icono = "facturacion", .tono = azul},
               {.etiqueta = "Importe Total", .valor = euros(list.importe), .icono = "ganancias", .tono = tono::verde},
               {.etiqueta = "Pendientes", .valor = itoa(list.pendientes), .icono = "arena", .tono = naranja},
               {.etiqueta = "Pagadas", .valor = itoa(list.pagadas), .icono = "check", .tono = verde},
           });
}

void paintFiltros(Lienzo& c, Rect bar, invoicesState& s, std::int64_t listed) {
  const facFiltros& filters = s.filtros;
  tarjeta(c, bar, 12);
  campoBusqueda(c, "fac-buscar", bar.at(12, 11, 260, 34), filters.busqueda, "Buscar nº, cliente, NIF…");
  catCampoSelect(c, "fac-estado", bar.at(282, 11, 200, 34), textoOpcion(facEstadoOpciones(), filters.estado), s.fdd,
                 "estado");
  // The type does not bring up the button, because clearing keeps the tab.
  if (!filters.busqueda.empty() || !filters.estado.empty()) {
    botonOutline(c, "fac-limpiar", bar.at(492, 11, 96, 34), "Limpiar");
  }
  const std::int64_t loaded = std::ssize(s.facturas);
  // With 12 of 100 documents listed it reads "12 de 100 facturas"; when nothing is filtered out,
  // the plain count is enough.
  const std::string counter =
      listed == loaded ? plural(listed, "factura", "facturas") : fmt::format("{} de {} facturas", listed, loaded);
  textoDer(c, counter, bar.at(bar.w - 202, 0, 190, bar.h), 12, Peso::normal, color::muted);
}

void facFila(Lienzo& c, const Tabla& table, Rect row, const Invoice& invoice) {
  textoIzq(c, invoice.numero(), table.hueco(colNumero, row), 13, Peso::negrita, color::text);
  textoIzq(c, fechaCortaISO(invoice.CreatedAt), table.hueco(colFecha, row), 13, Peso::normal, color::text);
  textoIzq(c, invoice.cliente(), table.hueco(colCliente, row, 22), 13, Peso::normal, color::text);
  textoIzq(c, euros(invoice.Total), table.hueco(colTotal, row, 18), 13, Peso::negrita, color::text);

  const Rect states = table.hueco(colEstado, row);
  // The Verifactu label is painted first because its result decides where the status goes: at 5 to
  // leave room for the label at 30, or at 17, near the middle of the 56-high row, when it stands
  // alone.
  const bool twoPills = etiquetaVerifactuFactura(c, states.at(0, 30), invoice) > 0;
  insigniaEstadoFactura(c, states.at(0, twoPills ? 5 : 17), invoice.Status);

  const Rect cell = table.celda(colBotones, row);
  // Four buttons of 28 with gaps of 4 take 124. In a cell 140 wide they start at (140 - 124) / 2 +
  // 1 = 9, and 14 above and below fills the row's 56. A fifth button needs a new sum and a wider
  // column.
  Rect button = cell.at((cell.w - 124) / 2 + 1, 14, 28, 28);
  for (const auto& [prefix, icon] : botonesFila) {
    catBotonFila(c, std::string(prefix) + invoice.ID, button, icon);
    button.x += 32;
  }
}

void paintTabla(Lienzo& c, Rect card, const invoicesState& s, std::span<const std::size_t> listed) {
  const Tabla table(columnas, card);
  tarjeta(c, card);
  table.cabecera(c, card.y + 1, altoCabecera, Esquinas::redondas);
  if (listed.empty()) {
    // A tab other than the first counts as a filter here too, so an empty tab does not claim that
    // there are no documents.
    const bool filtered = s.filtros != facFiltros{};
    paintTablaVacia(c, card, "facturacion",
                    filtered ? "Sin resultados con los filtros actuales." : "No hay documentos");
  }
  // The row number is a position in the listing; listed[i] turns it into one in the loaded
  // documents.
  filasTabla(c, card.at(0, altoCabecera, card.w, altoFila), listed.size(),
             [&](std::size_t i, Rect row) { facFila(c, table, row, s.facturas[listed[i]]); });
}

}  // namespace

void paintFacturas(App& a, Lienzo& c, Rect view) {
  auto& s = *a.ui.fac;
  const Rect body = cabeceraVista(c, view, "facturacion", "Facturación");
  constexpr std::string_view create = "Nueva factura";
  BotonesCabecera buttons(view);
  botonPrimarioIcono(c, "fac-nuevo", buttons.siguiente(medir(c, create, 13, Peso::negrita) + 56), create, "mas");
  botonActualizar(c, "fac-refrescar", buttons.siguiente(anchoActualizar));
  if (!cargadoOAviso(c, s.carga, body, "fac-reintentar")) return;

  const facListado& list = facFiltradas(s);
  // The 44 is the 38 of the table's header plus 6 to spare. An empty table gets a fixed height for
  // its message.
  const int tableHeight = list.indices.empty() ? 112 : altoFilas(list.indices.size(), altoFila) + 44;
  paginaDesplazable(c, body, topTabla + tableHeight, [&](Rect page) {
    paintPestanas(c, page, s.filtros.tipo);
    paintCifras(c, page.at(0, 52, page.w, altoKpi), list);
    paintFiltros(c, page.at(0, 218, page.w, 56), s, std::ssize(list.indices));
    paintTabla(c, page.at(0, topTabla, page.w, tableHeight), s, list.indices);
  });
  // Painted last and outside the scrolling page, so that the open list lies over the table.
  listaFlotante(c, "fac-ddopt:", facEstadoOpciones(), s.filtros.estado, s.fdd);
}

}  // namespace billing
