/*
 * Creates and edits sales documents in one form, whose id decides which: empty creates, anything
 * else updates. facNuevo and facEditar fill a facForm and abrir installs it in the shared invoice
 * state. Input then goes to an open dropdown, a selector or the generic editor described by
 * editorDe. Saving adds the half-typed line, checks the form and sends it; success clears the form
 * and reloads the list, while failure keeps it open with the error.
 */
#include "billing/invoice_form.h"

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "billing/document_form_view.h"
#include "billing/invoice_detail.h"
#include "billing/invoices.h"
#include "billing/state_labels.h"
#include "platform/clock.h"

namespace billing {
namespace {

// Serves both as the starting rate of a new line and as the rate assumed for stored documents that
// lost theirs.
constexpr double ivaGeneral = 21;
constexpr std::string_view prefijoOpcion = "fac-ddopt:";

struct Selector {
  std::string_view id;
  std::string_view clave;
  std::string_view etiqueta;
  Rect caja;  // within the card
};

// Painting and clicks both go through this table. The second value of each entry names the list,
// and it must match the names compared in facFormOpciones, facFormElegida and elegirOpcion.
constexpr Selector selectores[]{
    {"facf-tipo", "tipo", "Tipo", {20, 90, 240, 34}},
    {"facf-estado", "estado", "Estado", {274, 90, 240, 34}},
    {"facl-iva", "iva", "IVA", {600, topEntrada, 90, 34}},
};

// An unknown or empty name gives no options, so it can be called while no dropdown has been
// opened.
Opciones facFormOpciones(std::string_view list) {
  Opciones options;
  if (list == "tipo") {
    for (const char* type : {"factura", "proforma", "delivery-note", "quote", "credit-note"}) {
      options.push_back({type, tipoFacturaTexto(type)});
    }
  } else if (list == "estado") {
    for (const char* state : {"draft", "pending", "paid", "confirmed"}) {
      options.push_back({state, estadoFacturaDef(state).texto});
    }
  } else if (list == "iva") {
    for (const int rate : {21, 10, 4, 0}) options.push_back({itoa(rate), itoa(rate) + " %"});
  }
  return options;
}

// What a dropdown holds and shows; a stored document may bring a value that is not among its options.
catOpcion facFormElegida(const facForm& form, std::string_view list) {
  if (list == "tipo") return {form.tipo, tipoFacturaTexto(form.tipo)};
  if (list == "estado") return {form.estado, estadoFacturaDef(form.estado).texto};
  // Whatever is neither tipo nor estado falls here, including an empty name.
  return {numTexto(form.lIva), numTexto(form.lIva) + " %"};
}

void elegirOpcion(facForm& form, const Pulsacion& p) {
  // Copied before choosing, so the comparisons below do not depend on what elegir does to the
  // dropdown.
  const std::string list = form.dd.clave;
  const auto value = form.dd.elegir(p, prefijoOpcion, facFormOpciones(list));
  if (!value) return;
  if (list == "tipo") form.tipo = *value;
  if (list == "estado") form.estado = *value;
  // A text that is not a number keeps the previous rate.
  if (list == "iva") form.lIva = parseNum(*value).value_or(form.lIva);
}

// A state that the form does not offer, such as "cancelled", stays until the user picks another.
std::string facEstadoEditable(const std::string& stored) {
  const std::string key = normalized(stored);
  if (key.empty()) return "draft";
  return textoOpcion(facFormOpciones("estado"), key).empty() ? stored : key;
}

std::vector<Linea> lineasDe(const Invoice& invoice) {
  // A document that bears VAT while none of its lines does was stored without its rates.
  const bool ratesMissing =
      invoice.Tax != 0 && std::ranges::all_of(invoice.Items, [](const InvoiceItem& item) { return item.Tax == 0; });
  std::vector<Linea> lines;
  for (const InvoiceItem& item : invoice.Items) {
    // With a tax of 42 and two lines at 0, both get 21. If one line has 10 and the other 0,
    // nothing is missing and both keep their rates, so exempt lines stay exempt.
    lines.push_back({item.Description, item.Quantity, item.UnitPrice, ratesMissing ? ivaGeneral : item.Tax});
  }
  return lines;
}

// The stored totals are not copied: the form works them out from its lines, so editing a document
// may change them.
facForm formDe(const Invoice& invoice) {
  facForm form;
  form.id = invoice.ID;
  form.tipo = invoice.tipo();
  form.estado = facEstadoEditable(invoice.Status);
  form.fecha = invoice.fecha();
  form.nombre = invoice.CustomerName;
  form.nif = invoice.CustomerNIF;
  form.dir = invoice.CustomerAddress;
  form.notas = invoice.Notes;
  form.vencimiento = invoice.DueDate;
  form.condiciones = invoice.Terms;
  form.lineas = lineasDe(invoice);
  return form;
}

void abrir(App& a, facForm form) {
  auto& s = *a.ui.fac;
  s.form = std::move(form);
  // These must follow the move, which replaces the whole form and would undo them.
  s.form.abierto = true;
  s.form.lIva = ivaGeneral;
  s.detAbierto = false;
  s.fdd.cerrar();
  a.ui.vscroll = 0;
  enfocar(a, "facf-nombre");
}

// Subtotal, tax and total are worked out from the lines at this moment, so what is sent agrees
// with the items beside it.
Json cuerpoDe(const facForm& form) {
  Json items = Json::array();
  for (const Linea& line : form.lineas) items.push_back(lineaJSON(line));
  return Json::object({{"invoice_type", form.tipo},
                       {"status", form.estado},
                       {"date", strONil(form.fecha)},
                       {"customer_name", strONil(form.nombre)},
                       {"customer_nif", strONil(form.nif)},
                       {"customer_address", strONil(form.dir)},
                       {"notes", strONil(form.notas)},
                       {"due_date", nullWhenBlank(form.vencimiento)},
                       {"terms", nullWhenBlank(form.condiciones)},
                       {"subtotal", form.subtotal()},
                       {"tax", form.impuesto()},
                       {"total", form.total()},
                       {"items", std::move(items)}});
}

// Empties the shared form, so any reference to it sees a blank one afterwards. The notice goes
// last, so that nothing written while reloading the list replaces it.
void concluir(App& a, std::string notice) {
  a.ui.fac->form = {};
  enfocar(a, "");
  facCargar(a);
  estado(a, std::move(notice));
}

Result<> enviar(App& a, const facForm& form) {
  // Nothing is sent until the form passes, and each failure returns before concluir, which leaves
  // what the user typed in place.
  if (auto checked = comprobarDocumento(form); !checked) return checked;
  if (!form.id.empty()) {
    auto saved = a.cliente->ActualizarFactura(form.id, cuerpoDe(form));
    if (saved) concluir(a, "Documento actualizado.");
    return saved;
  }

  const auto created = a.cliente->CrearFactura(cuerpoDe(form));
  if (!created) return fail(created.error());
  // form refers to the form that concluir clears, so from here on only created may be used.
  concluir(a, "Documento " + created->numero() + " creado.");
  // Reporting it as not found would invite writing it a second time.
  if (!created->ID.empty() && facBuscar(a, created->ID) != nullptr) facVerDetalle(a, created->ID);
  return {};
}

// Declared ahead because the two need each other: editorDe hands it over as the save action, and
// it calls editorDe.
void facGuardar(App& a);

// Built again for every paint and event, because the notes field sits below the lines and moves as
// they are added or removed. The number after each value limits its length: 10 for the date is
// just enough for AAAA-MM-DD.
Editor editorDe(App& a) {
  facForm& f = a.ui.fac->form;
  const int topNotas = topLineas + altoLineas(f) + 90;
  return {f,
          "facf-",
          "facl-",
          {
              {"facf-fecha", "Fecha (AAAA-MM-DD)", "AAAA-MM-DD", {528, 90, 312, 34}, f.fecha, 10, soloFechaChar},
              {"facf-nombre", "Nombre / Empresa", "Nombre del cliente", {20, 156, 340, 34}, f.nombre, 80},
              {"facf-nif", "CIF / NIF", "12345678A", {374, 156, 150, 34}, f.nif, 20},
              {"facf-dir", "Dirección", "Dirección completa", {538, 156, 302, 34}, f.dir, 120},
              {"facl-desc", "Descripción", "Producto o descripción", {20, topEntrada, 390, 34}, f.lDesc, 80},
              {"facl-cant", "Cant.", "1", {420, topEntrada, 70, 34}, f.lCant, 8, soloNumeroChar},
              {"facl-precio", "Precio ud.", "0,00", {500, topEntrada, 90, 34}, f.lPrecio, 10, soloNumeroChar},
              {"facf-notas", "Notas", "Notas internas", {20, topNotas, 820, 34}, f.notas, 200},
          },
          facGuardar};
}

void facGuardar(App& a) {
  // A line typed but not yet added would otherwise be lost on saving. If it cannot be added,
  // nothing is sent.
  if (!agregarLineaPendiente(a, editorDe(a))) return;
  facForm& form = a.ui.fac->form;
  if (const auto sent = enviar(a, form); !sent) form.error = sent.error();
}

// An open dropdown takes the whole press, even one outside its options, so the fields beneath do
// not react. Only then are the selectors tried, and the editor gets the rest.
void clickFacForm(App& a, const Pulsacion& p) {
  facForm& form = a.ui.fac->form;
  if (form.dd.abierto()) return elegirOpcion(form, p);
  const auto selector = std::ranges::find(selectores, p.id, &Selector::id);
  if (selector != std::end(selectores)) return form.dd.abrir(selector->clave);
  editorClick(a, editorDe(a), p);
}

AspectoDocumento aspectoDe(const facForm& form) {
  const bool editing = !form.id.empty();
  // Grows by the same altoLineas that moves the notes field in editorDe; if only one of them
  // changed, the notes would no longer fit their place in the card.
  return {.tamano = {860, 492 + altoLineas(form)},
          .icono = editing ? "lapiz" : "facturacion",
          .titulo = editing ? "Editar " + lower(tipoFacturaTexto(form.tipo)) : "Nuevo documento",
          .sinLineas = "Sin líneas todavía. Escribe una y pulsa «Añadir línea».",
          .descripcion = {0, 0, 490, 30},
          .iva = {640, 0, 80, 30},
          .importe = {728, 0, 62, 30},
          .xQuitar = 794,
          .anchoBase = 230,
          .impuesto = form.impuesto(),
          .total = form.total(),
          .guardar = "Guardar",
          .anchoGuardar = 140};
}

void paintFacForm(App& a, Lienzo& c) {
  facForm& form = a.ui.fac->form;
  const Rect card = paintEditor(c, editorDe(a), aspectoDe(form));
  for (const auto& [id, list, label, box] : selectores) {
    paintEtiquetaDe(c, card, box, label);
    catCampoSelect(c, id, box.moved(card.x, card.y), facFormElegida(form, list).texto, form.dd, list);
  }
  // Painted after the selectors so that the open list covers them. With no list chosen the options
  // are empty.
  listaFlotante(c, prefijoOpcion, facFormOpciones(form.dd.clave), facFormElegida(form, form.dd.clave).valor, form.dd);
}

void facFormRueda(App& a, Wheel wheel) {
  Desplegable& list = a.ui.fac->form.dd;
  // The wheel moves only the dropdown, and the number of options tells it where to stop.
  desplazarDD(list, wheel, facFormOpciones(list.clave).size());
}

}  // namespace

// Rounds once, after adding. Three lines of 1 x 0.12 at 21 % add up to 0.0756 and give 0.08,
// whereas rounding each to 0.03 would give 0.09.
double facForm::impuesto() const {
  double sum = 0;
  for (const Linea& line : lineas) sum += line.Precio * line.Cant * line.IVA / 100;
  return round2(sum);
}

// Adds the tax already rounded, so the total matches the figures sent as subtotal and tax. The
// outer rounding removes what floating point leaves over.
double facForm::total() const {
  return round2(subtotal() + impuesto());
}

void facNuevo(App& a) {
  facForm form;
  // Starts with the type the list is filtered by, so adding while looking at quotes begins a
  // quote.
  form.tipo = orElse(a.ui.fac->filtros.tipo, "factura");
  form.estado = "draft";
  form.fecha = fechaHoy();
  abrir(a, std::move(form));
}

// Stricter than facVerDetalle about the list's copy: showing an incomplete document does no harm,
// but saving one would.
void facEditar(App& a, std::string id) {
  auto invoice = a.cliente->FacturaDetalle(id);
  if (!invoice) {
    // Saving a copy that came without its lines would replace the real ones.
    const Invoice* listed = facBuscar(a, id);
    if (listed == nullptr || listed->Items.empty())
      return estado(a, "No se pudo cargar la factura: " + invoice.error());
    invoice = *listed;
  }
  // Without an id the save would issue a second document.
  if (invoice->ID.empty()) invoice->ID = std::move(id);
  abrir(a, formDe(*invoice));
}

// Each editor handler builds its own Editor from the current form, so none of them works with
// outdated positions.
Superposicion dialogoFacForm() {
  return {
      .abierta = [](const App& a) { return a.ui.fac->form.abierto; },
      .paint = paintFacForm,
      .click = clickFacForm,
      .teclaEspecial = [](App& a, Key key) { editorTeclaEspecial(a, editorDe(a), key); },
      .teclea = [](App& a, char32_t character) { editorTeclea(a, editorDe(a), character); },
      .borrar = [](App& a) { editorBorrar(a, editorDe(a)); },
      .rueda = facFormRueda,
  };
}

}  // namespace billing
