// The purchases screen: the suppliers' invoices, a page at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "api/purchases.h"
#include "app/app.h"
#include "billing/purchase_form.h"

namespace billing {

struct comprasState {
  Carga carga;
  std::vector<PurchaseInvoice> compras;  // of the current page
  std::int64_t pagina = 1;
  std::int64_t total = 0;
  std::int64_t limite = 0;

  bool detAbierto = false;
  PurchaseInvoice det;
  bool confAbierto = false;
  PurchaseInvoice conf;  // the one to be deleted
  std::string confError;
  compForm form;
};

void compEntrar(App& a);
void compReiniciarVista(App& a);

// A failure empties the list and stays on the page it was on.
void compCargar(App& a, std::int64_t page);

// The current page always counts, whatever total the service reports.
std::int64_t compTotalPaginas(const comprasState& s);

std::string nombreProveedor(const PurchaseInvoice& purchase);

bool clickCompras(App& a, const Pulsacion& p);
void paintCompras(App& a, Lienzo& c, Rect view);

}  // namespace billing
