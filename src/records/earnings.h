// The earnings screen: what the shop has taken, by barber, by payment method and day by day.
// Every sale that was not returned counts here, whereas the history's figures count only the completed ones.
#pragma once

#include <array>
#include <optional>

#include "app/app.h"
#include "records/periods.h"

namespace records {

// The sales of one barber, one payment method or one day.
struct GrupoVentas {
  std::string nombre;
  Suma suma;
};

using UltimosDias = std::array<GrupoVentas, 7>;  // today is the last

// The figures of the loaded sales, and the period and the day they hold for.
struct ResumenGanancias {
  Periodo filtro = Periodo::hoy;
  std::string dia;
  Suma ingresos;
  std::vector<GrupoVentas> porBarbero;  // the largest first
  std::vector<GrupoVentas> porMetodo;   // likewise
  UltimosDias ultimos7;                 // whatever the period
};

struct profitState {
  Carga carga;
  std::vector<Sale> ventas;
  std::vector<Barber> barberos;
  std::int64_t servicios = 0;  // the active ones
  Periodo filtro = Periodo::hoy;
  std::optional<ResumenGanancias> resumen;  // read it through `profitResumen`
};

struct PildoraPeriodo {
  std::string_view id;
  Periodo periodo;
  std::string_view etiqueta;
  int ancho;
};

// From right to left, as the header lays them out.
inline constexpr PildoraPeriodo pildorasPeriodo[]{
    {"pro-filtro:2", Periodo::mes, "Este mes", 100},
    {"pro-filtro:1", Periodo::sieteDias, "7 días", 92},
    {"pro-filtro:0", Periodo::hoy, "Hoy", 78},
};

void profitCargar(App& a);

// Worked out again only after a load, a change of period or midnight.
const ResumenGanancias& profitResumen(profitState& s);

void paintGanancias(App& a, Lienzo& c, Rect view);
bool clickGanancias(App& a, const Pulsacion& p);

}  // namespace records
