// The dialog in which a sales document is written or corrected.
#pragma once

#include "app/registry.h"
#include "billing/document_form.h"
#include "ui/dropdown.h"

namespace billing {

struct facForm : FormDocumento {
  std::string id;  // empty for a new document
  std::string tipo;
  std::string estado;
  std::string nombre;
  std::string dir;
  Desplegable dd;

  // The form does not show these; a save sends them back so that they are not lost.
  std::string vencimiento;
  std::string condiciones;

  double impuesto() const;
  double total() const;
};

void facNuevo(App& a);
void facEditar(App& a, std::string id);

Superposicion dialogoFacForm();

}  // namespace billing
