/*
 * Runs the generic form: paints it from its list of fields and applies clicks, keys and typing to
 * the same v10Form. Each field's key links its zone id, its entry in vals or bools, the focus and
 * the dropdown. Clicks recover the key from the id that paintField built. An open dropdown takes
 * the input first, so typing stops and the form's buttons don't answer until it closes. Saving and
 * closing are left to the owner, through the Respuesta.
 */
#include "base/text.h"
#include "ui/generic_dialogs.h"
#include "ui/modal.h"

namespace {

constexpr int rowHeight = 62;
constexpr int maxTyped = 400;
// Neither "v10f:" nor "v10f-dd:" is a beginning of this prefix, so an option's id can't be taken
// for a field's.
constexpr std::string_view optionPrefix = "v10f-ddopt:";

const v10Campo* v10CampoDe(const v10Form& form, std::string_view key) {
  const auto field = std::ranges::find(form.campos, key, &v10Campo::clave);
  return field == form.campos.end() ? nullptr : &*field;
}

bool isKind(const v10Form& form, std::string_view key, TipoCampo kind) {
  const v10Campo* field = v10CampoDe(form, key);
  return field != nullptr && field->tipo == kind;
}

std::span<const catOpcion> v10Opciones(const v10Form& form, std::string_view key) {
  const v10Campo* field = v10CampoDe(form, key);
  return field != nullptr ? field->opciones : std::span<const catOpcion>{};
}

std::vector<std::string> v10CamposFoco(const v10Form& form) {
  std::vector<std::string> keys;
  for (const v10Campo& field : form.campos) {
    // Switches and dropdowns stay in the Tab order, because Enter acts on them when they have the
    // focus.
    if (field.tipo != TipoCampo::fijo) keys.push_back(field.clave);
  }
  return keys;
}

// What the focused field lets in; null when nothing can be typed now.
Filtro typingFilter(const v10Form& form) {
  const v10Campo* field = v10CampoDe(form, form.foco);
  return field != nullptr && !form.dd.abierto() ? filtroDe(field->tipo) : nullptr;
}

void toggle(v10Form& form, const std::string& key) {
  // A key not yet in the map reads as false, so its first toggle gives true.
  form.bools[key] = !form.bools[key];
}

void paintField(Lienzo& c, v10Form& form, const v10Campo& field, Rect place) {
  const std::string id = "v10f:" + field.clave;
  if (field.tipo == TipoCampo::interruptor) {
    // etiquetaCampo is called for the box it answers, which keeps the switch level with a box
    // beside it in the row.
    v10Interruptor(c, id, etiquetaCampo(c, place, ""), form.bools[field.clave], field.etiqueta);
    return;
  }

  const Rect box = etiquetaCampo(c, place, field.etiqueta);
  const std::string& value = form.vals[field.clave];
  const bool focused = form.foco == field.clave;
  switch (field.tipo) {
    case TipoCampo::select:
      catCampoSelect(c, "v10f-dd:" + field.clave, box, textoOpcion(field.opciones, value), form.dd, field.clave);
      break;
    case TipoCampo::fijo: v10CampoFijo(c, box, value); break;
    case TipoCampo::oculto: catCampoTexto(c, id, box, enmascarar(value), field.pista, focused); break;
    default: catCampoTexto(c, id, box, value, field.pista, focused); break;
  }
}

}  // namespace

void paintV10Form(Lienzo& c, v10Form& form) {
  const FilasFormulario rows = catLayout(form.campos);
  // The 136 covers the 72 above the first row and 64 for the footer. Three rows give 3 * 62 + 136
  // = 322: the fields end at 258 and the footer's line is at 262.
  const Rect card = centrarFormulario(c, {form.ancho, static_cast<int>(rows.size()) * rowHeight + 136});
  tarjetaModal(c, card, "v10-velo", "v10-fondo");
  cabeceraModal(c, card, {form.icono, form.titulo, "v10f-cerrar"});
  colocarCampos(rows, card, rowHeight, [&](std::size_t i, Rect place) { paintField(c, form, form.campos[i], place); });
  pieFormulario(c, card, form.error, "v10f-cancelar", "v10f-guardar");
  // Painted last, so that the list lies over the fields and the footer.
  if (form.dd.abierto()) {
    listaFlotante(c, optionPrefix, v10Opciones(form, form.dd.clave), form.vals[form.dd.clave], form.dd);
  }
}

Respuesta clickV10Form(v10Form& form, const Pulsacion& p) {
  if (form.dd.abierto()) {
    // Copied, so that the value goes to the right field whatever elegir does to the dropdown.
    const std::string key = form.dd.clave;
    if (const auto value = form.dd.elegir(p, optionPrefix, v10Opciones(form, key))) form.vals[key] = *value;
  } else if (p.id == "v10f-cerrar" || p.id == "v10f-cancelar") {
    return Respuesta::cancelar;
  } else if (p.id == "v10f-guardar") {
    return Respuesta::aceptar;
  } else if (const auto list = p.tras("v10f-dd:")) {
    form.dd.abrir(*list);
    form.error.clear();
  } else if (const auto key = p.tras("v10f:")) {
    if (isKind(form, *key, TipoCampo::interruptor)) {
      toggle(form, *key);
      form.error.clear();
    } else {
      form.foco = *key;
    }
  }
  return Respuesta::ninguna;
}

Respuesta v10FormTeclaEspecial(v10Form& form, Key key) {
  const bool tab = key == Key::tab || key == Key::shiftTab;
  if (form.dd.abierto()) {
    // Any other key only closes the list, so Escape here doesn't cancel the form as well.
    if (!tab) form.dd.cerrar();
  } else if (tab) {
    form.foco = campoVecino(v10CamposFoco(form), form.foco, key);
  } else if (key == Key::enter && isKind(form, form.foco, TipoCampo::interruptor)) {
    toggle(form, form.foco);
  } else if (key == Key::enter && isKind(form, form.foco, TipoCampo::select)) {
    form.dd.abrir(form.foco);
  } else {
    return respuestaDeTecla(key);
  }
  return Respuesta::ninguna;
}

void v10Teclea(v10Form& form, char32_t character) {
  const Filtro filter = typingFilter(form);
  // The null test comes first, so vals gains no entry when the focus is on no typable field. A
  // refused character leaves the error showing.
  if (filter != nullptr && teclear(form.vals[form.foco], character, maxTyped, filter)) form.error.clear();
}

void v10Borrar(v10Form& form) {
  // The filter serves here only to tell whether the focused field can be edited now.
  if (typingFilter(form) == nullptr) return;
  borrarUltimo(form.vals[form.foco]);
  form.error.clear();
}

void v10Rueda(v10Form& form, Wheel wheel) {
  desplazarDD(form.dd, wheel, v10Opciones(form, form.dd.clave).size());
}
