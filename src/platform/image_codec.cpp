// A file's outline is walked here before the system sees it: some decoders allocate whatever size the file claims as
// soon as they open it, and most make up the missing part of a file that was cut short.
#include "platform/image_codec.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>

#include "base/bytes.h"
#include "platform/system_codec.h"

namespace platform {
namespace {

// 64 bits wide, so that an unsigned 32-bit size from a file fits without turning negative.
struct ClaimedSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Each of these gives nothing for a file that ends before its picture does.

std::optional<ClaimedSize> outlinePng(Bytes file) {
  // The length counts only the chunk's data. A first chunk at 8 with 13 bytes of data puts the
  // next at 8 + 12 + 13 = 33. A length that points past the end makes holds() fail, and the file
  // counts as cut short.
  constexpr std::uint64_t chunkFrame = 12;  // length, type and checksum
  for (std::uint64_t at = 8; file.holds(at, chunkFrame); at += chunkFrame + file.big32(at)) {
    if (file.text(at + 4, 4) == "IEND") return ClaimedSize{file.big32(16), file.big32(20)};
  }
  return std::nullopt;
}

// Steps over marker segments by their length, so markers inside one, such as those of an embedded
// thumbnail, are not mistaken for the picture's own. Compressed data has no length and is searched
// byte by byte. An end marker before any frame header gives no size.
std::optional<ClaimedSize> outlineJpeg(Bytes file) {
  constexpr std::uint32_t endOfImage = 0xD9;
  std::optional<ClaimedSize> size;
  for (std::uint64_t at = 2; file.holds(at, 2);) {
    const std::uint32_t marker = file.byte(at + 1);
    const bool isRestart = marker >= 0xD0 && marker <= 0xD7;
    if (file.byte(at) != 0xFF || marker == 0x00 || marker == 0xFF || isRestart) {
      ++at;  // compressed data, or padding
      continue;
    }
    if (marker == endOfImage) return size;
    const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    // The frame header stores height before width, after the marker, the length and one byte of
    // precision. The first frame decides.
    if (startsFrame && !size) size = ClaimedSize{file.big16(at + 7), file.big16(at + 5)};
    // The length includes its own two bytes but not the marker. Even a length of 0 moves on by 2,
    // so the walk ends.
    at += 2 + file.big16(at + 2);
  }
  return std::nullopt;
}

std::uint64_t gifPaletteBytes(std::uint32_t flags) {
  // Three bytes for each of 2^(n+1) colours, n being the low three bits: 6 bytes for n = 0, 768
  // for n = 7.
  return flags & 0x80 ? 6 << (flags & 7) : 0;
}

// Each block is a length byte and that many data bytes, and a zero length ends the run. From 100,
// the bytes 02 aa bb 00 lead to 104.
std::uint64_t pastGifBlocks(Bytes file, std::uint64_t at) {
  while (const std::uint32_t length = file.byte(at)) at += 1 + length;
  return at + 1;
}

std::optional<ClaimedSize> outlineGif(Bytes file) {
  constexpr std::uint32_t extension = '!';
  constexpr std::uint32_t frame = ',';
  std::uint64_t at = 13 + gifPaletteBytes(file.byte(10));
  while (file.byte(at) == extension) at = pastGifBlocks(file, at + 2);
  if (file.byte(at) != frame) return std::nullopt;
  if (pastGifBlocks(file, at + 11 + gifPaletteBytes(file.byte(at + 9))) > file.size()) return std::nullopt;
  // A frame may be larger than the screen it belongs to, so the larger of each measure goes to the
  // size check.
  return ClaimedSize{std::max(file.little16(6), file.little16(at + 5)),
                     std::max(file.little16(8), file.little16(at + 7))};
}

std::optional<ClaimedSize> outlineBmp(Bytes file) {
  const std::uint32_t pixelsAt = file.little32(10);
  const bool oldHeader = file.little32(14) == 12;
  // A negative height means that the rows run from the top.
  const auto magnitude = [&](std::uint64_t at) { return std::llabs(static_cast<std::int32_t>(file.little32(at))); };
  const ClaimedSize size =
      oldHeader ? ClaimedSize{file.little16(18), file.little16(20)} : ClaimedSize{magnitude(18), magnitude(22)};
  // Handing back a refused size lets decodeImage() report the right reason, and leaves only sizes
  // whose products below cannot overflow.
  if (!checkImageSize(size.width, size.height)) return size;

  const std::uint32_t compression = oldHeader ? 0 : file.little32(30);
  const bool plainRows = compression == 0 || compression == 3;
  // Rows are padded to four bytes: 5 pixels of 24 bits give (120 + 31) / 32 * 4 = 16.
  const std::uint64_t rowBytes = (size.width * file.little16(oldHeader ? 24 : 28) + 31) / 32 * 4;
  if (!file.holds(pixelsAt, plainRows ? rowBytes * size.height : file.little32(34))) return std::nullopt;
  return size;
}

struct Format {
  std::string_view name;
  std::string_view signature;
  std::optional<ClaimedSize> (*outline)(Bytes);
};

constexpr Format formats[] = {
    {"png", "\x89PNG\r\n\x1A\n", outlinePng},
    {"jpeg", "\xFF\xD8", outlineJpeg},
    {"gif", "GIF87a", outlineGif},
    {"gif", "GIF89a", outlineGif},
    {"bmp", "BM", outlineBmp},
};

}  // namespace

Result<> checkImageSize(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) return fail(std::string(damagedImageMessage));
  // Dividing avoids an overflowing product, and the line above rules out a zero height. At height
  // 8000 the limit is 8000 wide, and 8001 is refused.
  if (width > maxImagePixels / height) return fail("la imagen es demasiado grande");
  return {};
}

Result<DecodedImage> decodeImage(std::string_view bytes) {
  const auto format = std::ranges::find_if(formats, [&](const Format& f) { return bytes.starts_with(f.signature); });
  if (format == std::end(formats)) return fail("formato de imagen no admitido");

  const auto size = format->outline(Bytes(bytes));
  if (!size) return fail(std::string(damagedImageMessage));
  if (auto allowed = checkImageSize(size->width, size->height); !allowed) return fail(allowed.error());

  try {
    auto image = decodeWithSystem(bytes, format->name);
    if (!image) return fail(image.error());
    return DecodedImage{std::move(*image), std::string(format->name)};
  } catch (const std::bad_alloc&) {
    return fail("no hay memoria para la imagen");
  }
}

}  // namespace platform
