#include "counter_journey.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using nlohmann::json;
using testing::AllOf;
using testing::EndsWith;
using enum platform::MessageKind;

class Checkout : public CounterJourney {};

TEST_F(Checkout, ACashSaleIsSentPrintedAndReportedToTheCent) {
  open("sales/pos");
  addProduct("p5");
  addProduct("p5");
  press("pos-tab:1");
  press(serviceCard("s2"));
  choose("pos-sel-cliente", "Íñigo Peña - 600 000 203");
  choose("pos-sel-barbero", "Lucía Ferrán");
  for (const char* note : {"pos-bi:4", "pos-bi:4", "pos-bi:6", "pos-bi:9"}) press(note);  // 20, 20, 5 and 0.50
  photograph("service-cash");
  press("cobrar");

  // Prices include VAT: 25 / 1.21 + 15.90 / 1.21 = 33.8017, rounded to 33.80, and 40.90 - 33.80
  // leaves 7.10. The service comes first although the products were added before it.
  EXPECT_EQ(lastRequest("POST /api/sales").json(), json::parse(R"({
    "items": [{"description": "Corte y barba", "quantity": 1, "unit_price": 25, "tax": 21, "total": 25},
              {"description": "Peine de madera", "quantity": 2, "unit_price": 7.95, "tax": 21, "total": 15.9,
               "product_id": "p5"}],
    "payment_method": "efectivo", "subtotal": 33.8, "tax": 7.1, "total": 40.9,
    "customer_id": "c3", "customer_name": "Íñigo Peña"})"));
  // One request in all: a completed sale does not reload any list.
  EXPECT_THAT(takeRequests(), ElementsAre("POST /api/sales"));
  // The s suffix on the literal keeps its final NUL byte, which a plain C string would lose.
  // Received is 45.50, so the change is 45.50 - 40.90 = 4.60.
  EXPECT_EQ(printer.takeJob(),
            "\x1B\x40"
            "CORVANDA\n"
            "----------------------------------------\n"
            "Ticket: V-00023\n"
            "Fecha: 18/06/2025 11:20\n"
            "----------------------------------------\n"
            "Corte y barba                      25.00\n"
            "Peine de madera                    15.90\n"
            "----------------------------------------\n"
            "Base                               33.80\n"
            "IVA                                 7.10\n"
            "TOTAL                              40.90\n"
            "Pago: Efectivo\n"
            "Recibido                           45.50\n"
            "Cambio                              4.60\n"
            "----------------------------------------\n"
            "Gracias por su visita\n\n\n"
            "\x1D\x56\x42\x00"s);
  expectBox(information, "Cobrado",
            "Venta V-00023 registrada.\n\nTotal: 40.90 EUR\nPago: Efectivo\nRecibido: 45.50 EUR\nCambio: 4.60 EUR\n"
            "Cliente: Íñigo Peña");
  EXPECT_EQ(status(), "Venta V-00023 cobrada.");

  EXPECT_TRUE(shows("Selecciona un servicio de la izquierda"));
  press(serviceCard("s1"));
  // The sale has reset the customer and the cash received, but the barber stays chosen for the
  // next one.
  for (const char* text : {"Consumidor Final", "Lucía Ferrán", "€ recibido", "Cobrar 15,00 €"}) {
    EXPECT_THAT(texts(), Contains(text));
  }
}

TEST_F(Checkout, TheProductsTabSellsNoServiceAndKeepsIt) {
  open("sales/pos");
  press("pos-tab:1");
  press(serviceCard("s1"));
  press("pos-tab:0");
  // The chosen service does not count while the products tab is open, so the cart is empty for
  // charging.
  press("cobrar");
  expectBox(warning, "Ticket vacío", "Añade un servicio o productos antes de cobrar.");
  EXPECT_EQ(status(), "No hay nada que cobrar.");

  addProduct("p7");
  press("pos-bi:3");
  // Paying by card discards the note pressed just before: neither the receipt nor the box mentions
  // cash received.
  press("pos-pago:1");
  press("cobrar");
  // This product carries 10 % VAT: 16 / 1.10 = 14.545, rounded to 14.55, which leaves 1.45 of tax.
  EXPECT_EQ(lastRequest("POST /api/sales").json(), json::parse(R"({
    "items": [{"description": "Loción capilar", "quantity": 1, "unit_price": 16, "tax": 10, "total": 16,
               "product_id": "p7"}],
    "payment_method": "tarjeta", "subtotal": 14.55, "tax": 1.45, "total": 16})"));
  // The rule follows the payment line directly, so no received or change lines were printed.
  EXPECT_THAT(printer.takeJob(), HasSubstr("Pago: Tarjeta\n----"));
  expectBox(information, "Cobrado", "Venta V-00023 registrada.\n\nTotal: 16.00 EUR\nPago: Tarjeta");
  // Selling from the products tab clears neither the service waiting in the other tab nor the
  // payment method.
  EXPECT_TRUE(counter().servicio);
  EXPECT_EQ(counter().pago, pos::Pago::tarjeta);
}

