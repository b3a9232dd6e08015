// The dialog in which a purchase is recorded by hand. Its lines are free text and add nothing to the stock.
#pragma once

#include "app/registry.h"
#include "billing/document_form.h"

namespace billing {

struct compForm : FormDocumento {
  std::string supplier;
  std::string numero;
  std::string iva;  // of the whole invoice, in euros

  double impuesto() const;  // 0 while `iva` is no valid amount
  double total() const;
};

void compNuevo(App& a);

Superposicion dialogoCompForm();

}  // namespace billing
