/*
 * Draws the time clock page: header buttons, three period figures and two tables, one of shifts
 * and one of totals by employee. paintHorario computes the height of each table first, because the
 * scrolling page needs the full height before its content is painted. Both tables go through
 * paintTable, which draws the card, the header band and the rows, and leaves the cells to a row
 * painter. The button ids are those that clickHorario answers to.
 */
#include "agenda/time_clock.h"
#include "api/display.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/kit.h"

namespace agenda {
namespace {

constexpr int rowHeight = 46;
constexpr int bandHeight = 38;
constexpr int sectionGap = 50;  // above each table, with its title in it

// horFila reads these columns by position, so moving one here means changing its index there.
constexpr catColumna recordColumns[] = {
    {"Empleado", 0, 2}, {"Fecha", 106}, {"Entrada", 86}, {"Salida", 86}, {"Horas", 110}, {"Estado", 118},
};

// The same holds for these columns and paintEmployeeRow.
constexpr catColumna totalColumns[] = {{"Empleado", 0, 2}, {"Fichajes", 110}, {"Horas", 130}, {"Último fichaje", 190}};

void paintHeaderButtons(Lienzo& c, Rect view, const horState& s) {
  // The label follows the same flag that horFichar reads to choose between the two calls, so the
  // button says what a click will do.
  const std::string_view label = s.activo ? "Fichar salida" : "Fichar entrada";
  BotonesCabecera places(view);
  // The width is measured because the two labels differ in length; 56 is added for what surrounds
  // the text.
  botonPrimarioIcono(c, "hor-fichar", places.siguiente(medir(c, label, 13, Peso::negrita) + 56), label, "reloj");
  botonOutline(c, "hor-exportar", places.siguiente(166), "Exportar Excel", "descargar");
  botonActualizar(c, "hor-refrescar", places.siguiente(anchoActualizar));
}

kpiDatos workedTime(std::string label, const horSuma& sum, std::string_view icon, Tono tone) {
  return {"", std::move(label), horasTexto(sum.minutos), plural(sum.fichajes, "fichaje", "fichajes"), icon, tone};
}

void paintKpis(Lienzo& c, Rect row, const horPeriodos& periods) {
  filaKpis(c, row,
           {workedTime("Hoy", periods.hoy, "reloj", {color::blue100, color::blue500}),
            workedTime("Semana", periods.semana, "agenda", tono::verde),
            workedTime("Mes", periods.mes, "arena", tono::violeta)});
}

void paintTitleAbove(Lienzo& c, Rect card, std::string_view icon, Color iconColor, std::string_view title) {
  // Negative offsets place the title in the gap above the card. The icon spans -29 to -11 and the
  // text box -34 to -6, so both are centred on -20 and fit within sectionGap.
  icono(c, icon, card.at(2, -29), 18, iconColor);
  textoIzq(c, title, card.at(28, -34, card.w - 28, 28), 17, Peso::negrita, color::text);
}

template <class Line>
void paintTable(Lienzo& c, Rect card, std::span<const catColumna> columns, const std::vector<Line>& lines,
                void (*paintRow)(Lienzo&, const Tabla&, Rect, const Line&)) {
  const Tabla table(columns, card);
  tarjeta(c, card);
  table.cabecera(c, card.y + 1, bandHeight, Esquinas::redondas);
  // The rectangle is that of the first row, right under the header band; the lambda adds the table
  // to what each row painter receives, so that cells line up with the header.
  filasTabla(c, card.at(0, bandHeight, card.w, rowHeight), lines.size(),
             [&](std::size_t i, Rect row) { paintRow(c, table, row, lines[i]); });
}

void horFila(Lienzo& c, const Tabla& table, Rect row, const TimeRecord& record) {
  // An open shift has no clock-out yet; this one flag picks both the words and the colour of the
  // badge.
  const bool open = record.activo();
  textoIzq(c, nombreDeFichaje(record), table.hueco(0, row, 22), 13, Peso::negrita, color::text);
  textoIzq(c, fechaCortaISO(record.ClockIn), table.hueco(1, row), 12, Peso::normal, color::text);
  textoIzq(c, record.horaIn(), table.hueco(2, row), 15, Peso::negrita, color::text);
  textoIzq(c, guion(record.horaOut()), table.hueco(3, row), 15, Peso::negrita, color::text);
  textoIzq(c, record.textoHoras(), table.hueco(4, row), 13, Peso::normal, color::text);
  catInsignia(c, table.hueco(5, row).at(0, 12), open ? "Activo" : "Cerrado", open ? color::emerald500 : color::gray500);
}

void paintEmployeeRow(Lienzo& c, const Tabla& table, Rect row, const horEmpleado& employee) {
  textoIzq(c, employee.nombre, table.hueco(0, row, 22), 13, Peso::negrita, color::text);
  textoIzq(c, itoa(employee.fichajes), table.hueco(1, row), 13, Peso::normal, color::text);
  textoIzq(c, horasTexto(employee.minutos), table.hueco(2, row), 13, Peso::negrita, color::text);
  textoIzq(c, fechaHoraISO(employee.ultimo), table.hueco(3, row), 12, Peso::normal, color::text);
}

void paintRecords(Lienzo& c, Rect card, const std::vector<TimeRecord>& records) {
  paintTitleAbove(c, card, "reloj", color::accent, "Fichajes");
  paintTable(c, card, recordColumns, records, horFila);
  // The table is painted even without shifts, so its header stays and the message goes below it.
  if (!records.empty()) return;
  iconoCentrado(c, "reloj", card.at(0, 52, card.w, 26), 26, color::border);
  textoCentro(c, "No hay registros de horario", card.at(20, 82, card.w - 40, 22), 13, Peso::normal, color::muted);
}

void paintTotals(Lienzo& c, Rect card, const std::vector<horEmpleado>& employees) {
  paintTitleAbove(c, card, "clientes", color::muted, "Totales por Empleado");
  paintTable(c, card, totalColumns, employees, paintEmployeeRow);
  if (!employees.empty()) return;
  textoCentro(c, "Sin fichajes todavía", card.at(20, 56, card.w - 40, 24), 13, Peso::normal, color::muted);
}

}  // namespace

void paintHorario(App& a, Lienzo& c, Rect view) {
  horState& s = *a.ui.hor;
  const Rect body = cabeceraVista(c, view, "control", "Control Horario");
  paintHeaderButtons(c, view, s);
  // Before the sums, so that nothing is counted or painted from a load that did not succeed. The
  // header buttons are already in place by then.
  if (!cargadoOAviso(c, s, body, "hor-reintentar")) return;

  // For an empty table, 112 holds the header, the icon and the message, whose box ends at 104.
  // Otherwise the 44 covers the header band of 38 and leaves 6 below the rows.
  const int recordsHeight = s.registros.empty() ? 112 : altoFilas(s.registros.size(), rowHeight) + 44;
  const int totalsHeight = s.empleados.empty() ? 102 : altoFilas(s.empleados.size(), rowHeight) + 44;
  // This sum must match the offsets used inside: figures, gap, shifts, gap, totals. A section
  // added to only one of them would be cut off or leave a blank space.
  paginaDesplazable(c, body, altoKpi + 2 * sectionGap + recordsHeight + totalsHeight, [&](Rect content) {
    const Rect records = content.at(0, altoKpi + sectionGap, content.w, recordsHeight);
    // Asked for at each paint rather than at load, which is how the figures move on after
    // midnight; it may write to the state, so s is not const.
    paintKpis(c, content, horEstadisticas(s));
    paintRecords(c, records, s.registros);
    paintTotals(c, records.at(0, records.h + sectionGap, records.w, totalsHeight), s.empleados);
  });
}

}  // namespace agenda
