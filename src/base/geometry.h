// Points, sizes and rectangles, in whole pixels.
#pragma once

#include <algorithm>

struct Point {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
  int w = 0;
  int h = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  constexpr int right() const { return x + w; }
  constexpr int bottom() const { return y + h; }
  constexpr Point origin() const { return {x, y}; }
  constexpr bool empty() const { return w <= 0 || h <= 0; }

  // The left and top edges are inside; the right and bottom ones are not.
  constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

  // A point, or a rectangle, given relative to this one's top-left corner.
  constexpr Point at(int dx, int dy) const { return {x + dx, y + dy}; }
  constexpr Rect at(int dx, int dy, int width, int height) const { return {x + dx, y + dy, width, height}; }

  constexpr Rect moved(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
  constexpr Rect inset(int dx, int dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  constexpr Rect centred(Size s) const { return at((w - s.w) / 2, (h - s.h) / 2, s.w, s.h); }

  friend constexpr bool operator==(Rect, Rect) = default;
};

// The common part, or the zero rectangle when there is none.
constexpr Rect interseccion(Rect a, Rect b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const Rect common{left, top, std::min(a.right(), b.right()) - left, std::min(a.bottom(), b.bottom()) - top};
  return common.empty() ? Rect{} : common;
}
