#include "billing/dialogs.h"

#include "app/dispatch.h"
#include "billing/invoice_detail.h"
#include "billing/invoice_form.h"
#include "billing/purchase_detail.h"
#include "billing/purchase_form.h"
#include "billing/stock_adjustment.h"
#include "billing/verifactu.h"

namespace billing {
namespace {

const Superposicion* dialogoAbierto(const App& a) {
  // Opening one closes the one it came from; should several be open, the first is served.
  static const std::vector<Superposicion> dialogs{
      // Invoices
      dialogoFacturaDetalle(),
      dialogoVerifactu(),
      dialogoFacForm(),

      // Stock
      dialogoAjusteStock(),

      // Purchases
      dialogoCompraDetalle(),
      dialogoCompraConfirm(),
      dialogoCompForm(),
  };
  return primeraAbierta(a, dialogs);
}

bool esOverlayV09(const App& a) {
  return dialogoAbierto(a) != nullptr;
}

// Hands a call on to the open dialog, when it has that callback.
template <auto callback, class... Input>
void reenviar(App& a, Input... input) {
  const Superposicion* dialog = dialogoAbierto(a);
  if (dialog != nullptr && dialog->*callback != nullptr) (dialog->*callback)(a, input...);
}

}  // namespace

Superposicion superposicionV09() {
  return {
      .abierta = esOverlayV09,
      .paint = reenviar<&Superposicion::paint, Lienzo&>,
      .click = reenviar<&Superposicion::click, const Pulsacion&>,
      .teclaEspecial = reenviar<&Superposicion::teclaEspecial, Key>,
      .teclea = reenviar<&Superposicion::teclea, char32_t>,
      .borrar = reenviar<&Superposicion::borrar>,
      .rueda = reenviar<&Superposicion::rueda, Wheel>,
  };
}

}  // namespace billing
