/*
 * Gives the request handlers their common checks, query reading, paging and activity log. A check
 * that fails throws a Refusal, which ends the handler at once with a status and a message. Nothing
 * is rolled back, so handlers must finish their checks before they change the store.
 */
#include "standin/area.h"

#include <algorithm>

namespace standin {

void require(bool condition, std::string_view message, int status) {
  if (!condition) throw Refusal{status, std::string(message)};
}

std::string requiredText(const Json& row, const char* key) {
  std::string value = text(row, key);
  require(!isBlank(value), fmt::format("Falta el campo «{}»", key));
  return value;
}

Json& existing(Json& rows, std::string_view id) {
  Json* row = find(rows, id);
  require(row != nullptr, "Registro no encontrado", 404);
  return *row;
}

std::string Call::query(const char* name) const {
  const auto found = request.query.find(name);
  return found == request.query.end() ? "" : found->second;
}

int Call::queryNumber(const char* name, int fallback) const {
  // Missing, unreadable, zero, negative and over a million all end in the fallback, so the result
  // is at least 1 whenever the fallback is.
  const std::int64_t value = readInteger(query(name)).value_or(0);
  return value > 0 && value <= 1'000'000 ? static_cast<int>(value) : fallback;
}

Json Call::page(Json rows) const {
  const std::size_t wanted = queryNumber("page", 1);
  const std::size_t limit = queryNumber("limit", 50);
  Json data = Json::array();
  // Page 2 with limit 50 of 70 rows takes indexes 50 to 69; a page past the end gives an empty
  // list. Since wanted is at least 1, the unsigned subtraction cannot wrap. Moving the rows out is
  // fine because they are the function's own copy, and their count stays right for "total".
  for (std::size_t index = (wanted - 1) * limit; index < std::min(wanted * limit, rows.size()); ++index) {
    data.push_back(std::move(rows[index]));
  }
  return {{"data", std::move(data)}, {"pagination", {{"page", wanted}, {"limit", limit}, {"total", rows.size()}}}};
}

void Call::log(const char* action, const char* entity, const Json& changed, std::string description) const {
  insert(shop, "activity", "",
         {{"user_id", text(user, "id")},
          {"user_name", text(user, "name")},
          {"entity_type", entity},
          {"entity_id", text(changed, "id")},
          {"action", action},
          {"description", std::move(description)},
          {"created_at", timestamp()}});
}

Json success() {
  return {{"success", true}};
}

Json sampleTable(Sample sample, std::string_view rich, std::string_view small) {
  return table(sample == Sample::rich ? rich : sample == Sample::small ? small : "");
}

}  // namespace standin
