#include "api/upload.h"

#include <fmt/core.h>

#include <random>

#include "api/requests.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/file_system.h"
#include "platform/files.h"
#include "platform/http.h"

inline namespace api {

void fields(auto& f, facturaItemParseado& i) {
  f("description", i.Description);
  f("quantity", flexFloat{i.Quantity});
  f("unit_price", flexFloat{i.UnitPrice});
  f("tax", flexFloat{i.Tax});
  f("total", flexFloat{i.Total});
}

void fields(auto& f, facturaParsed& p) {
  f("supplier_name", p.SupplierName);
  f("supplier_nif", p.SupplierNIF);
  f("invoice_number", p.InvoiceNumber);
  f("invoice_date", p.InvoiceDate);
  f("subtotal", flexFloat{p.Subtotal});
  f("tax", flexFloat{p.Tax});
  f("total", flexFloat{p.Total});
  f("items", p.Items);
}

void fields(auto& f, facturaSubida& s) {
  f("file_url", s.FileURL);
  f("raw_text", s.RawText);
  f("parsed", s.Parsed);
}

namespace {

constexpr std::chrono::seconds uploadTimeout{180};
constexpr std::size_t longestQuotedBody = 240;

// Takes the system's bare causes: those of files.h would say "no se pudo leer" a second time.
Result<std::string> contentOf(std::string_view filePath) {
  if (const auto opened = platform::file_system::read(filePath, 0, 0); !opened) {
    return fail("no se pudo abrir el archivo: " + opened.error());
  }
  auto content = platform::file_system::read(filePath, 0, std::string::npos);
  if (!content) return fail("no se pudo leer el archivo: " + content.error());
  return content;
}

// Safe between quotes in a header, since only letters, digits and "._-" are left.
std::string partName(std::string_view filePath) {
  const std::string name = nombreArchivoSeguro(platform::fileName(filePath));
  return name == "documento" ? nombreArchivoSeguro("factura" + lowerExtension(filePath)) : name;
}

std::string randomBoundary() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string multipartBody(std::string_view boundary, std::string_view name, std::string_view content) {
  return fmt::format(
      "--{0}\r\n"
      "Content-Disposition: form-data; name=\"file\"; filename=\"{1}\"\r\n"
      "Content-Type: {2}\r\n"
      "\r\n"
      "{3}\r\n"
      "--{0}--\r\n",
      boundary, name, tipoMimeFactura(name), content);
}

std::string refusalIn(std::string_view body) {
  const Json json = Json::parse(body).value_or(Json());
  for (const std::string_view key : {"error", "message"}) {
    const std::string stated = trimmed(json.get(key).text().value_or(""));
    if (!stated.empty()) return stated;
  }
  const std::string text = trimmed(utf8::repaired(body));
  const std::string_view quoted = utf8::left(text, longestQuotedBody);
  return quoted.size() < text.size() ? std::string(quoted) + "…" : text;
}

std::string refusalPrefix(int status) {
  switch (status) {
    case 401: return "Sesión caducada o sin permisos (401): ";
    case 403: return "Sin permisos para esta acción (403): ";
    case 413: return "El archivo es demasiado grande para el servidor (413): ";
    default: return "";
  }
}

}  // namespace

std::string tipoMimeFactura(std::string_view fileName) {
  const std::string extension = lowerExtension(fileName);
  if (extension == ".pdf") return "application/pdf";
  if (extension == ".png") return "image/png";
  if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
  if (extension == ".gif") return "image/gif";
  if (extension == ".webp") return "image/webp";
  return "application/octet-stream";
}

std::string apiErrorTexto(int status, std::string_view body, std::string_view statusText) {
  return refusalPrefix(status) + orElse(refusalIn(body), trim(statusText));
}

Result<facturaSubida> APIClient::SubirFacturaCompra(std::string_view filePath) {
  const Result<std::string> content = contentOf(filePath);
  if (!content) return fail(content.error());

  auto request = newRequest("POST", "/api/purchase-invoices/upload", "application/json");
  if (!request) return fail(request.error());
  const std::string boundary = randomBoundary();
  request->headers.push_back({"Content-Type", "multipart/form-data; boundary=" + boundary});
  request->body = multipartBody(boundary, partName(filePath), *content);
  request->timeout = uploadTimeout;
  request->maxBodyBytes = downloadLimit;

  const auto response = transmit(platform::HttpClient(), *request);
  if (!response) return fail(response.error().texto);
  if (!succeeded(*response)) return fail(apiErrorTexto(response->status, response->body, statusLine(*response)));
  return decodeAnswer<facturaSubida>(parseAnswer(*response));
}

}  // namespace api
