// The grids of services and of products.
#include <fmt/core.h>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "pos/panels.h"
#include "ui/kit.h"

namespace pos {
namespace {

// Paints the counter's two catalogues as grids of three cards a row. Both entry points filter
// their list by the search text into positions; `paintEstante` then draws the frame, the search
// box and as many cards as it has room for, calling back with a cell and a position for each. The
// app's state is only read. A card's click zone carries the record's position in the whole list,
// so filtering does not shift it.
constexpr int columns = 3;
constexpr int gap = 10;
// Inclusive: 5 left still warns, 6 does not.
constexpr double lowStock = 5;

struct Estante {
  std::string_view icono;
  std::string_view titulo;
  std::string_view idBusqueda;
  std::string_view pista;
  int anchoBusqueda;
  int altoTarjeta;
};

constexpr Estante servicios{"servicios", "Servicio", "buscar", "Buscar servicio…", 220, 72};
constexpr Estante productos{"stock", "Productos", "bprod", "Buscar nombre o SKU…", 280, 76};

// The positions, in the whole list, of the records that match.
template <class List>
std::vector<int> coincidencias(const List& list, auto matches) {
  std::vector<int> found;
  found.reserve(list.size());
  for (int i = 0; i < std::ssize(list); ++i) {
    if (matches(list[i])) found.push_back(i);
  }
  return found;
}

void paintEstante(Lienzo& c, Rect card, const Estante& shelf, std::string_view search, std::span<const int> matches,
                  std::string_view whenNone, const std::function<void(Rect cell, int index)>& paintCard) {
  const Rect searchBox = card.at(card.w - 16 - shelf.anchoBusqueda, 8, shelf.anchoBusqueda, 32);
  icono(c, shelf.icono, card.at(20, 15), 18, color::accent);
  textoIzq(c, shelf.titulo, card.at(44, 11, 200, 24), 15, Peso::negrita, color::text);
  campoBusqueda(c, shelf.idBusqueda, searchBox, search, shelf.pista);
  separador(c, card.at(16, 45), card.w - 32);
  if (matches.empty()) textoCentro(c, whenNone, card.at(16, 78, card.w - 32, 28), 13, Peso::normal, color::muted);

  // The 52 is a margin of 16 on each side and two gaps of 10, so it must follow `columns` and
  // `gap`. A card 652 wide gives (652 - 52) / 3 = 200 a cell, and the third ends at 16 + 420 + 200
  // = 636, 16 short of the edge.
  const Rect first = card.at(16, 58, (card.w - 52) / columns, shelf.altoTarjeta);
  // Whole rows only: the grid starts at 58 and keeps 16 free below, hence 74. With a height of 484
  // and cells of 72, 410 / 82 gives 5 rows, so 15 cards; the last row ends at 458, above the hint
  // at 462. A card too short for a row still gets one.
  const int room = columns * std::max(1, (card.h - 74) / (first.h + gap));
  const int shown = std::min(room, static_cast<int>(matches.size()));
  for (int k = 0; k < shown; ++k) {
    // `k` runs across and then down: 4 lands in the second column of the second row.
    paintCard(first.moved(k % columns * (first.w + gap), k / columns * (first.h + gap)), matches[k]);
  }
  if (shown < std::ssize(matches)) {
    textoDer(c, fmt::format("Mostrando {} de {} · afina con el buscador", shown, matches.size()),
             card.at(16, card.h - 22, card.w - 32, 18), 11, Peso::normal, color::muted);
  }
}

void fondoTarjeta(Lienzo& c, Rect cell, bool lit, int borderWidth) {
  redondo(c, cell, lit ? color::accentSoft : color::white, 10);
  contornoG(c, cell, lit ? color::accent : color::border, 10, borderWidth);
}

void posTarjetaServicio(Lienzo& c, Rect cell, int index, const Service& service, bool chosen) {
  const std::string id = idDeZona("svc:", index);
  const Rect tile = cell.at(10, 16, 40, 40);
  // Only the origin and the width matter, as each line of text sets its own height. Of the 88, 60
  // lie on the left for the icon and 28 on the right for the tick, which starts at `cell.w - 26`.
  const Rect text = cell.at(60, 0, cell.w - 88, 0);
  fondoTarjeta(c, cell, chosen || c.hovering(id), chosen ? 2 : 1);
  redondo(c, tile, color::track, 8);
  iconoCentrado(c, "servicios", tile, 20, color::accent);
  textoIzq(c, service.Name, text.at(0, 8, text.w, 18), 13, Peso::negrita, chosen ? color::accent : color::text);
  textoIzq(c, conPunto(duracionTexto(service), service.Category), text.at(0, 26, text.w, 16), 11, Peso::normal,
           color::muted);
  // The price lies below the tick, so on a narrow card it may take its width too.
  textoIzq(c, euros(service.Price), text.at(0, 44, text.w + 22, 20), 14, Peso::negrita, color::accent);
  if (chosen) icono(c, "check", cell.at(cell.w - 26, (cell.h - 18) / 2), 18, color::accent);
  zona(c, id, cell, index);
}

void posTarjetaProducto(Lienzo& c, Rect cell, int index, const Product& product) {
  const std::string id = idDeZona("pos-prod:", index);
  const bool inStock = product.Stock > 0;
  const Rect stockLine = cell.at(10, 50, cell.w - 20, 15);
  fondoTarjeta(c, cell, inStock && c.hovering(id), 1);
  textoIzq(c, product.Name, cell.at(10, 9, cell.w - 38, 18), 13, Peso::negrita, inStock ? color::text : color::faint);
  textoIzq(c, euros(product.SellingPrice), cell.at(10, 28, cell.w - 20, 20), 14, Peso::negrita,
           inStock ? color::accent : color::accentLight);
  icono(c, "stock", cell.at(cell.w - 24, 11), 14, inStock ? color::muted : color::faint);
  // Returns before `zona`, so a sold-out card registers nothing to click; that is also why
  // hovering does not light it.
  if (!inStock) return textoIzq(c, "Agotado", stockLine, 11, Peso::negrita, color::danger);

  if (product.Stock <= lowStock) {
    textoIzq(c, "Stock: " + fmtStock(product.Stock), stockLine, 11, Peso::negrita, color::warnText);
  }
  zona(c, id, cell, index);
}

}  // namespace

void paintPOSCatalogoServicios(const App& a, Lienzo& c, Rect card) {
  const posState& s = *a.ui.pos;
  const std::vector<Service>& all = a.modeloServicios.items;
  const std::string_view query = trim(s.busServicio);
  const auto matches = coincidencias(
      all, [&](const Service& service) { return contiene(service.Name, query) || contiene(service.Category, query); });

  const char* whenNone = all.empty() ? "No hay servicios. Créalos en la sección Servicios." : "Sin resultados";
  paintEstante(c, card, servicios, s.busServicio, matches, whenNone, [&](Rect cell, int i) {
    // The chosen service is a copy held in the state, so it is matched by ID; its position could
    // change when the list is loaded again.
    posTarjetaServicio(c, cell, i, all[i], s.servicio && s.servicio->ID == all[i].ID);
  });
}

void paintPOSCatalogoProductos(const App& a, Lienzo& c, Rect card) {
  const std::string& search = a.ui.pos->busProducto;
  const std::string_view query = trim(search);
  const auto matches = coincidencias(a.posProductos, [&](const Product& product) {
    return product.IsActive != 0 && (contiene(product.Name, query) || contiene(product.SKU, query));
  });

  // A search of blanks alone counts as none and gets the first message; the second quotes the text
  // as typed, untrimmed.
  const std::string whenNone = query.empty() ? "No hay productos disponibles. Añade productos al inventario primero."
                                             : "Sin resultados para \"" + search + "\"";
  paintEstante(c, card, productos, search, matches, whenNone,
               [&](Rect cell, int i) { posTarjetaProducto(c, cell, i, a.posProductos[i]); });
}

}  // namespace pos
