/*
 * Holds the rules of the sale in progress: what enters the cart, what it costs and how much cash
 * was received. The changes act on the state in a.ui.pos, and most report on the status line.
 * Amounts are not stored: lineasCarrito gathers the lines from that state, totales adds them up,
 * and recibidoPOS works out the cash from the counted notes or the typed text.
 */
#include "pos/cart.h"

#include <fmt/core.h>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "pos/caches.h"

namespace pos {
namespace {

constexpr double generalRate = 21;  // for a line that gives none
constexpr int mostOfOneDenomination = 99;

// Taking s as auto& lets the same search give a mutable iterator to the functions that edit a line
// and a const one to those that read it.
auto lineaDe(auto& s, std::string_view productID) {
  return std::ranges::find(s.productos, productID, &posItem::ProductID);
}

}  // namespace

void elegirServicio(App& a, const Service& service) {
  std::optional<Service>& chosen = a.ui.pos->servicio;
  if (chosen && chosen->ID == service.ID) {
    chosen.reset();
    return estado(a, "Servicio quitado del carrito.");
  }
  chosen = service;
  estado(a, "Servicio elegido: " + service.Name);
}

double cantidadProducto(const posState& s, std::string_view productID) {
  const auto line = lineaDe(s, productID);
  return line == s.productos.end() ? 0 : line->Cantidad;
}

void anadirProducto(App& a, const Product& product) {
  posState& s = *a.ui.pos;
  // The stock is compared with the quantity after adding, not with the one unit asked for. With 2
  // in stock and 2 in the cart, wanted is 3 and the cart stays as it is.
  const double wanted = cantidadProducto(s, product.ID) + 1;
  if (product.Stock <= 0) return estado(a, "Sin stock de " + product.Name + ".");
  if (product.Stock < wanted) {
    return estado(a, fmt::format("Stock insuficiente: solo quedan {} de {}.", fmtStock(product.Stock), product.Name));
  }

  if (const auto line = lineaDe(s, product.ID); line != s.productos.end()) {
    line->Cantidad = wanted;
    return estado(a, fmt::format("{} ×{}", product.Name, fmtStock(wanted)));
  }
  s.productos.push_back({.ProductID = product.ID,
                         .Descripcion = product.Name,
                         .Cantidad = 1,
                         .PrecioUnit = product.SellingPrice,
                         .Tax = product.Tax});
  estado(a, "Añadido: " + product.Name);
}

void quitarProducto(App& a, const Product& product) {
  posState& s = *a.ui.pos;
  const auto line = lineaDe(s, product.ID);
  if (line == s.productos.end()) return;
  line->Cantidad -= 1;
  // A line never stays in the cart at zero: going from 2 to 1 returns here without a message, and
  // going from 1 to 0 erases it.
  if (line->Cantidad > 0) return;
  s.productos.erase(line);
  estado(a, "Producto quitado del carrito.");
}

void quitarLineaPOS(App& a, int line) {
  std::vector<posItem>& lines = a.ui.pos->productos;
  if (line < 0 || line >= std::ssize(lines)) return;
  lines.erase(lines.begin() + line);
  estado(a, "Línea eliminada.");
}

const std::string& nombreDeCita(const Appointment& appointment) {
  return appointment.CustomerNameFull.empty() ? appointment.CustomerName : appointment.CustomerNameFull;
}

void cargarCitaEnCarrito(App& a, const Appointment& appointment) {
  const auto cached = [](const auto& list, const std::string& id) {
    // An appointment may lack an id; an empty one counts as not found without searching.
    return id.empty() ? nullptr : buscarPorID(list, id);
  };
  const std::string& name = nombreDeCita(appointment);
  const Service* service = cached(a.modeloServicios.items, appointment.ServiceID);

  posState& s = *a.ui.pos;
  s.tab = Pestana::servicio;
  s.citaID = appointment.ID;
  s.citaTexto = trimmed(name + " · " + appointment.hora());
  s.productos.clear();
  s.servicio = service != nullptr ? std::optional(*service) : std::nullopt;
  s.clienteID = appointment.CustomerID;
  // A customer outside the cache would otherwise show as nobody while their id is sent.
  s.clienteNom = cached(a.posClientes, appointment.CustomerID) != nullptr ? "" : name;
  s.clienteTel = appointment.CustomerPhone;
  // A barber who is not in the cache leaves the present choice alone, so the selector keeps
  // showing someone it can list.
  if (cached(a.posBarberos, appointment.BarberID) != nullptr) s.barberoID = appointment.BarberID;
  estado(a, "Cita cargada en el carrito: " + name);
}

std::string nombreClientePOS(const App& a) {
  const posState& s = *a.ui.pos;
  const Customer* customer = s.clienteID.empty() ? nullptr : buscarPorID(a.posClientes, s.clienteID);
  return customer != nullptr ? customer->Name : trimmed(s.clienteNom);
}

std::vector<CartLine> lineasCarrito(const posState& s) {
  std::vector<CartLine> lines = s.productos;
  if (s.servicio && s.tab != Pestana::productos) {
    // The service goes in front of the products, in a copy, so the state itself does not change.
    lines.insert(lines.begin(), {.ServiceID = s.servicio->ID,
                                 .Descripcion = s.servicio->Name,
                                 .Cantidad = 1,
                                 .PrecioUnit = s.servicio->Price,
                                 .Tax = s.servicio->Tax});
  }
  return lines;
}

Totales totales(std::span<const CartLine> lines) {
  double total = 0;
  double tax = 0;
  for (const CartLine& line : lines) {
    const double amount = line.Total();
    const double rate = line.Tax > 0 ? line.Tax : generalRate;
    // Takes the tax out of a price that includes it: 12.10 at 21 % is 12.10 - 12.10 / 1.21 = 2.10.
    tax += amount - amount / (1 + rate / 100);
    total += amount;
  }
  total = round2(total);
  tax = round2(tax);
  // Rounding waits until all lines are added. The subtotal comes from the two rounded amounts, so
  // that base and tax add up to the total shown.
  return {.subtotal = round2(total - tax), .tax = tax, .total = total};
}

void contarBillete(posState& s, int denomination, int change) {
  // Indexing creates a missing entry at 0. It must be erased again when the count ends at zero or
  // less, because recibidoPOS takes an empty map to mean that nothing was counted.
  int& count = s.billetes[denomination];
  count = std::min(count + change, mostOfOneDenomination);
  if (count <= 0) s.billetes.erase(denomination);
}

double recibidoPOS(const App& a) {
  const posState& s = *a.ui.pos;
  if (s.billetes.empty()) return numero(s.recibido).value_or(0);

  const auto denominations = denomsPOS(a);
  double counted = 0;
  // The keys are positions in the list from denomsPOS, so counts hold only for the list they were
  // made with. With the euro's own, 2 at index 3 and 1 at index 7 give 2 × 50 + 2 = 102.
  for (const auto& [index, count] : s.billetes) counted += count * denominations[index].Value;
  return round2(counted);
}

}  // namespace pos
