/*
 * Paints one day of the book from `ageState`: the header with its buttons, a grid with a column
 * per visible barber and a row per hour, and the history below when there is any. `Rejilla` turns
 * a barber's index and an hour into a rectangle, and the heading, the cells and the appointment
 * blocks all use it, so they stay aligned. Painting also registers the zones that `clickAgenda`
 * answers, and later zones win over earlier ones.
 */
#include <fmt/core.h>

#include "agenda/appointment_states.h"
#include "agenda/book.h"
#include "base/dates.h"
#include "base/money.h"
#include "base/text.h"
#include "ui/kit.h"

namespace agenda {
namespace {

constexpr int hourColumnWidth = 70;
constexpr int gridHeaderHeight = 40;
// One hour in pixels. Block offsets and heights are scaled from minutes by it.
constexpr int hourHeight = 62;
constexpr int historyRowHeight = 44;

// `paintHistoryRow` addresses these by position, so the order here and the indexes there must
// change together. The last column has no heading and holds the button.
constexpr catColumna historyColumns[] = {
    {"Hora", 72}, {"Cliente", 0, 2}, {"Servicio", 0, 2}, {"Barbero", 0, 2}, {"Estado", 136}, {"Precio", 96}, {"", 48},
};

// Where the barbers' columns and the hours' rows lie in the grid's card.
struct Rejilla {
  // There must be at least one barber, as `celda` divides by their number; `paintDay` turns away
  // an empty span before building this.
  Rect card;
  std::span<const Barber> barberos;
  int primeraHora;

  Rect fila(int hour) const {
    // With a first hour of 8, the row of 10 starts at 40 + 62 * 2 = 164.
    return card.at(0, gridHeaderHeight + hourHeight * (hour - primeraHora), card.w, hourHeight);
  }

