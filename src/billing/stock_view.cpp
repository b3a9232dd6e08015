/*
 * Paints the stock screen as one scrolling page: the key figures, the products to restock, the
 * filter bar, the full product table and the best sellers. Each table is described by a `Seccion`,
 * whose heights are added up before painting so that the page length is known. One function paints
 * the frame of a table and calls back for each row. The zones and ids registered here are the ones
 * that `clickStock` answers.
 */
#include <fmt/core.h>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "billing/stock.h"
#include "ui/kit.h"

namespace billing {
namespace {

constexpr int hueco = 16;       // between the blocks of the page
constexpr int altoTitulo = 34;  // over each table
constexpr int altoFiltros = 56;
// Smaller than `altoFila`, although `altoTabla` reserves a full row for the header.
constexpr int altoCabecera = 38;
constexpr int altoFila = 44;

// The two tables of products begin alike.
enum Columna { colProducto, colSku, colStock, colMinimo, colVenta, colEstado, colAjustar };
// The order must follow `Columna`, whose values index these columns. This table ends at the sale
// price, so `colEstado` and `colAjustar` have no column here and must not be used with it.
constexpr catColumna columnasReponer[]{
    {"Producto", 0, 2}, {"SKU", 120}, {"Stock Actual", 120}, {"Stock Mínimo", 120}, {"P. Venta", 116}};
constexpr catColumna columnasProductos[]{{"Producto", 0, 2}, {"SKU", 110},    {"Stock", 84}, {"Mín.", 84},
                                         {"P. Venta", 106},  {"Estado", 132}, {"", 100}};

// The values are positions in `columnasVendidos`, so both must change together.
enum ColumnaVendido { colPuesto, colVendido, colUnidades };
constexpr catColumna columnasVendidos[]{{"#", 70}, {"Producto", 0, 2}, {"Unidades Vendidas", 180}};

// A table in its card, under its title.
struct Seccion {
  std::string_view titulo;
  std::string_view icono;
  Color colorIcono;
  // A view of one of the constant column tables; the section does not own them.
  std::span<const catColumna> columnas;
  std::size_t filas = 0;
  std::string_view vacia;  // stands for the rows when there are none
  // This and the next field matter only while `filas` is 0: the height of the whole card, and
  // where the message starts within it.
  int altoVacia = 102;
  int topVacia = 56;
  // Taken off the width of the title, which starts 28 to the right. The default 28 lets it reach
  // the right edge; 180 stops it 152 short and leaves room for a pill.
  int margenTitulo = 28;

