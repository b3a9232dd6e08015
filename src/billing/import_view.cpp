/*
 * Paints the import window, with a different card for reading, reviewing and showing the result.
 * The layouts share a frame and place their footer buttons from right to left. The reading and
 * result cards only read the state, while the review first stores in it how many lines fit and
 * limits the scroll, because its card height, line counter and rows all depend on those two
 * values. Controls carry string ids, and those of a review line also carry the line's index.
 */
#include "billing/import_view.h"

#include <fmt/core.h>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "billing/document_view.h"
#include "billing/import_review.h"
#include "billing/line_button.h"
#include "platform/files.h"
#include "ui/kit.h"

namespace billing {
namespace {

// Lay out the contents from the returned card and not from the wanted size, since tarjetaDocumento
// decides the final rectangle.
Rect paintMarco(Lienzo& c, Size wanted, std::string_view icon, std::string_view title) {
  const Rect card = tarjetaDocumento(c, wanted);
  tarjetaModal(c, card, "v12-velo", "v12-fondo");
  cabeceraModal(c, card, {icon, title, "v12-cerrar"});
  return card;
}

// Flush with the right edge: in a footer 580 wide, a button of 150 starts at 430.
Rect ultimoBoton(Rect footer, int width) {
  return footer.at(footer.w - width, 0, width, footer.h);
}

// Goes to the left of a button already placed, with a gap of 10. Before one that starts at 430, a
// button of 184 starts at 236.
Rect botonAnterior(Rect next, int width) {
  return next.at(-10 - width, 0, width, next.h);
}

// Reading

void paintArchivo(Lienzo& c, Rect box, const v12State& s) {
  redondo(c, box, color::track, 10);
  icono(c, "etiqueta", box.at(14, 18), 20, color::muted);
  textoIzq(c, orElse(platform::fileName(s.archivo), "Sin archivo"), box.at(44, 6, 522, 24), 13, Peso::negrita,
           color::text);
  textoIzq(c,
           s.leyendo ? "Subiendo y leyendo con el OCR del servidor…" : "PDF o imagen · se enviará al OCR del servidor",
           box.at(44, 28, 522, 18), 11, Peso::normal, color::muted);
}

void paintEspera(Lienzo& c, Rect area) {
  icono(c, "arena", area.at(4, 6), 30, color::accent);
  textoIzq(c, "Leyendo la factura…", area.at(48, 0, 528, 26), 16, Peso::negrita, color::text);
  parrafo(c, "Extrayendo proveedor, número, fecha, base, IVA, total y líneas. Puede tardar unos segundos.",
          area.at(48, 26, 528, 40), 12, Peso::normal, color::muted);
  redondo(c, area.at(4, 82, 572, 8), color::border, 4);
  // The filled part is a fixed 217 of 572, so the bar shows that work is going on and not how far
  // it has got.
  redondo(c, area.at(4, 82, 217, 8), color::accent, 4);
}

void paintFallo(Lienzo& c, Rect box, Rect footer, const v12State& s) {
  redondo(c, box, color::dangerSoft, 12);
  icono(c, "morosos", box.at(14, 14), 18, color::red600);
  parrafo(c, s.error, box.at(42, 10, 524, 84), 12, Peso::negrita, color::red600);

  // Reading the same file again would not help when no text was found, so that case offers filling
  // in by hand instead of a retry. The button widths follow their labels, and the other two
  // buttons are placed from this one.
  const Rect action = ultimoBoton(footer, s.sinTexto ? 184 : 150);
  if (s.sinTexto) {
    botonPrimarioIcono(c, "v12-manual", action, "Rellenar a mano", "lapiz");
  } else {
    botonPrimarioIcono(c, "v12-reintentar", action, "Reintentar", "deshacer");
  }
  const Rect another = botonAnterior(action, 184);
  botonOutline(c, "v12-elegir", another, "Elegir otro archivo", "subirArchivo");
  botonOutline(c, "v12-cancelar", botonAnterior(another, 104), "Cancelar");
}

void paintV12Lectura(Lienzo& c, const v12State& s) {
  const int failedHeight = s.sinTexto ? 380 : 360;
  const Rect card = paintMarco(c, {620, s.leyendo ? 316 : failedHeight}, "subirArchivo", "Subir factura de proveedor");
  const Rect body = card.at(20, 140, 580, 104);
  const Rect footer = pieModal(c, card);
  paintArchivo(c, card.at(20, 68, 580, 56), s);
  // When this phase is no longer reading, v12AbrirArchivo or recibirLectura has left an error, so
  // the same body area holds the complaint instead of the wait.
  if (!s.leyendo) return paintFallo(c, body, footer, s);
  paintEspera(c, body);
  botonOutline(c, "v12-cancelar", ultimoBoton(footer, 110), "Cancelar");
}

// Review

constexpr int altoLinea = 44;

// Offsets and widths are within a list 1080 wide. Each column starts 8 after the previous one
// ends, as in 0 + 356 + 8 = 364, and the last ends at 1042, which leaves room for the delete
// button at 1050. Widening one means moving all those after it.
constexpr ColumnaFija colDescripcion{"Descripción", 0, 356};
constexpr ColumnaFija colProducto{"Producto", 364, 210};
constexpr ColumnaFija colCantidad{"Cant.", 582, 56};
constexpr ColumnaFija colPrecio{"Precio", 646, 84};
constexpr ColumnaFija colIva{"IVA %", 738, 52};
constexpr ColumnaFija colVenta{"P. venta", 798, 88};
constexpr ColumnaFija colTotal{"Total", 894, 84};
constexpr ColumnaFija colStock{"Stock", 986, 56};

// The card's height besides its lines.
int altoSinLineas(const v12State& s) {
  // The extra 48 make room for the error box that paintV12Form puts under the totals. Both must
  // change together.
  return s.guardError.empty() ? 454 : 502;
}

// As many lines as the window holds, but at least one, which keeps room for the notice of an empty
// list and covers very low windows. A window 900 high without an error gives (900 - 16 - 454) / 44
// = 9, so 20 lines show 9 and 3 lines show 3. With an error it is 382 / 44 = 8.
int v12Visibles(const v12State& s, int windowHeight) {
  return std::max(std::min(s.lineas(), (windowHeight - 16 - altoSinLineas(s)) / altoLinea), 1);
}

void paintCaja(Lienzo& c, std::string_view id, Rect box, std::string_view value, std::string_view hint) {
  catCampoTexto(c, id, box, value, hint, c.focus == id);
}

void paintCabecera(Lienzo& c, Rect card, const v12Borrador& form) {
  // etiquetaCampo gets the whole field, 54 high, and answers the box left for the value. The ids
  // given here are also what the focus is compared with.
  const auto field = [&](std::string_view id, std::string_view label, Point at, int width, std::string_view value,
                         std::string_view hint) {
    paintCaja(c, id, etiquetaCampo(c, card.at(at.x, at.y, width, 54), label), value, hint);
  };
  field("v12-supplier", "Proveedor *", {20, 70}, 846, form.supplier, "Nombre del proveedor");
  field("v12-nif", "NIF / CIF", {880, 70}, 220, form.nif, "12345678A");
  field("v12-numero", "Factura Nº", {20, 134}, 210, form.numero, "A-0001");
  field("v12-fecha", "Fecha (AAAA-MM-DD)", {244, 134}, 170, form.fecha, "AAAA-MM-DD");
  field("v12-base", "Base imponible", {428, 134}, 160, form.base, "0,00");
  field("v12-iva", "IVA (€)", {602, 134}, 160, form.iva, "0,00");
  field("v12-total", "Total", {776, 134}, 324, form.total, "0,00");
}

void paintBarraLineas(Lienzo& c, Rect bar, const v12State& s) {
  constexpr std::string_view title = "Líneas";
  icono(c, "etiqueta", bar.at(0, 9), 16, color::muted);
  textoIzq(c, title, bar.at(24, 4, 70, 26), 14, Peso::negrita, color::text);
  // The badge follows the measured width of the title, so the font size and weight here must match
  // those used to paint it.
  catInsignia(c, bar.at(32 + medir(c, title, 14, Peso::negrita), 7), plural(s.lineas(), "línea", "líneas"),
              color::gray500);
  botonPrimarioIcono(c, "v12-add", ultimoBoton(bar, 140), "Añadir línea", "mas");
  // The range appears only when some lines are out of view. With lscroll 3, vis 9 and 20 lines it
  // reads 4–12 de 20, since lscroll counts from zero.
  if (s.vis >= s.lineas()) return;
  textoDer(c, fmt::format("Líneas {}–{} de {} · rueda del ratón", s.lscroll + 1, s.lscroll + s.vis, s.lineas()),
           bar.at(600, 4, 330, 26), 11, Peso::normal, color::muted);
}

void v12Casilla(Lienzo& c, std::string_view id, Rect rect, bool checked) {
  const Rect square = rect.at(2, (rect.h - 18) / 2, 18, 18);
  if (checked) {
    redondo(c, square, color::accent, 5);
    iconoCentrado(c, "check", square, 12, color::white);
  } else {
    caja(c, square, color::white, color::inputBorder, 5);
  }
  textoIzq(c, "Stock", rect.at(24, 0, rect.w - 22, rect.h), 11, Peso::normal, color::text);
  // The zone covers the whole rectangle, so pressing the word works as well as pressing the
  // square.
  zona(c, id, rect);
}

// Looks like a field but takes no id and registers no zone, because the value belongs to the
// chosen product and cannot be typed here.
void v12CampoFijo(Lienzo& c, Rect box, std::string_view text) {
  caja(c, box, color::track, color::border, 9);
  textoIzq(c, text, box.at(10, 0, box.w - 18, box.h), 12, Peso::normal, color::text2);
}

void paintLinea(Lienzo& c, Rect row, v12State& s, int index) {
  const v12Linea& line = s.form.lineas[index];
  // The index is that of the line in the form and not of the painted row, so the ids still point
  // to the right line after scrolling.
  const auto id = [index](std::string_view prefix) { return v12IdDeLinea(prefix, index); };
  const Rect boxes = row.inset(0, 5);
  const bool isNew = line.prodID.empty();

  paintCaja(c, id("v12-desc:"), colDescripcion.en(boxes), line.desc, "Descripción");
  catCampoSelect(c, id("v12-prod:"), colProducto.en(boxes),
                 isNew ? std::string(productoNuevo) : v12NombreProducto(s, line.prodID), s.dd, itoa(index));
  paintCaja(c, id("v12-cant:"), colCantidad.en(boxes), line.cant, "1");
  paintCaja(c, id("v12-precio:"), colPrecio.en(boxes), line.precio, "0,00");
  paintCaja(c, id("v12-iva:"), colIva.en(boxes), line.iva, "21");
  // The sale price can be typed only for a product that saving will create. For an existing one
  // the product's own price is shown, or 0 when its id is not in the list.
  if (isNew) {
    paintCaja(c, id("v12-venta:"), colVenta.en(boxes), line.venta, "0,00");
  } else {
    const StockProducto* product = buscarPorID(s.productos, line.prodID);
    v12CampoFijo(c, colVenta.en(boxes), euros(product != nullptr ? product->SellingPrice : 0));
  }
  // Worked out from the line at each paint, so it follows the typing with no stored total to keep
  // in step.
  textoDer(c, euros(v12ImporteLinea(line)), colTotal.en(row), 13, Peso::negrita, color::text);
  v12Casilla(c, id("v12-stock:"), colStock.en(row), line.stock);
  catBotonFilaRead(c, id("v12-del:"), row.at(1050, 8, 28, 28), "papelera", Riesgo::peligro);
}

void paintLineas(Lienzo& c, Rect list, v12State& s) {
  paintTitulos(c, list.at(0, -18, list.w, 14),
               {colDescripcion, colProducto, colCantidad, colPrecio, colIva, colVenta, colTotal, colStock});
  if (s.form.lineas.empty()) {
    textoIzq(c, "Sin líneas. Pulsa «Añadir línea» para añadir una.", list, 12, Peso::normal, color::muted);
  }
  // vis is at least 1 even without lines, so this minimum is what keeps the loop from reading a
  // line that does not exist. The scroll must already be limited, or lscroll + k could run past
  // the end.
  const int shown = std::min(s.vis, s.lineas());
  for (int k = 0; k < shown; ++k) {
    const Rect row = list.at(0, k * altoLinea, list.w, altoLinea);
    paintLinea(c, row, s, s.lscroll + k);
    if (k + 1 < shown) separador(c, row.at(0, altoLinea - 1), row.w);
  }
}

// These are the sums of the lines kept in resumen, separate from the base, VAT and total in the
// header fields. The two can differ until the user brings them into line.
void paintTotales(Lienzo& c, Rect bar, const v12State& s) {
  const v12Importes& sum = s.resumen.importes;
  redondo(c, bar, color::accentSoft, 10);
  textoIzq(c,
           fmt::format("Líneas: {}   ·   Base {}   ·   IVA {}   ·   Total {}", s.lineas(), euros(sum.base),
                       euros(sum.iva), euros(sum.total)),
           bar.at(16, 0, 862, bar.h), 13, Peso::normal, color::text);
  botonOutline(c, "v12-aplicar", bar.at(892, 6, 176, 34), "Aplicar a la factura");
}

void paintPie(Lienzo& c, Rect footer, const v12State& s) {
  const bool failed = !s.guardError.empty();
  const Rect save = ultimoBoton(footer, 150);
  const Rect cancel = botonAnterior(save, 104);
  botonPrimarioIcono(c, "v12-guardar", save, failed ? "Reintentar" : "Guardar factura", failed ? "deshacer" : "check");
  botonOutline(c, "v12-cancelar", cancel, "Cancelar");

  // The note takes what is left of the cancel button, less a gap of 10. In a footer 1080 wide,
  // saving starts at 930 and cancelling at 816, which leaves 806.
  const Rect note = footer.at(0, 0, cancel.x - footer.x - 10, footer.h);
  if (s.prodError.empty()) {
    textoIzq(c,
             fmt::format("Productos nuevos a crear: {}   ·   líneas que suman stock: {}", s.resumen.nuevos,
                         s.resumen.conStock),
             note, 12, Peso::normal, color::muted);
  } else {
    textoIzq(c, fmt::format("No se pudo cargar la lista de productos ({}): solo «Crear producto nuevo».", s.prodError),
             note, 12, Peso::normal, color::amber500);
  }
}

void paintV12Form(Lienzo& c, v12State& s) {
  // The order matters: the number of visible lines comes first, the scroll is then limited with
  // it, and only after that are the card and list measured. Nine lines make a list of 396 and a
  // card of 850, within the 884 that a window of 900 allows.
  s.vis = v12Visibles(s, c.ventana.h);
  v12LimitarScroll(s);
  const int listHeight = s.vis * altoLinea;
  const Rect card = paintMarco(c, {1120, listHeight + altoSinLineas(s)}, "compras", "Datos extraídos de la factura");
  const Rect list = card.at(20, 246, 1080, listHeight);
  // Whatever goes below the list hangs from its bottom edge, so it moves down as more lines fit.
  const auto underList = [&list](int gap, int height) { return list.at(0, list.h + gap, list.w, height); };

  paintCabecera(c, card, s.form);
  paintBarraLineas(c, card.at(20, 194, list.w, 34), s);
  paintLineas(c, list, s);
  paintCaja(c, "v12-notas", etiquetaCampo(c, underList(14, 54), "Notas"), s.form.notas, "Notas opcionales");
  paintTotales(c, underList(78, 46), s);
  if (!s.guardError.empty()) {
    const Rect box = underList(136, 44);
    redondo(c, box, color::dangerSoft, 10);
    parrafo(c, s.guardError, box.inset(12, 2), 12, Peso::negrita, color::red600);
  }
  paintPie(c, pieModal(c, card), s);
  // Painted last so that the open list lies over the rows, the totals and the footer. A line
  // without a product has an empty id, which matches the first option.
  if (const v12Linea* line = v12LineaDesplegada(s)) listaFlotante(c, "v12-prodopt:", s.opciones, line->prodID, s.dd);
}

// Result

void paintV12Resultado(Lienzo& c, const v12State& s) {
  constexpr int top = 122;
  constexpr int lineHeight = 22;
  const int height = std::max(240, altoFilas(s.resLineas.size(), lineHeight) + 200);
  const Rect card = paintMarco(c, {760, height}, "compras", "Factura de compra");
  const Rect mark = card.at(20, 72, 42, 42);
  elipse(c, mark, color::emerald500);
  iconoCentrado(c, "check", mark, 20, color::white);
  parrafo(c, s.resTitulo, card.at(76, 70, 664, 46), 16, Peso::negrita, color::text);

  // Counts only whole lines between the top and the footer: a card 420 high holds (420 - 60 - 122)
  // / 22 = 10. The inner maximum stops a very low card from giving a negative number, which would
  // become a huge unsigned one.
  const std::size_t shown = std::min<std::size_t>(s.resLineas.size(), std::max(card.h - 60 - top, 0) / lineHeight);
  for (std::size_t i = 0; i < shown; ++i) {
    const Rect row = card.at(24, top + altoFilas(i, lineHeight), 712, lineHeight);
    textoIzq(c, s.resLineas[i], row, 12, Peso::normal, color::text2);
  }
  const Rect footer = pieModal(c, card);
  // Tells how many lines were left out, so a long result is not cut without notice.
  paintLineasOcultas(c, footer.at(4, 0, 400, footer.h), s.resLineas.size() - shown);
  botonPrimarioIcono(c, "v12-res-cerrar", huecoAceptar(footer), "Cerrar", "check");
}

}  // namespace

// Needs an existing import state, and one that is open: any phase but the review and the result
// paints the reading card, even cerrada.
void paintV12Overlay(App& a, Lienzo& c) {
  auto& s = *a.ui.v12;
  if (s.fase == v12Fase::revision) return paintV12Form(c, s);
  if (s.fase == v12Fase::resultado) return paintV12Resultado(c, s);
  paintV12Lectura(c, s);
}

}  // namespace billing
