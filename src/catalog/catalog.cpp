/*
 * Loads the records of the route that shows, filters them by the search text and turns clicks,
 * wheel turns and typing into changes of the shared catState. catEntrar resets that state and
 * calls catCargar, which refills the kind's list and ends in filtrar. filtrar rebuilds s.grupos as
 * row indexes into that list, so a change to the list has to be followed by filtrar before the
 * next paint.
 */
#include "catalog/catalog.h"

#include "base/text.h"
#include "catalog/record_form.h"

namespace catalog {
namespace {

constexpr std::string_view searchField = "cat-buscar";
constexpr int wheelStep = 72;

using Textos = std::vector<std::string_view>;

Textos buscables(const catState&, const Service& r) {
  return {r.Name, r.Description, r.Category};
}

Textos buscables(const catState& s, const Addon& r) {
  return {r.Name, catNombreServicio(s, r)};
}

Textos buscables(const catState&, const Barber& r) {
  return {r.Name, r.Specialty, r.Phone, r.Email};
}

Textos buscables(const catState&, const Customer& r) {
  return {r.Name, r.Email, r.Phone, r.NIF};
}

// Services get a card per category, in order of first appearance; the other kinds share one.
void agrupar(catState& s, std::size_t row) {
  // A blank category counts as "otros". Rows with Corte, Barba, Corte give Corte {0, 2} and Barba
  // {1}.
  const std::string category = s.tipo == Tipo::servicios ? orElse(trim(s.servicios[row].Category), "otros") : "";
  auto group = std::ranges::find(s.grupos, category, &Grupo::categoria);
  // The insertion invalidates the old iterator, so the one it returns takes over.
  if (group == s.grupos.end()) group = s.grupos.insert(group, {category});
  group->filas.push_back(row);
}

void filtrar(App& a) {
  catState& s = *a.ui.cat;
  const auto matches = [query = trim(s.busqueda)](std::string_view text) { return contiene(text, query); };
  s.grupos.clear();
  conLista(s, [&](const auto& list) {
    for (std::size_t row = 0; row < list.size(); ++row) {
      if (std::ranges::any_of(buscables(s, list[row]), matches)) agrupar(s, row);
    }
  });
}

}  // namespace

// A loaded service's current name wins over the name kept in the add-on, which stands in when the
// ID isn't found.
std::string_view catNombreServicio(const catState& s, const Addon& addon) {
  constexpr std::string_view all = "— Todos —";
  if (addon.ServiceID.empty()) return all;
  if (const Service* service = buscarPorID(s.servicios, addon.ServiceID)) return service->Name;
  return addon.ServiceName.empty() ? all : addon.ServiceName;
}

void catEntrar(App& a) {
  catState& s = *a.ui.cat;
  // Search, scroll, dialogs and the other lists return to their defaults. The services survive as
  // names for the add-ons, should their own request fail.
  s = {.tipo = fichaDeRuta(a.ui.ruta).tipo, .servicios = std::move(s.servicios)};
  catCargar(a);
}

void catCargar(App& a) {
  catState& s = *a.ui.cat;
  conLista(s, [](auto& list) { list.clear(); });
  switch (s.tipo) {
    case Tipo::servicios: s.carga.recibir(a.cliente->Services(), s.servicios); break;
    case Tipo::barberos: s.carga.recibir(a.cliente->BarbersTodos(), s.barberos); break;
    case Tipo::clientes: s.carga.recibir(a.cliente->Customers(), s.clientes); break;
    case Tipo::adicionales:
      // The services only lend their names, so the former ones will do.
      if (s.carga.recibir(a.cliente->ServiceAddons(), s.addons)) {
        s.servicios = a.cliente->Services().value_or(s.servicios);
      }
      break;
  }
  // Runs after a failed load too, or the groups would still index the cleared list.
  filtrar(a);
}

bool clickCatalogo(App& a, const Pulsacion& p) {
  if (!p.hit) {
    desenfocar(a, searchField);
  } else if (p.id == searchField) {
    enfocar(a, searchField);
  } else if (p.id == "cat-nuevo") {
    catNuevo(a);
  } else if (p.id == "cat-reintentar") {
    catCargar(a);
  } else if (const auto edited = p.tras("cat-editar:")) {
    catEditar(a, *edited);
  } else if (const auto deleted = p.tras("cat-borrar:")) {
    catPedirBorrado(a, *deleted);
  } else {
    // A click on the row itself is taken but does nothing.
    return p.id.starts_with("cat-fila:");
  }
  return true;
}

bool catRuedaLista(App& a, Wheel wheel) {
  desplazar(a.ui.cat->scroll, wheel, wheelStep, a.ui.cat->scrollMax);
  return true;
}

CampoTexto catCampoBuscar() {
  CampoTexto field = campoDeBusqueda(searchField, [](App& a) -> auto& { return a.ui.cat->busqueda; });
  field.alTeclear = [](App& a) {
    // New results are read from the top.
    a.ui.cat->scroll = 0;
    filtrar(a);
  };
  field.alBorrar = filtrar;
  return field;
}

}  // namespace catalog
