// The canvas over GDI, and the memory it paints into.
#pragma once

#include <windows.h>

#include "platform/canvas.h"
#include "platform/scale.h"
#include "platform/windows/owned.h"

namespace platform {

using OwnedFont = Owned<HFONT, DeleteObject>;

// A bitmap of 32 bits a pixel, black when new, with a device context of its own.
class Surface {
public:
  explicit Surface(Size size);

  explicit operator bool() const { return pixels_ != nullptr; }
  HDC dc() const { return dc_.get(); }
  Size size() const { return size_; }
  Image snapshot() const;

private:
  Size size_;
  void* pixels_ = nullptr;
  Owned<HBITMAP, DeleteObject> bitmap_;
  Owned<HDC, DeleteDC> dc_;  // after the bitmap, so that it lets go of it first
};

// Stretches an opaque image over a rectangle in device pixels. `mode` is COLORONCOLOR or HALFTONE.
void stretchImage(HDC dc, const Image& image, Rect rect, int mode);

class GdiCanvas final : public Canvas {
public:
  GdiCanvas(HDC dc, Scale scale);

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
  // Each answers false when the system would not make the object.
  bool useBrush(Color color);
  bool usePen(Color color, int width);
  bool useFont(Font font);

  RECT device(Rect rect) const;

  HDC dc_;
  Scale scale_;
};

}  // namespace platform
