/*
 * Paints the card that the document forms share: fields, lines, totals and footer. paintEditor
 * lays out the card and hands each part its rectangle; the list's height depends on the number of
 * lines, and the totals follow below it. Button zones are named with the editor's prefixes, the
 * same ones by which editorClick recognises them. Texts and lines come from the form, while
 * titles, column positions, tax and total come from the AspectoDocumento.
 */
#include "billing/document_form_view.h"

#include <fmt/core.h>
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "billing/document_view.h"
#include "billing/line_button.h"
#include "ui/kit.h"

namespace billing {
namespace {

// Used for painting and for altoLineas alike, so that the space reserved matches the rows shown.
// Lines beyond the limit have no row and no delete button.
constexpr std::size_t maxLineasVistas = 4;
constexpr int altoLinea = 30;

void paintCampos(Lienzo& c, Rect card, const Editor& editor) {
  for (const CampoDocumento& field : editor.campos) {
    paintEtiquetaDe(c, card, field.caja, field.etiqueta);
    // `caja` is relative to the card and is moved to the card's place on the canvas.
    catCampoTexto(c, field.id, field.caja.moved(card.x, card.y), field.valor, field.pista, c.focus == field.id);
  }
  icono(c, "etiqueta", card.at(20, 206), 16, color::muted);
  textoIzq(c, "Líneas", card.at(42, 202, 200, 26), 14, Peso::negrita, color::text);
  botonPrimarioIcono(c, editor.prefijoLinea + "add", card.at(card.w - 160, topEntrada, 140, 34), "Añadir línea", "mas");
}

void paintLinea(Lienzo& c, Rect row, const Linea& line, const AspectoDocumento& look) {
  const Rect description = look.descripcion.moved(row.x, row.y);
  // Starts where the description ends, so a wider description column pushes the units to the
  // right.
  const Rect units = description.at(description.w, 0, 150, row.h);
  separador(c, row.at(0, row.h - 1), row.w);
  textoIzq(c, recortarTexto(line.Desc, 56), description, 12, Peso::negrita, color::text);
  textoIzq(c, fmtCant(line.Cant) + " × " + eurosSufijo(line.Precio), units, 12, Peso::normal, color::muted);
  // An empty rectangle means that this kind of document has no VAT column.
  if (!look.iva.empty()) {
    textoIzq(c, "IVA " + numTexto(line.IVA) + "%", look.iva.moved(row.x, row.y), 12, Peso::normal, color::muted);
  }
  textoDer(c, euros(line.importe()), look.importe.moved(row.x, row.y), 12, Peso::negrita, color::text);
}

void paintLineas(Lienzo& c, Rect list, const Editor& editor, const AspectoDocumento& look) {
  const std::vector<Linea>& lines = editor.form.lineas;
  if (lines.empty()) return textoIzq(c, look.sinLineas, list, 12, Peso::normal, color::muted);

  const std::size_t shown = std::min(lines.size(), maxLineasVistas);
  filasVisibles(c, list.at(0, 0, list.w, altoLinea), shown, [&](std::size_t i, Rect row) {
    paintLinea(c, row, lines[i], look);
    // The id carries the line's index, which editorClick reads back to remove that line.
    catBotonFilaRead(c, fmt::format("{}del:{}", editor.prefijoLinea, i), row.at(look.xQuitar, 2, 26, 26), "papelera",
                     Riesgo::peligro);
  });
  // Six lines leave 6 - 4 = 2 hidden; up to four leave 0.
  paintLineasOcultas(c, list.at(0, altoFilas(shown, altoLinea), 300, 20), lines.size() - shown);
}

void paintTotales(Lienzo& c, Rect box, const FormDocumento& form, const AspectoDocumento& look) {
  const Rect base = box.at(16, 0, look.anchoBase, box.h);
  redondo(c, box, color::accentSoft, 10);
  // The base is added up from the lines here, but tax and total arrive ready in `look`, so the
  // caller must work them out from the same lines.
  textoIzq(c, "Base imponible  " + euros(form.subtotal()), base, 13, Peso::normal, color::text);
  textoIzq(c, "IVA  " + euros(look.impuesto), base.at(base.w + 14, 0, 200, box.h), 13, Peso::normal, color::text);
  textoDer(c, "TOTAL  " + euros(look.total), box.at(box.w - 316, 0, 300, box.h), 15, Peso::negrita, color::text);
}

void paintPie(Lienzo& c, Rect card, const Editor& editor, const AspectoDocumento& look) {
  const Rect footer = pieModal(c, card);
  const Rect save = footer.at(footer.w - look.anchoGuardar, 0, look.anchoGuardar, footer.h);
  // Laid out from the right: 104 wide and starting 114 before the save button, it leaves a gap of
  // 10.
  const Rect cancel = save.at(-114, 0, 104, footer.h);
  botonPrimarioIcono(c, editor.prefijo + "guardar", save, look.guardar, "check");
  botonOutline(c, editor.prefijo + "cancelar", cancel, "Cancelar");
  // The error gets what is left, up to 10 before the cancel button. `cancel.x` is a canvas
  // position, so `footer.x` is taken off to get a width.
  lineaError(c, footer.at(0, 0, cancel.x - 10 - footer.x, footer.h), editor.form.error);
}

}  // namespace

int altoLineas(const FormDocumento& form) {
  const std::size_t count = form.lineas.size();
  if (count == 0) return 24;
  // The extra 20 hold the note about hidden lines: six lines need four rows and that note.
  return altoFilas(std::min(count, maxLineasVistas), altoLinea) + (count > maxLineasVistas ? 20 : 0);
}

void paintEtiquetaDe(Lienzo& c, Rect card, Rect box, std::string_view label) {
  // Compares positions within the card, so `box` must not have been moved yet. Fields of the entry
  // row get a small label 16 above them, the others the usual one, moved up by 20.
  if (box.y == topEntrada) {
    textoIzq(c, label, card.at(box.x, box.y - 16, box.w, 14), 11, Peso::negrita, color::muted);
  } else {
    etiquetaCampo(c, box.moved(card.x, card.y - 20), label);
  }
}

Rect paintEditor(Lienzo& c, const Editor& editor, const AspectoDocumento& look) {
  const Rect card = tarjetaDocumento(c, look.tamano);
  const Rect list = card.at(20, topLineas, card.w - 40, altoLineas(editor.form));
  // The frame comes first, because the parts below are painted on top of it.
  tarjetaModal(c, card, editor.prefijo + "velo", editor.prefijo + "fondo");
  cabeceraModal(c, card, {look.icono, look.titulo, editor.prefijo + "cerrar"});
  paintCampos(c, card, editor);
  paintLineas(c, list, editor, look);
  paintTotales(c, list.at(0, list.h + 12, list.w, 46), editor.form, look);
  paintPie(c, card, editor, look);
  return card;
}

}  // namespace billing
