// The counter of notes and coins, the amount received and the change.
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "pos/caches.h"
#include "pos/cart.h"
#include "pos/panels.h"
#include "ui/kit.h"

namespace pos {
namespace {

constexpr int columns = 5;
// Top to top of two rows; posEfectivo makes the cells 26 high, which leaves 2 between them.
constexpr int rowPitch = 28;

Color colorDenom(const Denomination& denomination) {
  if (denomination.Type == "bill") return color::yellow500;
  return denomination.Type == "coin" ? color::green500 : color::blue500;
}

void paintLimpiar(Lienzo& c, Rect strip) {
  constexpr std::string_view label = "Limpiar billetes";
  const int width = medir(c, label, 12, Peso::negrita);
  // Centres icon and label as one block, with 20 for the icon and its gap.
  const int left = (strip.w - width - 20) / 2;
  if (c.hovering("pos-limpiar")) redondo(c, strip, color::hoverBg, 6);
  icono(c, "deshacer", strip.at(left, 4), 14, color::muted);
  textoIzq(c, label, strip.at(left + 20, 0, width + 8, strip.h), 12, Peso::negrita, color::muted);
  zona(c, "pos-limpiar", strip);
}

void paintRecibido(Lienzo& c, Rect box, std::string_view amount) {
  const bool focused = c.focus == "pos-recibido";
  redondo(c, box, color::white, 8);
  contornoG(c, box, focused ? color::accent : color::inputBorder, 8, focused ? 2 : 1);
  if (amount.empty()) textoCentro(c, "€ recibido", box, 13, Peso::normal, color::faint);
  textoCentro(c, amount, box, 16, Peso::negrita, color::text);
  zona(c, "pos-recibido", box);
}

void paintCambio(Lienzo& c, Rect box, double change) {
  // Exact money counts as enough. A negative change is what is still missing: -3.50 is painted as
  // "Faltan" with 3.50.
  const bool enough = change >= 0;
  redondo(c, box, enough ? color::green50 : color::dangerSoft, 8);
  textoCentro(c, "Cambio", box.at(0, 4, box.w, 14), 11, Peso::normal, color::muted);
  textoCentro(c, enough ? euros(change) : "Faltan " + euros(-change), box.at(0, 18, box.w, 22), 14, Peso::negrita,
              enough ? color::green600 : color::danger);
}

void paintBillete(Lienzo& c, Rect cell, int index, const Denomination& denomination, int count) {
  const bool counted = count > 0;
  const Color ink = counted ? color::white : color::muted;
  if (counted) {
    redondo(c, cell, colorDenom(denomination), 6);
  } else {
    caja(c, cell, color::white, color::border, 6);
  }
  textoCentro(c, denomination.Label, cell.at(0, 1, cell.w, 11), 9, Peso::normal, ink);
  textoCentro(c, itoa(count), cell.at(0, 11, cell.w, 14), 12, counted ? Peso::negrita : Peso::normal, ink);
  // The number is the position in denomsPOS, which pulsarBillete checks and counts under.
  zona(c, idDeZona("pos-bi:", index), cell, index);
}

}  // namespace

// Stacks from the bottom up: the clear strip takes the last 22, the two amounts end 2 above it and
// the grid of notes ends 2 above those. The answer lies 22 above the grid, past the label.
int posEfectivo(const App& a, Lienzo& c, Rect column, double total) {
  const posState& s = *a.ui.pos;
  const double received = recibidoPOS(a);
  const Rect amounts{column.x, column.bottom() - 68, column.w, 44};
  const int half = (amounts.w - 8) / 2;
  paintLimpiar(c, {column.x, column.bottom() - 22, column.w, 22});
  // Without counted notes the typed text is shown as it is; otherwise the sum, with a decimal
  // comma.
  paintRecibido(c, amounts.at(0, 0, half, amounts.h),
                s.billetes.empty() ? s.recibido : replaceFirst(fixed(received, 2), ".", ","));
  paintCambio(c, amounts.at(half + 8, 0, amounts.w - half - 8, amounts.h), round2(received - total));

  const auto denominations = denomsPOS(a);
  const int count = static_cast<int>(denominations.size());
  // Rounds up to whole rows: 12 denominations make (12 + 4) / 5 = 3 rows, 84 high, and none make
  // 0.
  const int height = (count + columns - 1) / columns * rowPitch;
  const Rect grid = amounts.at(0, -height - 2, amounts.w, height);
  // The 12 are the four gaps of 3 between five cells, so a grid of 372 has cells of 72.
  const Rect first = grid.at(0, 0, (grid.w - 12) / columns, 26);
  for (int i = 0; i < count; ++i) {
    // The counts are keyed by position and a denomination without an entry counts as 0. Position 7
    // falls in the third column of the second row.
    const auto counted = s.billetes.find(i);
    paintBillete(c, first.moved(i % columns * (first.w + 3), i / columns * rowPitch), i, denominations[i],
                 counted == s.billetes.end() ? 0 : counted->second);
  }
  posLabel(c, grid.moved(0, -1), "Billetes/Monedas recibidos");
  return grid.y - 22;
}

}  // namespace pos
