/*
 * Lets the user type in a purchase and sends it to the service. editorDe describes the fields, and
 * painting, clicks and keys each build that description afresh, so what has been typed lives in
 * the form of the screen's state and not in the editor. Saving adds a line still being typed,
 * checks the form, sends it, and on success clears the form and reloads the first page.
 */
#include "billing/purchase_form.h"

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "billing/document_form_view.h"
#include "billing/purchases.h"
#include "platform/clock.h"

namespace billing {
namespace {

// An empty field counts as 0; a negative or unreadable amount gives nothing. The callers differ:
// enviar refuses to save, while impuesto shows 0 so that the totals can be painted during typing.
std::optional<double> leerIva(const compForm& form) {
  const auto amount = parseNum(orElse(form.iva, "0"));
  return amount && *amount >= 0 ? amount : std::nullopt;
}

Json cuerpoDe(const compForm& form) {
  Json items = Json::array();
  for (const Linea& line : form.lineas) {
    Json item = lineaJSON(line);
    // Set on each line explicitly, since these lines are not linked to a product whose stock could
    // grow.
    item["add_to_stock"] = false;
    items.push_back(std::move(item));
  }
  return Json::object({{"supplier_name", trimmed(form.supplier)},
                       {"supplier_nif", strONil(form.nif)},
                       {"invoice_number", strONil(form.numero)},
                       {"invoice_date", strONil(form.fecha)},
                       {"subtotal", form.subtotal()},
                       {"tax", form.impuesto()},
                       {"total", form.total()},
                       {"notes", strONil(form.notas)},
                       {"items", std::move(items)}});
}

// Stops at the first problem and answers its message. The IVA check must come before cuerpoDe,
// because impuesto would turn a bad amount into 0 and the purchase would be sent with it.
Result<> enviar(App& a, const compForm& form) {
  if (isBlank(form.supplier)) return fail("El proveedor es obligatorio.");
  if (auto checked = comprobarDocumento(form); !checked) return checked;
  if (!leerIva(form)) return fail("El IVA no es un importe válido.");
  return a.cliente->CrearCompra(cuerpoDe(form));
}

// Declared ahead because the two need each other: editorDe hands compGuardar to the editor, and
// compGuardar calls editorDe.
void compGuardar(App& a);

Editor editorDe(App& a) {
  compForm& f = a.ui.comp->form;
  return {f,
          "compf-",
          "compl-",
          {
              {"compf-supplier", "Proveedor *", "Nombre del proveedor", {20, 90, 616, 34}, f.supplier, 80},
              {"compf-nif", "NIF / CIF", "12345678A", {650, 90, 150, 34}, f.nif, 20},
              {"compf-numero", "Factura Nº", "A-0001", {20, 156, 220, 34}, f.numero, 40},
              {"compf-fecha", "Fecha (AAAA-MM-DD)", "AAAA-MM-DD", {254, 156, 190, 34}, f.fecha, 10, soloFechaChar},
              {"compf-iva", "IVA (€)", "0,00", {458, 156, 130, 34}, f.iva, 10, soloNumeroChar},
              {"compl-desc", "Descripción", "Producto o descripción", {20, topEntrada, 450, 34}, f.lDesc, 80},
              {"compl-cant", "Cant.", "1", {480, topEntrada, 70, 34}, f.lCant, 8, soloNumeroChar},
              {"compl-precio", "Precio ud.", "0,00", {560, topEntrada, 90, 34}, f.lPrecio, 10, soloNumeroChar},
              {"compf-notas", "Notas", "Notas opcionales", {602, 156, 198, 34}, f.notas, 200},
          },
          compGuardar};
}

void compGuardar(App& a) {
  // A line typed but not yet added would otherwise be lost. If it cannot be added, nothing is
  // sent.
  if (!agregarLineaPendiente(a, editorDe(a))) return;
  compForm& form = a.ui.comp->form;
  if (const auto sent = enviar(a, form); !sent) {
    form.error = sent.error();
    return;
  }
  // Copied before the form is cleared, for the message at the end.
  const std::string supplier = trimmed(form.supplier);
  form = {};
  enfocar(a, "");
  compCargar(a, 1);
  estado(a, "Factura de compra de " + supplier + " guardada.");
}

void paintCompraForm(App& a, Lienzo& c) {
  const compForm& form = a.ui.comp->form;
  // The card grows with the lines, and the totals are worked out again at each paint.
  paintEditor(c, editorDe(a),
              {.tamano = {820, 426 + altoLineas(form)},
               .icono = "compras",
               .titulo = "Nueva Factura de Compra",
               .sinLineas = "Sin líneas todavía. Las líneas sin producto no suman stock (la web enlaza productos).",
               .descripcion = {0, 0, 450, 30},
               .importe = {604, 0, 140, 30},
               .xQuitar = 752,
               .anchoBase = 240,
               .impuesto = form.impuesto(),
               .total = form.total(),
               .guardar = "Guardar factura",
               .anchoGuardar = 150});
}

}  // namespace

double compForm::impuesto() const {
  return round2(leerIva(*this).value_or(0));
}

double compForm::total() const {
  // Rounded again because a sum of two rounded doubles can be off in the last digits: 0.1 + 0.2
  // becomes 0.30 only after round2.
  return round2(subtotal() + impuesto());
}

void compNuevo(App& a) {
  auto& s = *a.ui.comp;
  // Starts from a blank form, so nothing from an abandoned purchase or an old error remains.
  s.form = {};
  s.form.abierto = true;
  s.form.fecha = fechaHoy();
  s.form.iva = "0";
  s.detAbierto = false;
  a.ui.vscroll = 0;
  enfocar(a, "compf-supplier");
}

Superposicion dialogoCompForm() {
  return {
      .abierta = [](const App& a) { return a.ui.comp->form.abierto; },
      .paint = paintCompraForm,
      .click = [](App& a, const Pulsacion& p) { editorClick(a, editorDe(a), p); },
      .teclaEspecial = [](App& a, Key key) { editorTeclaEspecial(a, editorDe(a), key); },
      .teclea = [](App& a, char32_t character) { editorTeclea(a, editorDe(a), character); },
      .borrar = [](App& a) { editorBorrar(a, editorDe(a)); },
  };
}

}  // namespace billing