  // The extra row makes room for the header: with 3 products it asks for the height of 4 rows of
  // 44. An empty table takes the fixed height instead, so its message has space.
  int altoTabla() const { return filas == 0 ? altoVacia : altoFilas(filas + 1, altoFila); }
  int alto() const { return altoTitulo + altoTabla(); }
};

// The title is painted first, and the card is skipped when it is out of view, tested with a margin
// of 2 above and below. The card goes down before the header and the rows because they lie on it.
// `paintRow` receives the position within the section, from 0, and the caller turns that into a
// product.
void paintSeccion(Lienzo& c, Rect place, const Seccion& section,
                  const std::function<void(const Tabla& table, std::size_t index, Rect row)>& paintRow) {
  icono(c, section.icono, place.at(2, 5), 18, section.colorIcono);
  textoIzq(c, section.titulo, place.at(28, 0, place.w - section.margenTitulo, 28), 17, Peso::negrita, color::text);

  const Rect card = place.at(0, altoTitulo, place.w, section.altoTabla());
  if (!c.shows(card.inset(0, -2))) return;
  const Tabla table(section.columnas, card);
  tarjeta(c, card);
  table.cabecera(c, card.y + 1, altoCabecera, Esquinas::redondas);
  if (section.filas == 0) {
    textoCentro(c, section.vacia, card.at(20, section.topVacia, card.w - 40, 24), 13, Peso::normal, color::muted);
  }
  filasTabla(c, card.at(0, altoCabecera, card.w, altoFila), section.filas,
             [&](std::size_t i, Rect row) { paintRow(table, i, row); });
}

// The margin is worked out here from the two totals: a cost of 100 and a sale value of 150 give
// 50. It turns negative when the cost is the greater. "sin stock" is passed as both singular and
// plural because the phrase does not change with the number.
void paintCifras(Lienzo& c, Rect row, const StockDash& dash) {
  filaKpis(c, row,
           {
               {.etiqueta = "Valor a Costo",
                .valor = euros(dash.TotalValueCost),
                .sub = plural(dash.TotalProducts, "producto", "productos"),
                .icono = "stock",
                .tono = tono::verde},
               {.etiqueta = "Valor a Venta",
                .valor = euros(dash.TotalValueSale),
                .sub = "Margen: " + euros(dash.TotalValueSale - dash.TotalValueCost),
                .icono = "ganancias",
                .tono = {color::blue100, color::blue500}},
               {.etiqueta = "Stock Bajo",
                .valor = itoa(dash.LowStockCount),
                .sub = plural(dash.OutOfStockCount, "sin stock", "sin stock"),
                .icono = "arena",
                .tono = {color::peach, color::orange500}},
               {.etiqueta = "Clientes", .valor = itoa(dash.TotalCustomers), .icono = "clientes", .tono = tono::violeta},
           });
}

// The pill is placed from the right, so its text has to be measured first: in a section 1000 wide,
// a text 60 wide puts it at 918. Nothing is painted for a count of zero or less.
void paintCuentaReponer(Lienzo& c, Rect section, std::int64_t count) {
  if (count <= 0) return;
  const std::string text = plural(count, "producto", "productos");
  catInsignia(c, section.at(section.w - 22 - medir(c, text, 11, Peso::negrita), 5), text, color::amber500);
}

void paintFiltros(Lienzo& c, Rect bar, stockState& s, std::int64_t listed) {
  tarjeta(c, bar, 12);
  campoBusqueda(c, "st-buscar", bar.at(12, 11, 260, 34), s.filtros.busqueda, "Buscar producto, SKU, categoría…");
  catCampoSelect(c, "st-filtro", bar.at(282, 11, 210, 34), textoOpcion(stFiltroOpciones(), s.filtros.filtro), s.fdd,
                 "filtro");
  // The button appears as soon as either filter differs from its default, even if the search holds
  // only spaces and hides nothing.
  if (s.filtros != stFiltros{}) botonOutline(c, "st-limpiar", bar.at(502, 11, 96, 34), "Limpiar");
  const std::int64_t loaded = std::ssize(s.productos);
  // The counter compares amounts, not filters: 12 of 12 reads "12 productos" even with a filter
  // set, while 3 of 12 reads "3 de 12 productos".
  const std::string counter =
      listed == loaded ? plural(listed, "producto", "productos") : fmt::format("{} de {} productos", listed, loaded);
  textoDer(c, counter, bar.at(bar.w - 202, 0, 190, bar.h), 12, Peso::normal, color::muted);
}

// Serves both product tables, so it may use only columns that the two have in the same position.
// The minimum is also common to them, but each caller paints it in its own size and colour.
void paintCeldasComunes(Lienzo& c, const Tabla& table, Rect row, const StockProducto& product, Color stockColor) {
  textoIzq(c, product.Name, table.hueco(colProducto, row, 22), 13, Peso::negrita, color::text);
  textoIzq(c, guion(trim(product.SKU)), table.hueco(colSku, row), 12, Peso::normal, color::text);
  textoIzq(c, fmtStock(product.Stock), table.hueco(colStock, row), 13, Peso::negrita, stockColor);
  textoIzq(c, euros(product.SellingPrice), table.hueco(colVenta, row), 13, Peso::normal, color::text);
}

void stFilaCeldas(Lienzo& c, const Tabla& table, Rect row, const StockProducto& product) {
  // The tint goes first so that the text lies over it. It is narrower than the row by 1 on each
  // side and stops 1 above its bottom.
  if (product.sinStock()) fill(c, row.at(1, 0, row.w - 2, row.h - 1), color::dangerSoft);
  paintCeldasComunes(c, table, row, product, product.sinStock() ? color::red600 : color::orange500);
  textoIzq(c, fmtStock(product.MinStock), table.hueco(colMinimo, row), 13, Peso::normal, color::text);
}

// `sinStock` is asked first, so a product that meets both tests reads "Sin stock" and not "Stock
// bajo".
Etiqueta estadoStock(const StockProducto& product) {
  if (product.sinStock()) return {"Sin stock", color::red600};
  if (product.bajoStock()) return {"Stock bajo", color::amber500};
  return {"OK", color::emerald500};
}

// The hover background is laid down before the outline, the icon and the text, which would
// otherwise be covered. `zona` ties the rectangle to the id under which its click arrives.
void stBotonAjustar(Lienzo& c, std::string_view id, Rect button) {
  if (c.hovering(id)) redondo(c, button, color::hoverBg, 14);
  contorno(c, button, color::inputBorder, 14);
  icono(c, "lapiz", button.at(12, 7), 14, color::muted);
  textoIzq(c, "Ajustar", button.at(32, 0, 52, button.h), 12, Peso::negrita, color::text);
  zona(c, id, button);
}

void stFilaProducto(Lienzo& c, const Tabla& table, Rect row, const StockProducto& product) {
  paintCeldasComunes(c, table, row, product, color::text);
  textoIzq(c, fmtStock(product.MinStock), table.hueco(colMinimo, row), 12, Peso::normal, color::muted);
  const Etiqueta state = estadoStock(product);
  catInsignia(c, table.hueco(colEstado, row).at(0, 11), state.texto, state.color);
  // The product's ID travels inside the button's id. `clickStock` takes it back from behind the
  // same prefix, so the two must keep the same spelling.
  stBotonAjustar(c, "st-ajustar:" + product.ID, table.celda(colAjustar, row).centred({88, 28}).moved(1, 0));
}

// `rank` starts at 1. The first three carry the ordinal sign, so 3 gives "3º" and 4 gives "4", and
// only the first has its name in bold.
void paintFilaVendido(Lienzo& c, const Tabla& table, Rect row, std::size_t rank, const StockVendido& product) {
  textoIzq(c, fmt::format("{}{}", rank, rank <= 3 ? "º" : ""), table.hueco(colPuesto, row), 13, Peso::negrita,
           color::text);
  textoIzq(c, product.Name, table.hueco(colVendido, row, 22), 13, rank == 1 ? Peso::negrita : Peso::normal,
           color::text);
  textoIzq(c, fmtCant(product.TotalSold), table.hueco(colUnidades, row), 13, Peso::negrita, color::text);
}

void paintContenido(Lienzo& c, Rect body, stockState& s) {
  // A reference to the cached listing, read again by the row callback below. The filters and the
  // products must not change until the painting ends, or a rebuild could invalidate it.
  const std::vector<std::size_t>& listed = stFiltrados(s);
  const Seccion restock{.titulo = "Productos a Reabastecer",
                        .icono = "stock",
                        .colorIcono = color::orange500,
                        .columnas = columnasReponer,
                        .filas = s.dash.LowStockProducts.size(),
                        .vacia = "Todos los productos tienen stock suficiente",
                        .margenTitulo = 180};
  const Seccion products{
      .titulo = "Productos",
      .icono = "etiqueta",
      .colorIcono = color::muted,
      .columnas = columnasProductos,
      .filas = listed.size(),
      .vacia = s.filtros == stFiltros{} ? "No hay productos." : "Sin resultados con los filtros actuales.",
      .altoVacia = 112,
      .topVacia = 62};
  const Seccion best{.titulo = "Productos Más Vendidos",
                     .icono = "trofeo",
                     .colorIcono = color::amber500,
                     .columnas = columnasVendidos,
                     .filas = s.dash.TopSelling.size(),
                     .vacia = "Sin ventas registradas"};

  // Five blocks and the four gaps between them, which add 64. It must agree with the chain of
  // `under` calls below: a block added there and not here would leave the page too short to scroll
  // to its end.
  const int height = altoKpi + restock.alto() + altoFiltros + products.alto() + best.alto() + 4 * hueco;
  paginaDesplazable(c, body, height, [&](Rect page) {
    // Each block is placed from the one above, with its width and one gap below it, so a change of
    // height moves the rest down.
    const auto under = [](Rect above, int h) { return above.at(0, above.h + hueco, above.w, h); };
    const Rect figures = page.at(0, 0, page.w, altoKpi);
    const Rect low = under(figures, restock.alto());
    const Rect filters = under(low, altoFiltros);
    const Rect all = under(filters, products.alto());
    paintCifras(c, figures, s.dash);
    paintSeccion(c, low, restock,
                 [&](const Tabla& t, std::size_t i, Rect row) { stFilaCeldas(c, t, row, s.dash.LowStockProducts[i]); });
    // The number comes from the service's count, while the rows come from `LowStockProducts`.
    paintCuentaReponer(c, low, s.dash.LowStockCount);
    paintFiltros(c, filters, s, std::ssize(listed));
    paintSeccion(c, all, products,
                 [&](const Tabla& t, std::size_t i, Rect row) { stFilaProducto(c, t, row, s.productos[listed[i]]); });
    paintSeccion(c, under(all, best.alto()), best, [&](const Tabla& t, std::size_t i, Rect row) {
      paintFilaVendido(c, t, row, i + 1, s.dash.TopSelling[i]);
    });
  });
}

}  // namespace

// The header buttons are painted before the loading check, so uploading and refreshing stay
// available when there is no data to show. The list of the drop-down comes last because it floats
// over the content.
void paintStock(App& a, Lienzo& c, Rect view) {
  auto& s = *a.ui.st;
  const Rect body = cabeceraVista(c, view, "stock", "Stock");
  BotonesCabecera buttons(view);
  botonPrimarioIcono(c, "st-subir", buttons.siguiente(164, 10), "Subir factura", "subirArchivo");
  botonActualizar(c, "st-refrescar", buttons.siguiente(anchoActualizar));
  if (!cargadoOAviso(c, s.carga, body, "st-reintentar")) return;

  paintContenido(c, body, s);
  listaFlotante(c, "st-ddopt:", stFiltroOpciones(), s.filtros.filtro, s.fdd);
}

}  // namespace billing
