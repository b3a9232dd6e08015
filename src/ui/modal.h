// The parts that every modal dialog shares: veil, card, title bar and footer.
#pragma once

#include "ui/draw.h"

// Centred in the window, but never above `minTop`.
Rect centrarModal(const Lienzo& c, Size size, int minTop = 8);

// The same for a form: one taller than the window gives up its title rather than its buttons.
Rect centrarFormulario(const Lienzo& c, Size size);

// Veils the window and lays a white card on it. A press outside the card meets `veilId`; on its bare part, `cardId`.
void tarjetaModal(Lienzo& c, Rect card, std::string_view veilId, std::string_view cardId);

struct CabeceraModal {
  std::string_view icono;
  std::string_view titulo;
  std::string_view idCerrar;  // the zone of the cross; empty for no cross
  Color colorIcono = color::accent;
};

// Icon, title, cross, and the line under them, 55 pixels down.
void cabeceraModal(Lienzo& c, Rect card, const CabeceraModal& header);

// The cross alone.
void botonCerrar(Lienzo& c, Rect card, std::string_view id);

// Draws the line over the footer and answers the row of its buttons, inside the card's margins.
Rect pieModal(Lienzo& c, Rect card);

// The usual pair at the right of that row: 124 pixels for the action and 104 for "Cancelar".
constexpr Rect huecoAceptar(Rect footer) {
  return footer.at(footer.w - 124, 0, 124, footer.h);
}

constexpr Rect huecoCancelar(Rect footer) {
  return footer.at(footer.w - 238, 0, 104, footer.h);
}

// A dialog's error; nothing while it is empty.
void lineaError(Lienzo& c, Rect rect, std::string_view error);

// The whole footer of a form: its error, "Cancelar" and "Guardar".
void pieFormulario(Lienzo& c, Rect card, std::string_view error, std::string_view cancelId, std::string_view saveId);

// The question before a deletion. Its buttons' zones are the prefix and "no" or "si".
struct PreguntaBorrado {
  std::string_view titulo;
  std::string_view texto;
  std::string_view error;  // makes the card taller
  std::string_view idVelo;
  std::string_view idFondo;
  std::string_view prefijo;
  int alto = 196;
  int altoTexto = 52;
  int yError = 102;
};

void confirmarBorrado(Lienzo& c, const PreguntaBorrado& question);
