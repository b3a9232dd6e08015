// A barber's production panel: takings, the appointments still to attend and the last charges.
#pragma once

#include "app/app.h"

namespace agenda {

struct prodState : Carga {
  std::string barberID;  // whose production is shown
  bool elegido = false;  // a barber has been picked in the selector
  std::vector<Barber> barberos;
  BarberPanelProduccion prod;
  Desplegable fdd;
};

void prodEntrar(App& a);
void prodCargar(App& a);
void prodReiniciarVista(App& a);

Opciones prodOpciones(const prodState& s);
std::string_view prodNombreActual(const prodState& s);

void paintProduccion(App& a, Lienzo& c, Rect view);
bool clickProduccion(App& a, const Pulsacion& p);
bool prodRuedaDD(App& a, Wheel wheel);

}  // namespace agenda
