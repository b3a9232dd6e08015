/*
 * Keeps the current page of purchases and handles the screen's clicks. Paging, refreshing and
 * retrying go through compCargar, which moves to the requested page only when the answer arrives,
 * so a retry asks again for the page last loaded.
 */
#include "billing/purchases.h"

#include "base/text.h"
#include "billing/import.h"
#include "billing/purchase_detail.h"

namespace billing {
namespace {

constexpr int porPagina = 20;

void irAPagina(App& a, std::int64_t page) {
  // Ignores steps beyond either end, such as "previous" on page 1.
  if (page < 1 || page > compTotalPaginas(*a.ui.comp)) return;
  compCargar(a, page);
  a.ui.vscroll = 0;
}

}  // namespace

void compEntrar(App& a) {
  compReiniciarVista(a);
  a.ui.comp->pagina = 1;
  compCargar(a, 1);
}

void compReiniciarVista(App& a) {
  auto& s = *a.ui.comp;
  s.detAbierto = false;
  s.confAbierto = false;
  s.form = {};
}

void compCargar(App& a, std::int64_t page) {
  auto& s = *a.ui.comp;
  page = std::max<std::int64_t>(page, 1);
  ComprasResp answer;
  if (s.carga.recibir(a.cliente->ComprasLista(page, porPagina), answer)) {
    s.pagina = page;
    s.total = answer.Pagination.Total;
    s.limite = answer.Pagination.Limit;
  }
  s.compras = std::move(answer.Data);
}

std::int64_t compTotalPaginas(const comprasState& s) {
  const std::int64_t limit = s.limite > 0 ? s.limite : porPagina;
  const std::int64_t count = std::max<std::int64_t>({s.total, std::ssize(s.compras), 1});
  // With 41 purchases and a limit of 20 this gives 40 / 20 + 1 = 3. If deleting the only row of
  // page 2 leaves 20, the sum gives 1 but the answer stays 2, so the user can still page back.
  return std::max((count - 1) / limit + 1, s.pagina);
}

std::string nombreProveedor(const PurchaseInvoice& purchase) {
  return orElse(trim(purchase.SupplierName), "Sin proveedor");
}

bool clickCompras(App& a, const Pulsacion& p) {
  auto& s = *a.ui.comp;
  if (p.id == "comp-nueva") {
    compNuevo(a);
  } else if (p.id == "comp-subir") {
    v12ElegirArchivo(a);
  } else if (p.id == "comp-refrescar") {
    compCargar(a, s.pagina);
    avisarRecarga(a, s.carga, "Compras actualizadas.");
  } else if (p.id == "comp-reintentar") {
    compCargar(a, s.pagina);
  } else if (p.id == "comp-pag-prev") {
    irAPagina(a, s.pagina - 1);
  } else if (p.id == "comp-pag-next") {
    irAPagina(a, s.pagina + 1);
  } else if (const auto viewed = p.tras("comp-ver:")) {
    compVerDetalle(a, *viewed);
  } else if (const auto deleted = p.tras("comp-borrar:")) {
    compPedirBorrado(a, *deleted);
  } else {
    // A click on nothing counts as handled; an unknown id does not.
    return !p.hit;
  }
  return true;
}

}  // namespace billing
