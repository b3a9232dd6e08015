#include "platform/http.h"

#include <gtest/gtest.h>

#include "platform/peer.h"

namespace {

// Not under Wine, whose WinHTTP shares connections between sessions whatever it is told.
TEST(HttpOnLinux, AConnectionThatDiedUnnoticedFailsNothing) {
  const platform::HttpClient client;
  for (const char* method : {"GET", "POST"}) {
    ASSERT_TRUE(client.send({.url = peer::url("other", "/then-die")}));
    EXPECT_TRUE(client.send({method, peer::url("other", "/echo")})) << method;
  }
}

// Not under Wine, whose WinHTTP hides the chunks and reports their cut as the body's end.
TEST(HttpOnLinux, ACutChunkIsBroken) {
  const auto response = platform::HttpClient().send({.url = peer::url("http", "/cut-chunk")});
  EXPECT_EQ(response.value().ending, platform::HttpResponse::Ending::broken);
}

}  // namespace
