/*
 * Loads the latest sales, filters them, adds up their figures and answers the clicks of the
 * history page. Loading fills the sales and drops the cached summary, which is built again when
 * next asked for. The summary holds indexes into the loaded sales, so whatever replaces that list
 * must also reset it. Clicks go to an open filter list first, then to the page's own buttons, and
 * last to the buttons of the rows.
 */
#include "records/sales_history.h"

#include <fmt/core.h>

#include <utility>

#include "app/navigation.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/clock.h"
#include "records/return_wizard.h"
#include "records/sale_detail.h"
#include "ui/cards.h"

namespace records {
namespace {

constexpr int maxVentas = 200;
// The empty key means no filter. The others are compared with the normalized payment method, so
// they must be written in that form.
constexpr std::string_view metodosVenta[]{"", "cash", "card", "transfer", "bizum", "morosos"};

Opciones opcionesMetodo() {
  Opciones options;
  for (const std::string_view key : metodosVenta) {
    options.push_back({std::string(key), key.empty() ? "Todos los métodos" : pagoVentaDef(key).texto});
  }
  return options;
}

Opciones opcionesPeriodo() {
  Opciones options;
  // An option's value is its position in the list, and `salesValorDD` turns the chosen period into
  // the same number. The labels must therefore keep the order of the enumerators of `Periodo`.
  for (const std::string_view label : periodosVenta) options.push_back({itoa(std::ssize(options)), std::string(label)});
  return options;
}

std::string textoBuscable(const salesState& s, const Sale& sale) {
  return fmt::format("{} {} {} {}", sale.numero(), sale.cliente(), salesBarberoNombre(s, sale.BarberID),
                     pagoVentaDef(sale.PaymentMethod).texto);
}

std::vector<std::size_t> salesFiltradas(const salesState& s) {
  const std::string_view search = trim(s.filtros.busqueda);
  std::vector<std::size_t> passing;
  for (std::size_t i = 0; i < s.ventas.size(); ++i) {
    const Sale& sale = s.ventas[i];
    // The cheap tests come first, and the searchable text is put together only for sales that pass
    // them when there is something to search for.
    if (!s.filtros.metodo.empty() && normalized(sale.PaymentMethod) != s.filtros.metodo) continue;
    if (!filtroPeriodoOK(sale.fecha(), s.filtros.periodo)) continue;
    if (search.empty() || contiene(textoBuscable(s, sale), search)) passing.push_back(i);
  }
  return passing;
}

EstadisticasVentas salesEstadisticas(std::span<const Sale> sales) {
  const std::string today = fechaHoy();
  const std::string monday = inicioSemanaISO();
  const std::string firstOfMonth = inicioMesISO();
  EstadisticasVentas figures;
  for (const Sale& sale : sales) {
    const std::string day = sale.fecha();
    // Days are compared as text, which needs the year first and fixed widths. Sales dated after
    // today count nowhere. The week and the month are tested apart because a week can span two
    // months: on Wednesday the 2nd, a sale of Monday the 30th adds to the week but not to the
    // month.
    if (!sale.completada() || day > today) continue;
    if (day == today) figures.hoy.sumar(sale.Total);
    if (day >= monday) figures.semana.sumar(sale.Total);
    if (day >= firstOfMonth) figures.mes.sumar(sale.Total);
  }
  return figures;
}

void clickListaFiltro(App& a, const Pulsacion& p) {
  auto& s = *a.ui.sales;
  // The key is copied before the click is handed to the list, so the choice below does not depend
  // on what that call leaves in `fdd`.
  const std::string list = s.fdd.clave;
  const auto value = s.fdd.elegir(p, "sal-ddopt:", salesOpcionesDD(list));
  if (!value) return;
  if (list == "metodo") {
    s.filtros.metodo = *value;
  } else {
    s.filtros.periodo = static_cast<Periodo>(p.dato);
  }
  // The new result may be much shorter, so the page goes back to its top.
  a.ui.vscroll = 0;
}

bool clickFila(App& a, const Pulsacion& p) {
  if (const auto viewed = p.tras("sal-ver:")) {
    salesVerDetalle(a, *viewed);
  } else if (const auto printed = p.tras("sal-imprimir:")) {
    salesImprimirPorID(a, *printed);
  } else if (const auto returned = p.tras("sal-anular:")) {
    devIniciar(a, *returned);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void salesEntrar(App& a) {
  a.ui.sales->detAbierto = false;
  a.ui.sales->fdd.cerrar();
  salesCargar(a);
}

void salesCargar(App& a) {
  auto& s = *a.ui.sales;
  // A failed load empties the list, so old sales are not shown as current. Barbers are asked for
  // only once the sales have arrived, and if that second call fails the names already held stay in
  // use.
  if (!s.carga.recibir(a.cliente->Ventas(maxVentas), s.ventas)) {
    s.ventas.clear();
  } else if (auto barbers = a.cliente->Barbers()) {
    s.barberos = std::move(*barbers);
  }
  s.resumen.reset();
}

const ResumenVentas& salesResumen(salesState& s) {
  const std::string today = fechaHoy();
  // The day is part of the key because the figures and the period filter depend on it, so a page
  // left open past midnight is worked out again. The reference returned lasts until the next
  // rebuild or load.
  if (!s.resumen || s.resumen->filtros != s.filtros || s.resumen->dia != today) {
    s.resumen = {s.filtros, today, salesFiltradas(s), salesEstadisticas(s.ventas)};
  }
  return *s.resumen;
}

std::string salesBarberoNombre(const salesState& s, std::string_view id) {
  const Barber* barber = isBlank(id) ? nullptr : buscarPorID(s.barberos, trim(id));
  return barber != nullptr ? barber->Name : "";
}

const Opciones& salesOpcionesDD(std::string_view list) {
  static const Opciones methods = opcionesMetodo();
  static const Opciones periods = opcionesPeriodo();
  return list == "metodo" ? methods : periods;
}

std::string salesValorDD(const salesState& s, std::string_view list) {
  return list == "metodo" ? s.filtros.metodo : itoa(std::to_underlying(s.filtros.periodo));
}

std::string& salesBusqueda(App& a) {
  return a.ui.sales->filtros.busqueda;
}

bool salesRuedaDD(App& a, Wheel wheel) {
  Desplegable& list = a.ui.sales->fdd;
  return desplazarDD(list, wheel, salesOpcionesDD(list.clave).size());
}

bool clickVentas(App& a, const Pulsacion& p) {
  auto& s = *a.ui.sales;
  // While a list is open it takes the click, wherever it lands, so nothing beneath it reacts.
  if (s.fdd.abierto()) {
    clickListaFiltro(a, p);
  } else if (!p.hit) {
    desenfocar(a, "sal-buscar");
  } else if (p.id == "sal-nuevo") {
    ir(a, "sales/pos");
  } else if (p.id == "sal-refrescar") {
    salesCargar(a);
    avisarRecarga(a, s.carga, "Ventas actualizadas.");
  } else if (p.id == "sal-reintentar") {
    salesCargar(a);
  } else if (p.id == "sal-buscar") {
    enfocar(a, p.id);
  } else if (p.id == "sal-metodo") {
    s.fdd.abrir("metodo");
  } else if (p.id == "sal-periodo") {
    s.fdd.abrir("periodo");
  } else if (p.id == "sal-limpiar") {
    s.filtros = {};
    a.ui.vscroll = 0;
  } else {
    return clickFila(a, p);
  }
  return true;
}

}  // namespace records
