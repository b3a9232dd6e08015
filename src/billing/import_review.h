// The import's second phase: the form in which the user corrects the reading.
#pragma once

#include "billing/import_state.h"

namespace billing {

// Enters the phase with that reading.
void v12Revisar(App& a, const facturaParsed& reading);

// The zone of something on a line, from its prefix: "v12-cant:3".
std::string v12IdDeLinea(std::string_view prefix, int line);

// The line whose list of products is open, or null.
v12Linea* v12LineaDesplegada(v12State& s);

void v12LimitarScroll(v12State& s);

void clickV12Form(App& a, const Pulsacion& p);
void v12FormTeclaEspecial(App& a, Key key);

// These do nothing in the other phases.
void v12Teclea(App& a, char32_t character);
void v12BorrarCampo(App& a);
void v12Rueda(App& a, Wheel wheel);

}  // namespace billing
