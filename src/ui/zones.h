// Click zones. The canvas has no controls: whatever can be pressed records a rectangle while it paints.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/geometry.h"

struct Zona {
  std::string id;
  Rect rect;
  int dato = 0;  // an index that the painter attaches
};

// A press, resolved. It is a copy, so it stays whole whatever its handler repaints or closes.
struct Pulsacion {
  std::string id;  // empty when the press met no zone
  Rect rect;
  int dato = 0;
  bool hit = false;

  // What follows `prefix` in the id, when the id starts with it: `if (auto venta = p.tras("sal-ver:"))`.
  std::optional<std::string> tras(std::string_view prefix) const;
};

// The topmost zone under a point is the last one recorded.
Pulsacion pulsacionEn(std::span<const Zona> zonas, Point point);
