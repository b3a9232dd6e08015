// The read-only detail of a sales document, and the download of its PDF.
#pragma once

#include <string>
#include "app/registry.h"

namespace billing {

// When the whole document cannot be fetched, shows the list's copy of it.
void facVerDetalle(App& a, std::string id);

// Into the downloads folder; the status line tells how it went.
void facPDF(App& a, std::string id);

Superposicion dialogoFacturaDetalle();

}  // namespace billing
