/*
 * Runs a dropdown across paints and presses. Opening stores a key and clears the anchor; painting
 * the matching box sets the anchor, and the floating list is then placed against it. Each visible
 * row records its option's index in its zone, which `elegir` uses to find the value when a press
 * arrives. The box must therefore be painted before the list.
 */
#include "ui/dropdown.h"

#include <fmt/core.h>

#include "ui/fields.h"
#include "ui/icons.h"

namespace {

constexpr int maxRows = 8;

// Below the anchor, or above it when the window ends first.
Rect placeList(const Lienzo& c, Rect anchor, int height) {
  // With a window 600 high, an anchor from 464 to 500 and a list of 264, the bottom would be 768,
  // past 592, so the list goes above, at 196.
  const bool fitsBelow = anchor.bottom() + 4 + height <= c.ventana.h - 8;
  const int top = fitsBelow ? anchor.bottom() + 4 : anchor.y - height - 4;
  return {anchor.x, std::max(top, 4), anchor.w, height};
}

}  // namespace

std::string textoOpcion(std::span<const catOpcion> options, std::string_view value) {
  const auto option = std::ranges::find(options, value, &catOpcion::valor);
  return option == options.end() ? "" : option->texto;
}

std::optional<std::string> Desplegable::elegir(const Pulsacion& p, std::string_view prefix,
                                               std::span<const catOpcion> options) {
  // Closes before looking at the press, so one that falls elsewhere also dismisses the list.
  cerrar();
  // The index is checked against the current options, which may be fewer than when the zone was
  // painted.
  if (!p.id.starts_with(prefix) || p.dato < 0 || p.dato >= std::ssize(options)) return std::nullopt;
  return options[p.dato].valor;
}

bool desplazarDD(Desplegable& list, Wheel wheel, std::size_t optionCount) {
  if (list.abierto()) desplazar(list.scroll, wheel, 1, static_cast<int>(optionCount) - maxRows);
  return list.abierto();
}

void catCampoSelect(Lienzo& c, std::string_view id, Rect rect, std::string_view text, Desplegable& list,
                    std::string_view clave) {
  const bool open = list.clave == clave;
  // Refreshed at each paint, so the list follows its box when the page scrolls or the window
  // changes size.
  if (open) list.ancla = rect;
  marcoCampo(c, rect, open || c.hovering(id) ? color::hoverBg : color::inputBg, open);
  textoIzq(c, text, rect.at(12, 0, rect.w - 42, rect.h), 13, Peso::normal, color::text);
  icono(c, "chevron", rect.at(rect.w - 26, (rect.h - 14) / 2), 14, color::muted);
  zona(c, id, rect);
}

void listaFlotante(Lienzo& c, std::string_view prefix, std::span<const catOpcion> options, std::string_view selected,
                   const Desplegable& list, int rowHeight) {
  // A list just opened has an anchor of zero width until its box is painted.
  if (!list.abierto() || options.empty() || list.ancla.w <= 0) return;
  const int count = static_cast<int>(options.size());
  const int rows = std::min(count, maxRows);
  // Clamped again because the options may have shrunk: with 12 options and a scroll of 6, the
  // first is 4 and rows 5 to 12 show.
  const int first = std::clamp(list.scroll, 0, count - rows);

  const Rect box = placeList(c, list.ancla, rows * rowHeight + 8);
  redondo(c, box.moved(0, 3), color::shadow2, 10);
  caja(c, box, color::white, color::inputBorder, 10);

  for (int i = first; i < first + rows; ++i) {
    const std::string id = fmt::format("{}{}", prefix, i);
    const Rect row = box.at(4, 4 + (i - first) * rowHeight, box.w - 8, rowHeight);
    const bool chosen = options[i].valor == selected;
    if (chosen || c.hovering(id)) redondo(c, row, chosen ? color::accentSoft : color::hoverBg, 6);
    textoIzq(c, options[i].texto, row.at(10, 0, row.w - 16, row.h), 13, chosen ? Peso::negrita : Peso::normal,
             chosen ? color::accent : color::text);
    zona(c, id, row, i);
  }

  if (count > rows) {
    const std::string position = fmt::format("{}-{} de {} · rueda del ratón", first + 1, first + rows, count);
    textoDer(c, position, box.at(0, box.h + 2, box.w, 14), 10, Peso::normal, color::muted);
  }
}
