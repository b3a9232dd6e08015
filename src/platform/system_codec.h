// What each system supplies to image_codec.cpp, besides `encodePng`.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/image_codec.h"

namespace platform {

inline constexpr std::string_view damagedImageMessage = "la imagen está dañada o incompleta";
inline constexpr std::string_view pngFailureMessage = "no se pudo crear la imagen PNG";

// Refuses a size without pixels or with more than `maxImagePixels`.
Result<> checkImageSize(std::int64_t width, std::int64_t height);

// `format` is the name that the leading bytes gave.
Result<Image> decodeWithSystem(std::string_view bytes, std::string_view format);

}  // namespace platform
