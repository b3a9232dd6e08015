// Text boxes and the layout of forms. The boxes only paint; their owner edits the values.
#pragma once

#include <cstddef>

#include "ui/draw.h"
#include "ui/editing.h"

enum class TipoCampo { texto, oculto, num, entero, decimal, fecha, hora, select, color, interruptor, fijo };

// What can be typed into a field of that kind; null for the kinds that take no typing.
Filtro filtroDe(TipoCampo tipo);

enum class Ancho { media, fila };

// A field of the catalogue and appointment forms.
struct catDef {
  std::string_view clave;
  std::string_view etiqueta;
  TipoCampo tipo = TipoCampo::texto;
  Ancho ancho = Ancho::media;
  std::string_view pista;
  int max = sinLimite;
};

// Rows of one or two indexes into a field list.
using FilasFormulario = std::vector<std::vector<std::size_t>>;

// Half-row fields pair up in order; none moves up to fill a gap.
template <class Fields>
FilasFormulario catLayout(const Fields& fields) {
  FilasFormulario rows;
  bool halfFree = false;
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    const bool half = fields[i].ancho == Ancho::media;
    if (!half || !halfFree) rows.emplace_back();
    rows.back().push_back(i);
    halfFree = half && rows.back().size() == 1;
  }
  return rows;
}

// The place of field `position` of the `count` (one or two) that share `row`.
Rect columnaDeFila(Rect row, std::size_t position, std::size_t count);

// Hands each field its place in the body of a form's card.
void colocarCampos(const FilasFormulario& rows, Rect card, int rowHeight,
                   const std::function<void(std::size_t field, Rect place)>& paint);

// Paints a label along the top of `place` and answers the rectangle of the box under it.
Rect etiquetaCampo(Lienzo& c, Rect place, std::string_view label);

// The box of a search field, without caret or zone.
void campoCaja(Lienzo& c, Rect rect, std::string_view value, std::string_view placeholder, std::string_view icon,
               bool focused);

// That box with its magnifying glass and its zone; it looks focused while the focus is `id`.
void campoBusqueda(Lienzo& c, std::string_view id, Rect rect, std::string_view value, std::string_view placeholder);

// The text box of a form, with its caret and its zone.
void catCampoTexto(Lienzo& c, std::string_view id, Rect rect, std::string_view value, std::string_view placeholder,
                   bool focused);

// The frame alone of a form's box.
void marcoCampo(Lienzo& c, Rect rect, Color background, bool active);

// A switch alone, 44 by 24 pixels.
void palanca(Lienzo& c, Point at, bool on);

// A switch with its label beside it.
void v10Interruptor(Lienzo& c, std::string_view id, Rect rect, bool on, std::string_view label);

// A value that cannot be changed.
void v10CampoFijo(Lienzo& c, Rect rect, std::string_view value);
