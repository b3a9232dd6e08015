/*
 * Checks the digests of an empty input and of a million letters.
 */
#include "platform/sha256.h"

#include <gtest/gtest.h>

TEST(Sha256, MatchesTheStandardsExamples) {
  EXPECT_EQ(platform::makeSha256()->finish(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

  const auto million = platform::makeSha256();
  // 1000 is no multiple of the 64-byte block, so pieces straddle blocks.
  for (int piece = 0; piece < 1000; ++piece) million->add(std::string(1000, 'a'));
  EXPECT_EQ(million->finish(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}
