#include "robustness/walker.h"

#include <fmt/core.h>

#include <cstdio>
#include <map>

#include "app/sidebar.h"

namespace {

// Tab and backspace stand twice, so each has two chances in seven and the others one.
constexpr Key keys[] = {Key::tab, Key::tab, Key::shiftTab, Key::enter, Key::backspace, Key::backspace, Key::escape};
constexpr std::string_view typings[] = {
    "a", "Peña ", "1",  "25",    "0",          "-3",          "12,5", "1e300", "99999999999999999999999",
    ",", "..",    "😀", "10:30", "2025-06-19", "a@b.example", " ",    "#1AF",  "%s{}/../\\&",
};
constexpr std::string_view anyRequest[] = {"GET /api/*", "POST /api/*", "PUT /api/*", "DELETE /api/*"};

void announce(std::string_view step) {
  fmt::print("{}\n", step);
  // Without the flush, a crash could lose the buffered lines that lead up to it.
  std::fflush(stdout);
}

bool isShell(const Zona& zone) {
  constexpr int topBarBottom = 56;
  return zone.id.starts_with("nav:") || (zone.rect.bottom() <= topBarBottom && zone.rect.y > 0);
}

}  // namespace

Walker::Walker(Driver& driver, unsigned seed) : driver_(driver), random_(seed) {
  announce(fmt::format("seed {}", seed));
  driver_.app.cfg.Printer = {.IP = "127.0.0.1", .Port = printer_.port()};
  driver_.window->chosenFile = std::optional(driver_.sandbox.write("factura.pdf", "%PDF-1.4"));
}

void Walker::step() {
  act(oneIn(8));
}

void Walker::stepOnScreen() {
  act(false);
}

// Of 100 possible rolls, 58 press, 16 type, 12 send a key, 10 turn the wheel and 4 run the waiting
// tasks.
void Walker::act(bool withShell) {
  const std::size_t roll = below(100);
  if (roll < 58) {
    pressAZone(withShell);
  } else if (roll < 74) {
    const std::string_view text = pick(typings);
    announce(fmt::format("type {}", text));
    driver_.type(text);
  } else if (roll < 86) {
    const Key key = pick(keys);
    announce(fmt::format("key {}", static_cast<int>(key)));
    driver_.key(key);
  } else if (roll < 96) {
    const bool up = oneIn(3);
    announce(up ? "wheel up" : "wheel down");
    driver_.wheel(up ? Wheel::up : Wheel::down, Point{withShell ? 10 : anchoSidebar + 10, 300});
  } else {
    announce("background tasks");
    driver_.runTasks();
  }
}

// Each kind of zone has the same chance, however many rows carry it.
void Walker::pressAZone(bool withShell) {
  // Now and then against the former pass, as when two presses come faster than a repaint.
  if (!oneIn(10)) driver_.painted();

  std::map<std::string, std::vector<Point>> kinds;
  const std::vector<Zona>& zones = driver_.app.ui.zonas;
  for (const Zona& zone : zones) {
    const Point point = zone.rect.at(zone.rect.w / 2, zone.rect.h / 2);
    // Leaves out a zone whose centre is covered by another. `withShell` selects the shell's zones
    // alone, not both sorts.
    if (pulsacionEn(zones, point).id != zone.id || isShell(zone) != withShell) continue;
    // `row:1` and `row:2` would share the kind `row`, while each navigation entry is a kind of its
    // own.
    kinds[zone.id.starts_with("nav:") ? zone.id : zone.id.substr(0, zone.id.find(':'))].push_back(point);
  }

  // An empty map must take this branch, since below(0) would divide by zero.
  const bool anywhere = kinds.empty() || oneIn(25);
  const Point point = anywhere ? Point{driver_.size.w - 3, static_cast<int>(below(driver_.size.h))}
                               : pick(std::next(kinds.begin(), static_cast<int>(below(kinds.size())))->second);
  announce(fmt::format("press {:.60}", pulsacionEn(zones, point).id));
  driver_.pressAt(point, oneIn(12) ? platform::MouseButton::right : platform::MouseButton::left);
}

void Walker::sabotage() {
  const std::string_view match = pick(anyRequest);
  const std::size_t fault = below(13);
  announce(fmt::format("fault {} on {}", fault, match));
  // Only fault 12 gives the 401, one draw in 13. The others share four cases evenly: 7 leads to 7
  // % 4 = 3, a cut body.
  if (fault == 12) return driver_.service.answer(match, 401, "");
  switch (fault % 4) {
    case 0: return driver_.service.answer(match, 500, R"({"error":"caído"})");
    case 1: return driver_.service.answer(match, 200, "");
    case 2: return driver_.service.applyThenFail(match, 502, "");
    default: return driver_.service.cutBody(match);
  }
}
