// Who may sign in: sessions, a shop's employees, and the shops themselves.
#include <random>

#include "standin/router.h"

namespace standin {
namespace {

// Row order matters. sampleStore opens the shops in this order, the users below refer to them as
// t0 to t3, and the first one is the owner's. The last is suspended, which gives signIn a case for
// its third refusal.
constexpr std::string_view sampleTenants = R"(
name                | slug       | email                  | phone       | is_active# | created_at
Barbería El Faro    | el-faro    | hola@elfaro.example    | 910 000 100 | 1          | @-720 09:00
Barbería La Alameda | la-alameda | hola@laalameda.example | 950 000 200 | 1          | @-310 11:30
Barbería Los Tilos  | los-tilos  | hola@lostilos.example  | 980 000 300 | 1          | @-2 17:10
Barbería El Molino  | el-molino  | hola@elmolino.example  | 960 000 400 | 0          | @-150 10:45
)";

// Addresses must be written in normalized form, because signIn normalizes what was typed before
// looking it up. u5 is a disabled account in an active shop.
constexpr std::string_view sampleUsers = R"(
id  | tenant_id | name           | email                    | role     | barber_id | is_active# | created_at
u1  | t0        | Marta Quintana | marta@elfaro.example     | admin    |           | 1          | @-720 09:00
u2  | t0        | Diego Salcedo  | diego@elfaro.example     | employee | b2        | 1          | @-540 10:00
u3  | t0        | Lucía Ferrán   | lucia@elfaro.example     | employee | b3        | 1          | @-260 10:00
u4  | t0        | Nuria Beltrán  | nuria@elfaro.example     | employee |           | 1          | @-45 12:00
u5  | t0        | Tomás Ribera   | tomas@elfaro.example     | employee | b4        | 0          | @-600 16:00
u11 | t1        | Andrés Robledo | andres@laalameda.example | admin    |           | 1          | @-310 11:30
u12 | t1        | Carmen Olmedo  | carmen@laalameda.example | admin    |           | 1          | @-300 09:15
u21 | t2        | Ismael Cordero | ismael@lostilos.example  | admin    |           | 1          | @-2 17:10
u31 | t3        | Rosa Villena   | rosa@elmolino.example    | admin    |           | 1          | @-150 10:45
)";

// Searches every shop, since an address identifies one account across the whole service. The
// comparison is exact, so callers pass a normalized address. The pointers lead into the store and
// are both null when nobody matches; adding users to that shop may invalidate the second.
std::pair<Json*, Json*> shopAndUserOf(Store& store, const std::string& email) {
  for (auto& [id, shop] : store.shops) {
    for (Json& user : shop["users"]) {
      if (text(user, "email") == email) return {&shop, &user};
    }
  }
  return {};
}

Json openSession(Store& store, const Json& shop, const Json& user) {
  std::random_device random;
  // Four numbers of at least eight hex digits each. Every call adds a session and leaves earlier
  // ones in place, so one user can hold several tokens.
  const std::string token = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  const Json& tenant = shop["tenant"];
  // Keeps ids rather than pointers, so a session does not depend on where the rows sit in memory.
  store.sessions[token] = {text(tenant, "id"), text(user, "id")};
  // Only the named fields leave the store; anything else in the user's row has to be added here on
  // purpose.
  Json shown = only(user, {"id", "name", "email", "role"});
  shown["tenant_id"] = text(tenant, "id");
  shown["tenant_name"] = text(tenant, "name");
  shown["tenant_slug"] = text(tenant, "slug");
  return {{"token", token}, {"user", shown}};
}

Json signIn(Call& call) {
  const std::string email = normalized(text(call.body, "email"));
  const auto [shop, user] = shopAndUserOf(call.store, email);
  const auto password = call.store.passwords.find(email);
  // Must come before the checks below, which dereference user and shop. An unknown address and a
  // wrong password get the same answer.
  require(user && password != call.store.passwords.end() && password->second == text(call.body, "password"),
          "Credenciales incorrectas", 401);
  require(flag(*user, "is_active"), "La cuenta está desactivada", 401);
  require(flag((*shop)["tenant"], "is_active"), "La barbería está suspendida", 401);
  return openSession(call.store, *shop, *user);
}

void checkPassword(const Json& body) {
  require(text(body, "password").size() >= 6, "La contraseña debe tener al menos 6 caracteres");
}

void checkRole(const Json& body) {
  require(text(body, "role") == "admin" || text(body, "role") == "employee", "Rol no válido");
}

// Keeps the password of the account that the body describes, and gives its row.
Json enrol(Call& call) {
  // Stored in the same normalized form that signIn searches for.
  const std::string email = normalized(requiredText(call.body, "email"));
  const std::string name = requiredText(call.body, "name");
  checkPassword(call.body);
  // Has to precede the next line, which would otherwise replace the password of the account that
  // already uses this address.
  require(!shopAndUserOf(call.store, email).second, "Ya existe un usuario con ese correo", 409);
  call.store.passwords[email] = text(call.body, "password");
  // The role is only a starting value: createUser overwrites it with the one asked for, while
  // createTenant keeps it, so the first user of a new shop is its administrator.
  return {{"name", name}, {"email", email}, {"role", "admin"}, {"is_active", 1}, {"created_at", timestamp()}};
}

Json listUsers(Call& call) {
  return call.page(call.shop["users"]);
}

Json createUser(Call& call) {
  // Checked before enrol, which already stores the password; a bad role found later would leave a
  // password without a user.
  checkRole(call.body);
  Json account = enrol(call);
  copyKeys(account, call.body, {"role", "google_email"});
  const Json& user = insert(call.shop, "users", "u", account);
  call.log("create", "user", user, "Empleado creado: " + text(user, "name"));
  return user;
}

