#include "app/update_offer.h"

#include <fmt/core.h>

#include "api/codec.h"
#include "base/numbers.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/url.h"

void fields(auto& f, updateInfo& info) {
  f("version", info.Version);
  f("url", info.URL);
  f("sha256", info.SHA256);
  f("notes", info.Notes);
}

namespace {

constexpr std::chrono::seconds plazoConsulta{10};
constexpr std::uint64_t maxBytesRespuesta = 1 << 20;

std::string baseDe(std::string_view server) {
  server = trim(server);
  while (server.ends_with('/')) server.remove_suffix(1);
  return std::string(server);
}

Result<std::string> consultar(const std::string& base) {
  auto answer = platform::HttpClient().send({
      .url = base + "/app-update",
      .headers = {{"Accept", "application/json"}, agenteUpdate()},
      .timeout = plazoConsulta,
      .maxBodyBytes = maxBytesRespuesta,
  });
  if (!answer) return fail(answer.error().message);
  if (answer->status != 200) return fail(fmt::format("el servidor respondió {}", answer->status));
  if (answer->ending == platform::HttpResponse::Ending::broken) return fail(answer->cause);
  return std::move(answer->body);
}

}  // namespace

std::array<std::int64_t, 3> versionPartes(std::string_view version) {
  std::string text = normalized(version);
  if (text.starts_with('v')) text.erase(0, 1);
  text = text.substr(0, text.find_first_of("-+ "));

  std::array<std::int64_t, 3> partes{};
  const auto pieces = split(text, '.');
  for (std::size_t i = 0; i < partes.size() && i < pieces.size(); ++i) partes[i] = readInteger(pieces[i]).value_or(0);
  return partes;
}

bool versionMayor(std::string_view a, std::string_view b) {
  return versionPartes(a) > versionPartes(b);
}

Result<updateInfo> obtenerInfoUpdate(std::string_view server) {
  const std::string base = baseDe(server);
  if (base.empty()) return fail("servidor no configurado");
  const auto body = consultar(base);
  if (!body) return fail(body.error());
  auto info = decodeText<updateInfo>(*body);
  if (!info) return info;

  info->Version = trimmed(info->Version);
  info->URL = trimmed(info->URL);
  info->SHA256 = normalized(info->SHA256);
  if (info->Version.empty() || info->URL.empty() || info->SHA256.empty() || !resolverURLUpdate(base, info->URL)) {
    return fail("respuesta de actualización incompleta");
  }
  return info;
}

std::optional<std::string> resolverURLUpdate(std::string_view server, std::string_view address) {
  const std::string base = baseDe(server);
  if (address.starts_with("http://") || address.starts_with("https://")) {
    if (!sameOrigin(base, address)) return std::nullopt;
    return std::string(address);
  }
  return fmt::format("{}{}{}", base, address.starts_with('/') ? "" : "/", address);
}

platform::HttpHeader agenteUpdate() {
  return {"User-Agent", fmt::format("Corvandex/{}", settings::version)};
}
