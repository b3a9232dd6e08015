/*
 * Draws logical shapes and text through QPainter, on a widget or into an image in memory.
 * Coordinates pass through the canvas's scale first, and the painter then works in device pixels.
 * For text, `fuente` finds the typeface for a height and weight, the typeface returns a line
 * already laid out, and the canvas places it. Measuring uses the same lines, so widths agree with
 * what is drawn. All canvases share the typefaces without a lock, so drawing and measuring belong
 * to one thread.
 */
#include "platform/linux/qt_canvas.h"

#include <QFontMetrics>
#include <QStaticText>
#include <QVarLengthArray>
#include <cmath>
#include <map>

#include "platform/linux/qt.h"
#include "platform/one_line.h"

namespace platform {
namespace {

QColor toQt(Color color) {
  return {color.red(), color.green(), color.blue()};
}

struct Line {
  QStaticText glyphs;
  int width = 0;
};

// A font at one size, and the lines lately laid out in it: laying out costs far more than drawing.
class Typeface {
public:
  Typeface(int height, bool bold) : font(makeFont(height, bold)), metrics(font) {}

  const Line& whole(std::string_view text) { return line(text, unlimited); }

  // Ends in an ellipsis when it is wider than `room`.
  const Line& fitted(std::string_view text, int room) {
    const Line& full = whole(text);
    return full.width <= room ? full : line(text, room);
  }

  // Declared before `metrics`, which is built from it: members are initialised in this order.
  const QFont font;
  const QFontMetrics metrics;

private:
  static constexpr int unlimited = -1;
  static constexpr std::size_t mostLines = 600;

  static QFont makeFont(int height, bool bold) {
    QFont made(QStringList{"Segoe UI", "Open Sans"});
    made.setPixelSize(height);
    made.setBold(bold);
    made.setKerning(false);
    made.setHintingPreference(QFont::PreferFullHinting);
    return made;
  }

  const Line& line(std::string_view text, int room) {
    // The map is emptied before the insertion, never after it, so the line returned is valid until
    // the next call. That next call may empty the map, so a caller must not keep a line across it.
    if (lines_.size() > mostLines) lines_.clear();
    const auto [entry, isNew] = lines_.try_emplace({room, oneLine(text)});
    if (isNew) {
      QString shown = platform::toQt(entry->first.second);
      if (room != unlimited) shown = metrics.elidedText(shown, Qt::ElideRight, room);
      // The width is taken after the cut, so it counts the ellipsis and not the text that was
      // dropped.
      entry->second = {QStaticText(shown), metrics.horizontalAdvance(shown)};
      // Left to itself, QStaticText guesses the format and would read text that looks like tags as
      // markup.
      entry->second.glyphs.setTextFormat(Qt::PlainText);
    }
    return entry->second;
  }

  std::map<std::pair<int, std::string>, Line> lines_;
};

// The key is the device height, so fonts of different logical sizes or scales that come to the
// same height share one typeface and its lines.
Typeface& fuente(Font font, Scale scale) {
  static auto& typefaces = *new std::map<std::pair<int, bool>, Typeface>;  // never torn down after Qt
  const int height = scale.fontHeight(font.px);
  return typefaces.try_emplace({height, font.bold}, height, font.bold).first->second;
}

class QtOffscreen final : public OffscreenCanvas {
public:
  QtOffscreen(Size size, Scale scale) : pixels_(blank(scale.toDevice(size))), canvas_(pixels_, scale) {}

  Canvas& canvas() override { return canvas_; }

