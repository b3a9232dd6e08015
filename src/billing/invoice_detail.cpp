/*
 * Shows one sales document in a read-only card and saves its PDF. facVerDetalle puts a copy of the
 * document in the invoice state and raises detAbierto, the flag by which the dialog counts as
 * open; painting reads that copy, and clicks or keys lower the flag. The card is measured from its
 * rows and lines before it is painted, and when it comes out shorter than wanted the missing
 * height is taken from the lines.
 */
#include "billing/invoice_detail.h"

#include "api/display.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "billing/document_view.h"
#include "billing/invoices.h"
#include "billing/state_labels.h"
#include "ui/downloads.h"
#include "ui/kit.h"

namespace billing {
namespace {

constexpr int altoDato = 26;

struct facFilaDet {
  std::string_view etiqueta;
  std::string texto;
  std::optional<Color> pildora;  // the value is a pill of this colour
};

// Blank values are dropped at the end, so the number of rows varies with the document. Measuring
// and painting must therefore use the same vector.
std::vector<facFilaDet> filasFacturaDetalle(const Invoice& invoice) {
  const Etiqueta state = estadoFacturaDef(invoice.Status);
  const Etiqueta registry = verifactuBadge(invoice.VerifactuStatus, invoice.enviado());
  std::vector<facFilaDet> rows{
      {"Fecha:", fechaHoraISO(invoice.CreatedAt)},
      {"Tipo:", invoice.tipoTexto(), color::violet},
      {"Estado:", state.texto, state.color},
      {"VERI*FACTU:", registry.texto, registry.color},
      {"Cliente:", invoice.cliente()},
      {"NIF:", invoice.CustomerNIF},
      {"Dirección:", invoice.CustomerAddress},
      {"Vencimiento:", isBlank(invoice.DueDate) ? "" : fechaCortaISO(invoice.DueDate)},
      {"Notas:", invoice.Notes},
  };
  std::erase_if(rows, [](const facFilaDet& row) { return isBlank(row.texto); });
  return rows;
}

// Counts at least one line, because a document without lines still needs room for the notice that
// says so. The 284 cover the parts whose height does not depend on the document.
int facturaDetalleMedida(std::size_t rows, std::size_t lines) {
  return altoFilas(rows, altoDato) + altoFilas(std::max<std::size_t>(lines, 1), altoLineaDetalle) + 284;
}

// Answers the bottom of the rows.
int paintDatos(Lienzo& c, Rect first, std::span<const facFilaDet> rows) {
  FilasDeDatos data(c, first, 136);
  for (const facFilaDet& row : rows) {
    if (row.pildora) {
      catInsignia(c, data.etiqueta(row.etiqueta).at(0, 1), row.texto, *row.pildora);
    } else {
      data.dato(row.etiqueta, row.texto);
    }
  }
  return data.fin();
}

// Answers the bottom of the lines.
int paintLineas(Lienzo& c, Rect row, std::span<const InvoiceItem> items, std::size_t shown) {
  for (const InvoiceItem& item : items.first(shown)) {
    // A line stored without its total is worked out before tax: 3 units at 2.50 show 7.50.
    const double amount = item.Total != 0 ? item.Total : round2(item.Quantity * item.UnitPrice);
    // The quantity is joined on before cutting, so it uses up part of the 52 characters.
    const std::string text = recortarTexto(fmtCant(item.Quantity) + " x " + item.Description, 52);
    textoIzq(c, text, row.at(0, 0, 446, row.h), 13, Peso::normal, color::text);
    textoDer(c, euros(amount), row.at(442, 0, 110, row.h), 13, Peso::normal, color::text);
    row.y += row.h;
  }
  if (items.empty()) textoIzq(c, "Sin líneas de detalle.", row, 12, Peso::normal, color::muted);
  paintLineasOcultas(c, row, items.size() - shown);
  // After the loop row is the first free one. If a notice fills it, the block ends at its bottom,
  // otherwise at its top: 2 lines shown out of 5 take three rows, and 3 out of 3 take three as
  // well.
  return items.empty() || shown < items.size() ? row.bottom() : row.y;
}

// Paints the stored amounts and does not add up the lines, so the figures are those of the
// document even when some lines are hidden.
void paintTotales(Lienzo& c, Rect block, const Invoice& invoice) {
  const auto paintAmount = [&](int top, std::string_view label, double amount) {
    textoIzq(c, label, block.at(0, top, 200, 22), 13, Peso::normal, color::muted);
    textoDer(c, euros(amount), block.at(block.w - 140, top, 140, 22), 13, Peso::normal, color::text);
  };
  separador(c, block.at(0, 16), block.w);
  paintAmount(28, "Subtotal", invoice.Subtotal);
  paintAmount(50, "IVA", invoice.Tax);
  separador(c, block.at(0, 75), block.w);
  textoIzq(c, "Total", block.at(0, 80, 200, 30), 15, Peso::negrita, color::text);
  textoDer(c, euros(invoice.Total), block.at(block.w - 160, 80, 160, 30), 16, Peso::negrita, color::text);
}

void paintFacturaDetalle(App& a, Lienzo& c) {
  const Invoice& invoice = a.ui.fac->det;
  const std::vector<facFilaDet> rows = filasFacturaDetalle(invoice);
  const int wanted = facturaDetalleMedida(rows.size(), invoice.Items.size());
  const Rect card = tarjetaDocumento(c, {600, wanted});
  tarjetaModal(c, card, "fac-det-velo", "fac-det-fondo");
  cabeceraModal(c, card, {"facturacion", "Documento " + invoice.numero(), "fac-det-cerrar"});

  const Rect inner = card.inset(24, 0);
  const int dataEnd = paintDatos(c, inner.at(0, 70, inner.w, altoDato), rows);
  separador(c, {inner.x, dataEnd + 16}, inner.w);
  // The height the card lacks, wanted - card.h, decides how many lines are left out. The data rows
  // and the totals keep their full size.
  const int linesEnd = paintLineas(c, {inner.x, dataEnd + 28, inner.w, altoLineaDetalle}, invoice.Items,
                                   lineasQueCaben(invoice.Items.size(), wanted - card.h));
  paintTotales(c, {inner.x, linesEnd, inner.w, 110}, invoice);

  const Rect footer = pieModal(c, card);
  botonOutline(c, "fac-det-pdf", footer.at(222, 0, 110, footer.h), "Ver PDF", "descargar");
  botonOutline(c, "fac-det-editar", footer.at(342, 0, 104, footer.h), "Editar", "lapiz");
  botonPrimarioIcono(c, "fac-det-cerrar", footer.at(456, 0, 104, footer.h), "Cerrar", "");
}

// Pressing the veil closes the card, while fac-det-fondo, the card itself, matches no branch and
// leaves it open.
void clickFacturaDetalle(App& a, const Pulsacion& p) {
  auto& s = *a.ui.fac;
  if (p.id == "fac-det-pdf") {
    facPDF(a, s.det.ID);
  } else if (p.id == "fac-det-editar") {
    // Closed before loading the form, so if facEditar cannot load the document the user is back at
    // the list with its message in the status line.
    s.detAbierto = false;
    facEditar(a, s.det.ID);
  } else if (p.id == "fac-det-cerrar" || p.id == "fac-det-velo") {
    s.detAbierto = false;
  }
}

void teclaFacturaDetalle(App& a, Key key) {
  if (key == Key::enter || key == Key::escape) a.ui.fac->detAbierto = false;
}

}  // namespace

void facVerDetalle(App& a, std::string id) {
  const Invoice* listed = facBuscar(a, id);
  if (listed == nullptr) return estado(a, "Factura no encontrada.");
  auto& s = *a.ui.fac;
  // The document must be in the list even when it could be fetched, because the listed one is the
  // fallback. What is kept is a copy, so reloading the list does not affect the open card.
  s.det = a.cliente->FacturaDetalle(id).value_or(*listed);
  s.detAbierto = true;
  s.fdd.cerrar();
}

void facPDF(App& a, std::string id) {
  const Invoice* listed = facBuscar(a, id);
  // A document that is not in the list can still be downloaded: its file is then named after the
  // id instead of the number.
  const std::string name = "factura-" + nombreArchivoSeguro(listed != nullptr ? listed->numero() : id) + ".pdf";
  const auto bytes = a.cliente->FacturaPDF(id);
  if (!bytes) return estado(a, "No se pudo generar el PDF: " + bytes.error());
  // Written only once the bytes have arrived, so a failed request leaves no file behind.
  const auto path = guardarDescarga(name, *bytes);
  estado(a, path ? "PDF guardado en " + *path : "No se pudo guardar el PDF: " + path.error());
}

Superposicion dialogoFacturaDetalle() {
  return {
      .abierta = [](const App& a) { return a.ui.fac->detAbierto; },
      .paint = paintFacturaDetalle,
      .click = clickFacturaDetalle,
      .teclaEspecial = teclaFacturaDetalle,
  };
}

}  // namespace billing
