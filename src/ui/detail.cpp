/*
 * Sizes document dialogs to the window, paints their label and value rows from a cursor that moves
 * down with each label, and works out how many detail lines remain.
 */
#include "ui/detail.h"

#include "ui/modal.h"

Rect tarjetaDocumento(const Lienzo& c, Size wanted) {
  return centrarModal(c, {wanted.w, std::min(wanted.h, c.ventana.h - 16)});
}

void FilasDeDatos::dato(std::string_view label, std::string_view value, Peso peso) {
  textoIzq(c_, value, etiqueta(label), 13, peso, color::text);
}

Rect FilasDeDatos::etiqueta(std::string_view label, int px, Color color) {
  constexpr int gap = 4;
  textoIzq(c_, label, row_.at(0, 0, labelWidth_, 24), px, Peso::negrita, color);
  const Rect value = row_.at(labelWidth_ + gap, 0, row_.w - labelWidth_ - gap, 24);
  row_.y += row_.h;
  return value;
}

std::size_t lineasQueCaben(std::size_t count, int lost) {
  if (lost <= 0) return count;
  const std::size_t rowsLost = (lost + altoLineaDetalle - 1) / altoLineaDetalle;
  // Losing 30 pixels costs two rows, plus one for the notice: 10 lines become 7. The `min` stops
  // the unsigned subtraction from wrapping.
  return count - std::min(count, rowsLost + 1);
}
