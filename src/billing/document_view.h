// What the lists and the read-only dialogs of invoices and purchases paint alike.
#pragma once

#include <cstddef>
#include "ui/detail.h"

namespace billing {

// A column of the small table in a dialog.
struct ColumnaFija {
  std::string_view titulo;
  int x = 0;  // from the row's left edge
  int ancho = 0;

  Rect en(Rect row) const { return row.at(x, 0, ancho, row.h); }
  void paint(Lienzo& c, Rect row, std::string_view text, Color color = color::text) const;
};

void paintTitulos(Lienzo& c, Rect row, std::initializer_list<ColumnaFija> columns);

// "… y 3 líneas más"; nothing for none.
void paintLineasOcultas(Lienzo& c, Rect rect, std::size_t hidden);

}  // namespace billing
