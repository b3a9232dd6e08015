/*
 * Turns a request into an answer: method and path pick a Route from the areas, the route's access
 * level decides which account checks run, and the handler gets a Call with store, shop, user, body
 * and id. A failed check leaves by exception, and `route` turns it into an error body. `openShop`
 * walks the same list of areas, so an area added there brings both its routes and its tables.
 * Nothing here locks the store; `State::respond` calls `route` with its mutex held.
 */
#include "standin/router.h"

#include "standin/http.h"

namespace standin {
namespace {

const std::vector<Area>& areas() {
  static const std::vector<Area> all{accountsArea(), catalogArea(), agendaArea(), salesArea(), loyaltyArea(),
                                     invoicesArea(), stockArea(),   adminArea(),  botArea()};
  return all;
}

// What stands for ":id", empty when the pattern has none; nothing when the line does not fit.
std::optional<std::string_view> match(std::string_view pattern, std::string_view line) {
  constexpr std::string_view placeholder = ":id";
  const std::size_t position = pattern.find(placeholder);
  if (position == pattern.npos) return pattern == line ? std::optional<std::string_view>("") : std::nullopt;

  const std::string_view tail = pattern.substr(position + placeholder.size());
  // For "GET /clients/:id/visits" the prefix has 13 characters and the tail 7, so a line needs at
  // least 21. An empty id is thus refused, which keeps "" free to mean a literal match.
  if (line.size() <= position + tail.size() || !line.starts_with(pattern.substr(0, position)) ||
      !line.ends_with(tail)) {
    return std::nullopt;
  }
  const std::string_view id = line.substr(position, line.size() - position - tail.size());
  return id.contains('/') ? std::nullopt : std::optional(id);
}

// A literal path wins over one with an id.
std::pair<const Route*, std::string> findRoute(const std::string& line) {
  std::pair<const Route*, std::string> found;
  for (const Area& area : areas()) {
    for (const Route& candidate : area.routes) {
      const auto id = match(candidate.pattern, line);
      if (!id) continue;
      found = {&candidate, percentDecoded(std::string(*id))};
      // A match with an id is provisional: the search goes on, a later one replaces it, and a
      // literal one ends it.
      if (id->empty()) return found;
    }
  }
  require(found.first != nullptr, "Ruta no encontrada", 404);
  return found;
}

// The caller's shop and account.
std::pair<Json*, Json> authorize(Store& store, const std::string& token, Access access) {
  constexpr std::string_view expired = "Sesión no válida o caducada";
  const auto session = store.sessions.find(token);
  require(session != store.sessions.end() && store.shops.contains(session->second.tenant), expired, 401);
  Json& shop = store.shops[session->second.tenant];
  // The account is looked up again on each request, so deactivating or erasing it shuts out its
  // open sessions at once.
  const Json* user = find(shop["users"], session->second.user);
  require(user && flag(*user, "is_active"), expired, 401);

  require(access == Access::staff || text(*user, "role") == "admin", "No tienes permiso para esta acción", 403);
  require(access != Access::owner || session->second.tenant == ownerTenant, "Solo para superadministradores", 403);
  return {&shop, *user};
}

// Lets `dispatch` treat handlers that return a Response like those that return Json.
Response toResponse(Response response) {
  return response;
}

Response toResponse(const Json& answer) {
  // Invalid UTF-8 is replaced, where a strict dump would throw.
  return {.body = answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Response refuse(int status, const std::string& message) {
  Response response = toResponse(Json{{"error", message}});
  response.status = status;
  return response;
}

Response dispatch(Store& store, const Request& request) {
  const auto [found, id] = findRoute(request.method + ' ' + request.path());
  // Outlives the handler, whose call is given this empty shop when the route needs no account.
  Json noShop;
  auto [shop, user] =
      found->access == Access::anyone ? std::pair(&noShop, Json()) : authorize(store, request.token, found->access);
  Call call{store, *shop, std::move(user), request, request.json(), id};
  // Malformed JSON arrives as null, so it is refused here too; uploads with parts are exempt.
  const bool carriesJson = (request.method == "POST" || request.method == "PUT") && request.parts.empty();
  require(!carriesJson || call.body.is_object(), "El cuerpo debe ser un objeto JSON");
  return std::visit([&](auto handler) { return toResponse(handler(call)); }, found->handler);
}

}  // namespace

Response route(Store& store, const Request& request) {
  try {
    return dispatch(store, request);
  } catch (const Refusal& refusal) {
    return refuse(refusal.status, refusal.message);
  } catch (const std::exception& fault) {
    return refuse(500, fault.what());
  }
}

Json& openShop(Store& store, Json tenant, Sample sample) {
  // With the counter at 2 the new shop is "t2" and the counter becomes 3.
  const std::string id = fmt::format("t{}", store.shopsOpened++);
  tenant["id"] = id;
  Json& shop = store.shops[id];
  shop["tenant"] = std::move(tenant);
  for (const Area& area : areas()) area.seed(shop, sample);
  return shop;
}

}  // namespace standin
