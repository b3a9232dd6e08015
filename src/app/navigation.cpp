#include "app/navigation.h"

#include "app/registry.h"

namespace {

constexpr std::size_t maxHistorial = 30;

constexpr Seccion secciones[] = {
    {"home", "Dashboard", "dashboard"},
    {"barber-panel", "Mi producción", "produccion"},
    {"appointments", "Agenda de Citas", "agenda"},
    {"sales/pos", "TPV cobrar", "tpv"},
    {"barbers", "Barberos", "barberos"},
    {"services", "Servicios", "servicios"},
    {"service-addons", "Adicionales", "adicionales"},
    {"profit", "Ganancias", "ganancias"},
    {"sales", "Ventas / TPV", "ventas"},
    {"sales/returns", "Devoluciones / Anulaciones", "devoluciones"},
    {"sales/debts", "Morosos / Deudas", "morosos"},
    {"customers", "Clientes", "clientes"},
    {"invoices", "Facturación", "facturacion"},
    {"stock", "Stock", "stock"},
    {"purchase-invoices", "Compras", "compras"},
    {"time-control", "Control Horario", "control"},
    {"loyalty", "Fidelización", "fidelizacion"},
    {"admin", "Administración", "administracion"},
    {"bot-agent", "Bot WhatsApp", "whatsapp"},
    {"web-editor", "Web de clientes", "web"},
    {"super-admin", "Superadministración", "superadmin"},
    {"support", "Soporte", "soporte"},
};

void reiniciarVista(App& a) {
  a.ui.vscroll = a.ui.vscrollMax = 0;
  a.ui.v10 = {};
  for (const Pantalla& screen : a.registro.pantallas) {
    if (screen.reiniciarVista != nullptr) screen.reiniciarVista(a);
  }
}

void alEntrarRuta(App& a) {
  a.ui.focus.clear();
  if (const auto entrar = a.registro.pantalla(a.ui.ruta).entrar) entrar(a);
  invalidar(a);
}

void cambiarRuta(App& a, std::string route) {
  a.ui.ruta = std::move(route);
  a.ui.hover.clear();
  a.ui.msg.clear();
  reiniciarVista(a);
  alEntrarRuta(a);
}

}  // namespace

std::span<const Seccion> navSecciones() {
  return secciones;
}

Seccion tituloPagina(std::string_view route) {
  if (route == "sales/pos") return {"sales/pos", "TPV / Punto de Venta", "tpv"};
  const Seccion* row = std::ranges::find(secciones, route, &Seccion::ruta);
  return row != std::end(secciones) ? *row : Seccion{"", "Panel", "dashboard"};
}

bool puedeVerSeccion(const App& a, std::string_view route) {
  if (esEmpleado(a)) return route == "sales/pos" || route == "appointments" || route == "barber-panel";
  return route != "super-admin" || puedeSuperAdmin(a);
}

void ir(App& a, std::string route) {
  if (!puedeVerSeccion(a, route)) {
    if (!esEmpleado(a)) return;
    route = "barber-panel";
  }
  if (const auto antesDeIr = a.registro.pantalla(route).antesDeIr) antesDeIr(a);
  if (route == a.ui.ruta) return alEntrarRuta(a);

  std::vector<std::string>& history = a.ui.historial;
  if (!a.ui.ruta.empty()) history.push_back(a.ui.ruta);
  if (history.size() > maxHistorial) history.erase(history.begin());
  cambiarRuta(a, std::move(route));
}

void atras(App& a) {
  if (a.ui.historial.empty()) return;
  std::string route = std::move(a.ui.historial.back());
  a.ui.historial.pop_back();
  cambiarRuta(a, std::move(route));
}
