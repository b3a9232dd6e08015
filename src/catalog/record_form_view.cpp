/*
 * Paints the confirmation if it is open and the form otherwise, giving each clickable part the id
 * that clickFormulario or clickCatalogoModal compares, so the ids must be spelt alike on both
 * sides. The form is laid out from the field list of the record kind, and each field is painted by
 * its type with the text stored under its key.
 */
#include <fmt/core.h>

#include "base/text.h"
#include "catalog/record_form.h"
#include "ui/kit.h"

namespace catalog {
namespace {

constexpr int rowHeight = 70;

void catCampoColor(Lienzo& c, Rect box, std::string_view current) {
  for (int i = 0; i < std::ssize(coloresMuestra); ++i) {
    const std::string id = fmt::format("cat-color:{}", i);
    // The zones are 32 wide and 38 apart: the first covers -2 to 30 and the second 36 to 68, which
    // leaves 6 pixels between them that belong to neither.
    const Rect place = box.at(38 * i - 2, 0, 32, box.h);
    const Rect swatch = place.at(5, 7, 22, 22);
    if (c.hovering(id)) aro(c, swatch.inset(-4, -4), color::inputBorder, 2);
    elipse(c, swatch, hexColor(coloresMuestra[i], color::white));
    // A colour stored in small letters still matches, provided the palette is written in capitals.
    // A colour outside the palette gets no ring.
    if (upper(current) == coloresMuestra[i]) aro(c, swatch.inset(-3, -3), color::text, 2);
    zona(c, id, place, i);
  }
}

// A category outside the list shows as the service has it; a service that is gone, as the global choice.
std::string catTextoOpcion(const catState& s, std::string_view key, const std::string& value) {
  if (key != "service_id") return value;
  const Opciones options = catOpciones(s, key);
  const auto option = std::ranges::find(options, value, &catOpcion::valor);
  // front() exists because catOpciones puts the global choice first even when there are no
  // services.
  return (option != options.end() ? *option : options.front()).texto;
}

void paintCampo(Lienzo& c, catState& s, const catDef& field, Rect place) {
  catModal& form = s.modal;
  if (field.tipo == TipoCampo::interruptor) {
    return v10Interruptor(c, "cat-activo", etiquetaCampo(c, place, ""), form.activo, field.etiqueta);
  }

  const std::string key(field.clave);
  // Looking the key up this way adds an empty text for a field the form does not hold yet.
  const std::string& value = form.vals[key];
  const Rect box = etiquetaCampo(c, place, field.etiqueta);
  if (field.tipo == TipoCampo::color) {
    catCampoColor(c, box, value);
  } else if (field.tipo == TipoCampo::select) {
    catCampoSelect(c, "cat-dd:" + key, box, catTextoOpcion(s, key, value), form.dd, key);
  } else {
    catCampoTexto(c, "cat-campo:" + key, box, value, field.pista, form.campo == key);
  }
}

void paintCatModal(Lienzo& c, catState& s) {
  const Ficha& kind = fichaDe(s.tipo);
  catModal& form = s.modal;
  const FilasFormulario rows = catLayout(kind.campos);
  const Rect card = centrarFormulario(c, {kind.anchoModal, altoFilas(rows.size(), rowHeight) + 134});
  const std::string title = (form.id.empty() ? "Nuevo " : "Editar ") + lower(kind.nombre);

  tarjetaModal(c, card, "cat-velo", "cat-modal-fondo");
  cabeceraModal(c, card, {kind.iconoModal, title, "cat-modal-cerrar"});
  colocarCampos(rows, card, rowHeight, [&](std::size_t i, Rect place) { paintCampo(c, s, kind.campos[i], place); });
  pieFormulario(c, card, form.error, "cat-cancelar", "cat-guardar");
  // Painted after the fields and the footer, so that the list lies over whatever it overlaps.
  if (form.dd.abierto()) {
    listaFlotante(c, "cat-ddopt:", catOpciones(s, form.dd.clave), form.vals[form.dd.clave], form.dd);
  }
}

void paintCatConfirmar(Lienzo& c, const catConfirm& confirm) {
  // The prefix has to agree with clickCatalogoModal, which waits for "cat-conf-si" and
  // "cat-conf-no".
  confirmarBorrado(c, {.titulo = confirm.titulo,
                       .texto = confirm.texto,
                       .error = confirm.error,
                       .idVelo = "cat-velo",
                       .idFondo = "cat-modal-fondo",
                       .prefijo = "cat-conf-",
                       .alto = 188,
                       .altoTexto = 46,
                       .yError = 96});
}

}  // namespace

// Call it only while catOverlayAbierto holds; with nothing open it would paint an empty form.
void paintCatalogoOverlay(App& a, Lienzo& c) {
  if (a.ui.cat->conf.abierto) return paintCatConfirmar(c, a.ui.cat->conf);
  paintCatModal(c, *a.ui.cat);
}

}  // namespace catalog
