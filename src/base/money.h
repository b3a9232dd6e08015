// Amounts in euros.
#pragma once

#include <string>

// To cents, halves away from zero. Every amount the program computes goes through it.
double round2(double amount);

// "€ 12,50"
std::string euros(double amount);

// "12,50 €"
std::string eurosSufijo(double amount);
