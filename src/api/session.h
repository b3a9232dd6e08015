// Who is signed in.
#pragma once

#include <string>

inline namespace api {

struct User {
  std::string ID;
  std::string Name;
  std::string Email;
  std::string Role;  // "employee" is a barber with restricted access
  std::string TenantID;
  std::string TenantName;
  std::string TenantSlug;
};

struct LoginResp {
  std::string Token;
  api::User User;
};

}  // namespace api
