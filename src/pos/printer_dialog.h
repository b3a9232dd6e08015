// The native dialog that sets up the receipt printer and its logo.
#pragma once

struct App;

namespace pos {

void configurarImpresora(App& a);

}  // namespace pos
