// A canvas that draws nothing and remembers the texts, with a metric that no installed font can change.
#pragma once

#include <string>
#include <vector>

#include "base/utf8.h"
#include "platform/canvas.h"

struct PaintedText {
  std::string text;
  Rect rect;
  platform::Font font;
  Color color;
};

class RecordingCanvas : public platform::Canvas {
public:
  std::vector<PaintedText> texts;

  // The texts keep the order of painting, on which Driver::choose relies to find the open list.
  void text(std::string_view text, Rect rect, platform::Font font, Color color, platform::TextFormat) override {
    texts.push_back({std::string(text), rect, font, color});
  }
  // Each code point is half the font size wide, so three characters at 14 pixels measure 3 * 14 /
  // 2 = 21. Halving last keeps odd sizes exact over pairs.
  int measure(std::string_view text, platform::Font font) override {
    return static_cast<int>(utf8::length(text)) * font.px / 2;
  }

  void fillRect(Rect, Color, int) override {}
  void strokeRect(Rect, Color, int, int) override {}
  void fillEllipse(Rect, Color) override {}
  void strokeEllipse(Rect, Color, int) override {}
  void polyline(std::span<const Point>, Color, int) override {}
  void gradient(Rect, Color, Color) override {}
  void darken(Rect, int) override {}
  void image(const Image&, Rect) override {}
  // Clips are ignored, so a text scrolled out of its clip is recorded too.
  void pushClip(Rect) override {}
  void popClip() override {}
};
