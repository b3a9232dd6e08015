/*
 * Reads, resolves, compares and encodes http and https addresses. parseUrl eats its text from the
 * front: scheme, host, port and target are taken in that order, and each helper shortens the view
 * so that the next one starts where it stopped. resolveUrl joins base and reference into one text
 * and sends it through parseUrl, so a joined address passes the same checks as a typed one. The
 * encoders share one escaping loop, each with its own set of characters to keep.
 */
#include "base/url.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"

namespace {

constexpr auto npos = std::string_view::npos;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

// Whatever is neither an ASCII letter or digit nor one of `kept` becomes "%XX".
std::string escape(std::string_view text, std::string_view kept) {
  std::string escaped;
  for (const char c : text) {
    if (isLetterOrDigit(c) || kept.contains(c)) {
      escaped += c;
    } else {
      // Without the cast, the bytes of "é" would be negative where char is signed; with it they
      // become "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

// Takes what comes before the first of `delimiters` off `text`.
std::string_view takeUntil(std::string_view& text, std::string_view delimiters) {
  // The delimiter stays at the front of `text`. When none occurs, npos makes substr take
  // everything and `text` ends up empty.
  const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
  text.remove_prefix(taken.size());
  return taken;
}

bool isHostName(std::string_view host) {
  return !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
    return isLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c >= 0x80;
  });
}

// Takes a name, or an IPv6 address in brackets, off the front of "host:port".
std::optional<std::string_view> takeHost(std::string_view& authority) {
  if (!authority.starts_with('[')) {
    const std::string_view name = takeUntil(authority, ":");
    return isHostName(name) ? std::optional(name) : std::nullopt;
  }
  const std::string_view address = takeUntil(authority, "]").substr(1);
  // An empty rest means that the closing bracket is missing.
  if (authority.empty() || !address.contains(':') || address.find_first_not_of("0123456789abcdefABCDEF:.") != npos) {
    return std::nullopt;
  }
  authority.remove_prefix(1);
  return address;
}

// `suffix` is what follows the host: nothing, or ":" and digits.
std::optional<int> readPort(std::string_view suffix, int usual) {
  if (suffix.empty() || suffix == ":") return usual;
  // A lone ":" has returned above, so suffix[1] exists. Asking for a digit there refuses ":-1" and
  // ":+80".
  if (suffix[0] != ':' || !isDigit(suffix[1])) return std::nullopt;
  const auto port = readInteger(suffix.substr(1));
  if (!port || *port < 1 || *port > 65535) return std::nullopt;
  return static_cast<int>(*port);
}

std::string origin(const Url& url) {
  const std::string host = url.host.contains(':') ? "[" + url.host + "]" : url.host;
  return fmt::format("{}://{}:{}", url.scheme, host, url.port);
}

// `path` starts with "/".
std::string withoutDotSegments(std::string_view path) {
  const std::vector<std::string_view> segments = split(path.substr(1), '/');
  std::vector<std::string> kept;
  for (const std::string_view segment : segments) {
    if (segment == "..") {
      if (!kept.empty()) kept.pop_back();
    } else if (segment != ".") {
      kept.emplace_back(segment);
    }
  }
  // A final dot segment names a folder, so an empty piece keeps the closing slash: "/a/b/.."
  // becomes "/a/". Going above the root has no effect: "/a/../../c" becomes "/c".
  if (segments.back() == "." || segments.back() == "..") kept.emplace_back();
  return "/" + join(kept, "/");
}

}  // namespace

Result<Url> parseUrl(std::string_view text) {
  if (std::ranges::any_of(text, isControl)) return fail("la dirección contiene caracteres de control");

  Url url{.scheme = lower(takeUntil(text, ":"))};
  if ((url.scheme != "http" && url.scheme != "https") || !text.starts_with("://")) {
    return fail("la dirección debe empezar por http:// o https://");
  }
  text.remove_prefix(3);

  std::string_view authority = takeUntil(text, "/?#");
  // The last "@" ends the user information, which is dropped before the host is read.
  if (const auto at = authority.rfind('@'); at != npos) authority.remove_prefix(at + 1);
  const auto host = takeHost(authority);
  if (!host) return fail("la dirección no tiene un servidor válido");
  url.host = lower(*host);

  const auto port = readPort(authority, url.scheme == "https" ? 443 : 80);
  if (!port) return fail("la dirección no tiene un puerto válido");
  url.port = *port;

  url.target = takeUntil(text, "#");
  if (!url.target.starts_with('/')) url.target.insert(0, "/");
  return url;
}

std::string urlText(const Url& url) {
  return origin(url) + url.target;
}

Result<Url> resolveUrl(const Url& base, std::string_view reference) {
  if (reference.starts_with("//")) return parseUrl(base.scheme + ":" + std::string(reference));
  // A colon before the first "/", "?" or "#" marks a scheme, so "mailto:x" goes to parseUrl and
  // fails there.
  if (reference.substr(0, reference.find_first_of("/?#")).contains(':')) return parseUrl(reference);

  std::string path(takeUntil(reference, "?#"));
  const std::string query(takeUntil(reference, "#"));
  if (path.empty() && query.empty()) return base;

  const std::string basePath = base.target.substr(0, base.target.find('?'));
  if (path.empty()) return parseUrl(origin(base) + basePath + query);
  // The base's folder goes in front: "c" against "/a/b?x" gives "/a/c".
  if (!path.starts_with('/')) path.insert(0, basePath, 0, basePath.rfind('/') + 1);
  return parseUrl(origin(base) + withoutDotSegments(path) + query);
}

bool sameOrigin(const Url& a, const Url& b) {
  return a.scheme == b.scheme && a.host == b.host && a.port == b.port;
}

bool sameOrigin(std::string_view a, std::string_view b) {
  const auto first = parseUrl(a);
  const auto second = parseUrl(b);
  return first && second && sameOrigin(*first, *second);
}

std::string pathSegment(std::string_view text) {
  return escape(text, "-_.~$&+:=@");
}

std::string queryValue(std::string_view text) {
  // A "+" in the text is already "%2B" when the blanks turn into "+", so the two stay distinct.
  return replaceAll(escape(text, "-_.~ "), " ", "+");
}

std::string requestTarget(std::string_view target) {
  return escape(target, "-_.~!$&'()*+,;=:@/?[]%");
}
