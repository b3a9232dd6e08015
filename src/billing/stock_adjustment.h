// The dialog that sets a product's stock to a counted quantity. The stock screen opens it and holds its state.
#pragma once

#include "app/registry.h"

namespace billing {

Superposicion dialogoAjusteStock();

}  // namespace billing
