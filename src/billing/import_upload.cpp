/*
 * Checks the chosen file locally, has the service read it in the background and turns the answer
 * into a review or an error. v12AbrirArchivo resets the shared import state and refuses a bad file
 * at once; otherwise v12Subir makes the client calls away from the interface thread. The closure
 * it hands back runs recibirLectura, which writes the answer into the state.
 */
#include "billing/import_upload.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "billing/import_review.h"
#include "billing/import_state.h"
#include "platform/files.h"

namespace billing {
namespace {

constexpr std::uint64_t mega = 1 << 20;
constexpr std::uint64_t maxBytes = 20 * mega;
constexpr std::string_view extensiones[]{".pdf", ".png", ".gif", ".jpg", ".jpeg", ".webp"};

// The count becomes a double before the division, so the fraction survives: 22,544,384 bytes give
// 21.5, shown with two decimals.
std::string v12Megas(std::uint64_t bytes) {
  return fixed(round2(static_cast<double>(bytes) / mega), 2) + " MB";
}

Result<> comprobarArchivo(std::string_view path) {
  const std::string extension = lower(platform::fileExtension(path));
  // The comparison is exact and includes the dot, which is why the extension is lowercased first.
  if (std::ranges::count(extensiones, extension) == 0) {
    const std::string shown = extension.size() > 1 ? extension.substr(1) : "sin extensión";
    return fail(fmt::format("Archivo no válido ({}). Usa PDF, PNG, JPG, WEBP o GIF.", shown));
  }
  if (platform::isFolder(path)) return fail("Lo elegido es una carpeta, no un archivo.");
  const auto size = platform::fileSize(path);
  if (!size) return fail("No se pudo leer el archivo: " + size.error());
  if (*size == 0) return fail("El archivo está vacío (0 bytes).");
  // The limit is inclusive: exactly 20,971,520 bytes still pass.
  if (*size > maxBytes) return fail(fmt::format("El archivo ocupa {} y el máximo es 20 MB.", v12Megas(*size)));
  return {};
}

std::string v12TextoError(const std::string& error) {
  if (contiene(error, "deadline exceeded") || contiene(error, "timeout") || contiene(error, "tiempo de espera")) {
    return "El servidor ha tardado demasiado en leer la factura. Pulsa Reintentar.";
  }
  if (contiene(error, "no se pudo conectar")) {
    return "No se pudo conectar con el servidor. Comprueba la conexión y pulsa Reintentar.";
  }
  return error;
}

struct Lectura {
  Result<facturaSubida> factura;
  Result<std::vector<StockProducto>> productos;  // asked for only after a good upload
};

void recibirLectura(App& a, const Lectura& answer) {
  auto& s = *a.ui.v12;
  s.leyendo = false;
  if (!answer.factura) {
    s.error = v12TextoError(answer.factura.error());
    return;
  }
  // A failed product list does not stop the import: the review opens with only the option to
  // create a product, and prodError tells why.
  if (answer.productos) {
    for (const StockProducto& product : *answer.productos) v12AgregarProducto(s, product);
  } else {
    s.prodError = answer.productos.error();
  }
  // Both must be empty. Text without parsed fields still goes on to the review.
  s.sinTexto = isBlank(answer.factura->RawText) && v12ParsedVacio(answer.factura->Parsed);
  if (s.sinTexto) {
    s.error = "El OCR no ha podido leer texto de la factura. Prueba con otro archivo o rellena los datos a mano.";
    return;
  }
  v12Revisar(a, answer.factura->Parsed);
}

void v12Subir(App& a, const std::string& path) {
  a.ui.v12->leyendo = true;
  v12EnSegundoPlano(a, [path](APIClient& client) -> v12Entrega {
    Lectura answer{.factura = client.SubirFacturaCompra(path)};
    // After a failed upload productos stays unset; recibirLectura returns before looking at it.
    if (answer.factura) answer.productos = client.ProductosStock();
    return [answer = std::move(answer)](App& app) { recibirLectura(app, answer); };
  });
}

}  // namespace

void v12AbrirArchivo(App& a, std::string path) {
  ++a.ui.v12gen;  // even a refused file makes an earlier upload stale
  auto& s = *a.ui.v12;
  s = {.fase = v12Fase::lectura, .archivo = std::move(path)};
  enfocar(a, "");
  // The check reads s.archivo because path has already been moved into the state.
  if (const auto checked = comprobarArchivo(s.archivo); !checked) {
    s.error = checked.error();
    return;
  }
  v12Subir(a, s.archivo);
}

}  // namespace billing
