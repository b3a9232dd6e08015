// The form that creates and edits a catalogue record, and the confirmation that deletes one.
#pragma once

#include "catalog/catalog.h"

namespace catalog {

void catNuevo(App& a);
void catEditar(App& a, const std::string& id);
void catPedirBorrado(App& a, const std::string& id);

bool catOverlayAbierto(const App& a);
void paintCatalogoOverlay(App& a, Lienzo& c);
void clickCatalogoModal(App& a, const Pulsacion& p);
void catTeclaEspecial(App& a, Key key);
void catTeclea(App& a, char32_t character);
void catBorrar(App& a);
void catRuedaModal(App& a, Wheel wheel);

// The options of a select field.
Opciones catOpciones(const catState& s, std::string_view key);

}  // namespace catalog
