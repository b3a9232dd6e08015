/*
 * Paints the VeriFactu dialog from its state, which it only reads. Without a summary it shows the
 * error and a retry button; with one it shows the invoice's data, its records, the messages and
 * the actions. The card grows with its content, so the optional rows and messages are gathered and
 * counted before anything is painted. The confirmation of a cancellation is laid over the rest.
 */
#include <fmt/core.h>

#include "api/display.h"
#include "base/money.h"
#include "base/text.h"
#include "base/utf8.h"
#include "billing/document_view.h"
#include "billing/state_labels.h"
#include "billing/verifactu.h"
#include "ui/kit.h"

namespace billing {
namespace {

constexpr int altoFila = 24;
// The number of rows that `paintDatosFijos` adds; the height of the card relies on the two
// agreeing.
constexpr int filasFijas = 5;
constexpr std::size_t maxRegistros = 8;

// The rows that are only there when they have a value.
std::vector<Dato> datosOpcionales(const VerifactuResumen& summary) {
  std::vector<Dato> rows{{"CSV", summary.CSV}, {"Huella", recortarTexto(summary.Huella, 64)}};
  // `front` needs at least one record, so an invoice without records gets no row for the previous
  // fingerprint.
  if (!summary.Registros.empty()) {
    rows.push_back({"Huella anterior", recortarTexto(summary.Registros.front().HuellaAnterior, 64)});
  }
  // Blank rows are removed here and not while painting, because the height of the card is worked
  // out from how many are left.
  std::erase_if(rows, [](const Dato& row) { return isBlank(row.valor); });
  return rows;
}

// Needs a summary, which `paintVerifactuModal` has checked before calling. The service's own error
// comes first, then the failure of the last request, then the outcome of the last action.
std::vector<Etiqueta> mensajesDe(const vfState& vf) {
  std::vector<Etiqueta> messages{{vf.resumen->textoError(), color::red600},
                                 {vf.error, color::red600},
                                 {vf.msg, vf.ok ? color::green600 : color::amber500}};
  std::erase_if(messages, [](const Etiqueta& message) { return message.texto.empty(); });
  return messages;
}

// Must match what `paintRegistros` paints: 28 for the single line without records, otherwise 48
// for the title and headings, then the rows, then 18 for the closing note. With 10 records that is
// 48, eight rows of 24, and 18.
int altoRegistros(std::size_t count) {
  if (count == 0) return 28;
  return 48 + altoFilas(std::min(count, maxRegistros), altoFila) + (count > maxRegistros ? 18 : 0);
}

Rect paintMarco(Lienzo& c, const vfState& vf, int height) {
  // The dialog is named after the invoice's number, or after the id it was opened with when there
  // is no number or no summary.
  const std::string name = vf.resumen ? orElse(vf.resumen->InvoiceNumber, vf.id) : vf.id;
  const Rect card = tarjetaDocumento(c, {700, height});
  tarjetaModal(c, card, "fac-vf-velo", "fac-vf-fondo");
  cabeceraModal(c, card,
                {"escudo", "VERI*FACTU" + (name.empty() ? "" : " · " + name), "fac-vf-cerrar", color::green600});
  return card;
}

void paintSinResumen(Lienzo& c, const vfState& vf) {
  const Rect card = paintMarco(c, vf, 206);
  parrafo(c, "No se ha podido cargar el estado VERI*FACTU: " + vf.error, card.at(24, 72, 652, 40), 13, Peso::normal,
          color::red600);
  // The click opens the dialog afresh with the same id, which repeats the fetch.
  botonOutline(c, "fac-vf-reintentar", card.at(554, card.h - 56, 126, 34), "Reintentar", "deshacer");
}

void paintDatosFijos(Lienzo& c, FilasDeDatos& data, const VerifactuResumen& summary) {
  data.dato("Número", guion(summary.InvoiceNumber));
  data.dato("Importe total", euros(summary.Total));
  data.dato("Modo / entorno", orElse(trim(summary.Modo), "-") + " · " + orElse(trim(summary.Entorno), "-"));
  const Rect state = data.etiqueta("Estado VERI*FACTU");
  // A width of 0 means that the state has no text, so no pill was painted and the place is free
  // for "Sin registro".
  if (insignia(c, state.at(0, 1), verifactuBadge(summary.VerifactuStatus, summary.VerifactuSent)) == 0) {
    textoIzq(c, "Sin registro", state, 13, Peso::normal, color::muted);
  }
  // Both branches add one row, which keeps the total at `filasFijas`.
  if (summary.VerifactuSent) {
    data.dato("Enviado a AEAT", "Sí · " + fechaHoraISO(summary.EnviadoAt));
  } else {
    data.dato("Enviado a AEAT", "No enviado", Peso::negrita);
  }
}

// Each column starts where the previous one ends: 0 and 70 give 70, then 170, 340 and 420.
// Widening one means moving those after it.
constexpr ColumnaFija colTipo{"Tipo", 0, 70};
constexpr ColumnaFija colFecha{"Fecha", 70, 100};
constexpr ColumnaFija colEstado{"Estado", 170, 170};
constexpr ColumnaFija colHuella{"Huella", 340, 80};
constexpr ColumnaFija colEnviado{"Enviado", 420, 150};

// A text too short to be a date is shown as it came.
std::string fechaExpedicion(std::string_view text) {
  return fechaDeISO(text).empty() ? guion(text) : fechaCortaISO(text);
}

void paintRegistro(Lienzo& c, Rect row, const VerifactuRegistro& record) {
  // The record's state is looked up directly, without the check against sending that the invoice's
  // badge goes through; the last column tells whether it was sent.
  const Etiqueta state = verifactuEstadoDef(record.Estado);
  colTipo.paint(c, row, guion(record.Tipo));
  colFecha.paint(c, row, fechaExpedicion(record.FechaExpedicion));
  // The cut at 22 keeps the pill within its column; "Registrado (sin enviar)", with 23 characters,
  // is just over it.
  catInsignia(c, colEstado.en(row).at(0, 1), guion(recortarTexto(state.texto, 22)), state.color);
  colHuella.paint(c, row, guion(utf8::left(record.Huella, 8)));
  colEnviado.paint(c, row, isBlank(record.EnviadoAt) ? "No enviado" : fechaHoraISO(record.EnviadoAt));
}

void paintRegistros(Lienzo& c, Rect block, std::span<const VerifactuRegistro> records) {
  const Rect title = block.at(0, 0, block.w, altoFila);
  if (records.empty()) {
    textoIzq(c, "Esta factura todavía no tiene ningún registro VERI*FACTU.", title, 12, Peso::normal, color::muted);
    return;
  }
  textoIzq(c, "Registros", title, 13, Peso::negrita, color::text);
  paintTitulos(c, block.at(0, 26, block.w, 20), {colTipo, colFecha, colEstado, colHuella, colEnviado});
  Rect row = block.at(0, 48, block.w, 22);
  for (const VerifactuRegistro& record : records.first(std::min(records.size(), maxRegistros))) {
    paintRegistro(c, row, record);
    row.y += altoFila;
  }
  // After the loop `row` stands just below the last record, which is where the note goes. With 10
  // records it reads "… y 2 registros más".
  if (records.size() > maxRegistros) {
    textoIzq(c, fmt::format("… y {} registros más", records.size() - maxRegistros), row.at(0, 0, 300, 18), 11,
             Peso::normal, color::muted);
  }
}

// The buttons are laid out by hand with gaps of 8: the first ends at 168 and the second starts at
// 176. Their ids are the ones that `clickVerifactu` compares.
void paintAcciones(Lienzo& c, Rect footer) {
  botonPrimarioIcono(c, "fac-vf-record", footer.at(0, 0, 168, footer.h), "Generar registro", "mas");
  botonPrimarioIcono(c, "fac-vf-send", footer.at(176, 0, 152, footer.h), "Enviar a AEAT", "siguiente");
  botonOutline(c, "fac-vf-cancel", footer.at(336, 0, 152, footer.h), "Anular y enviar", "cerrar");
  botonOutline(c, "fac-vf-xml", footer.at(496, 0, 152, footer.h), "Descargar XML", "descargar");
}

void facPintarConfirmAnulacion(Lienzo& c) {
  const Rect card = c.ventana.centred({440, 176});
  caja(c, card, color::white, color::inputBorder, 16);
  // The card has a zone of its own, so a click beside its buttons lands on an id that
  // `clickVerifactu` ignores, and the question stays open.
  zona(c, "fac-vfc-fondo", card);
  icono(c, "escudo", card.at(20, 18), 22, color::warnText);
  textoIzq(c, "¿Anular el registro VERI*FACTU?", card.at(52, 14, 368, 30), 15, Peso::negrita, color::text);
  parrafo(c, "Se generará y enviará un registro de anulación.", card.at(24, 56, 392, 40), 13, Peso::normal,
          color::muted);
  const Rect footer = pieModal(c, card);
  botonOutline(c, "fac-vfc-no", footer.at(168, 0, 104, footer.h), "Cancelar");
  botonPrimarioIcono(c, "fac-vfc-si", footer.at(282, 0, 118, footer.h), "Anular", "");
}

}  // namespace

void paintVerifactuModal(Lienzo& c, const vfState& vf) {
  if (!vf.resumen) return paintSinResumen(c, vf);
  const VerifactuResumen& summary = *vf.resumen;
  const std::vector<Dato> extras = datosOpcionales(summary);
  const std::vector<Etiqueta> messages = mensajesDe(vf);
  const int recordsHeight = altoRegistros(summary.Registros.size());
  const Rect card =
      paintMarco(c, vf, altoFilas(filasFijas + extras.size() + messages.size(), altoFila) + recordsHeight + 154);

  const Rect inner = card.inset(24, 0);
  FilasDeDatos data(c, inner.at(0, 68, inner.w, altoFila), 156);
  paintDatosFijos(c, data, summary);
  for (const Dato& row : extras) data.dato(row.etiqueta, row.valor);

  const Rect records{inner.x, data.fin() + 12, inner.w, recordsHeight};
  paintRegistros(c, records, summary.Registros);
  // The messages start where the height reserved for the records ends, so `altoRegistros` also
  // decides their place.
  filasVisibles(c, records.at(0, records.h, records.w, altoFila), messages.size(), [&](std::size_t i, Rect row) {
    textoIzq(c, messages[i].texto, row.at(0, 0, row.w, 22), 12, Peso::negrita, messages[i].color);
  });

  paintAcciones(c, pieModal(c, card));
  // Painted last so that it covers the dialog.
  if (vf.conf) facPintarConfirmAnulacion(c);
}

}  // namespace billing
