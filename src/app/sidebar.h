// The list of sections at the left of the application.
#pragma once

#include "app/app.h"

inline constexpr int anchoSidebar = 260;
inline constexpr std::string_view nombreNegocio = "Barbería Demo";

void paintSidebar(App& a, Lienzo& c);

// Scrolls it by one row.
void ruedaSidebar(App& a, Wheel wheel);
