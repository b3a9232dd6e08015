/*
 * Draws the production panel from the state that prodCargar filled, without loading anything
 * itself. paintProduccion lays out three bands, the title, the controls and the body, and leaves
 * out the body's figures when cargadoOAviso says there is nothing to show. The ids given to
 * buttons and rows here are the ones clickProduccion compares, so both sides must change together.
 * Appointments and charges share one list painter that takes the row painter as an argument.
 */
#include "agenda/production.h"
#include "base/money.h"
#include "base/text.h"
#include "base/utf8.h"
#include "ui/kit.h"

namespace agenda {
namespace {

// Where the two lists begin inside the scrolled content: below the figures, with a gap of 24.
constexpr int listsTop = altoKpi + 24;
constexpr int rowHeight = 56;

void paintTitle(const App& a, Lienzo& c, Rect view) {
  constexpr std::string_view title = "Mi producción";
  const int width = medir(c, title, 24, Peso::negrita);
  // The 34 is the icon's 24 and a gap of 10, so icon and title are centred as one. With a view of
  // 800 and a title of 166, left is 300 and the text starts at 334.
  const int left = (view.w - width - 34) / 2;
  icono(c, "produccion", view.at(left, 20), 24, color::blue500);
  textoIzq(c, title, view.at(left + 34, 16, width + 8, 32), 24, Peso::negrita, color::text);
  textoCentro(c, esEmpleado(a) ? "Resumen de tus cobros y citas" : "Resumen de producción del barbero",
              view.at(24, 50, view.w - 48, 18), 13, Peso::normal, color::muted);
}

void paintNamePill(Lienzo& c, Rect pill, std::string_view name) {
  redondo(c, pill, color::blue500, 17);
  icono(c, "barberos", pill.at(12, 9), 16, color::white);
  textoIzq(c, name, pill.at(32, 0, pill.w - 40, pill.h), 12, Peso::negrita, color::white);
}

// Whose production it is, and "Actualizar", centred as a group.
void paintControls(App& a, Lienzo& c, Rect row) {
  constexpr int refreshWidth = 118;
  prodState& s = *a.ui.prod;
  const std::string_view name = prodNombreActual(s);
  // Centres the group with a first item of that width, and answers that item's place.
  Rect group = row.centred({refreshWidth, row.h});
  // Must run before the refresh button is placed, because it widens group. A first item of 200
  // gives a group of 328, with the button in its last 118.
  const auto lead = [&](int width) {
    group = row.centred({width + 10 + refreshWidth, row.h});
    return group.at(0, 0, width, row.h);
  };
  if (esEmpleado(a)) {
    // The pill keeps 32 before the name and 8 after it; the 48 leaves another 8 so that the
    // measured text is not cut short.
    paintNamePill(c, lead(medir(c, name, 12, Peso::negrita) + 48), name);
  } else if (s.barberos.size() >= 2) {
    // With fewer than two barbers there is nothing to choose, so the refresh button stands alone
    // in the centre.
    catCampoSelect(c, "prod-selector", lead(200), name, s.fdd, "barbero");
  }
  botonActualizar(c, "prod-refrescar", group.at(group.w - refreshWidth, 0, refreshWidth, row.h));
}

kpiDatos takings(std::string label, const ProdRango& range, std::string_view icon, Tono tone) {
  return {.etiqueta = std::move(label),
          .valor = euros(range.Total),
          .sub = plural(range.Sales, "cobro", "cobros"),
          .icono = icon,
          .tono = tone,
          .centrado = true};
}

void paintKpis(Lienzo& c, Rect row, const BarberPanelProduccion& production) {
  kpiDatos today = takings("Hoy", production.Today, "agenda", tono::azul);
  // Only today's card also counts appointments; the week and the month show charges alone.
  today.sub += " · " + plural(production.Today.Appointments, "cita", "citas");
  filaKpis(c, row,
           {today, takings("Esta semana", production.Week, "produccion", tono::violeta),
            takings("Este mes", production.Month, "ganancias", tono::verde)});
}

// "first · second", or the one that is not empty.
std::string dotted(std::string_view first, std::string_view second) {
  // The separator needs both sides: "Corte" and "10:30" give "Corte · 10:30", while an empty
  // service leaves just "10:30".
  return std::string(first) + (first.empty() || second.empty() ? "" : " · ") + std::string(second);
}

void paintTwoLines(Lienzo& c, Rect row, int width, std::string_view first, std::string_view second) {
  textoIzq(c, first, row.at(18, 6, width, 20), 13, Peso::negrita, color::text);
  textoIzq(c, second, row.at(18, 26, width, 16), 11, Peso::normal, color::muted);
}

void prodFilaCita(Lienzo& c, Rect row, const Appointment& appointment) {
  const std::string id = "prod-atender:" + appointment.ID;
  const Rect button = row.at(row.w - 100, 14, 82, 28);
  // The text starts at 18 and ends at row.w - 102, just short of the button at row.w - 100.
  paintTwoLines(c, row, row.w - 120, appointment.cliente(), dotted(trim(appointment.servicio()), appointment.hora()));
  pastilla(c, button, "Atender", 12, c.hovering(id) ? color::violet2 : color::violet);
  zona(c, id, button);
}

void prodFilaVenta(Lienzo& c, Rect row, const ProdVenta& sale) {
  // "2024-05-03T10:15:00" becomes "2024-05-03 10:15": the T turns into a space and the cut at 16
  // characters drops the seconds.
  const std::string moment = replaceFirst(trim(sale.CreatedAt), "T", " ");
  paintTwoLines(c, row, row.w - 140, sale.SaleNumber, dotted(utf8::left(moment, 16), trim(sale.PaymentMethod)));
  textoDer(c, euros(sale.Total), row.at(row.w - 122, 0, 104, row.h), 13, Peso::negrita, color::text);
}

template <class Record>
void paintList(Lienzo& c, Rect body, const std::vector<Record>& records, std::string_view empty,
               void (*paintRow)(Lienzo&, Rect, const Record&)) {
  if (records.empty()) textoIzq(c, empty, body.at(18, 14, body.w - 36, 22), 13, Peso::normal, color::muted);
  filasVisibles(c, body.at(0, 2, body.w, rowHeight), records.size(),
                [&](std::size_t i, Rect row) { paintRow(c, row, records[i]); });
}

void paintBody(Lienzo& c, Rect body, const BarberPanelProduccion& production) {
  // The longer list sets the height of both cards, so they end level; 122 is enough for the empty
  // message when neither has rows.
  const std::size_t rows = std::max(production.Upcoming.size(), production.LastSales.size());
  const int height = rows == 0 ? 122 : altoFilas(rows, rowHeight) + 62;
  paginaDesplazable(c, body, listsTop + height, [&](Rect content) {
    // Centred on the page, whether or not there is a scroll bar.
    paintKpis(c, content.at(0, 0, body.w, altoKpi).centred({std::min(content.w, 860), altoKpi}), production);

    const Rect left = content.at(0, listsTop, (content.w - 16) / 2, height);
    // Takes what the left card leaves, so an odd width loses no pixel: 1001 gives 492, the gap of
    // 16 and 493.
    const Rect right = left.at(left.w + 16, 0, content.w - left.w - 16, height);
    paintList(c, tarjetaTitulada(c, left, "arena", "Citas pendientes", color::amber500), production.Upcoming,
              "No tienes citas pendientes.", prodFilaCita);
    paintList(c, tarjetaTitulada(c, right, "ventas", "Últimos cobros", color::emerald500), production.LastSales,
              "Aún no has cobrado nada.", prodFilaVenta);
  });
}

}  // namespace

void paintProduccion(App& a, Lienzo& c, Rect view) {
  const prodState& s = *a.ui.prod;
  const Rect body = view.at(24, 120, view.w - 48, view.h - 126);
  paintTitle(a, c, view);
  paintControls(a, c, view.at(0, 74, view.w, 34));
  if (cargadoOAviso(c, s, body, "prod-reintentar")) paintBody(c, body, s.prod);
  // Painted last so that the open list lies over the body, and outside the check above so that it
  // also shows when the body does not.
  if (s.fdd.abierto()) listaFlotante(c, "prod-fddopt:", prodOpciones(s), s.barberID, s.fdd);
}

}  // namespace agenda
