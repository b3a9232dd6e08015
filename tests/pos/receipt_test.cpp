/*
 * Checks the bytes of printed receipts, both the ticket of a new sale and the copy of a stored
 * one, without a printer. Each function returns the whole job as a string, so text, padding and
 * control bytes are compared directly. The new ticket takes its date from the clock, the copy from
 * the sale.
 */
#include "pos/receipt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "support/sandbox.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;

std::string receiptFor(std::string text, double price = 1) {
  return pos::ticketESC({}, {.lineas = {{.Descripcion = std::move(text), .Cantidad = 1, .PrecioUnit = price}}});
}

TEST(Receipt, ALineIsFoldedAndThenCutAtThirtyCharacters) {
  // A line has up to 30 characters of name and then the amount, 40 in all. The € becomes EUR
  // before the cut, so 28 x's leave room for just EU. Characters are counted and not bytes, as the
  // two-byte ß shows.
  const std::pair<std::string, std::string> cases[] = {
      {"Champú “Peña”", "Champu \"Pena\"                       1.00"},
      {repeat("x", 31), repeat("x", 30) + "      1.00"},
      {repeat("x", 28) + "€", repeat("x", 28) + "EU      1.00"},
      {repeat("ß", 31), repeat("ß", 30) + "      1.00"},
      {"ß漢", "ß漢                                  1.00"},
  };
  for (const auto& [text, line] : cases) EXPECT_THAT(receiptFor(text), HasSubstr('\n' + line + '\n'));
  // The amount has 12 characters, too many for the 10 that remain, so it follows the name with no
  // space and isn't cut.
  EXPECT_THAT(receiptFor(repeat("x", 30), -12345678.5), HasSubstr("x-12345678.50\n"));
}

TEST(Receipt, NoOutsideTextCanCommandThePrinter) {
  // The new ticket prints the time, so the clock has to stand still between the two calls compared
  // below.
  const Sandbox stoppedClock;
  const auto documents = [](const std::string& text) {
    const Sale sale{.SaleNumber = text, .PaymentMethod = text, .CreatedAt = text, .CustomerName = text};
    const SaleItemRow lines[] = {{.Description = text}};
    return pos::ticketESC({}, {.titulo = text, .lineas = {{.Descripcion = text}}, .pago = text, .numero = text}) +
           pos::ticketVentaESC({}, sale, lines);
  };
  // Each control byte becomes exactly one space, so the text keeps its ten characters.
  EXPECT_EQ(documents("a\x1Bp\0\nb\r\x1D\x7Fz"s), documents("a p  b   z"));
}

TEST(Receipt, ACopyPrintsTheSaleAsItWasStored) {
  const Sale sale{.ID = "v9",
                  .Subtotal = 20.66,
                  .Tax = 4.34,
                  .Total = 25,
                  .PaymentMethod = "card",
                  .Status = " refunded ",
                  .CreatedAt = "2024-12-21T09:30:00Z"};
  // The first line has no total, so 2 × 7.5 gives 15.00; the second keeps its stored 10 and not 1
  // × 12.
  const SaleItemRow lines[] = {{.Description = "Champú", .Quantity = 2, .UnitPrice = 7.5},
                               {.Description = "Barba", .Quantity = 1, .UnitPrice = 12, .Total = 10}};
  EXPECT_EQ(pos::ticketVentaESC({}, sale, lines),
            "\x1B\x40"
            "CORVANDA\n"
            "COPIA DE VENTA\n"
            "----------------------------------------\n"
            "Ticket: v9\n"
            "Fecha: 2024-12-21 09:30\n"
            "Cliente: Consumidor Final\n"
            "----------------------------------------\n"
            "Champu                             15.00\n"
            "Barba                              10.00\n"
            "----------------------------------------\n"
            "Base                               20.66\n"
            "IVA                                 4.34\n"
            "TOTAL                              25.00\n"
            "Pago: Tarjeta\n"
            "*** VENTA DEVUELTA ***\n"
            "----------------------------------------\n"
            "Gracias por su visita\n\n\n"
            "\x1D\x56\x42\x00"s);
}

TEST(Receipt, ACopyNeverBorrowsTodaysDate) {
  EXPECT_THAT(pos::ticketVentaESC({}, {.CreatedAt = "2024-12-21"}, {}), HasSubstr("\nFecha: 2024-12-21\n"));
  EXPECT_THAT(pos::ticketVentaESC({}, {}, {}), HasSubstr("\nTicket: -\nFecha: -\n"));
}

}  // namespace