// The row, the role and the password are all checked before the first write, so a refusal leaves
// the account as it was. Role and password are checked only when the body brings them.
Json changeUser(Call& call) {
  Json& user = call.row("users");
  if (call.body.contains("role")) checkRole(call.body);
  if (call.body.contains("password")) {
    checkPassword(call.body);
    call.store.passwords[text(user, "email")] = text(call.body, "password");
  }
  // The email is left out on purpose of this list: passwords are filed under it, and changing the
  // row alone would part the user from the password.
  copyKeys(user, call.body, {"name", "role", "is_active", "google_email"});
  call.log("update", "user", user, "Empleado modificado: " + text(user, "name"));
  return user;
}

Json& existingShop(Store& store, const std::string& id) {
  // Without this check, the operator below would create an empty shop for an unknown id.
  require(store.shops.contains(id), "Barbería no encontrada", 404);
  return store.shops[id];
}

Json overallStats(Call& call) {
  std::size_t active = 0, users = 0, invoices = 0, sales = 0;
  for (auto& [id, shop] : call.store.shops) {
    active += flag(shop["tenant"], "is_active");
    users += shop["users"].size();
    invoices += shop["invoices"].size();
    sales += shop["sales"].size();
  }
  return {{"total_tenants", call.store.shops.size()},
          {"active_tenants", active},
          {"total_users", users},
          {"total_invoices", invoices},
          {"total_sales", sales},
          {"total_repairs", 0}};
}

Json listTenants(Call& call) {
  Json tenants = Json::array();
  for (auto& [id, shop] : call.store.shops) {
    // Works on a copy of the tenant, so the two members added next never reach the store. The
    // settings travel as JSON text inside the answer, not as an object.
    Json& tenant = tenants.emplace_back(shop["tenant"]);
    tenant["settings"] = shop["settings"].dump();
    tenant["user_count"] = shop["users"].size();
  }
  return tenants;
}

// In the body, "companyName" is the shop and "name" is the person who runs it. enrol comes before
// openShop so that a refused account leaves no shop behind.
Json createTenant(Call& call) {
  const std::string name = requiredText(call.body, "companyName");
  const Json account = enrol(call);
  Json tenant = only(call.body, {"email", "phone"});
  tenant.update({{"name", name},
                 {"slug", replaceAll(normalized(sinAcentos(name)), " ", "-")},
                 {"is_active", 1},
                 {"created_at", timestamp()}});
  Json& shop = openShop(call.store, tenant, Sample::none);
  insert(shop, "users", "u", account);
  return shop["tenant"];
}

Json changeTenant(Call& call) {
  Json& tenant = existingShop(call.store, call.id)["tenant"];
  // A body that does not mention is_active suspends nothing, so the owner's shop can still change
  // its name or phone.
  const bool suspends = call.body.contains("is_active") && !flag(call.body, "is_active");
  require(!suspends || call.id != ownerTenant, "No se puede suspender la barbería principal", 409);
  copyKeys(tenant, call.body, {"name", "email", "phone", "is_active"});
  return tenant;
}

Json deleteTenant(Call& call) {
  // Called only for its 404, so an unknown id is told apart from the protected shop.
  existingShop(call.store, call.id);
  require(call.id != ownerTenant, "No se puede eliminar la barbería principal", 409);
  // Passwords of its users stay in the store, but signIn also needs the user's row, and that goes
  // with the shop.
  call.store.shops.erase(call.id);
  return success();
}

// The shop comes from the body, not from the path. The caller gets a new session as the first
// active administrator found. The shop's own is_active is not consulted, so suspended t3 still
// gives a token for u31.
Json enterTenant(Call& call) {
  Json& shop = existingShop(call.store, requiredText(call.body, "tenantId"));
  for (const Json& user : whereIs(shop["users"], "role", "admin")) {
    if (flag(user, "is_active")) return openSession(call.store, shop, user);
  }
  throw Refusal{409, "La barbería no tiene ningún administrador activo"};
}

// Every shop starts with no users, whatever the sample: sampleStore adds its own afterwards, and
// createTenant inserts the first one.
void seed(Json& shop, Sample) {
  shop["users"] = Json::array();
}

}  // namespace

Store sampleStore(const std::string& password) {
  Store store;
  for (const Json& tenant : table(sampleTenants)) {
    // Read before openShop: 0 gives the rich sample, 1 the small one, and later shops start with
    // none.
    const int opened = store.shopsOpened;
    openShop(store, tenant, opened == 0 ? Sample::rich : opened == 1 ? Sample::small : Sample::none);
  }
  for (const Json& user : table(sampleUsers)) {
    // All shops must be open by now. An unknown tenant_id throws here instead of quietly creating
    // a shop.
    store.shops.at(text(user, "tenant_id"))["users"].push_back(user);
    store.passwords[text(user, "email")] = password;
  }
  return store;
}

// Signing in is the one public route here, so call.shop is null in signIn, which finds the shop
// through the store instead.
Area accountsArea() {
  return {seed,
          {
              {"POST /api/auth/login", Access::anyone, signIn},
              {"GET /api/users", Access::admin, listUsers},
              {"POST /api/users", Access::admin, createUser},
              {"PUT /api/users/:id", Access::admin, changeUser},
              {"GET /api/super-admin/stats", Access::owner, overallStats},
              {"GET /api/super-admin/tenants", Access::owner, listTenants},
              {"POST /api/super-admin/tenants", Access::owner, createTenant},
              {"PUT /api/super-admin/tenants/:id", Access::owner, changeTenant},
              {"DELETE /api/super-admin/tenants/:id", Access::owner, deleteTenant},
              {"POST /api/super-admin/login-as", Access::owner, enterTenant},
          }};
}

}  // namespace standin
