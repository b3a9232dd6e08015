/*
 * Builds PNG, PDF and XLSX files as byte strings in memory, and hashes bytes with SHA-256. The
 * picture goes from isInk through deflated into pngChunk, while the workbook is a handful of XML
 * parts that storedZip packs. Lengths and offsets are read from the strings as they grow, so the
 * order in which pieces are appended decides whether a reader can find them. The functions share
 * no state, and equal input gives equal output.
 */
#include "standin/documents.h"

#include <fmt/core.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <cstdlib>

#include "base/text.h"

namespace standin {
namespace {

// zlib and OpenSSL take unsigned bytes. The pointer is a view into the text with no terminator
// promised, so callers pass the size beside it.
const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// PNG and ZIP use the same CRC-32, so one function serves both.
std::size_t checksum(std::string_view bytes) {
  return crc32_z(0, bytesOf(bytes), bytes.size());
}

// Writes the lowest byte first: 300 in two bytes is 2C 01. Higher bytes that do not fit are
// dropped, and spare ones are zero, which callers use to fill the zero fields that follow a value.
// The size may not exceed eight, the width of the shifted value.
std::string littleEndian(std::size_t value, int size) {
  std::string bytes;
  for (int index = 0; index < size; ++index) bytes += static_cast<char>(value >> (8 * index));
  return bytes;
}

std::string bigEndian(std::size_t value) {
  const std::string bytes = littleEndian(value, 4);
  return {bytes.rbegin(), bytes.rend()};
}

// The length covers the content alone, but the checksum covers the type as well. Empty content is
// valid, as in IEND.
std::string pngChunk(const std::string& type, const std::string& content) {
  return bigEndian(content.size()) + type + content + bigEndian(checksum(type + content));
}

// compressBound gives the room needed in the worst case. compress then replaces size with the
// bytes really written, and the buffer is cut to that.
std::string deflated(std::string_view bytes) {
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytesOf(bytes), bytes.size());
  packed.resize(size);
  return packed;
}

// Counted from the logo's centre.
bool isInk(int x, int y) {
  const int squaredRadius = x * x + y * y;
  // From radius 68 outwards there is just the ring, which ends before 76. The tests below
  // therefore see only points inside it.
  if (squaredRadius >= 68 * 68) return squaredRadius < 76 * 76;
  // Above and below the pole, a cap fills rows 45 to 53 from the centre.
  if (std::abs(y) > 44) return std::abs(y) < 54 && std::abs(x) < 24;
  // The pole has solid edges at 15 to 17 from the axis and diagonal stripes between them, 12
  // pixels of ink and 12 blank. Adding 240, a multiple of 24, keeps the remainder from going
  // negative without shifting the pattern.
  return std::abs(x) < 18 && (std::abs(x) > 14 || (x + y + 240) % 24 < 12);
}

// Writes every file uncompressed behind a local header, then the central directory, then the end
// record.
std::string storedZip(const std::vector<std::pair<std::string, std::string>>& files) {
  constexpr int version = 20;
  // The DOS date holds the month from bit 5 and the day in the low five bits, so month 1 and day 1
  // make 32 + 1; year 0 is 1980.
  constexpr int firstOfJanuary1980 = 0x21;
  std::string entries;
  std::string directory;
  for (const auto& [name, content] : files) {
    const std::string size = littleEndian(content.size(), 4);
    // This run of fields is the same in both kinds of header. Eight bytes for the version also
    // cover the flags, the method (0, stored) and the time; four for the name length also cover an
    // empty extra field. The size appears twice because stored and original sizes are equal.
    const std::string header = littleEndian(version, 8) + littleEndian(firstOfJanuary1980, 2) +
                               littleEndian(checksum(content), 4) + size + size + littleEndian(name.size(), 4);
    // Must run before the entry is appended: entries.size() is at this moment the offset of the
    // file's local header.
    directory +=
        "PK\1\2" + littleEndian(version, 2) + header + std::string(10, '\0') + littleEndian(entries.size(), 4) + name;
    entries += "PK\3\4" + header + name + content;
  }
  const std::string count = littleEndian(files.size(), 2);
  // The directory starts right after the entries, so their total size is its offset.
  return entries + directory + "PK\5\6" + littleEndian(0, 4) + count + count + littleEndian(directory.size(), 4) +
         littleEndian(entries.size(), 4) + littleEndian(0, 2);
}

// The id is the fixed r1, which the workbook's sheet element refers to. The target is relative to
// the folder of the part that owns the relationship.
std::string relationship(std::string_view type, std::string_view target) {
  return fmt::format(R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                     R"(<Relationship Id="r1" Target="{}" )"
                     R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/{}"/>)"
                     R"(</Relationships>)",
                     target, type);
}

}  // namespace

