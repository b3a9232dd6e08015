// Running a shop: its business record and logo, employees, activity log, print agent and promotions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/json.h"
#include "api/pagination.h"

inline namespace api {

struct CountryInfo {
  std::string Country;
  std::string CountryName;
  std::string Flag;
  std::string CurrencyCode;
  std::string CurrencySymbol;
  std::string Locale;
  std::string PhoneCode;
};

// The business record of the signed-in shop.
struct AdminLicense {
  std::string ID;
  std::string Name;
  std::string Email;
  std::string Slug;
  bool IsActive = false;
  std::string Settings;  // a JSON object written as text
  std::string CreatedAt;
  CountryInfo Country;

  // `Settings` as an object; an empty one when they cannot be read.
  Json AdminSettings() const;
};

struct LogoNegocio {
  std::string Bytes;
  std::string Extension;  // in lower case and with its dot, or empty
};

struct AdminUser {
  std::string ID;
  std::string Email;
  std::string Name;
  std::string Role;
  bool IsActive = false;
  std::string GoogleEmail;
  std::string CreatedAt;
};

struct AdminUsersResp {
  std::vector<AdminUser> Data;
  Paginacion Pagination;
};

struct ActivityRow {
  std::int64_t ID = 0;
  std::string UserID;
  std::string UserName;
  std::string EntityType;
  std::string EntityID;
  std::string Action;
  std::string Description;
  std::string CreatedAt;
};

struct ActivityResp {
  std::vector<ActivityRow> Data;
  Paginacion Pagination;
};

// The printer of the print agent, a program that prints for the shop through the service.
struct PrintConfig {
  std::string IP;
  std::int64_t Port = 0;
};

struct PrintStatus {
  bool OK = false;
  bool Connected = false;
  std::vector<Json> Agents;
  bool HasToken = false;
  Json PrinterInfo;
};

struct Promo {
  std::string ID;
  std::string Title;
  std::string Message;
  std::string Description;
  std::string LinkURL;
  std::string LinkLabel;
  std::string ImageURL;
  std::string CreatedAt;
};

}  // namespace api
