// The import's first phase: checking the chosen file and having the service read it.
#pragma once

#include <string>

#include "app/app.h"

namespace billing {

// Starts the import afresh on that file.
void v12AbrirArchivo(App& a, std::string path);

}  // namespace billing
