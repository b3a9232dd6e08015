/*
 * Drives the catalogue form and the delete confirmation through the shared catState, where `modal`
 * holds the form and `conf` the confirmation. Opening a record fills `modal`, clicks and keys
 * change its texts, and saving turns them into a request body with catCuerpo. A successful save or
 * deletion ends in concluir, which empties both overlays and refreshes the data behind them; a
 * failed one keeps its overlay open with the error in it. While the confirmation is open, it takes
 * clicks, Enter and Escape before the form does.
 */
#include "catalog/record_form.h"

#include <fmt/core.h>

#include "app/session.h"
#include "base/text.h"
#include "catalog/record_values.h"
#include "pos/state.h"

namespace catalog {
namespace {

void dejarLaLista(App& a) {
  estado(a, "");
  enfocar(a, "");
}

// The form arrives closed and without an id, so both are set after the move, which replaces the
// whole modal. An empty id marks a record still to be created.
void abrir(catState& s, catModal form, const std::string& id) {
  s.modal = std::move(form);
  s.modal.abierto = true;
  s.modal.id = id;
}

// A failure leaves the counter its former copy.
void catRefrescarPOS(App& a) {
  switch (a.ui.cat->tipo) {
    case Tipo::servicios: recargarServicios(a); break;
    case Tipo::clientes: a.posClientes = a.cliente->Customers().value_or(a.posClientes); break;
    case Tipo::barberos: a.posBarberos = a.cliente->Barbers().value_or(a.posBarberos); break;
    case Tipo::adicionales: break;
  }
}

// `outcome` must not view text held by the form or the confirmation, because both are emptied
// before it is used.
void concluir(App& a, std::string_view outcome) {
  catState& s = *a.ui.cat;
  s.modal = {};
  s.conf = {};
  catCargar(a);
  catRefrescarPOS(a);
  estado(a, fmt::format("{} {}.", fichaDe(s.tipo).nombre, outcome));
}

void catGuardar(App& a) {
  catState& s = *a.ui.cat;
  const auto body = catCuerpo(s.tipo, s.modal);
  const Result<> saved =
      body ? a.cliente->GuardarCatalogo(fichaDe(s.tipo).ruta, s.modal.id, *body) : fail(body.error());
  // The word is chosen before concluir runs, since that clears the id it depends on.
  if (saved) return concluir(a, s.modal.id.empty() ? "creado" : "actualizado");
  s.modal.error = saved.error();
}

void catEjecutarBorrado(App& a) {
  catState& s = *a.ui.cat;
  // Without an id there is no record to name in the request, so the confirmation just closes.
  if (s.conf.id.empty()) {
    s.conf = {};
  } else if (const auto deleted = a.cliente->BorrarCatalogo(fichaDe(s.tipo).ruta, s.conf.id); !deleted) {
    s.conf.error = deleted.error();
  } else {
    // Or the next sale would be sent with a customer who no longer exists.
    if (s.tipo == Tipo::clientes && a.ui.pos->clienteID == s.conf.id) a.ui.pos->olvidarCliente();
    concluir(a, s.tipo == Tipo::barberos ? "desactivado" : "eliminado");
  }
}

// Null unless the form is in front and its focused field takes typing.
const catDef* campoEditable(const catState& s) {
  const auto fields = fichaDe(s.tipo).campos;
  const auto field = std::ranges::find(fields, s.modal.campo, &catDef::clave);
  return !s.conf.abierto && field != fields.end() && filtroDe(field->tipo) != nullptr ? &*field : nullptr;
}

// Colour and switch fields are left out of the order, so the keyboard never stops on them. The
// open list is closed first because it belongs to the field being left.
void catSiguienteCampo(catState& s, Key key) {
  std::vector<std::string> order;
  for (const catDef& field : fichaDe(s.tipo).campos) {
    if (field.tipo != TipoCampo::color && field.tipo != TipoCampo::interruptor) order.emplace_back(field.clave);
  }
  s.modal.dd.cerrar();
  s.modal.campo = campoVecino(order, s.modal.campo, key);
}

// Each press undoes one layer, the topmost first: with a list open over the form, the first press
// closes the list and the second discards the form.
void catEscape(catState& s) {
  if (s.conf.abierto) {
    s.conf = {};
  } else if (s.modal.dd.abierto()) {
    s.modal.dd.cerrar();
  } else {
    s.modal = {};
  }
}

void catElegirOpcion(catState& s, const Pulsacion& p) {
  // A copy, because the key is still needed after elegir has had the list to change.
  const std::string key = s.modal.dd.clave;
  if (const auto value = s.modal.dd.elegir(p, "cat-ddopt:", catOpciones(s, key))) s.modal.vals[key] = *value;
}

void clickFormulario(App& a, const Pulsacion& p) {
  catModal& form = a.ui.cat->modal;
  if (p.id == "cat-modal-cerrar" || p.id == "cat-cancelar") {
    form = {};
  } else if (p.id == "cat-guardar") {
    catGuardar(a);
  } else if (p.id == "cat-velo" || p.id == "cat-modal-fondo") {
    form.dd.cerrar();
  } else if (const auto field = p.tras("cat-campo:")) {
    form.campo = *field;
    form.dd.cerrar();
  } else if (const auto list = p.tras("cat-dd:")) {
    form.campo = *list;
    // A press on the field whose list is already open passes an empty key instead of opening the
    // same list again.
    form.dd.abrir(form.dd.clave == *list ? "" : *list);
  } else if (p.id.starts_with("cat-ddopt:")) {
    catElegirOpcion(*a.ui.cat, p);
  } else if (p.id.starts_with("cat-color:")) {
    // `dato` is the palette index that catCampoColor registered with the swatch.
    form.vals["color"] = coloresMuestra[p.dato];
  } else if (p.id == "cat-activo") {
    form.activo = !form.activo;
  }
}

}  // namespace

void catNuevo(App& a) {
  dejarLaLista(a);
  abrir(*a.ui.cat, formularioNuevo(a.ui.cat->tipo), "");
}

void catEditar(App& a, const std::string& id) {
  dejarLaLista(a);
  catState& s = *a.ui.cat;
  // The type of the listed record picks the formularioDe overload. An id that is not in the list
  // gives no form.
  auto form = conLista(s, [&](const auto& list) {
    const auto* record = buscarPorID(list, id);
    return record != nullptr ? std::optional(formularioDe(*record)) : std::nullopt;
  });
  // A form opened with an empty id would be saved as a new record instead of changing this one.
  if (!form || id.empty()) return;

  // The list leaves out some of a customer's fields, which saving its copy would wipe.
  if (s.tipo == Tipo::clientes) {
    const auto customer = a.cliente->CustomerByID(id);
    if (!customer) return estado(a, "No se pudieron cargar todos los datos: " + customer.error());
    form = formularioDe(*customer);
  }
  abrir(s, std::move(*form), id);
}

void catPedirBorrado(App& a, const std::string& id) {
  dejarLaLista(a);
  catState& s = *a.ui.cat;
  const std::string name = conLista(s, [&](const auto& list) {
    const auto* record = buscarPorID(list, id);
    return record != nullptr ? record->Name : "";
  });
  // The name is empty when the id is not in the list, and then nothing is asked.
  if (name.empty()) return;

  const std::string noun = lower(fichaDe(s.tipo).nombre);
  // Replacing the whole confirmation also drops the error of an earlier attempt.
  s.conf = {.abierto = true, .id = id, .titulo = "Eliminar " + noun};
  s.conf.texto = s.tipo == Tipo::barberos
                     ? "¿Eliminar a " + name + "? Se desactiva (baja lógica) y las citas antiguas se conservan."
                     : fmt::format("¿Eliminar el {} «{}»?", noun, name);
}

Opciones catOpciones(const catState& s, std::string_view key) {
  Opciones options;
  if (key == "category") {
    for (const char* category : {"corte", "barba", "corte y barba", "tinte", "tratamiento", "cejas", "otros"}) {
      options.push_back({category, category});
    }
  } else if (key == "service_id") {
    // Must stay first: catTextoOpcion falls back to the front option when the service is gone.
    // cuerpoAdicional sends its empty value as null.
    options.push_back({"", "— Todos (global) —"});
    for (const Service& service : s.servicios) options.push_back({service.ID, service.Name});
  }
  return options;
}

bool catOverlayAbierto(const App& a) {
  return a.ui.cat->modal.abierto || a.ui.cat->conf.abierto;
}

// While the confirmation is open, a click on anything but its two buttons does nothing, the
// background included.
void clickCatalogoModal(App& a, const Pulsacion& p) {
  if (!a.ui.cat->conf.abierto) return clickFormulario(a, p);
  if (p.id == "cat-conf-si") catEjecutarBorrado(a);
  if (p.id == "cat-conf-no") a.ui.cat->conf = {};
}

// Expects an overlay to be open: with the confirmation closed, Enter saves whatever the form
// holds. Keys other than Enter and Escape move between fields.
void catTeclaEspecial(App& a, Key key) {
  catState& s = *a.ui.cat;
  if (key == Key::enter) return s.conf.abierto ? catEjecutarBorrado(a) : catGuardar(a);
  if (key == Key::escape) return catEscape(s);
  catSiguienteCampo(s, key);
}

void catTeclea(App& a, char32_t character) {
  catModal& form = a.ui.cat->modal;
  if (const catDef* field = campoEditable(*a.ui.cat)) {
    teclear(form.vals[form.campo], character, field->max, filtroDe(field->tipo));
  }
}

void catBorrar(App& a) {
  catModal& form = a.ui.cat->modal;
  if (campoEditable(*a.ui.cat) != nullptr) borrarUltimo(form.vals[form.campo]);
}

void catRuedaModal(App& a, Wheel wheel) {
  Desplegable& list = a.ui.cat->modal.dd;
  desplazarDD(list, wheel, catOpciones(*a.ui.cat, list.clave).size());
}

}  // namespace catalog
