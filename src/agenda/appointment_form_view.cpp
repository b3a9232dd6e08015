/*
 * Draws the appointment dialog in one pass from `citaModal`, or the delete confirmation in its
 * place. The field definitions give the rows, the rows give the card's height, and the free start
 * times lie between the fields and the footer. Each control registers a zone under an `age-` id as
 * it is painted, so painting also decides what a press can reach. The open dropdown comes last,
 * over everything else.
 */
#include "agenda/appointment_form_view.h"

#include <fmt/core.h>

#include "agenda/appointment_fields.h"
#include "agenda/book.h"
#include "base/dates.h"
#include "ui/kit.h"

namespace agenda {
namespace {

constexpr int rowHeight = 70;

// The 302 beyond the rows is the fixed part. The slots' heading starts at 78 plus the rows and its
// chips end 134 lower (22 + 4 * 28), which leaves 90 for the footer. Change these numbers
// together.
Size citaMedidas(const FilasFormulario& rows) {
  return {640, altoFilas(rows.size(), rowHeight) + 302};
}

void paintDeleteButton(Lienzo& c, Rect button) {
  if (c.hovering("age-borrar")) redondo(c, button, color::dangerSoft, 8);
  iconoCentrado(c, "papelera", button, 18, color::red600);
  zona(c, "age-borrar", button);
}

void paintField(Lienzo& c, citaModal& form, const catDef& field, Rect place) {
  const std::string key(field.clave);
  const Rect box = etiquetaCampo(c, place, field.etiqueta);
  if (field.tipo == TipoCampo::select) {
    catCampoSelect(c, "age-dd:" + key, box, citaTextoOpcion(form, key), form.dd, key);
  } else {
    // The lookup by `[]` adds an empty value for a text field that has none yet, which is why the
    // form is not const here.
    catCampoTexto(c, "age-campo:" + key, box, form.vals[key], field.pista, form.campo == key);
  }
}

void paintRefreshLink(Lienzo& c, Rect link) {
  if (c.hovering("age-huecos")) redondo(c, link, color::hoverBg, 6);
  textoDer(c, "Actualizar huecos", link.at(4, 2, link.w - 4, 20), 11, Peso::negrita, color::accent);
  zona(c, "age-huecos", link.inset(-2, -1));
}

// The zone carries the index into `huecos` as well as having it in its id.
void paintChip(Lienzo& c, Rect chip, int index, std::string_view time, bool selected) {
  const std::string id = fmt::format("age-hueco:{}", index);
  if (selected) {
    caja(c, chip, color::accentSoft, color::accent, 12);
  } else {
    caja(c, chip, c.hovering(id) ? color::hoverBg : color::inputBg, color::inputBorder, 12);
  }
  textoCentro(c, time, chip, 11, Peso::negrita, selected ? color::accent : color::text);
  zona(c, id, chip, index);
}

// As many as fit in `area`, and a count of the rest under it.
void paintChips(Lienzo& c, Rect area, std::span<const std::string> slots, const std::optional<std::string>& chosen) {
  // The chip starts without a width and is measured for each time; its right edge then decides
  // whether it stays on this line.
  Rect chip = area.at(0, 0, 0, 24);
  for (int i = 0; i < std::ssize(slots); ++i) {
    chip.w = medir(c, slots[i], 11, Peso::negrita) + 18;
    if (chip.right() > area.right()) chip = {area.x, chip.y + 28, chip.w, chip.h};
    // Four lines of 28 fit in the area, so the fifth would start right at its bottom. With 40
    // times of which 32 fit, `i` is 32 here and the text reads "… y 8 más".
    if (chip.y >= area.bottom()) {
      const std::string rest = fmt::format("… y {} más", std::ssize(slots) - i);
      return textoIzq(c, rest, chip.at(2, 0, 110, chip.h), 11, Peso::normal, color::muted);
    }
    // Without a readable time `chosen` is empty and equals no slot, so no chip is selected.
    paintChip(c, chip, i, slots[i], slots[i] == chosen);
    chip.x = chip.right() + 6;
  }
}

// Reads `hora` with `at`, so the key must already be in `vals`. The warning needs free slots to
// compare with and a time that can be read; a half-typed time brings none.
void citaPintarHuecos(Lienzo& c, const citaModal& form, Rect heading) {
  const auto time = horaNormalizada(form.vals.at("hora"));
  textoIzq(c, "Huecos libres", heading.at(0, 0, 120, heading.h), 12, Peso::negrita, color::text);
  if (!form.huecos.empty() && time && !citaHuecoLibre(form)) {
    textoIzq(c, "Esa hora no está libre", heading.at(120, 0, heading.w - 276, heading.h), 11, Peso::negrita,
             color::warnText);
  }
  paintRefreshLink(c, heading.at(heading.w - 150, -3, 150, 24));

  const Rect notice = heading.at(0, 28, heading.w, 20);
  if (!form.huecos.empty()) {
    paintChips(c, heading.at(0, 22, heading.w, 4 * 28), form.huecos, time);
  } else if (!form.huecosMsg.empty()) {
    textoIzq(c, form.huecosMsg, notice, 12, Peso::normal, color::warnText);
  } else {
    textoIzq(c, "Elige barbero, fecha y servicio para ver los huecos libres.", notice, 12, Peso::normal, color::muted);
  }
}

// The open dropdown's key must be present in both `opciones` and `vals`, since `at` throws
// otherwise.
void citaPintarDD(Lienzo& c, const citaModal& form) {
  if (!form.dd.abierto()) return;
  listaFlotante(c, "age-ddopt:", form.opciones.at(form.dd.clave), form.vals.at(form.dd.clave), form.dd);
}

void paintCitaModal(App& a, Lienzo& c) {
  citaModal& form = a.ui.age->cita;
  const std::vector<catDef> fields = camposCita(a);
  const FilasFormulario rows = catLayout(fields);
  const Rect card = centrarFormulario(c, citaMedidas(rows));
  tarjetaModal(c, card, "age-velo", "age-modal-fondo");
  cabeceraModal(c, card, {form.editar ? "lapiz" : "agenda", form.editar ? "Editar cita" : "Nueva cita", "age-cerrar"});
  if (form.editar) paintDeleteButton(c, card.at(552, 12, 32, 32));
  colocarCampos(rows, card, rowHeight, [&](std::size_t i, Rect place) { paintField(c, form, fields[i], place); });
  citaPintarHuecos(c, form, card.at(20, 78 + altoFilas(rows.size(), rowHeight), card.w - 40, 18));
  pieFormulario(c, card, form.error, "age-cancelar", "age-guardar");
  // Last, so that the list covers the fields, the slots and the footer below it.
  citaPintarDD(c, form);
}

void paintCitaConfirmar(Lienzo& c, const citaConfirm& confirm) {
  confirmarBorrado(c, {.titulo = "Eliminar cita",
                       .texto = confirm.texto,
                       .error = confirm.error,
                       .idVelo = "age-velo",
                       .idFondo = "age-modal-fondo",
                       .prefijo = "age-conf-"});
}

}  // namespace

// The confirmation is looked at first, because the form may still be open behind it. Whether the
// form itself is open is not checked here.
void paintCitaOverlay(App& a, Lienzo& c) {
  if (a.ui.age->conf.abierto) return paintCitaConfirmar(c, a.ui.age->conf);
  paintCitaModal(a, c);
}

}  // namespace agenda
