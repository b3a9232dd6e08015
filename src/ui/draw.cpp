/*
 * Forwards drawing to the platform canvas and collects the pressable zones of a paint pass. Most
 * shapes and texts are skipped when they lie wholly outside `visible`, the area that `conRecorte`
 * narrows while it runs a nested paint. Variants funnel into a few base functions, so that test is
 * written once for each kind of drawing.
 */
#include "ui/draw.h"

#include <array>
#include <utility>

using platform::TextFormat;

namespace {

platform::Font fontOf(int px, Peso peso) {
  return {px, peso == Peso::negrita};
}

}  // namespace

void fill(Lienzo& c, Rect rect, Color color) {
  redondo(c, rect, color, 0);
}

void redondo(Lienzo& c, Rect rect, Color color, int radius) {
  if (c.shows(rect)) c.canvas.fillRect(rect, color, radius);
}

void contorno(Lienzo& c, Rect rect, Color color, int radius) {
  contornoG(c, rect, color, radius, 1);
}

void contornoG(Lienzo& c, Rect rect, Color color, int radius, int width) {
  if (c.shows(rect)) c.canvas.strokeRect(rect, color, radius, width);
}

void linea(Lienzo& c, Point from, Point to, Color color, int width) {
  poli(c, std::array{from, to}, color, width);
}

void poli(Lienzo& c, std::span<const Point> points, Color color, int width) {
  // A line needs two points. There is no visibility test here, so what lies outside is left to the
  // canvas.
  if (points.size() >= 2) c.canvas.polyline(points, color, width);
}

void elipse(Lienzo& c, Rect box, Color color) {
  if (c.shows(box)) c.canvas.fillEllipse(box, color);
}

void aro(Lienzo& c, Rect box, Color color, int width) {
  if (c.shows(box)) c.canvas.strokeEllipse(box, color, width);
}

void caja(Lienzo& c, Rect rect, Color background, Color border, int radius) {
  redondo(c, rect, background, radius);
  contorno(c, rect, border, radius);
}

void separador(Lienzo& c, Point from, int width) {
  fill(c, {from.x, from.y, width, 1}, color::border);
}

void velo(Lienzo& c, Rect rect, int opacity) {
  c.canvas.darken(rect, opacity);
}

void texto(Lienzo& c, std::string_view text, Rect rect, int px, Peso peso, Color color, TextFormat format) {
  if (!text.empty() && c.shows(rect)) c.canvas.text(text, rect, fontOf(px, peso), color, format);
}

void textoIzq(Lienzo& c, std::string_view text, Rect rect, int px, Peso peso, Color color) {
  texto(c, text, rect, px, peso, color, TextFormat::left);
}

void textoCentro(Lienzo& c, std::string_view text, Rect rect, int px, Peso peso, Color color) {
  texto(c, text, rect, px, peso, color, TextFormat::centred);
}

void textoDer(Lienzo& c, std::string_view text, Rect rect, int px, Peso peso, Color color) {
  texto(c, text, rect, px, peso, color, TextFormat::right);
}

void parrafo(Lienzo& c, std::string_view text, Rect rect, int px, Peso peso, Color color) {
  texto(c, text, rect, px, peso, color, TextFormat::wrapped);
}

int medir(Lienzo& c, std::string_view text, int px, Peso peso) {
  // Has to use the same font as `texto`, or widths measured for layout would not match what is
  // drawn.
  return text.empty() ? 0 : c.canvas.measure(text, fontOf(px, peso));
}

void zona(Lienzo& c, std::string_view id, Rect rect, int dato) {
  // The id is copied, so callers may pass a temporary string. Zones are stored in paint order, cut
  // to the visible area.
  if (c.shows(rect)) c.zonas.push_back({std::string(id), interseccion(rect, c.visible), dato});
}

void conRecorte(Lienzo& c, Rect clip, const std::function<void()>& paint) {
  // Intersecting with the former area means a nested clip can only narrow it. The canvas clip
  // limits the drawing and `visible` limits the zones, so both must be set before `paint` and
  // restored after it.
  const Rect former = std::exchange(c.visible, interseccion(c.visible, clip));
  c.canvas.pushClip(clip);
  paint();
  c.canvas.popClip();
  c.visible = former;
}
