/*
 * Loads the page of returned sales and handles the clicks on it and on the detail view. A new page
 * number is stored first, since `devCargar` asks for whatever `pagina` holds. The detail is read
 * by id into `ver`, apart from the page, so a reload leaves it alone. `devEntrar` starts from an
 * emptied state.
 */
#include "records/returns.h"

namespace records {
namespace {

constexpr int porPagina = 15;

void irAPagina(App& a, std::int64_t page) {
  a.ui.dev->pagina = page;
  a.ui.vscroll = 0;
  devCargar(a);
}

void devVer(App& a, const std::string& id) {
  auto sale = a.cliente->VentaDetalle(id);
  if (!sale) return estado(a, "No se pudo cargar la devolución: " + sale.error());
  a.ui.dev->ver = std::move(*sale);
  a.ui.dev->verAbierto = true;
}

}  // namespace

void devEntrar(App& a) {
  a.ui.dev.vaciar();
  devCargar(a);
}

void devCargar(App& a) {
  auto& s = *a.ui.dev;
  s.carga.recibir(a.cliente->DevolucionesLista(s.pagina, porPagina), s.datos);
}

// Never less than 1: with a limit of 15, no rows give 0 / 15 + 1 = 1, 30 rows give 2 and 31 give
// 3. A total below the number of rows received yields to that number, and a limit that is not
// positive yields to `porPagina`.
std::int64_t devTotalPaginas(const RefundsResp& answer) {
  const std::int64_t limit = answer.Pagination.Limit > 0 ? answer.Pagination.Limit : porPagina;
  const auto rows = std::max<std::int64_t>({answer.Pagination.Total, std::ssize(answer.Data), 1});
  return (rows - 1) / limit + 1;  // rounds up without overflowing
}

bool clickDevoluciones(App& a, const Pulsacion& p) {
  auto& s = *a.ui.dev;
  if (!p.hit) {
    enfocar(a, "");
  } else if (p.id == "dev-nueva") {
    devNueva(a);
  } else if (p.id == "dev-refrescar") {
    devCargar(a);
    avisarRecarga(a, s.carga, "Devoluciones actualizadas.");
  } else if (p.id == "dev-reintentar") {
    devCargar(a);
  } else if (p.id == "dev-pag-prev") {
    if (s.pagina > 1) irAPagina(a, s.pagina - 1);
  } else if (p.id == "dev-pag-next") {
    if (s.pagina < devTotalPaginas(s.datos)) irAPagina(a, s.pagina + 1);
  } else if (const auto id = p.tras("dev-ver:")) {
    devVer(a, *id);
  } else {
    return false;
  }
  return true;
}

void clickDevVer(App& a, const Pulsacion& p) {
  if (p.id == "dev-ver-cerrar" || p.id == "dev-ver-velo") a.ui.dev->verAbierto = false;
}

}  // namespace records
