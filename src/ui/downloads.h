// Where the documents that the service produces are saved.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

// "Descargas" or "Downloads" in the home folder, else the home folder, else the temporary one.
std::string carpetaDescargas();

// Replaces an earlier download of that name, and answers the full path. Pass what comes from outside through
// `nombreArchivoSeguro` first.
Result<std::string> guardarDescarga(std::string_view name, std::string_view bytes);
