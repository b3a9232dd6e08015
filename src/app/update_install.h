// From an offer to a new program in place of the running one. Nothing here touches the interface.
// Each failure is the whole text of its notice, and leaves the installed program as it was and no file behind.
#pragma once

#include <string>
#include <string_view>

#include "app/update_offer.h"
#include "base/result.h"
#include "platform/temporary_file.h"

// A verified program, waiting in the temporary folder for as long as this lives.
struct NuevaVersion {
  platform::TemporaryFile ejecutable;
  std::string instalado;  // the file it will replace
};

// Downloads the package, checks its digest and takes the program out of it. `instalado` is where the running one is.
Result<NuevaVersion> descargarVersion(std::string_view server, const updateInfo& oferta,
                                      const Result<std::string>& instalado);

// Starts the script that swaps the programs and ends this process, so it returns only to say what went wrong.
[[nodiscard]] std::string instalarYSalir(NuevaVersion nueva);
