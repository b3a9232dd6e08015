// What the counter loads when a session starts. The products keep the stock they had then.
#pragma once

#include <span>

#include "app/app.h"

namespace pos {

// Answers whether every list arrived; one that did not is named on the status line.
bool cargarDatosPOS(App& a);

void recargarCitas(App& a);

// The service's notes and coins, or the euro's own when it gave none.
std::span<const Denomination> denomsPOS(const App& a);

}  // namespace pos
