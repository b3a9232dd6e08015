// The paint context, and the few primitives through which everything is drawn.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/canvas.h"
#include "ui/palette.h"
#include "ui/zones.h"

// One paint pass.
struct Lienzo {
  platform::Canvas& canvas;
  Rect ventana;  // the whole canvas
  std::vector<Zona>& zonas;
  std::string_view hover;
  std::string_view focus;
  int& vscroll;  // the page scroll, which the page being painted bounds
  int& vscrollMax;
  Rect visible = ventana;  // narrowed by `conRecorte`

  bool hovering(std::string_view id) const { return !id.empty() && hover == id; }
  bool shows(Rect rect) const { return !interseccion(rect, visible).empty(); }
};

enum class Peso { normal, negrita };

void fill(Lienzo& c, Rect rect, Color color);
void redondo(Lienzo& c, Rect rect, Color color, int radius);
void contorno(Lienzo& c, Rect rect, Color color, int radius);
void contornoG(Lienzo& c, Rect rect, Color color, int radius, int width);
void linea(Lienzo& c, Point from, Point to, Color color, int width);
void poli(Lienzo& c, std::span<const Point> points, Color color, int width);
void elipse(Lienzo& c, Rect box, Color color);          // filled
void aro(Lienzo& c, Rect box, Color color, int width);  // outlined

// A rounded fill and its one-pixel border.
void caja(Lienzo& c, Rect rect, Color background, Color border, int radius);

// A horizontal hairline in the border colour.
void separador(Lienzo& c, Point from, int width);

// Darkens what lies beneath; 128 halves its brightness.
void velo(Lienzo& c, Rect rect, int opacity);

void texto(Lienzo& c, std::string_view text, Rect rect, int px, Peso peso, Color color, platform::TextFormat format);

// One line, centred vertically. Left and right end in an ellipsis; a centred text is clipped at both sides.
void textoIzq(Lienzo& c, std::string_view text, Rect rect, int px, Peso peso, Color color);
void textoCentro(Lienzo& c, std::string_view text, Rect rect, int px, Peso peso, Color color);
void textoDer(Lienzo& c, std::string_view text, Rect rect, int px, Peso peso, Color color);

// Wrapped between words, from the top.
void parrafo(Lienzo& c, std::string_view text, Rect rect, int px, Peso peso, Color color);

// The width of a text on one line.
int medir(Lienzo& c, std::string_view text, int px, Peso peso);

// Makes the visible part of a rectangle pressable: what is scrolled out of sight never takes a press.
void zona(Lienzo& c, std::string_view id, Rect rect, int dato = 0);

// Clips both the drawing and the zones of `paint` to a rectangle.
void conRecorte(Lienzo& c, Rect clip, const std::function<void()>& paint);
