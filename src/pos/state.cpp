/*
 * Clears parts of the counter's sale; emptying the cart leaves the customer, the barber and the
 * payment method as they were.
 */
#include "pos/state.h"

namespace pos {

void posState::vaciarEfectivo() {
  billetes.clear();
  recibido.clear();
}

void posState::quitarServicio() {
  servicio.reset();
  citaID.clear();
  citaTexto.clear();
}

void posState::olvidarCliente() {
  clienteID.clear();
  clienteNom.clear();
  clienteTel.clear();
}

void posState::vaciarCarrito() {
  quitarServicio();
  productos.clear();
  vaciarEfectivo();
}

}  // namespace pos
