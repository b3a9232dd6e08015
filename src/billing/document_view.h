// What the lists and the read-only dialogs of invoices and purchases paint alike.
#pragma once

#include <cstddef>
#include "ui/draw.h"

namespace billing {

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

// A column of the small table in a dialog.
struct ColumnaFija {
  std::string_view titulo;
  int x = 0;  // from the row's left edge
  int ancho = 0;

  Rect en(Rect row) const { return row.at(x, 0, ancho, row.h); }
  void paint(Lienzo& c, Rect row, std::string_view text, Color color = color::text) const;
};

void paintTitulos(Lienzo& c, Rect row, std::initializer_list<ColumnaFija> columns);

inline constexpr int altoLineaDetalle = 24;

// How many of a detail's lines fit when its card is `lost` pixels shorter than it wanted to be. When some are left
// out, there is room for one more row, to say so.
std::size_t lineasQueCaben(std::size_t count, int lost);

// "… y 3 líneas más"; nothing for none.
void paintLineasOcultas(Lienzo& c, Rect rect, std::size_t hidden);

// Under the header band of a table without rows.
void paintTablaVacia(Lienzo& c, Rect card, std::string_view icon, std::string_view message);

}  // namespace billing
