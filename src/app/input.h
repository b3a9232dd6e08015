// Decides where each key, character and turn of the wheel goes.
#pragma once

#include "app/app.h"

void teclaEspecial(App& a, Key key);
void tecla(App& a, char32_t character);

// Answers whether it was used.
bool rueda(App& a, Wheel wheel, Point pointer);
