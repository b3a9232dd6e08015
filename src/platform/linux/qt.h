// What the files that use Qt share.
#pragma once

#include <QImage>
#include <QString>
#include <string_view>

#include "base/image.h"

namespace platform {

enum class Output { display, memory };

// Starts Qt once, for the rest of the process.
void startQt(Output output);

inline QString toQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Looks into the pixels of `image`, which must outlive it.
inline QImage viewOf(const Image& image) {
  return {reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height, QImage::Format_RGBA8888};
}

}  // namespace platform
