// The appointments that are waiting to be charged.
#include "base/numbers.h"
#include "base/text.h"
#include "pos/cart.h"
#include "pos/panels.h"
#include "ui/kit.h"

namespace pos {
namespace {

constexpr int rowHeight = 56;

// The counter's own words and colours, not the appointment book's.
Etiqueta estadoCobro(const std::string& status) {
  if (status == "pending") return {"Pendiente", color::amber500};
  if (status == "confirmed") return {"Confirmada", color::blue500b};
  if (status == "in_progress") return {"En proceso", color::emerald500};
  // A status without an entry keeps its own text, in grey.
  return {status, color::muted};
}

void paintCabecera(Lienzo& c, Rect card, std::string_view count) {
  constexpr std::string_view title = "Cobros pendientes / en proceso";
  const int width = medir(c, title, 15, Peso::negrita);
  icono(c, "arena", card.at(20, 15), 18, color::accent);
  textoIzq(c, title, card.at(44, 11, width + 8, 24), 15, Peso::negrita, color::text);
  // The title starts at 44, so the badge stands 12 after its measured end, whatever the font makes
  // of it.
  pastilla(c, card.at(width + 56, 15, medir(c, count, 12, Peso::negrita) + 16, 20), count, 12, color::amber500);
  botonActualizar(c, "pos-refrescar", card.at(card.w - 144, 8, 124, 30));
  separador(c, card.at(20, 45), card.w - 40);
}

void paintCobro(Lienzo& c, Rect row, int index, const Appointment& appointment, bool inCart) {
  const std::string id = idDeZona("pos-cita:", index);
  const std::string name = orElse(nombreDeCita(appointment), "Cliente");
  // Capped so that a long name can't push the state's badge away: a name of 400 counts as 320 and
  // the badge starts at 334.
  const int nameWidth = std::min(medir(c, name, 14, Peso::negrita), 320);
  const Etiqueta state = estadoCobro(appointment.Status);
  // Empty parts take their separator with them: "Corte", no barber and "10:30" give "Corte ·
  // 10:30".
  const std::string detail =
      conPunto(conPunto(orElse(appointment.ServiceName, "Servicio"), appointment.BarberName), appointment.hora());

  if (c.hovering(id)) redondo(c, row, color::hoverBg, 10);
  textoIzq(c, name, row.at(4, 8, nameWidth + 6, 20), 14, Peso::negrita, color::text);
  pastilla(c, row.at(nameWidth + 14, 10, medir(c, state.texto, 11, Peso::negrita) + 16, 18), state.texto, 11,
           state.color);
  // Ends 72 before the button, which takes the last 104 of the row.
  textoIzq(c, detail, row.at(4, 30, row.w - 180, 18), 12, Peso::normal, color::muted);

  const Rect button = row.at(row.w - 104, 13, 104, 30);
  if (inCart) {
    caja(c, button, color::white, color::inputBorder, 8);
  } else {
    // The id is the whole row's, so the button lights up wherever the pointer is on the row.
    redondo(c, button, c.hovering(id) ? color::success : color::green600, 8);
  }
  textoCentro(c, inCart ? "En carrito" : "Cobrar", button, 12, Peso::negrita, inCart ? color::text2 : color::white);
  // The number is the position in posCitas, where cargarCita looks the appointment up.
  zona(c, id, row, index);
}

}  // namespace

void paintPOSCobros(const App& a, Lienzo& c, Rect card) {
  const int count = static_cast<int>(a.posCitas.size());
  paintCabecera(c, card, itoa(count));
  if (count == 0) {
    // Centres icon and text together: a card of 400 puts the hint at 183. The minimum of 56 keeps
    // it below the header's line at 45.
    const Rect hint = card.at(20, std::max((card.h - 46) / 2 + 6, 56), card.w - 40, 40);
    iconoCentrado(c, "arena", hint, 40, color::border);
    textoCentro(c, "No hay cobros pendientes ni en proceso", hint.at(0, 50, hint.w, 22), 14, Peso::normal,
                color::muted);
  }

  Rect row = card.at(20, 54, card.w - 40, rowHeight);
  // Paints whole rows only and keeps 12 free at the bottom: a card of 300 has room for 4, since a
  // fifth would end at 334. The header's count covers the entire list.
  for (int i = 0; i < count && row.bottom() <= card.bottom() - 12; ++i) {
    paintCobro(c, row, i, a.posCitas[i], a.posCitas[i].ID == a.ui.pos->citaID);
    row.y += rowHeight;
  }
}

}  // namespace pos
