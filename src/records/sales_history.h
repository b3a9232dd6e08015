// The sales history: the latest sales, their figures and their filters.
#pragma once

#include <optional>

#include "app/app.h"
#include "records/periods.h"

namespace records {

struct FiltrosVentas {
  std::string busqueda;
  std::string metodo;  // a payment method's key; empty for all of them
  Periodo periodo = Periodo::todo;

  bool activos() const { return *this != FiltrosVentas{}; }
  friend bool operator==(const FiltrosVentas&, const FiltrosVentas&) = default;
};

// Of the completed sales, whatever the filters.
struct EstadisticasVentas {
  Suma hoy;
  Suma semana;
  Suma mes;
};

// What the page shows of the loaded sales, and the filters and the day it holds for.
struct ResumenVentas {
  FiltrosVentas filtros;
  std::string dia;
  std::vector<std::size_t> filtradas;  // indexes into the sales
  EstadisticasVentas estadisticas;
};

struct salesState {
  Carga carga;
  std::vector<Sale> ventas;
  std::vector<Barber> barberos;
  FiltrosVentas filtros;
  Desplegable fdd;                       // "metodo" or "periodo"
  std::optional<ResumenVentas> resumen;  // read it through `salesResumen`

  bool detAbierto = false;
  Sale det;
};

void salesEntrar(App& a);
void salesCargar(App& a);

// Worked out again only after a load, a change of filter or midnight.
const ResumenVentas& salesResumen(salesState& s);

// Empty for a barber who is not known.
std::string salesBarberoNombre(const salesState& s, std::string_view id);

// The options of a filter list, and the value of the chosen one.
const Opciones& salesOpcionesDD(std::string_view list);
std::string salesValorDD(const salesState& s, std::string_view list);

std::string& salesBusqueda(App& a);
bool salesRuedaDD(App& a, Wheel wheel);
void paintVentas(App& a, Lienzo& c, Rect view);
bool clickVentas(App& a, const Pulsacion& p);

}  // namespace records
