/*
 * Runs two dialogs over the purchases screen: the detail of one purchase and the question before
 * deleting it. The opening functions copy the purchase into the screen's state and raise a flag;
 * each Superposicion reads its flag to know whether it is open and supplies the paint, click and
 * key handlers. Asking for a deletion from the detail closes the detail, so the question takes its
 * place. A confirmed deletion calls the service and reloads the current page.
 */
#include "billing/purchase_detail.h"

#include "api/display.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "billing/document_view.h"
#include "billing/purchases.h"
#include "ui/kit.h"

namespace billing {
namespace {

constexpr int altoDato = 26;

// Title, left edge and width. The last column ends at 508 + 64 = 572, which is the card's 620 less
// 24 on both sides, so widening a column means taking the space from another.
constexpr ColumnaFija colDescripcion{"Descripción", 0, 212};
constexpr ColumnaFija colCantidad{"Cant.", 212, 70};
constexpr ColumnaFija colPrecio{"Precio", 292, 100};
constexpr ColumnaFija colTotal{"Total", 402, 100};
constexpr ColumnaFija colStock{"Stock", 508, 64};

// Among the loaded rows. When it is not there, says so on the status line.
const PurchaseInvoice* compBuscar(App& a, std::string_view id) {
  const PurchaseInvoice* listed = buscarPorID(a.ui.comp->compras, id);
  if (listed == nullptr) estado(a, "Factura de compra no encontrada.");
  return listed;
}

// The height the card would like. It must follow paintDatos, which writes seven rows and an eighth
// for notes: without notes that is 190 + 7 * 26 = 372 before the lines. An empty purchase still
// reserves one line, for the message that replaces them.
int compraDetalleMedida(const PurchaseInvoice& purchase) {
  const int rows = isBlank(purchase.Notes) ? 7 : 8;
  return 190 + rows * altoDato + altoFilas(std::max<std::size_t>(purchase.Items.size(), 1), altoLineaDetalle);
}

// Answers the bottom of the rows.
int paintDatos(Lienzo& c, Rect first, const PurchaseInvoice& purchase) {
  FilasDeDatos data(c, first, 140);
  data.dato("Proveedor", nombreProveedor(purchase));
  data.dato("NIF", guion(purchase.SupplierNIF));
  data.dato("Factura Nº", guion(purchase.InvoiceNumber));
  data.dato("Fecha", fechaCortaISO(purchase.InvoiceDate));
  data.dato("Base Imponible", euros(purchase.Subtotal));
  data.dato("IVA", euros(purchase.Tax));
  // Written apart from the other rows because its amount is larger and bold; etiqueta answers the
  // place for the value.
  textoIzq(c, euros(purchase.Total), data.etiqueta("Total", 13, color::text), 14, Peso::negrita, color::text);
  if (!isBlank(purchase.Notes)) data.dato("Notas", recortarTexto(purchase.Notes, 90));
  return data.fin();
}

void paintLinea(Lienzo& c, Rect row, const PurchaseItem& item) {
  // The product name shares the 44 characters with the description, so a long description pushes
  // it out.
  const std::string product = isBlank(item.ProductName) ? "" : " · " + item.ProductName;
  colDescripcion.paint(c, row, recortarTexto(item.Description + product, 44));
  colCantidad.paint(c, row, fmtCant(item.Quantity));
  colPrecio.paint(c, row, euros(item.UnitPrice));
  colTotal.paint(c, row, euros(item.Total));
  if (item.AddToStock) {
    catInsignia(c, colStock.en(row).at(6, 1), "✓", color::emerald500);
  } else {
    colStock.paint(c, row, "—", color::muted);
  }
}

void paintLineas(Lienzo& c, Rect first, std::span<const PurchaseItem> items, std::size_t shown) {
  if (items.empty()) return textoIzq(c, "Sin líneas detalladas.", first, 12, Peso::normal, color::muted);
  paintTitulos(c, first.at(0, 0, first.w, 18), {colDescripcion, colCantidad, colPrecio, colTotal, colStock});
  Rect row = first.at(0, 22, first.w, 22);
  // Here shown must not exceed the number of items, as first() requires; the remainder is reported
  // below the last painted line.
  for (const PurchaseItem& item : items.first(shown)) {
    paintLinea(c, row, item);
    row.y += altoLineaDetalle;
  }
  paintLineasOcultas(c, row, items.size() - shown);
}

void paintCompraDetalle(App& a, Lienzo& c) {
  const PurchaseInvoice& purchase = a.ui.comp->det;
  const int wanted = compraDetalleMedida(purchase);
  const Rect card = tarjetaDocumento(c, {620, wanted});
  tarjetaModal(c, card, "comp-det-velo", "comp-det-fondo");
  cabeceraModal(c, card, {"compras", "Factura de Compra", "comp-det-cerrar"});

  const Rect inner = card.inset(24, 0);
  const int dataEnd = paintDatos(c, inner.at(0, 70, inner.w, altoDato), purchase);
  separador(c, {inner.x, dataEnd + 16}, inner.w);
  // The card may come out lower than wanted. The difference is the height that the lines have to
  // give up, and lineasQueCaben turns it into the number still shown.
  paintLineas(c, {inner.x, dataEnd + 28, inner.w, altoLineaDetalle}, purchase.Items,
              lineasQueCaben(purchase.Items.size(), wanted - card.h));

  const Rect footer = pieModal(c, card);
  botonOutline(c, "comp-det-borrar", footer.at(350, 0, 116, footer.h), "Eliminar", "papelera");
  botonPrimarioIcono(c, "comp-det-cerrar", footer.at(476, 0, 104, footer.h), "Cerrar", "");
}

void clickCompraDetalle(App& a, const Pulsacion& p) {
  auto& s = *a.ui.comp;
  // If the purchase is no longer among the loaded rows, compPedirBorrado leaves the detail open
  // and says so on the status line.
  if (p.id == "comp-det-borrar") compPedirBorrado(a, s.det.ID);
  if (p.id == "comp-det-cerrar" || p.id == "comp-det-velo") s.detAbierto = false;
}

void teclaCompraDetalle(App& a, Key key) {
  if (key == Key::enter || key == Key::escape) a.ui.comp->detAbierto = false;
}

void compBorrarConfirmada(App& a) {
  auto& s = *a.ui.comp;
  // On failure the dialog stays open with the error, so the user can try again or cancel.
  if (const auto deleted = a.cliente->BorrarCompra(s.conf.ID); !deleted) {
    s.confError = deleted.error();
    return;
  }
  s.confAbierto = false;
  compCargar(a, s.pagina);
  // The name is still at hand after the reload because conf is a copy, not a pointer into the
  // replaced list.
  estado(a, "Factura de compra de " + s.conf.SupplierName + " eliminada.");
}

void paintCompraConfirm(App& a, Lienzo& c) {
  const auto& s = *a.ui.comp;
  const std::string text =
      "¿Eliminar la factura de compra de " + s.conf.SupplierName + "? Se borrarán también sus líneas.";
  confirmarBorrado(c, {.titulo = "Eliminar factura de compra",
                       .texto = text,
                       .error = s.confError,
                       .idVelo = "comp-conf-velo",
                       .idFondo = "comp-conf-fondo",
                       .prefijo = "comp-conf-",
                       .altoTexto = 50,
                       .yError = 104});
}

// A click on the veil counts as a no; one on the card itself does nothing.
void clickCompraConfirm(App& a, const Pulsacion& p) {
  if (p.id == "comp-conf-si") compBorrarConfirmada(a);
  if (p.id == "comp-conf-no" || p.id == "comp-conf-velo") a.ui.comp->confAbierto = false;
}

void teclaCompraConfirm(App& a, Key key) {
  // Enter deletes here, whereas in the detail it just closes.
  if (key == Key::enter) compBorrarConfirmada(a);
  if (key == Key::escape) a.ui.comp->confAbierto = false;
}

}  // namespace

void compVerDetalle(App& a, std::string id) {
  const PurchaseInvoice* listed = compBuscar(a, id);
  if (listed == nullptr) return;
  // The list's copy also serves when the request fails, so once the row is found the detail opens
  // either way.
  a.ui.comp->det = a.cliente->CompraDetalle(id).value_or(*listed);
  a.ui.comp->detAbierto = true;
}

void compPedirBorrado(App& a, std::string id) {
  const PurchaseInvoice* listed = compBuscar(a, id);
  if (listed == nullptr) return;
  auto& s = *a.ui.comp;
  s.conf = *listed;
  // An error left from an earlier attempt must not show up under another purchase.
  s.confError.clear();
  s.confAbierto = true;
  s.detAbierto = false;
}

Superposicion dialogoCompraDetalle() {
  return {
      .abierta = [](const App& a) { return a.ui.comp->detAbierto; },
      .paint = paintCompraDetalle,
      .click = clickCompraDetalle,
      .teclaEspecial = teclaCompraDetalle,
  };
}

Superposicion dialogoCompraConfirm() {
  return {
      .abierta = [](const App& a) { return a.ui.comp->confAbierto; },
      .paint = paintCompraConfirm,
      .click = clickCompraConfirm,
      .teclaEspecial = teclaCompraConfirm,
  };
}

}  // namespace billing
