// One sale of the history: its read-only dialog, and the copy of its receipt.
#pragma once

#include "app/app.h"

namespace records {

void salesVerDetalle(App& a, const std::string& id);
void salesImprimirPorID(App& a, const std::string& id);

void paintVentaDetalle(App& a, Lienzo& c);
void clickVentaDetalle(App& a, const Pulsacion& p);

}  // namespace records
