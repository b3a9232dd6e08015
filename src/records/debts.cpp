/*
 * Loads the debts and the payments and carries a collection through: `debAbrirPago` copies the
 * sale into the state and opens the dialog, `debPagar` sends the charge and, once it is accepted,
 * closes the dialog and loads both lists again.
 */
#include "records/debts.h"

#include <fmt/core.h>

#include "ui/cards.h"

namespace records {
namespace {

// Both lists are replaced, or neither.
void debCargar(App& a) {
  auto& s = *a.ui.deu;
  DebtsResp owed;
  // The debts wait in `owed` until the payments have arrived, so a failed second request leaves
  // the old debts in place. When the first fails, the second is not sent.
  if (s.carga.recibir(a.cliente->DeudasLista(), owed) && s.carga.recibir(a.cliente->DeudasPagadas(), s.pagadas)) {
    s.deudas = std::move(owed);
  }
}

void debAbrirPago(App& a, std::string_view id) {
  auto& s = *a.ui.deu;
  for (const DebtCliente& customer : s.deudas.ByCustomer) {
    if (const Sale* sale = buscarPorID(customer.Sales, id)) {
      s.pagoVenta = *sale;
      s.pagoError.clear();
      s.pagoAbierto = true;
      return;
    }
  }
  estado(a, "Deuda no encontrada.");
}

void debPagar(App& a, std::string_view method) {
  auto& s = *a.ui.deu;
  if (const Result<> paid = a.cliente->PagarDeuda(s.pagoVenta.ID, method); !paid) {
    // The dialog stays open with the error, so another try needs no new search for the debt.
    s.pagoError = paid.error();
    return;
  }
  debCerrarPago(a);
  // Closing clears only the flag and the error, so the sale's number can still be read here.
  estado(a, fmt::format("Deuda {} cobrada correctamente ({}).", s.pagoVenta.numero(), pagoVentaDef(method).texto));
  debCargar(a);
}

}  // namespace

void debEntrar(App& a) {
  debCerrarPago(a);
  debCargar(a);
}

bool clickDeudas(App& a, const Pulsacion& p) {
  if (p.id == "deu-refrescar") {
    debCargar(a);
    avisarRecarga(a, a.ui.deu->carga, "Deudas actualizadas.");
  } else if (p.id == "deu-reintentar") {
    debCargar(a);
  } else if (const auto id = p.tras("deu-pagar:")) {
    debAbrirPago(a, *id);
  } else {
    return !p.hit;
  }
  return true;
}

void debCerrarPago(App& a) {
  a.ui.deu->pagoAbierto = false;
  a.ui.deu->pagoError.clear();
}

void clickPagoModal(App& a, const Pulsacion& p) {
  if (p.id == "deu-pago-cash") {
    debPagar(a, "cash");
  } else if (p.id == "deu-pago-card") {
    debPagar(a, "card");
  } else if (p.id == "deu-pago-velo" || p.id == "deu-pago-cancelar") {
    debCerrarPago(a);
  }
}

}  // namespace records
