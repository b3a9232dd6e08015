// What the program paints on. Every measure is in logical pixels (96 dpi); the canvas scales them to its device.
// A shape or a text that the system refuses is skipped, and painting goes on.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "base/image.h"

namespace platform {

struct Font {
  int px = 13;
  bool bold = false;

  friend constexpr auto operator<=>(Font, Font) = default;
};

enum class TextFormat {
  left,     // one line, centred vertically, ending in an ellipsis when it does not fit
  centred,  // one line, centred both ways, clipped at both sides
  right,    // like `left`, against the right edge
  wrapped,  // broken between words from the top-left corner; only whole lines are drawn
};

class Canvas {
public:
  virtual ~Canvas() = default;

  // A radius of 0 or less gives square corners. A width of 1 or less is one device pixel at any scale.
  virtual void fillRect(Rect rect, Color color, int radius) = 0;
  virtual void strokeRect(Rect rect, Color color, int radius, int width) = 0;
  virtual void fillEllipse(Rect box, Color color) = 0;
  virtual void strokeEllipse(Rect box, Color color, int width) = 0;
  virtual void polyline(std::span<const Point> points, Color color, int width) = 0;
  virtual void gradient(Rect rect, Color top, Color bottom) = 0;

  // Lays black over what is painted, at an opacity from 0 to 255.
  virtual void darken(Rect rect, int opacity) = 0;

  // Stretches an opaque image over the rectangle, without smoothing.
  virtual void image(const Image& image, Rect rect) = 0;

  // "&" is an ordinary character. Outside `wrapped`, a line break is a blank.
  virtual void text(std::string_view text, Rect rect, Font font, Color color, TextFormat format) = 0;
  virtual int measure(std::string_view text, Font font) = 0;

  // Clips nest: each narrows the one before it until it is popped.
  virtual void pushClip(Rect rect) = 0;
  virtual void popClip() = 0;
};

// The window's own kind of canvas, painting into memory. It needs no display.
class OffscreenCanvas {
public:
  virtual ~OffscreenCanvas() = default;

  virtual Canvas& canvas() = 0;
  virtual Image snapshot() = 0;
};

// `size` is logical; the picture is `dpi` / 96 times as large.
std::unique_ptr<OffscreenCanvas> makeOffscreenCanvas(Size size, int dpi = 96);

}  // namespace platform
