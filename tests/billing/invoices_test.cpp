/*
 * Exercises the invoice screen as a user would: list and filters, the form, the detail with its
 * PDF, and the Verifactu panel. Tests change what the service holds through stored or replace one
 * of its answers, press buttons by id, and then compare the painted texts and the request bodies.
 * A replaced answer serves once unless standin::always is given, so a retry reaches the normal
 * answer again, whereas a change in the stored data stays.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "support/journey.h"

namespace {

using nlohmann::json;

class Invoices : public Journey {
protected:
  Invoices() { open("invoices"); }

  // Counts from one, so that stored(8) is the invoice f8. The reference points into the service's
  // own data and should be used at once, as adding an invoice may move the list.
  json& stored(int number) { return service.data()["invoices"][number - 1]; }

  void pressRow(const std::string& id) {
    scrollTo(id);
    press(id);
  }

  // Enter in the price field adds the line. A refused line stays in the entry fields, which the
  // tests below rely on.
  void addLine(std::string_view description, std::string_view quantity, std::string_view price) {
    retype("facl-desc", description);
    retype("facl-cant", quantity);
    retype("facl-precio", price);
    key(Key::enter);
  }

  json savedUnchanged(const std::string& id) {
    pressRow("fac-editar:" + id);
    press("facf-guardar");
    return lastRequest("PUT /api/invoices/" + id).json();
  }

  // Gives the colour of the first exact match; a text that was not painted gives nullopt, which
  // equals no colour and so fails the comparison.
  std::optional<Color> colorOf(std::string_view text) {
    for (const PaintedText& shown : painted()) {
      if (shown.text == text) return shown.color;
    }
    return std::nullopt;
  }
};

TEST_F(Invoices, OneThatComesWithoutItsIdIsNotIssuedAgain) {
  // Without the id in the answer, the form must keep the one it asked for; otherwise saving would
  // look like a new document and the count would grow.
  service.rewrite("GET /api/invoices/f8", [](json& invoice) { ASSERT_EQ(invoice.erase("id"), 1); });
  const std::size_t issued = service.data()["invoices"].size();
  savedUnchanged("f8");
  EXPECT_EQ(service.data()["invoices"].size(), issued);
}

TEST_F(Invoices, IsCreatedDownloadedAndSavedAgainUnaltered) {
  photograph("invoices");
  press("fac-nuevo");
  photograph("invoice-form-empty");
  type(" Peña Ruiz ");
  key(Key::tab);
  type("B1");
  addLine("Corte", "3", "9,99");
  choose("facl-iva", "0 %");
  // Curso is not added with Enter: saving also takes the line still in the entry fields. Its
  // quantity was not typed and goes out as 1.
  retype("facl-desc", "Curso");
  retype("facl-precio", "10");
  choose("facf-estado", "Pagada");
  press("facf-guardar");

  const json sent = lastRequest("POST /api/invoices").json();
  // 3 × 9.99 = 29.97 bears 21 % and Curso bears none, so the tax is 6.2937, rounded to 6.29.
  EXPECT_EQ(sent, json::parse(R"({
    "invoice_type": "factura", "status": "paid", "date": "2025-06-18", "customer_name": "Peña Ruiz",
    "customer_nif": "B1", "customer_address": null, "notes": null, "due_date": null, "terms": null,
    "subtotal": 39.97, "tax": 6.29, "total": 46.26,
    "items": [{"description": "Corte", "quantity": 3, "unit_price": 9.99, "tax": 21, "total": 29.97},
              {"description": "Curso", "quantity": 1, "unit_price": 10, "tax": 0, "total": 10}]})"));
  EXPECT_EQ(status(), "Documento F-2025-0009 creado.");
  EXPECT_TRUE(shows("3 x Corte"));

  press("fac-det-pdf");
  const std::string path = sandbox.path("factura-F-2025-0009.pdf");
  EXPECT_EQ(status(), "PDF guardado en " + path);
  EXPECT_THAT(platform::readFile(path).value_or(""), StartsWith("%PDF"));

  press("fac-det-editar");
  key(Key::enter);
  EXPECT_EQ(lastRequest("PUT /api/invoices/f9").json(), sent);
  EXPECT_EQ(status(), "Documento actualizado.");
}

TEST_F(Invoices, AnEditKeepsWhatTheFormDoesNotOffer) {
  const json before = stored(2);
  const json sent = savedUnchanged("f2");
  for (const char* member : {"status", "due_date", "terms", "total"}) EXPECT_EQ(sent[member], before[member]) << member;

  stored(2)["status"] = " ";
  EXPECT_EQ(savedUnchanged("f2")["status"], "draft");
}

TEST_F(Invoices, LinesTakeTheGeneralRateOnlyWhenTheirRatesWereNotStored) {
  // A zero rate on the line beside a nonzero tax on the invoice means that the rate is missing,
  // and 21 is used. When both are zero, as below, the zero is taken as real.
  stored(8)["items"][0]["tax"] = 0;
  EXPECT_EQ(savedUnchanged("f8")["items"][0]["tax"], 21);

  stored(8)["items"][0]["tax"] = stored(8)["tax"] = 0;
  EXPECT_EQ(savedUnchanged("f8")["items"][0]["tax"], 0);
}

TEST_F(Invoices, ACopyWithoutLinesCanBeSeenButNotEdited) {
  // The fetch has to fail twice, once for the detail and again for the edit, hence always.
  service.answer("GET /api/invoices/f8", 500, R"({"error": "caído"})", standin::always);
  press("fac-ver:f8");
  EXPECT_TRUE(shows("Sin líneas de detalle."));
  press("fac-det-editar");
  EXPECT_EQ(status(), "No se pudo cargar la factura: caído");
  EXPECT_FALSE(canPress("facf-guardar"));
}

TEST_F(Invoices, ACopyWithItsLinesStandsInForAFailedFetch) {
  const json before = stored(8);
  // The list itself now carries the lines, so the form can open from that copy when the single
  // fetch fails.
  service.answer("GET /api/invoices", 200, json::array({before}).dump());
  press("fac-refrescar");
  service.answer("GET /api/invoices/f8", 500, R"({"error": "caído"})");
  EXPECT_EQ(savedUnchanged("f8")["total"], before["total"]);
}

TEST_F(Invoices, ANewDocumentMissingFromTheListIsStillReportedAsCreated) {
  service.answer("GET /api/invoices", 200, "[]");
  press("fac-nuevo");
  type("Ana");
  addLine("Corte", "", "");
  press("facf-guardar");
  EXPECT_EQ(status(), "Documento F-2025-0009 creado.");
  EXPECT_FALSE(canPress("fac-det-pdf"));
  EXPECT_TRUE(shows("No hay documentos"));
}

TEST_F(Invoices, TheFormRefusesWhatItCannotRead) {
  press("fac-nuevo");
  const struct {
    const char *description, *quantity, *price, *error;
  } cases[]{
      {" ", "1", "1", "Escribe la descripción de la línea."},
      {"Corte", "0", "1", "La cantidad debe ser mayor que 0."},
      {"Corte", "1,2,3", "1", "La cantidad debe ser mayor que 0."},
      {"Corte", "1", "1.250,00", "El precio no es válido."},
      {"Corte", "1", "-1", "El precio no puede ser negativo."},
  };
  for (const auto& [description, quantity, price, error] : cases) {
    addLine(description, quantity, price);
    press("facf-guardar");
    EXPECT_TRUE(shows(error)) << error;
  }
  // With no description the entry fields no longer count as a started line, although quantity and
  // price are still filled.
  retype("facl-desc", "");
  press("facf-guardar");
  EXPECT_TRUE(shows("Añade al menos una línea."));
  addLine("Corte", "1", "1");
  retype("facf-fecha", "2025-02-30");
  key(Key::enter);
  EXPECT_TRUE(shows("Fecha no válida (AAAA-MM-DD)."));
  EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(Invoices, LinesOutOfSightCountAndSurviveAFailedSave) {
  press("fac-nuevo");
  for (int i = 1; i <= 6; ++i) addLine(fmt::format("Línea {}", i), "2", "125,50");
  // Six lines of 2 × 125.50 make 1506, so the two that are not painted are included.
  EXPECT_TRUE(shows("… y 2 líneas más"));
  EXPECT_TRUE(shows("Base imponible  € 1506,00"));
  service.answer("POST /api/invoices", 409, R"({"error": "Serie cerrada"})");
  press("facf-guardar");
  EXPECT_TRUE(shows("Serie cerrada"));
  press("facf-tipo");
  photograph("invoice-form");
  press("facf-cancelar");  // only closes the list
  press("facl-del:0");
  EXPECT_TRUE(shows("Línea 5"));
  EXPECT_FALSE(shows("Línea 1"));
}

TEST_F(Invoices, ALongDetailShowsTheLinesThatFit) {
  stored(4)["items"] = std::vector<json>(40, stored(4)["items"][0]);
  pressRow("fac-ver:f4");
  photograph("invoice-detail");
  // The number of rows that fit is counted from the painted texts rather than fixed, so the check
  // follows the layout.
  const auto shown = std::ranges::count(texts(), "1 x Arreglo de novio");
  EXPECT_GT(shown, 10);
  EXPECT_TRUE(shows(fmt::format("… y {} líneas más", 40 - shown)));
}

TEST_F(Invoices, FiltersNarrowTheListUntilTheScreenIsLeft) {
  // A stored type of budget is treated like quote, so f8 has to appear under that tab.
  stored(8)["invoice_type"] = "budget";
  press("fac-refrescar");
  EXPECT_EQ(status(), "Facturación actualizada.");
  press("fac-tab:quote");
  EXPECT_THAT(zoneIds("fac-ver:"), ElementsAre("fac-ver:f8", "fac-ver:f5"));
  EXPECT_TRUE(shows("€ 344,60"));

  press("fac-tab:");
  choose("fac-estado", "Pagada");
  EXPECT_TRUE(shows("2 de 8 facturas"));
  retype("fac-buscar", "f-2025-0007");
  EXPECT_THAT(zoneIds("fac-ver:"), ElementsAre("fac-ver:f7"));
  type("x");
  EXPECT_TRUE(shows("Sin resultados con los filtros actuales."));

  go("purchase-invoices");
  go("invoices");
  EXPECT_THAT(texts(), Contains("8 facturas"));
}

TEST_F(Invoices, AFailedRefreshShowsItsErrorAndNoNotice) {
  service.answer("GET /api/invoices", 500, R"({"error": "caído"})");
  press("fac-refrescar");
  EXPECT_EQ(status(), "");
  press("fac-reintentar");
  EXPECT_TRUE(canPress("fac-ver:f8"));
}

TEST_F(Invoices, GoesThroughVerifactu) {
  service.answer("GET /api/verifactu/invoices/f8", 500, R"({"error": "caído"})");
  press("fac-vf:f8");
  photograph("verifactu-failed");
  press("fac-vf-reintentar");
  EXPECT_TRUE(shows("Sin registro"));
  press("fac-vf-record");
  EXPECT_TRUE(shows("Registro generado"));
  press("fac-vf-send");
  EXPECT_EQ(colorOf("Enviado a la AEAT · aceptado"), color::green600);
  press("fac-vf-xml");
  EXPECT_THAT(platform::readFile(sandbox.path("verifactu-f8-alta.xml")).value_or(""), HasSubstr("F-2025-0008"));

  service.clearRequests();
  press("fac-vf-cancel");
  photograph("verifactu-confirm");
  press("fac-vf-cerrar");
  // Enter must not confirm the annulment and Escape closes only the question: nothing is sent, and
  // fac-vf-cancel can be pressed again afterwards.
  key(Key::enter);
  key(Key::escape);
  EXPECT_THAT(takeRequests(), IsEmpty());
  press("fac-vf-cancel");
  press("fac-vfc-si");
  EXPECT_TRUE(shows("Anulación registrada"));
  photograph("verifactu");
  key(Key::escape);
  EXPECT_TRUE(canPress("fac-nuevo"));
}

TEST_F(Invoices, VerifactuWarnsOfEverySendThatDidNotGoWell) {
  // ñ takes two bytes in UTF-8, so cutting the huella to eight bytes would leave four letters
  // instead of eight.
  service.data()["verifactu_records"][4]["huella"] = "ñññññññññ";
  press("fac-vf:f7");
  EXPECT_THAT(texts(), Contains("ññññññññ"));
  // Each of these must be shown in amber. The text "true" is not accepted as confirmation, and
  // motivo takes precedence over error when both are present.
  const std::pair<const char*, const char*> cases[]{
      {R"({"enviado": true, "record": {"estado": "rechazado"}})", "Enviado a la AEAT · rechazado"},
      {R"({"enviado": true, "record": {"estado": "error_envio"}})", "Enviado a la AEAT · error_envio"},
      {R"({"enviado": "true"})", "No enviado: La AEAT no ha confirmado el envío"},
      {R"({"enviado": false, "error": {"message": "timeout"}})", "No enviado: timeout"},
      {R"({"motivo": "sin certificado", "error": "otro"})", "No enviado: sin certificado"},
  };
  for (const auto& [answer, warning] : cases) {
    service.answer("POST /api/verifactu/invoices/f7/send", 200, answer);
    press("fac-vf-send");
    EXPECT_EQ(colorOf(warning), color::amber500) << warning;
  }

  service.answer("POST /api/verifactu/invoices/f7/cancel", 200, R"({"created": true, "envio_error": "timeout"})");
  press("fac-vf-cancel");
  press("fac-vfc-si");
  EXPECT_EQ(colorOf("Anulación registrada, pero no se ha podido enviar: timeout"), color::amber500);
}

}  // namespace
