#include <fmt/core.h>

#include "admin/tenants.h"
#include "api/display.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

constexpr int rowHeight = 56;
constexpr int tableTop = altoKpi + 16;
constexpr catColumna columns[] = {{"Barbería", 0, 2}, {"Contacto", 0, 2}, {"Usuarios", 90}, {"Acciones", 190}};

void vacioTarjeta02(Lienzo& c, Rect area, std::string_view message) {
  const Rect card = area.at(0, 0, area.w, 150);
  tarjeta(c, card);
  icono(c, "candado", card.at(card.w / 2 - 14, 34), 28, color::muted);
  textoCentro(c, message, card.at(20, 76, card.w - 40, 24), 14, Peso::negrita, color::text2);
  textoCentro(c, fmt::format("Inicia sesión como administrador de la barbería principal ({}).", settings::ownerTenant),
              card.at(20, 102, card.w - 40, 20), 12, Peso::normal, color::muted);
}

void paintTotales(Lienzo& c, const SuperAdminStats& stats, Rect row) {
  filaKpis(
      c, row,
      {
          {"",
           "Barberías",
           fmtMiles(stats.TotalTenants),
           "negocios registrados",
           "web",
           {color::blue100, color::blue500b}},
          {"",
           "Activas",
           fmtMiles(stats.ActiveTenants),
           "con acceso al panel",
           "check",
           {color::emerald100, color::green600},
           color::green600},
          {"", "Usuarios", fmtMiles(stats.TotalUsers), "en todas las barberías", "clientes", tono::violeta},
          {"", "Ventas", fmtMiles(stats.TotalSales), "ventas registradas", "ventas", {color::peach, color::cerulean}},
      });
}

void paintTenant(Lienzo& c, const Tabla& table, Rect row, const Tenant& tenant) {
  const Rect shop = table.hueco(0, row, 22);
  const Rect contact = table.hueco(1, row);
  textoIzq(c, guion(tenant.Name), shop.at(0, 5, shop.w, 22), 13, Peso::negrita, color::text);
  textoIzq(c, tenant.Slug, shop.at(0, 27, shop.w, 18), 11, Peso::normal, color::muted);
  textoIzq(c, guion(tenant.Email), contact.at(0, 5, contact.w, 22), 12, Peso::normal, color::text);
  textoIzq(c, tenant.Phone, contact.at(0, 27, contact.w, 18), 11, Peso::normal, color::muted);
  textoIzq(c, itoa(tenant.UserCount), table.hueco(2, row), 13, Peso::negrita, color::text);

  const auto button = [first = table.celda(3, row).at(9, 14, 28, 28)](int k) { return first.moved(30 * k, 0); };
  catBotonFila(c, "super-entrar:" + tenant.ID, button(0), "siguiente");
  catBotonFila(c, "super-editar:" + tenant.ID, button(1), "lapiz");
  catBotonFila(c, "super-toggle:" + tenant.ID, button(2), tenant.IsActive ? "candado" : "check");
  if (tenant.ID != settings::ownerTenant)
    catBotonFila(c, "super-borrar:" + tenant.ID, button(3), "papelera", Riesgo::peligro);
}

void paintTabla(Lienzo& c, std::span<const Tenant> tenants, Rect card) {
  const Tabla table(columns, card);
  tarjeta(c, card);
  table.cabecera(c, card.y + 1, 38, Esquinas::redondas);
  if (tenants.empty())
    textoCentro(c, "Sin barberías", card.at(20, 56, card.w - 40, 24), 13, Peso::normal, color::muted);
  filasTabla(c, card.at(0, 38, card.w, rowHeight), tenants.size(),
             [&](std::size_t i, Rect row) { paintTenant(c, table, row, tenants[i]); });
  textoIzq(c, "«Entrar» abre su panel sin pedir contraseña.", card.at(0, card.h + 12, card.w, 22), 11, Peso::normal,
           color::muted);
}

}  // namespace

void paintSuperAdmin(App& a, Lienzo& c, Rect view) {
  const superAdminState& s = *a.ui.super;
  const Rect body = cabeceraVista(c, view, "superadmin", "Superadministración");
  BotonesCabecera places(view);
  botonPrimarioIcono(c, "super-nueva", places.siguiente(170), "Nueva barbería", "mas");
  botonActualizar(c, "super-refrescar", places.siguiente(anchoActualizar));
  if (!puedeSuperAdmin(a)) return vacioTarjeta02(c, body, s.carga.error);
  if (!cargadoOAviso(c, s.carga, body, "super-reintentar")) return;

  const int tableHeight = s.tenants.empty() ? 102 : altoFilas(s.tenants.size(), rowHeight) + 44;
  paginaDesplazable(c, body, tableTop + tableHeight + 34, [&](Rect page) {
    paintTotales(c, s.stats, page);
    paintTabla(c, s.tenants, page.at(0, tableTop, page.w, tableHeight));
  });
}

}  // namespace admin
