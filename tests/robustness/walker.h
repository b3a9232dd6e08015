// A user who presses, types and scrolls at random. Each step is printed first, so a crash shows how it came about.
#pragma once

#include <random>

#include "support/driver.h"

class Walker {
public:
  Walker(Driver& driver, unsigned seed);

  // Any input at all, on whatever shows.
  void step();
  // The same, but never on the sidebar or the top bar.
  void stepOnScreen();

  // Makes one of the coming requests go wrong.
  void sabotage();

  bool oneIn(std::size_t odds) { return below(odds) == 0; }

private:
  std::size_t below(std::size_t count) { return random_() % count; }
  const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

  void act(bool withShell);
  void pressAZone(bool withShell);

  Driver& driver_;
  standin::ReceiptPrinter printer_;
  std::mt19937 random_;
};
