// Opening the generic form and confirm, and what their save and confirm functions need.
//
//   v10Formulario(a, {.titulo = "Nueva promoción", .campos = {...}, .alGuardar = [&a, id] { guardar(a, id); }});
#pragma once

#include "app/app.h"
#include "app/registry.h"

// Each closes the other.
void v10Formulario(App& a, v10Form form);
void v10Confirmar(App& a, v10Confirm confirm);

// A field's value, trimmed, and a switch's state.
std::string v10Valor(const App& a, const std::string& key);
bool v10Bool(const App& a, const std::string& key);

// Shows a failure in whichever of the two is open, and leaves it open.
void v10Error(App& a, std::string message);

void v10CerrarForm(App& a);
void v10CerrarConfirm(App& a);

// Ends a save or a confirm with its request's outcome: a failure is shown, and success closes the dialog.
// Answers whether it succeeded.
template <class T>
bool v10Concluir(App& a, const Result<T>& outcome) {
  if (!outcome) {
    v10Error(a, outcome.error());
    return false;
  }
  (a.ui.v10.conf.abierto ? v10CerrarConfirm : v10CerrarForm)(a);
  return true;
}

// The same, and after a success reloads the screen and writes `notice`, which stays even if the reload fails.
template <class T>
void v10Terminar(App& a, const Result<T>& outcome, void (*reload)(App&), std::string notice) {
  if (!v10Concluir(a, outcome)) return;
  reload(a);
  estado(a, std::move(notice));
}

// Their row for the registry.
Superposicion superposicionV10();
