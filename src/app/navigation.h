// The routes, who may open each, and moving between them.
#pragma once

#include <span>

#include "app/app.h"

struct Seccion {
  std::string_view ruta;
  std::string_view titulo;
  std::string_view icono;
};

// In the sidebar's order.
std::span<const Seccion> navSecciones();

// The title and icon of a route's page.
Seccion tituloPagina(std::string_view route);

bool puedeVerSeccion(const App& a, std::string_view route);

// A route that the role may not see sends an employee to their own panel, and leaves anyone else where they are.
void ir(App& a, std::string route);
void atras(App& a);
