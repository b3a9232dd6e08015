// The returns screen: a page of returned sales, and the read-only view of one of them.
#pragma once

#include "app/app.h"
#include "records/return_wizard.h"

namespace records {

struct devState {
  Carga carga;
  RefundsResp datos;
  std::int64_t pagina = 1;

  bool verAbierto = false;
  Sale ver;

  AsistenteDevolucion asistente;
};

void devEntrar(App& a);
void devCargar(App& a);
std::int64_t devTotalPaginas(const RefundsResp& answer);

void paintDevoluciones(App& a, Lienzo& c, Rect view);
bool clickDevoluciones(App& a, const Pulsacion& p);

void paintDevVer(App& a, Lienzo& c);
void clickDevVer(App& a, const Pulsacion& p);

}  // namespace records
