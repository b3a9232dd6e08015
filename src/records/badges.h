// The badges of a stored sale. Each painter answers its badge's width.
#pragma once

#include "api/sales.h"
#include "ui/cards.h"

namespace records {

// An unknown status is shown as it came, in grey.
Etiqueta estadoVentaDef(std::string_view status);

int insigniaPago(Lienzo& c, Point at, std::string_view method);
int insigniaEstadoVenta(Lienzo& c, Point at, std::string_view status);
int insigniaTipoVenta(Lienzo& c, Point at, const Sale& sale);

}  // namespace records
