/*
 * Draws on a GDI device context from logical coordinates. A drawing call scales its geometry to
 * device pixels, selects the pen, brush or font it needs from the caches and then makes the GDI
 * call, so it does not depend on what an earlier call left selected. A `Surface` is a bitmap in
 * memory whose pixels can be read directly; it serves offscreen canvases, the darkening veil and
 * text measuring. Where an object cannot be made or selected, the figure is left out.
 */
#include "platform/windows/gdi_canvas.h"

#include <map>
#include <vector>

#include "platform/one_line.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

// Each object is made on first use and kept for good; a failure is not kept, so the next use tries again.
template <class Key, class Make>
HGDIOBJ cached(Key key, Make make) {
  // There is one map for each pair of template arguments. Each caller passes a lambda of its own
  // type, so fonts, brushes and pens never share a map, even if their keys look alike.
  static std::map<Key, Owned<HGDIOBJ, DeleteObject>> objects;
  auto& object = objects[key];
  if (!object) object.reset(make());
  return object.get();
}

HGDIOBJ fuente(int height, bool bold) {
  return cached(std::pair(height, bold), [&] {
    // The negative height asks for the height of the characters rather than of the whole line
    // cell.
    return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Segoe UI");
  });
}

HGDIOBJ pincel(Color color) {
  return cached(color.value, [&] { return CreateSolidBrush(color.value); });
}

HGDIOBJ pluma(Color color, int width) {
  return cached(std::pair(color.value, width), [&] {
    const LOGBRUSH brush{BS_SOLID, color.value, 0};
    // A cosmetic pen must be 1 wide; wider lines need a geometric pen, which also gives them round
    // ends and joins.
    const DWORD style = width == 1 ? PS_COSMETIC : PS_GEOMETRIC | PS_ENDCAP_ROUND | PS_JOIN_ROUND;
    return ExtCreatePen(style | PS_SOLID, width, &brush, 0, nullptr);
  });
}

const Surface& bitmapVelo() {
  // Nothing is painted on it: a new bitmap's pixels are zero, which is black. `darken` stretches
  // it over any size.
  static const Surface black({8, 8});
  return black;
}

BITMAPINFO topDownBitmap(Size size) {
  // The negative height puts the top row first, as `Image` has it. With 32 bits a pixel the rows
  // have no padding, so the pixels can be walked as one run.
  return {.bmiHeader = {sizeof(BITMAPINFOHEADER), size.w, -size.h, 1, 32, BI_RGB}};
}

TRIVERTEX vertex(LONG x, LONG y, Color color) {
  // GDI wants 16-bit channels: 0xFF becomes 0xFF00.
  const auto wide = [](int channel) { return static_cast<COLOR16>(channel << 8); };
  return {x, y, wide(color.red()), wide(color.green()), wide(color.blue()), 0};
}

UINT flagsOf(TextFormat format) {
  constexpr UINT line = DT_SINGLELINE | DT_VCENTER;
  switch (format) {
    case TextFormat::left: return line | DT_LEFT | DT_END_ELLIPSIS;
    // Without an ellipsis, a centred text that is too wide is cut at both sides.
    case TextFormat::centred: return line | DT_CENTER;
    case TextFormat::right: return line | DT_RIGHT | DT_END_ELLIPSIS;
    default: return DT_WORDBREAK;
  }
}

class GdiOffscreen final : public OffscreenCanvas {
public:
  GdiOffscreen(Size size, Scale scale) : surface_(scale.toDevice(size)), canvas_(surface_.dc(), scale) {
    // A new bitmap is black; the page starts out white.
    canvas_.fillRect({0, 0, size.w, size.h}, rgb(0xFFFFFF), 0);
  }

  Canvas& canvas() override { return canvas_; }
  Image snapshot() override { return surface_.snapshot(); }

private:
  // Declared before the canvas, which is built on its device context.
  Surface surface_;
  GdiCanvas canvas_;
};

}  // namespace

Surface::Surface(Size size) : size_(size), dc_(CreateCompatibleDC(nullptr)) {
  if (!dc_) return;
  const BITMAPINFO format = topDownBitmap(size);
  bitmap_.reset(CreateDIBSection(dc(), &format, DIB_RGB_COLORS, &pixels_, nullptr, 0));
  if (bitmap_) SelectObject(dc(), bitmap_.get());
}

Image Surface::snapshot() const {
  if (pixels_ == nullptr) return {};
  // GDI may still hold drawing calls in a batch; they must reach the bitmap before its memory is
  // read.
  GdiFlush();
  Image image(size_.w, size_.h);
  const auto* source = static_cast<const RGBQUAD*>(pixels_);
  for (Pixel& pixel : image.pixels) {
    pixel = {source->rgbRed, source->rgbGreen, source->rgbBlue};
    ++source;
  }
  return image;
}

void stretchImage(HDC dc, const Image& image, Rect rect, int mode) {
  std::vector<RGBQUAD> pixels;
  pixels.reserve(image.pixels.size());
  // RGBQUAD stores blue first, so the channels are reordered and not copied as a block.
  for (const Pixel pixel : image.pixels) pixels.push_back({pixel.b, pixel.g, pixel.r, 0});
  const BITMAPINFO format = topDownBitmap({image.width, image.height});
  SetStretchBltMode(dc, mode);
  StretchDIBits(dc, rect.x, rect.y, rect.w, rect.h, 0, 0, image.width, image.height, pixels.data(), &format,
                DIB_RGB_COLORS, SRCCOPY);
}

GdiCanvas::GdiCanvas(HDC dc, Scale scale) : dc_(dc), scale_(scale) {
  SetBkMode(dc_, TRANSPARENT);
}

