/*
 * Paints on an offscreen canvas at a chosen DPI and inspects the resulting pixels, then checks the
 * scaling arithmetic on its own. Rectangles are given in logical units, where 96 DPI is one to one
 * and 144 DPI is 1.5 pixels per unit, while the snapshot is in real pixels.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include "platform/scale.h"

using namespace platform;

namespace {

constexpr Color black = rgb(0x000000);

// The box around every pixel that is no longer white.
Rect inked(const Image& image) {
  // Starts inside out, so that the first inked pixel sets both corners. The far corner is
  // exclusive: a single pixel at (3, 4) gives {3, 4, 1, 1}. Without ink it stays at the origin and
  // the result is an empty box.
  Point from{image.width, image.height};
  Point to;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y) == Pixel{255, 255, 255}) continue;
      from = {std::min(from.x, x), std::min(from.y, y)};
      to = {std::max(to.x, x + 1), std::max(to.y, y + 1)};
    }
  }
  return to == Point{} ? Rect{} : Rect{from.x, from.y, to.x - from.x, to.y - from.y};
}

Image painted(int dpi, const std::function<void(Canvas&)>& paint) {
  const auto offscreen = makeOffscreenCanvas({120, 60}, dpi);
  paint(offscreen->canvas());
  return offscreen->snapshot();
}

TEST(Canvas, ShapesCoverTheirRectangleExactlyAtAnyScale) {
  constexpr Rect box{10, 10, 20, 20};
  const std::function<void(Canvas&)> shapes[] = {
      [&](Canvas& c) { c.fillRect(box, black, 0); },      [&](Canvas& c) { c.fillRect(box, black, 6); },
      [&](Canvas& c) { c.strokeRect(box, black, 0, 1); }, [&](Canvas& c) { c.strokeRect(box, black, 6, 1); },
      [&](Canvas& c) { c.fillEllipse(box, black); },      [&](Canvas& c) { c.image(Image(3, 3), box); },
  };
  for (const auto& shape : shapes) {
    // Names the failing shape by its index in the list.
    SCOPED_TRACE(&shape - shapes);
    EXPECT_EQ(inked(painted(96, shape)), box);
    EXPECT_EQ(inked(painted(144, shape)), (Rect{15, 15, 30, 30}));
  }
}

TEST(Canvas, ClipsTruncateNestAndEnd) {
  const Image image = painted(144, [](Canvas& c) {
    // The right edge, 31 units, falls on 46.5 pixels and is cut to 46, which leaves 46 - 15 = 31.
    c.pushClip({10, 10, 21, 21});
    // Lies outside the first clip, so nothing may be filled. A clip that replaced the outer one
    // would leave ink here.
    c.pushClip({100, 0, 5, 5});
    c.fillRect({0, 0, 120, 60}, black, 0);
    c.popClip();
    // The outer clip is in force again. Darkening white by 128 of 255 leaves 127.
    c.darken({0, 0, 120, 60}, 128);
    c.popClip();
  });
  EXPECT_EQ(inked(image), (Rect{15, 15, 31, 31}));
  EXPECT_NEAR(image.at(20, 20).g, 127, 1);
}

TEST(Canvas, TextStaysInsideItsRectangle) {
  constexpr Rect box{20, 10, 60, 30};
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "ñaña ";
  for (const auto format : {TextFormat::left, TextFormat::centred, TextFormat::right, TextFormat::wrapped}) {
    const Rect ink = inked(painted(96, [&](Canvas& c) { c.text(text, box, {}, black, format); }));
    EXPECT_FALSE(ink.empty());
    // The ink equals its intersection with the box only when it lies wholly inside.
    EXPECT_EQ(interseccion(ink, box), ink);
  }
}

TEST(Canvas, AmpersandsAndLineBreaksAreOrdinary) {
  painted(96, [](Canvas& c) {
    // Taken as a shortcut marker, the ampersand would add no width.
    EXPECT_GT(c.measure("a&b", {}), c.measure("ab", {}));
    EXPECT_EQ(c.measure("a\nb", {}), c.measure("a b", {}));
    EXPECT_EQ(c.measure("", {}), 0);
  });
}

TEST(Scale, FontsGoThroughWholePoints) {
  EXPECT_EQ(Scale(72).fontHeight(3), 6);
  EXPECT_EQ(Scale(72).fontHeight(10), 8);
  // 13 units are 9.75 points, rounded to 10, which are 20 pixels at 144 DPI.
  EXPECT_EQ(Scale(144).fontHeight(13), 20);
  EXPECT_EQ(Scale(144).aLogico(Point{300, -1}), (Point{200, 0}));
}

TEST(Scale, TheWindowFitsTheScreen) {
  EXPECT_EQ(tamanoClienteParaPantalla({1366, 768}, {16, 39}, Scale(96)), (Size{1350, 729}));
  EXPECT_EQ(tamanoClienteParaPantalla({1920, 1080}, {16, 39}, Scale(96)), (Size{1400, 900}));
  // The minimum size wins even where the screen is too small for it.
  EXPECT_EQ(tamanoClienteParaPantalla({1024, 600}, {16, 39}, Scale(96)), (Size{1080, 680}));
  // (1920 - 22) / 1.5 = 1265.3 and (1080 - 56) / 1.5 = 682.7, both cut down.
  EXPECT_EQ(tamanoClienteParaPantalla({1920, 1080}, {22, 56}, Scale(144)), (Size{1265, 682}));
}

}  // namespace
