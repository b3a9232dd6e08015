// Printers installed in Windows.
#pragma once

#include <string_view>

#include "base/result.h"

namespace platform {

// Queues `bytes` as one job, listed as `document`, that the printer's driver does not touch. Failures are whole
// messages. Linux has no such printers, and always fails.
Result<> printRaw(std::string_view printer, std::string_view document, std::string_view bytes);

// What both systems answer to an empty printer name.
inline constexpr std::string_view noPrinterMessage = "no hay impresora de Windows configurada";

}  // namespace platform
