/*
 * Turns clicks, wheel and Escape into changes of the counter's state. clickPOS gives an open
 * dropdown the first say, then passes numbered zones to the handlers in itemZones and the
 * remaining ids to pulsarControl. The numbers are positions in lists or enum values that the
 * painting code put into the zones, so both sides have to agree on them. In the same way
 * posElegirOpcion reads back the rows that posOpciones lays out.
 */
#include "pos/counter.h"

#include "app/server_dialog.h"
#include "pos/caches.h"
#include "pos/cart.h"
#include "pos/checkout.h"
#include "pos/panels.h"
#include "pos/printer_dialog.h"

namespace pos {
namespace {

// A copy of the record that a zone's number names, if the list still has it.
template <class List>
std::optional<typename List::value_type> elemento(const List& list, int index) {
  // The number comes from a painted zone and the list may have shrunk since, so an index outside
  // it gives nothing.
  return index >= 0 && index < std::ssize(list) ? std::optional(list[index]) : std::nullopt;
}

void elegirPestana(App& a, int index) {
  const auto tab = static_cast<Pestana>(index);
  // paintPOSTabs leaves this tab out for employees; the check holds the same rule for the click
  // itself.
  if (tab == Pestana::productos && esEmpleado(a)) return;
  a.ui.pos->tab = tab;
  enfocar(a, "");
}

void elegirPago(App& a, int index) {
  posState& s = *a.ui.pos;
  s.pago = static_cast<Pago>(index);
  // Any other method drops the cash entered, so coming back to cash starts from nothing.
  if (s.pago != Pago::efectivo) s.vaciarEfectivo();
}

void abrirDesplegable(posState& s, std::string_view list) {
  s.desplegable.abrir(s.desplegable.clave == list ? "" : list);
}

void posElegirOpcion(App& a, int row) {
  posState& s = *a.ui.pos;
  if (s.desplegable.clave == "barbero") {
    // Barbers have no extra first row, so here the row is the index itself.
    if (const auto barber = elemento(a.posBarberos, row)) {
      s.barberoID = barber->ID;
      estado(a, "Cobrando como: " + barber->Name);
    }
  } else if (s.desplegable.abierto() && row == 0) {
    // Row 0 is "Consumidor Final", which pushes the customers down by one: row 3 is
    // posClientes[2].
    s.clienteID.clear();
  } else if (const auto customer = elemento(a.posClientes, row - 1); customer && s.desplegable.abierto()) {
    s.olvidarCliente();
    s.clienteID = customer->ID;
    estado(a, "Cliente: " + customer->Name);
  }
  // Closes even if the row no longer matches a record and nothing was chosen.
  s.desplegable.cerrar();
}

void pulsarServicio(App& a, int index) {
  if (const auto service = elemento(a.modeloServicios.items, index)) elegirServicio(a, *service);
}

void unoMas(App& a, int index) {
  if (const auto product = elemento(a.posProductos, index)) anadirProducto(a, *product);
}

void unoMenos(App& a, int index) {
  if (const auto product = elemento(a.posProductos, index)) quitarProducto(a, *product);
}

void pulsarBillete(App& a, int index) {
  // The index becomes a key of the counts, so one outside the denominations has to stop here. A
  // right click takes one away.
  if (!elemento(denomsPOS(a), index)) return;
  contarBillete(*a.ui.pos, index, a.ui.clickDer ? -1 : 1);
  estado(a, "");
}

void cargarCita(App& a, int index) {
  if (const auto appointment = elemento(a.posCitas, index)) cargarCitaEnCarrito(a, *appointment);
}

// The zones that stand for an item of a list, by the prefix of their ids.
constexpr std::pair<std::string_view, void (*)(App&, int index)> itemZones[] = {
    {"pos-tab:", elegirPestana},  {"svc:", pulsarServicio},  {"pos-prod:", unoMas},
    {"pos-mas:", unoMas},         {"pos-menos:", unoMenos},  {"pos-quitar:", quitarLineaPOS},
    {"pos-dd:", posElegirOpcion}, {"pos-pago:", elegirPago}, {"pos-bi:", pulsarBillete},
    {"pos-cita:", cargarCita},
};

// Answers false for an id it doesn't know, which clickPOS hands on to its caller.
bool pulsarControl(App& a, std::string_view id) {
  posState& s = *a.ui.pos;
  if (id == "cobrar") {
    cobrar(a);
  } else if (id == "buscar" || id == "bprod" || id == "pos-cli-nombre" || id == "pos-cli-tel") {
    // The focus takes the zone's id, which has to match an id in posCampos; a new field needs an
    // entry in both places.
    enfocar(a, id);
  } else if (id == "pos-recibido") {
    estado(a, "");
    enfocar(a, id);
  } else if (id == "pos-limpiar") {
    s.vaciarEfectivo();
    estado(a, "");
  } else if (id == "pos-quitar-servicio") {
    s.quitarServicio();
  } else if (id == "pos-vaciar") {
    s.vaciarCarrito();
    estado(a, "Carrito vaciado.");
  } else if (id == "pos-refrescar") {
    recargarCitas(a);
  } else if (id == "pos-impresora") {
    configurarImpresora(a);
  } else if (id == "pos-servidor") {
    configurarServidor(a);
  } else {
    return false;
  }
  return true;
}

// Makes a separate plain function for each member, so posCampos can name the text of a field
// without capturing anything. The reference is to the live state.
template <std::string posState::* text>
std::string& campo(App& a) {
  return (*a.ui.pos).*text;
}

}  // namespace

bool clickPOS(App& a, const Pulsacion& p) {
  posState& s = *a.ui.pos;
  const auto item = std::ranges::find_if(itemZones, [&](const auto& zone) { return p.id.starts_with(zone.first); });
  // Comes before the closing branch, so that pressing another list's button switches lists in one
  // click.
  if (const auto list = p.tras("pos-sel-")) {
    abrirDesplegable(s, *list);
  } else if (s.desplegable.abierto() && !p.id.starts_with("pos-dd:")) {
    // With a list open, a click elsewhere only closes it and doesn't reach the control underneath.
    s.desplegable.cerrar();
  } else if (!p.hit) {
    enfocar(a, "");
  } else if (item != std::end(itemZones)) {
    item->second(a, p.dato);
  } else {
    return pulsarControl(a, p.id);
  }
  return true;
}

Opciones posOpciones(const App& a) {
  Opciones options;
  if (a.ui.pos->desplegable.clave == "barbero") {
    for (const Barber& barber : a.posBarberos) options.push_back({barber.ID, barber.Name});
    return options;
  }
  // One row ahead of the customers; posElegirOpcion counts on it.
  options.push_back({"", "Consumidor Final"});
  for (const Customer& customer : a.posClientes) {
    options.push_back({customer.ID, customer.Phone.empty() ? customer.Name : customer.Name + " - " + customer.Phone});
  }
  return options;
}

bool posRueda(App& a, Wheel wheel) {
  Desplegable& list = a.ui.pos->desplegable;
  // The limit is the index of the last row: 12 customers and "Consumidor Final" make 13 rows, so
  // 12.
  if (list.abierto()) desplazar(list.scroll, wheel, 1, static_cast<int>(posOpciones(a).size()) - 1);
  return list.abierto();
}

bool posEscape(App& a) {
  // Resets the whole dropdown, scroll included, and answers whether the old one was open.
  return std::exchange(a.ui.pos->desplegable, {}).abierto();
}

void posAntesDeIr(App& a) {
  // elegirPestana only stops clicks; this moves an employee off a products tab that was already
  // set.
  if (esEmpleado(a) && a.ui.pos->tab == Pestana::productos) a.ui.pos->tab = Pestana::servicio;
}

std::vector<CampoTexto> posCampos() {
  // Typing a name drops the picked customer's id, or the sale would still be booked on that
  // record.
  return {
      {.id = "buscar", .texto = campo<&posState::busServicio>},
      {.id = "bprod", .texto = campo<&posState::busProducto>},
      {.id = "pos-cli-nombre",
       .texto = campo<&posState::clienteNom>,
       .alTeclear = [](App& a) { a.ui.pos->clienteID.clear(); }},
      {.id = "pos-cli-tel", .texto = campo<&posState::clienteTel>},
      {.id = "pos-recibido", .texto = campo<&posState::recibido>, .filtro = soloDecimalChar},
  };
}

}  // namespace pos
