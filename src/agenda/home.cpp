/*
 * Loads the dashboard's figures and answers its presses. Most zones just lead to another page
 * through the `links` table; the rest reload the figures or open an appointment for editing.
 */
#include "agenda/home.h"

#include "agenda/appointment_form.h"
#include "app/navigation.h"

namespace agenda {
namespace {

struct Enlace {
  std::string_view zona;
  std::string_view ruta;
};

// "home-nueva" leads to the book's page and does not open the form.
constexpr Enlace links[] = {
    {"home-nueva", "appointments"},        {"home-ir-agenda", "appointments"}, {"home-kpi-citas", "appointments"},
    {"home-kpi-ingresos", "appointments"}, {"home-kpi-clientes", "customers"}, {"home-kpi-barberos", "barbers"},
};

}  // namespace

void homeEntrar(App& a) {
  // Entering drops the old figures first, while a refresh loads without emptying them.
  a.ui.home.vaciar();
  homeCargar(a);
}

void homeCargar(App& a) {
  homeState& s = *a.ui.home;
  s.recibir(a.cliente->DashboardStats(), s.stats);
}

bool clickHome(App& a, const Pulsacion& p) {
  if (const Enlace* link = std::ranges::find(links, p.id, &Enlace::zona); link != std::end(links)) {
    ir(a, std::string(link->ruta));
  } else if (p.id == "home-refrescar") {
    homeCargar(a);
    avisarRecarga(a, *a.ui.home, "Panel actualizado.");
  } else if (p.id == "home-reintentar") {
    homeCargar(a);
  } else if (const auto id = p.tras("home-cita:")) {
    citaEditar(a, *id);
  } else {
    // Only a press on an unknown zone is left unhandled.
    return !p.hit;
  }
  return true;
}

}  // namespace agenda
