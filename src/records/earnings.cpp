/*
 * Turns the loaded sales into the figures of the earnings screen and handles its clicks.
 * `profitCargar` replaces the data and drops the cached summary, whereas a pill just changes the
 * filter and scrolls to the top. The next `profitResumen` notices the gap or the mismatch and has
 * `resumir` filter, group and add up the sales anew. `Ventas` holds pointers into
 * `profitState::ventas`, so such a list is good only until those sales are replaced; the summary
 * keeps names and sums of its own.
 */
#include "records/earnings.h"

#include <algorithm>
#include <map>

#include "api/display.h"
#include "base/text.h"
#include "platform/clock.h"
#include "ui/cards.h"

namespace records {
namespace {

constexpr int maxVentas = 500;

using Ventas = std::vector<const Sale*>;

Ventas profitFiltradas(const profitState& s, Periodo period) {
  Ventas counted;
  for (const Sale& sale : s.ventas) {
    if (normalized(sale.Status) != "refunded" && filtroPeriodoOK(sale.fecha(), period)) counted.push_back(&sale);
  }
  return counted;
}

// Groups with equal totals keep the order of their first sales.
std::vector<GrupoVentas> agrupar(const Ventas& sales, auto keyOf, auto nameOf) {
  std::vector<GrupoVentas> groups;
  std::map<std::string, std::size_t> places;
  for (const Sale* sale : sales) {
    // A new key gets the index of the group about to be appended. Sales of a for 10, b for 30 and
    // a for 5 put a at 0 and b at 1, with sums of 15 and 30, and the sort then brings b to the
    // front. The indexes hold only until that sort.
    const auto [place, isNew] = places.try_emplace(keyOf(*sale), groups.size());
    if (isNew) groups.push_back({nameOf(place->first)});
    groups[place->second].suma.sumar(sale->Total);
  }
  std::ranges::stable_sort(groups, std::greater{}, [](const GrupoVentas& group) { return group.suma.total(); });
  return groups;
}

std::vector<GrupoVentas> profitPorBarbero(const Ventas& sales, const std::vector<Barber>& barbers) {
  const auto nameOf = [&](const std::string& id) -> std::string {
    if (id.empty()) return "Sin asignar";
    const Barber* barber = buscarPorID(barbers, id);
    return barber != nullptr ? barber->Name : "Barbero";
  };
  return agrupar(sales, [](const Sale& sale) { return trimmed(sale.BarberID); }, nameOf);
}

std::vector<GrupoVentas> profitPorMetodo(const Ventas& sales) {
  // A sale that names no method goes with those paid by "otro".
  const auto keyOf = [](const Sale& sale) { return orElse(normalized(sale.PaymentMethod), "otro"); };
  const auto nameOf = [](const std::string& key) { return key == "otro" ? "Otro" : pagoVentaDef(key).texto; };
  return agrupar(sales, keyOf, nameOf);
}

UltimosDias profitUltimos7(const profitState& s) {
  const Ventas sales = profitFiltradas(s, Periodo::sieteDias);
  UltimosDias days;
  // Decremented before use, so the first of the 7 entries is 6 days ago and the last is 0, today.
  int daysAgo = static_cast<int>(days.size());
  for (GrupoVentas& group : days) {
    const std::string day = diasAtrasISO(--daysAgo);
    group.nombre = diaSemanaCortoISO(day);
    for (const Sale* sale : sales) {
      if (sale->fecha() == day) group.suma.sumar(sale->Total);
    }
  }
  return days;
}

ResumenGanancias resumir(const profitState& s) {
  const Ventas sales = profitFiltradas(s, s.filtro);
  Suma income;
  for (const Sale* sale : sales) income.sumar(sale->Total);
  return {s.filtro, fechaHoy(), income, profitPorBarbero(sales, s.barberos), profitPorMetodo(sales), profitUltimos7(s)};
}

}  // namespace

void profitCargar(App& a) {
  auto& s = *a.ui.profit;
  std::vector<Sale> sales;
  // The sales wait in a local until the barbers have arrived too, so when either call fails the
  // old sales and their summary stay.
  if (!s.carga.recibir(a.cliente->Ventas(maxVentas), sales) || !s.carga.recibir(a.cliente->Barbers(), s.barberos))
    return;
  s.ventas = std::move(sales);
  s.resumen.reset();
  // A failure here goes unreported and leaves the former count.
  if (const auto services = a.cliente->Services()) {
    s.servicios = std::ranges::count_if(*services, [](const Service& service) { return service.IsActive != 0; });
  }
}

const ResumenGanancias& profitResumen(profitState& s) {
  if (!s.resumen || s.resumen->filtro != s.filtro || s.resumen->dia != fechaHoy()) s.resumen = resumir(s);
  return *s.resumen;
}

bool clickGanancias(App& a, const Pulsacion& p) {
  auto& s = *a.ui.profit;
  const auto* pill = std::ranges::find(pildorasPeriodo, p.id, &PildoraPeriodo::id);
  if (pill != std::end(pildorasPeriodo)) {
    s.filtro = pill->periodo;
    a.ui.vscroll = 0;
  } else if (p.id == "pro-refrescar") {
    profitCargar(a);
    avisarRecarga(a, s.carga, "Ganancias actualizadas.");
  } else if (p.id == "pro-reintentar") {
    profitCargar(a);
  } else {
    // A click that hit nothing counts as handled; an unknown id does not.
    return !p.hit;
  }
  return true;
}

}  // namespace records
