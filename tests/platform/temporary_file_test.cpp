/*
 * Checks that temporary files get distinct names, can be read back after piecewise writing, and
 * vanish with their object.
 */
#include "platform/temporary_file.h"

#include <gtest/gtest.h>

#include "platform/files.h"

namespace {

using namespace platform;

TEST(TemporaryFile, IsWrittenInPiecesAndGoesAwayWithItsOwner) {
  std::string path;
  {
    TemporaryFile file = TemporaryFile::create(temporaryFolder(), "peña-*.zip").value();
    path = file.path();
    EXPECT_EQ(fileExtension(path), ".zip");
    EXPECT_NE(TemporaryFile::create(temporaryFolder(), "peña-*.zip").value().path(), path);

    ASSERT_TRUE(file.append("uno,") && file.append("dos") && file.close());
    // In "uno,dos", three bytes from offset 2 are "o,d".
    EXPECT_EQ(readFilePart(path, 2, 3), "o,d");
    // Asking past the end yields what is left.
    EXPECT_EQ(readFilePart(path, 4, 100), "dos");
  }
  // The block's end destroyed the TemporaryFile, which removed the file.
  EXPECT_FALSE(fileSize(path));
}

TEST(TemporaryFile, NamesTheFolderWhereItCannotBeMade) {
  const auto file = TemporaryFile::holding(joinPath(temporaryFolder(), "no existe"), "*", "");
  ASSERT_FALSE(file);
  EXPECT_TRUE(file.error().contains("no existe")) << file.error();
}

}  // namespace
