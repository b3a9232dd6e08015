// The billing dialogs as one overlay family: whichever of them is open gets the painting and all the input.
#pragma once

#include "app/registry.h"

namespace billing {

Superposicion superposicionV09();

}  // namespace billing
