// What changes the cart, and the amounts that follow from it.
#pragma once

#include "pos/state.h"

namespace pos {

// Choosing the chosen service again takes it out.
void elegirServicio(App& a, const Service& service);

// One unit more, as far as the cached stock goes, or one less.
void anadirProducto(App& a, const Product& product);
void quitarProducto(App& a, const Product& product);
void quitarLineaPOS(App& a, int line);
double cantidadProducto(const posState& s, std::string_view productID);

// Puts an appointment's service, customer and barber in the cart, in place of what it held.
void cargarCitaEnCarrito(App& a, const Appointment& appointment);

// The counter prefers the name in the customer's record to the one stored with the appointment.
const std::string& nombreDeCita(const Appointment& appointment);

// The chosen customer's name, or else the typed one.
std::string nombreClientePOS(const App& a);

// On the products tab a chosen service is no part of the sale.
std::vector<CartLine> lineasCarrito(const posState& s);

struct Totales {
  double subtotal = 0;
  double tax = 0;
  double total = 0;
};

// Prices include VAT, which is split out of them.
Totales totales(std::span<const CartLine> lines);

// Counts one note or coin more or less.
void contarBillete(posState& s, int denomination, int change);

// The counted cash, or the typed amount while nothing is counted.
double recibidoPOS(const App& a);

}  // namespace pos
