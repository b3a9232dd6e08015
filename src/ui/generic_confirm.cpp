/*
 * Paints the yes-or-no dialog and turns clicks and keys into a Respuesta, leaving the action
 * itself to the owner. Painting and clicks are tied together by the zone ids, so an id changed in
 * one must change in the other.
 */
#include "ui/generic_dialogs.h"
#include "ui/modal.h"

void paintV10Confirm(Lienzo& c, const v10Confirm& confirm) {
  const bool danger = confirm.peligro == Riesgo::peligro;
  const Rect card = c.ventana.centred({470, 224});
  tarjetaModal(c, card, "v10c-velo", "v10-fondo");
  cabeceraModal(c, card, {"morosos", confirm.titulo, "v10c-no", danger ? color::red600 : color::accent});
  parrafo(c, confirm.texto, card.at(20, 68, 430, 70), 13, Peso::normal, color::text2);
  lineaError(c, card.at(20, 140, 430, 20), confirm.error);

  const Rect footer = pieModal(c, card);
  if (danger) {
    botonPeligro(c, "v10c-si", huecoAceptar(footer), confirm.boton);
  } else {
    botonPrimarioIcono(c, "v10c-si", huecoAceptar(footer), confirm.boton, "check");
  }
  botonOutline(c, "v10c-no", huecoCancelar(footer), "Cancelar");
}

Respuesta clickV10Confirm(const Pulsacion& p) {
  if (p.id == "v10c-si") return Respuesta::aceptar;
  // A click on the veil cancels, while one on the card itself has the id "v10-fondo" and does
  // nothing.
  return p.id == "v10c-no" || p.id == "v10c-velo" ? Respuesta::cancelar : Respuesta::ninguna;
}

Respuesta respuestaDeTecla(Key key) {
  if (key == Key::enter) return Respuesta::aceptar;
  return key == Key::escape ? Respuesta::cancelar : Respuesta::ninguna;
}