TEST_F(Checkout, ARefusedSaleKeepsTheCart) {
  open("sales/pos");
  addProduct("p1");
  retype("pos-recibido", "12,49");
  press("cobrar");
  expectBox(warning, "Falta dinero", "Faltan € 0,01 para cobrar € 12,50.");
  EXPECT_EQ(status(), "Falta dinero: faltan € 0,01.");
  // The shortfall is caught at the counter, before anything is sent.
  EXPECT_THAT(takeRequests(), IsEmpty());

  // A dot serves as decimal separator as well as the comma used above.
  retype("pos-recibido", "12.5");
  service.answer("POST /api/sales", 409, R"({"error": "Caja cerrada"})");
  press("cobrar");
  expectBox(error, "No se pudo cobrar", "Caja cerrada");
  EXPECT_EQ(status(), "Error al cobrar: Caja cerrada");

  // The retry needs no new input: the refusal left both the product and the cash received in
  // place.
  press("cobrar");
  expectBox(information, "Cobrado",
            EndsWith("Total: 12.50 EUR\nPago: Efectivo\nRecibido: 12.50 EUR\nCambio: 0.00 EUR"));
  EXPECT_THAT(printer.takeJob(), HasSubstr("Ticket: V-00023\n"));  // the first thing printed
}

// The service cannot tell a sale sent twice, so the cashier must know when one may stand without an answer.
TEST_F(Checkout, SaysWhenASaleThatGotNoAnswerMayStand) {
  const std::string timedOut = "no se pudo conectar con el servidor: tiempo de espera agotado";
  const std::string mayStand =
      "Puede que la venta haya quedado registrada: búscala en Ventas antes de volver a cobrar.";
  struct Case {
    std::string name;
    std::function<void()> arrange;
    testing::Matcher<std::string> status;
    testing::Matcher<std::string> box;
    std::size_t recorded;
  };
  // A refused connection cannot have delivered the sale, so its message carries no warning. In the
  // other two cases the sale is recorded although the counter gets no usable answer, and both box
  // and status must say so.
  const Case cases[] = {
      {"refused",
       [&] {
         // The temporary printer is gone once this statement ends, so nothing listens on its port
         // any more.
         auto elsewhere = nuevoCliente(fmt::format("http://127.0.0.1:{}", standin::ReceiptPrinter().port()));
         // The new client takes over the session's token, so that only the address differs.
         elsewhere->setToken(app.cliente->token());
         app.cliente = elsewhere;
       },
       "Error al cobrar: no se pudo conectar con el servidor: conexión rechazada o red no disponible",
       "no se pudo conectar con el servidor: conexión rechazada o red no disponible", 0},
      {"late",
       [&] {
         // The client gives up after 300 ms, while the service holds its answer until release().
         app.cliente->Timeout = 300ms;
         service.holdAnswer("POST /api/sales");
       },
       "Error al cobrar: puede que la venta haya quedado registrada; búscala en Ventas antes de volver a cobrar (" +
           timedOut + ")",
       timedOut + "\n\n" + mayStand, 1},
      {"unreadable", [&] { service.applyThenFail("POST /api/sales", 201, "<p>Venta creada</p>"); },
       AllOf(StartsWith("Error al cobrar: puede que la venta haya quedado registrada; búscala en Ventas antes de "
                        "volver a cobrar (respuesta no válida del servidor: "),
             EndsWith(")")),
       AllOf(StartsWith("respuesta no válida del servidor: "), EndsWith("\n\n" + mayStand)), 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    open("sales/pos");
    addProduct("p1");
    press("pos-pago:1");
    // Recorded sales pile up from case to case, so each case counts only its own.
    const std::size_t salesBefore = service.data()["sales"].size();
    each.arrange();
    press("cobrar");
    photograph("lost-answer-" + each.name);
    service.release();

    expectBox(error, "No se pudo cobrar", each.box);
    EXPECT_THAT(status(), each.status);
    EXPECT_EQ(service.data()["sales"].size() - salesBefore, each.recorded);
    // The cart survives every one of these failures, so the cashier can charge again after
    // checking.
    EXPECT_THAT(counter().productos, testing::SizeIs(1));
    press("salir");
  }
}

TEST_F(Checkout, AnEmployeeIsToldWhereToLookForASaleThatMayStand) {
  open("sales/pos", standin::employeeEmail);
  loadAppointment("a6");
  press("pos-pago:1");
  // The status reports success, but the total is text where a number belongs, so the answer cannot
  // be read.
  service.applyThenFail("POST /api/barber-panel/checkout", 200, R"({"total": "mucho"})");
  press("cobrar");
  // Employees are sent to their own production section, where the owner is sent to the sales list.
  expectBox(error, "No se pudo cobrar",
            EndsWith("\n\nPuede que la venta haya quedado registrada: búscala en Mi producción antes de volver a "
                     "cobrar."));
  EXPECT_THAT(status(), HasSubstr("búscala en Mi producción"));
  // The appointment stays both in the cart and among the pending ones, as the outcome is unknown.
  EXPECT_EQ(counter().citaID, "a6");
  EXPECT_TRUE(buscarPorID(app.posCitas, "a6"));
}

TEST_F(Checkout, AnEmployeesSaleStandsWithThePrinterOff) {
  // The temporary printer has closed by the next statement, so printing will find nobody on this
  // port.
  app.cfg.Printer.Port = standin::ReceiptPrinter().port();
  open("sales/pos", standin::employeeEmail);
  // An employee cannot open the products tab, and adds products with the plus buttons beside the
  // service instead.
  EXPECT_FALSE(canPress("pos-tab:0"));
  loadAppointment("a6");
  EXPECT_FALSE(canPress("pos-sel-barbero"));
  press("pos-pago:2");
  // The blanks around the number are trimmed before it is sent.
  retype("pos-cli-tel", " 611 222 333 ");
  press(productZone("pos-mas:", "p2"));
  press(productZone("pos-mas:", "p2"));
  photograph("employee");
  press("cobrar");

  // No prices are sent, only ids and quantities: for an employee's sale the total comes from the
  // service.
  EXPECT_EQ(lastRequest("POST /api/barber-panel/checkout").json(), json::parse(R"({
    "service_id": "s3", "payment_method": "transfer", "customer_name": "Bruno Galán", "customer_phone": "611 222 333",
    "appointment_id": "a6", "products": [{"product_id": "p2", "quantity": 2}]})"));
  EXPECT_THAT(takeRequests(), ElementsAre("POST /api/barber-panel/checkout"));
  // The sale is reported as done, with the printing failure added below it.
  expectBox(information, "Cobrado",
            StartsWith(fmt::format("Venta V-00023 registrada.\n\nTotal: 39.80 EUR\nPago: Transferencia\n"
                                   "Cliente: Bruno Galán\n\nNo se pudo imprimir el ticket:\n"
                                   "no se pudo conectar con la impresora 127.0.0.1:{}: ",
                                   app.cfg.Printer.Port)));
  // A failed receipt does not hold the cart back, since charging it again would record a second
  // sale.
  EXPECT_TRUE(counter().vacio());
  // The charged appointment has left the pending list, while another one is still there.
  press("pos-tab:2");
  EXPECT_FALSE(shows("Bruno Galán"));
  EXPECT_TRUE(shows("Carlos Medina"));
}

TEST_F(Checkout, AnEmployeeNeedsAServiceAndTheShopPricesIt) {
  open("sales/pos", standin::employeeEmail);
  loadAppointment("a2");
  press("pos-pago:1");
  press(productZone("pos-mas:", "p2"));
  // Taking the service out also takes the appointment out, though its customer stays: the request
  // below has a customer_id but no appointment_id.
  press("pos-quitar-servicio");
  press("cobrar");
  expectBox(warning, "Falta el servicio", "El rol de barbero solo cobra servicios: elige uno en la pestaña Servicio.");
  EXPECT_EQ(status(), "Selecciona un servicio.");

  press(productZone("pos-menos:", "p2"));
  press(serviceCard("s1"));
  // Raised after the counter loaded its prices, so the 16.00 in the box can only come from the
  // service's answer.
  service.data()["services"][0]["price"] = 16;
  press("cobrar");
  EXPECT_EQ(lastRequest("POST /api/barber-panel/checkout").json(),
            json::parse(R"({"service_id": "s1", "payment_method": "card", "customer_id": "c1"})"));
  expectBox(information, "Cobrado", HasSubstr("Total: 16.00 EUR"));
  EXPECT_THAT(printer.takeJob(), HasSubstr("TOTAL                              15.00\n"));
  EXPECT_TRUE(buscarPorID(app.posCitas, "a2"));  // it went out of the cart with its service
}

TEST_F(Checkout, AnAppointmentsCustomerIsNamedEvenWhenNotCached) {
  // With no customers loaded, the name can only come from the appointment itself.
  service.answer("GET /api/customers", 200, "[]");
  open("sales/pos");
  loadAppointment("a2");
  EXPECT_EQ(status(), "Cita cargada en el carrito: Carlos Medina");
  EXPECT_FALSE(shows("Consumidor Final"));
  photograph("appointment");
  press("pos-pago:1");
  press("cobrar");

  const json sale = lastRequest("POST /api/sales").json();
  EXPECT_EQ(sale["customer_id"], "c1");
  EXPECT_EQ(sale["customer_name"], "Carlos Medina");
  // The owner's sale carries the appointment's customer but not the appointment's id.
  EXPECT_FALSE(sale.contains("appointment_id"));
}

}  // namespace
