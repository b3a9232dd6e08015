/*
 * Rounds amounts to cents and writes them with two decimals and a comma.
 */
#include "base/money.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"

namespace {

std::string withDecimalComma(double amount) {
  return replaceFirst(fixed(amount, 2), ".", ",");
}

}  // namespace

double round2(double amount) {
  // trunc cuts toward zero, so the half takes the amount's sign: -0.125 becomes -12.5, then -13,
  // then -0.13.
  const double cents = std::trunc(amount * 100 + (amount < 0 ? -0.5 : 0.5));
  if (!std::isfinite(cents)) return amount;  // far too large to have cents
  return cents == 0 ? 0 : cents / 100;       // never a negative zero
}

std::string euros(double amount) {
  return "€ " + withDecimalComma(amount);
}

std::string eurosSufijo(double amount) {
  return withDecimalComma(amount) + " €";
}
