// Super-administration: every shop of the service, for the administrators of the owner tenant.
#pragma once

#include "api/tenants.h"
#include "app/app.h"

namespace admin {

struct superAdminState {
  Carga carga;
  SuperAdminStats stats;
  std::vector<Tenant> tenants;
};

void superEntrar(App& a);
void paintSuperAdmin(App& a, Lienzo& c, Rect view);
bool clickSuperAdmin(App& a, const Pulsacion& p);

}  // namespace admin
