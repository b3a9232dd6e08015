#include "app/app.h"

#include "base/text.h"

void invalidar(App& a) {
  if (a.mw) a.mw->invalidate();
}

void estado(App& a, std::string message) {
  a.ui.msg = std::move(message);
  invalidar(a);
}

void avisarRecarga(App& a, const Carga& carga, std::string notice) {
  estado(a, carga.error.empty() ? std::move(notice) : "");
}

void enfocar(App& a, std::string_view field) {
  a.ui.focus = field;
  invalidar(a);
}

void desenfocar(App& a, std::string_view field) {
  if (a.ui.focus == field) enfocar(a, "");
}

bool esEmpleado(const App& a) {
  return normalized(a.usuario.Role) == "employee";
}

bool puedeSuperAdmin(const App& a) {
  const std::string_view owner = trim(settings::ownerTenant);
  return !owner.empty() && normalized(a.usuario.Role) == "admin" && trim(a.usuario.TenantID) == owner;
}
