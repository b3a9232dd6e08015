// The line icons (their keys are in glyphs.cpp) and the language flags.
#pragma once

#include "ui/draw.h"

// In a square of `size` whose top-left corner is `at`. An unknown key, or a size below 8, draws nothing.
void icono(Lienzo& c, std::string_view key, Point at, int size, Color color);

// The same, centred in `box`.
void iconoCentrado(Lienzo& c, std::string_view key, Rect box, int size, Color color);

// 16 by 11 pixels: 0 Spanish, 1 English, 2 French, 3 German, 4 Italian.
void bandera(Lienzo& c, Point at, int language);
