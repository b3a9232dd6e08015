/*
 * Looks a state's key up in the `estadosCita` table and answers its label, colour and whether it
 * holds its time. The lookups share one linear search, so a new state needs only a new row there.
 */
#include "agenda/appointment_states.h"

#include "ui/cards.h"

namespace agenda {
namespace {

const estadoCitaDef* findState(std::string_view key) {
  const estadoCitaDef* row = std::ranges::find(estadosCita, key, &estadoCitaDef::clave);
  return row != std::end(estadosCita) ? row : nullptr;
}

}  // namespace

estadoCitaDef estadoCitaDef_(std::string_view key) {
  const estadoCitaDef* row = findState(key);
  return row != nullptr ? *row : estadoCitaDef{key, key, color::gray500};
}

bool estadoCitaValido(std::string_view key) {
  return findState(key) != nullptr;
}

// An unknown key does not block, so `layOutDay` puts its appointment in the history.
bool citaEstadoBloquea(std::string_view key) {
  return estadoCitaDef_(key).bloquea;
}

int etiquetaEstadoCita(Lienzo& c, Point at, std::string_view key) {
  const estadoCitaDef state = estadoCitaDef_(key);
  return catInsignia(c, at, state.etiqueta, state.color);
}

Color colorBarbero(std::string_view hex) {
  return hexColor(hex, color::blue500);
}

}  // namespace agenda
