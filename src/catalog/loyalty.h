// The loyalty programme: its figures, its members' points and its settings.
#pragma once

#include "api/loyalty.h"
#include "app/app.h"

namespace catalog {

struct loyaltyState {
  Carga carga;
  LoyaltyConfig cfg;
  LoyaltyStats stats;
  std::vector<LoyaltyCustomer> clientes;
  std::vector<LoyaltyTx> tx;
};

void loyCargar(App& a);
void paintLoyalty(App& a, Lienzo& c, Rect view);
bool clickLoyalty(App& a, const Pulsacion& p);

// The service keeps points per euro; people think in euros per point.
std::string eurosPorPunto(double pointsPerEuro);

}  // namespace catalog
