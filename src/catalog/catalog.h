// The catalogue: four routes (services, add-ons, barbers, customers) that share one state and one list page.
#pragma once

#include <map>

#include "app/app.h"
#include "app/registry.h"
#include "catalog/kinds.h"

namespace catalog {

using Valores = std::map<std::string, std::string>;

struct catModal {
  bool abierto = false;
  std::string id;  // of the record being edited; empty for a new one
  Valores vals;
  bool activo = true;
  std::string campo = "name";  // the focused field
  Desplegable dd;
  std::string error;
};

struct catConfirm {
  bool abierto = false;
  std::string id;
  std::string titulo;
  std::string texto;
  std::string error;
};

// One card of the page: the records that the search finds, as indexes into the kind's list.
struct Grupo {
  std::string categoria;  // only services have one
  std::vector<std::size_t> filas;
};

struct catState {
  Tipo tipo = Tipo::servicios;
  Carga carga;
  std::string busqueda;
  int scroll = 0;
  int scrollMax = 0;
  std::vector<Service> servicios;
  std::vector<Addon> addons;
  std::vector<Barber> barberos;
  std::vector<Customer> clientes;
  std::vector<Grupo> grupos;
  catModal modal;
  catConfirm conf;
};

// Calls `use` with the list of the kind that shows.
template <class State>
auto conLista(State& s, auto use) {
  switch (s.tipo) {
    case Tipo::servicios: return use(s.servicios);
    case Tipo::adicionales: return use(s.addons);
    case Tipo::barberos: return use(s.barberos);
    default: return use(s.clientes);
  }
}

void catEntrar(App& a);
void catCargar(App& a);
void paintCatalogo(App& a, Lienzo& c, Rect view);
bool clickCatalogo(App& a, const Pulsacion& p);
bool catRuedaLista(App& a, Wheel wheel);
CampoTexto catCampoBuscar();

// The service that an add-on goes with.
std::string_view catNombreServicio(const catState& s, const Addon& addon);

}  // namespace catalog