  // The last column takes the pixels that the division leaves over. A row's last pixel is its line.
  Rect celda(std::size_t column, Rect row) const {
    // For a card 1000 wide and four barbers, the width is 930 / 4 = 232. The last column starts at
    // 70 + 3 * 232 = 766 and gets 233, one pixel short of the card's edge.
    const int width = (card.w - hourColumnWidth) / static_cast<int>(barberos.size());
    const int left = hourColumnWidth + static_cast<int>(column) * width;
    return row.at(left, 0, column + 1 == barberos.size() ? card.w - 1 - left : width, row.h - 1);
  }
};

// Both end hours have a row, hence the + 1: from 8 to 21 there are 14 rows, and 40 + 62 * 14 =
// 908.
int gridHeight(const Jornada& day) {
  return gridHeaderHeight + hourHeight * (day.ultimaHora - day.primeraHora + 1);
}

// Answers the left edge of the leftmost.
int paintHeaderButtons(App& a, Lienzo& c, Rect view) {
  ageState& s = *a.ui.age;
  // Places are handed out from the right edge leftwards, so the next-day arrow comes before the
  // date and the previous-day arrow last.
  BotonesCabecera places(view);
  botonPrimarioIcono(c, "age-nueva", places.siguiente(134, 10), "Nueva cita", "mas");
  // An employee sees only one column, and with fewer than two barbers there is nothing to filter.
  if (!esEmpleado(a) && s.barberos.size() >= 2) {
    catCampoSelect(c, "age-filtro", places.siguiente(186, 10), ageFiltroTexto(s), s.fdd, "barbero");
  }
  botonOutline(c, "age-hoy", places.siguiente(66, 10), "Hoy");
  botonCuadrado(c, "age-next", places.siguiente(34, 6), "siguiente");
  const std::string day = fechaLargaCita(s.fecha);
  textoCentro(c, day, places.siguiente(medir(c, day, 13, Peso::negrita) + 24, 6), 13, Peso::negrita, color::text);
  const Rect previous = places.siguiente(34);
  botonCuadrado(c, "age-prev", previous, "atras");
  return previous.x;
}

// In a narrow window the day takes the place of the title, which the top bar repeats. Answers the body's rectangle.
Rect paintHeader(App& a, Lienzo& c, Rect view) {
  constexpr std::string_view title = "Agenda de Citas";
  // The comparison also paints the buttons, so `paintHeaderButtons` must be called exactly once
  // whatever the title does.
  const bool fits = view.x + 54 + medir(c, title, 20, Peso::negrita) <= paintHeaderButtons(a, c, view);
  return fits ? cabeceraVista(c, view, "agenda", title) : cabeceraVista(c, view, "", "");
}

void paintGridHeader(Lienzo& c, const Rejilla& grid) {
  const Rect band = grid.card.at(0, 1, grid.card.w, gridHeaderHeight);
  redondo(c, band.inset(1, 0), color::pageBg, 16);
  // Fills over the rounded lower corners, so that only the top of the band follows the card's
  // curve.
  fill(c, band.at(1, 19, band.w - 2, 19), color::pageBg);
  textoIzq(c, "Hora", band.at(14, 0, 52, 39), 12, Peso::negrita, color::text2);
  for (std::size_t i = 0; i < grid.barberos.size(); ++i) {
    const Rect cell = grid.celda(i, band);
    catPunto(c, cell.at(14, 14), colorBarbero(grid.barberos[i].Color));
    textoIzq(c, grid.barberos[i].Name, cell.at(30, 0, cell.w - 36, cell.h), 12, Peso::negrita, color::text);
  }
  separador(c, grid.card.at(1, gridHeaderHeight), band.w - 2);
}

void paintHourRow(Lienzo& c, const Rejilla& grid, int hour) {
  const Rect row = grid.fila(hour);
  // Rows scrolled out of sight get neither paint nor zones.
  if (!c.shows(row)) return;
  fill(c, row.at(1, 0, hourColumnWidth - 1, row.h), color::inputBg);
  textoIzq(c, fmt::format("{:02}:00", hour), row.at(14, 0, 50, row.h), 12, Peso::negrita, color::text2);
  separador(c, row.at(1, row.h - 1), row.w - 2);
  for (std::size_t i = 0; i < grid.barberos.size(); ++i) {
    // `bookSlot` splits this id at the first colon after the prefix, so the barber's id comes
    // first and the hour last.
    const std::string id = fmt::format("age-slot:{}:{}", grid.barberos[i].ID, hour);
    const Rect cell = grid.celda(i, row);
    if (i > 0) fill(c, cell.at(0, 0, 1, row.h), color::border);
    if (c.hovering(id)) fill(c, cell, color::hoverBg);
    zona(c, id, cell);
  }
}

// `cell` is that of the starting hour; the block may reach into the next.
void ageBloqueCita(Lienzo& c, Rect cell, int minute, const Barber& barber, const Appointment& appointment) {
  constexpr int tallest = 58;
  // Minutes become pixels at 62 per hour, so a start at half past lies 31 down. The block has its
  // greatest height here, so the visibility test cannot miss a part of it.
  Rect block = cell.at(4, minute * hourHeight / 60, std::max(cell.w - 8, 20), tallest);
  if (!c.shows(block)) return;
  // 20 minutes would give 20 pixels and are raised to 30, so that both lines of text fit; 45 give
  // 46; an hour would give 62 and is cut to 58, as is anything longer.
  block.h = static_cast<int>(std::clamp<std::int64_t>(appointment.duracionMin() * hourHeight / 60, 30, tallest));

  const std::string id = "age-cita:" + appointment.ID;
  redondo(c, block, colorBarbero(barber.Color), 6);
  if (c.hovering(id)) contornoG(c, block.inset(1, 1), color::white, 5, 2);
  textoIzq(c, appointment.cliente(), block.at(6, 1, block.w - 12, 14), 11, Peso::negrita, color::white);
  textoIzq(c, appointment.hora() + " · " + appointment.servicio(), block.at(6, 15, block.w - 12, 13), 9, Peso::normal,
           color::white);
  zona(c, id, block);
}

void agePintarRejilla(Lienzo& c, const ageState& s, const Rejilla& grid) {
  tarjeta(c, grid.card);
  paintGridHeader(c, grid);
  for (int hour = s.jornada.primeraHora; hour <= s.jornada.ultimaHora; ++hour) paintHourRow(c, grid, hour);

  // After every cell, so that a block's zone wins over those beneath it.
  for (const Jornada::Bloque& block : s.jornada.bloques) {
    const Appointment& appointment = s.citas[block.cita];
    const Barber* barber = buscarPorID(grid.barberos, appointment.BarberID);
    // The layout covers every barber in `citas`, so those hidden by the filter are passed over
    // here.
    if (barber == nullptr) continue;
    // The column is the barber's position in the span, which works because `buscarPorID` answers a
    // pointer into it.
    const Rect cell = grid.celda(barber - grid.barberos.data(), grid.fila(block.hora));
    ageBloqueCita(c, cell, block.minuto, *barber, appointment);
  }
}

void paintHistoryRow(Lienzo& c, const Tabla& table, Rect row, const Appointment& appointment) {
  // A price of zero shows as a dash.
  const std::string price = appointment.Price > 0 ? euros(appointment.Price) : "—";
  textoIzq(c, appointment.hora(), table.hueco(0, row, 18), 12, Peso::normal, color::text);
  textoIzq(c, appointment.cliente(), table.hueco(1, row, 22), 13, Peso::negrita, color::text);
  textoIzq(c, guion(appointment.servicio()), table.hueco(2, row, 22), 13, Peso::normal, color::text);
  textoIzq(c, appointment.barbero(), table.hueco(3, row, 22), 13, Peso::normal, color::text);
  etiquetaEstadoCita(c, table.hueco(4, row).at(0, 11), appointment.Status);
  textoIzq(c, price, table.hueco(5, row, 18), 13, Peso::normal, color::text);
  catBotonFila(c, "age-ver:" + appointment.ID, table.celda(6, row).centred({28, 28}), "ojo");
}

void agePintarHistorial(Lienzo& c, const ageState& s, Rect card) {
  constexpr int bandHeight = 34;
  const Rect body = tarjetaTitulada(c, card, "deshacer", "Historial reciente", color::muted);
  const Tabla table(historyColumns, card);
  table.cabecera(c, body.y, bandHeight, Esquinas::rectas);
  // The rows go through `historial`, whose entries are indexes into `citas`.
  filasTabla(c, body.at(0, bandHeight, body.w, historyRowHeight), s.jornada.historial.size(),
             [&](std::size_t i, Rect row) { paintHistoryRow(c, table, row, s.citas[s.jornada.historial[i]]); });
}

void paintNoBarbers(const App& a, Lienzo& c, Rect card) {
  // An employee cannot mend this from here and gets only the text; others get a button that leads
  // to the barbers' page.
  if (esEmpleado(a)) return vacioTarjeta(c, card, "agenda", sinBarberoPropio);
  vacioTarjeta(c, card, "barberos", "No hay barberos activos. Crea el primero para poder agendar.", "age-ir-barberos",
               "Ir a Barberos");
}

void paintDay(const App& a, Lienzo& c, Rect body) {
  const ageState& s = *a.ui.age;
  const std::span<const Barber> barbers = ageBarberosVisibles(a);
  if (barbers.empty()) return conRecorte(c, body, [&] { paintNoBarbers(a, c, body.at(0, 0, body.w, 220)); });

  const bool hasHistory = !s.jornada.historial.empty();
  const int grid = gridHeight(s.jornada);
  const int history = altoFilas(s.jornada.historial.size(), historyRowHeight) + 90;
  // The full height is given before painting, so it must match what the callback lays out: the
  // grid, a gap of 16 and the history.
  paginaDesplazable(c, body, hasHistory ? grid + 16 + history : grid, [&](Rect content) {
    agePintarRejilla(c, s, {content.at(0, 0, content.w, grid), barbers, s.jornada.primeraHora});
    if (hasHistory) agePintarHistorial(c, s, content.at(0, grid + 16, content.w, history));
  });
}

}  // namespace

void paintAgenda(App& a, Lienzo& c, Rect view) {
  const ageState& s = *a.ui.age;
  const Rect body = paintHeader(a, c, view);
  if (cargadoOAviso(c, s, body, "age-reintentar")) paintDay(a, c, body);
  // After the body, so that the open list lies over it.
  if (s.fdd.abierto()) listaFlotante(c, "age-fddopt:", ageOpcionesFiltro(s), s.filtro, s.fdd);
}

}  // namespace agenda
