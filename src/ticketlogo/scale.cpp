#include "ticketlogo/scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numbers.h"

namespace ticketlogo {
namespace {

constexpr double kernelSupport = 2;

double catmullRom(double distance) {
  const double t = std::abs(distance);
  if (t < 1) return (1.5 * t - 2.5) * t * t + 1;
  if (t < kernelSupport) return ((-0.5 * t + 2.5) * t - 4) * t + 2;
  return 0;
}

// The run of source pixels that make one scaled pixel along one axis. The weights add up to 1.
struct Taps {
  int first = 0;
  std::vector<double> weights;
};

Taps tapsFor(int position, int sourceLength, int scaledLength) {
  const double step = static_cast<double>(sourceLength) / scaledLength;
  // When reducing, the kernel widens so that every source pixel counts and thin lines do not vanish.
  const double stretch = std::max(step, 1.0);
  const double centre = (position + 0.5) * step - 0.5;
  const int last = std::min(toInt(std::floor(centre + kernelSupport * stretch)), sourceLength - 1);

  Taps taps{.first = std::max(toInt(std::ceil(centre - kernelSupport * stretch)), 0)};
  double total = 0;
  for (int at = taps.first; at <= last; ++at) total += taps.weights.emplace_back(catmullRom((at - centre) / stretch));
  for (double& weight : taps.weights) weight /= total;
  return taps;
}

// How much of each colour a pixel takes away from white paper. A transparent pixel takes none.
struct Ink {
  double r = 0;
  double g = 0;
  double b = 0;

  void add(Ink other, double weight) {
    r += other.r * weight;
    g += other.g * weight;
    b += other.b * weight;
  }
};

Ink inkOf(Pixel pixel) {
  const double opacity = pixel.a * (1.0 / 255);
  return {(255 - pixel.r) * opacity, (255 - pixel.g) * opacity, (255 - pixel.b) * opacity};
}

Pixel onPaper(Ink ink) {
  const auto left = [](double taken) { return static_cast<std::uint8_t>(std::clamp(toInt(255.5 - taken), 0, 255)); };
  return {left(ink.r), left(ink.g), left(ink.b)};
}

std::vector<Ink> blendRows(const Image& source, const Taps& rows) {
  std::vector<Ink> blend(source.width);
  for (int y = rows.first; const double weight : rows.weights) {
    for (int x = 0; x < source.width; ++x) blend[x].add(inkOf(source.at(x, y)), weight);
    ++y;
  }
  return blend;
}

Ink blendColumns(const std::vector<Ink>& row, const Taps& columns) {
  Ink blend;
  for (int x = columns.first; const double weight : columns.weights) blend.add(row[x++], weight);
  return blend;
}

}  // namespace

Image scaleOverWhite(const Image& source, Size size) {
  std::vector<Taps> columns;
  for (int x = 0; x < size.w; ++x) columns.push_back(tapsFor(x, source.width, size.w));

  Image scaled(size.w, size.h);
  for (int y = 0; y < size.h; ++y) {
    const std::vector<Ink> row = blendRows(source, tapsFor(y, source.height, size.h));
    for (int x = 0; x < size.w; ++x) scaled.at(x, y) = onPaper(blendColumns(row, columns[x]));
  }
  return scaled;
}

}  // namespace ticketlogo
