/*
 * Paints the catalogue page for the kind that shows: the header, then a load notice, an empty card
 * or the scrolling cards. paintLista stacks one card per group, and paintGrupo fills its rows
 * through the paintCeldas overload for the record's type. Titles, columns and row heights come
 * from the kind's Ficha, and the zone names given to rows and buttons are the ones clickCatalogo
 * reads back. Painting also writes state: paintLista measures the scroll limit that catRuedaLista
 * uses.
 */
#include <fmt/core.h>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/utf8.h"
#include "catalog/catalog.h"
#include "ui/kit.h"

namespace catalog {
namespace {

constexpr int headerBand = 38;
constexpr int categoryTitle = 46;
constexpr int cardFoot = 6;
constexpr int cardGap = 14;

// The cells of one row.
struct Fila {
  Rect rect;
  // A view of the widths that paintGrupo holds, so a Fila must not outlive that call.
  std::span<const int> widths;

  // Adds up the widths to the left. With widths 300, 104 and 136, column 2 starts 404 from the
  // row's left edge.
  Rect celda(std::size_t column) const {
    Rect cell = rect.at(0, 0, widths[column], rect.h);
    for (const int width : widths.first(column)) cell.x += width;
    return cell;
  }

  // The cell less its padding, 14 on the left and 6 on the right: a width of 104 leaves 84 for
  // text.
  Rect hueco(std::size_t column) const {
    const Rect cell = celda(column);
    return cell.at(14, 0, cell.w - 20, cell.h);
  }
};

void celdaTexto(Lienzo& c, Rect place, std::string_view text, Peso peso = Peso::normal) {
  textoIzq(c, text, place, 13, peso, color::text);
}

// The two lines end 46 below the top of the place, which is why the services that use them have
// rows of 58.
void celdaDoble(Lienzo& c, Rect place, std::string_view text, std::string_view detail) {
  celdaTexto(c, place.at(0, 10, place.w, 20), text, Peso::negrita);
  textoIzq(c, detail, place.at(0, 30, place.w, 16), 11, Peso::normal, color::muted);
}

// Centres a badge 21 high: in a row of 52 it starts at (52 - 21) / 2 = 15.
void celdaEstado(Lienzo& c, Rect place, std::int64_t isActive) {
  catEstado(c, place.at(0, (place.h - 21) / 2), isActive != 0);
}

// The column numbers in these overloads follow the order of the kind's columns in kinds.cpp, so
// moving a column there means renumbering here. The last column is left to catAccionesFila.
void paintCeldas(Lienzo& c, const catState&, const Fila& row, const Service& service) {
  // The whole cell rather than its padded part, because the colour dot stands in the left margin
  // and the text starts after it, at 32.
  const Rect name = row.celda(0);
  catPunto(c, name.at(14, 17), hexColor(service.Color, color::emerald500));
  celdaDoble(c, name.at(32, 0, name.w - 40, name.h), service.Name, service.Description);
  celdaTexto(c, row.hueco(1), service.DurationMin > 0 ? fmt::format("{} min", service.DurationMin) : "—");
  celdaDoble(c, row.hueco(2), euros(service.Price), fmt::format("IVA {}%", floatTxt(service.Tax)));
  celdaEstado(c, row.hueco(3), service.IsActive);
}

void paintCeldas(Lienzo& c, const catState& s, const Fila& row, const Addon& addon) {
  celdaTexto(c, row.hueco(0), addon.Name, Peso::negrita);
  celdaTexto(c, row.hueco(1), catNombreServicio(s, addon));
  celdaTexto(c, row.hueco(2), euros(addon.Price), Peso::negrita);
  celdaEstado(c, row.hueco(3), addon.IsActive);
}

void paintCeldas(Lienzo& c, const catState&, const Fila& row, const Barber& barber) {
  const Rect name = row.celda(0);
  catPunto(c, name.at(14, 21), hexColor(barber.Color, color::blue500b));
  celdaTexto(c, name.at(32, 0, name.w - 38, name.h), barber.Name, Peso::negrita);
  celdaTexto(c, row.hueco(1), guion(barber.Specialty));
  celdaTexto(c, row.hueco(2), guion(barber.Phone));
  celdaTexto(c, row.hueco(3), guion(barber.Email));
  celdaEstado(c, row.hueco(4), barber.IsActive);
}

void paintCeldas(Lienzo& c, const catState&, const Fila& row, const Customer& customer) {
  celdaTexto(c, row.hueco(0), customer.Name, Peso::negrita);
  celdaTexto(c, row.hueco(1), guion(customer.Email));
  celdaTexto(c, row.hueco(2), guion(customer.Phone));
}

// Has to come before the cells, or the hover highlight would cover their text.
void catFilaFondo(Lienzo& c, Rect row, const std::string& id) {
  const std::string zone = "cat-fila:" + id;
  if (c.hovering(zone)) redondo(c, row.inset(3, 2), color::hoverBg, 8);
  zona(c, zone, row.inset(1, 0));
}

// Both buttons are placed from the right edge. In a column of 92 they start at 18 and 50, and the
// second ends 14 short of the edge.
void catAccionesFila(Lienzo& c, Rect cell, const std::string& id) {
  const Rect edit = cell.at(cell.w - 74, (cell.h - 28) / 2, 28, 28);
  catBotonFila(c, "cat-editar:" + id, edit, "lapiz");
  catBotonFila(c, "cat-borrar:" + id, edit.moved(32, 0), "papelera", Riesgo::peligro);
}

// Cuts by characters, not bytes, so a first letter such as "á", two bytes in UTF-8, stays whole.
std::string capitalizar(std::string_view text) {
  return upper(utf8::left(text, 1)).append(utf8::mid(text, 1));
}

int titleHeight(const Grupo& group) {
  return group.categoria.empty() ? 0 : categoryTitle;
}

// Must agree with what paintGrupo lays out, since paintLista uses it for the scroll range and for
// the place of the next card. The fixed parts come to 46 + 38 + 6 = 90 with a category title and
// 44 without.
int cardHeight(const Ficha& kind, const Grupo& group) {
  return titleHeight(group) + headerBand + altoFilas(group.filas.size(), kind.altoFila) + cardFoot;
}

void paintGrupo(Lienzo& c, const catState& s, const Grupo& group, Rect card) {
  const Ficha& kind = fichaDe(s.tipo);
  const std::vector<int> widths = catAnchos(kind.columnas, card.w + 2);
  tarjeta(c, card);
  if (group.categoria.empty()) {
    catTablaCabecera(c, card.at(1, 1, card.w - 2, headerBand), kind.columnas, widths, Esquinas::redondas);
  } else {
    icono(c, "etiqueta", card.at(16, 14), 18, color::muted);
    textoIzq(c, capitalizar(group.categoria), card.at(42, 11, card.w - 58, 24), 15, Peso::negrita, color::text);
    separador(c, card.at(1, categoryTitle - 1), card.w - 2);
    catTablaCabecera(c, card.at(1, categoryTitle, card.w - 2, headerBand), kind.columnas, widths, Esquinas::rectas);
  }

  const Rect first = card.at(0, titleHeight(group) + headerBand, card.w, kind.altoFila);
  filasTabla(c, first, group.filas.size(), [&](std::size_t i, Rect rect) {
    // The generic lambda is compiled for each list type, and that type selects the paintCeldas
    // overload.
    conLista(s, [&](const auto& list) {
      // i counts within the card, and filas turns it into a row of the list: with filas {0, 2},
      // the second row shows list[2].
      const auto& record = list[group.filas[i]];
      const Fila row{rect, widths};
      catFilaFondo(c, rect, record.ID);
      paintCeldas(c, s, row, record);
      catAccionesFila(c, row.celda(widths.size() - 1), record.ID);
    });
  });
}

void paintLista(Lienzo& c, catState& s, Rect area) {
  const Ficha& kind = fichaDe(s.tipo);
  // Starts one gap below zero because the loop adds a gap after each card, the last included.
  // Cards of 200 and 300 give -14 + 214 + 314 = 514.
  int height = -cardGap;
  for (const Grupo& group : s.grupos) height += cardHeight(kind, group) + cardGap;
  s.scrollMax = std::max(height - area.h, 0);
  // A search or a deletion can shorten the page below the old scroll. With 900 of cards in an area
  // of 600, a scroll of 450 drops to 300.
  s.scroll = std::min(s.scroll, s.scrollMax);

  conRecorte(c, area, [&] {
    // Cards give up 10 of their width when the page scrolls, which leaves room for the bar.
    Rect card = area.at(0, -s.scroll, s.scrollMax > 0 ? area.w - 10 : area.w, 0);
    for (const Grupo& group : s.grupos) {
      card.h = cardHeight(kind, group);
      if (c.shows(card)) paintGrupo(c, s, group, card);
      card.y += card.h + cardGap;
    }
  });
  barraScrollVista(c, area, height, s.scroll);
}

void catVacio(Lienzo& c, Rect area, std::string_view icon, std::string_view message) {
  const Rect card = area.at(0, 0, area.w, 300);
  tarjeta(c, card);
  icono(c, icon, card.at((card.w - 48) / 2, 88), 48, color::border);
  textoCentro(c, message, card.at(20, 156, card.w - 40, 24), 14, Peso::normal, color::muted);
}

// Only the customers are counted.
std::string catResumen(const catState& s) {
  if (s.tipo != Tipo::clientes || s.clientes.empty()) return {};
  // Customers have no category, so their matches all lie in the first group. With 12 matches among
  // 40, "de 40" follows the count; when all match, the count stands alone.
  const auto shown = s.grupos.empty() ? 0 : std::ssize(s.grupos.front().filas);
  const std::string count = plural(shown, "cliente", "clientes");
  return shown == std::ssize(s.clientes) ? count : fmt::format("{} de {}", count, s.clientes.size());
}

Rect catCabeceraPagina(Lienzo& c, const catState& s, Rect view) {
  const Ficha& kind = fichaDe(s.tipo);
  const Rect area = cabeceraVista(c, view, kind.icono, kind.titulo);
  const std::string noun = lower(kind.nombre);
  const std::string label = "Nuevo " + noun;

  // Each siguiente call takes the next place, so the order of these calls sets the order of the
  // controls.
  BotonesCabecera places(view);
  botonPrimarioIcono(c, "cat-nuevo", places.siguiente(medir(c, label, 13, Peso::negrita) + 56), label, "mas");
  // The name has to equal searchField in catalog.cpp, or clicks would not focus the box.
  campoBusqueda(c, "cat-buscar", places.siguiente(240), s.busqueda, "Buscar " + noun + "…");
  textoDer(c, catResumen(s), places.siguiente(180), 12, Peso::normal, color::muted);
  return area;
}

}  // namespace

void paintCatalogo(App& a, Lienzo& c, Rect view) {
  catState& s = *a.ui.cat;
  const Ficha& kind = fichaDe(s.tipo);
  const Rect area = catCabeceraPagina(c, s, view);
  if (!cargadoOAviso(c, s.carga, area, "cat-reintentar")) return;

  // Tells a kind without records from a search without matches, as each has its own message.
  if (conLista(s, [](const auto& list) { return list.empty(); })) {
    catVacio(c, area, kind.icono, kind.vacio);
  } else if (s.grupos.empty()) {
    catVacio(c, area, kind.icono, fmt::format("Sin resultados para «{}».", trim(s.busqueda)));
  } else {
    paintLista(c, s, area);
  }
}

}  // namespace catalog
