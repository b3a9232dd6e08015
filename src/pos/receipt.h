// The ESC/POS bytes of a receipt and of its copy: 40 columns, whatever the paper.
#pragma once

#include "app/config.h"
#include "pos/cart.h"
#include "ticketlogo/logo.h"

namespace pos {

struct Ticket {
  std::string_view titulo;
  std::vector<CartLine> lineas;
  std::string_view pago;
  std::string numero;  // without one, its line is left out
  Totales totales;
  double recibido = 0;  // without any, it and the change are left out
  double cambio = 0;
};

// A logo that cannot be used is left out; `avisoLogo` tells why.
std::string ticketESC(const PrinterCfg& printer, const Ticket& ticket);
std::string ticketVentaESC(const PrinterCfg& printer, const Sale& sale, std::span<const SaleItemRow> lines);

// The configured logo, whether or not it is switched on.
Result<ticketlogo::Raster> logoDelTicket(const PrinterCfg& printer);

// Empty when the logo is switched off or will print.
std::string avisoLogo(const PrinterCfg& printer);

}  // namespace pos
