// Images through Qt's readers, which need neither a display nor an application object.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstring>

#include "platform/system_codec.h"

namespace platform {

static_assert(sizeof(Pixel) == 4, "rows are copied as they stand to and from Format_RGBA8888");

Result<Image> decodeWithSystem(std::string_view bytes, std::string_view format) {
  // Qt's own limit on memory is lower than ours on pixels.
  [[maybe_unused]] static const bool limitLifted = (QImageReader::setAllocationLimit(0), true);

  // The array borrows the bytes without copying them, so they must stay alive until the reader is
  // done.
  QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, QByteArray(format.data(), std::ssize(format)));
  // With detection off, only the reader named by `format` is tried, whatever the bytes look like.
  reader.setAutoDetectImageFormat(false);
  // The size is asked for before any pixel is decoded, so an oversized image is refused before its
  // memory is taken. A size that cannot be read comes back as -1 by -1 and is refused too.
  const QSize size = reader.size();
  if (auto allowed = checkImageSize(size.width(), size.height()); !allowed) return fail(allowed.error());

  // Converting a null image gives another null image, so the one test below covers a failed read
  // and a failed conversion.
  const QImage decoded = reader.read().convertToFormat(QImage::Format_RGBA8888);
  if (decoded.isNull()) return fail(std::string(damagedImageMessage));
  Image image(decoded.width(), decoded.height());
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(&image.at(0, y), decoded.constScanLine(y), image.width * sizeof(Pixel));
  }
  return image;
}

Result<std::string> encodePng(const Image& image) {
  // Borrows the pixels. Four-byte pixels leave no padding at the end of a row, which matches the
  // layout this constructor expects.
  const QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                    QImage::Format_RGBA8888);
  QBuffer file;
  if (image.empty() || !view.save(&file, "png")) return fail(std::string(pngFailureMessage));
  return file.data().toStdString();
}

}  // namespace platform
