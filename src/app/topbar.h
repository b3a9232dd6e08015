// The bar along the top of the application.
#pragma once

#include "app/app.h"

void paintTopbar(const App& a, Lienzo& c, Rect bar);
