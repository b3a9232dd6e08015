#include "billing/document_view.h"

#include <fmt/core.h>
#include "ui/icons.h"
#include "ui/modal.h"

namespace billing {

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

void ColumnaFija::paint(Lienzo& c, Rect row, std::string_view text, Color color) const {
  textoIzq(c, text, en(row), 12, Peso::normal, color);
}

void paintTitulos(Lienzo& c, Rect row, std::initializer_list<ColumnaFija> columns) {
  for (const ColumnaFija& column : columns) textoIzq(c, column.titulo, column.en(row), 11, Peso::negrita, color::muted);
}

std::size_t lineasQueCaben(std::size_t count, int lost) {
  if (lost <= 0) return count;
  const std::size_t rowsLost = (lost + altoLineaDetalle - 1) / altoLineaDetalle;
  return count - std::min(count, rowsLost + 1);
}

void paintLineasOcultas(Lienzo& c, Rect rect, std::size_t hidden) {
  if (hidden > 0) textoIzq(c, fmt::format("… y {} líneas más", hidden), rect, 11, Peso::normal, color::muted);
}

void paintTablaVacia(Lienzo& c, Rect card, std::string_view icon, std::string_view message) {
  icono(c, icon, card.at((card.w - 26) / 2, 52), 26, color::border);
  textoCentro(c, message, card.at(20, 82, card.w - 40, 22), 13, Peso::normal, color::muted);
}

}  // namespace billing
