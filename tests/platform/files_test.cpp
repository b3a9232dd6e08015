/*
 * Checks on a real temporary folder that a write replaces a file completely or changes nothing.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/process.h"

using namespace platform;

namespace {

class Files : public testing::Test {
protected:
  // The accent, spaces and symbols test path handling; the process id keeps parallel runs apart.
  const std::string folder = joinPath(temporaryFolder(), "peña 100% & co " + std::to_string(processId()));

  Files() { createFolders(joinPath(folder, "a")).value(); }
  ~Files() override { std::filesystem::remove_all(native()); }

  // The u8string has the bytes read as UTF-8, whatever the system's code page.
  std::filesystem::path native() const { return std::u8string(folder.begin(), folder.end()); }
  auto entries() const { return std::distance(std::filesystem::directory_iterator(native()), {}); }
};

TEST_F(Files, AWriteReplacesTheWholeFile) {
  const std::string path = joinPath(folder, "año.bin");
  // The explicit length keeps the NUL. Text mode could alter the line break or stop at 0x1A.
  const std::string bytes("\r\n\0\x1A", 4);
  ASSERT_TRUE(writeFile(path, "something longer", Readers::owner));
  ASSERT_TRUE(writeFile(path, bytes, Readers::owner));
  EXPECT_EQ(readFile(path).value(), bytes);
  // The folder "a" and the file: no temporary file stays behind.
  EXPECT_EQ(entries(), 2);
}

TEST_F(Files, AFailedWriteLeavesWhatWasThereAndNothingElse) {
  const std::string inside = joinPath(joinPath(folder, "a"), "kept");
  ASSERT_TRUE(writeFile(inside, "kept", Readers::everyone));

  const auto written = writeFile(joinPath(folder, "a"), "cannot replace a folder", Readers::everyone);
  ASSERT_FALSE(written);
  EXPECT_TRUE(written.error().contains(folder));
  EXPECT_EQ(readFile(inside).value(), "kept");
  EXPECT_EQ(entries(), 1);
}

}  // namespace
