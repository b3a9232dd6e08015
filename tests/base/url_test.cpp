/*
 * Checks how addresses are parsed, resolved against a base, compared by origin and escaped. Parsed
 * results are turned back into text, with the port written out, so one table can hold accepted and
 * refused inputs alike.
 */
#include "base/url.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* input;
  const char* expected;
};

std::string shown(const Result<Url>& url) {
  return url ? urlText(*url) : "refused";
}

TEST(Url, ReadsAbsoluteAddresses) {
  // The host part ends at the first slash, question mark or hash, and user information is cut only
  // inside it: server:1@other names other, while server#@other names server.
  const Case cases[] = {
      {"HTTPS://Tienda.Example", "https://tienda.example:443/"},
      {"http://a:8080?x=%2f#top", "http://a:8080/?x=%2f"},
      {"http://[::1]:81/a/../b", "http://[::1]:81/a/../b"},
      {"https://server:1@other/x@y", "https://other:443/x@y"},
      {"https://server#@other/", "https://server:443/"},
      {"tienda.example/api", "refused"},
      {"ftp://a/", "refused"},
      {"http:///x", "refused"},
      {"http://a b/", "refused"},
      {"http://[::1/", "refused"},
      {"http://[::1]8/", "refused"},
      {"http://a:65536/", "refused"},
      {"http://a:+80/", "refused"},
      {"http://a/x\r\nHost: b", "refused"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(shown(parseUrl(input)), expected) << input;
}

TEST(Url, ResolvesReferences) {
  const Url base = *parseUrl("https://a/b/c/d?q=/1");
  // From /b/c/d the last segment is dropped before joining. Climbing beyond the root stops there,
  // so ../../../e/. gives /e/, and the slash inside the base query plays no part.
  const Case cases[] = {
      {"e?x=../y", "https://a:443/b/c/e?x=../y"},
      {"../../../e/.", "https://a:443/e/"},
      {"/e:f#g", "https://a:443/e:f"},
      {"?z", "https://a:443/b/c/d?z"},
      {"#top", "https://a:443/b/c/d?q=/1"},
      {"//other/e", "https://other:443/e"},
      {"@other/e", "https://a:443/b/c/@other/e"},
      {"http://other", "http://other:80/"},
      {"file:///etc/passwd", "refused"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(shown(resolveUrl(base, input)), expected) << input;
}

TEST(Url, AnOriginIsSchemeHostAndPort) {
  EXPECT_TRUE(sameOrigin("https://server", "https://SERVER:443/logo.png"));
  for (const char* other :
       {"http://server:443", "https://server:444", "https://server@other/", "https://server.other"}) {
    EXPECT_FALSE(sameOrigin("https://server", other)) << other;
  }
  EXPECT_FALSE(sameOrigin("server", "server"));
}

TEST(Url, Escapes) {
  EXPECT_EQ(pathSegment("a-_.~$&+:=@/;,? ñ%"), "a-_.~$&+:=@%2F%3B%2C%3F%20%C3%B1%25");
  EXPECT_EQ(queryValue("a-_.~ +&=ñ"), "a-_.~+%2B%26%3D%C3%B1");
  // Existing escapes and the query separators stay as they are here, whereas pathSegment escapes
  // the percent sign itself.
  EXPECT_EQ(requestTarget("/mi año%2f.png?a=b&c"), "/mi%20a%C3%B1o%2f.png?a=b&c");
}

}  // namespace
