/*
 * Pins the clock to chosen moments and checks the date and time-slot texts derived from it.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

struct Clock : testing::Test {
  // The pinned time outlives a test, so it is released even after a failed check.
  ~Clock() override { platform::fixClock(std::nullopt); }
};

TEST_F(Clock, DatesStepByCalendarDays) {
  platform::fixClock(DateTime{{2025, 3, 2}, 12});  // a Sunday
  EXPECT_EQ(inicioSemanaISO(), "2025-02-24");
  EXPECT_EQ(inicioMesISO(), "2025-03-01");
  EXPECT_EQ(diasAtrasISO(2), "2025-02-28");
  EXPECT_EQ(mesActualTexto(), "marzo 2025");
  EXPECT_EQ(moverDia("2024-12-31", 1), "2025-01-01");
  // An empty date gives today, without the step.
  EXPECT_EQ(moverDia("", 5), "2025-03-02");
}

TEST_F(Clock, TheNextSlotRoundsUpToAQuarter) {
  // Seconds are ignored, and the last slot wraps to midnight.
  const std::pair<DateTime, const char*> cases[] = {
      {{{}, 10, 0, 59}, "10:00"}, {{{}, 10, 1}, "10:15"}, {{{}, 10, 46}, "11:00"}, {{{}, 23, 50}, "00:00"}};
  for (const auto& [moment, slot] : cases) {
    platform::fixClock(moment);
    EXPECT_EQ(proximaFranja(), slot);
  }
}

}  // namespace
