/*
 * Charges the cart in one pass. cobrar builds a ticket from the counter's state, checks it,
 * registers the sale with the service, prints the receipt and then clears what was sold. Anything
 * that fails before the sale is registered leaves the cart as it was, while a printing failure
 * only adds a line to the final message. Employees go through a checkout of their own, which sends
 * ids instead of prices.
 */
#include "pos/checkout.h"

#include <fmt/core.h>

#include "api/json.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "pos/printing.h"
#include "pos/receipt.h"

using platform::MessageKind;

namespace pos {
namespace {

// Amounts are doubles, so a total may lie a hair above equal money. This margin lets that pass,
// while a missing cent, 0.01, is still refused.
constexpr double halfACent = 0.005;

// The buyer as copied from the counter. The id is empty when no customer was picked from the list
// or when a name was typed afterwards.
struct Comprador {
  std::string id;
  std::string nombre;
  std::string telefono;
};

// The value of Pago is the index, so metodosPago has to keep the order of that enum.
const MetodoPago& metodoDe(const posState& s) {
  return metodosPago[static_cast<int>(s.pago)];
}

void avisar(App& a, std::string status, MessageKind kind, std::string_view title, std::string_view text) {
  estado(a, std::move(status));
  a.mw->messageBox(kind, title, text);
}

// Says what stands in the way, if anything does.
bool sePuedeCobrar(App& a, const Ticket& ticket) {
  const posState& s = *a.ui.pos;
  const double total = ticket.totales.total;
  // Only the first obstacle is told: an empty ticket, then missing cash, then a missing service.
  if (ticket.lineas.empty()) {
    avisar(a, "No hay nada que cobrar.", MessageKind::warning, "Ticket vacío",
           "Añade un servicio o productos antes de cobrar.");
  } else if (s.pago == Pago::efectivo && total > ticket.recibido + halfACent) {
    const std::string missing = euros(total - ticket.recibido);
    avisar(a, fmt::format("Falta dinero: faltan {}.", missing), MessageKind::warning, "Falta dinero",
           fmt::format("Faltan {} para cobrar {}.", missing, euros(total)));
  } else if (esEmpleado(a) && !s.servicio) {
    // cuerpoBarbero reads the service's id without checking, so an employee's sale must not get
    // past here without one.
    avisar(a, "Selecciona un servicio.", MessageKind::warning, "Falta el servicio",
           "El rol de barbero solo cobra servicios: elige uno en la pestaña Servicio.");
  } else {
    return true;
  }
  return false;
}

Ticket prepararTicket(const App& a) {
  const posState& s = *a.ui.pos;
  Ticket ticket{.titulo = "CORVANDA", .lineas = lineasCarrito(s), .pago = metodoDe(s).etiqueta};
  ticket.totales = totales(ticket.lineas);
  // Only cash has money received and change: 20 for a total of 13.50 gives 6.50. Other methods
  // keep the ticket's defaults.
  if (s.pago == Pago::efectivo) {
    ticket.recibido = recibidoPOS(a);
    ticket.cambio = round2(ticket.recibido - ticket.totales.total);
  }
  return ticket;
}

// No prices: the service prices a barber's sale itself.
Json cuerpoBarbero(const posState& s, const Comprador& buyer) {
  // Needs a chosen service, which sePuedeCobrar has made sure of for employees.
  Json body = Json::object({{"service_id", s.servicio->ID}, {"payment_method", metodoDe(s).claveBarbero}});
  const auto addUnlessEmpty = [&body](std::string_view key, const std::string& value) {
    if (!value.empty()) body[key] = value;
  };
  addUnlessEmpty("customer_id", buyer.id);
  // A known customer goes by id alone; name and phone are sent only when there is no id.
  if (buyer.id.empty()) {
    addUnlessEmpty("customer_name", buyer.nombre);
    addUnlessEmpty("customer_phone", buyer.telefono);
  }
  addUnlessEmpty("appointment_id", s.citaID);
  for (const posItem& item : s.productos) {
    // Lines without a product id are left out, and with no other lines the body gets no "products"
    // at all.
    if (item.ProductID.empty()) continue;
    body["products"].push_back(Json::object({{"product_id", item.ProductID}, {"quantity", item.Cantidad}}));
  }
  return body;
}

Result<SaleResp, FalloPeticion> registrarVenta(App& a, const Ticket& ticket, const Comprador& buyer) {
  const posState& s = *a.ui.pos;
  if (esEmpleado(a)) return a.cliente->CheckoutBarbero(cuerpoBarbero(s, buyer));
  // Bound by position, so reordering the members of the totals would silently swap the amounts
  // sent.
  const auto [subtotal, tax, total] = ticket.totales;
  return a.cliente->CrearVenta(ticket.lineas, metodoDe(s).claveVenta, buyer.id, subtotal, tax, total, buyer.nombre,
                               buyer.telefono);
}

// The service offers no way to tell a repeated sale, so when the request may have reached it, only the cashier can
// keep the customer from paying twice.
void noCobrado(App& a, const FalloPeticion& failure) {
  // Only a delivery known to have failed gets the plain message. Every other outcome is treated as
  // a sale that may exist.
  if (failure.entrega == Entrega::fallida) {
    return avisar(a, "Error al cobrar: " + failure.texto, MessageKind::error, "No se pudo cobrar", failure.texto);
  }
  const std::string_view sales = esEmpleado(a) ? "Mi producción" : "Ventas";
  avisar(a,
         fmt::format("Error al cobrar: puede que la venta haya quedado registrada; búscala en {} antes de volver a "
                     "cobrar ({})",
                     sales, failure.texto),
         MessageKind::error, "No se pudo cobrar",
         fmt::format("{}\n\nPuede que la venta haya quedado registrada: búscala en {} antes de volver a cobrar.",
                     failure.texto, sales));
}

void posCobrado(App& a) {
  posState& s = *a.ui.pos;
  // The barber checkout has completed the appointment, which must not be charged twice.
  if (esEmpleado(a) && !s.citaID.empty()) {
    std::erase_if(a.posCitas, [&](const Appointment& appointment) { return appointment.ID == s.citaID; });
  }
  s.productos.clear();
  // A sale from the products tab leaves a chosen service in place; from the other tabs the service
  // goes with the sale.
  if (s.tab != Pestana::productos) s.quitarServicio();
  s.vaciarEfectivo();
  s.olvidarCliente();
}

// With the service's total, which for a barber's sale may differ from the receipt's.
std::string resumenCobro(const SaleResp& sale, const Ticket& ticket, Pago payment, const Comprador& buyer) {
  std::string text = fmt::format("Venta {} registrada.\n\nTotal: {} EUR\nPago: {}", sale.SaleNumber,
                                 fixed(sale.Total, 2), ticket.pago);
  if (payment == Pago::efectivo) {
    text += fmt::format("\nRecibido: {} EUR\nCambio: {} EUR", fixed(ticket.recibido, 2), fixed(ticket.cambio, 2));
  }
  if (!buyer.nombre.empty()) text += "\nCliente: " + buyer.nombre;
  return text;
}

}  // namespace

void cobrar(App& a) {
  const posState& s = *a.ui.pos;
  Ticket ticket = prepararTicket(a);
  if (!sePuedeCobrar(a, ticket)) return;

  // Copies, taken while the state still holds the customer; posCobrado forgets it further down.
  const Comprador buyer{s.clienteID, nombreClientePOS(a), trimmed(s.clienteTel)};
  const auto sale = registrarVenta(a, ticket, buyer);
  if (!sale) return noCobrado(a, sale.error());

  // The number exists only once the sale is registered, and it has to be in the ticket before
  // ticketESC turns that into bytes.
  ticket.numero = sale->SaleNumber;
  std::string summary = resumenCobro(*sale, ticket, s.pago, buyer);
  // The sale already stands, so a failure here must not return early: the cart would stay and
  // could be charged again.
  if (const auto printed = imprimirTicket(a.cfg.Printer, ticketESC(a.cfg.Printer, ticket)); !printed) {
    summary += "\n\nNo se pudo imprimir el ticket:\n" + printed.error();
  }
  posCobrado(a);
  avisar(a, "Venta " + sale->SaleNumber + " cobrada.", MessageKind::information, "Cobrado", summary);
}

}  // namespace pos
