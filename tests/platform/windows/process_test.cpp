#include "platform/process.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

// cmd.exe would run in a folder of its own choosing, and the program would end with nothing to start it again.
TEST(BatchFile, IsNotStartedFromANetworkFolder) {
  const auto started = startBatchFile(R"(\\servidor\compartida\corvanda-update-1.bat)", {});
  ASSERT_FALSE(started);
  EXPECT_THAT(started.error(), testing::HasSubstr(R"(\\servidor\compartida)"));
}

}  // namespace
}  // namespace platform
