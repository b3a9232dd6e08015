/*
 * Builds a screen's page from rectangles handed on from step to step: the header answers the body
 * and the tabs answer where content starts. The scroll position lives in the canvas, so
 * paginaDesplazable bounds it first, then paints the content moved up by it, and last the bar.
 */
#include "ui/page.h"

#include "base/numbers.h"
#include "ui/buttons.h"
#include "ui/cards.h"
#include "ui/icons.h"

Rect cabeceraVista(Lienzo& c, Rect view, std::string_view icon, std::string_view title) {
  icono(c, icon, view.at(24, 15), 22, color::accent);
  textoIzq(c, title, view.at(54, 14, view.w - 548, 28), 20, Peso::negrita, color::text);
  return view.at(24, 58, view.w - 48, view.h - 66);
}

Rect BotonesCabecera::siguiente(int width, int gap) {
  // With a view ending at x 1000 the first right edge is 976: a button of 126 starts at 850, and
  // the next one ends at 838.
  const Rect place{right_ - width, top_, width, 34};
  right_ = place.x - gap;
  return place;
}

void botonActualizar(Lienzo& c, std::string_view id, Rect rect) {
  botonOutline(c, id, rect, "Actualizar", "deshacer");
}

int pestanasV10(Lienzo& c, Rect area, std::span<const std::string_view> labels, int active, std::string_view prefix) {
  separador(c, area.at(0, 37), area.w);
  int left = area.x;
  for (int i = 0; i < std::ssize(labels); ++i) {
    const std::string id = std::string(prefix) + itoa(i);
    const Rect tab{left, area.y, medir(c, labels[i], 13, Peso::negrita) + 30, 38};
    const bool current = i == active;
    if (c.hovering(id)) redondo(c, tab.inset(0, 4), color::hoverBg, 8);
    textoCentro(c, labels[i], tab.at(0, 0, tab.w, 36), 13, current ? Peso::negrita : Peso::normal,
                current ? color::accent : color::muted);
    // Painted after the separator, so that it covers the line under the current tab.
    if (current) redondo(c, tab.at(8, 35, tab.w - 16, 3), color::accent, 1);
    zona(c, id, tab);
    left = tab.right() + 4;
  }
  return area.y + 52;
}

bool cargadoOAviso(Lienzo& c, const Carga& carga, Rect body, std::string_view retryId) {
  // Before the first answer there is neither error nor data: nothing is painted and the answer is
  // false.
  if (carga.error.empty()) return carga.cargado;
  avisoError(c, body, carga.error, retryId);
  return false;
}

int scrollInicio(Lienzo& c, int contentHeight, int visibleHeight) {
  c.vscrollMax = std::max(contentHeight - visibleHeight, 0);
  // Content that has shrunk since the last paint pulls the old scroll back into range.
  c.vscroll = std::clamp(c.vscroll, 0, c.vscrollMax);
  return c.vscroll;
}

void barraScrollVista(Lienzo& c, Rect body, int contentHeight, int offset) {
  if (contentHeight <= 0 || body.h >= contentHeight) return;
  const Rect track = body.at(body.w - 5, 4, 4, body.h - 8);
  const int thumb = std::max(body.h * body.h / contentHeight, 36);
  // A body of 400 over content of 1600 gives a thumb of 100 on a track of 392; the last offset,
  // 1200, moves it 292, flush with the track's end. The product is taken in 64 bits because offset
  // times travel can outgrow an int.
  const auto travel = static_cast<int>(std::int64_t{offset} * (track.h - thumb) / (contentHeight - body.h));
  redondo(c, track, color::track, 2);
  redondo(c, track.at(0, travel, track.w, thumb), color::inputBorder, 2);
}

void paginaDesplazable(Lienzo& c, Rect body, int contentHeight, const std::function<void(Rect content)>& paint) {
  const int offset = scrollInicio(c, contentHeight, body.h);
  // Needs the vscrollMax that scrollInicio has just set.
  const int width = c.vscrollMax > 0 ? body.w - 10 : body.w;
  conRecorte(c, body, [&] { paint(body.at(0, -offset, width, contentHeight)); });
  barraScrollVista(c, body, contentHeight, offset);
}
