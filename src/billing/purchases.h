// The purchases screen: the suppliers' invoices, a page at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "api/purchases.h"
#include "app/app.h"

namespace billing {

struct comprasState {
  Carga carga;
  std::vector<PurchaseInvoice> compras;  // of the current page
  std::int64_t pagina = 1;
  std::int64_t total = 0;
  std::int64_t limite = 0;
};

// A failure empties the list and stays on the page it was on.
void compCargar(App& a, std::int64_t page);

}  // namespace billing
