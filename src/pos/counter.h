// The counter screen: what the frame calls.
#pragma once

#include "app/registry.h"

namespace pos {

void paintPOS(App& a, Lienzo& c, Rect view);
bool clickPOS(App& a, const Pulsacion& p);
bool posRueda(App& a, Wheel wheel);
bool posEscape(App& a);
void posAntesDeIr(App& a);
std::vector<CampoTexto> posCampos();

}  // namespace pos
