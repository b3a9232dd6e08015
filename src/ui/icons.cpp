/*
 * Draws icons and small flags straight onto the canvas. icono finds the shapes of a key in the
 * glyph table and paintShape scales each one from the grid to pixels. The flags don't use that
 * table: they are built from filled bands and lines at fixed pixel positions.
 */
#include "ui/icons.h"

#include <cmath>

#include "base/numbers.h"
#include "ui/glyphs.h"

namespace {

void paintShape(Lienzo& c, const GlyphShape& shape, Point at, int size, Color color) {
  // The pen grows in steps instead of with the scale: 1 at size 12, 2 at 16 and 3 at 40.
  const int pen = size < 16 ? 1 : size < 34 ? 2 : 3;
  // At size 20, 7.4 units become 6.17 and round to 6.
  const auto scaled = [scale = size / 24.0](double units) { return toInt(std::round(units * scale)); };

  // Each point is rounded by itself, so shapes that meet on the grid meet on the screen.
  std::vector<Point> points;
  points.reserve(shape.points.size());
  for (const GridPoint point : shape.points) points.push_back({at.x + scaled(point.x), at.y + scaled(point.y)});
  // Worked out for strokes too, though they don't use it, hence the two points each shape must
  // have.
  const Rect box{points[0].x, points[0].y, points[1].x - points[0].x, points[1].y - points[0].y};

  switch (shape.kind) {
    case GlyphShape::Kind::stroke: poli(c, points, color, pen); break;
    case GlyphShape::Kind::ring: aro(c, box, color, pen); break;
    case GlyphShape::Kind::dot: elipse(c, box, color); break;
    case GlyphShape::Kind::frame: contornoG(c, box, color, scaled(shape.radius), pen); break;
    case GlyphShape::Kind::block: fill(c, box, color); break;
  }
}

void tricolour(Lienzo& c, Rect flag, Color left, Color right) {
  fill(c, flag.at(0, 0, 5, 11), left);
  fill(c, flag.at(5, 0, 6, 11), color::white);
  fill(c, flag.at(11, 0, 5, 11), right);
}

void unionFlag(Lienzo& c, Rect flag) {
  const auto cross = [&](Color color, int width) {
    linea(c, flag.at(8, 0), flag.at(8, 11), color, width);
    linea(c, flag.at(0, 5), flag.at(16, 5), color, width);
  };
  fill(c, flag, rgb(0x012169));
  linea(c, flag.at(1, 1), flag.at(15, 10), color::white, 2);
  linea(c, flag.at(15, 1), flag.at(1, 10), color::white, 2);
  // Painted after the diagonals to cover them in the middle. The red line, 1 wide, then leaves a
  // white edge of 1 on both sides.
  cross(color::white, 3);
  cross(rgb(0xC8102E), 1);
}

}  // namespace

void icono(Lienzo& c, std::string_view key, Point at, int size, Color color) {
  if (size < 8 || !c.shows({at.x, at.y, size, size})) return;
  const auto glyph = glyphs().find(key);
  if (glyph == glyphs().end()) return;
  for (const GlyphShape& shape : glyph->second) paintShape(c, shape, at, size, color);
}

void iconoCentrado(Lienzo& c, std::string_view key, Rect box, int size, Color color) {
  icono(c, key, box.centred({size, size}).origin(), size, color);
}

void bandera(Lienzo& c, Point at, int language) {
  const Rect flag{at.x, at.y, 16, 11};
  switch (language) {
    case 0:
      fill(c, flag, rgb(0xC60B1E));
      // Five rows starting at 3 leave three rows of the first colour above and below.
      fill(c, flag.at(0, 3, 16, 5), rgb(0xFFC400));
      break;
    case 1: unionFlag(c, flag); break;
    case 2: tricolour(c, flag, rgb(0x0055A4), rgb(0xEF4135)); break;
    case 3:
      fill(c, flag.at(0, 0, 16, 4), rgb(0x000000));
      fill(c, flag.at(0, 4, 16, 4), rgb(0xDD0000));
      fill(c, flag.at(0, 8, 16, 3), rgb(0xFFCE00));
      break;
    case 4: tricolour(c, flag, rgb(0x009246), rgb(0xCE2B37)); break;
    default: break;
  }
}
