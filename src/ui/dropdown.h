// Dropdowns: the box, the floating list it opens, and what their owner remembers between paints.
#pragma once

#include <optional>
#include <string>

#include "ui/draw.h"
#include "ui/editing.h"

struct catOpcion {
  std::string valor;
  std::string texto;
};

using Opciones = std::vector<catOpcion>;

// The text of the first option with that value; empty when there is none.
std::string textoOpcion(std::span<const catOpcion> options, std::string_view value);

// Which of an owner's lists is open, if any.
struct Desplegable {
  std::string clave;  // the owner's name for the open list
  Rect ancla;         // its box, as last painted
  int scroll = 0;     // the first option shown

  bool abierto() const { return !clave.empty(); }
  void abrir(std::string_view list) { *this = {std::string(list)}; }
  void cerrar() { *this = {}; }

  // Any press closes an open list. Answers the option's value when it fell on one.
  std::optional<std::string> elegir(const Pulsacion& p, std::string_view prefix, std::span<const catOpcion> options);
};

// Moves an open list by one row. Answers false, doing nothing, when it is closed.
bool desplazarDD(Desplegable& list, Wheel wheel, std::size_t optionCount);

// The box of the list called `clave`. While that list is open it anchors it here.
void catCampoSelect(Lienzo& c, std::string_view id, Rect rect, std::string_view text, Desplegable& list,
                    std::string_view clave);

// The options of an open list; each zone is the prefix and the option's index. Paint it last, outside any clip.
void listaFlotante(Lienzo& c, std::string_view prefix, std::span<const catOpcion> options, std::string_view selected,
                   const Desplegable& list, int rowHeight = 32);
