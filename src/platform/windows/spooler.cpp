#include "platform/spooler.h"

#include <fmt/core.h>
#include <windows.h>
#include <winspool.h>

#include "platform/windows/owned.h"
#include "platform/windows/system_error.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

// Between double quotes and with escapes, so that a stray character in a name can be seen.
std::string quoted(std::string_view name) {
  constexpr std::string_view special = "\"\\\a\b\f\n\r\t\v";
  constexpr std::string_view letters = "\"\\abfnrtv";
  std::string text = "\"";
  for (const unsigned char c : name) {
    if (const auto position = special.find(c); position != std::string_view::npos) {
      text += {'\\', letters[position]};
    } else if (c < ' ' || c == 0x7F) {
      text += fmt::format("\\x{:02x}", c);
    } else {
      text += c;
    }
  }
  return text + '"';
}

auto lastFailure(std::string_view what) {
  const DWORD error = GetLastError();
  return fail(fmt::format("{}: {}", what, systemMessage(error)));
}

Result<> write(HANDLE printer, std::string_view bytes) {
  if (bytes.empty()) return {};
  DWORD written = 0;
  if (!WritePrinter(printer, const_cast<char*>(bytes.data()), bytes.size(), &written)) {
    return lastFailure("Windows rechazó la escritura en la impresora");
  }
  if (written != bytes.size()) return fail(fmt::format("solo se enviaron {} de {} bytes", written, bytes.size()));
  return {};
}

}  // namespace

Result<> printRaw(std::string_view printer, std::string_view document, std::string_view bytes) {
  if (printer.empty()) return fail(std::string(noPrinterMessage));
  if (printer.contains('\0')) return fail("el nombre de la impresora contiene un carácter nulo");

  std::wstring name = widen(printer);
  const std::string notFound = "Windows no encuentra la impresora " + quoted(printer);
  HANDLE handle = nullptr;
  if (!OpenPrinterW(name.data(), &handle, nullptr)) return lastFailure(notFound);
  const Owned<HANDLE, ClosePrinter> opened(handle);

  std::wstring title = widen(document);
  wchar_t raw[] = L"RAW";
  DOC_INFO_1W job{.pDocName = title.data(), .pDatatype = raw};
  if (!StartDocPrinterW(handle, 1, reinterpret_cast<BYTE*>(&job))) {
    return lastFailure("no se pudo abrir el documento de impresión");
  }
  const Owned<HANDLE, EndDocPrinter> startedDocument(handle);

  if (!StartPagePrinter(handle)) return lastFailure("no se pudo iniciar la página");
  const Owned<HANDLE, EndPagePrinter> startedPage(handle);

  return write(handle, bytes);
}

}  // namespace platform
