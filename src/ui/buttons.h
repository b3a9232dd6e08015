// Buttons. Each paints its own hover look and records its own zone. An empty icon key means no icon.
#pragma once

#include "ui/draw.h"

// Filled with the accent colour.
void botonPrimario(Lienzo& c, std::string_view id, Rect rect, std::string_view label, int px, int radius);
void botonPrimarioIcono(Lienzo& c, std::string_view id, Rect rect, std::string_view label, std::string_view icon,
                        int px = 13, int radius = 10);

// Filled with red: confirms something that cannot be undone.
void botonPeligro(Lienzo& c, std::string_view id, Rect rect, std::string_view label);

// Filled with green.
void botonVerde(Lienzo& c, std::string_view id, Rect rect, std::string_view label, std::string_view icon);

// White with a border.
void botonOutline(Lienzo& c, std::string_view id, Rect rect, std::string_view label, std::string_view icon = {});

// Only an icon: bare until hovered, or in a white frame.
void botonIcono(Lienzo& c, std::string_view id, Rect rect, std::string_view icon);
void botonCuadrado(Lienzo& c, std::string_view id, Rect rect, std::string_view icon);

enum class Enfasis { secundario, primario };
void botonPildora(Lienzo& c, std::string_view id, Rect rect, std::string_view label, std::string_view icon,
                  Enfasis enfasis);

// The small icon button of a list row.
enum class Riesgo { ninguno, peligro };
void catBotonFila(Lienzo& c, std::string_view id, Rect rect, std::string_view icon, Riesgo riesgo = Riesgo::ninguno);

// The body alone of a white button, for those that lay out their own content.
void cuerpoOutline(Lienzo& c, std::string_view id, Rect rect);
