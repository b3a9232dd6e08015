// The shop's user accounts.
#include "admin/passwords.h"
#include "admin/shop.h"
#include "app/dialogs.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

constexpr const char* nameRequired = "El nombre es obligatorio.";
constexpr const char* personalAddress = "personal@example.com";
constexpr catColumna columns[] = {{"Nombre", 0, 2}, {"Email", 0, 2}, {"Google", 150},
                                  {"Rol", 100},     {"Estado", 100}, {"", 86}};

v10Campo campoRol() {
  return {"rol", "Rol", TipoCampo::select, Ancho::media, "", {{"employee", "Empleado"}, {"admin", "Admin"}}};
}

std::string rolDe(const AdminUser& user) {
  return orElse(normalized(user.Role), "employee");
}

void crearUsuario(App& a) {
  const std::string name = v10Valor(a, "nombre");
  const std::string email = v10Valor(a, "email");
  const std::string password = v10Valor(a, "pass");
  if (name.empty()) return v10Error(a, nameRequired);
  if (email.empty()) return v10Error(a, "El email es obligatorio.");
  if (isShortPassword(password)) return v10Error(a, passwordTooShort);

  Json body = Json::object({{"name", name}, {"email", email}, {"password", password}, {"role", v10Valor(a, "rol")}});
  if (const std::string google = v10Valor(a, "google"); !google.empty()) body["google_email"] = google;
  v10Terminar(a, a.cliente->AdminCrearUsuario(body), admCargarUsuarios, "Empleado «" + name + "» creado.");
}

void admFormNuevoUsuario(App& a) {
  v10Formulario(
      a, {
             .titulo = "Añadir Empleado",
             .icono = "barberos",
             .campos = {{"nombre", "Nombre *", TipoCampo::texto, Ancho::media, "Nombre y apellidos"},
                        {"email", "Email *", TipoCampo::texto, Ancho::media, "empleado@example.com"},
                        {"pass", "Contraseña *", TipoCampo::oculto, Ancho::media, "Mínimo 6 caracteres"},
                        campoRol(),
                        {"google", "Email de Google (opcional)", TipoCampo::texto, Ancho::fila, personalAddress}},
             .vals = {{"rol", "employee"}},
             .ancho = 620,
             .alGuardar = [&a] { crearUsuario(a); },
         });
}

void guardarUsuario(App& a, const std::string& id) {
  const std::string name = v10Valor(a, "nombre");
  const std::string password = v10Valor(a, "pass");
  if (name.empty()) return v10Error(a, nameRequired);
  if (!password.empty() && isShortPassword(password)) {
    return v10Error(a, "La nueva contraseña debe tener al menos 6 caracteres.");
  }

  Json body = Json::object({
      {"name", name},
      {"role", v10Valor(a, "rol")},
      {"is_active", oneOrZero(v10Bool(a, "activo"))},
      {"google_email", nullWhenBlank(v10Valor(a, "google"))},
  });
  if (!password.empty()) body["password"] = password;
  v10Terminar(a, a.cliente->AdminActualizarUsuario(id, body), admCargarUsuarios,
              "Empleado «" + name + "» actualizado.");
}

void admFormUsuario(App& a, const AdminUser& user) {
  v10Formulario(
      a,
      {
          .titulo = "Editar Empleado",
          .icono = "barberos",
          .campos = {{"nombre", "Nombre *"},
                     {"email", "Email", TipoCampo::fijo},
                     {"pass", "Nueva contraseña (vacío = sin cambios)", TipoCampo::oculto, Ancho::media, "Sin cambios"},
                     campoRol(),
                     {"google", "Email de Google para login", TipoCampo::texto, Ancho::fila, personalAddress},
                     {"activo", "Empleado activo", TipoCampo::interruptor, Ancho::fila}},
          .vals = {{"nombre", user.Name}, {"email", user.Email}, {"rol", rolDe(user)}, {"google", user.GoogleEmail}},
          .bools = {{"activo", user.IsActive}},
          .ancho = 620,
          .alGuardar = [&a, id = user.ID] { guardarUsuario(a, id); },
      });
}

