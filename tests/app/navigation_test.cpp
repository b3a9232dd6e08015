/*
 * Signs in as different users and moves through the application by buttons, direct calls to ir(),
 * search text and wheel, checking the resulting route, history, sidebar entries and scroll
 * offsets. The route depends on the user's role as well as on the request: a route that is not
 * allowed ends on another one instead of failing.
 */
#include "app/navigation.h"

#include "support/journey.h"

namespace {

using Navigation = Journey;

TEST_F(Navigation, TheHistoryKeepsTheLastThirtyRoutes) {
  signIn();
  go("support");
  // Signing in lands on sales/pos, so 31 routes are left behind in all, the first being sales/pos.
  // Dropping that one makes support the oldest, where the 30th step back ends; the 31st finds
  // nothing. One extra entry from the repeated go() would shift the end to sales/pos.
  for (int i = 0; i < 15; ++i) {
    go("sales/pos");
    go("support");
  }
  go("support");  // the same route again adds nothing

  for (int i = 0; i < 31; ++i) press("atras");
  EXPECT_EQ(app.ui.ruta, "support");
  EXPECT_THAT(app.ui.historial, IsEmpty());
}

TEST_F(Navigation, AnEmployeeReachesThreeRoutes) {
  open("sales/pos", standin::employeeEmail);
  EXPECT_THAT(zoneIds("nav:"), ElementsAre("nav:1", "nav:2", "nav:3"));
  ir(app, "invoices");
  EXPECT_EQ(app.ui.ruta, "barber-panel");
}

TEST_F(Navigation, OnlyTheOwnerTenantManagesTheOthers) {
  signIn(standin::adminEmail);
  EXPECT_FALSE(shows("Superadministración"));
  ir(app, "super-admin");
  EXPECT_EQ(app.ui.ruta, "sales/pos");

  press("salir");
  open("super-admin");
  EXPECT_EQ(app.ui.ruta, "super-admin");
}

TEST_F(Navigation, TheSearchFiltersTheSidebar) {
  open("support");
  key(Key::tab);
  // Case and surrounding spaces don't matter to the search.
  type("  VENTAS ");
  EXPECT_THAT(zoneIds("nav:"), ElementsAre("nav:8"));

  type(std::string(70, 'x'));
  EXPECT_EQ(app.ui.busquedaGlobal.size(), 60U);
  EXPECT_TRUE(shows("Sin resultados"));

  // Escape takes the focus away but keeps the text, so Backspace no longer reaches the field.
  key(Key::escape);
  key(Key::backspace);
  EXPECT_EQ(app.ui.busquedaGlobal.size(), 60U);
}

TEST_F(Navigation, TheWheelMovesWhatIsUnderThePointer) {
  size = {1080, 700};
  EXPECT_FALSE(wheel(Wheel::down));
  signIn();
  EXPECT_FALSE(wheel(Wheel::down));  // the counter has no page scroll
  // At this window height the sidebar overflows by 105, and nine steps are enough to hit that
  // limit.
  for (int i = 0; i < 9; ++i) wheel(Wheel::down, Point{260, 300});
  EXPECT_EQ(app.ui.sidebarScroll, 105);

  go("sales");
  wheel(Wheel::down);
  EXPECT_EQ(app.ui.vscroll, 64);
  // With the sidebar folded away, the same left edge belongs to the page, which moves on by
  // another 64.
  press("hamburguesa");
  wheel(Wheel::down, Point{10, 300});
  EXPECT_EQ(app.ui.vscroll, 128);
}

TEST_F(Navigation, HoverRepaintsOnlyWhenTheZoneChanges) {
  const int before = window->repaintsAsked;
  hover("acceder");
  hover("acceder");
  EXPECT_EQ(window->repaintsAsked, before + 1);
}

TEST_F(Navigation, ARouteWithoutAScreenShowsThePlaceholder) {
  signIn();
  ir(app, "unknown");
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Panel", "Próximamente"}));
  press("atras");
  EXPECT_EQ(app.ui.ruta, "sales/pos");
}

}  // namespace
