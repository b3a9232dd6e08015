/*
 * Paints the dashboard from one `DashboardStats`: a row of figures on top, and below it the next
 * appointments beside the best-selling services. `paintHome` works out the heights of both cards
 * first, since the scrolling page needs its total height before anything in it is painted. The
 * zone ids registered here are the ones that `clickHome` and its `links` table look for, so they
 * must change together.
 */
#include <fmt/core.h>

#include "agenda/appointment_states.h"
#include "agenda/home.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/clock.h"
#include "ui/kit.h"

namespace agenda {
namespace {

// The two lists start 16 below the row of figures.
constexpr int listsTop = altoKpi + 16;
constexpr int upcomingRowHeight = 58;
constexpr int topRowHeight = 48;

// The ids of the four figures are keys in the `links` table of the dashboard's presses; one
// without a row there would do nothing.
void paintKpis(Lienzo& c, Rect row, const DashboardStats& stats) {
  const DashboardToday& today = stats.Today;
  const std::string states =
      fmt::format("{} pend. · {} conf. · {} en curso", today.Pending, today.Confirmed, today.InProgress);
  const std::string income =
      fmt::format("{} · {} total", plural(stats.Income.MonthCount, "cita completada", "citas completadas"),
                  euros(stats.Income.Total));
  const std::string visits = plural(stats.Customers.Visits, "visita registrada", "visitas registradas");
  const std::string services = fmt::format("{} servicios en carta", stats.Services);
  filaKpis(c, row,
           {{"home-kpi-citas", "Citas hoy", itoa(today.Total), states, "agenda", tono::violeta},
            {"home-kpi-ingresos", "Ingresos " + mesActualTexto(), euros(stats.Income.Month), income, "ganancias",
             tono::verde},
            {"home-kpi-clientes", "Clientes", itoa(stats.Customers.Cnt), visits, "clientes", tono::azul},
            {"home-kpi-barberos", "Barberos activos", itoa(stats.Barbers), services, "barberos", tono::ambar}});
}

void homeFilaCita(Lienzo& c, Rect row, const Appointment& appointment) {
  // The appointment's id follows the prefix, and `clickHome` cuts it out again to open the form.
  const std::string id = "home-cita:" + appointment.ID;
  if (c.hovering(id)) redondo(c, row.inset(8, 0), color::hoverBg, 8);
  zona(c, id, row.inset(8, 0));
  catPunto(c, row.at(16, 24), colorBarbero(appointment.BarberColor));
  // Text on the left stops at 36 + (w - 150) = w - 114, six pixels before the time at w - 108.
  textoIzq(c, appointment.cliente(), row.at(36, 6, row.w - 150, 20), 13, Peso::negrita, color::text);
  textoIzq(c, trimmed(appointment.servicio() + " · " + appointment.barbero()), row.at(36, 26, row.w - 150, 16), 11,
           Peso::normal, color::muted);
  textoDer(c, appointment.hora(), row.at(row.w - 108, 6, 92, 20), 13, Peso::negrita, color::text);
  // The badge is placed by its left edge and tells its width only once painted, so the label is
  // measured beforehand to align it to the right. In a row of 400, a label of 60 puts the badge at
  // 304. The size and weight must match those of the badge's text.
  const int labelWidth = medir(c, estadoCitaDef_(appointment.Status).etiqueta, 11, Peso::negrita);
  etiquetaEstadoCita(c, row.at(row.w - labelWidth - 36, 28), appointment.Status);
}

void homeFilaTop(Lienzo& c, Rect row, std::size_t index, const TopService& service) {
  const Rect rank = row.at(18, 12, 24, 24);
  redondo(c, rank, color::violet, 8);
  // The rank counts from one, in the order in which the services arrive.
  textoCentro(c, std::to_string(index + 1), rank, 11, Peso::negrita, color::white);
  // The name ends at 54 + (w - 174) = w - 120, which leaves 8 before the amount at w - 112.
  textoIzq(c, service.ServiceName, row.at(54, 4, row.w - 174, 20), 13, Peso::negrita, color::text);
  textoIzq(c, plural(service.Cnt, "cita", "citas"), row.at(54, 23, row.w - 174, 16), 11, Peso::normal, color::muted);
  textoDer(c, euros(service.Ttl), row.at(row.w - 112, 0, 94, row.h), 13, Peso::negrita, color::text);
}

void paintUpcoming(Lienzo& c, Rect card, std::span<const Appointment> appointments) {
  const Rect body = tarjetaTitulada(c, card, "arena", "Próximas citas", color::amber500);
  if (appointments.empty()) {
    textoIzq(c, "No hay citas próximas.", body.at(18, 10, body.w - 36, 22), 13, Peso::normal, color::muted);
    // Leads to the book's page, where the appointment is then created.
    botonOutline(c, "home-ir-agenda", body.at(18, 44, 168, 34), "Crear una cita", "mas");
  }
  // With no appointments the count is zero and no row is painted under the message.
  filasVisibles(c, body.at(0, 4, body.w, upcomingRowHeight), appointments.size(),
                [&](std::size_t i, Rect row) { homeFilaCita(c, row, appointments[i]); });
}

void paintTopServices(Lienzo& c, Rect card, std::span<const TopService> services) {
  const Rect body = tarjetaTitulada(c, card, "trofeo", "Servicios más vendidos (90 días)", color::violet);
  // The message has a height of 44, which leaves room for a second line in a narrow card.
  if (services.empty()) {
    textoIzq(c, "Aún no hay datos. Completa citas para ver estadísticas.", body.at(18, 8, body.w - 36, 44), 13,
             Peso::normal, color::muted);
  }
  filasVisibles(c, body.at(0, 4, body.w, topRowHeight), services.size(),
                [&](std::size_t i, Rect row) { homeFilaTop(c, row, i, services[i]); });
}

}  // namespace

void paintHome(App& a, Lienzo& c, Rect view) {
  const Rect body = cabeceraVista(c, view, "dashboard", "Panel de Barbería");
  BotonesCabecera places(view);
  botonPrimarioIcono(c, "home-nueva", places.siguiente(136), "Nueva cita", "mas");
  botonActualizar(c, "home-refrescar", places.siguiente(anchoActualizar));
  // The header's buttons are painted before this, so refreshing stays possible when the load has
  // failed.
  if (!cargadoOAviso(c, *a.ui.home, body, "home-reintentar")) return;

  const DashboardStats& stats = a.ui.home->stats;
  // An empty list still needs room for its message: 166 here, which includes the button, and 114
  // for the services, which have none. Otherwise 58 is added to the rows for the card's title and
  // margins.
  const int leftHeight = stats.Upcoming.empty() ? 166 : altoFilas(stats.Upcoming.size(), upcomingRowHeight) + 58;
  const int rightHeight = stats.TopServices.empty() ? 114 : altoFilas(stats.TopServices.size(), topRowHeight) + 58;
  // The cards keep their own heights, and the page is as tall as the taller one requires.
  paginaDesplazable(c, body, listsTop + std::max(leftHeight, rightHeight), [&](Rect content) {
    // The left card takes seven twelfths of what the gap of 16 leaves: with 1216 pixels that is
    // 700, and the right card gets the remaining 500. Subtracting for the right one, and not
    // dividing again, keeps rounding from leaving a gap at the edge.
    const Rect left = content.at(0, listsTop, (content.w - 16) * 7 / 12, leftHeight);
    paintKpis(c, content, stats);
    paintUpcoming(c, left, stats.Upcoming);
    paintTopServices(c, left.at(left.w + 16, 0, content.w - left.w - 16, rightHeight), stats.TopServices);
  });
}

}  // namespace agenda