void cambiarAcceso(App& a, const AdminUser& user) {
  const Json body = Json::object({{"is_active", oneOrZero(!user.IsActive)}});
  v10Terminar(a, a.cliente->AdminActualizarUsuario(user.ID, body), admCargarUsuarios,
              "Empleado " + user.Name + (user.IsActive ? " desactivado." : " activado."));
}

void admToggleUsuario(App& a, const AdminUser& user) {
  const std::string verb = user.IsActive ? "Desactivar" : "Activar";
  const char* effect = user.IsActive ? " no podrá acceder al sistema." : " volverá a tener acceso al sistema.";
  v10Confirmar(a, {
                      .titulo = verb + " empleado",
                      .texto = "El empleado " + user.Name + effect,
                      .boton = verb,
                      .peligro = user.IsActive ? Riesgo::peligro : Riesgo::ninguno,
                      .alConfirmar = [&a, user] { cambiarAcceso(a, user); },
                  });
}

void conUsuario(App& a, std::string_view id, void (*action)(App&, const AdminUser&)) {
  const AdminUser* user = buscarPorID(a.ui.adm->users, id);
  if (user == nullptr) return estado(a, "Empleado no encontrado.");
  action(a, *user);
}

Etiqueta insigniaRol(const AdminUser& user) {
  const std::string role = rolDe(user);
  if (role == "admin") return {"Admin", color::violet};
  return {role == "employee" ? "Empleado" : role, color::gray500};
}

void paintUsuario(Lienzo& c, const Tabla& table, Rect row, const AdminUser& user) {
  const bool google = !isBlank(user.GoogleEmail);
  const Etiqueta role = insigniaRol(user);
  const Rect actions = table.celda(5, row);
  textoIzq(c, user.Name, table.hueco(0, row, 22), 13, Peso::negrita, color::text);
  textoIzq(c, user.Email, table.hueco(1, row, 22), 12, Peso::normal, color::text2);
  textoIzq(c, guion(user.GoogleEmail), table.hueco(2, row), google ? 11 : 12, Peso::normal,
           google ? color::muted : color::faint);
  catInsignia(c, table.hueco(3, row).at(0, 11), role.texto, role.color);
  catEstado(c, table.hueco(4, row).at(0, 11), user.IsActive);
  catBotonFila(c, "adm-user-edit:" + user.ID, actions.at(11, 8, 28, 28), "lapiz");
  catBotonFila(c, "adm-user-toggle:" + user.ID, actions.at(41, 8, 28, 28), user.IsActive ? "candado" : "check");
}

}  // namespace

void admCargarUsuarios(App& a) {
  a.ui.adm->cargaUsuarios.recibir(a.cliente->AdminUsuarios(), a.ui.adm->users);
}

bool clickAdmEmpleados(App& a, const Pulsacion& p) {
  if (p.id == "adm-users-reintentar") {
    admCargarUsuarios(a);
  } else if (p.id == "adm-user-nuevo") {
    admFormNuevoUsuario(a);
  } else if (const auto edited = p.tras("adm-user-edit:")) {
    conUsuario(a, *edited, admFormUsuario);
  } else if (const auto toggled = p.tras("adm-user-toggle:")) {
    conUsuario(a, *toggled, admToggleUsuario);
  } else {
    return false;
  }
  return true;
}

int admAltoEmpleados(const adminState& s) {
  return altoTitular + altoListado(s.users.size());
}

void admPintarEmpleados(Lienzo& c, const adminState& s, Rect page) {
  if (!cargadoOAviso(c, s.cargaUsuarios, page, "adm-users-reintentar")) return;
  const Rect body = tarjetaTitulada(c, page, "barberos", "Empleados");
  botonPrimarioIcono(c, "adm-user-nuevo", page.at(page.w - 158, 12, 140, 30), "Nuevo empleado", "mas", 12);
  listado(c, body, columns, s.users.size(), "No hay empleados todavía",
          [&](const Tabla& table, std::size_t i, Rect row) { paintUsuario(c, table, row, s.users[i]); });
}

}  // namespace admin
