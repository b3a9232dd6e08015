/*
 * Holds the behaviour of the stock screen: loading its data, filtering the products and answering
 * clicks. Entering resets the view and then loads; a load fills the figures and the products and
 * drops the cached listing, which `stFiltrados` rebuilds when it is next asked for. Everything
 * works on the one state in `a.ui.st`, which the adjustment dialog also uses.
 */
#include "billing/stock.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "billing/import.h"

namespace billing {
namespace {

constexpr std::string_view filtroBajo = "bajo";
constexpr std::string_view filtroSin = "sin";

// The name, SKU and category are joined with spaces so that one search covers the three. A search
// of blanks alone is trimmed to nothing and excludes no product.
bool pasa(const StockProducto& product, const stFiltros& filters) {
  if (filters.filtro == filtroSin && !product.sinStock()) return false;
  if (filters.filtro == filtroBajo && !product.bajoStock()) return false;
  const std::string_view search = trim(filters.busqueda);
  return search.empty() || contiene(fmt::format("{} {} {}", product.Name, product.SKU, product.CategoryName), search);
}

// The scroll returns to the top because the new listing may be shorter than the current offset.
void filtrar(App& a, stFiltros filters) {
  a.ui.st->filtros = std::move(filters);
  a.ui.vscroll = 0;
}

void stAbrirAjuste(App& a, std::string_view id) {
  auto& s = *a.ui.st;
  const StockProducto* product = buscarPorID(s.productos, id);
  if (product == nullptr) return estado(a, "Producto no encontrado.");
  // A copy, not a pointer: a reload replaces `productos`, while the dialog still needs the ID and
  // the name.
  s.ajuste = *product;
  s.ajusteValor = floatTxt(product->Stock);
  s.ajusteError.clear();
  s.ajusteAbierto = true;
  enfocar(a, stCampoAjuste);
}

}  // namespace

void stEntrar(App& a) {
  stReiniciarVista(a);
  stCargar(a);
}

void stCargar(App& a) {
  auto& s = *a.ui.st;
  StockDash dash;
  // The products are requested only if the figures arrived, and the figures are stored only once
  // both have. The cached indexes must go too, since they refer to the previous products and
  // unchanged filters would not reveal that.
  if (s.carga.recibir(a.cliente->StockDashboard(), dash) && s.carga.recibir(a.cliente->ProductosStock(), s.productos)) {
    s.dash = std::move(dash);
    s.filtrados.reset();
  }
}

void stReiniciarVista(App& a) {
  auto& s = *a.ui.st;
  s.ajusteAbierto = false;
  s.filtros = {};
  s.fdd.cerrar();
}

const std::vector<std::size_t>& stFiltrados(stockState& s) {
  // Comparing filters catches edits made through the reference that `stBusqueda` hands out, which
  // give no other notice.
  if (!s.filtrados || s.filtrados->filtros != s.filtros) {
    s.filtrados = stListado{.filtros = s.filtros};
    for (std::size_t i = 0; i < s.productos.size(); ++i) {
      if (pasa(s.productos[i], s.filtros)) s.filtrados->indices.push_back(i);
    }
  }
  return s.filtrados->indices;
}

const Opciones& stFiltroOpciones() {
  static const Opciones options{
      {"", "Todos los productos"}, {std::string(filtroBajo), "Stock bajo"}, {std::string(filtroSin), "Sin stock"}};
  return options;
}

std::string& stBusqueda(App& a) {
  return a.ui.st->filtros.busqueda;
}

bool stRuedaDD(App& a, Wheel wheel) {
  return desplazarDD(a.ui.st->fdd, wheel, stFiltroOpciones().size());
}

bool clickStock(App& a, const Pulsacion& p) {
  auto& s = *a.ui.st;
  // An open list takes the click before any other control, and choosing a filter keeps the search
  // text.
  if (s.fdd.abierto()) {
    if (const auto filter = s.fdd.elegir(p, "st-ddopt:", stFiltroOpciones())) filtrar(a, {s.filtros.busqueda, *filter});
  } else if (!p.hit) {
    desenfocar(a, "st-buscar");
  } else if (p.id == "st-subir") {
    v12ElegirArchivo(a);
  } else if (p.id == "st-refrescar") {
    stCargar(a);
    avisarRecarga(a, s.carga, "Stock actualizado.");
  } else if (p.id == "st-reintentar") {
    stCargar(a);
  } else if (p.id == "st-buscar") {
    enfocar(a, p.id);
  } else if (p.id == "st-filtro") {
    s.fdd.abrir("filtro");
  } else if (p.id == "st-limpiar") {
    filtrar(a, {});
  } else if (const auto id = p.tras("st-ajustar:")) {
    stAbrirAjuste(a, *id);
  } else {
    return false;
  }
  return true;
}

}  // namespace billing
