// The labels and colours of the states that the service keeps for invoices and purchases.
#pragma once

#include "api/invoices.h"
#include "ui/cards.h"

namespace billing {

// A state that they do not know is shown as it came, in grey.
Etiqueta estadoFacturaDef(std::string_view status);
Etiqueta compEstadoDef(std::string_view status);
Etiqueta verifactuEstadoDef(std::string_view status);  // no text for a blank state

// A record that was never sent cannot have been accepted, whatever its state says.
Etiqueta verifactuBadge(std::string_view status, bool sent);

// These paint a pill and answer its width; 0 when there is no text to show.
int insignia(Lienzo& c, Point at, const Etiqueta& label);
int insigniaEstadoFactura(Lienzo& c, Point at, std::string_view status);
int etiquetaVerifactuFactura(Lienzo& c, Point at, const Invoice& invoice);

}  // namespace billing
