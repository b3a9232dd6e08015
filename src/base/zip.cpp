/*
 * Lists the entries of a ZIP archive and unpacks one of them into memory. entries finds the end
 * record in the archive's tail, follows it to the directory and cuts that into Entry values. read
 * takes such an Entry, follows its offset to the local header, and copies or inflates the data
 * behind it. Both fetch bytes through readExactly, which turns a range outside the archive or a
 * short answer into an error.
 */
#include "base/zip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "base/bytes.h"

namespace zip {
namespace {

constexpr std::string_view endSignature = "PK\5\6";
constexpr std::string_view directorySignature = "PK\1\2";
constexpr std::string_view headerSignature = "PK\3\4";

// The fixed part of each record.
constexpr std::size_t endBytes = 22;
constexpr std::size_t directoryBytes = 46;
constexpr std::size_t headerBytes = 30;

// The comment's length is a 16-bit field.
constexpr std::size_t longestComment = 0xFFFF;
constexpr std::size_t longestDirectory = 16 << 20;
constexpr std::size_t pieceBytes = 256 << 10;

constexpr std::uint32_t stored = 0;
constexpr std::uint32_t deflated = 8;

// Some Windows tools write backslashes, against the format's rules.
constexpr std::string_view separators = "/\\";

auto damaged() {
  return fail("el archivo ZIP está dañado");
}

Result<std::string> readExactly(const Source& archive, std::uint64_t offset, std::size_t count) {
  // Subtracting, after the offset is known to fit, avoids the overflow that offset + count could
  // run into.
  if (offset > archive.size || count > archive.size - offset) return damaged();
  auto bytes = archive.read(offset, count);
  if (bytes && bytes->size() != count) return damaged();
  return bytes;
}

// Only the archive's comment follows this record, so it is searched for from the end.
Result<std::string> endRecord(const Source& archive) {
  // At most 22 + 65535 = 65557 bytes. A smaller archive is taken whole, so the subtraction below
  // cannot go under zero.
  const std::size_t tailBytes = std::min<std::uint64_t>(archive.size, endBytes + longestComment);
  auto tail = readExactly(archive, archive.size - tailBytes, tailBytes);
  if (!tail) return tail;
  const Bytes bytes(*tail);
  for (std::size_t at = tailBytes; at-- > 0;) {
    // The signature may also turn up by chance, so the comment length at offset 20 must fit into
    // what follows as well.
    if (bytes.text(at, 4) == endSignature && bytes.holds(at, endBytes + bytes.little16(at + 20))) {
      return tail->substr(at, endBytes);
    }
  }
  return fail("no es un archivo ZIP");
}

// Takes the first record off the directory.
Result<Entry> takeEntry(std::string_view& directory) {
  const Bytes record(directory);
  const std::size_t nameBytes = record.little16(28);
  // Name, extra field and comment follow the 46 fixed bytes: a name of 9 bytes and nothing else
  // makes 55.
  const std::size_t length = directoryBytes + nameBytes + record.little16(30) + record.little16(32);
  if (!directory.starts_with(directorySignature) || length > directory.size()) return damaged();
  directory.remove_prefix(length);

  constexpr std::uint32_t folderAttribute = 0x10;
  const std::string_view name = record.text(directoryBytes, nameBytes);
  return Entry{
      .name = std::string(name),
      .isFolder = (!name.empty() && separators.contains(name.back())) || (record.little32(38) & folderAttribute),
      .isEncrypted = (record.little16(8) & 1) != 0,
      .method = record.little16(10),
      .crc = record.little32(16),
      .packedSize = record.little32(20),
      .size = record.little32(24),
      .headerOffset = record.little32(42),
  };
}

// The local header repeats the name and has an extra field of its own, whose length may differ
// from the directory's, so both lengths are read again here.
Result<std::uint64_t> dataOffset(const Source& archive, const Entry& entry) {
  const auto header = readExactly(archive, entry.headerOffset, headerBytes);
  if (!header) return fail(header.error());
  if (!header->starts_with(headerSignature)) return damaged();
  const Bytes record(*header);
  return entry.headerOffset + headerBytes + record.little16(26) + record.little16(28);
}

// There is room for the declared size and no more, so an entry that lies about it cannot fill the memory.
Result<std::string> inflated(const Source& archive, std::uint64_t offset, const Entry& entry) {
  std::string contents(entry.size, '\0');
  z_stream stream{.next_out = reinterpret_cast<Bytef*>(contents.data()), .avail_out = entry.size};
  // Negative window bits select raw deflate data, since ZIP entries carry no zlib header.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return fail("no hay memoria para descomprimir");
  // Frees zlib's state on every return from here on.
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> owner(&stream, inflateEnd);

  int status = Z_OK;
  // Holds one piece of packed data at a time: 600 KiB arrive as 256, 256 and 88. Going on only
  // when avail_in is 0 also means that zlib has finished with a piece before it is destroyed.
  // Input left over means that the output is full or the stream has ended.
  for (std::size_t taken = 0; status == Z_OK && stream.avail_in == 0 && taken < entry.packedSize; taken += pieceBytes) {
    const auto piece = readExactly(archive, offset + taken, std::min(pieceBytes, entry.packedSize - taken));
    if (!piece) return piece;
    stream.next_in = reinterpret_cast<const Bytef*>(piece->data());
    stream.avail_in = static_cast<uInt>(piece->size());
    status = inflate(&stream, Z_NO_FLUSH);
  }
  // Both conditions are needed: a stream longer than declared does not reach its end, and a
  // shorter one leaves room in the output.
  if (status != Z_STREAM_END || stream.avail_out != 0) return damaged();
  return contents;
}

}  // namespace

std::string_view Entry::baseName() const {
  const std::size_t last = name.find_last_of(separators);
  // Without a separator the whole name is returned; a name that ends in one gives an empty text.
  return std::string_view(name).substr(last == std::string::npos ? 0 : last + 1);
}

Result<std::vector<Entry>> entries(const Source& archive) {
  const auto end = endRecord(archive);
  if (!end) return fail(end.error());
  const Bytes record(*end);
  const std::size_t count = record.little16(10);
  const std::size_t length = record.little32(12);
  if (length > longestDirectory) return damaged();
  const auto directory = readExactly(archive, record.little32(16), length);
  if (!directory) return fail(directory.error());

  std::vector<Entry> found;
  // The declared count ends the loop. If the directory runs out first, takeEntry finds no
  // signature and the whole listing fails.
  for (std::string_view rest = *directory; found.size() < count;) {
    auto entry = takeEntry(rest);
    if (!entry) return fail(entry.error());
    found.push_back(std::move(*entry));
  }
  return found;
}

Result<std::string> read(const Source& archive, const Entry& entry, std::size_t maxBytes) {
  if (entry.isEncrypted || (entry.method != stored && entry.method != deflated)) {
    return fail("el archivo ZIP está cifrado o usa una compresión no admitida");
  }
  // Must come before the unpacking, which allocates the declared size at once.
  if (entry.size > maxBytes) return fail("el contenido del archivo ZIP es demasiado grande");
  const auto offset = dataOffset(archive, entry);
  if (!offset) return fail(offset.error());

  auto contents =
      entry.method == stored ? readExactly(archive, *offset, entry.size) : inflated(archive, *offset, entry);
  // The CRC belongs to the unpacked contents, so one check serves both methods.
  if (contents && crc32(0, reinterpret_cast<const Bytef*>(contents->data()), entry.size) != entry.crc) return damaged();
  return contents;
}

}  // namespace zip
