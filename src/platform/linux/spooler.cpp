/*
 * Answers without contacting a printer: an empty name gets the shared message, any other name the
 * one for this system.
 */
#include "platform/spooler.h"

namespace platform {

Result<> printRaw(std::string_view printer, std::string_view, std::string_view) {
  if (printer.empty()) return fail(std::string(noPrinterMessage));
  return fail("las impresoras de Windows no están disponibles en este sistema");
}

}  // namespace platform
