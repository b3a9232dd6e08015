/*
 * Checks how a picture becomes a raster of printer dots: its size and margin on the paper, the
 * choice of black dots, the bytes of the print command and the scaling beneath them. Preview()
 * turns a raster back into pixels, so most expectations compare or count plain black and white.
 * The last tests go through a real file, with its format, paper width and error messages.
 */
#include "ticketlogo/logo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/process.h"
#include "ticketlogo/scale.h"

namespace {

using namespace ticketlogo;
using namespace std::string_literals;

constexpr Pixel black{0, 0, 0};
constexpr Pixel white{255, 255, 255};

Pixel grey(std::uint8_t level) {
  return {level, level, level};
}

long blackDots(const Image& image, Tramado tramado) {
  return std::ranges::count(Preview(Rasterizar(image, 576, tramado).value()).pixels, black);
}

TEST(Logo, FillsThePaperOrTheHeightAndIsCentred) {
  // The logo leaves at least 16 dots on each side and is at most 240 high. On 576 dots, 100x50
  // meets the height first: 480x240, with a margin of (576 - 480) / 2 = 48. A side never shrinks
  // to nothing, so 1x1000 stays 1 wide. Asking for 71 dots gives 64, but asking for 63 gives 384.
  const struct {
    Size source;
    int askedDots, dots;
    Size logo;
    int margin;
  } cases[] = {
      {{100, 50}, 576, 576, {480, 240}, 48},  {{100, 50}, 384, 384, {352, 176}, 16},
      {{1000, 100}, 384, 384, {352, 35}, 16}, {{1, 1000}, 576, 576, {1, 240}, 287},
      {{704, 5}, 63, 384, {352, 3}, 16},      {{10, 10}, 71, 64, {32, 32}, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.source.w << "x" << c.source.h << " on " << c.askedDots);
    const Raster raster = Rasterizar(Image(c.source.w, c.source.h, black), c.askedDots, Tramado::no).value();
    EXPECT_EQ((Size{raster.AnchoLogo, raster.AltoLogo}), c.logo);
    EXPECT_EQ((Size{raster.OrigenAncho, raster.OrigenAlto}), c.source);
    EXPECT_EQ(raster.X0, c.margin);

    Image expected(c.dots, c.logo.h, white);
    for (int y = 0; y < c.logo.h; ++y) std::fill_n(&expected.at(c.margin, y), c.logo.w, black);
    EXPECT_TRUE(Preview(raster) == expected);
  }
  EXPECT_EQ(Rasterizar({}, 576, Tramado::no).error(), "la imagen del logo está vacía");
}

TEST(Logo, PrintsWhatIsDarkOnWhitePaper) {
  // Without dithering the limit falls between 127 and 128. With it, both greys blacken half of the
  // dots. Transparency counts as white paper: black at alpha 64 prints a quarter, 16 of 64.
  const struct {
    Pixel colour;
    int plain, dithered;  // black dots out of 64
  } cases[] = {
      {black, 64, 64},       {white, 0, 0},        {grey(128), 0, 32},   {grey(127), 64, 32},
      {{255, 0, 0}, 64, 45}, {{0, 255, 0}, 0, 26}, {{0, 0, 0, 0}, 0, 0}, {{0, 0, 0, 64}, 0, 16},
  };
  // The 3x3 picture grows to 240x240, which is 900 tiles of 64 dots, so the dithered grey(128)
  // must give 32 * 900 = 28800 black dots.
  constexpr int tiles = 240 * 240 / 64;
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(blackDots(Image(3, 3, c.colour), Tramado::no), c.plain * tiles);
    EXPECT_EQ(blackDots(Image(3, 3, c.colour), Tramado::si), c.dithered * tiles);
  }
}

