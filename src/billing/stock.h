// The stock screen: the service's figures, what is running out, every product and the best sellers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/stock.h"
#include "app/app.h"

namespace billing {

// Each is empty while it lets everything through.
struct stFiltros {
  std::string busqueda;
  std::string filtro;  // a value of `stFiltroOpciones`

  friend bool operator==(const stFiltros&, const stFiltros&) = default;
};

// The products that pass some filters.
struct stListado {
  stFiltros filtros;
  std::vector<std::size_t> indices;
};

struct stockState {
  Carga carga;
  StockDash dash;
  std::vector<StockProducto> productos;
  stFiltros filtros;
  std::optional<stListado> filtrados;  // kept by `stFiltrados`
  Desplegable fdd;

  bool ajusteAbierto = false;
  StockProducto ajuste;  // as it was when the dialog opened
  std::string ajusteValor;
  std::string ajusteError;
};

inline constexpr std::string_view stCampoAjuste = "st-ajuste-valor";

void stEntrar(App& a);
void stCargar(App& a);
void stReiniciarVista(App& a);

// Indexes into `productos`, worked out again only after a load or a change of filters.
const std::vector<std::size_t>& stFiltrados(stockState& s);

const Opciones& stFiltroOpciones();

std::string& stBusqueda(App& a);
bool stRuedaDD(App& a, Wheel wheel);
bool clickStock(App& a, const Pulsacion& p);
void paintStock(App& a, Lienzo& c, Rect view);

}  // namespace billing
