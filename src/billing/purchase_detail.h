// The read-only detail of a purchase, and the confirmation that deletes one.
#pragma once

#include <string>
#include "app/registry.h"

namespace billing {

// When the whole purchase cannot be fetched, shows the list's copy of it.
void compVerDetalle(App& a, std::string id);
void compPedirBorrado(App& a, std::string id);

Superposicion dialogoCompraDetalle();
Superposicion dialogoCompraConfirm();

}  // namespace billing