TEST(Logo, TheCommandHoldsRowsOfDotsDitheredFromThePicturesOwnCorner) {
  // 6 dots wide on a paper of 64 leaves a margin of 29. This grey prints the matrix's entries from 48 up.
  const std::string command = Escpos(Rasterizar(Image(6, 240, grey(191)), 64, Tramado::si).value());
  ASSERT_EQ(command.size(), 8u + 8 * 240);
  // After the three command bytes and the mode come the width in bytes, 8, and the height in rows,
  // 0xF0 = 240, each with its low byte first.
  EXPECT_EQ(command.substr(0, 8), "\x1D\x76\x30\0\x08\0\xF0\0"s);
  // The second row. 0x05 in the fourth byte sets dots 29 and 31, and 0x40 in the fifth sets dot
  // 33: columns 0, 2 and 4 of the picture once the margin of 29 is taken off.
  EXPECT_EQ(command.substr(16, 8), "\0\0\0\x05\x40\0\0\0"s);
  EXPECT_EQ(command.substr(8, 8), std::string(8, '\0'));
}

TEST(Scale, EnlargesAlongACatmullRomCurve) {
  Image step(6, 1, grey(64));
  std::fill_n(&step.at(3, 0), 3, grey(192));
  // A quarter of a pixel off, the weights are -9, 111, 29 and -3 over 128.
  const std::vector expected{grey(64),  grey(64),  grey(64),  grey(61),  grey(55),  grey(90),
                             grey(166), grey(201), grey(195), grey(192), grey(192), grey(192)};
  EXPECT_EQ(scaleOverWhite(step, {12, 1}).pixels, expected);
}

TEST(Scale, ReducingAveragesFineDetailInsteadOfSkippingIt) {
  Image stripes(1, 90, white);
  for (int y = 0; y < 90; y += 3) stripes.at(0, y) = black;
  // Each result covers nine rows, three of them black, so the mean is 255 * 6 / 9 = 170. Picking
  // single rows would give 0 or 255.
  EXPECT_NEAR(scaleOverWhite(stripes, {1, 10}).at(0, 5).g, 170, 1);
}

class LogoFile : public testing::Test {
protected:
  ~LogoFile() override { platform::removeFile(path); }

  Result<Raster> rasterOf(std::string_view contents, int paper = 80) {
    EXPECT_TRUE(platform::writeFile(path, contents, platform::Readers::owner));
    // The spaces around the path must be trimmed for the file to be found.
    return DeArchivo(" " + path + " ", paper, Tramado::no);
  }

  // The process number keeps test processes that run at once from sharing a file. The ending says
  // JPEG although PNG data is written, so a format taken from the name would show.
  const std::string path = testing::TempDir() + "logo-" + std::to_string(platform::processId()) + ".jpg";
  const std::string png = platform::encodePng(Image(100, 50, black)).value();
};

TEST_F(LogoFile, OnlyPaperOf58IsNarrowAndTheContentsNameTheFormat) {
  for (const auto& [paper, dots] : {std::pair{58, 384}, {80, 576}, {70, 576}, {0, 576}}) {
    const Raster raster = rasterOf(png, paper).value();
    EXPECT_EQ(raster.AnchoPapel, dots);
    EXPECT_EQ(raster.Formato, "png");
  }
}

TEST_F(LogoFile, EachFailureHasItsMessage) {
  EXPECT_EQ(DeArchivo(" ", 80, Tramado::no).error(), "no hay archivo de logo configurado");
  EXPECT_EQ(DeArchivo("/no/existe/peña.png", 80, Tramado::no).error(), "no se pudo leer el logo «peña.png»");
  EXPECT_EQ(rasterOf("").error(), "el archivo del logo está vacío");
  // Bytes 16 to 23 of a PNG hold its width and height, here both set to 65536. The data behind
  // them no longer fits, and the answer is the same message as for plain text or a file cut short.
  const std::string huge = std::string(png).replace(16, 8, "\0\1\0\0\0\1\0\0"s);
  for (const std::string& contents : {"hola"s, png.substr(0, png.size() - 20), huge}) {
    EXPECT_EQ(rasterOf(contents).error(), "el archivo del logo no es una imagen válida (PNG, JPG, GIF o BMP)");
  }
}

}  // namespace
