// The sign-in screen.
#pragma once

#include "app/app.h"

void paintLogin(App& a, Lienzo& c);
void clickLogin(App& a, const Pulsacion& p);

// The brand's badge.
void logoMarca(Lienzo& c, Point at, int size);
