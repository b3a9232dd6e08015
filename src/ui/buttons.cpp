/*
 * Paints buttons as a body, then a caption or icon over it, and records a pressable zone on the
 * same rectangle. Nothing is kept between calls: the hover look comes from comparing the button's
 * id with the one the paint context holds as hovered. The body has to come first, because later
 * drawing covers earlier drawing. Buttons with both icon and label share one routine that centres
 * the pair, and the white ones can share a body that already records its zone.
 */
#include "ui/buttons.h"

#include "ui/icons.h"

namespace {

struct Caption {
  int px;
  int iconSize;
  int iconAdvance;  // from the icon's left edge to the label's
  int slack;        // spare width, so that rounding never cuts the label with an ellipsis
  Color iconColor;
  Color labelColor;
};

// Icon and label sit together as one group, centred in the button.
void paintCaption(Lienzo& c, Rect rect, std::string_view label, std::string_view icon, Caption style) {
  // Measured at the size and weight it is drawn with below; a different font here would put the
  // group off centre.
  const int labelWidth = medir(c, label, style.px, Peso::negrita);
  const int advance = icon.empty() ? 0 : style.iconAdvance;
  // In a button 200 wide, a label of 90 and an advance of 24 leave 86, so the icon starts at 43
  // and the label at 67, ending 43 from the right edge.
  const int left = rect.x + (rect.w - labelWidth - advance) / 2;
  icono(c, icon, {left, rect.y + (rect.h - style.iconSize) / 2}, style.iconSize, style.iconColor);
  // The slack widens only the label's rectangle. It is left out of the centring, so it does not
  // shift the group.
  textoIzq(c, label, {left + advance, rect.y, labelWidth + style.slack, rect.h}, style.px, Peso::negrita,
           style.labelColor);
}

Color accentFill(const Lienzo& c, std::string_view id) {
  return c.hovering(id) ? color::accentHover : color::accent;
}

Color whiteFill(const Lienzo& c, std::string_view id) {
  return c.hovering(id) ? color::hoverBg : color::white;
}

}  // namespace

void botonPrimario(Lienzo& c, std::string_view id, Rect rect, std::string_view label, int px, int radius) {
  redondo(c, rect, accentFill(c, id), radius);
  textoCentro(c, label, rect, px, Peso::negrita, color::white);
  zona(c, id, rect);
}

void botonPrimarioIcono(Lienzo& c, std::string_view id, Rect rect, std::string_view label, std::string_view icon,
                        int px, int radius) {
  redondo(c, rect, accentFill(c, id), radius);
  paintCaption(c, rect, label, icon, {px, 16, 24, 8, color::white, color::white});
  zona(c, id, rect);
}

void botonVerde(Lienzo& c, std::string_view id, Rect rect, std::string_view label, std::string_view icon) {
  redondo(c, rect, c.hovering(id) ? color::green700 : color::green600, 10);
  paintCaption(c, rect, label, icon, {13, 16, 24, 8, color::white, color::white});
  zona(c, id, rect);
}

void botonPeligro(Lienzo& c, std::string_view id, Rect rect, std::string_view label) {
  redondo(c, rect, c.hovering(id) ? color::red700 : color::red600, 10);
  textoCentro(c, label, rect, 13, Peso::negrita, color::white);
  zona(c, id, rect);
}

void cuerpoOutline(Lienzo& c, std::string_view id, Rect rect) {
  caja(c, rect, whiteFill(c, id), color::border, 10);
  // Recorded here, so callers that add their own content must not record the same zone again.
  zona(c, id, rect);
}

void botonOutline(Lienzo& c, std::string_view id, Rect rect, std::string_view label, std::string_view icon) {
  cuerpoOutline(c, id, rect);
  paintCaption(c, rect, label, icon, {13, 17, 19, 6, color::muted, color::text});
}

void botonIcono(Lienzo& c, std::string_view id, Rect rect, std::string_view icon) {
  // The background exists only while hovered, but the zone below is recorded either way, so the
  // bare icon can still be pressed.
  if (c.hovering(id)) redondo(c, rect, color::hoverBg, 8);
  iconoCentrado(c, icon, rect, 20, color::muted);
  zona(c, id, rect);
}

void botonCuadrado(Lienzo& c, std::string_view id, Rect rect, std::string_view icon) {
  cuerpoOutline(c, id, rect);
  iconoCentrado(c, icon, rect, 18, color::muted);
}

void botonPildora(Lienzo& c, std::string_view id, Rect rect, std::string_view label, std::string_view icon,
                  Enfasis enfasis) {
  const bool primary = enfasis == Enfasis::primario;
  if (primary) {
    redondo(c, rect, accentFill(c, id), 14);
  } else {
    caja(c, rect, whiteFill(c, id), color::inputBorder, 14);
  }
  // One ink for icon and label, chosen to contrast with the body: white on the accent, text colour
  // on white.
  const Color ink = primary ? color::white : color::text;
  paintCaption(c, rect, label, icon, {12, 14, 20, 6, ink, ink});
  zona(c, id, rect);
}

void catBotonFila(Lienzo& c, std::string_view id, Rect rect, std::string_view icon, Riesgo riesgo) {
  const bool danger = riesgo == Riesgo::peligro;
  if (c.hovering(id)) redondo(c, rect, danger ? color::dangerSoft : color::hoverBg, 8);
  iconoCentrado(c, icon, rect, 18, danger ? color::red600 : color::muted);
  zona(c, id, rect);
}
