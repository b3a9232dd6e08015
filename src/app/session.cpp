#include "app/session.h"

#include <fmt/core.h>

#include "app/main_window.h"
#include "app/registry.h"
#include "base/text.h"
#include "platform/process.h"

namespace {

// May run on a background task, so it only queues the work.
void sesionCaducada(App& a, const std::weak_ptr<APIClient>& client) {
  if (!a.mw) return;
  a.mw->tasks()->post([&a, client] {
    // A late 401 for an ended session says nothing of the present one.
    if (a.ui.pantalla != Fase::aplicacion || client.lock() != a.cliente) return;
    salirApp(a);
    a.ui.login.aviso = "Tu sesión ha caducado. Vuelve a iniciar sesión.";
  });
}

void vigilarSesion(App& a) {
  a.cliente->OnUnauthorized = [&a, client = std::weak_ptr(a.cliente)] { sesionCaducada(a, client); };
}

std::vector<Service> filtrarActivos(std::vector<Service> services) {
  const auto inactive = [](const Service& service) { return service.IsActive == 0; };
  if (!std::ranges::all_of(services, inactive)) std::erase_if(services, inactive);
  return services;
}

bool cargarServicios(App& a, std::string_view failurePrefix) {
  auto services = a.cliente->Services();
  if (!services) {
    estado(a, std::string(failurePrefix) + services.error());
    return false;
  }
  a.modeloServicios.items = filtrarActivos(std::move(*services));
  estado(a, fmt::format("{} servicios disponibles.", a.modeloServicios.items.size()));
  return true;
}

bool cargarCatalogoInicial(App& a) {
  if (!cargarServicios(a, "No se pudo cargar el catálogo: ")) return false;
  bool complete = true;
  for (const Pantalla& screen : a.registro.pantallas) {
    if (screen.cargarSesion != nullptr && !screen.cargarSesion(a)) complete = false;
  }
  return complete;
}

// Nothing that one user saw or left half done may reach the next.
void vaciarPantallas(uiState& ui) {
  const auto vaciar = [](auto&... screens) { (screens.vaciar(), ...); };
  vaciar(ui.pos, ui.home, ui.age, ui.prod, ui.hor, ui.cat, ui.loy, ui.sales, ui.dev, ui.deu, ui.profit, ui.fac, ui.st,
         ui.comp, ui.v12, ui.adm, ui.bot, ui.web, ui.super);
  ui.v10 = {};
  ui.miBarbero.clear();
  ui.vscroll = ui.vscrollMax = 0;
}

void vaciarCaches(App& a) {
  a.modeloServicios.items.clear();
  a.posBarberos.clear();
  a.posClientes.clear();
  a.posProductos.clear();
  a.posCitas.clear();
  a.posDenoms.clear();
}

void cambiarDeFase(App& a, Fase fase, std::string route) {
  uiState& ui = a.ui;
  vaciarPantallas(ui);
  ui.pantalla = fase;
  ui.ruta = std::move(route);
  ui.historial.clear();
  ui.focus.clear();
  ui.hover.clear();
  ui.busquedaGlobal.clear();
  ui.sidebarScroll = 0;
  actualizarTitulo(a);
}

std::string rutaInicial(const App& a) {
  return esEmpleado(a) ? "barber-panel" : "sales/pos";
}

// For the user and the token already in place. The start route's entry hook does not run.
bool entrarApp(App& a) {
  vaciarCaches(a);
  cambiarDeFase(a, Fase::aplicacion, rutaInicial(a));
  a.ui.sidebarVisible = true;
  a.ui.login.pass.clear();
  a.ui.login.error.clear();
  a.ui.login.aviso.clear();
  estado(a, "Listo.");

  const bool complete = cargarCatalogoInicial(a);
  comprobarActualizacion(a, Comprobacion::silenciosa);
  return complete;
}

bool autoLogin(App& a) {
  if (platform::environment("CRVX_AUTOLOGIN") != "1") return false;
  if (std::string server = platform::environment("CRVX_SERVER"); !server.empty()) a.cfg.ServerBase = std::move(server);
  const std::string email = platform::environment("CRVX_EMAIL");
  const std::string password = platform::environment("CRVX_PASS");
  if (email.empty() || password.empty()) return false;

  renovarCliente(a);
  const auto user = a.cliente->Login(email, password);
  if (user) a.usuario = *user;
  return user.has_value();
}

void rechazarLogin(App& a, std::string error, std::string_view field) {
  a.ui.login.error = std::move(error);
  enfocar(a, field);
}

}  // namespace

void renovarCliente(App& a) {
  a.cliente = nuevoCliente(a.cfg.ServerBase);
  vigilarSesion(a);
}

void arrancar(App& a) {
  a.cfg = loadConfig();
  renovarCliente(a);
  a.ui.login.email = a.cfg.LastEmail;
  if (autoLogin(a)) entrarApp(a);
}

void intentarLogin(App& a) {
  loginState& form = a.ui.login;
  form.error.clear();
  form.aviso.clear();
  const std::string email = trimmed(form.email);
  if (email.empty()) return rechazarLogin(a, "Escribe tu correo electrónico.", "login:email");
  if (form.pass.empty()) return rechazarLogin(a, "Escribe tu contraseña.", "login:pass");

  renovarCliente(a);
  const auto user = a.cliente->Login(email, form.pass);
  if (!user) return rechazarLogin(a, "No se pudo iniciar sesión: " + user.error(), "login:pass");

  a.usuario = *user;
  a.cfg.LastEmail = email;
  (void)saveConfig(a.cfg);  // not worth keeping anyone from working
  entrarApp(a);
}

bool entrarComo(App& a, LoginResp session) {
  // A client of its own, so that a task begun in the former shop can never write into this one.
  a.cliente->setToken("");
  renovarCliente(a);
  a.cliente->setToken(std::move(session.Token));
  a.usuario = std::move(session.User);
  return entrarApp(a);
}

void salirApp(App& a) {
  a.usuario = {};
  a.cliente->setToken("");
  a.ui.upd = {};
  a.ui.login = {.email = a.cfg.LastEmail};
  cambiarDeFase(a, Fase::acceso, "");
  estado(a, "");
}

void recargarServicios(App& a) {
  cargarServicios(a, "Error cargando servicios: ");
}
