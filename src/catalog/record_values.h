// Between a catalogue record, the texts of its form and the body that saves it.
#pragma once

#include "api/json.h"
#include "catalog/catalog.h"

namespace catalog {

// A closed form for a new record, or holding an existing one.
catModal formularioNuevo(Tipo tipo);
catModal formularioDe(const Service& service);
catModal formularioDe(const Addon& addon);
catModal formularioDe(const Barber& barber);
catModal formularioDe(const Customer& customer);

// The request body, or what is wrong with the form.
Result<Json> catCuerpo(Tipo tipo, const catModal& form);

}  // namespace catalog
