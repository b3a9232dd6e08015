// The drawings behind the icons, on a grid of 24 by 24 units.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

struct GridPoint {
  double x;
  double y;
};

struct GlyphShape {
  enum class Kind { stroke, ring, dot, frame, block };

  Kind kind;
  std::vector<GridPoint> points;  // a stroke's path; for the others, two opposite corners of their box
  double radius = 0;              // of a frame's corners
};

using Glyph = std::vector<GlyphShape>;

const std::unordered_map<std::string_view, Glyph>& glyphs();
