#include "app/sidebar.h"

#include <fmt/core.h>

#include "app/login.h"
#include "app/navigation.h"
#include "base/text.h"
#include "ui/kit.h"

namespace {

constexpr int headerHeight = 60;
constexpr int rowHeight = 35;

// The sections that the role may open and the search finds.
std::vector<int> navIndices(const App& a) {
  const auto sections = navSecciones();
  std::vector<int> rows;
  for (int i = 0; i < std::ssize(sections); ++i) {
    if (puedeVerSeccion(a, sections[i].ruta) && contiene(sections[i].titulo, trim(a.ui.busquedaGlobal))) {
      rows.push_back(i);
    }
  }
  return rows;
}

int sidebarMaxScroll(const App& a, std::size_t rows) {
  const int visible = std::max(rowHeight, a.ui.lienzo.h - 68);
  return std::max(altoFilas(rows, rowHeight) - visible, 0) / rowHeight * rowHeight;
}

bool navActivo(std::string_view current, std::string_view row) {
  return current == row || (row == "sales" && current.starts_with("sales/"));
}

void paintCabecera(Lienzo& c) {
  const Rect menu{216, 16, 28, 28};
  logoMarca(c, {16, 15}, 30);
  textoIzq(c, nombreNegocio, {54, 14, 160, 32}, 14, Peso::negrita, color::text);
  if (c.hovering("hamburguesa-side")) redondo(c, menu, color::hoverBg, 8);
  iconoCentrado(c, "menu", menu, 18, color::muted);
  zona(c, "hamburguesa-side", menu);
  separador(c, {0, headerHeight - 1}, anchoSidebar - 1);
}

void paintFila(const App& a, Lienzo& c, Rect row, int index) {
  const Seccion& section = navSecciones()[index];
  const std::string id = fmt::format("nav:{}", index);
  const bool lit = navActivo(a.ui.ruta, section.ruta);
  if (lit) {
    fill(c, row, color::accentSoft);
    redondo(c, row.at(0, 8, 2, 19), color::accent, 1);
  } else if (c.hovering(id)) {
    fill(c, row, color::hoverBg);
  }
  icono(c, section.icono, row.at(14, 7), 20, lit ? color::accent : color::muted);
  textoIzq(c, section.titulo, row.at(46, 0, 204, row.h), 14, lit ? Peso::negrita : Peso::normal,
           lit ? color::accent : color::text2);
  zona(c, id, row, index);
}

}  // namespace

void paintSidebar(App& a, Lienzo& c) {
  fill(c, {0, 0, anchoSidebar, c.ventana.h}, color::white);
  fill(c, {anchoSidebar - 1, 0, 1, c.ventana.h}, color::border);
  paintCabecera(c);

  const std::vector<int> rows = navIndices(a);
  a.ui.sidebarScroll = std::clamp(a.ui.sidebarScroll, 0, sidebarMaxScroll(a, rows.size()));
  Rect row{0, headerHeight - a.ui.sidebarScroll, anchoSidebar - 1, rowHeight};
  for (const int index : rows) {
    if (row.bottom() > headerHeight && row.y < c.ventana.h - 4) paintFila(a, c, row, index);
    row.y += rowHeight;
  }
  if (rows.empty()) textoIzq(c, "Sin resultados", {16, 68, 228, 20}, 13, Peso::normal, color::muted);
}

void ruedaSidebar(App& a, Wheel wheel) {
  desplazar(a.ui.sidebarScroll, wheel, rowHeight, sidebarMaxScroll(a, navIndices(a).size()));
}
