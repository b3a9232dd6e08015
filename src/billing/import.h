// The import of a supplier's invoice: the service reads a file, the user reviews the reading, and saving it creates
// the missing products and the purchase.
#pragma once

#include "app/registry.h"

namespace billing {

// Asks for the file, and opens the import on it.
void v12ElegirArchivo(App& a);

void reiniciarVistasV12(App& a);

Superposicion superposicionV12();

}  // namespace billing
