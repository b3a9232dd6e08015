/*
 * Exercises the counter before any charge: VAT arithmetic, loading a session, stock limits,
 * search, cash, lists, customers and pending appointments. Totals is tested on plain cart lines;
 * the rest press zones on the screen and read back its texts, the status line and the counter's
 * state. Some tests alter the service's data before signing in, because the counter works on what
 * it loaded.
 */
#include "counter_journey.h"
#include "pos/cart.h"

namespace {

using nlohmann::json;
using testing::IsSupersetOf;
using testing::SizeIs;

class Counter : public CounterJourney {};

TEST(Totals, SplitTheVatOutOfEachRoundedLine) {
  const auto line = [](double units, double price, double rate) {
    return CartLine{.Cantidad = units, .PrecioUnit = price, .Tax = rate};
  };
  // Rates of 0 and -100 count as 21 %; at -100 the divisor would be zero. Only the line's price is
  // rounded before the sums: two lines of 0.125 become 0.13 each, 0.26 together, and 0.26 / 1.21 =
  // 0.2149 gives 0.21. Rounding each base first would give 0.11 + 0.11 = 0.22.
  const std::pair<std::vector<CartLine>, std::array<double, 3>> cases[] = {
      {{}, {0, 0, 0}},
      {{line(1, 25, 21)}, {20.66, 4.34, 25}},
      {{line(1, 25, -100)}, {20.66, 4.34, 25}},
      {{line(1, 25, 21), line(2, 7.95, 0)}, {33.80, 7.10, 40.90}},
      {{line(1, 18, 10), line(3, 4.99, 21)}, {28.74, 4.23, 32.97}},
      {{line(1, 0.125, 21), line(1, 0.125, 21)}, {0.21, 0.05, 0.26}},
  };
  for (const auto& [lines, expected] : cases) {
    const auto [subtotal, tax, total] = pos::totales(lines);
    EXPECT_EQ((std::array{subtotal, tax, total}), expected);
  }
}

TEST_F(Counter, ASessionLoadsWhatItCanAndNamesTheRest) {
  service.answer("GET /api/barbers", 500, "");
  service.answer("GET /api/products", 500, "");
  // The status does not name this failure, as the notes and coins are still offered without the
  // service's list.
  service.answer("GET /api/cash/denominations", 500, "");
  signIn();
  EXPECT_EQ(status(),
            "8 servicios · 0 productos · 10 clientes · 8 cobros pendientes (sin datos de barberos, productos)");
  EXPECT_THAT(texts(), IsSupersetOf({"500€", "1¢", "Carrito vacío",
                                     "No hay productos disponibles. Añade productos al inventario primero."}));
  photograph("no-products");
}

TEST_F(Counter, ServesAsTheUsersOwnBarberOrElseTheFirst) {
  // A shop without barbers leaves the id empty.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {standin::ownerEmail, "b1"}, {standin::employeeEmail, "b2"}, {standin::emptyShopEmail, ""}};
  for (const auto& [email, barber] : cases) {
    signIn(email);
    EXPECT_EQ(counter().barberoID, barber) << email;
    press("salir");
  }
  // The new name is enough for the third barber to be chosen: the match goes by name, before
  // falling back on the first.
  service.data()["barbers"][2]["name"] = "MARTA QUINTANA";
  signIn();
  EXPECT_EQ(counter().barberoID, "b3");
}

TEST_F(Counter, SellsNoMoreThanTheStock) {
  // Less than one whole unit is left, so even the first press must be refused.
  service.data()["products"][0]["stock"] = 0.5;
  open("sales/pos");
  EXPECT_FALSE(canPress(productZone("pos-prod:", "p4")));
  addProduct("p1");
  EXPECT_EQ(status(), "Stock insuficiente: solo quedan 0.50 de Cera mate.");
  // The first press adds a line, the second raises its quantity, and the third meets the stock of
  // 2.
  for (const char* message :
       {"Añadido: Loción capilar", "Loción capilar ×2", "Stock insuficiente: solo quedan 2 de Loción capilar."}) {
    addProduct("p7");
    EXPECT_EQ(status(), message);
  }
  addProduct("p2");
  hover("pos-linea:0");
  photograph("products");
  // The cart counts lines, not units: two units at 16,00 and one at 14,90 make two lines and
  // 46,90.
  EXPECT_THAT(texts(), IsSupersetOf({"Carrito (2)", "€ 32,00", "Cobrar 46,90 €"}));

  // The cart must survive a visit to another section.
  go("support");
  go("sales/pos");
  press(productZone("pos-menos:", "p7"));
  press("pos-quitar:1");
  EXPECT_EQ(status(), "Línea eliminada.");
  EXPECT_TRUE(shows("Cobrar 16,00 €"));
  // One unit was left, so the minus button removes the whole line.
  press(productZone("pos-menos:", "p7"));
  EXPECT_EQ(status(), "Producto quitado del carrito.");
  EXPECT_TRUE(shows("Carrito vacío"));
}

TEST_F(Counter, AFilteredCardStillStandsForItsOwnRecord) {
  open("sales/pos");
  // The search ignores the blanks around the text and the case of its letters.
  retype("bprod", " bro-0 ");
  ASSERT_THAT(zoneIds("pos-prod:"), SizeIs(1));
  press(zoneIds("pos-prod:")[0]);
  EXPECT_EQ(status(), "Añadido: Brocha de afeitar");
  // Typing continues in the same field, and the message quotes the text with its leading blank.
  type("x");
  EXPECT_TRUE(shows("Sin resultados para \" bro-0 x\""));

  press("pos-tab:1");
  retype("buscar", "TINTE");
  ASSERT_THAT(zoneIds("svc:"), SizeIs(1));
  // The same card chooses the service and, pressed again, takes it out.
  for (const char* message : {"Servicio elegido: Tinte", "Servicio quitado del carrito."}) {
    press(zoneIds("svc:")[0]);
    EXPECT_EQ(status(), message);
  }
  press("pos-vaciar");
  EXPECT_FALSE(canPress("cobrar"));
  photograph("service-empty");
}

TEST_F(Counter, CountedCashTakesThePlaceOfTheTypedAmount) {
  open("sales/pos");
  addProduct("p1");
  EXPECT_TRUE(shows("Faltan € 12,50"));
  // Only the digits are kept, so this reads 15, and 15 - 12.50 leaves 2.50 of change.
  retype("pos-recibido", "1a-5");
  EXPECT_THAT(texts(), IsSupersetOf({"15", "€ 2,50"}));

  // Two notes of 20 less one leave 20,00. Taking away a note that was never counted changes
  // nothing.
  press("pos-bi:4");
  press("pos-bi:4");
  rightPress("pos-bi:4");
  rightPress("pos-bi:0");
  EXPECT_THAT(texts(), IsSupersetOf({"20,00", "€ 7,50"}));
  // With the last note gone, the amount typed earlier comes back.
  rightPress("pos-bi:4");
  EXPECT_THAT(texts(), Contains("15"));

  // The count of one coin stops at 99, so a hundred presses of one cent give 0,99.
  for (int i = 0; i < 100; ++i) press("pos-bi:14");
  EXPECT_THAT(texts(), Contains("0,99"));
  press("pos-limpiar");
  EXPECT_TRUE(shows("€ recibido"));

  press("pos-bi:3");
  press("pos-pago:1");
  EXPECT_FALSE(canPress("pos-bi:3"));
  // Returning to cash does not bring the counted note back.
  press("pos-pago:0");
  EXPECT_TRUE(shows("€ recibido"));
}

TEST_F(Counter, AnOpenListTakesThePressTheWheelAndEscape) {
  open("sales/pos");
  press("pos-tab:1");
  press(serviceCard("s1"));
  press("pos-sel-cliente");
  // One step of the wheel moves the list by one row; eight rows show at a time.
  wheel(Wheel::down);
  EXPECT_TRUE(shows("2-9 de 11 · rueda del ratón"));
  photograph("customer-list");
  // While a list is open, a press outside it only closes it: nothing is charged and no box
  // appears.
  press("cobrar");
  EXPECT_THAT(window->boxes, IsEmpty());
  EXPECT_THAT(zoneIds("pos-dd:"), IsEmpty());

  press("pos-cli-nombre");
  press("pos-sel-barbero");
  EXPECT_THAT(zoneIds("pos-dd:"), SizeIs(app.posBarberos.size()));
  key(Key::escape);
  EXPECT_THAT(zoneIds("pos-dd:"), IsEmpty());
  // Escape closes the list without taking the focus from the field.
  EXPECT_EQ(app.ui.focus, "pos-cli-nombre");
}

TEST_F(Counter, ATypedCustomerAndAChosenOneReplaceEachOther) {
  open("sales/pos");
  press("pos-tab:1");
  press(serviceCard("s1"));
  retype("pos-cli-nombre", "Ana");
  choose("pos-sel-cliente", "Mateo Roldán");
  EXPECT_EQ(status(), "Cliente: Mateo Roldán");
  // Choosing a customer emptied the typed name, so backspace has nothing to delete and the choice
  // stands. Typing real text then drops it.
  key(Key::backspace);
  EXPECT_EQ(counter().clienteID, "c10");
  type("Eva");
  EXPECT_EQ(counter().clienteID, "");
  EXPECT_EQ(pos::nombreClientePOS(app), "Eva");
}

TEST_F(Counter, PendingChargesComeByUrgencyAndReplaceTheCart) {
  open("sales/pos");
  std::vector<std::string> ids;
  for (const Appointment& appointment : app.posCitas) ids.push_back(appointment.ID);
  EXPECT_THAT(ids, ElementsAre("a2", "a3", "a4", "a10", "a12", "a5", "a6", "a11"));

  addProduct("p1");
  // The appointment replaces the product of 12,50 already in the cart, so the total is 30,00 and
  // not 42,50.
  loadAppointment("a5");
  EXPECT_THAT(texts(), IsSupersetOf({"Cobrando cita pendiente", "Elena Prieto", "Lucía Ferrán", "Cobrar 30,00 €"}));
  press("pos-tab:2");
  EXPECT_THAT(texts(), IsSupersetOf({"En carrito", "Tinte · Lucía Ferrán · 16:00"}));
  photograph("pending");

  service.answer("GET /api/appointments", 503, R"({"error": "En mantenimiento"})");
  press("pos-refrescar");
  EXPECT_EQ(status(), "No se pudieron cargar las citas: En mantenimiento");
  // A failed refresh keeps the list loaded before, while a successful empty answer clears it.
  EXPECT_THAT(app.posCitas, SizeIs(8));
  service.data()["appointments"] = json::array();
  press("pos-refrescar");
  EXPECT_EQ(status(), "0 cobros pendientes.");
  EXPECT_TRUE(shows("No hay cobros pendientes ni en proceso"));
  photograph("pending-empty");
}

TEST_F(Counter, WhatDoesNotFitIsCounted) {
  json& products = service.data()["products"];
  // Thirty copies under new ids join the eight products of the shop, which makes the 38 expected
  // below.
  for (int i = 0; i < 30; ++i) {
    json copy = products[0];
    copy["id"] = fmt::format("extra{}", i);
    products.push_back(copy);
  }
  open("sales/pos");
  for (const std::string& card : zoneIds("pos-prod:")) press(card);
  EXPECT_TRUE(shows("Mostrando 21 de 38 · afina con el buscador"));
  const std::size_t rows = zoneIds("pos-linea:").size();
  // The rows that fit depend on the layout, so the hidden ones are worked out from the zones on
  // screen.
  EXPECT_TRUE(shows(fmt::format("…y {} líneas más", counter().productos.size() - rows)));
  photograph("full");

  press("pos-tab:1");
  EXPECT_TRUE(shows(fmt::format("…y {} productos más", 37 - zoneIds("pos-mas:").size())));
}

}  // namespace
