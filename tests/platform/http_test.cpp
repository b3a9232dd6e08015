/*
 * Sends real requests to local test servers, reached through peer::url, and checks what arrives on
 * either side. The echo target returns the request as the server saw it, so a body can be searched
 * for headers and method. Failures come in two forms: an error when there is no usable response,
 * and a response whose ending is not complete when the body went wrong. The helpers of the fixture
 * separate these cases, and its one client keeps connections from one request to the next within a
 * test.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include <future>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/peer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Ending = HttpResponse::Ending;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const HttpHeader token{"Authorization", "Bearer secret"};

std::string at(const std::string& target) {
  return peer::url("http", target);
}

class Http : public testing::Test {
protected:
  // Accepts a response that ended badly, for tests that examine its ending. On an error the check
  // fails but an empty response is returned, so the test goes on.
  HttpResponse answerTo(const HttpRequest& request) {
    const auto response = client.send(request);
    EXPECT_TRUE(response) << request.url << ": " << response.error().message;
    return response.value_or(HttpResponse{});
  }

  // Stricter than answerTo: the body must also have arrived completely.
  std::string bodyOf(const HttpRequest& request) {
    const HttpResponse response = answerTo(request);
    EXPECT_EQ(response.ending, Ending::complete) << request.url << ": " << response.cause;
    return response.body;
  }

  // Returns a fixed text on success, so that a comparison with the expected message fails
  // readably.
  std::string errorOf(const HttpRequest& request) {
    const auto response = client.send(request);
    return response ? "no error" : response.error().message;
  }

  HttpClient client;
};

TEST_F(Http, ReadsTheAnswer) {
  const HttpResponse response = answerTo({.url = at("/teapot")});
  EXPECT_EQ(response.status, 418);
  EXPECT_EQ(response.reason, "Soy una tetera");
  EXPECT_EQ(response.contentType, "text/plain");
  EXPECT_EQ(response.body, "no");
  EXPECT_EQ(bodyOf({.url = at("/chunks")}), "abc");
}

TEST_F(Http, SendsThePathAsEscapedAndNoHeaderOfItsOwn) {
  // A cookie taken from this answer would show up as an extra line in the next request.
  bodyOf({.url = at("/echo")});  // offers a cookie
  // Existing escapes such as %2F stay as they are, the space and the ñ are escaped, and the
  // fragment is not sent.
  const std::string seen = bodyOf({.url = at("/echo/a%2Fb/$&+:=@%25/ñ ?q=a+b%26%C3%B1#top"), .headers = {token}});
  // The keep-alive header is the one tolerated addition. With it removed, the exact list below
  // rejects other headers that the client might add.
  const std::string lines = replaceAll(trim(replaceAll(seen, "Connection: Keep-Alive\r\n", "")), "\r", "");
  EXPECT_THAT(split(lines, '\n'), testing::UnorderedElementsAre(
                                      "GET /echo/a%2Fb/$&+:=@%25/%C3%B1%20?q=a+b%26%C3%B1 HTTP/1.1",
                                      "Host: 127.0.0.1:" + itoa(peer::port("http")), "Authorization: Bearer secret"));
}

TEST_F(Http, SendsEachMethodWithItsBody) {
  // Two million bytes with NULs, line breaks and bytes that are not UTF-8. The length of 5 is
  // needed because the literal starts with a NUL.
  const std::string upload = repeat(std::string("\0\xFF\r\n.", 5), 400'000);
  const std::string seen = bodyOf({"POST", at("/echo"), {{"Content-Type", "image/png"}}, upload});
  EXPECT_TRUE(seen.ends_with("\r\n\r\n" + upload));
  // Only the start is searched, which spares a failure message of two megabytes.
  EXPECT_THAT(seen.substr(0, 300), AllOf(HasSubstr("\r\nContent-Type: image/png\r\n"), Not(HasSubstr("Expect"))));

  EXPECT_THAT(bodyOf({"PUT", at("/echo"), {}, "{}"}), AllOf(StartsWith("PUT "), EndsWith("\r\n\r\n{}")));
  // An empty POST still has to state its length of zero.
  EXPECT_THAT(bodyOf({"POST", at("/echo")}), AllOf(HasSubstr("Content-Length: 0"), Not(HasSubstr("Content-Type"))));
  EXPECT_THAT(bodyOf({"DELETE", at("/echo")}), StartsWith("DELETE "));
}

TEST_F(Http, AControlCharacterInAHeaderFailsTheRequest) {
  for (const char control : {'\r', '\n', '\0', '\t', '\x7F'}) {
    // After a CR or LF, "X: y" could pass for a header of its own, so the whole request is
    // refused.
    EXPECT_EQ(errorOf({.url = at("/echo"), .headers = {{token.name, token.value + control + "X: y"}}}),
              "una cabecera de la petición contiene caracteres no válidos");
  }
}

TEST_F(Http, ARefusedConnectionIsNoTimeOut) {
  EXPECT_EQ(errorOf({.url = peer::url("refusing", "/")}), "conexión rechazada o red no disponible");
}

TEST_F(Http, OneDeadlineCoversTheWholeRequest) {
  for (const std::string& url :
       {peer::url("full", "/"), at("/silence"), at("/drip-head"), at("/drip-body"), at("/slow-loop")}) {
    // Both deadlines start just before the request: it must last at least 700 ms and still end
    // before the upper limit.
    const Deadline notBefore(700ms);
    const Deadline notAfter(peer::soon);
    const auto response = client.send({.url = url, .timeout = 750ms});
    // Time may run out before there is a response or in the middle of its body, so the message is
    // looked for in either place.
    EXPECT_EQ(response ? response->cause : response.error().message, timeoutMessage) << url;
    EXPECT_TRUE(!response || response->ending == Ending::broken) << url;
    EXPECT_TRUE(notBefore.passed() && !notAfter.passed()) << url;
  }
  // The client remains usable after the timeouts.
  EXPECT_EQ(bodyOf({.url = at("/bytes/3")}), "xxx");
}

TEST_F(Http, SaysWhetherAWriteThatGotNoAnswerMayHaveArrived) {
  // With none, the request cannot have reached the server and may be repeated without a duplicate.
  // With uncertain, a sale might already be recorded. Names under .invalid are reserved and do not
  // resolve.
  const std::pair<std::string, Delivery> cases[] = {
      {peer::url("refusing", "/"), Delivery::none}, {peer::url("untrusted", "/echo"), Delivery::none},
      {"http://nadie.invalid/", Delivery::none},    {peer::url("full", "/"), Delivery::none},
      {at("/silence"), Delivery::uncertain},        {at("/vanish/sale"), Delivery::uncertain},
  };
  for (const auto& [url, delivery] : cases) {
    const auto response = client.send({"POST", url, {}, "sale", 750ms});
    // Fatal, because error() below needs a failed result.
    ASSERT_FALSE(response) << url;
    EXPECT_EQ(response.error().delivery, delivery) << url << ": " << response.error().message;
  }
}

TEST_F(Http, ACutBodyIsBroken) {
  const HttpResponse response = answerTo({.url = at("/cut")});
  EXPECT_EQ(response.ending, Ending::broken);
  EXPECT_EQ(response.body, "half");
  EXPECT_EQ(response.cause, "la conexión se cerró antes de terminar la respuesta");
}

TEST_F(Http, StopsAtTheSizeCap) {
  // A body of exactly the limit is complete. One byte more ends as too large, with the first
  // 100,000 bytes kept.
  EXPECT_EQ(bodyOf({.url = at("/bytes/100000"), .maxBodyBytes = 100'000}).size(), 100'000u);
  for (const char* target : {"/bytes/100001", "/bytes/9000000"}) {
    const HttpResponse response = answerTo({.url = at(target), .maxBodyBytes = 100'000});
    EXPECT_EQ(response.ending, Ending::tooLarge);
    EXPECT_EQ(response.body.size(), 100'000u);
  }
  EXPECT_EQ(bodyOf({.url = at("/chunks")}), "abc");  // nothing unread is taken for the next answer
}

TEST_F(Http, ASinkTakesOnlyAGoodBodyAndMayEndIt) {
  std::string taken;
  const auto keep = [&](std::string_view piece) -> Result<> {
    taken += piece;
    return {};
  };
  // The sink receives the body of the final answer, so the response's own body stays empty. The
  // redirect's body and that of the 418 must not reach it, and the latter is returned in the
  // response.
  EXPECT_EQ(bodyOf({.url = at("/redirect/302?/chunks"), .sink = keep}), "");
  EXPECT_EQ(bodyOf({.url = at("/teapot"), .sink = keep}), "no");
  EXPECT_EQ(taken, "abc");

  // The sink's error ends the transfer and becomes the cause.
  const auto refuse = [](std::string_view) -> Result<> { return fail("disco lleno"); };
  const HttpResponse response = answerTo({.url = at("/chunks"), .sink = refuse});
  EXPECT_EQ(response.ending, Ending::broken);
  EXPECT_EQ(response.cause, "disco lleno");
}

TEST_F(Http, FollowsTenRedirects) {
  EXPECT_EQ(bodyOf({.url = at("/hops/10")}), "arrived");
  EXPECT_EQ(errorOf({.url = at("/hops/11")}), "demasiadas redirecciones");
}

TEST_F(Http, OnlySomeRedirectsRepeatABody) {
  const auto seenAfter = [&](int status) {
    return bodyOf({"POST", at("/redirect/" + itoa(status) + "?/echo"), {{"Content-Type", "a/b"}}, "sale"});
  };
  // The POST turns into a GET, and its body and content type are dropped with it.
  for (const int status : {301, 302, 303}) {
    EXPECT_THAT(seenAfter(status), AllOf(StartsWith("GET "), Not(HasSubstr("a/b")), EndsWith("\r\n\r\n")));
  }
  for (const int status : {307, 308}) {
    EXPECT_THAT(seenAfter(status), AllOf(StartsWith("POST "), HasSubstr("a/b"), EndsWith("sale")));
  }
}

TEST_F(Http, TheTokenNeverLeavesItsServer) {
  const auto seenAt = [&](const std::string& location) {
    return bodyOf({.url = at("/redirect/302?" + location), .headers = {token}});
  };
  // A relative location and a full one to the same host and port keep the token.
  EXPECT_THAT(seenAt("/echo"), HasSubstr("secret"));
  EXPECT_THAT(seenAt(at("/echo")), HasSubstr("secret"));
  // Another port, another name for the same machine, a URL whose real host comes after the @, and
  // a detour through the other server and back. In the last case the token must not return,
  // although the final server is the original one.
  for (const std::string& location :
       {peer::url("other", "/echo"), replaceFirst(at("/echo"), "127.0.0.1", "localhost"),
        at("@127.0.0.1:" + itoa(peer::port("other")) + "/echo"), peer::url("other", "/redirect/302?" + at("/echo"))}) {
    EXPECT_THAT(seenAt(location), AllOf(StartsWith("GET /echo"), Not(HasSubstr("Authorization")))) << location;
  }
}

TEST_F(Http, NeverFollowsFromHttpsToHttp) {
  // Moving up to HTTPS is allowed; only the opposite direction is refused.
  EXPECT_EQ(bodyOf({.url = at("/redirect/302?" + peer::url("trusted", "/chunks"))}), "abc");
  EXPECT_EQ(errorOf({.url = peer::url("trusted", "/redirect/302?" + at("/chunks"))}),
            "redirección a una dirección no segura");
}

TEST_F(Http, VerifiesCertificates) {
  const std::string trusted = peer::url("trusted", "/echo");
  const std::string refusal = "certificado del servidor no válido o conexión no segura";
  // The same server and certificate, reached by an address instead of the name localhost.
  const std::string wrongName = replaceFirst(trusted, "localhost", "127.0.0.1");
  for (const char* method : {"GET", "POST"}) {
    EXPECT_THAT(bodyOf({method, trusted}), StartsWith(method));
    EXPECT_EQ(errorOf({method, peer::url("untrusted", "/echo")}), refusal);
    EXPECT_EQ(errorOf({method, wrongName}), refusal);
  }
}

TEST_F(Http, ReadsShareAConnection) {
  const std::string first = bodyOf({.url = at("/connection")});
  EXPECT_EQ(bodyOf({.url = at("/connection")}), first);
}

TEST_F(Http, AWriteIsNeverSentTwice) {
  for (const std::string method : {"POST", "PUT", "DELETE"}) {
    // Leaves an open connection behind for the write to reuse. When a reused connection drops
    // without an answer, a client may be tempted to resend; the visit count shows whether it did.
    bodyOf({.url = at("/connection")});
    EXPECT_FALSE(client.send({method, at("/vanish/" + method), {}, "sale"}));
    EXPECT_EQ(bodyOf({.url = at("/visits/" + method)}), "1");
  }
}

TEST_F(Http, AConnectionThatTheServerClosedFailsNothing) {
  for (const char* method : {"GET", "POST"}) {
    // The client may still hold this connection when the next request starts. Even a POST then has
    // to succeed.
    bodyOf({.url = at("/then-close")});
    EXPECT_THAT(bodyOf({method, at("/echo")}), StartsWith(method));
  }
}

TEST_F(Http, ServesTwoThreadsAtOnce) {
  const auto talk = [this](const std::string& name) {
    for (int turn = 0; turn < 30; ++turn) {
      // Each thread and turn has its own target, so answers swapped between threads are noticed.
      // The space checked after it keeps "background1" from matching "background10".
      const std::string target = "/echo/" + name + itoa(turn);
      EXPECT_THAT(bodyOf({turn % 3 ? "GET" : "POST", at(target)}), HasSubstr(target + " "));
    }
  };
  auto background = std::async(std::launch::async, talk, "background");
  talk("foreground");
  // Waits for the other thread and rethrows whatever it threw.
  background.get();
}

}  // namespace
}  // namespace platform
