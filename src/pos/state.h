// The counter's state. It survives navigation, so a half-made sale is never lost.
#pragma once

#include <map>
#include <optional>

#include "app/app.h"

namespace pos {

enum class Pestana { productos, servicio, cobros };
enum class Pago { efectivo, tarjeta, transferencia };

struct MetodoPago {
  std::string_view etiqueta;
  std::string_view claveVenta;    // for the sales endpoint
  std::string_view claveBarbero;  // for the barber checkout
};

// In the order of `Pago`.
inline constexpr MetodoPago metodosPago[] = {
    {"Efectivo", "efectivo", "cash"},
    {"Tarjeta", "tarjeta", "card"},
    {"Transferencia", "transferencia", "transfer"},
};

// A product's line in the cart: whole units, at the price it had when it was added.
using posItem = CartLine;

struct posState {
  Pestana tab = Pestana::productos;
  std::string busServicio;
  std::string busProducto;

  std::optional<Service> servicio;
  std::vector<posItem> productos;
  std::string citaID;  // the appointment being charged
  std::string citaTexto;

  std::string clienteID;  // of a customer with a record; the name and phone are typed for one without
  std::string clienteNom;
  std::string clienteTel;
  std::string barberoID;  // shown, but never sent

  Pago pago = Pago::efectivo;
  std::map<int, int> billetes;  // how many of each denomination, by its index; never 0
  std::string recibido;         // as typed; counted notes take its place

  Desplegable desplegable;  // "cliente" or "barbero"

  bool vacio() const { return !servicio && productos.empty(); }
  void vaciarEfectivo();
  void quitarServicio();  // and the appointment with it
  void olvidarCliente();
  void vaciarCarrito();
};

}  // namespace pos
