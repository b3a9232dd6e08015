// Joins the application to its window: the paint pass, and the road from each event to its handler.
#pragma once

#include "app/app.h"

platform::WindowEvents eventosDeVentana(App& a);

// Takes a window made with those events.
void adoptarVentana(App& a, std::unique_ptr<platform::Window> window);

// Both steps, with the system's own window.
Result<> construirVentanaCanvas(App& a);

void actualizarTitulo(App& a);
