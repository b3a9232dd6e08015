// The administration of the signed-in shop: seven tabs over one state record.
#pragma once

#include "api/admin.h"
#include "app/app.h"

namespace admin {

enum class PestanaAdmin { empresa, personalizar, empleados, modificaciones, legal, impresora, promociones };

struct adminState {
  PestanaAdmin tab = PestanaAdmin::empresa;
  Carga carga;
  AdminLicense lic;
  Json settings;

  std::vector<AdminUser> users;
  Carga cargaUsuarios;
  std::vector<ActivityRow> act;
  std::int64_t actPag = 1;
  Carga cargaActividad;
  PrintConfig printCfg;
  PrintStatus printSt;
  Carga cargaImpresora;
  std::vector<Promo> promos;
  Carga cargaPromos;
};

void admEntrar(App& a);
void admCargar(App& a);
void paintAdmin(App& a, Lienzo& c, Rect view);
bool clickAdmin(App& a, const Pulsacion& p);

// Each tab's reading, presses, height and painter.
bool clickAdmNegocio(App& a, const Pulsacion& p);
int admAltoEmpresa(const adminState& s);
void admPintarEmpresa(Lienzo& c, const adminState& s, Rect page);
int admAltoPersonalizar(const adminState& s);
void admPintarPersonalizar(Lienzo& c, const adminState& s, Rect page);

void admCargarUsuarios(App& a);
bool clickAdmEmpleados(App& a, const Pulsacion& p);
int admAltoEmpleados(const adminState& s);
void admPintarEmpleados(Lienzo& c, const adminState& s, Rect page);

void admCargarActividad(App& a);  // its first page
bool clickAdmModificaciones(App& a, const Pulsacion& p);
int admAltoModificaciones(const adminState& s);
void admPintarModificaciones(Lienzo& c, const adminState& s, Rect page);

int admAltoLegal(const adminState& s);
void admPintarLegal(Lienzo& c, const adminState& s, Rect page);

void admCargarImpresora(App& a);
bool clickAdmImpresora(App& a, const Pulsacion& p);
int admAltoImpresora(const adminState& s);
void admPintarImpresora(Lienzo& c, const adminState& s, Rect page);

void admCargarPromos(App& a);
bool clickAdmPromociones(App& a, const Pulsacion& p);
int admAltoPromociones(const adminState& s);
void admPintarPromociones(Lienzo& c, const adminState& s, Rect page);

}  // namespace admin
