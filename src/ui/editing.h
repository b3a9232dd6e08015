// Typing into a one-line text, and moving among fields and along lists.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/window.h"

using platform::Key;
using platform::Wheel;

using Filtro = bool (*)(char32_t character);

bool cualquierChar(char32_t character);
bool soloDigitoChar(char32_t character);
bool soloDecimalChar(char32_t character);  // digits, "." and ","
bool soloNumeroChar(char32_t character);   // those and "-"
bool soloFechaChar(char32_t character);    // digits and "-"
bool soloHoraChar(char32_t character);     // digits and ":"

inline constexpr int sinLimite = 0;

// Appends the character unless the filter refuses it or the text has `limit` characters. Answers whether it did.
bool teclear(std::string& text, char32_t character, int limit, Filtro filter = cualquierChar);

void borrarUltimo(std::string& text);

// Where Tab or Shift+Tab leads from `current`, wrapping around. From outside the order, to its first or last field.
std::string campoVecino(std::span<const std::string> order, std::string_view current, Key key);

// Moves a scroll offset one step, within 0 and `maximum`.
void desplazar(int& offset, Wheel wheel, int step, int maximum);
