/*
 * Reads archives built by the zip command from memory, and checks that contents come back exactly
 * or the read is refused. sourceOf serves the archive by offset and count, firstEntry lists and
 * then reads through it, and numbersUpTo rebuilds the text that seq wrote into the archive.
 */
#include "base/zip.h"

#include <gtest/gtest.h>

#include "support/zip_tool.h"

namespace {

// The source keeps a view, not a copy, so the archive must outlive it. The bounds check runs on
// every read, which lets the damage test also catch requests beyond the end.
zip::Source sourceOf(std::string_view archive) {
  return {archive.size(), [archive](std::uint64_t offset, std::size_t count) -> Result<std::string> {
            EXPECT_LE(offset + count, archive.size());
            return std::string(archive.substr(offset, count));
          }};
}

Result<std::string> firstEntry(std::string_view archive, std::size_t maxBytes = 4 << 20) {
  const auto entries = zip::entries(sourceOf(archive));
  if (!entries || entries->empty()) return fail("no entries");
  return zip::read(sourceOf(archive), entries->front(), maxBytes);
}

std::string numbersUpTo(int last) {
  std::string lines;
  for (int number = 1; number <= last; ++number) lines += std::to_string(number) + "\n";
  return lines;
}

TEST(Zip, ReadsWhatZipWrites) {
  // Long enough to be inflated in several pieces.
  const std::string expected = numbersUpTo(300'000);
  // The last command puts the end record's signature inside the archive comment, where a backward
  // search for that record meets it first.
  for (const std::string command : {"zip -0 a.zip n", "zip -9 a.zip n", "zip -q - n | cat >a.zip",  // sizes come after
                                    "printf 'PK\\005\\006 is in this long comment' | zip -z a.zip n"}) {
    EXPECT_TRUE(firstEntry(zipMadeBy("seq 300000 >n; " + command)) == expected) << command;
  }
  EXPECT_EQ(firstEntry(zipMadeBy("touch n; zip a.zip n")), "");
}

TEST(Zip, ListsEntriesInOrder) {
  const std::string archive = zipMadeBy(R"(mkdir z; touch z/b 'y\a'; zip a.zip z z/b y*)");
  const auto entries = zip::entries(sourceOf(archive)).value();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0].isFolder);
  EXPECT_FALSE(entries[1].isFolder);
  EXPECT_EQ(entries[1].baseName(), "b");
  EXPECT_EQ(entries[2].baseName(), "a");
}

TEST(Zip, AnEntryIsWholeOrRefused) {
  const std::string archive = zipMadeBy("seq 100 >n; zip a.zip n");
  const std::size_t size = numbersUpTo(100).size();
  EXPECT_TRUE(firstEntry(archive, size));
  EXPECT_FALSE(firstEntry(archive, size - 1));
  EXPECT_FALSE(firstEntry(zipMadeBy("seq 100 >n; zip -P secret a.zip n")));
}

TEST(Zip, NoDamageGivesOtherContentsOrReadsOutOfBounds) {
  const std::string expected = numbersUpTo(100);
  for (const std::string level : {"-0", "-9"}) {
    const std::string archive = zipMadeBy("seq 100 >n; zip " + level + " a.zip n");
    for (std::size_t at = 0; at < archive.size(); ++at) {
      EXPECT_FALSE(firstEntry(archive.substr(0, at)));
      for (const int bits : {0x01, 0x20, 0xFF}) {
        std::string damaged = archive;
        damaged[at] ^= static_cast<char>(bits);
        // A refusal passes through value_or; only different contents fail. Some bytes, such as
        // those of a timestamp, can change without affecting the contents.
        EXPECT_EQ(firstEntry(damaged).value_or(expected), expected) << level << " at " << at;
      }
    }
  }
}

}  // namespace
