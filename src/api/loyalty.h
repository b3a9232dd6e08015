// The loyalty programme.
#pragma once

#include <cstdint>
#include <string>

inline namespace api {

struct LoyaltyConfig {
  double PointsPerCurrency = 0;  // earned per euro spent
  double CurrencyPerPoint = 0;   // what a point is worth when redeemed
  double MinSpendForPoints = 0;
  bool IsActive = false;
};

struct LoyaltyStats {
  std::int64_t Members = 0;
  double TotalPoints = 0;
  std::int64_t MonthlyRedemptions = 0;
  double MonthlyRedeemedValue = 0;
  double CurrencyPerPoint = 0;
  double PointsPerCurrency = 0;
  bool IsActive = false;
};

struct LoyaltyCustomer {
  std::string ID;
  std::string Name;
  std::string Email;
  std::string Phone;
  double Points = 0;
  double LifetimePoints = 0;
  double TotalPurchases = 0;
  std::string LastVisit;

  std::string nombre() const;
};

// A movement of points.
struct LoyaltyTx {
  std::string ID;
  std::string CustomerID;
  std::string CustomerName;
  double Points = 0;
  std::string Type;  // "earn"; anything else is a redemption
  std::string Description;
  std::string CreatedAt;
};

}  // namespace api
