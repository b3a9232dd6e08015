// From an image file to the black and white dots that a thermal printer prints at the head of a receipt.
#pragma once

#include <string>
#include <string_view>

#include "base/image.h"
#include "base/result.h"
#include "platform/image_codec.h"

namespace ticketlogo {

// Measures are printer dots. Every row spans the whole paper, with the picture in the middle.
struct Raster {
  int AnchoPapel = 0;
  int BytesFila = 0;
  int AltoPuntos = 0;
  int AnchoLogo = 0;
  int AltoLogo = 0;
  int X0 = 0;           // the picture's left margin
  std::string Datos;    // rows from the top, 8 dots a byte, the highest bit leftmost; 1 is black
  int OrigenAncho = 0;  // of the decoded image, in pixels
  int OrigenAlto = 0;
  std::string Formato;  // "png", "jpeg", "gif" or "bmp"
};

// `no` prints what is darker than mid-grey; `si` renders greys as patterns of dots, which suits photographs.
enum class Tramado { no, si };

// Paper of 58 mm has 384 dots; any other width is taken for 80 mm, which has 576.
Result<Raster> DeArchivo(std::string_view path, int paperMillimetres, Tramado tramado);

Result<platform::DecodedImage> Decodificar(std::string_view bytes);

// Enlarges or reduces the picture to fill the paper's width less its margins, or 240 dots of height.
Result<Raster> Rasterizar(const Image& image, int paperDots, Tramado tramado);

// The ESC/POS command that prints the raster.
std::string Escpos(const Raster& raster);

// The raster as it will print, margins included.
Image Preview(const Raster& raster);

}  // namespace ticketlogo
