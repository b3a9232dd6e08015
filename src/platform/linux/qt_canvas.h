// The canvas over QPainter. Like GDI's, it smooths text and nothing else.
#pragma once

#include <QPainter>

#include "platform/canvas.h"
#include "platform/scale.h"

namespace platform {

// The painter stays open on the device for the canvas's whole life, so the device must outlive the
// canvas. Each `pushClip` needs its own `popClip`, since the pair saves and restores the painter's
// entire state, pen and font included.
class QtCanvas final : public Canvas {
public:
  QtCanvas(QPaintDevice& device, Scale scale) : painter_(&device), scale_(scale) {}

  void fillRect(Rect rect, Color color, int radius) override;
  void strokeRect(Rect rect, Color color, int radius, int width) override;
  void fillEllipse(Rect box, Color color) override;
  void strokeEllipse(Rect box, Color color, int width) override;
  void polyline(std::span<const Point> points, Color color, int width) override;
  void gradient(Rect rect, Color top, Color bottom) override;
  void darken(Rect rect, int opacity) override;
  void image(const Image& image, Rect rect) override;
  void text(std::string_view text, Rect rect, Font font, Color color, TextFormat format) override;
  int measure(std::string_view text, Font font) override;
  void pushClip(Rect rect) override;
  void popClip() override;

private:
  QRect device(Rect rect) const;
  // Takes device pixels, unlike the public methods. Neither radius may exceed half its side.
  void fillRounded(QRect rect, QColor color, double radiusX, double radiusY);
  // The pen stays set on the painter, so each outline chooses its own before drawing.
  void usePen(Color color, int width);

  QPainter painter_;
  Scale scale_;
};

}  // namespace platform
