/*
 * Loads the latest sales documents, narrows them by type, status and search text, and turns clicks
 * into actions. A load replaces the documents and drops the cached listing; a change of filters
 * leaves the documents alone and takes effect when facFiltradas next compares them. The listing
 * stores positions in the loaded vector, so it must never outlive the documents it was made from.
 */
#include "billing/invoices.h"

#include <fmt/core.h>
#include "base/money.h"
#include "base/text.h"
#include "billing/invoice_detail.h"
#include "billing/state_labels.h"

namespace billing {
namespace {

constexpr int maxDocumentos = 100;

void cerrarDialogos(invoicesState& s) {
  s.detAbierto = false;
  s.vf = {};
  s.form = {};
  s.fdd.cerrar();
}

// "budget" is another name of a quote.
bool esDelTipo(const Invoice& invoice, std::string_view type) {
  const std::string own = invoice.tipo();
  return own == type || (own == "budget" && type == "quote");
}

// The status filter is compared as it stands with the normalized status, so its values have to be
// in normalized form already. The search runs over one string that joins the four texts with
// spaces, so a match may span two of them.
bool pasa(const Invoice& invoice, const facFiltros& filters) {
  if (!filters.tipo.empty() && !esDelTipo(invoice, filters.tipo)) return false;
  if (!filters.estado.empty() && normalized(invoice.Status) != filters.estado) return false;
  const std::string_view search = trim(filters.busqueda);
  return search.empty() || contiene(fmt::format("{} {} {} {}", invoice.numero(), invoice.cliente(), invoice.CustomerNIF,
                                                invoice.VerifactuCSV),
                                    search);
}

facListado listar(std::span<const Invoice> invoices, const facFiltros& filters) {
  facListado list{.filtros = filters};
  for (std::size_t i = 0; i < invoices.size(); ++i) {
    if (!pasa(invoices[i], filters)) continue;
    const std::string status = normalized(invoices[i].Status);
    list.indices.push_back(i);
    list.importe += invoices[i].Total;
    // A document without a status counts as pending. Unpaid, cancelled and confirmed ones enter
    // neither count, so the two need not add up to the size of the listing.
    if (status.empty() || status == "pending" || status == "draft") ++list.pendientes;
    if (status == "paid" || status == "pagada") ++list.pagadas;
  }
  list.importe = round2(list.importe);
  return list;
}

void filtrar(App& a, facFiltros filters) {
  // The scroll goes back to the top because the new listing may be shorter than the current
  // offset.
  a.ui.fac->filtros = std::move(filters);
  a.ui.vscroll = 0;
}

bool clickFila(App& a, const Pulsacion& p) {
  constexpr std::pair<std::string_view, void (*)(App&, std::string)> actions[]{
      {"fac-ver:", facVerDetalle},
      {"fac-editar:", facEditar},
      {"fac-pdf:", facPDF},
      {"fac-vf:", facAbrirVerifactu},
  };
  for (const auto& [prefix, action] : actions) {
    if (const auto id = p.tras(prefix)) {
      action(a, *id);
      return true;
    }
  }
  return false;
}

}  // namespace

void facEntrar(App& a) {
  cerrarDialogos(*a.ui.fac);
  facCargar(a);
}

void facCargar(App& a) {
  auto& s = *a.ui.fac;
  FacturasResp answer;
  s.carga.recibir(a.cliente->FacturasLista(1, maxDocumentos), answer);
  s.facturas = std::move(answer.Data);
  s.filtradas.reset();
}

void facReiniciarVista(App& a) {
  cerrarDialogos(*a.ui.fac);
  a.ui.fac->filtros = {};
}

// The pointer leads into the loaded vector, so the next facCargar invalidates it.
const Invoice* facBuscar(const App& a, std::string_view id) {
  return buscarPorID(a.ui.fac->facturas, id);
}

const facListado& facFiltradas(invoicesState& s) {
  // Compared by value because facBusqueda hands out the search text for editing in place, which
  // does not pass through filtrar.
  if (!s.filtradas || s.filtradas->filtros != s.filtros) s.filtradas = listar(s.facturas, s.filtros);
  return *s.filtradas;
}

const Opciones& facEstadoOpciones() {
  static const Opciones options = [] {
    Opciones all{{"", "Todos los estados"}};
    for (const char* state : {"draft", "pending", "paid", "unpaid", "cancelled", "confirmed"}) {
      all.push_back({state, estadoFacturaDef(state).texto});
    }
    return all;
  }();
  return options;
}

std::string& facBusqueda(App& a) {
  return a.ui.fac->filtros.busqueda;
}

bool facRuedaDD(App& a, Wheel wheel) {
  return desplazarDD(a.ui.fac->fdd, wheel, facEstadoOpciones().size());
}

bool clickFacturas(App& a, const Pulsacion& p) {
  auto& s = *a.ui.fac;
  // An open list takes the click before the controls under it, and the click counts as handled
  // even when no option was chosen.
  if (s.fdd.abierto()) {
    const auto state = s.fdd.elegir(p, "fac-ddopt:", facEstadoOpciones());
    if (state) filtrar(a, {s.filtros.tipo, s.filtros.busqueda, *state});
  } else if (!p.hit) {
    desenfocar(a, "fac-buscar");
  } else if (p.id == "fac-buscar") {
    enfocar(a, p.id);
  } else if (p.id == "fac-nuevo") {
    facNuevo(a);
  } else if (p.id == "fac-refrescar") {
    facCargar(a);
    avisarRecarga(a, s.carga, "Facturación actualizada.");
  } else if (p.id == "fac-reintentar") {
    facCargar(a);
  } else if (p.id == "fac-estado") {
    s.fdd.abrir("estado");
  } else if (p.id == "fac-limpiar") {
    // Clears search and status but stays on the current tab.
    filtrar(a, {.tipo = s.filtros.tipo});
  } else if (const auto type = p.tras("fac-tab:")) {
    filtrar(a, {*type, s.filtros.busqueda, s.filtros.estado});
  } else {
    return clickFila(a, p);
  }
  return true;
}

}  // namespace billing