RECT GdiCanvas::device(Rect rect) const {
  const Rect r = scale_.toDevice(rect);
  return {r.x, r.y, r.right(), r.bottom()};
}

// With a hairline of the same colour: without a pen, systems disagree on where a figure's far edges lie.
bool GdiCanvas::useBrush(Color color) {
  // The pen comes first because `usePen` selects the hollow brush; the other way round, figures
  // would not be filled.
  return usePen(color, 1) && SelectObject(dc_, pincel(color)) != nullptr;
}

bool GdiCanvas::usePen(Color color, int width) {
  // Keeps stroked rectangles and ellipses hollow.
  SelectObject(dc_, GetStockObject(NULL_BRUSH));
  return SelectObject(dc_, pluma(color, scale_.penWidth(width))) != nullptr;
}

bool GdiCanvas::useFont(Font font) {
  return SelectObject(dc_, fuente(scale_.fontHeight(font.px), font.bold)) != nullptr;
}

void GdiCanvas::fillRect(Rect rect, Color color, int radius) {
  if (rect.empty() || !useBrush(color)) return;
  const RECT r = device(rect);
  // RoundRect takes the width and height of the corner's ellipse, hence twice the radius: 4 gives
  // 8 before scaling.
  const int corner = scale_.toDevice(2 * radius);
  if (radius > 0) {
    RoundRect(dc_, r.left, r.top, r.right, r.bottom, corner, corner);
  } else {
    // Uses the brush alone, without the pen, and leaves out the right and bottom edges, so
    // rectangles that touch do not overlap.
    PatBlt(dc_, r.left, r.top, r.right - r.left, r.bottom - r.top, PATCOPY);
  }
}

void GdiCanvas::fillEllipse(Rect box, Color color) {
  const RECT r = device(box);
  if (!box.empty() && useBrush(color)) Ellipse(dc_, r.left, r.top, r.right, r.bottom);
}

void GdiCanvas::strokeRect(Rect rect, Color color, int radius, int width) {
  const RECT r = device(rect);
  const int corner = scale_.toDevice(2 * std::max(radius, 0));
  if (!rect.empty() && usePen(color, width)) RoundRect(dc_, r.left, r.top, r.right, r.bottom, corner, corner);
}

void GdiCanvas::strokeEllipse(Rect box, Color color, int width) {
  const RECT r = device(box);
  if (!box.empty() && usePen(color, width)) Ellipse(dc_, r.left, r.top, r.right, r.bottom);
}

void GdiCanvas::polyline(std::span<const Point> points, Color color, int width) {
  std::vector<POINT> path;
  path.reserve(points.size());
  for (const Point point : points) path.push_back({scale_.toDevice(point.x), scale_.toDevice(point.y)});
  if (usePen(color, width)) Polyline(dc_, path.data(), static_cast<int>(path.size()));
}

void GdiCanvas::gradient(Rect rect, Color top, Color bottom) {
  const RECT r = device(rect);
  TRIVERTEX corners[] = {vertex(r.left, r.top, top), vertex(r.right, r.bottom, bottom)};
  // The two numbers index `corners`: the upper left and the lower right vertex. If the call fails,
  // the area is filled with the top colour alone.
  GRADIENT_RECT mesh{0, 1};
  if (!GradientFill(dc_, corners, 2, &mesh, 1, GRADIENT_FILL_RECT_V)) fillRect(rect, top, 0);
}

void GdiCanvas::darken(Rect rect, int opacity) {
  const Surface& veil = bitmapVelo();
  const Rect r = scale_.toDevice(rect);
  // `opacity` runs from 0, no change, to 255, black. At 102 a channel of 200 becomes 200 * 153 /
  // 255 = 120.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(opacity), 0};
  if (veil) AlphaBlend(dc_, r.x, r.y, r.w, r.h, veil.dc(), 0, 0, veil.size().w, veil.size().h, blend);
}

void GdiCanvas::image(const Image& image, Rect rect) {
  if (!image.empty()) stretchImage(dc_, image, scale_.toDevice(rect), COLORONCOLOR);
}

void GdiCanvas::text(std::string_view text, Rect rect, Font font, Color color, TextFormat format) {
  if (rect.empty() || !useFont(font)) return;
  const std::wstring wide = format == TextFormat::wrapped ? widen(text) : widen(oneLine(text));
  RECT box = device(rect);
  SetTextColor(dc_, color.value);
  // DT_EDITCONTROL leaves out a last line that would be only partly visible, and DT_NOPREFIX draws
  // "&" as it stands.
  DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &box, flagsOf(format) | DT_EDITCONTROL | DT_NOPREFIX);
}

int GdiCanvas::measure(std::string_view text, Font font) {
  // Flattens the text just as `text` does for its one-line formats, so the width fits what will be
  // drawn.
  const std::wstring wide = widen(oneLine(text));
  RECT box{};
  if (wide.empty() || !useFont(font)) return 0;
  DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &box, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
  return scale_.measuredToLogical(box.right);
}

void GdiCanvas::pushClip(Rect rect) {
  // An empty rectangle clips everything away. Intersecting means that a nested clip can only
  // narrow the one around it.
  const Rect clip = rect.empty() ? Rect{} : scale_.clipToDevice(rect);
  SaveDC(dc_);
  IntersectClipRect(dc_, clip.x, clip.y, clip.right(), clip.bottom());
}

void GdiCanvas::popClip() {
  // Undoes the latest `pushClip`, so the two must come in pairs. It also brings back the pen,
  // brush, font and text colour of that moment.
  RestoreDC(dc_, -1);
}

std::unique_ptr<OffscreenCanvas> makeOffscreenCanvas(Size size, int dpi) {
  return std::make_unique<GdiOffscreen>(size, Scale(dpi));
}

}  // namespace platform
