// The panels that the counter screen is painted from.
#pragma once

#include "pos/state.h"

namespace pos {

// Each paints inside a card that is already there.
void paintPOSCatalogoServicios(const App& a, Lienzo& c, Rect card);
void paintPOSCatalogoProductos(const App& a, Lienzo& c, Rect card);
void paintPOSCarritoServicio(App& a, Lienzo& c, Rect card);
void paintPOSCarritoProductos(App& a, Lienzo& c, Rect card);
void paintPOSCobros(const App& a, Lienzo& c, Rect card);

// The cash counter, upwards from the bottom of `column`. Answers its top.
int posEfectivo(const App& a, Lienzo& c, Rect column, double total);

// The label over a field of the cart.
void posLabel(Lienzo& c, Rect field, std::string_view text);

// The rows of the open dropdown.
Opciones posOpciones(const App& a);

// "pos-prod:" and 3 make the id of the zone that carries 3.
std::string idDeZona(std::string_view prefix, int index);

// "30 min", or nothing for a service without a duration.
std::string duracionTexto(const Service& service);

// The two texts with " · " between them, or the one that is not empty.
std::string conPunto(std::string_view first, std::string_view second);

}  // namespace pos
