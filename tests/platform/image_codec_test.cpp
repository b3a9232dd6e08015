/*
 * Decodes small images embedded as hex and checks their format, size and corner colours, then
 * sends a PNG through encoding and back. The same files are also cut short or have their size
 * fields overwritten, to check that damaged input gives an error instead of an image.
 */
#include "platform/image_codec.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

// Takes two digits per byte, so the text must have an even number of them.
std::string fromHex(const std::string& digits) {
  std::string bytes;
  for (std::size_t at = 0; at < digits.size(); at += 2) {
    bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
  }
  return bytes;
}

// Red on the left and blue on the right, written by ImageMagick. The GIF has a second, green frame.
const std::string png = fromHex(
    "89504e470d0a1a0a0000000d4948445200000002000000010103000000ceecedc900000006504c5445ff00000000ff6ca1fd8e0000000a49"
    "44415408d7637000000042004183b9ecad0000000049454e44ae426082");
const std::string jpeg = fromHex(
    "ffd8ffe000104a46494600010100000100010000ffdb00430001010101010101010101010101010101010101010101010101010101010101"
    "010101010101010101010101010101010101010101010101010101010101010101ffdb004301010101010101010101010101010101010101"
    "01010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101ffc00011080008001003"
    "011100021101031101ffc40014000100000000000000000000000000000009ffc40014100100000000000000000000000000000000ffc400"
    "1601010101000000000000000000000000000b090affc40014110100000000000000000000000000000000ffda000c03010002110311003f"
    "0017d29dbf810e5501afbfffd9");
const std::string gif = fromHex(
    "47494638396102000100f00000ff00000000ff21f904000000000021ff0b4e45545343415045322e3003010000002c000000000200010000"
    "0202440a0021f90400000000002c0000000002000100800080000000000202040a003b");
const std::string bmp = fromHex(
    "424d3e0000000000000036000000280000000200000001000000010018000000000008000000000000000000000000000000000000000000"
    "ffff00000000");

// JPEG is lossy, hence the tolerance of 4 per colour. Transparency has to match exactly.
void expectClose(Pixel actual, Pixel expected) {
  EXPECT_NEAR(actual.r, expected.r, 4);
  EXPECT_NEAR(actual.g, expected.g, 4);
  EXPECT_NEAR(actual.b, expected.b, 4);
  EXPECT_EQ(actual.a, expected.a);
}

// Works on its own copy and overwrites as many bytes as it is given, so the file keeps its length
// and the shared constants stay intact.
std::string patched(std::string file, std::size_t at, std::string_view bytes) {
  return file.replace(at, bytes.size(), bytes);
}

TEST(ImageCodec, DecodesTheFourFormats) {
  for (const auto& [file, format, width, height] :
       {std::tuple{png, "png", 2, 1}, {jpeg, "jpeg", 16, 8}, {gif, "gif", 2, 1}, {bmp, "bmp", 2, 1}}) {
    SCOPED_TRACE(format);
    const auto decoded = platform::decodeImage(file);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded->format, format);
    // Sizes are fatal, because the pixels read next depend on them.
    ASSERT_EQ(decoded->image.width, width);
    ASSERT_EQ(decoded->image.height, height);
    // For the GIF this also shows that the first frame is used, as the second one is green.
    expectClose(decoded->image.at(0, 0), {255, 0, 0});
    expectClose(decoded->image.at(width - 1, height - 1), {0, 0, 255});
  }
}

TEST(ImageCodec, APngKeepsEveryPixelAndItsTransparency) {
  Image image(3, 2, {10, 20, 30, 255});
  image.at(2, 0) = {200, 100, 50, 128};
  // Fully transparent, but with a colour. Storing colours multiplied by their alpha would turn it
  // into 0, 0, 0.
  image.at(0, 1) = {1, 2, 3, 0};
  const auto file = platform::encodePng(image);
  ASSERT_TRUE(file) << file.error();
  const auto decoded = platform::decodeImage(*file);
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(decoded->image, image);
  // An image without pixels cannot be encoded.
  EXPECT_FALSE(platform::encodePng({}));
}

TEST(ImageCodec, RefusesOtherFormatsAndFilesCutShort) {
  EXPECT_FALSE(platform::decodeImage("P1 1 1 0\n"));  // an image that Qt could read
  // The GIF ends before the control block of its second frame. Cuts after that point would still
  // leave the whole first frame, which is all that decoding needs.
  for (const std::string& file : {png, jpeg, gif.substr(0, gif.rfind("!\xF9")), bmp}) {
    // Covers each shorter length, the empty file included, but not the complete one.
    for (std::size_t length = 0; length < file.size(); ++length) {
      EXPECT_FALSE(platform::decodeImage(file.substr(0, length))) << length << " of " << file.size();
    }
  }
}

TEST(ImageCodec, RefusesASmallFileThatClaimsAHugeSize) {
  for (const std::string& file : {
           // The sv suffix keeps the NUL bytes, at which a plain literal would end. Offset 16
           // holds the width, followed by the height: 8001 x 8000 = 64,008,000 pixels.
           patched(png, 16, "\0\0\x1F\x41\0\0\x1F\x40"sv),  // 8001 by 8000: just over
           patched(png, 16, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"),
           patched(jpeg, jpeg.find("\xFF\xC0") + 5, "\xF0\xF0\xF0\xF0"),
           patched(gif, 6, "\xFF\xFF\xFF\xFF"),
           patched(gif, gif.find(',') + 5, "\xFF\xFF\xFF\xFF"),
           patched(bmp, 18, "\xFF\xFF\xFF\x7F\0\0\0\x80"sv),
       }) {
    const auto decoded = platform::decodeImage(file);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error(), "la imagen es demasiado grande");
  }
}

}  // namespace
