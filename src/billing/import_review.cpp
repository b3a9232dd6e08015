/*
 * Handles the input of the review form: clicks, special keys, typing and the wheel. Two tables tie
 * each zone id to a text of the draft, with its length limit and filter, and serve both editing
 * and the Tab order. Changes to the draft end in v12Editado, which clears the old error and renews
 * the summary. An open product list gets clicks and keys before the form does, and a running save
 * blocks everything but scrolling.
 */
#include "billing/import_review.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "billing/import_save.h"

namespace billing {
namespace {

// The member pointer names a text without naming an object, so one entry for a line's field serves
// all the lines.
template <class Record>
struct Campo {
  std::string_view id;  // of a line's field, the part before the index
  std::string Record::* texto;
  int limite;
  Filtro filtro = cualquierChar;
};

// In Tab order; the lines come before the notes.
constexpr Campo<v12Borrador> camposFactura[]{
    {"v12-supplier", &v12Borrador::supplier, 80},
    {"v12-nif", &v12Borrador::nif, 20},
    {"v12-numero", &v12Borrador::numero, 40},
    {"v12-fecha", &v12Borrador::fecha, 10, soloFechaChar},
    {"v12-base", &v12Borrador::base, 10, soloNumeroChar},
    {"v12-iva", &v12Borrador::iva, 10, soloNumeroChar},
    {"v12-total", &v12Borrador::total, 10, soloNumeroChar},
    {"v12-notas", &v12Borrador::notas, 200},
};

constexpr Campo<v12Linea> camposLinea[]{
    {"v12-desc:", &v12Linea::desc, 80},
    {"v12-cant:", &v12Linea::cant, 8, soloNumeroChar},
    {"v12-precio:", &v12Linea::precio, 10, soloNumeroChar},
    {"v12-iva:", &v12Linea::iva, 5, soloNumeroChar},
    {"v12-venta:", &v12Linea::venta, 10, soloNumeroChar},
};

// The existing line whose index follows `prefix` in `id`.
std::optional<int> lineaDe(const v12State& s, std::string_view id, std::string_view prefix) {
  // The colon that ends a field's prefix keeps the invoice's "v12-iva" apart from a line's
  // "v12-iva:0". With two lines, index 1 is accepted and index 2 is not.
  if (!id.starts_with(prefix)) return std::nullopt;
  const auto index = readInteger(id.substr(prefix.size()));
  if (!index || *index < 0 || *index >= s.lineas()) return std::nullopt;
  return static_cast<int>(*index);
}

// Refers straight into the draft, so it must be used before lines are added or removed.
struct CampoEditable {
  std::string& texto;
  int limite;
  Filtro filtro;
};

std::optional<CampoEditable> v12CampoDe(v12State& s, std::string_view id) {
  for (const auto& field : camposFactura) {
    if (field.id == id) return CampoEditable{s.form.*field.texto, field.limite, field.filtro};
  }
  for (const auto& field : camposLinea) {
    if (const auto line = lineaDe(s, id, field.id)) {
      return CampoEditable{s.form.lineas[*line].*field.texto, field.limite, field.filtro};
    }
  }
  return std::nullopt;
}

// The field that typing goes to, if any.
std::optional<CampoEditable> campoEnfocado(App& a) {
  auto& s = *a.ui.v12;
  // Typing during a save would be lost, because the lines come back from the task's copy when it
  // ends.
  if (s.fase != v12Fase::revision || s.guardando || s.dd.abierto()) return std::nullopt;
  return v12CampoDe(s, a.ui.focus);
}

// Of the lines, only those in sight.
std::vector<std::string> v12CamposFoco(const v12State& s) {
  std::vector<std::string> order;
  for (const auto& field : camposFactura) order.emplace_back(field.id);
  // While the number of visible lines is still 0, all lines from the scroll position on take part.
  const int end = s.vis > 0 ? std::min(s.lscroll + s.vis, s.lineas()) : s.lineas();
  for (int i = s.lscroll; i < end; ++i) {
    for (const auto& field : camposLinea) {
      // A line linked to a product has no use for a sale price, so Tab skips that field.
      if (field.texto == &v12Linea::venta && !s.form.lineas[i].prodID.empty()) continue;
      // Inserting before the last entry keeps the notes at the end, which requires them to stay
      // last in camposFactura.
      order.insert(order.end() - 1, v12IdDeLinea(field.id, i));
    }
  }
  return order;
}

void agregarLinea(App& a) {
  auto& s = *a.ui.v12;
  s.form.lineas.emplace_back();
  v12Editado(s);
  enfocar(a, v12IdDeLinea("v12-desc:", s.lineas() - 1));
  // Shows the new line at the bottom: 7 lines with 5 visible scroll to 2. With 3 lines this gives
  // -2, which the call below brings back to 0.
  if (s.vis > 0) s.lscroll = s.lineas() - s.vis;
  v12LimitarScroll(s);
}

void quitarLinea(App& a, int line) {
  auto& s = *a.ui.v12;
  s.form.lineas.erase(s.form.lineas.begin() + line);
  v12Editado(s);
  // Ids carry the index, so after a removal the old focus could point to a different line.
  enfocar(a, "");
  v12LimitarScroll(s);
}

void elegirProducto(v12State& s, const Pulsacion& p) {
  // Looked up before the list handles the click, since the line is found through the list's own
  // key.
  v12Linea* line = v12LineaDesplegada(s);
  const auto product = s.dd.elegir(p, "v12-prodopt:", s.opciones);
  if (line == nullptr || !product) return;
  line->prodID = *product;
  // Choosing to create a new product proposes a sale price, but one already typed stays.
  if (product->empty() && isBlank(line->venta)) line->venta = numTexto(v12PrecioVenta(v12Num(line->precio, 0)));
  v12Editado(s);
}

}  // namespace

void v12Revisar(App& a, const facturaParsed& reading) {
  auto& s = *a.ui.v12;
  // Matching uses the products loaded so far; a line that finds none is set to create its product.
  s.form = v12Rellenar(reading, s.productos);
  s.fase = v12Fase::revision;
  v12Editado(s);
  enfocar(a, "v12-supplier");
}

std::string v12IdDeLinea(std::string_view prefix, int line) {
  return fmt::format("{}{}", prefix, line);
}

v12Linea* v12LineaDesplegada(v12State& s) {
  // The key is the bare index that clickV12Form passed to abrir. The pointer returned is good only
  // until the list of lines changes.
  const auto index = lineaDe(s, s.dd.clave, "");
  return index ? &s.form.lineas[*index] : nullptr;
}

void v12LimitarScroll(v12State& s) {
  // The inner maximum keeps the upper bound from falling below 0, which std::clamp doesn't allow.
  s.lscroll = std::clamp(s.lscroll, 0, std::max(s.lineas() - s.vis, 0));
}

void clickV12Form(App& a, const Pulsacion& p) {
  auto& s = *a.ui.v12;
  if (s.guardando) return;
  if (s.dd.abierto()) {
    elegirProducto(s, p);
  } else if (p.id == "v12-cerrar" || p.id == "v12-cancelar") {
    v12Cerrar(a);
  } else if (p.id == "v12-guardar") {
    v12Guardar(a);
  } else if (p.id == "v12-add") {
    agregarLinea(a);
  } else if (p.id == "v12-aplicar") {
    v12PonerImportes(s.form, s.resumen.importes);
    v12Editado(s);
  } else if (const auto ticked = lineaDe(s, p.id, "v12-stock:")) {
    s.form.lineas[*ticked].stock = !s.form.lineas[*ticked].stock;
    v12Editado(s);
  } else if (const auto deleted = lineaDe(s, p.id, "v12-del:")) {
    quitarLinea(a, *deleted);
  } else if (const auto listed = lineaDe(s, p.id, "v12-prod:")) {
    s.dd.abrir(itoa(*listed));
  } else if (v12CampoDe(s, p.id)) {
    enfocar(a, p.id);
  }
}

void v12FormTeclaEspecial(App& a, Key key) {
  auto& s = *a.ui.v12;
  if (s.guardando) return;
  if (s.dd.abierto()) {
    // Here Enter and Escape close just the list; saving or leaving the form takes a second press.
    if (key == Key::enter || key == Key::escape) s.dd.cerrar();
  } else if (key == Key::enter) {
    v12Guardar(a);
  } else if (key == Key::escape) {
    v12Cerrar(a);
  } else {
    enfocar(a, campoVecino(v12CamposFoco(s), a.ui.focus, key));
  }
}

void v12Teclea(App& a, char32_t character) {
  const auto field = campoEnfocado(a);
  if (!field) return;
  teclear(field->texto, character, field->limite, field->filtro);
  v12Editado(*a.ui.v12);
}

void v12BorrarCampo(App& a) {
  const auto field = campoEnfocado(a);
  if (!field) return;
  borrarUltimo(field->texto);
  v12Editado(*a.ui.v12);
}

void v12Rueda(App& a, Wheel wheel) {
  auto& s = *a.ui.v12;
  if (s.fase != v12Fase::revision || desplazarDD(s.dd, wheel, s.opciones.size())) return;
  if (s.vis > 0) desplazar(s.lscroll, wheel, 1, s.lineas() - s.vis);
}

}  // namespace billing
