/*
 * Turns a logo file into the one-bit raster a receipt printer takes, and into the bytes that print
 * it. The file is read, decoded, scaled to fit between the paper's margins, and reduced to dots
 * row by row. The printer command and the on-screen preview both read the same raster, so the
 * preview shows the dots that will be printed. Failures come back as messages for the user.
 */
#include "ticketlogo/logo.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/files.h"
#include "ticketlogo/scale.h"

namespace ticketlogo {
namespace {

constexpr int narrowPaperDots = 384;
constexpr int widePaperDots = 576;
constexpr int fewestPaperDots = 64;
constexpr int bothMargins = 32;
constexpr int tallestLogo = 240;

constexpr Pixel black{0, 0, 0};
constexpr Pixel white{255, 255, 255};

constexpr int bayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},     //
    {48, 16, 56, 24, 50, 18, 58, 26},  //
    {12, 44, 4, 36, 14, 46, 6, 38},    //
    {60, 28, 52, 20, 62, 30, 54, 22},  //
    {3, 35, 11, 43, 1, 33, 9, 41},     //
    {51, 19, 59, 27, 49, 17, 57, 25},  //
    {15, 47, 7, 39, 13, 45, 5, 37},    //
    {63, 31, 55, 23, 61, 29, 53, 21},
};

auto notAnImage() {
  return fail("el archivo del logo no es una imagen válida (PNG, JPG, GIF o BMP)");
}

Size fitted(const Image& image, Size room) {
  // The smaller ratio keeps the proportions, and small images are enlarged. In a room of 544 by
  // 240, an 800 by 400 image scales by 0.6 to 480 by 240. The clamp keeps a very thin image at
  // least one dot high or wide.
  const double scale = std::min(static_cast<double>(room.w) / image.width, static_cast<double>(room.h) / image.height);
  return {std::clamp(toInt(std::round(image.width * scale)), 1, room.w),
          std::clamp(toInt(std::round(image.height * scale)), 1, room.h)};
}

int luminance(Pixel pixel) {
  return (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
}

// Dithered thresholds run from 1 to 253, so pure black always prints and pure white never does.
int threshold(int x, int y, Tramado tramado) {
  return tramado == Tramado::si ? (bayer[y % 8][x % 8] * 510 + 255) / 128 : 128;
}

std::size_t byteOfDot(const Raster& raster, int x, int y) {
  return static_cast<std::size_t>(y) * raster.BytesFila + x / 8;
}

char bitOfDot(int x) {
  // The leftmost dot is the highest bit: dot 10 lies in byte 1 with mask 0x20.
  return static_cast<char>(0x80 >> x % 8);
}

void printPicture(Raster& raster, const Image& picture, Tramado tramado) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // The threshold follows the picture's own position, while the bit is shifted by `X0` to
      // centre it on the paper.
      if (luminance(picture.at(x, y)) >= threshold(x, y, tramado)) continue;
      raster.Datos[byteOfDot(raster, raster.X0 + x, y)] |= bitOfDot(raster.X0 + x);
    }
  }
}

std::string lowThenHigh(int value) {
  // Two bytes hold up to 65535; 300 becomes 0x2C, 0x01.
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

}  // namespace

Result<Raster> DeArchivo(std::string_view path, int paperMillimetres, Tramado tramado) try {
  path = trim(path);
  if (path.empty()) return fail("no hay archivo de logo configurado");
  const auto bytes = platform::readFile(path);
  if (!bytes) return fail("no se pudo leer el logo «" + platform::fileName(path) + "»");
  const auto decoded = Decodificar(*bytes);
  if (!decoded) return fail(decoded.error());

  // Only 58 selects the narrow paper; other widths get 576 dots.
  auto raster = Rasterizar(decoded->image, paperMillimetres == 58 ? narrowPaperDots : widePaperDots, tramado);
  if (raster) raster->Formato = decoded->format;
  return raster;
} catch (const std::bad_alloc&) {
  // The sale is already recorded when its receipt is built: a logo must not bring the program down.
  return notAnImage();
}

Result<platform::DecodedImage> Decodificar(std::string_view bytes) {
  if (bytes.empty()) return fail("el archivo del logo está vacío");
  auto decoded = platform::decodeImage(bytes);
  if (!decoded) return notAnImage();
  return decoded;
}

Result<Raster> Rasterizar(const Image& image, int paperDots, Tramado tramado) {
  if (image.width <= 0 || image.height <= 0) return fail("la imagen del logo está vacía");
  // Rows are whole bytes, so 390 dots become 48 bytes, or 384 dots. Widths under 64 fall back to
  // the narrow paper, which leaves room for the logo once the margins are taken off.
  const int bytesPerRow = (paperDots < fewestPaperDots ? narrowPaperDots : paperDots) / 8;
  const int dots = bytesPerRow * 8;
  const Size size = fitted(image, {dots - bothMargins, tallestLogo});

  Raster raster{
      .AnchoPapel = dots,
      .BytesFila = bytesPerRow,
      .AltoPuntos = size.h,
      .AnchoLogo = size.w,
      .AltoLogo = size.h,
      .X0 = (dots - size.w) / 2,
      .Datos = std::string(static_cast<std::size_t>(bytesPerRow) * size.h, '\0'),
      .OrigenAncho = image.width,
      .OrigenAlto = image.height,
  };
  printPicture(raster, scaleOverWhite(image, size), tramado);
  return raster;
}

std::string Escpos(const Raster& raster) {
  // The braces list four characters, so the final zero is kept; a string literal would end at it.
  const std::string printRaster{0x1D, 'v', '0', 0};  // GS v 0, normal density
  // The printer expects exactly as many data bytes as width times height announces, so `Datos`
  // must keep that length.
  return printRaster + lowThenHigh(raster.BytesFila) + lowThenHigh(raster.AltoPuntos) + raster.Datos;
}

Image Preview(const Raster& raster) {
  Image preview(raster.AnchoPapel, raster.AltoPuntos, white);
  for (int y = 0; y < preview.height; ++y) {
    for (int x = 0; x < preview.width; ++x) {
      if (raster.Datos[byteOfDot(raster, x, y)] & bitOfDot(x)) preview.at(x, y) = black;
    }
  }
  return preview;
}

}  // namespace ticketlogo
