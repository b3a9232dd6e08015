/*
 * Gives the document forms their shared behaviour: typing, keys and clicks, the entry row, the
 * checks before a save and the JSON of a line. Each handler gets an Editor, whose references lead
 * to the form's own record, so changes made here last beyond the call. A field's id is both its
 * zone and its focus, which lets one lookup serve typing, deleting and clicking.
 */
#include "billing/document_form.h"

#include <utility>
#include "base/dates.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"

namespace billing {
namespace {

const CampoDocumento* campoDe(const Editor& editor, std::string_view id) {
  // The pointer leads into `editor.campos` and is good only as long as that editor.
  const auto field = std::ranges::find(editor.campos, id, &CampoDocumento::id);
  return field == editor.campos.end() ? nullptr : &*field;
}

// Only a blank field takes its default: "1.250,00" must never be booked as a price of 0.
Result<Linea> leerEntrada(const FormDocumento& form) {
  if (isBlank(form.lDesc)) return fail("Escribe la descripción de la línea.");
  const auto quantity = parseNum(orElse(form.lCant, "1"));
  if (!quantity || *quantity <= 0) return fail("La cantidad debe ser mayor que 0.");
  const auto price = parseNum(orElse(form.lPrecio, "0"));
  if (!price) return fail("El precio no es válido.");
  if (*price < 0) return fail("El precio no puede ser negativo.");
  return Linea{trimmed(form.lDesc), *quantity, *price, form.lIva};
}

void agregarLinea(App& a, const Editor& editor) {
  FormDocumento& form = editor.form;
  // On an error the entry row keeps its texts, so they can be corrected.
  auto line = leerEntrada(form);
  if (!line) {
    form.error = line.error();
    return;
  }
  form.lineas.push_back(std::move(*line));
  // `lIva` is not reset, so the next line starts with the same VAT rate.
  for (std::string* text : {&form.lDesc, &form.lCant, &form.lPrecio, &form.error}) text->clear();
  enfocar(a, editor.prefijoLinea + "desc");
}

void quitarLinea(FormDocumento& form, std::string_view position) {
  const auto index = readInteger(position);
  // The position comes as text from a zone's id; one that is no number or no longer has a line is
  // ignored.
  if (index && *index >= 0 && *index < std::ssize(form.lineas)) form.lineas.erase(form.lineas.begin() + *index);
}

void cerrar(App& a, FormDocumento& form) {
  // The fields and lines keep their contents; only the flag and the focus change.
  form.abierto = false;
  enfocar(a, "");
}

}  // namespace

double Linea::importe() const {
  return round2(Precio * Cant);
}

double FormDocumento::subtotal() const {
  double sum = 0;
  // Adds unrounded amounts, so the result can differ from the sum of the amounts shown: three
  // lines of 0.1 × 0.33 show 0.03 each, yet give 0.10.
  for (const Linea& line : lineas) sum += line.Precio * line.Cant;
  return round2(sum);
}

void editorTeclea(App& a, const Editor& editor, char32_t character) {
  if (const auto* field = campoDe(editor, a.ui.focus)) teclear(field->valor, character, field->limite, field->filtro);
  editor.form.error.clear();
}

void editorBorrar(App& a, const Editor& editor) {
  if (const auto* field = campoDe(editor, a.ui.focus)) borrarUltimo(field->valor);
}

void editorTeclaEspecial(App& a, const Editor& editor, Key key) {
  if (key == Key::escape) return cerrar(a, editor.form);
  // Enter adds a line while the focus is in the entry row, and saves the document from anywhere
  // else.
  if (key == Key::enter)
    return a.ui.focus.starts_with(editor.prefijoLinea) ? agregarLinea(a, editor) : editor.guardar(a);

  std::vector<std::string> order;
  for (const CampoDocumento& field : editor.campos) order.emplace_back(field.id);
  enfocar(a, campoVecino(order, a.ui.focus, key));
}

void editorClick(App& a, const Editor& editor, const Pulsacion& p) {
  const auto button = p.tras(editor.prefijo);
  if (button == "cerrar" || button == "cancelar") return cerrar(a, editor.form);
  if (button == "guardar") return editor.guardar(a);
  if (p.tras(editor.prefijoLinea) == "add") return agregarLinea(a, editor);
  // "facl-del:2" leaves "2", which removes the third line.
  if (const auto position = p.tras(editor.prefijoLinea + "del:")) return quitarLinea(editor.form, *position);
  if (campoDe(editor, p.id) != nullptr) enfocar(a, p.id);
}

bool agregarLineaPendiente(App& a, const Editor& editor) {
  // The answer is read from `error`, so a message from an earlier attempt would stop the save if
  // it stayed.
  editor.form.error.clear();
  // An empty description skips the entry row; one of blanks goes on, is refused and stops the
  // save.
  if (!editor.form.lDesc.empty()) agregarLinea(a, editor);
  return editor.form.error.empty();
}

Result<> comprobarDocumento(const FormDocumento& form) {
  if (form.lineas.empty()) return fail("Añade al menos una línea.");
  if (!fechaInputOK(form.fecha)) return fail("Fecha no válida (AAAA-MM-DD).");
  return {};
}

Json strONil(std::string_view text) {
  return nullWhenBlank(trim(text));
}

Json lineaJSON(const Linea& line) {
  return Json::object({{"description", line.Desc},
                       {"quantity", line.Cant},
                       {"unit_price", line.Precio},
                       {"tax", line.IVA},
                       {"total", line.importe()}});
}

}  // namespace billing
