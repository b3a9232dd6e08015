// The home dashboard: today's figures, the next appointments and the services that sell most.
#pragma once

#include "app/app.h"

namespace agenda {

struct homeState : Carga {
  DashboardStats stats;
};

void homeEntrar(App& a);
void homeCargar(App& a);
void paintHome(App& a, Lienzo& c, Rect view);
bool clickHome(App& a, const Pulsacion& p);

}  // namespace agenda
