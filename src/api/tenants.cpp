#include "api/tenants.h"

#include "api/requests.h"

inline namespace api {

void fields(auto& f, SuperAdminStats& s) {
  f("total_tenants", s.TotalTenants);
  f("active_tenants", s.ActiveTenants);
  f("total_users", s.TotalUsers);
  f("total_invoices", s.TotalInvoices);
  f("total_sales", s.TotalSales);
  f("total_repairs", s.TotalRepairs);
}

void fields(auto& f, Tenant& t) {
  f("id", t.ID);
  f("name", t.Name);
  f("slug", t.Slug);
  f("email", t.Email);
  f("phone", t.Phone);
  f("settings", t.Settings);
  f("is_active", flexBool{t.IsActive});
  f("created_at", t.CreatedAt);
  f("user_count", t.UserCount);
}

Result<SuperAdminStats> APIClient::SuperStats() {
  return get<SuperAdminStats>("/api/super-admin/stats");
}

Result<std::vector<Tenant>> APIClient::SuperTenants() {
  return getLista<Tenant>("/api/super-admin/tenants");
}

Result<> APIClient::SuperCrearTenant(const Json& body) {
  return send("POST", "/api/super-admin/tenants", body);
}

Result<> APIClient::SuperActualizarTenant(std::string_view id, const Json& body) {
  return send("PUT", "/api/super-admin/tenants/" + pathSegment(id), body);
}

Result<> APIClient::SuperBorrarTenant(std::string_view id) {
  return remove("/api/super-admin/tenants/" + pathSegment(id));
}

}  // namespace api
