/*
 * Decides whose production the panel shows, loads it and answers its clicks. Entering, refreshing,
 * retrying and picking in the selector all end in prodCargar, which fetches the barbers, settles
 * on one id and asks for that barber's panel, stopping at the first step that fails. The functions
 * share the prodState held by the app, where elegido tells a deliberate pick from a default.
 */
#include "agenda/production.h"

#include "agenda/book.h"
#include "app/navigation.h"
#include "base/text.h"
#include "pos/cart.h"

namespace agenda {
namespace {

bool barberoExiste(const prodState& s, std::string_view id) {
  return !id.empty() && buscarPorID(s.barberos, id) != nullptr;
}

// The id of the barber called like the user; empty when there is none.
std::string namesake(const App& a) {
  const std::string name = normalized(a.usuario.Name);
  if (name.empty()) return "";
  for (const Barber& barber : a.ui.prod->barberos) {
    if (normalized(barber.Name) == name) return barber.ID;
  }
  return "";
}

// An employee is never shown somebody else's takings.
Result<std::string> barberOfEmployee(const App& a, const Result<std::string>& own) {
  // An empty answer is treated like a failed query: the namesake is tried next, and only without
  // one does the error come out.
  if (own && !own->empty()) return own;
  if (std::string id = namesake(a); !id.empty()) return id;
  return fail(own ? std::string(sinBarberoPropio) : own.error());
}

Result<std::string> barberOfManager(const App& a) {
  const prodState& s = *a.ui.prod;
  // A pick lasts through reloads only while that barber is still in the list; after that the
  // namesake is tried, then the first barber.
  if (s.elegido && barberoExiste(s, s.barberID)) return s.barberID;
  if (std::string id = namesake(a); !id.empty()) return id;
  if (s.barberos.empty() || s.barberos.front().ID.empty()) return fail("No hay barberos activos.");
  return s.barberos.front().ID;
}

void chooseBarber(App& a, const Pulsacion& p) {
  prodState& s = *a.ui.prod;
  const auto barber = s.fdd.elegir(p, "prod-fddopt:", prodOpciones(s));
  if (!barber) return;
  s.barberID = *barber;
  s.elegido = true;
  a.ui.vscroll = 0;
  prodCargar(a);
}

void prodAtender(App& a, std::string_view id) {
  const Appointment* found = buscarPorID(a.ui.prod->prod.Upcoming, id);
  if (found == nullptr) return;
  // A copy, because found points into the panel's own list and the page is about to change.
  const Appointment appointment = *found;
  ir(a, "sales/pos");  // first, because it clears the status line that loading the cart writes
  pos::cargarCitaEnCarrito(a, appointment);
}

}  // namespace

void prodEntrar(App& a) {
  a.ui.prod->fdd.cerrar();
  prodCargar(a);
}

void prodCargar(App& a) {
  prodState& s = *a.ui.prod;
  if (!s.recibir(a.cliente->Barbers(), s.barberos)) return;
  const Result<std::string> own = consultarMiBarbero(a);
  const Result<std::string> barber = esEmpleado(a) ? barberOfEmployee(a, own) : barberOfManager(a);
  // Cleared only now, since barberOfManager reads the previous id above.
  s.barberID.clear();
  if (s.recibir(barber, s.barberID)) s.recibir(a.cliente->BarberPanelProduccion(s.barberID), s.prod);
}

void prodReiniciarVista(App& a) {
  a.ui.prod->fdd.cerrar();
}

Opciones prodOpciones(const prodState& s) {
  return opcionesDeBarberos(s.barberos);
}

std::string_view prodNombreActual(const prodState& s) {
  const Barber* barber = buscarPorID(s.barberos, s.barberID);
  return barber != nullptr ? barber->Name : std::string_view();
}

bool clickProduccion(App& a, const Pulsacion& p) {
  prodState& s = *a.ui.prod;
  // While the list is open it takes every click, even one that picks nothing.
  if (s.fdd.abierto()) {
    chooseBarber(a, p);
  } else if (p.id == "prod-refrescar") {
    prodCargar(a);
    avisarRecarga(a, s, "Producción actualizada.");
  } else if (p.id == "prod-reintentar") {
    prodCargar(a);
  } else if (p.id == "prod-selector") {
    s.fdd.abrir("barbero");
  } else if (const auto id = p.tras("prod-atender:")) {
    prodAtender(a, *id);
  } else {
    return !p.hit;
  }
  return true;
}

bool prodRuedaDD(App& a, Wheel wheel) {
  return desplazarDD(a.ui.prod->fdd, wheel, a.ui.prod->barberos.size());
}

}  // namespace agenda
