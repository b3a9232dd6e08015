/*
 * Checks the reading of dates and times from text and their Spanish display. Parsing is strict
 * about real calendar days and digits, while the display functions return unreadable text as it
 * came.
 */
#include "base/dates.h"

#include <gtest/gtest.h>

TEST(Dates, OnlyRealDaysInTheExactForm) {
  EXPECT_EQ(parseFecha(" 2024-02-29 "), (Date{2024, 2, 29}));
  for (const char* text : {"2023-02-29", "2024-2-9", "2024-02-09 10:00", "24-02-09", "2024-13-01", "2024-+1-01", ""}) {
    EXPECT_FALSE(fechaValida(text)) << text;
  }
  // A blank field is acceptable as input although it is not a valid date.
  EXPECT_TRUE(fechaInputOK("   "));
}

TEST(Dates, SpanishTexts) {
  EXPECT_EQ(fechaHumanaCita("2025-02-09"), "dom, 9 feb");
  EXPECT_EQ(fechaLargaCita("2025-02-03"), "lunes, 3 de febrero de 2025");
  EXPECT_EQ(fechaLargaCita("mañana"), "mañana");
}

TEST(Dates, Times) {
  EXPECT_EQ(horaNormalizada(" 9:5"), "09:05");
  for (const char* text : {"24:00", "09:60", "9", "9:5:0", "9 : 05", "-1:00"}) EXPECT_FALSE(horaNormalizada(text));
  EXPECT_EQ(horaDeCita("2025-02-03T09:30:00"), 9);
  // The hour needs both digits here, unlike in horaNormalizada; missing minutes, as below, count
  // as zero.
  EXPECT_EQ(horaDeCita("2025-02-03 9"), std::nullopt);
  EXPECT_EQ(minutosDeCita("2025-02-03 09:30:00"), 30);
  EXPECT_EQ(minutosDeCita("2025-02-03 09"), 0);
}
