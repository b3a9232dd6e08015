/*
 * Paints an icon button with a background that appears under the pointer, in the danger colours on
 * request, and registers its clickable zone.
 */
#include "billing/line_button.h"

#include "ui/icons.h"

namespace billing {

void catBotonFilaRead(Lienzo& c, std::string_view id, Rect rect, std::string_view icon, Riesgo riesgo) {
  const bool danger = riesgo == Riesgo::peligro;
  if (c.hovering(id)) redondo(c, rect, danger ? color::dangerSoft : color::hoverBg, 10);
  iconoCentrado(c, icon, rect, 16, danger ? color::red600 : color::muted);
  zona(c, id, rect);
}

}  // namespace billing
