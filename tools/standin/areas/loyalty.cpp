// The loyalty programme. A customer's balance is the sum of their movements, a redemption's points being negative.
#include <cmath>

#include "standin/area.h"

namespace standin {
namespace {

// Rows must stay oldest first, because listMembers takes the last one as the latest visit. Here c1
// has 320 - 100 = 220 points, c2 220, c3 95, c4 40 and c7 150, which makes 725 in stats.
constexpr std::string_view richMovements = R"(
id | customer_id | type   | points# | description           | created_at
m1 | c1          | earn   | 320     | Compras acumuladas    | @-45 10:20
m2 | c7          | earn   | 150     | Tinte y loción        | @-38 17:05
m3 | c2          | earn   | 180     | Compras acumuladas    | @-24 18:30
m4 | c3          | earn   | 95      | Regalo de cumpleaños  | @-13 19:45
m5 | c1          | redeem | -100    | Descuento en afeitado | @-6 11:35
m6 | c2          | earn   | 40      | Corte y barba         | @-1 11:20
m7 | c4          | earn   | 60      | Trajo a un amigo      | @-1 17:00
m8 | c4          | redeem | -20     | Descuento en peine    | @0 09:35
)";

constexpr std::string_view smallMovements = R"(
id   | customer_id | type | points# | description | created_at
m101 | c102        | earn | 35      | Mechas      | @-7 18:00
)";

// A plain sum is enough because addMovement stores redemptions with a minus sign. No balance is
// stored anywhere, so it can't drift from the movements.
double balance(const Json& movements) {
  return sum(movements, "points");
}

Json getSettings(Call& call) {
  return call.shop["loyalty"];
}

Json saveSettings(Call& call) {
  // Other keys in the body are ignored.
  copyKeys(call.shop["loyalty"], call.body,
           {"points_per_currency", "currency_per_point", "min_spend_for_points", "is_active"});
  return call.shop["loyalty"];
}

Json listMembers(Call& call) {
  Json members = Json::array();
  for (const Json& customer : call.shop["customers"]) {
    const Json movements = whereIs(call.shop["loyalty_movements"], "customer_id", customer["id"]);
    // Customers without movements aren't members. The check also guards the call to back() below,
    // which needs at least one row.
    if (movements.empty()) continue;
    Json& row = members.emplace_back(only(customer, {"id", "name", "email", "phone", "total_purchases"}));
    row["points"] = balance(movements);
    // Counts earnings alone, so redeeming lowers points but not this figure.
    row["lifetime_points"] = sum(whereIs(movements, "type", "earn"), "points");
    row["last_visit"] = text(movements.back(), "created_at");
  }
  return sortedByDescending(members, "points");
}

Json stats(Call& call) {
  // Built on the member list so that the count and the total agree with what that list shows.
  const Json members = listMembers(call);
  const Json redeemed = since(whereIs(call.shop["loyalty_movements"], "type", "redeem"), "created_at", inicioMesISO());
  Json answer = only(call.shop["loyalty"], {"points_per_currency", "currency_per_point", "is_active"});
  answer.update({{"members", members.size()},
                 {"total_points", sum(members, "points")},
                 {"monthly_redemptions", redeemed.size()},
                 {"monthly_redeemed_value", std::abs(sum(redeemed, "points"))}});  // in points, despite its name
  return answer;
}

Json listMovements(Call& call) {
  Json movements = sortedByDescending(call.shop["loyalty_movements"], "created_at");
  for (Json& row : movements) row["customer_name"] = lookUp(call.shop["customers"], text(row, "customer_id"), "name");
  return call.page(movements);
}

Json addMovement(Call& call, const char* type, int sign) {
  // Refuses fractions, text, zero and negative amounts. The direction comes from sign alone, so a
  // body can't turn an award into a redemption.
  require(member(call.body, "points").is_number_integer() && number(call.body, "points") > 0, "Puntos no válidos");
  Json movement = only(call.body, {"customer_id", "description"});
  // Type, signed points and time are set here; the body supplies just the customer and the
  // description.
  movement.update({{"type", type}, {"points", sign * number(call.body, "points")}, {"created_at", timestamp()}});
  return insert(call.shop, "loyalty_movements", "m", movement);
}

const Json& customerOf(Call& call) {
  return existing(call.shop["customers"], requiredText(call.body, "customer_id"));
}

Json assignPoints(Call& call) {
  // Called for its checks: the customer must be named and exist before a movement is stored.
  customerOf(call);
  return addMovement(call, "earn", 1);
}

Json redeemPoints(Call& call) {
  const Json movements = whereIs(call.shop["loyalty_movements"], "customer_id", customerOf(call)["id"]);
  // The whole balance may be spent: with 220 points, 220 passes and 221 is refused. A negative
  // amount gets past this line but is stopped in addMovement.
  require(number(call.body, "points") <= balance(movements), "Puntos insuficientes");
  return addMovement(call, "redeem", -1);
}

void seed(Json& shop, Sample sample) {
  // The settings exist in every sample, with the programme switched off in the empty one.
  shop["loyalty"] = {{"points_per_currency", 1},
                     {"currency_per_point", 0.05},
                     {"min_spend_for_points", 10},
                     {"is_active", sample == Sample::none ? 0 : 1}};
  shop["loyalty_movements"] = sampleTable(sample, richMovements, smallMovements);
}

}  // namespace

// Awards and redemptions have separate routes, and the route decides the sign of the movement.
Area loyaltyArea() {
  return {seed,
          {
              {"GET /api/loyalty", Access::admin, getSettings},
              {"PUT /api/loyalty", Access::admin, saveSettings},
              {"GET /api/loyalty/stats", Access::admin, stats},
              {"GET /api/loyalty/customers", Access::admin, listMembers},
              {"GET /api/loyalty/transactions", Access::admin, listMovements},
              {"POST /api/loyalty/points", Access::admin, assignPoints},
              {"POST /api/loyalty/redeem", Access::admin, redeemPoints},
          }};
}

}  // namespace standin
