#include "api/loyalty.h"

#include "api/requests.h"
#include "base/text.h"

inline namespace api {

void fields(auto& f, LoyaltyConfig& c) {
  f("points_per_currency", c.PointsPerCurrency);
  f("currency_per_point", c.CurrencyPerPoint);
  f("min_spend_for_points", c.MinSpendForPoints);
  f("is_active", flexBool{c.IsActive});
}

void fields(auto& f, LoyaltyStats& s) {
  f("members", s.Members);
  f("total_points", s.TotalPoints);
  f("monthly_redemptions", s.MonthlyRedemptions);
  f("monthly_redeemed_value", s.MonthlyRedeemedValue);
  f("currency_per_point", s.CurrencyPerPoint);
  f("points_per_currency", s.PointsPerCurrency);
  f("is_active", flexBool{s.IsActive});
}

void fields(auto& f, LoyaltyCustomer& c) {
  f("id", c.ID);
  f("name", c.Name);
  f("email", c.Email);
  f("phone", c.Phone);
  f("points", c.Points);
  f("lifetime_points", c.LifetimePoints);
  f("total_purchases", c.TotalPurchases);
  f("last_visit", c.LastVisit);
}

void fields(auto& f, LoyaltyTx& t) {
  f("id", t.ID);
  f("customer_id", t.CustomerID);
  f("customer_name", t.CustomerName);
  f("points", t.Points);
  f("type", t.Type);
  f("description", t.Description);
  f("created_at", t.CreatedAt);
}

namespace {

Json movement(std::string_view customerID, std::int64_t points, std::string_view description) {
  return Json::object({{"customer_id", customerID}, {"points", points}, {"description", description}});
}

}  // namespace

std::string LoyaltyCustomer::nombre() const {
  return orElse(Name, ID);
}

Result<LoyaltyConfig> APIClient::LoyaltyConfig() {
  return get<api::LoyaltyConfig>("/api/loyalty");
}

Result<LoyaltyStats> APIClient::LoyaltyStats() {
  return get<api::LoyaltyStats>("/api/loyalty/stats");
}

Result<std::vector<LoyaltyCustomer>> APIClient::LoyaltyCustomers() {
  return getLista<LoyaltyCustomer>("/api/loyalty/customers");
}

Result<std::vector<LoyaltyTx>> APIClient::LoyaltyTransactions(std::int64_t limit) {
  return getLista<LoyaltyTx>("/api/loyalty/transactions?limit=" + positiveOr(limit, 50));
}

Result<> APIClient::LoyaltyGuardarConfig(bool active, double pointsPerEuro, double eurosPerPoint, double minimumSpend) {
  return send("PUT", "/api/loyalty",
              Json::object({{"points_per_currency", pointsPerEuro},
                            {"currency_per_point", eurosPerPoint},
                            {"min_spend_for_points", minimumSpend},
                            {"is_active", oneOrZero(active)}}));
}

Result<> APIClient::LoyaltyPuntos(std::string_view customerID, std::int64_t points, std::string_view description) {
  return send("POST", "/api/loyalty/points", movement(customerID, points, description));
}

Result<> APIClient::LoyaltyCanjear(std::string_view customerID, std::int64_t points, std::string_view description) {
  return send("POST", "/api/loyalty/redeem", movement(customerID, points, description));
}

}  // namespace api
