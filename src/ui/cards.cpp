/*
 * Lays out cards and their contents with fixed pixel offsets from the card's corner, using the
 * drawing primitives and the outline button. Each kind of card paints its shadowed base first and
 * its contents over it. Helpers that answer a rectangle, a top or a width let the caller place
 * what comes next without repeating the measures. No state is kept here; pressable pieces leave
 * their zones in the paint context.
 */
#include "ui/cards.h"

#include "base/text.h"
#include "ui/buttons.h"
#include "ui/icons.h"

namespace {

void paintKpiCentred(Lienzo& c, Rect card, const kpiDatos& kpi) {
  // The spare width is split in two: in a card 250 wide the tile starts at 100 and ends at 150.
  const Rect tile = card.at((card.w - 50) / 2, 18, 50, 50);
  redondo(c, tile, kpi.tono.fondo, 15);
  iconoCentrado(c, kpi.icono, tile, 22, kpi.tono.icono);
  textoCentro(c, upper(kpi.etiqueta), card.at(10, 74, card.w - 20, 16), 11, Peso::negrita, color::muted);
  textoCentro(c, kpi.valor, card.at(10, 90, card.w - 20, 34), 26, Peso::negrita, kpi.colorValor);
  textoCentro(c, kpi.sub, card.at(10, 124, card.w - 20, 16), 11, Peso::normal, color::faint);
}

void paintKpiLeft(Lienzo& c, Rect card, const kpiDatos& kpi) {
  const Rect tile = card.at(18, 16, 44, 44);
  redondo(c, tile, kpi.tono.fondo, 12);
  iconoCentrado(c, kpi.icono, tile, 20, kpi.tono.icono);
  textoIzq(c, upper(kpi.etiqueta), card.at(18, 66, card.w - 36, 16), 11, Peso::negrita, color::muted);
  textoIzq(c, kpi.valor, card.at(18, 82, card.w - 36, 32), 24, Peso::negrita, kpi.colorValor);
  textoIzq(c, kpi.sub, card.at(18, 116, card.w - 36, 16), 11, Peso::normal, color::faint);
}

}  // namespace

void tarjeta(Lienzo& c, Rect rect, int radius) {
  // The shadows go under the box, which hides all but their rim. This one is a pixel narrower on
  // each side and shows two pixels below the card.
  redondo(c, rect.at(1, 2, rect.w - 2, rect.h), color::shadow1, radius);
  redondo(c, rect.at(0, 1, rect.w, rect.h - 1), color::shadow2, radius);
  caja(c, rect, color::white, color::border, radius);
}

int titularTarjeta(Lienzo& c, Rect card, std::string_view icon, std::string_view title, Color iconColor) {
  icono(c, icon, card.at(18, 15), 18, iconColor);
  textoIzq(c, title, card.at(44, 12, card.w - 64, 24), 15, Peso::negrita, color::text);
  // Row 49 is the last of the 50 that the title takes, so the body starts right under the line.
  // The inset of one pixel on each side keeps it off the card's border.
  separador(c, card.at(1, 49), card.w - 2);
  return card.y + altoTitular;
}

Rect tarjetaTitulada(Lienzo& c, Rect card, std::string_view icon, std::string_view title, Color iconColor) {
  tarjeta(c, card);
  titularTarjeta(c, card, icon, title, iconColor);
  // A card 300 high leaves a body of 250. The card must be taller than `altoTitular`, as the
  // height is not clamped.
  return card.at(0, altoTitular, card.w, card.h - altoTitular);
}

void kpiTarjeta(Lienzo& c, Rect card, const kpiDatos& kpi) {
  tarjeta(c, card);
  // Starts inside the one-pixel border and stops 12 pixels short of the top and bottom, away from
  // the rounded corners.
  if (kpi.colorBarra) redondo(c, card.at(1, 12, 4, card.h - 24), *kpi.colorBarra, 2);
  (kpi.centrado ? paintKpiCentred : paintKpiLeft)(c, card, kpi);
  // An empty id never counts as hovered, so a card that cannot be pressed gets neither this
  // outline nor a zone. The radius must match the default of `tarjeta`.
  if (c.hovering(kpi.id)) contornoG(c, card, color::accentLight, 16, 2);
  if (!kpi.id.empty()) zona(c, kpi.id, card);
}

void filaKpis(Lienzo& c, Rect row, std::initializer_list<kpiDatos> kpis) {
  constexpr int gap = 16;
  const int count = static_cast<int>(kpis.size());
  // Four cards in a row 1000 wide get (1000 - 48) / 4 = 238 each; a remainder stays unused at the
  // right. `kpis` must hold at least one card, since the count is the divisor.
  Rect card = row.at(0, 0, (row.w - gap * (count - 1)) / count, altoKpi);
  for (const kpiDatos& kpi : kpis) {
    kpiTarjeta(c, card, kpi);
    card.x += card.w + gap;
  }
}

