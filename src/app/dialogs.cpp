#include "app/dialogs.h"

#include "base/text.h"

namespace {

bool esOverlayV10(const App& a) {
  return a.ui.v10.conf.abierto || a.ui.v10.form.abierto;
}

void responder(App& a, Respuesta answer) {
  const v10State& dialogs = a.ui.v10;
  if (answer == Respuesta::cancelar) (dialogs.conf.abierto ? v10CerrarConfirm : v10CerrarForm)(a);
  if (answer != Respuesta::aceptar) return;

  // A copy: the function usually closes the dialog that owns it, and goes on running.
  const auto action = dialogs.conf.abierto ? dialogs.conf.alConfirmar : dialogs.form.alGuardar;
  if (action) action();
}

void paintV10Overlays(App& a, Lienzo& c) {
  if (a.ui.v10.conf.abierto) return paintV10Confirm(c, a.ui.v10.conf);
  paintV10Form(c, a.ui.v10.form);
}

void clickV10Modal(App& a, const Pulsacion& p) {
  responder(a, a.ui.v10.conf.abierto ? clickV10Confirm(p) : clickV10Form(a.ui.v10.form, p));
}

void v10TeclaEspecial(App& a, Key key) {
  responder(a, a.ui.v10.conf.abierto ? respuestaDeTecla(key) : v10FormTeclaEspecial(a.ui.v10.form, key));
}

}  // namespace

void v10Formulario(App& a, v10Form form) {
  form.abierto = true;
  a.ui.v10 = {.form = std::move(form)};
  a.ui.hover.clear();
  a.ui.focus.clear();
}

void v10Confirmar(App& a, v10Confirm confirm) {
  confirm.abierto = true;
  a.ui.v10 = {.conf = std::move(confirm)};
  a.ui.focus.clear();
}

std::string v10Valor(const App& a, const std::string& key) {
  const auto value = a.ui.v10.form.vals.find(key);
  return value == a.ui.v10.form.vals.end() ? "" : trimmed(value->second);
}

bool v10Bool(const App& a, const std::string& key) {
  const auto value = a.ui.v10.form.bools.find(key);
  return value != a.ui.v10.form.bools.end() && value->second;
}

void v10Error(App& a, std::string message) {
  (a.ui.v10.conf.abierto ? a.ui.v10.conf.error : a.ui.v10.form.error) = std::move(message);
}

void v10CerrarForm(App& a) {
  a.ui.v10.form = {};
  a.ui.hover.clear();
  a.ui.focus.clear();
}

void v10CerrarConfirm(App& a) {
  a.ui.v10.conf = {};
  a.ui.hover.clear();
}

Superposicion superposicionV10() {
  return {
      .abierta = esOverlayV10,
      .paint = paintV10Overlays,
      .click = clickV10Modal,
      .teclaEspecial = v10TeclaEspecial,
      .teclea = [](App& a, char32_t character) { v10Teclea(a.ui.v10.form, character); },
      .borrar = [](App& a) { v10Borrar(a.ui.v10.form); },
      .rueda = [](App& a, Wheel wheel) { v10Rueda(a.ui.v10.form, wheel); },
  };
}
