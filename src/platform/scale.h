// Between logical pixels (96 dpi) and the device's, and the size and place of the main window.
#pragma once

#include "base/geometry.h"

namespace platform {

inline constexpr Size minimumWindow{1080, 680};
inline constexpr Size preferredWindow{1400, 900};

class Scale {
public:
  explicit constexpr Scale(int dpi = 96) : dpi_(dpi > 0 ? dpi : 96) {}

  constexpr int dpi() const { return dpi_; }

  // To the nearest device pixel.
  int toDevice(int value) const;
  Point toDevice(Point point) const;
  Size toDevice(Size size) const;
  Rect toDevice(Rect rect) const;

  // A clip's edges are truncated instead.
  Rect clipToDevice(Rect rect) const;

  // One device pixel for a hairline, at any scale.
  int penWidth(int width) const;

  // The character height of a text of `px` logical pixels, which goes through a whole number of points.
  int fontHeight(int px) const;

  // Truncated.
  int aLogico(int value) const;
  Point aLogico(Point point) const;
  Size aLogico(Size size) const;

  // To the nearest logical pixel.
  int measuredToLogical(int width) const;

private:
  int dpi_;
};

// The logical client size that fits a screen, given in device pixels like the window's frame.
Size tamanoClienteParaPantalla(Size screen, Size frame, Scale scale);

// Where a window goes to be centred, with its title bar on the screen.
Point centrarVentana(Size screen, Size window);

}  // namespace platform
