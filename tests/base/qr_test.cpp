/*
 * Encodes texts of chosen lengths as QR images and has the external zbarimg program read them
 * back, so the encoder is not judged by its own logic. The inked area is measured as well, which
 * reveals the version used, since each version has its own number of modules.
 */
#include "base/qr.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "base/geometry.h"

namespace {

// The bytes that each version holds at level M, as the standard lists them.
constexpr int capacities[] = {14,   26,   42,   62,   84,   106,  122,  152,  180,  213,  251,  287,  331,  362,
                              412,  450,  504,  560,  624,  666,  711,  779,  857,  911,  997,  1059, 1125, 1190,
                              1264, 1370, 1452, 1538, 1628, 1722, 1809, 1911, 1989, 2099, 2213, 2331};

std::string textOf(int length) {
  std::string text;
  // Seeded by the length, so a failing case repeats exactly. The characters run from '!' to '~'
  // (33 + 93 = 126), with no space or line break that could get lost in the output.
  for (unsigned state = length; std::ssize(text) < length; state = state * 1664525 + 1013904223) {
    text += static_cast<char>('!' + (state >> 16) % 94);
  }
  return text;
}

std::string scannedByZbar(const Image& image) {
  // The process number keeps test processes running side by side from overwriting each other's
  // image.
  const std::string path = testing::TempDir() + "corvandex-qr-" + std::to_string(getpid()) + ".pgm";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fprintf(file, "P5 %d %d 255\n", image.width, image.height);
  for (const Pixel pixel : image.pixels) std::fputc(pixel.g, file);
  std::fclose(file);

  std::FILE* zbar =
      popen(("zbarimg -q --nodbus --raw --oneshot -Sdisable -Sqrcode.enable -Sbinary " + path).c_str(), "r");
  // Larger than the longest text, 2331 bytes, so one read is enough.
  std::string text(4096, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), zbar));
  pclose(zbar);
  std::remove(path.c_str());
  return text;
}

// From the outer corners of the three finders.
Rect inkedArea(const Image& image) {
  Point low{image.width, image.height};
  Point high;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y) == Pixel{255, 255, 255}) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x), std::max(high.y, y)};
    }
  }
  // Both corners are inked pixels, so the size needs the extra one.
  return {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

TEST(Qr, EachVersionIsChosenForItsLengthsAndReadsBack) {
  for (int version = 1; version <= 40; ++version) {
    const int modules = 17 + 4 * version;
    // The 8 leaves a blank margin of four modules on each side, and modules are whole pixels.
    // Version 1 has 21 modules: 280 / 29 gives 9 pixels each, 189 in all. Version 40 has 177, at
    // one pixel each.
    const int extent = modules * (280 / (modules + 8));
    // One byte more than the previous version holds, such as 15 for version 2, is the first length
    // that needs this one.
    const int shortest = version == 1 ? 1 : capacities[version - 2] + 1;
    for (const int length : {shortest, capacities[version - 1]}) {
      SCOPED_TRACE(testing::Message() << "version " << version << ", " << length << " bytes");
      const auto image = qr::image(textOf(length));
      ASSERT_TRUE(image);
      EXPECT_EQ((Size{image->width, image->height}), (Size{280, 280}));
      EXPECT_EQ(inkedArea(*image), (Rect{0, 0, 280, 280}.centred({extent, extent})));
      EXPECT_TRUE(scannedByZbar(*image) == textOf(length));
    }
  }
}

TEST(Qr, BytesBeyondAsciiTravelUnchanged) {
  EXPECT_EQ(scannedByZbar(qr::image("Peña · 12 €").value()), "Peña · 12 €");
}

TEST(Qr, RefusesWhatTheLargestVersionCannotHold) {
  // One byte more than version 40 holds.
  EXPECT_FALSE(qr::image(textOf(2332)));
}

}  // namespace
