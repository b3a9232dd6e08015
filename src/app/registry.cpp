#include "app/registry.h"

#include "app/app.h"

CampoTexto campoDeBusqueda(std::string_view id, std::string& (*texto)(App&)) {
  return {.id = id, .texto = texto, .limite = 60, .alTeclear = [](App& a) { a.ui.vscroll = 0; }};
}

const Pantalla& Registro::pantalla(std::string_view ruta) const {
  static const Pantalla none{.desplazaPagina = false};
  const auto row = std::ranges::find(pantallas, ruta, &Pantalla::ruta);
  return row == pantallas.end() ? none : *row;
}
