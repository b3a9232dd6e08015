// What customers still owe and what has been collected, as the service sums it, and the dialog that collects a debt.
#pragma once

#include "app/app.h"

namespace records {

struct debtsState {
  Carga carga;
  DebtsResp deudas;
  PaidDebtsResp pagadas;

  bool pagoAbierto = false;
  Sale pagoVenta;
  std::string pagoError;
};

void debEntrar(App& a);
void paintDeudas(App& a, Lienzo& c, Rect view);
bool clickDeudas(App& a, const Pulsacion& p);

void debCerrarPago(App& a);
void paintPagoModal(App& a, Lienzo& c);
void clickPagoModal(App& a, const Pulsacion& p);

}  // namespace records
