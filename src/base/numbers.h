// Reading and writing numbers, the same in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The whole text as a decimal number: an optional sign, digits with at most one point, an optional exponent.
// Blanks, "nan", "inf", hexadecimal and values out of range are not numbers.
std::optional<double> readDouble(std::string_view text);

// The whole text as an optional sign and digits that fit in 64 bits.
std::optional<std::int64_t> readInteger(std::string_view text);

// A typed number with a decimal point or comma; only the blanks around it are allowed.
std::optional<double> numero(std::string_view text);

// Like `numero`, but blanks may stand anywhere ("1 234,5").
std::optional<double> parseNum(std::string_view text);

// Truncate toward zero and stop at the type's limits; NaN gives 0. The only way a double becomes an integer.
std::int64_t toInt64(double value);
int toInt(double value);

std::string itoa(std::int64_t value);

// Exactly `decimals` digits after a point. A result whose digits are all 0 has no sign.
std::string fixed(double value, int decimals);

// The shortest text that reads back the same, never with an exponent: "12.5".
std::string floatTxt(double value);

// The same with a decimal comma, for line quantities: "2,5".
std::string fmtCant(double quantity);

// A whole number, or else two decimals: "3", "2.50".
std::string fmtStock(double quantity);

// At most two decimals and no trailing zeros: "2.5", "3".
std::string numTexto(double value);
