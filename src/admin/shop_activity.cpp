// The service's log of changes, a page at a time.
#include "admin/shop.h"
#include "api/display.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

constexpr int pageSize = 30;
constexpr int pagerHeight = 44;
constexpr catColumna columns[] = {
    {"Fecha", 150}, {"Usuario", 160}, {"Tipo", 110}, {"Acción", 90}, {"Descripción", 0, 3}};

void cargarPagina(App& a, std::int64_t number) {
  adminState& s = *a.ui.adm;
  ActivityResp page;
  if (!s.cargaActividad.recibir(a.cliente->AdminActividad(number, pageSize), page)) return;
  s.act = std::move(page.Data);
  s.actPag = number;
}

void paintCambio(Lienzo& c, const Tabla& table, Rect row, const ActivityRow& change) {
  textoIzq(c, fechaHoraBonita(change.CreatedAt), table.hueco(0, row), 12, Peso::normal, color::text2);
  textoIzq(c, guion(trim(change.UserName)), table.hueco(1, row), 12, Peso::normal, color::text);
  catInsignia(c, table.hueco(2, row).at(0, 11), guion(change.EntityType), color::gray500);
  textoIzq(c, guion(change.Action), table.hueco(3, row), 12, Peso::normal, color::text2);
  textoIzq(c, guion(change.Description), table.hueco(4, row, 22), 12, Peso::normal, color::muted);
}

}  // namespace

void admCargarActividad(App& a) {
  cargarPagina(a, 1);
}

bool clickAdmModificaciones(App& a, const Pulsacion& p) {
  const std::int64_t shown = a.ui.adm->actPag;
  if (p.id == "adm-act-reintentar") cargarPagina(a, shown);
  if (p.id == "adm-act-prev" && shown > 1) cargarPagina(a, shown - 1);
  if (p.id == "adm-act-next") cargarPagina(a, shown + 1);
  return p.id.starts_with("adm-act-");
}

int admAltoModificaciones(const adminState& s) {
  return altoTitular + altoListado(s.act.size()) + pagerHeight;
}

void admPintarModificaciones(Lienzo& c, const adminState& s, Rect page) {
  if (!cargadoOAviso(c, s.cargaActividad, page, "adm-act-reintentar")) return;
  const Rect card = page.at(0, 0, page.w, page.h - pagerHeight);
  listado(c, tarjetaTitulada(c, card, "reloj", "Registro de Modificaciones"), columns, s.act.size(),
          "Sin modificaciones registradas",
          [&](const Tabla& table, std::size_t i, Rect row) { paintCambio(c, table, row, s.act[i]); });

  const Rect pager = card.at(0, card.h + 10, card.w, 34);
  if (s.actPag > 1) botonOutline(c, "adm-act-prev", pager.at(0, 0, 110, pager.h), "‹ Anterior");
  if (s.act.size() == pageSize) botonOutline(c, "adm-act-next", pager.at(120, 0, 110, pager.h), "Siguiente ›");
  textoIzq(c, "Página " + itoa(s.actPag), pager.at(250, 0, 200, pager.h), 12, Peso::normal, color::muted);
}

}  // namespace admin
