#include "admin/tenants.h"

#include <fmt/core.h>

#include "admin/passwords.h"
#include "api/json.h"
#include "app/dialogs.h"
#include "app/session.h"
#include "base/text.h"

namespace admin {
namespace {

void superCargar(App& a) {
  superAdminState& s = *a.ui.super;
  if (s.carga.recibir(a.cliente->SuperStats(), s.stats)) s.carga.recibir(a.cliente->SuperTenants(), s.tenants);
}

// Ends a dialog, with a notice such as "Barbería «El Faro» creada.".
void concluir(App& a, const Result<>& outcome, std::string_view name, std::string_view done) {
  v10Terminar(a, outcome, superCargar, fmt::format("Barbería «{}» {}.", name, done));
}

void superEntrarComo(App& a, const std::string& id) {
  const auto session = a.cliente->SuperEntrarComo(id);
  if (!session) return estado(a, "Error: " + session.error());
  if (!entrarComo(a, *session)) return;  // the status line says what could not be loaded

  const User& user = session->User;
  estado(a, fmt::format("Has entrado como {} ({}).", orElse(user.Name, user.Email),
                        orElse(user.TenantName, user.TenantID)));
}

void superToggle(App& a, const Tenant& tenant) {
  const bool suspend = tenant.IsActive;
  const auto toggle = [&a, tenant, suspend] {
    const Json body = Json::object({{"is_active", oneOrZero(!suspend)}});
    concluir(a, a.cliente->SuperActualizarTenant(tenant.ID, body), tenant.Name, suspend ? "suspendida" : "activada");
  };
  v10Confirmar(a, {
                      .titulo = suspend ? "Suspender barbería" : "Activar barbería",
                      .texto = "La barbería «" + tenant.Name +
                               (suspend ? "» dejará de tener acceso al panel." : "» volverá a tener acceso al panel."),
                      .boton = suspend ? "Suspender" : "Activar",
                      .peligro = suspend ? Riesgo::peligro : Riesgo::ninguno,
                      .alConfirmar = toggle,
                  });
}

void superBorrar(App& a, const Tenant& tenant) {
  if (tenant.ID == settings::ownerTenant) {
    return estado(a, fmt::format("La barbería principal ({}) no se puede eliminar.", settings::ownerTenant));
  }
  v10Confirmar(a,
               {
                   .titulo = "Eliminar barbería",
                   .texto = "¿Eliminar «" + tenant.Name + "» y todos sus datos? Esta acción no se puede deshacer.",
                   .boton = "Eliminar",
                   .peligro = Riesgo::peligro,
                   .alConfirmar =
                       [&a, tenant] { concluir(a, a.cliente->SuperBorrarTenant(tenant.ID), tenant.Name, "eliminada"); },
               });
}

void crearTenant(App& a) {
  const std::string company = v10Valor(a, "empresa");
  const std::string email = v10Valor(a, "email");
  const std::string password = v10Valor(a, "pass");
  if (company.empty() || email.empty() || password.empty()) {
    return v10Error(a, "Nombre de la barbería, email y contraseña son obligatorios.");
  }
  if (isShortPassword(password)) return v10Error(a, passwordTooShort);

  const Json body = Json::object({
      {"companyName", company},
      {"name", orElse(v10Valor(a, "admin"), company)},
      {"email", email},
      {"password", password},
      {"phone", v10Valor(a, "telefono")},
  });
  concluir(a, a.cliente->SuperCrearTenant(body), company, "creada");
}

void superFormNuevoTenant(App& a) {
  v10Formulario(
      a, {
             .titulo = "Nueva barbería",
             .icono = "superadmin",
             .campos = {{"empresa", "Nombre de la barbería *", TipoCampo::texto, Ancho::media, "Barbería Ejemplo"},
                        {"admin", "Nombre del administrador", TipoCampo::texto, Ancho::media, "Nombre y apellidos"},
                        {"email", "Email del administrador *", TipoCampo::texto, Ancho::media, "admin@example.com"},
                        {"pass", "Contraseña *", TipoCampo::oculto, Ancho::media, "Mínimo 6"},
                        {"telefono", "Teléfono", TipoCampo::texto, Ancho::media, "600 000 000"}},
             .ancho = 640,
             .alGuardar = [&a] { crearTenant(a); },
         });
}

void guardarTenant(App& a, const std::string& id) {
  const std::string name = v10Valor(a, "empresa");
  if (name.empty()) return v10Error(a, "El nombre es obligatorio.");
  const Json body = Json::object({
      {"name", name},
      {"email", v10Valor(a, "email")},
      {"phone", v10Valor(a, "telefono")},
      {"is_active", oneOrZero(v10Bool(a, "activa"))},
  });
  concluir(a, a.cliente->SuperActualizarTenant(id, body), name, "actualizada");
}

void superFormTenant(App& a, const Tenant& tenant) {
  v10Formulario(a, {
                       .titulo = "Editar barbería",
                       .icono = "superadmin",
                       .campos = {{"empresa", "Nombre"},
                                  {"email", "Email"},
                                  {"telefono", "Teléfono"},
                                  {"activa", "Barbería activa", TipoCampo::interruptor}},
                       .vals = {{"empresa", tenant.Name}, {"email", tenant.Email}, {"telefono", tenant.Phone}},
                       .bools = {{"activa", tenant.IsActive}},
                       .ancho = 640,
                       .alGuardar = [&a, id = tenant.ID] { guardarTenant(a, id); },
                   });
}

void conTenant(App& a, std::string_view id, void (*action)(App&, const Tenant&)) {
  const Tenant* tenant = buscarPorID(a.ui.super->tenants, id);
  if (tenant == nullptr) return estado(a, "Barbería no encontrada.");
  action(a, *tenant);
}

}  // namespace

void superEntrar(App& a) {
  *a.ui.super = {};
  if (puedeSuperAdmin(a)) return superCargar(a);
  a.ui.super->carga.error = fmt::format("Solo para administradores del sistema (barbería {}).", settings::ownerTenant);
}

bool clickSuperAdmin(App& a, const Pulsacion& p) {
  if (!p.id.starts_with("super-")) return false;
  if (!puedeSuperAdmin(a)) return true;

  if (p.id == "super-refrescar" || p.id == "super-reintentar") {
    superCargar(a);
  } else if (p.id == "super-nueva") {
    superFormNuevoTenant(a);
  } else if (const auto entered = p.tras("super-entrar:")) {
    superEntrarComo(a, *entered);
  } else if (const auto edited = p.tras("super-editar:")) {
    conTenant(a, *edited, superFormTenant);
  } else if (const auto toggled = p.tras("super-toggle:")) {
    conTenant(a, *toggled, superToggle);
  } else if (const auto deleted = p.tras("super-borrar:")) {
    conTenant(a, *deleted, superBorrar);
  }
  return true;
}

}  // namespace admin
