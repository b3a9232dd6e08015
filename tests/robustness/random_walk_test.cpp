// CORVANDEX_WALK_STEPS and CORVANDEX_WALK_SEED make each walk longer, or another.
#include "base/numbers.h"
#include "base/utf8.h"
#include "platform/process.h"
#include "robustness/walker.h"
#include "support/journey.h"

namespace {

constexpr int stepsPerShop = 500;  // then the sample data starts afresh, before the walk has deleted it all

int setting(std::string_view name, int usual) {
  // A variable that holds no readable number gives the usual value.
  return static_cast<int>(readInteger(platform::environment(name)).value_or(usual));
}

void expectSoundPage(Driver& driver) {
  for (const PaintedText& painted : driver.painted()) {
    // Text that repair would change was not valid UTF-8. A failed ASSERT only leaves this
    // function, and walk() then stops because it asks HasFailure() before each step.
    ASSERT_EQ(painted.text, utf8::repaired(painted.text));
    ASSERT_FALSE(painted.text.contains("€ nan") || painted.text.contains("€ -nan")) << painted.text;
  }
  ASSERT_GE(driver.app.ui.vscroll, 0);
}

void walk(std::string_view account, Size size, unsigned seed) {
  Driver driver;
  driver.size = size;
  Walker walker(driver, seed);
  for (int i = 0; i < stepsPerShop && !testing::Test::HasFailure(); ++i) {
    // The first round signs in here too, as does any round after the walk has signed out. Faults
    // are cleared first, or an earlier sabotage could block the sign-in.
    if (driver.app.ui.pantalla == Fase::acceso) {
      driver.service.clearFaults();
      driver.app.ui.login = {.email = std::string(account), .pass = std::string(Driver::password)};
      driver.key(Key::enter);
      if (driver.app.ui.pantalla == Fase::acceso) return;  // the walk has locked its own account
    }
    if (walker.oneIn(25)) walker.sabotage();
    walker.step();
    if (walker.oneIn(4)) expectSoundPage(driver);
  }
}

using Role = std::pair<const char*, std::string_view>;
constexpr Role roles[] = {
    {"Owner", standin::ownerEmail},
    {"Administrator", standin::adminEmail},
    {"Employee", standin::employeeEmail},
    {"EmptyShop", standin::emptyShopEmail},
};

using RandomWalk = testing::TestWithParam<std::tuple<Role, Size>>;

TEST_P(RandomWalk, NeverBreaks) {
  const auto& [role, size] = GetParam();
  // The division rounds down: 1500 steps make 3 shops, and fewer than 500 make none.
  const int shops = setting("CORVANDEX_WALK_STEPS", 1500) / stepsPerShop;
  // The width gives each window its own seeds. Shop i adds i, so the third shop of seed 1 can be
  // run alone with seed 3 and 500 steps.
  const int seed = setting("CORVANDEX_WALK_SEED", 1) + size.w;
  for (int i = 0; i < shops && !HasFailure(); ++i) walk(role.second, size, seed + i);
}

INSTANTIATE_TEST_SUITE_P(, RandomWalk,
                         testing::Combine(testing::ValuesIn(roles), testing::Values(usualWindow, smallestWindow)),
                         [](const auto& test) {
                           // Test names must be unique, so two window sizes of equal width would
                           // clash.
                           return std::get<0>(test.param).first + itoa(std::get<1>(test.param).w);
                         });

}  // namespace
