// What an area of the service is made of: its routes, their handlers and its sample data.
#pragma once

#include <fmt/core.h>

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/clock.h"
#include "standin/request.h"
#include "standin/tables.h"

namespace standin {

inline constexpr std::string_view ownerTenant = "t0";

struct Session {
  std::string tenant;
  std::string user;
};

struct UpdateOffer {
  std::string version;
  std::string package;
  std::string notes;
};

struct Store {
  std::map<std::string, Json> shops;             // by tenant id
  std::map<std::string, std::string> passwords;  // by sign-in address
  std::map<std::string, Session> sessions;       // by token
  int shopsOpened = 0;
  std::optional<UpdateOffer> update;
};

// Thrown by a handler, before it changes anything, to answer {"error": message}.
struct Refusal {
  int status;
  std::string message;
};

void require(bool condition, std::string_view message, int status = 400);
// The text under `key`, which must not be blank.
std::string requiredText(const Json& row, const char* key);
// The row with that id, or a 404.
Json& existing(Json& rows, std::string_view id);

// One request, as its handler sees it.
struct Call {
  Store& store;
  Json& shop;  // the caller's; null on a public route
  Json user;
  const Request& request;
  Json body;
  std::string id;  // what stands for ":id" in the route

  std::string query(const char* name) const;
  int queryNumber(const char* name, int fallback) const;
  bool isAdmin() const { return text(user, "role") == "admin"; }

  // The row of that table that the path names, or a 404.
  Json& row(const char* table) const { return existing(shop[table], id); }

  // The rows that "page" and "limit" ask for, as {"data", "pagination"}.
  Json page(Json rows) const;

  // Adds a line to the shop's activity log.
  void log(const char* action, const char* entity, const Json& changed, std::string description) const;
};

Json success();

enum class Access { anyone, staff, admin, owner };

struct Route {
  std::string_view pattern;  // "GET /api/sales/:id"
  Access access;
  std::variant<Json (*)(Call&), Response (*)(Call&)> handler;
};

// Which records a shop starts with.
enum class Sample { rich, small, none };

struct Area {
  void (*seed)(Json& shop, Sample sample);
  std::vector<Route> routes;
};

// The table that goes with a sample.
Json sampleTable(Sample sample, std::string_view rich, std::string_view small = "");

// In the order in which they are seeded.
Area accountsArea();
Area catalogArea();
Area agendaArea();
Area salesArea();
Area loyaltyArea();
Area invoicesArea();
Area stockArea();
Area adminArea();
Area botArea();

}  // namespace standin
