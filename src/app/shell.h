// What a signed-in user sees: sidebar, top bar and status line around the current screen, and the dialogs over it.
#pragma once

#include "app/app.h"

void paintShell(App& a, Lienzo& c);
void clickShell(App& a, const Pulsacion& p);
