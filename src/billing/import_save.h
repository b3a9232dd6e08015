// Saving the reviewed invoice, and the report that ends the import.
#pragma once

#include "app/app.h"

namespace billing {

// Checks the form and starts the save in the background.
void v12Guardar(App& a);

}  // namespace billing
