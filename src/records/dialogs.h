// The four dialogs of the sales records, as one family for the frame.
#pragma once

#include "app/registry.h"

namespace records {

Superposicion superposicionV08();

// On every change of route: closes them all, and forgets the history's filters and the returns page.
void reiniciarVistasV08(App& a);

}  // namespace records
