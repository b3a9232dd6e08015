/*
 * Loads the loyalty programme and runs its three forms: assigning points, redeeming them and
 * editing the settings. clickLoyalty turns a zone name into a load or a form. On saving, the
 * form's handler reads the typed values, reports bad input through v10Error, or hands the
 * service's reply to v10Terminar together with loyCargar and a message. A successful loyCargar
 * replaces the whole loyaltyState, so pointers into its customers last no longer than the next
 * load.
 */
#include "catalog/loyalty.h"

#include <fmt/core.h>

#include "api/display.h"
#include "app/dialogs.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"

namespace catalog {
namespace {

constexpr int movementsShown = 50;
constexpr double mostEurosPerPoint = 200;  // beyond it, points per euro round to 0
constexpr const char* redeemNote = "Canje en tienda";

// 0 for anything but a whole number.
std::int64_t typedPoints(const App& a) {
  return readInteger(v10Valor(a, "puntos")).value_or(0);
}

Opciones loyOpcionesClientes(const loyaltyState& s) {
  // The prompt has an empty ID, so a form saved without a choice is caught by the empty test in
  // asignar.
  Opciones options{{"", "Selecciona un cliente…"}};
  for (const LoyaltyCustomer& customer : s.clientes) options.push_back({customer.ID, customer.nombre()});
  return options;
}

void asignar(App& a) {
  const std::string id = v10Valor(a, "cliente");
  const std::int64_t points = typedPoints(a);
  // The 0 that typedPoints gives for unreadable text fails here along with typed zeros and
  // negative numbers.
  if (id.empty() || points < 1) return v10Error(a, "Selecciona un cliente y puntos válidos.");

  // Needed just for the name in the message; a customer missing from the list is named by ID. The
  // message is built before v10Terminar runs, so a reload there can't leave this pointer dangling
  // in it.
  const LoyaltyCustomer* customer = buscarPorID(a.ui.loy->clientes, id);
  v10Terminar(a, a.cliente->LoyaltyPuntos(id, points, orElse(v10Valor(a, "desc"), "Puntos asignados")), loyCargar,
              fmt::format("{} puntos asignados a {}.", points, customer != nullptr ? customer->nombre() : id));
}

// The ID preselects a customer. An empty one, as the page's "loy-nuevo" button passes, leaves the
// prompt selected.
void loyFormAsignar(App& a, std::string_view customerID) {
  v10Formulario(
      a, {
             .titulo = "Asignar Puntos",
             .icono = "fidelizacion",
             .campos = {{"cliente", "Cliente", TipoCampo::select, Ancho::fila, "", loyOpcionesClientes(*a.ui.loy)},
                        {"puntos", "Puntos", TipoCampo::entero, Ancho::media, "10"},
                        {"desc", "Descripción", TipoCampo::texto, Ancho::media, "Puntos manuales"}},
             .vals = {{"cliente", trimmed(customerID)}, {"puntos", "10"}, {"desc", "Puntos manuales"}},
             .ancho = 520,
             .alGuardar = [&a] { asignar(a); },
         });
}

// Whether the balance covers the points is for the service to say.
void canjear(App& a, const LoyaltyCustomer& customer) {
  const std::int64_t points = typedPoints(a);
  if (points < 1) return v10Error(a, "Introduce puntos válidos.");
  v10Terminar(a, a.cliente->LoyaltyCanjear(customer.ID, points, orElse(v10Valor(a, "desc"), redeemNote)), loyCargar,
              fmt::format("{} puntos canjeados a {}.", points, customer.nombre()));
}

void loyFormCanjear(App& a, std::string_view customerID) {
  const LoyaltyCustomer* found = buscarPorID(a.ui.loy->clientes, customerID);
  if (found == nullptr) return estado(a, "Cliente no encontrado.");

  const std::int64_t balance = toInt64(found->Points);
  // Suggests the whole balance up to 100 points: 340 suggests 100 and 60 suggests 60. A balance of
  // 0 suggests 0, which canjear refuses. The handler keeps its own copy of the customer, because a
  // load while the form is open would replace the list that found points into.
  v10Formulario(a, {
                       .titulo = "Canjear Puntos · " + found->nombre(),
                       .icono = "fidelizacion",
                       .campos = {{"cliente", "Cliente", TipoCampo::fijo, Ancho::fila},
                                  {"disponibles", "Puntos disponibles", TipoCampo::fijo, Ancho::fila},
                                  {"puntos", "Puntos a canjear", TipoCampo::entero, Ancho::media, "Puntos"},
                                  {"desc", "Descripción", TipoCampo::texto, Ancho::media, redeemNote}},
                       .vals = {{"cliente", found->nombre()},
                                {"disponibles", fmtMiles(balance) + " puntos"},
                                {"puntos", itoa(std::min<std::int64_t>(balance, 100))},
                                {"desc", redeemNote}},
                       .ancho = 520,
                       .alGuardar = [&a, customer = *found] { canjear(a, customer); },
                   });
}

// Both fills the form and tells leerConfig what the form showed at first, so the keys must be
// those of the fields in loyFormConfig.
std::map<std::string, std::string> textosConfig(const LoyaltyConfig& config) {
  return {{"ppc", eurosPorPunto(config.PointsPerCurrency)},
          {"cpp", numTexto(config.CurrencyPerPoint)},
          {"min", numTexto(config.MinSpendForPoints)}};
}

// The fields show rounded numbers, so one left untouched keeps the stored value.
Result<LoyaltyConfig> leerConfig(const App& a, LoyaltyConfig config) {
  // Compares with the texts of the stored settings, taken before config changes. A stored rate of
  // 0.015 shows as 66.67 €, and converting that back would save 0.01.
  const auto edited = [&a, shown = textosConfig(config)](const char* key) { return v10Valor(a, key) != shown.at(key); };

  if (edited("ppc")) {
    // Unreadable text becomes 0 and is refused with the zeros and negatives, which also keeps the
    // division below from dividing by 0.
    const double spend = parseNum(v10Valor(a, "ppc")).value_or(0);
    if (spend <= 0) return fail("Escribe cuántos € gastados valen 1 punto (mayor que 0).");
    // At 250 € the rate would be 0.004 and round to 0, which eurosPorPunto would then show as 1 €
    // per point.
    if (spend > mostEurosPerPoint) return fail("El máximo es 200 € por punto.");
    // Turns the typed euros per point into the stored points per euro: 10 € becomes 0.1 and 30 €
    // becomes 0.03.
    config.PointsPerCurrency = round2(1 / spend);
  }
  if (edited("cpp")) {
    // Unreadable text becomes -1, so one test refuses it together with negative values. A value of
    // 0 is accepted.
    config.CurrencyPerPoint = parseNum(v10Valor(a, "cpp")).value_or(-1);
    if (config.CurrencyPerPoint < 0) return fail("Escribe un valor del punto válido.");
  }
  if (edited("min")) {
    // An emptied field means no minimum, while text that isn't a number is refused.
    const auto minimum = parseNum(orElse(v10Valor(a, "min"), "0"));
    if (!minimum) return fail("Escribe un gasto mínimo válido.");
    config.MinSpendForPoints = *minimum;
  }
  config.IsActive = v10Bool(a, "activo");
  return config;
}

// leerConfig changes a copy, so the settings on the page stay as they are until loyCargar brings
// new ones.
void guardarConfig(App& a) {
  const auto config = leerConfig(a, a.ui.loy->cfg);
  if (!config) return v10Error(a, config.error());
  v10Terminar(a,
              a.cliente->LoyaltyGuardarConfig(config->IsActive, config->PointsPerCurrency, config->CurrencyPerPoint,
                                              config->MinSpendForPoints),
              loyCargar, "Configuración guardada.");
}

void loyFormConfig(App& a) {
  v10Formulario(a, {
                       .titulo = "Configuración de Fidelización",
                       .icono = "fidelizacion",
                       .campos = {{"ppc", "1 punto por cada (€ gastados)", TipoCampo::num, Ancho::media, "10"},
                                  {"cpp", "Valor del punto (€)", TipoCampo::num, Ancho::media, "0.01"},
                                  {"min", "Gasto mínimo para puntos (€)", TipoCampo::num, Ancho::media, "0"},
                                  {"activo", "Programa activo", TipoCampo::interruptor}},
                       .vals = textosConfig(a.ui.loy->cfg),
                       .bools = {{"activo", a.ui.loy->cfg.IsActive}},
                       .ancho = 540,
                       .alGuardar = [&a] { guardarConfig(a); },
                   });
}

}  // namespace

// A rate of 0.03 gives 33.33. Zero or a negative rate counts as 1, which avoids a division by
// zero.
std::string eurosPorPunto(double pointsPerEuro) {
  return numTexto(round2(1 / (pointsPerEuro > 0 ? pointsPerEuro : 1)));
}

void loyCargar(App& a) {
  APIClient& api = *a.cliente;
  // Everything is received into a fresh state and moved over in one step, so the page never mixes
  // the figures of one load with the members of another. The && chain stops at the first failure
  // and skips the remaining requests.
  loyaltyState fresh;
  Carga& load = fresh.carga;
  if (load.recibir(api.LoyaltyConfig(), fresh.cfg) && load.recibir(api.LoyaltyStats(), fresh.stats) &&
      load.recibir(api.LoyaltyCustomers(), fresh.clientes) &&
      load.recibir(api.LoyaltyTransactions(movementsShown), fresh.tx)) {
    *a.ui.loy = std::move(fresh);
  } else {
    // Just the load status is taken over after a failure; the former figures and lists stay in
    // place.
    a.ui.loy->carga = load;
  }
}

bool clickLoyalty(App& a, const Pulsacion& p) {
  if (p.id == "loy-refrescar") {
    loyCargar(a);
    // Reads the status that loyCargar has just set, so it has to come after it.
    avisarRecarga(a, a.ui.loy->carga, "Fidelización actualizada.");
  } else if (p.id == "loy-reintentar") {
    loyCargar(a);
  } else if (p.id == "loy-nuevo") {
    loyFormAsignar(a, "");
  } else if (p.id == "loy-cfg-editar") {
    loyFormConfig(a);
  } else if (const auto earning = p.tras("loy-asignar:")) {
    loyFormAsignar(a, *earning);
  } else if (const auto redeeming = p.tras("loy-canjear:")) {
    loyFormCanjear(a, *redeeming);
  } else {
    return false;
  }
  return true;
}

}  // namespace catalog
