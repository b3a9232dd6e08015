/*
 * Converts between logical and device pixels in whole numbers, and uses that to size and centre
 * the main window. Shapes and measured text go to the nearest pixel, while clips and positions
 * coming back from the device are truncated. The two directions are therefore not exact inverses:
 * at 120 dpi, 1 becomes 1 and comes back as 0.
 */
#include "platform/scale.h"

#include <cstdint>

namespace platform {
namespace {

int truncated(std::int64_t value, int numerator, int denominator) {
  return static_cast<int>(value * numerator / denominator);
}

// Halves go away from zero.
int nearest(std::int64_t value, int numerator, int denominator) {
  // Doubling everything lets half a unit be added without fractions. At 120 dpi, 2 gives (480 +
  // 96) / 192 = 3, and -2 gives -3.
  return static_cast<int>((2 * value * numerator + (value < 0 ? -denominator : denominator)) / (2 * denominator));
}

}  // namespace

int Scale::toDevice(int value) const {
  return nearest(value, dpi_, 96);
}

Point Scale::toDevice(Point point) const {
  return {toDevice(point.x), toDevice(point.y)};
}

Size Scale::toDevice(Size size) const {
  return {toDevice(size.w), toDevice(size.h)};
}

Rect Scale::toDevice(Rect rect) const {
  // By its edges, so that rectangles that touch still touch.
  const Point from = toDevice(rect.origin());
  // At 120 dpi, the spans 0 to 2 and 2 to 4 become 0 to 3 and 3 to 5. Scaling each width alone
  // would make both 3 wide, and the second would end at 6.
  return {from.x, from.y, toDevice(rect.right()) - from.x, toDevice(rect.bottom()) - from.y};
}

Rect Scale::clipToDevice(Rect rect) const {
  const auto edge = [this](int value) { return truncated(value, dpi_, 96); };
  return {edge(rect.x), edge(rect.y), edge(rect.right()) - edge(rect.x), edge(rect.bottom()) - edge(rect.y)};
}

int Scale::penWidth(int width) const {
  return width <= 1 ? 1 : toDevice(width);
}

int Scale::fontHeight(int px) const {
  // Never below 6 points. At 96 dpi, 14 pixels become 11 points, and then 15 device pixels.
  const int points = std::max(nearest(px, 3, 4), 6);
  return nearest(points, dpi_, 72);
}

int Scale::aLogico(int value) const {
  return truncated(value, 96, dpi_);
}

Point Scale::aLogico(Point point) const {
  return {aLogico(point.x), aLogico(point.y)};
}

Size Scale::aLogico(Size size) const {
  return {aLogico(size.w), aLogico(size.h)};
}

int Scale::measuredToLogical(int width) const {
  return nearest(width, 96, dpi_);
}

Size tamanoClienteParaPantalla(Size screen, Size frame, Scale scale) {
  const auto fit = [&](int available, int extra, int minimum, int preferred) {
    // A screen size of zero or less counts as unknown and gives the preferred size. At 96 dpi and
    // with no frame, a width of 1280 is used as it is, while 800 is raised to 1080 even though it
    // does not fit.
    return available > 0 ? std::clamp(scale.aLogico(available - extra), minimum, preferred) : preferred;
  };
  return {fit(screen.w, frame.w, minimumWindow.w, preferredWindow.w),
          fit(screen.h, frame.h, minimumWindow.h, preferredWindow.h)};
}

Point centrarVentana(Size screen, Size window) {
  // A window larger than the screen starts at 0, so its top left corner stays visible.
  return {std::max((screen.w - window.w) / 2, 0), std::max((screen.h - window.h) / 2, 0)};
}

}  // namespace platform
