#include "long_lists.h"

#include <nlohmann/json.hpp>
#include <set>

#include "app/navigation.h"
#include "base/numbers.h"

using nlohmann::json;

namespace {

void stretch(json& answer, std::int64_t count) {
  json& list = answer.is_object() && answer.contains("data") ? answer["data"] : answer;
  if (!list.is_array() || list.empty()) return;
  const json sample = std::exchange(list, json::array());
  for (std::int64_t i = 0; i < count; ++i) {
    json row = sample[i % sample.size()];
    // Rows past the sample repeat it in turn, so a text id is replaced to stay distinct: with 3
    // sample rows, row 4 copies sample[1] and gets the id "copy4".
    if (i >= std::ssize(sample) && row["id"].is_string()) row["id"] = "copy" + itoa(i);
    list.push_back(std::move(row));
  }
}

}  // namespace

void stretchLists(Driver& driver, Rows rows) {
  driver.signIn();
  for (const Seccion& section : navSecciones()) driver.go(section.ruta);
  driver.press("salir");

  std::set<std::string> seen;
  for (const standin::Request& request : driver.service.requests()) {
    // The barbers are the columns of the appointment book, not rows.
    if (request.method != "GET" || request.path() == "/api/barbers" || !seen.insert(request.line()).second) continue;
    const auto limit = request.query.find("limit");
    // A limit that is no integer counts as 200 too; a limit of 10 holds Rows::twenty down to 10
    // rows.
    const std::int64_t most = limit == request.query.end() ? 200 : readInteger(limit->second).value_or(200);
    const std::int64_t count = rows == Rows::most ? most : std::min<std::int64_t>(most, 20);
    driver.service.rewrite(request.line(), [count](json& answer) { stretch(answer, count); }, standin::always);
  }
}
