/*
 * Builds the bytes of a receipt in one pass: `Papel` starts with the printer's reset and the logo,
 * gains lines in the order they are to print, and `cortar` closes it with the cut, so that call
 * comes last. A new sale and the copy of a stored one differ in heading, date and closing lines
 * but share the item lines and the block of totals. The first prints the present time, the copy
 * the time stored with the sale.
 */
#include "pos/receipt.h"

#include <fmt/core.h>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/clock.h"
#include "ui/cards.h"

namespace pos {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view initialise = "\x1B\x40";
// The command ends in a zero byte, so the `sv` suffix is needed: made from a plain literal, the
// view would stop at that byte and hold 3 bytes instead of 4.
constexpr std::string_view feedAndCut = "\x1D\x56\x42\x00"sv;
constexpr std::size_t columns = 40;
// Leaves 10 of the 40 columns for the amount, the width `importe` formats it to.
constexpr std::size_t textColumns = 30;

// To the printer a control character is a command: one in a name could open the drawer or forge a line.
std::string sinMandatos(std::string_view text) {
  std::string safe(text);
  // The byte is taken as unsigned because a signed one from a multi-byte character could be
  // negative, count as below a space and be blanked.
  std::ranges::replace_if(safe, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }, ' ');
  return safe;
}

std::string bloqueLogo(const PrinterCfg& printer) {
  if (!printer.LogoOn) return {};
  const auto raster = logoDelTicket(printer);
  return raster ? ticketlogo::Escpos(*raster) + '\n' : "";
}

// Every text reaches the paper through `literal`.
class Papel {
public:
  // Both go in raw, since `literal` would turn their control bytes into spaces.
  explicit Papel(const PrinterCfg& printer) : bytes_(std::string(initialise) + bloqueLogo(printer)) {}

  void literal(std::string_view text) { bytes_ += sinMandatos(text) + '\n'; }
  void linea(std::string_view text) { literal(sinAcentos(text)); }
  void raya() { literal(std::string(columns, '-')); }

  void importe(std::string_view text, double amount) {
    // The label is cut to 30 characters and padded by characters, not bytes, so the amounts stay
    // aligned. "Corte" takes 5 and gets 25 spaces, then come 10 columns of amount. A longer amount
    // is not cut and widens the line.
    const std::string label(utf8::left(sinAcentos(text), textColumns));
    literal(fmt::format("{}{}{:>10}", label, std::string(textColumns - utf8::length(label), ' '), fixed(amount, 2)));
  }

  void resumen(Totales amounts, std::string_view payment) {
    raya();
    importe("Base", amounts.subtotal);
    importe("IVA", amounts.tax);
    importe("TOTAL", amounts.total);
    linea(fmt::format("Pago: {}", payment));
  }

  std::string cortar() {
    raya();
    linea("Gracias por su visita");
    return bytes_ + "\n\n" + std::string(feedAndCut);
  }

private:
  std::string bytes_;
};

std::string fechaDeCopia(const Sale& sale) {
  // Of a stamp written YYYY-MM-DDThh:mm:ss the first 16 characters remain, with a space for the T:
  // date, hour and minute.
  return orElse(utf8::left(trim(replaceFirst(sale.CreatedAt, "T", " ")), 16), "-");
}

}  // namespace

std::string ticketESC(const PrinterCfg& printer, const Ticket& ticket) {
  const DateTime now = platform::now();
  Papel paper(printer);
  paper.linea(ticket.titulo);
  paper.raya();
  if (!ticket.numero.empty()) paper.literal("Ticket: " + ticket.numero);
  paper.linea(fmt::format("Fecha: {:02}/{:02}/{:04} {:02}:{:02}", now.date.day, now.date.month, now.date.year, now.hour,
                          now.minute));
  paper.raya();
  for (const CartLine& line : ticket.lineas) paper.importe(line.Descripcion, line.Total());
  paper.resumen(ticket.totales, ticket.pago);
  if (ticket.recibido > 0) {
    paper.importe("Recibido", ticket.recibido);
    paper.importe("Cambio", ticket.cambio);
  }
  return paper.cortar();
}

std::string ticketVentaESC(const PrinterCfg& printer, const Sale& sale, std::span<const SaleItemRow> lines) {
  Papel paper(printer);
  paper.linea("CORVANDA");
  paper.linea("COPIA DE VENTA");
  paper.raya();
  paper.linea("Ticket: " + sale.numero());
  paper.linea("Fecha: " + fechaDeCopia(sale));
  paper.linea("Cliente: " + sale.cliente());
  paper.raya();
  for (const SaleItemRow& line : lines) paper.importe(line.Description, line.importe());
  paper.resumen({sale.Subtotal, sale.Tax, sale.Total}, pagoVentaDef(sale.PaymentMethod).texto);
  if (sale.devuelta()) paper.linea("*** VENTA DEVUELTA ***");
  return paper.cortar();
}

Result<ticketlogo::Raster> logoDelTicket(const PrinterCfg& printer) {
  // Any width but 58 is treated as 80.
  return ticketlogo::DeArchivo(printer.LogoPath, printer.PaperWidth == 58 ? 58 : 80,
                               printer.LogoDither ? ticketlogo::Tramado::si : ticketlogo::Tramado::no);
}

std::string avisoLogo(const PrinterCfg& printer) {
  if (!printer.LogoOn) return {};
  const auto raster = logoDelTicket(printer);
  return raster ? "" : raster.error();
}

}  // namespace pos
