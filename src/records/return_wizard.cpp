/*
 * Runs the return of a sale through its steps, driven by clicks and keys. `devNueva` opens the
 * list and `devSeleccionar` moves on to the reason, while `devIniciar` goes straight there;
 * `devConfirmar` sends the return and closes. The state lives in `ui.dev->asistente`, which each
 * change of step replaces as a whole, so no typed text or old error carries over. Typed characters
 * count only when both the step and the focus fit the field.
 */
#include "records/return_wizard.h"

#include <fmt/core.h>

#include "api/display.h"
#include "base/text.h"
#include "records/returns.h"
#include "records/sales_history.h"
#include "ui/table.h"

namespace records {
namespace {

constexpr int maxVentas = 100;
constexpr int maxBuscar = 60;
constexpr int maxMotivo = 200;

// Answers indexes into `w.ventas`, so it has to run again whenever the sales or the search change.
// A blank search lets every sale through.
std::vector<std::size_t> devVentasFiltradas(const AsistenteDevolucion& w) {
  const std::string_view search = trim(w.buscar);
  const auto matches = [&](const Sale& sale) {
    return contiene(fmt::format("{} {} {}", sale.numero(), sale.cliente(), fechaCortaISO(sale.CreatedAt)), search);
  };
  std::vector<std::size_t> passing;
  for (std::size_t i = 0; i < w.ventas.size(); ++i) {
    if (search.empty() || matches(w.ventas[i])) passing.push_back(i);
  }
  return passing;
}

bool escribiendoBusqueda(const App& a) {
  return a.ui.dev->asistente.paso == Paso::elegir && a.ui.focus == "dev-buscar";
}

bool escribiendoMotivo(const App& a) {
  return a.ui.dev->asistente.paso == Paso::confirmar && a.ui.focus == "dev-motivo";
}

void devCerrar(App& a) {
  a.ui.dev->asistente = {};
  enfocar(a, "");
}

// `sale` comes by value because the assignment destroys the old assistant, its list of sales
// included.
void pedirMotivo(App& a, Sale sale) {
  a.ui.dev->asistente = {.paso = Paso::confirmar, .sel = std::move(sale)};
  enfocar(a, "dev-motivo");
}

// The sale is read again, for its lines and because another terminal may have returned it meanwhile.
void devSeleccionar(App& a, std::string id) {
  auto& w = a.ui.dev->asistente;
  // An id that is not in the list on offer is dropped without a message.
  if (buscarPorID(w.ventas, id) == nullptr) return;
  auto sale = a.cliente->VentaDetalle(id);
  if (!sale) {
    w.errMsg = sale.error();
  } else if (!sale->completada()) {
    w.errMsg = "Esta venta ya fue devuelta";
  } else {
    pedirMotivo(a, std::move(*sale));
  }
}

void devConfirmar(App& a) {
  auto& w = a.ui.dev->asistente;
  if (isBlank(w.motivo)) {
    w.errMsg = "El motivo de la devolución es obligatorio";
    enfocar(a, "dev-motivo");
    return;
  }
  if (const Result<> returned = a.cliente->DevolverVenta(w.sel.ID, trim(w.motivo)); !returned) {
    w.errMsg = returned.error();
    return;
  }
  // Has to come before `devCerrar`, which empties `w` and with it the sale's number.
  estado(a, "Venta " + w.sel.numero() + " devuelta correctamente.");
  devCerrar(a);
  // The screen behind is loaded again, as it may still show the state before the return.
  if (a.ui.ruta == "sales") salesCargar(a);
  if (a.ui.ruta == "sales/returns") devCargar(a);
}

}  // namespace

void devNueva(App& a) {
  auto sales = a.cliente->Ventas(maxVentas);
  if (!sales) return estado(a, "No se pudieron cargar las ventas: " + sales.error());
  // The limit applies before this, so fewer than 100 may be left to choose from.
  std::erase_if(*sales, [](const Sale& sale) { return !sale.completada(); });

  auto& w = a.ui.dev->asistente;
  w = {.paso = Paso::elegir, .ventas = std::move(*sales)};
  w.filtradas = devVentasFiltradas(w);
  enfocar(a, "dev-buscar");
}

void devIniciar(App& a, const std::string& id) {
  auto sale = a.cliente->VentaDetalle(id);
  if (!sale) return estado(a, "No se pudo cargar la venta: " + sale.error());
  if (!sale->completada()) return estado(a, "Esta venta ya fue devuelta.");
  pedirMotivo(a, std::move(*sale));
}

void clickDevModal(App& a, const Pulsacion& p) {
  if (p.id == "dev-cerrar" || p.id == "dev-cancelar" || p.id == "dev-velo") {
    devCerrar(a);
  } else if (p.id == "dev-buscar" || p.id == "dev-motivo") {
    enfocar(a, p.id);
  } else if (p.id == "dev-confirmar") {
    devConfirmar(a);
  } else if (const auto id = p.tras("dev-sel:")) {
    devSeleccionar(a, *id);
  }
}

void devTeclaEspecial(App& a, Key key) {
  const auto& w = a.ui.dev->asistente;
  const bool choosing = w.paso == Paso::elegir;
  if (key == Key::escape) {
    devCerrar(a);
  } else if (key == Key::tab || key == Key::shiftTab) {
    const std::string_view field = choosing ? "dev-buscar" : "dev-motivo";
    // While choosing, Tab switches the focus of the search on and off; at the reason it always
    // sets it.
    enfocar(a, escribiendoBusqueda(a) ? "" : field);
  } else if (!choosing) {
    // Any key but Escape and the two Tabs gets this far: it confirms, or while choosing takes the
    // first match.
    devConfirmar(a);
  } else if (!w.filtradas.empty()) {
    devSeleccionar(a, w.ventas[w.filtradas.front()].ID);
  }
}

void devTeclea(App& a, char32_t character) {
  auto& w = a.ui.dev->asistente;
  if (escribiendoBusqueda(a) && teclear(w.buscar, character, maxBuscar)) {
    w.filtradas = devVentasFiltradas(w);
    // The former offset could lie beyond the end of a shorter list.
    w.listaScroll = 0;
  }
  if (escribiendoMotivo(a) && teclear(w.motivo, character, maxMotivo)) w.errMsg.clear();
}

void devBorrar(App& a) {
  auto& w = a.ui.dev->asistente;
  if (escribiendoBusqueda(a)) {
    borrarUltimo(w.buscar);
    w.filtradas = devVentasFiltradas(w);
  }
  if (escribiendoMotivo(a)) borrarUltimo(w.motivo);
}

void devRueda(App& a, Wheel wheel) {
  auto& w = a.ui.dev->asistente;
  const int overflow = altoFilas(w.filtradas.size(), altoFilaAsistente) - altoListaAsistente;
  desplazar(w.listaScroll, wheel, altoFilaAsistente, overflow);
}

}  // namespace records
