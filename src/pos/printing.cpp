/*
 * Hands finished receipt bytes to the printer, straight over TCP or through a Windows queue, as
 * the configuration says. Failures come back as text for the caller to show.
 */
#include "pos/printing.h"

#include <fmt/core.h>

#include "platform/spooler.h"
#include "platform/tcp.h"
#include "pos/receipt.h"

namespace pos {
namespace {

// The caller waits meanwhile, so a printer that doesn't answer can hold up a sale's final message
// for 6 seconds.
constexpr std::chrono::seconds connectTimeout{6};
constexpr std::chrono::seconds writeTimeout{8};

Result<> imprimirRed(std::string_view bytes, std::string_view host, std::int64_t port) {
  const std::string address = fmt::format("{}:{}", host, port);
  auto connection = platform::TcpConnection::open(host, port, connectTimeout);
  if (!connection) return fail(fmt::format("no se pudo conectar con la impresora {}: {}", address, connection.error()));
  if (const auto sent = connection->write(bytes, writeTimeout); !sent) {
    return fail(fmt::format("error enviando el ticket a {}: {}", address, sent.error()));
  }
  return {};
}

}  // namespace

Result<> imprimirTicket(const PrinterCfg& printer, std::string_view bytes) {
  if (printer.Mode == "network") return imprimirRed(bytes, printer.IP, printer.Port);
  // Any mode other than "network" ends up here.
  return platform::printRaw(printer.WindowsPrinter, "Corvanda - Ticket", bytes);
}

Result<> probarImpresora(const PrinterCfg& printer) {
  // Takes the same road as a real receipt, through ticketESC with the same settings.
  const Ticket sample{
      .titulo = "CORVANDA - PRUEBA",
      .lineas = {{.Descripcion = "Prueba de impresora", .Cantidad = 1, .PrecioUnit = 1}},
      .pago = "PRUEBA",
      .totales = {.subtotal = 1, .total = 1},
  };
  return imprimirTicket(printer, ticketESC(printer, sample));
}

}  // namespace pos
