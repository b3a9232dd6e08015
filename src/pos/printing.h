// Delivers a receipt to the printer, over the network or through the Windows spooler. Nothing is retried.
#pragma once

#include "app/config.h"

namespace pos {

Result<> imprimirTicket(const PrinterCfg& printer, std::string_view bytes);

// Prints a sample receipt.
Result<> probarImpresora(const PrinterCfg& printer);

}  // namespace pos
