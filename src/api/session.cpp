#include "api/session.h"

#include "api/requests.h"
#include "base/text.h"

inline namespace api {

void fields(auto& f, User& u) {
  f("id", u.ID);
  f("name", u.Name);
  f("email", u.Email);
  f("role", u.Role);
  f("tenant_id", u.TenantID);
  f("tenant_name", u.TenantName);
  f("tenant_slug", u.TenantSlug);
}

void fields(auto& f, LoginResp& r) {
  f("token", r.Token);
  f("user", r.User);
}

namespace {

constexpr const char* noSession = "el servidor no devolvió sesión";

}  // namespace

Result<User> APIClient::Login(std::string_view email, std::string_view password) {
  auto session = ask<LoginResp>("POST", "/api/auth/login", Json::object({{"email", email}, {"password", password}}));
  if (!session) return fail(session.error());
  if (session->Token.empty()) return fail(noSession);
  setToken(std::move(session->Token));
  return std::move(session->User);
}

Result<LoginResp> APIClient::SuperEntrarComo(std::string_view tenantID) {
  auto session = ask<LoginResp>("POST", "/api/super-admin/login-as", Json::object({{"tenantId", tenantID}}));
  if (session && isBlank(session->Token)) return fail(noSession);
  return session;
}

}  // namespace api
