// Every route against a service that fails, and against one that answers nonsense.
#include <nlohmann/json.hpp>

#include "app/navigation.h"
#include "base/text.h"
#include "robustness/walker.h"
#include "support/journey.h"

using nlohmann::json;

namespace {

constexpr std::string_view loads = "GET /api/*";
constexpr std::string_view errorCard = "No se pudo cargar la sección";

using Poison = void (*)(std::string_view key, json& value);

bool mentions(std::string_view key, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return key.contains(word); });
}

// What decides whether a row shows at all is left alone, or the poison would never be painted.
bool isFreeText(std::string_view key, const json& value) {
  return value.is_string() && !mentions(key, {"id", "status", "type", "role", "_time", "_at", "settings", "token"});
}

constexpr std::pair<const char*, Poison> poisons[] = {
    {"huge amounts",
     [](std::string_view key, json& value) {
       // Fractions are replaced under any key, whole numbers only where the key names an amount. A
       // whole number under a "total_" key is left as it is.
       const bool amount = mentions(key, {"price", "total", "amount", "stock", "tax", "points", "quantity", "cost"});
       if (value.is_number_float() || (value.is_number() && amount && !mentions(key, {"total_"}))) value = 1e300;
     }},
    {"huge counts",
     [](std::string_view, json& value) {
       if (value.is_number()) value = INT64_MAX;
     }},
    {"lowest counts",
     [](std::string_view, json& value) {
       // The lowest value has no positive counterpart, so code that negates it would overflow.
       if (value.is_number()) value = INT64_MIN;
     }},
    {"negative counts",
     [](std::string_view, json& value) {
       if (value.is_number()) value = -100;
     }},
    {"zeros",
     [](std::string_view, json& value) {
       if (value.is_number()) value = 0;
     }},
    {"nulls", [](std::string_view, json& value) { value = nullptr; }},
    {"empty ids",
     [](std::string_view key, json& value) {
       if (value.is_string() && key.ends_with("id")) value = "";
     }},
    {"long texts",
     [](std::string_view key, json& value) {
       // Three characters by 3334 rounds make 10,002, and 13,336 bytes, as ñ takes two.
       if (isFreeText(key, value)) value = repeat("ñ{ ", 3334);
     }},
    {"control characters",
     [](std::string_view key, json& value) {
       // The length is given because the zero byte would otherwise end the text after two
       // characters.
       if (isFreeText(key, value)) value = std::string("\x1Bp\0\r\n\t%n&", 9);
     }},
    {"short dates",
     [](std::string_view, json& value) {
       if (value.is_string() && value.get_ref<std::string&>().starts_with("202")) value = "2025-0";
     }},
    {"impossible times",
     [](std::string_view, json& value) {
       if (value.is_string() && value.get_ref<std::string&>().starts_with("202")) value = "2025-06-18 99:-9:99";
     }},
};

// Goes down through objects and lists and hands each plain value to the poison with the key it
// stands under; a list's elements have their index as key. In {"pagination": {"total": 22}} the
// total is passed with an empty key, so the huge amounts leave it whole, while the huge counts,
// which ignore keys, still change it.
void poisonLeaves(json& value, std::string_view key, Poison poison) {
  if (!value.is_structured()) return poison(key, value);
  for (const auto& member : value.items()) {
    // A fraction in a page's counters would only fail the whole answer.
    const std::string name = key == "pagination" ? "" : member.key();
    poisonLeaves(member.value(), name, poison);
  }
}

class BadAnswers : public testing::TestWithParam<Seccion> {
protected:
  // This has to be declared before loadsOnEntry, which is initialised from it.
  const std::string_view route = GetParam().ruta;
  // The counter loads with the session, and the support page loads nothing.
  const bool loadsOnEntry = route != "sales/pos" && route != "support";

  // Opens the route of a fresh shop, whose service is spoilt just before the route's loads.
  std::unique_ptr<Driver> enter(const std::function<void(standin::Service&)>& spoil) const {
    auto driver = std::make_unique<Driver>();
    // A page that loads on entry is spoilt after sign-in, so that the session itself opens
    // normally. For the counter that would be too late, as its loads are part of signing in.
    if (!loadsOnEntry) spoil(driver->service);
    driver->signIn();
    if (loadsOnEntry) spoil(driver->service);
    driver->go(route);
    return driver;
  }

  // The faults stand for good, so a refresh or retry pressed here fails again, and no status may
  // claim an update. The stem "actualizad" matches the notice in any gender and number.
  void expectFailureReported(Driver& driver) const {
    EXPECT_EQ(driver.shows(errorCard), loadsOnEntry);
    for (const std::string& id : driver.zoneIds()) {
      if (id.ends_with("-refrescar") || id.ends_with("-reintentar")) driver.press(id);
      EXPECT_THAT(driver.status(), Not(HasSubstr("actualizad"))) << id;
    }
  }
};

TEST_P(BadAnswers, AFailedLoadIsReportedAndClaimsNothing) {
  // After the plain error come an empty body, JSON that is a bare number, and a list whose fields
  // have the wrong types.
  const std::pair<int, const char*> answers[] = {
      {500, R"({"error":"caído"})"}, {200, ""}, {200, "7"}, {200, R"([{"id":{},"name":[],"total":[]}])"}};
  for (const auto& [code, body] : answers) {
    SCOPED_TRACE(body);
    // The temporary driver lives until the end of this statement, so the reference passed on stays
    // valid.
    expectFailureReported(*enter([&](auto& service) { service.answer(loads, code, body, standin::always); }));
  }
  expectFailureReported(*enter([](auto& service) { service.cutBody(loads, standin::always); }));

  if (!loadsOnEntry) return;
  const auto refused = enter([](auto& service) { service.answer(loads, 401, "", standin::always); });
  EXPECT_TRUE(refused->shows("Tu sesión ha caducado."));
}

TEST_P(BadAnswers, HostileValuesBreakNothing) {
  for (const auto& [name, poison] : poisons) {
    const auto spoilAnswer = [poison](json& answer) { poisonLeaves(answer, "", poison); };
    const auto driver = enter([&](auto& service) { service.rewrite(loads, spoilAnswer, standin::always); });
    EXPECT_FALSE(driver->picture().empty()) << name;

    // The seed comes from the poison's name, so a poison's walk starts from the same seed on each
    // route. The loop asserts nothing itself; it ends after 80 steps or when the walk leaves the
    // signed-in app.
    Walker walker(*driver, static_cast<unsigned>(std::hash<std::string_view>{}(name)));
    for (int i = 0; i < 80 && driver->app.ui.pantalla == Fase::aplicacion; ++i) walker.stepOnScreen();
  }
}

// Test names may hold only letters, digits and underscores, so "sales/pos" becomes "sales_pos".
INSTANTIATE_TEST_SUITE_P(, BadAnswers, testing::ValuesIn(navSecciones().begin(), navSecciones().end()),
                         [](const auto& test) { return replaceAll(replaceAll(test.param.ruta, "/", "_"), "-", "_"); });

}  // namespace
