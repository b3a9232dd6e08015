// The dialogs that show a document: a card bounded by the window, labelled values, and the lines that fit.
#pragma once

#include <cstddef>

#include "ui/draw.h"

// A card of that size, or as much of its height as the window allows.
Rect tarjetaDocumento(const Lienzo& c, Size wanted);

// Rows of a label and a value, from the top down.
class FilasDeDatos {
public:
  FilasDeDatos(Lienzo& c, Rect first, int labelWidth) : c_(c), row_(first), labelWidth_(labelWidth) {}

  void dato(std::string_view label, std::string_view value, Peso peso = Peso::normal);

  // Paints the label alone, and answers where its value goes.
  Rect etiqueta(std::string_view label, int px = 12, Color color = color::muted);

  // The top of the row that would come next.
  int fin() const { return row_.y; }

private:
  Lienzo& c_;
  Rect row_;
  int labelWidth_;
};

inline constexpr int altoLineaDetalle = 24;

// How many of a detail's lines fit when its card is `lost` pixels shorter than it wanted to be. When some are left
// out, there is room for one more row, to say so.
std::size_t lineasQueCaben(std::size_t count, int lost);
