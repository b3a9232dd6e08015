// Downloading the business logo, which may live on the service or anywhere else.
#include "api/admin.h"
#include "api/display.h"
#include "api/requests.h"
#include "base/text.h"
#include "platform/http.h"

inline namespace api {

using platform::HttpResponse;

namespace {

std::string absoluteAddress(const std::string& server, std::string_view address) {
  if (address.starts_with("http://") || address.starts_with("https://")) return std::string(address);
  while (address.starts_with('/')) address.remove_prefix(1);
  return server + "/" + std::string(address);
}

Result<std::string> logoIn(Result<HttpResponse, platform::HttpFailure> response) {
  const std::string unreadable = "error leyendo el logo: ";
  if (!response) return fail("no se pudo descargar el logo: " + response.error().message);
  if (!succeeded(*response)) return fail("el servidor respondió " + statusLine(*response) + " al pedir el logo");
  if (response->ending == HttpResponse::Ending::broken) return fail(unreadable + response->cause);
  if (response->ending == HttpResponse::Ending::tooLarge) return fail(unreadable + std::string(overDownloadLimit));
  if (response->body.empty()) return fail("el servidor devolvió un logo vacío");
  return std::move(response->body);
}

}  // namespace

Result<LogoNegocio> APIClient::DescargarLogoNegocio() {
  const auto business = AdminLicense();
  if (!business) return fail(business.error());
  const std::string configured = trimmed(mapaTexto(business->AdminSettings(), "logo_url"));
  if (configured.empty()) return fail("el negocio no tiene logo configurado");

  platform::HttpRequest request{.url = absoluteAddress(BaseURL, configured), .maxBodyBytes = downloadLimit};
  const Result<Url> url = parseUrl(request.url);
  if (!url) return fail("la dirección del logo no es válida: " + configured);
  if (sameOrigin(request.url, BaseURL)) {
    if (const auto authorized = authorize(request); !authorized) return fail(authorized.error());
  }

  Result<std::string> bytes = logoIn(http_->send(request));
  if (!bytes) return fail(bytes.error());
  return LogoNegocio{std::move(*bytes), lowerExtension(url->target.substr(0, url->target.find_first_of("?#")))};
}

}  // namespace api