std::string logoPng() {
  constexpr int side = 160;
  std::string pixels;
  for (int y = 0; y < side; ++y) {
    pixels += '\0';  // no filter
    // Moves the origin to the centre, so both coordinates run from -80 to 79.
    for (int x = 0; x < side; ++x) pixels += isInk(x - side / 2, y - side / 2) ? '\0' : '\xFF';
  }
  // Bit depth 8, then four zero bytes: greyscale, and the standard compression, filtering and
  // interlace settings.
  const std::string eightBitGrey = littleEndian(8, 5);
  return "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", bigEndian(side) + bigEndian(side) + eightBitGrey) +
         pngChunk("IDAT", deflated(pixels)) + pngChunk("IEND", "");
}

// Each text takes one line without wrapping. The first baseline is at 790 - 18 = 772 and the 43rd
// at 16; further lines fall below the page.
std::string pdfPage(const std::vector<std::string>& lines) {
  std::string drawing = "BT /F1 12 Tf 18 TL 60 790 Td\n";
  for (const std::string& line : lines) {
    drawing += '<';
    // Hexadecimal strings spare the escaping of brackets and backslashes. The byte is unsigned so
    // that values above 127 still give two digits.
    for (const unsigned char byte : sinAcentos(line)) drawing += fmt::format("{:02X}", byte);
    drawing += "> '\n";
  }
  drawing += "ET";

  // Position in the array is the object number, from 1, and references such as "4 0 R" rely on it.
  const std::string objects[] = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
      fmt::format("<< /Length {} >>\nstream\n{}\nendstream", drawing.size(), drawing),
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  };
  std::string pdf = "%PDF-1.4\n";
  std::string offsets = "0000000000 65535 f \n";
  int number = 1;
  for (const std::string& object : objects) {
    // Taken before the object is appended, so it is where the object starts: 9 for the first,
    // after the header line. Each entry must be exactly 20 bytes long.
    offsets += fmt::format("{:010} 00000 n \n", pdf.size());
    pdf += fmt::format("{} 0 obj\n{}\nendobj\n", number++, object);
  }
  // The number has reached 6 here, five objects and the free entry 0, which is the count the table
  // needs.
  return pdf + fmt::format("xref\n0 {0}\n{1}trailer\n<< /Size {0} /Root 1 0 R >>\nstartxref\n{2}\n%%EOF\n", number,
                           offsets, pdf.size());
}

// Cells are inline strings, so no shared-string part is needed, and numbers arrive as text. Cells
// carry no reference, so an empty string is needed to hold a column's place.
std::string spreadsheet(const std::vector<std::vector<std::string>>& rows) {
  std::string sheet = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
  for (const auto& row : rows) {
    sheet += "<row>";
    for (const std::string& cell : row) sheet += R"(<c t="inlineStr"><is><t>)" + xmlEscaped(cell) + "</t></is></c>";
    sheet += "</row>";
  }
  sheet += "</sheetData></worksheet>";

  const std::string contentTypes =
      R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
      R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
      R"(<Override PartName="/xl/workbook.xml" )"
      R"(ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
      R"(<Override PartName="/xl/sheet.xml" )"
      R"(ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>)";
  const std::string workbook = R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                               R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                               R"(<sheets><sheet name="Hoja 1" sheetId="1" r:id="r1"/></sheets></workbook>)";
  // These names must agree with the content types and the relationship targets above.
  return storedZip({{"[Content_Types].xml", contentTypes},
                    {"_rels/.rels", relationship("officeDocument", "xl/workbook.xml")},
                    {"xl/workbook.xml", workbook},
                    {"xl/_rels/workbook.xml.rels", relationship("worksheet", "sheet.xml")},
                    {"xl/sheet.xml", sheet}});
}

std::string xmlEscaped(std::string_view text) {
  // The ampersand goes first; otherwise the one in "&lt;" would itself be escaped. Quotes stay as
  // they are, which suits element text but not attribute values.
  return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string sha256(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(bytesOf(bytes), bytes.size(), digest);
  std::string hexadecimal;
  // Two digits per byte keep leading zeros, so the result has 64 characters.
  for (const unsigned char byte : digest) hexadecimal += fmt::format("{:02x}", byte);
  return hexadecimal;
}

}  // namespace standin
