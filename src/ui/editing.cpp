/*
 * Decides which characters a one-line text accepts and where focus or scrolling goes next. The
 * filters build on one another, and teclear asks the one it is given before it appends. Nothing is
 * stored here: callers pass in their own text, field order or offset.
 */
#include "ui/editing.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "base/utf8.h"

bool cualquierChar(char32_t) {
  return true;
}

bool soloDigitoChar(char32_t character) {
  return character >= '0' && character <= '9';
}

bool soloDecimalChar(char32_t character) {
  return soloDigitoChar(character) || character == '.' || character == ',';
}

bool soloNumeroChar(char32_t character) {
  return soloDecimalChar(character) || character == '-';
}

bool soloFechaChar(char32_t character) {
  return soloDigitoChar(character) || character == '-';
}

bool soloHoraChar(char32_t character) {
  return soloDigitoChar(character) || character == ':';
}

bool teclear(std::string& text, char32_t character, int limit, Filtro filter) {
  if (!filter(character) || (limit > 0 && std::cmp_greater_equal(utf8::length(text), limit))) return false;
  utf8::append(text, character);
  return true;
}

void borrarUltimo(std::string& text) {
  text = quitarUltimo(text);
}

std::string campoVecino(std::span<const std::string> order, std::string_view current, Key key) {
  // Answered first, because front() and back() below need an element. In the order a, b, c,
  // Shift+Tab from a gives c.
  if (order.empty()) return std::string(current);
  const auto at = std::ranges::find(order, current);
  if (key == Key::shiftTab) return at == order.begin() || at == order.end() ? order.back() : *(at - 1);
  return at == order.end() || at + 1 == order.end() ? order.front() : *(at + 1);
}

void desplazar(int& offset, Wheel wheel, int step, int maximum) {
  // A negative maximum counts as 0, since std::clamp needs an upper bound no lower than its lower
  // one.
  offset = std::clamp(offset + (wheel == Wheel::down ? step : -step), 0, std::max(maximum, 0));
}
