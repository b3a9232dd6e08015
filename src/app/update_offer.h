// Asking the service which version it offers. Nothing here touches the interface, so it runs on a background task.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/http.h"

struct updateInfo {
  std::string Version;
  std::string URL;
  std::string SHA256;
  std::string Notes;
};

// Major, minor and patch: "V1.2-beta" is 1, 2, 0. A part that is missing or is no number counts 0.
std::array<std::int64_t, 3> versionPartes(std::string_view version);
bool versionMayor(std::string_view a, std::string_view b);

// The offer, trimmed and with its digest in lower case. Fails unless it has a version, a digest and an allowed address.
Result<updateInfo> obtenerInfoUpdate(std::string_view server);

// The absolute address of a package; nothing when it is not on the server itself.
std::optional<std::string> resolverURLUpdate(std::string_view server, std::string_view address);

// Update requests say which version asks, and carry no session.
platform::HttpHeader agenteUpdate();
