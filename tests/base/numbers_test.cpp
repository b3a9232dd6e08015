/*
 * Checks rounding, display and reading of amounts and quantities, mainly where binary fractions,
 * signs and extreme sizes would give surprising results.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/money.h"

TEST(Money, RoundsHalvesAwayFromZero) {
  // In doubles 2.675 × 100 gives 267.5, but 1.005 × 100 gives 100.49999999999999, hence 1.00.
  // Scaling 1.7e308 by 100 would overflow, so such an amount must come back unchanged.
  const std::pair<double, double> cases[] = {{0.125, 0.13}, {2.675, 2.68},  {-2.345, -2.35},
                                             {1.005, 1.00}, {1e300, 1e300}, {1.7e308, 1.7e308}};
  for (const auto& [amount, rounded] : cases) EXPECT_EQ(round2(amount), rounded) << amount;
  EXPECT_FALSE(std::signbit(round2(-0.001)));
}

TEST(Money, Texts) {
  EXPECT_EQ(euros(1234), "€ 1234,00");
  EXPECT_EQ(euros(-2.5), "€ -2,50");
  // The display does not go through round2, which gives 0.13 for this exact half.
  EXPECT_EQ(euros(0.125), "€ 0,12");
  // The sum is a tiny negative number, which must not show as minus zero.
  EXPECT_EQ(euros(0.3 - 0.1 - 0.2), "€ 0,00");
  EXPECT_EQ(eurosSufijo(12.5), "12,50 €");
}

TEST(Numbers, Quantities) {
  EXPECT_EQ(fmtCant(0.25), "0,25");
  EXPECT_EQ(fmtCant(1e21), "1000000000000000000000");
  EXPECT_EQ(fmtStock(2), "2");
  // Not whole, so it gets two decimals; the stored value lies just under 2.005 and rounds down.
  EXPECT_EQ(fmtStock(2.005), "2.00");
  EXPECT_EQ(fmtStock(1e20), "100000000000000000000");
  EXPECT_EQ(numTexto(10.004), "10");
  EXPECT_EQ(numTexto(2.5), "2.5");
  EXPECT_EQ(numTexto(-0.001), "0");
  EXPECT_EQ(numTexto(1e20), "100000000000000000000");
}

TEST(Numbers, ReadsOnlyWholeFiniteDecimals) {
  EXPECT_EQ(numero(" 1,5 "), 1.5);
  EXPECT_EQ(numero("+.5e1"), 5);
  EXPECT_EQ(numero("1 234"), std::nullopt);
  // parseNum drops inner spaces, which numero refuses.
  EXPECT_EQ(parseNum("1 234"), 1234);
  EXPECT_EQ(parseNum("- 3"), -3);
  for (const char* text : {"", "+", "+-1", "1,234,5", "1.234,5", "nan", "inf", "-Infinity", "0x10", "1e999", "5€"}) {
    EXPECT_EQ(numero(text), std::nullopt) << text;
    EXPECT_EQ(parseNum(text), std::nullopt) << text;
  }
  // One more than the largest 64-bit integer.
  EXPECT_EQ(readInteger("9223372036854775808"), std::nullopt);
}

TEST(Numbers, IntegersSaturate) {
  EXPECT_EQ(toInt64(1e300), INT64_MAX);
  EXPECT_EQ(toInt(-1e300), INT32_MIN);
  EXPECT_EQ(toInt(-2.9), -2);
  EXPECT_EQ(toInt(NAN), 0);
}
