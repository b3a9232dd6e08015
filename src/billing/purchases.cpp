#include "billing/purchases.h"

namespace billing {
namespace {

constexpr int porPagina = 20;

}  // namespace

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

}  // namespace billing
