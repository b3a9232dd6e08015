// The appointment form's fields: what they offer, and what their values mean.
#pragma once

#include "agenda/appointment_form.h"

namespace agenda {

// In Tab and painting order.
std::vector<catDef> camposCita(const App& a);

// The options of every dropdown, by its key, from the book's lists.
std::map<std::string, Opciones> citaOpciones(const App& a);

// What a dropdown's box shows for its value.
std::string citaTextoOpcion(const citaModal& form, const std::string& key);

// The key itself when it is a known state, else "pending".
std::string estadoOPendiente(const std::string& key);

// Only drives a warning: the service decides whether a time can be had.
bool citaHuecoLibre(const citaModal& form);

// The body of a create or an update, or what is wrong with the values.
Result<Json> citaCuerpo(const citaModal& form);

// Of an edit. Blanks around a value are no change.
bool citaSinCambios(const citaModal& form);
bool citaSoloEstado(const citaModal& form);

}  // namespace agenda
