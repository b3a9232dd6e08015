#include "admin/shop.h"

#include "admin/tabs.h"

namespace admin {
namespace {

constexpr Pestana<adminState> tabla[] = {
    {"Empresa", admCargar, clickAdmNegocio, admAltoEmpresa, admPintarEmpresa},
    {"Personalizar", admCargar, clickAdmNegocio, admAltoPersonalizar, admPintarPersonalizar},
    {"Empleados", admCargarUsuarios, clickAdmEmpleados, admAltoEmpleados, admPintarEmpleados},
    {"Modificaciones", admCargarActividad, clickAdmModificaciones, admAltoModificaciones, admPintarModificaciones},
    {"Legal", admCargar, nullptr, admAltoLegal, admPintarLegal},
    {"Impresora", admCargarImpresora, clickAdmImpresora, admAltoImpresora, admPintarImpresora},
    {"Promociones", admCargarPromos, clickAdmPromociones, admAltoPromociones, admPintarPromociones},
};
constexpr Pestanas<adminState> pestanas{"adm-tab:", tabla};

}  // namespace

void admEntrar(App& a) {
  *a.ui.adm = {};
  admCargar(a);
}

void admCargar(App& a) {
  adminState& s = *a.ui.adm;
  if (s.carga.recibir(a.cliente->AdminLicense(), s.lic)) s.settings = s.lic.AdminSettings();
}

void paintAdmin(App& a, Lienzo& c, Rect view) {
  const Rect body = cabeceraVista(c, view, "administracion", "Administración");
  botonActualizar(c, "adm-refrescar", BotonesCabecera(view).siguiente(anchoActualizar));
  if (cargadoOAviso(c, a.ui.adm->carga, body, "adm-reintentar")) pestanas.paint(c, *a.ui.adm, body);
}

bool clickAdmin(App& a, const Pulsacion& p) {
  if (p.id != "adm-refrescar" && p.id != "adm-reintentar") return pestanas.click(a, *a.ui.adm, p);
  if (p.id == "adm-reintentar") admCargar(a);
  pestanas.cargar(a, *a.ui.adm);
  return true;
}

}  // namespace admin
