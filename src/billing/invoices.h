// The invoices screen: the shop's latest sales documents, filtered here.
#pragma once

#include <optional>
#include <string>
#include <vector>
#include "api/invoices.h"
#include "app/app.h"
#include "billing/invoice_form.h"
#include "billing/verifactu.h"

namespace billing {

// Each is empty while it lets everything through.
struct facFiltros {
  std::string tipo;
  std::string busqueda;
  std::string estado;

  friend bool operator==(const facFiltros&, const facFiltros&) = default;
};

// The documents that pass some filters, and their figures.
struct facListado {
  facFiltros filtros;
  std::vector<std::size_t> indices;
  int pendientes = 0;
  int pagadas = 0;
  double importe = 0;
};

struct invoicesState {
  Carga carga;
  std::vector<Invoice> facturas;
  facFiltros filtros;
  std::optional<facListado> filtradas;  // kept by `facFiltradas`
  Desplegable fdd;

  bool detAbierto = false;
  Invoice det;
  vfState vf;
  facForm form;
};

void facEntrar(App& a);
void facCargar(App& a);
void facReiniciarVista(App& a);

// Among the loaded documents; null when it is not there.
const Invoice* facBuscar(const App& a, std::string_view id);

// Worked out again only after a load or a change of filters.
const facListado& facFiltradas(invoicesState& s);

const Opciones& facEstadoOpciones();

std::string& facBusqueda(App& a);
bool facRuedaDD(App& a, Wheel wheel);
bool clickFacturas(App& a, const Pulsacion& p);
void paintFacturas(App& a, Lienzo& c, Rect view);

}  // namespace billing
