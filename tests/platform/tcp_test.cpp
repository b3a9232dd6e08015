/*
 * Checks raw TCP writes against servers that print, refuse, stall or hang up. Each test goes
 * through deliver(), which folds connecting and writing into one string to compare.
 */
#include "platform/tcp.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "platform/http.h"
#include "platform/peer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// "sent", or the step that failed and why.
std::string deliver(std::string_view host, int port, std::string_view bytes, std::chrono::milliseconds timeout) {
  auto connection = TcpConnection::open(host, port, timeout);
  if (!connection) return "open: " + connection.error();
  const auto written = connection->write(bytes, timeout);
  return written ? "sent" : "write: " + written.error();
}

TEST(Tcp, EveryByteArrives) {
  // The length is given because the pattern holds a NUL; 500,000 copies of 7 bytes make 3.5 MB.
  const std::string bytes = repeat(std::string("\x1B@\0\n\xFF\r.", 7), 500'000);
  for (const char* host : {"127.0.0.1", "localhost", ""}) {
    ASSERT_EQ(deliver(host, peer::port("printer"), bytes, peer::soon), "sent") << host;
    EXPECT_TRUE(HttpClient().send({.url = peer::url("http", "/printed")}).value().body == bytes) << host;
  }
}

TEST(Tcp, SaysWhyItCannotConnect) {
  EXPECT_EQ(deliver("", peer::port("refusing"), "x", peer::soon), "open: conexión rechazada");
  EXPECT_EQ(deliver("", peer::port("full"), "x", 300ms), "open: tiempo de espera agotado");
  // Cut to 16 bits, the last port would become the printer's own and connect.
  for (const int port : {0, -1, 65536, peer::port("printer") + 65536}) {
    EXPECT_EQ(deliver("", port, "x", peer::soon), "open: puerto no válido");
  }
}

TEST(Tcp, AWriteEndsAtItsDeadlineOrWhenTheOtherEndLeaves) {
  // Big enough that the write cannot finish into socket buffers alone.
  const std::string moreThanAnyBuffer(64 << 20, 'x');
  const int deaf = peer::port("deaf");
  const Deadline notAfter(peer::soon);
  EXPECT_EQ(deliver("", deaf, moreThanAnyBuffer, 750ms), "write: tiempo de espera agotado");
  // The time-out is twice what notAfter allows, so the hang-up itself must end the write.
  EXPECT_NE(deliver("", peer::port("hanging-up"), moreThanAnyBuffer, 2 * peer::soon), "sent");
  EXPECT_FALSE(notAfter.passed());
}

}  // namespace
}  // namespace platform
