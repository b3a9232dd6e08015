// Hands painting and presses to the current screen and to the dialogs over it.
#pragma once

#include "app/app.h"
#include "app/registry.h"

void paintVista(App& a, Lienzo& c, Rect view);
void paintOverlays(App& a, Lienzo& c);

// Answers whether a dialog or the screen took the press.
bool clickVista(App& a, const Pulsacion& p);

// The first open family of an order, or null.
const Superposicion* primeraAbierta(const App& a, std::span<const Superposicion> order);
