// All the shops of the service, as super-administration sees them.
#pragma once

#include <cstdint>
#include <string>

inline namespace api {

struct SuperAdminStats {
  std::int64_t TotalTenants = 0;
  std::int64_t ActiveTenants = 0;
  std::int64_t TotalUsers = 0;
  std::int64_t TotalInvoices = 0;
  std::int64_t TotalSales = 0;
  std::int64_t TotalRepairs = 0;
};

struct Tenant {
  std::string ID;
  std::string Name;
  std::string Slug;
  std::string Email;
  std::string Phone;
  std::string Settings;  // a JSON object written as text
  bool IsActive = false;
  std::string CreatedAt;
  std::int64_t UserCount = 0;
};

}  // namespace api
