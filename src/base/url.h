// Web addresses.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

struct Url {
  std::string scheme;  // "http" or "https"
  std::string host;    // lower case, without user information or brackets
  int port = 0;        // the scheme's own when none is written
  std::string target;  // path and query as written, starting with "/"
};

// An absolute http or https address.
Result<Url> parseUrl(std::string_view text);

// The address as a text again, always with its port.
std::string urlText(const Url& url);

// Where `reference`, absolute or relative, leads from `base`.
Result<Url> resolveUrl(const Url& base, std::string_view reference);

// Whether two absolute addresses have the same scheme, host and port. One that cannot be read matches nothing.
bool sameOrigin(std::string_view a, std::string_view b);
bool sameOrigin(const Url& a, const Url& b);

// Percent-encoding for one segment of a path, and for one value of a query.
std::string pathSegment(std::string_view text);
std::string queryValue(std::string_view text);

// Escapes only what cannot stand in a request line, such as blanks and accents; existing escapes stay as they are.
std::string requestTarget(std::string_view target);