void vacioTarjeta(Lienzo& c, Rect card, std::string_view icon, std::string_view message, std::string_view buttonId,
                  std::string_view buttonLabel) {
  tarjeta(c, card);
  icono(c, icon, card.at(card.w / 2 - 20, 40), 40, color::border);
  textoCentro(c, message, card.at(20, 96, card.w - 40, 24), 14, Peso::normal, color::muted);
  if (buttonId.empty()) return;
  // Measured in the font that `botonOutline` uses for its label. The 56 extra pixels leave 28 on
  // each side of the text.
  const int width = medir(c, buttonLabel, 13, Peso::negrita) + 56;
  botonOutline(c, buttonId, card.at((card.w - width) / 2, 136, width, 34), buttonLabel);
}

void avisoError(Lienzo& c, Rect area, std::string_view error, std::string_view retryId) {
  // Only the position and width of `area` count; the height is fixed.
  const Rect card = area.at(0, 0, area.w, altoAvisoError);
  const Rect circle = card.at(20, 22, 46, 46);
  tarjeta(c, card);
  elipse(c, circle, color::dangerSoft);
  iconoCentrado(c, "morosos", circle, 24, color::red600);
  textoIzq(c, "No se pudo cargar la sección", card.at(80, 22, card.w - 240, 24), 15, Peso::negrita, color::text);
  // Ends 170 pixels from the card's right edge, 24 before the button, which starts at 146.
  textoIzq(c, error, card.at(80, 48, card.w - 250, 40), 13, Peso::normal, color::muted);
  botonOutline(c, retryId, card.at(card.w - 146, 36, 126, 34), "Reintentar", "deshacer");
}

void datoCampo(Lienzo& c, Point at, int width, std::string_view label, std::string_view value) {
  textoIzq(c, upper(label), {at.x, at.y, width, 14}, 10, Peso::negrita, color::muted);
  textoIzq(c, value.empty() ? "—" : value, {at.x, at.y + 14, width, 22}, 13, Peso::negrita, color::text);
}

void rejillaDatos(Lienzo& c, Rect body, const std::vector<Dato>& values) {
  const int column = anchoColumnaDatos(body);
  int top = 10;
  for (const auto& row : catLayout(values)) {
    for (const std::size_t i : row) {
      const int width = values[i].ancho == Ancho::fila ? body.w - 36 : column;
      // The first field of a row sits at the 18 pixel margin, the second 16 pixels after the first
      // column. In a body 452 wide, columns are 200, the second starts at 234 and ends at 434,
      // again 18 from the edge.
      datoCampo(c, body.at(i == row.front() ? 18 : column + 34, top), width, values[i].etiqueta, values[i].valor);
    }
    top += 52;
  }
}

int anchoColumnaDatos(Rect body) {
  // The 52 pixels are two side margins of 18 and a gap of 16; `rejillaDatos` places its columns by
  // the same figures.
  return (body.w - 52) / 2;
}

void notaTarjeta(Lienzo& c, Rect body, int top, std::string_view text) {
  textoIzq(c, text, body.at(18, top, body.w - 36, 18), 11, Peso::normal, color::muted);
}

void pastilla(Lienzo& c, Rect rect, std::string_view text, int px, Color color) {
  // Half the height, rounded up so that an odd height still gets fully round ends: 21 gives 11.
  redondo(c, rect, color, (rect.h + 1) / 2);
  textoCentro(c, text, rect, px, Peso::negrita, color::white);
}

int catInsignia(Lienzo& c, Point at, std::string_view text, Color color) {
  // Ten pixels of padding on each side of the text, measured in the same bold 11 that `pastilla`
  // is given.
  const Rect pill{at.x, at.y, medir(c, text, 11, Peso::negrita) + 20, 21};
  pastilla(c, pill, text, 11, color);
  return pill.w;
}

void catEstado(Lienzo& c, Point at, bool active) {
  catInsignia(c, at, active ? "Activo" : "Inactivo", active ? color::emerald500 : color::gray500);
}

void catPunto(Lienzo& c, Point at, Color color) {
  elipse(c, {at.x, at.y, 10, 10}, color);
}

Etiqueta pagoVentaDef(std::string_view key) {
  // Only the comparison uses the normalized key; the fallback passes on the key as received.
  const std::string method = normalized(key);
  if (method == "cash") return {"Efectivo", color::emerald500};
  if (method == "card") return {"Tarjeta", color::blue500b};
  if (method == "bizum") return {"Bizum", color::accent};
  if (method == "transfer") return {"Transferencia", color::amber500};
  if (method == "morosos") return {"Morosos", color::red600};
  return {guion(key), color::gray500};
}
