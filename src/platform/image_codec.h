// Image files, through the system's own codecs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/image.h"
#include "base/result.h"

namespace platform {

// A small file can claim any size; larger ones are refused before their pixels are allocated.
inline constexpr std::int64_t maxImagePixels = 64'000'000;

struct DecodedImage {
  Image image;
  std::string format;  // "png", "jpeg", "gif" or "bmp"
};

// The format is told by the leading bytes; any other is refused. Of an animation, the first frame.
Result<DecodedImage> decodeImage(std::string_view bytes);

Result<std::string> encodePng(const Image& image);

}  // namespace platform