  Image snapshot() override {
    const QImage rgba = pixels_.convertToFormat(QImage::Format_RGBA8888);
    Image image(rgba.width(), rgba.height());
    // One block is enough, because rows of four-byte pixels have no padding between them.
    std::copy_n(reinterpret_cast<const Pixel*>(rgba.constBits()), image.pixels.size(), image.pixels.begin());
    return image;
  }

private:
  static QImage blank(Size size) {
    QImage image(size.w, size.h, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, so it is filled before anything is drawn.
    image.fill(Qt::white);
    return image;
  }

  // Must stay before `canvas_`, whose painter opens on it when built and has to end before the
  // image is destroyed.
  QImage pixels_;
  QtCanvas canvas_;
};

}  // namespace

QRect QtCanvas::device(Rect rect) const {
  const Rect r = scale_.toDevice(rect);
  return {r.x, r.y, r.w, r.h};
}

// Row by row, which is several times faster than filling a path.
void QtCanvas::fillRounded(QRect rect, QColor color, double radiusX, double radiusY) {
  // The number of rows that curve at each end. With both radii at 4, the insets from the outermost
  // row inwards are 2, 1, 0 and 0. A radius below one gives no rows, so nothing is divided by
  // zero.
  const int rows = static_cast<int>(radiusY);
  for (int row = 0; row < rows; ++row) {
    const double rise = (radiusY - row - 0.5) / radiusY;
    const int inset = static_cast<int>(std::lround(radiusX * (1 - std::sqrt(1 - rise * rise))));
    // Each inset serves a row at the top and its mirror at the bottom; QRect's bottom() is the
    // last row inside the rectangle.
    for (const int y : {rect.top() + row, rect.bottom() - row}) {
      painter_.fillRect(rect.left() + inset, y, rect.width() - 2 * inset, 1, color);
    }
  }
  // What lies between the curved ends. An ellipse 8 high has 4 rows at each end and nothing left,
  // while one 7 high has 3 at each end and one full row in the middle.
  if (rect.height() > 2 * rows) painter_.fillRect(rect.adjusted(0, rows, 0, -rows), color);
}

void QtCanvas::usePen(Color color, int width) {
  painter_.setPen(QPen(toQt(color), scale_.penWidth(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void QtCanvas::fillRect(Rect rect, Color color, int radius) {
  if (rect.empty()) return;
  const QRect area = device(rect);
  const double corner = scale_.toDevice(std::max(radius, 0));
  // Each axis is capped at half its side, so the curved ends never overlap. At 96 dpi, a 40 by 10
  // rectangle with radius 20 gets radii of 20 and 5.
  fillRounded(area, toQt(color), std::min(corner, area.width() / 2.0), std::min(corner, area.height() / 2.0));
}

void QtCanvas::strokeRect(Rect rect, Color color, int radius, int width) {
  if (rect.empty()) return;
  const int corner = scale_.toDevice(std::max(radius, 0));
  usePen(color, width);
  // Without smoothing, a one-pixel outline falls one pixel beyond the right and bottom of the
  // rectangle given, so the rectangle is shrunk to keep it inside.
  painter_.drawRoundedRect(device(rect).adjusted(0, 0, -1, -1), corner, corner);
}

void QtCanvas::fillEllipse(Rect box, Color color) {
  const QRect area = device(box);
  if (!box.empty()) fillRounded(area, toQt(color), area.width() / 2.0, area.height() / 2.0);
}

void QtCanvas::strokeEllipse(Rect box, Color color, int width) {
  if (box.empty()) return;
  usePen(color, width);
  painter_.drawEllipse(device(box).adjusted(0, 0, -1, -1));
}

void QtCanvas::polyline(std::span<const Point> points, Color color, int width) {
  QVarLengthArray<QPoint, 16> path;
  for (const Point point : points) path.append({scale_.toDevice(point.x), scale_.toDevice(point.y)});
  usePen(color, width);
  painter_.drawPolyline(path.data(), static_cast<int>(path.size()));
}

void QtCanvas::gradient(Rect rect, Color top, Color bottom) {
  const QRect area = device(rect);
  QLinearGradient shade(area.topLeft(), area.bottomLeft());
  shade.setColorAt(0, toQt(top));
  shade.setColorAt(1, toQt(bottom));
  painter_.fillRect(area, shade);
}

void QtCanvas::darken(Rect rect, int opacity) {
  painter_.fillRect(device(rect), QColor(0, 0, 0, opacity));
}

void QtCanvas::image(const Image& image, Rect rect) {
  if (!image.empty()) painter_.drawImage(device(rect), viewOf(image));
}

void QtCanvas::text(std::string_view text, Rect rect, Font font, Color color, TextFormat format) {
  if (rect.empty()) return;
  Typeface& typeface = fuente(font, scale_);
  const int lineHeight = typeface.metrics.height();
  QRect box = device(rect);
  painter_.setFont(typeface.font);
  painter_.setPen(toQt(color));

  if (format == TextFormat::wrapped) {
    box.setHeight(std::max(box.height() / lineHeight, 1) * lineHeight);
    painter_.drawText(box, Qt::TextWordWrap, platform::toQt(text));
    return;
  }

  const Line& line = format == TextFormat::centred ? typeface.whole(text) : typeface.fitted(text, box.width());
  const int spare = box.width() - line.width;
  const int indent = format == TextFormat::left ? 0 : format == TextFormat::right ? spare : spare / 2;
  const bool overflows = spare < 0;
  if (overflows) pushClip(rect);
  painter_.drawStaticText(box.left() + indent, box.top() + (box.height() - lineHeight) / 2, line.glyphs);
  if (overflows) popClip();
}

int QtCanvas::measure(std::string_view text, Font font) {
  return scale_.measuredToLogical(fuente(font, scale_).whole(text).width);
}

void QtCanvas::pushClip(Rect rect) {
  const Rect clip = scale_.clipToDevice(rect);
  painter_.save();
  // A clip can only shrink the one already in force, and a negative size becomes an empty clip.
  // The state saved just before is what `popClip` brings back.
  painter_.setClipRect(clip.x, clip.y, std::max(clip.w, 0), std::max(clip.h, 0), Qt::IntersectClip);
}

void QtCanvas::popClip() {
  painter_.restore();
}

std::unique_ptr<OffscreenCanvas> makeOffscreenCanvas(Size size, int dpi) {
  // Fonts need the application object, so Qt has to be started before anything is drawn or
  // measured.
  startQt(Output::memory);
  return std::make_unique<QtOffscreen>(size, Scale(dpi));
}

}  // namespace platform
