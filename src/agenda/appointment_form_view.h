// Paints the appointment form, or its delete confirmation in its place.
#pragma once

#include "app/app.h"

namespace agenda {

void paintCitaOverlay(App& a, Lienzo& c);

}  // namespace agenda
