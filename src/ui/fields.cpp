/*
 * Lays out the fields of a form and paints their boxes. colocarCampos walks the rows and gives
 * each field a rectangle, etiquetaCampo splits that into a label and a box, and the box painters
 * fill the box. Values and focus come in as arguments and are not changed here. Boxes that react
 * to clicks register a zone under the id they are given, which the owner later matches.
 */
#include "ui/fields.h"

#include "base/text.h"
#include "ui/icons.h"

namespace {

void valueOrPlaceholder(Lienzo& c, Rect rect, std::string_view value, std::string_view placeholder) {
  textoIzq(c, value.empty() ? placeholder : value, rect, 13, Peso::normal, value.empty() ? color::faint : color::text);
}

}  // namespace

Filtro filtroDe(TipoCampo tipo) {
  switch (tipo) {
    case TipoCampo::texto:
    case TipoCampo::oculto: return cualquierChar;
    case TipoCampo::num: return soloNumeroChar;
    case TipoCampo::entero: return soloDigitoChar;
    case TipoCampo::decimal: return soloDecimalChar;
    case TipoCampo::fecha: return soloFechaChar;
    case TipoCampo::hora: return soloHoraChar;
    // The remaining kinds have no filter. Callers must test for null, because teclear calls its
    // filter unchecked.
    default: return nullptr;
  }
}

Rect columnaDeFila(Rect row, std::size_t position, std::size_t count) {
  constexpr int gap = 14;
  if (count == 1) return row;
  // A row 520 wide gives two columns of (520 - 14) / 2 = 253, the second starting at 267.
  const int width = (row.w - gap) / 2;
  return row.at(position == 0 ? 0 : width + gap, 0, width, row.h);
}

void colocarCampos(const FilasFormulario& rows, Rect card, int rowHeight,
                   const std::function<void(std::size_t field, Rect place)>& paint) {
  Rect place = card.at(20, 72, card.w - 40, rowHeight);
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) paint(row[i], columnaDeFila(place, i, row.size()));
    place.y += rowHeight;
  }
}

Rect etiquetaCampo(Lienzo& c, Rect place, std::string_view label) {
  textoIzq(c, label, place.at(0, 0, place.w, 16), 12, Peso::negrita, color::text);
  return place.at(0, 20, place.w, 34);
}

void campoCaja(Lienzo& c, Rect rect, std::string_view value, std::string_view placeholder, std::string_view icon,
               bool focused) {
  caja(c, rect, color::inputBg, focused ? color::accent : color::inputBorder, 10);
  icono(c, icon, rect.at(10, (rect.h - 16) / 2), 16, color::muted);
  // Without an icon the text moves left from 33 to 12, into the space the icon would have taken.
  const int indent = icon.empty() ? 12 : 33;
  valueOrPlaceholder(c, rect.at(indent, 0, rect.w - indent - 10, rect.h), value, placeholder);
}

void campoBusqueda(Lienzo& c, std::string_view id, Rect rect, std::string_view value, std::string_view placeholder) {
  campoCaja(c, rect, value, placeholder, "buscar", c.focus == id);
  zona(c, id, rect);
}

void marcoCampo(Lienzo& c, Rect rect, Color background, bool active) {
  redondo(c, rect, background, 9);
  contornoG(c, rect, active ? color::accent : color::inputBorder, 9, active ? 2 : 1);
}

void catCampoTexto(Lienzo& c, std::string_view id, Rect rect, std::string_view value, std::string_view placeholder,
                   bool focused) {
  marcoCampo(c, rect, focused ? color::white : color::inputBg, focused);
  valueOrPlaceholder(c, rect.inset(12, 0), value, placeholder);
  if (focused) {
    // The caret stands after the end of the value, where teclear appends. It stops at rect.w - 14
    // so that a long text can't push it out: in a box 253 wide, a text of 100 puts it at 113, one
    // of 300 at 239.
    const int caret = std::min(medir(c, value, 13, Peso::normal) + 13, rect.w - 14);
    fill(c, rect.at(caret, 8, 2, rect.h - 16), color::accent);
  }
  zona(c, id, rect);
}

void palanca(Lienzo& c, Point at, bool on) {
  const Rect track{at.x, at.y, 44, 24};
  redondo(c, track, on ? color::accent : color::inputBorder, 12);
  // The knob is 18 wide, so both positions leave a margin of 4 to the nearer end of the track: 44
  // - 22 - 18 = 4.
  elipse(c, track.at(on ? 22 : 4, 3, 18, 18), color::white);
}

void v10Interruptor(Lienzo& c, std::string_view id, Rect rect, bool on, std::string_view label) {
  palanca(c, rect.at(0, 5), on);
  textoIzq(c, label, rect.at(54, 0, rect.w - 54, rect.h), 13, Peso::normal, color::text);
  zona(c, id, rect);
}

void v10CampoFijo(Lienzo& c, Rect rect, std::string_view value) {
  caja(c, rect, color::track, color::border, 9);
  textoIzq(c, guion(value), rect.inset(12, 0), 13, Peso::normal, color::text2);
}
