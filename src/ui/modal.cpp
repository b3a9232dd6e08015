/*
 * Supplies the parts that dialogs are put together from: placing the card, then its veil, header,
 * footer and error line. tarjetaModal has to come before the other painters, because it covers the
 * window and fills the card. pieModal answers the strip in which the buttons are then placed.
 */
#include "ui/modal.h"

#include "ui/buttons.h"
#include "ui/icons.h"

Rect centrarModal(const Lienzo& c, Size size, int minTop) {
  Rect card = c.ventana.centred(size);
  card.y = std::max(card.y, minTop);
  return card;
}

Rect centrarFormulario(const Lienzo& c, Size size) {
  Rect card = centrarModal(c, size, 10);
  // The bottom limit is applied last and wins over the top one, so the footer stays in view. In a
  // window 600 high, a card of 620 goes from -10 to 10 and then to -26, ending at 594.
  card.y = std::min(card.y, c.ventana.h - card.h - 6);
  return card;
}

void tarjetaModal(Lienzo& c, Rect card, std::string_view veilId, std::string_view cardId) {
  velo(c, c.ventana, 128);
  zona(c, veilId, c.ventana);
  caja(c, card, color::white, color::inputBorder, 16);
  // Laid after the veil's zone, so that a click on the card doesn't count as one on the veil.
  zona(c, cardId, card);
}

void cabeceraModal(Lienzo& c, Rect card, const CabeceraModal& header) {
  icono(c, header.icono, card.at(20, 17), 20, header.colorIcono);
  // The title ends at card.w - 70, 20 before the close button.
  textoIzq(c, header.titulo, card.at(48, 13, card.w - 118, 30), 17, Peso::negrita, color::text);
  if (!header.idCerrar.empty()) botonCerrar(c, card, header.idCerrar);
  separador(c, card.at(1, 55), card.w - 2);
}

void botonCerrar(Lienzo& c, Rect card, std::string_view id) {
  const Rect button = card.at(card.w - 50, 12, 32, 32);
  if (c.hovering(id)) redondo(c, button, color::hoverBg, 8);
  iconoCentrado(c, "cerrar", button, 16, color::muted);
  zona(c, id, button);
}

Rect pieModal(Lienzo& c, Rect card) {
  separador(c, card.at(1, card.h - 60), card.w - 2);
  return card.at(20, card.h - 47, card.w - 40, 34);
}

void lineaError(Lienzo& c, Rect rect, std::string_view error) {
  textoIzq(c, error, rect, 12, Peso::negrita, color::red600);
}

void pieFormulario(Lienzo& c, Rect card, std::string_view error, std::string_view cancelId, std::string_view saveId) {
  const Rect footer = pieModal(c, card);
  botonOutline(c, cancelId, huecoCancelar(footer), "Cancelar");
  botonPrimarioIcono(c, saveId, huecoAceptar(footer), "Guardar", "check");
  // The 250 taken off keeps the message clear of the buttons on the right.
  lineaError(c, footer.at(0, 0, footer.w - 250, footer.h), error);
}

void confirmarBorrado(Lienzo& c, const PreguntaBorrado& question) {
  // An error makes the card 26 taller; yError must point into that room.
  const Rect card = c.ventana.centred({470, question.alto + (question.error.empty() ? 0 : 26)});
  const Rect disc = card.at(20, 20, 42, 42);
  tarjetaModal(c, card, question.idVelo, question.idFondo);
  elipse(c, disc, color::dangerSoft);
  iconoCentrado(c, "papelera", disc, 20, color::red600);
  textoIzq(c, question.titulo, card.at(76, 18, 374, 24), 16, Peso::negrita, color::text);
  parrafo(c, question.texto, card.at(76, 44, 370, question.altoTexto), 13, Peso::normal, color::muted);
  lineaError(c, card.at(20, question.yError, 430, 20), question.error);

  const Rect footer = pieModal(c, card);
  const std::string prefix(question.prefijo);
  botonOutline(c, prefix + "no", footer.at(198, 0, 104, footer.h), "Cancelar");
  // 312 + 118 = 430, the footer's full width, so the button ends flush with its right edge.
  botonPeligro(c, prefix + "si", footer.at(312, 0, 118, footer.h), "Eliminar");
}
