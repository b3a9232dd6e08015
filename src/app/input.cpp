#include "app/input.h"

#include "app/dispatch.h"
#include "app/session.h"
#include "app/sidebar.h"

namespace {

constexpr int pageStep = 64;
constexpr char32_t ctrlBackspace = 127;

// Calls a row's callback when it has one.
template <class... Input>
void call(void (*callback)(App&, Input...), App& a, Input... input) {
  if (callback != nullptr) callback(a, input...);
}

void sidebarAlPrincipio(App& a) {
  a.ui.sidebarScroll = 0;
}

// The text fields of the screen that shows, in Tab order.
std::vector<CampoTexto> camposOrden(const App& a) {
  if (a.ui.pantalla == Fase::acceso) {
    return {
        {.id = "login:email", .texto = [](App& app) -> auto& { return app.ui.login.email; }, .limite = 120},
        {.id = "login:pass", .texto = [](App& app) -> auto& { return app.ui.login.pass; }, .limite = 80},
    };
  }
  std::vector<CampoTexto> fields = a.registro.pantalla(a.ui.ruta).campos;
  fields.insert(fields.begin(), {.id = "gsearch",
                                 .texto = [](App& app) -> auto& { return app.ui.busquedaGlobal; },
                                 .limite = 60,
                                 .alTeclear = sidebarAlPrincipio,
                                 .alBorrar = sidebarAlPrincipio});
  return fields;
}

std::optional<CampoTexto> campoEnfocado(const App& a) {
  for (const CampoTexto& field : camposOrden(a)) {
    if (field.id == a.ui.focus) return field;
  }
  return std::nullopt;
}

void siguienteCampo(App& a, Key key) {
  std::vector<std::string> order;
  for (const CampoTexto& field : camposOrden(a)) order.emplace_back(field.id);
  enfocar(a, campoVecino(order, a.ui.focus, key));
}

void borrarCaracter(App& a) {
  if (const Superposicion* family = primeraAbierta(a, a.registro.ordenEntrada)) return call(family->borrar, a);
  if (const auto field = campoEnfocado(a)) {
    borrarUltimo(field->texto(a));
    call(field->alBorrar, a);
  }
}

void enter(App& a) {
  if (a.ui.pantalla == Fase::aplicacion) return enfocar(a, "");
  if (a.ui.focus == "login:email" && a.ui.login.pass.empty()) return enfocar(a, "login:pass");
  intentarLogin(a);
}

void escape(App& a) {
  const auto screenEscape = a.registro.pantalla(a.ui.ruta).escape;
  if (screenEscape == nullptr || !screenEscape(a)) enfocar(a, "");
}

}  // namespace

void teclaEspecial(App& a, Key key) {
  if (key == Key::backspace) return borrarCaracter(a);
  if (const Superposicion* family = primeraAbierta(a, a.registro.ordenTeclas)) {
    return call(family->teclaEspecial, a, key);
  }
  if (key == Key::enter) return enter(a);
  if (key == Key::escape) return escape(a);
  siguienteCampo(a, key);
}

void tecla(App& a, char32_t character) {
  if (character < U' ' || character == ctrlBackspace) return;
  if (const Superposicion* family = primeraAbierta(a, a.registro.ordenEntrada)) {
    return call(family->teclea, a, character);
  }
  const auto field = campoEnfocado(a);
  if (field && teclear(field->texto(a), character, field->limite, field->filtro)) call(field->alTeclear, a);
}

bool rueda(App& a, Wheel wheel, Point pointer) {
  if (a.ui.pantalla != Fase::aplicacion) return false;
  if (const Superposicion* family = primeraAbierta(a, a.registro.ordenEntrada)) {
    call(family->rueda, a, wheel);
    return true;
  }

  const Pantalla& screen = a.registro.pantalla(a.ui.ruta);
  if (screen.rueda != nullptr && screen.rueda(a, wheel)) return true;
  if (screen.desplazaPagina && pointer.x >= (a.ui.sidebarVisible ? anchoSidebar : 0)) {
    desplazar(a.ui.vscroll, wheel, pageStep, a.ui.vscrollMax);
    return true;
  }
  if (!a.ui.sidebarVisible || pointer.x < 0 || pointer.x > anchoSidebar) return false;
  ruedaSidebar(a, wheel);
  return true;
}
