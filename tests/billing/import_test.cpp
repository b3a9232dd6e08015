/*
 * Drives the import of a purchase invoice from choosing a file to the stock check after saving,
 * against a service whose answers a test can replace. Readings and saves wait in window->held
 * until runTasks, or until a test releases, joins and delivers them step by step, which lets it
 * act between a request and its answer. The usual path is upload, then review, then save: new
 * products are created first, the invoice is sent next, and the products are read again to compare
 * the stock.
 */
#include "billing/import.h"

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "platform/files.h"
#include "support/journey.h"

namespace {

using nlohmann::json;

constexpr std::string_view uploadRoute = "POST /api/purchase-invoices/upload";

class Import : public Journey {
protected:
  Import() { open("stock"); }

  // The file must be set before the press, because pressing is what asks the window for it.
  void pick(std::string path, std::string_view button = "st-subir") {
    window->chosenFile = std::optional(std::move(path));
    press(button);
  }

  void upload(std::string_view button = "st-subir") { pick(sandbox.write("factura.PDF", "%PDF-1.4"), button); }

  // Leaves the draft open for review with the given items, and forgets the requests made so far so
  // that a test sees only what saving sends.
  void review(json items) {
    service.scriptUpload(
        {{"raw_text", ""}, {"parsed", {{"supplier_name", "Aceros Sur"}, {"items", std::move(items)}}}});
    upload();
    runTasks();
    service.clearRequests();
  }

  void save() {
    press("v12-guardar");
    runTasks();
  }
};

json item(std::string description, double quantity, double price) {
  return {{"description", std::move(description)}, {"quantity", quantity}, {"unit_price", price}};
}

TEST_F(Import, AFailedSaveIsRetriedWithoutDuplicatingAProduct) {
  go("purchase-invoices");
  upload("comp-subir");
  photograph("import-reading");
  runTasks();
  EXPECT_TRUE(shows("Productos nuevos a crear: 1   ·   líneas que suman stock: 2"));
  photograph("import-review");

  // The product already exists when the invoice fails. The draft has to remember its id, or the
  // second save would create it twice; the request list after the retry therefore holds no POST
  // /api/products.
  service.answer("POST /api/purchase-invoices", 500, R"({"error": "Base de datos ocupada"})");
  save();
  EXPECT_EQ(lastRequest("POST /api/products").json(), json::parse(R"({
    "name": "Talco de barbero", "purchase_price": 4.5, "selling_price": 6.3, "stock": 0, "min_stock": 0, "tax": 21,
    "unit_type": "unidad", "is_service": false})"));
  EXPECT_TRUE(shows("No se pudo guardar la factura de compra: Base de datos ocupada (se crearon 1 producto(s)"));
  EXPECT_TRUE(shows("Productos nuevos a crear: 0"));
  photograph("import-save-failed");

  service.clearRequests();
  save();
  EXPECT_EQ(lastRequest("POST /api/purchase-invoices").json(), json::parse(R"({
    "supplier_name": "Cosmética Brezal S.L.", "supplier_nif": "B00000011", "invoice_number": "CB-1203",
    "invoice_date": "2025-06-17", "notes": null, "subtotal": 79, "tax": 16.59, "total": 95.59, "items": [
      {"product_id": "p1", "description": "Cera mate", "quantity": 10, "unit_price": 5.2, "tax": 21, "total": 52,
       "add_to_stock": true},
      {"product_id": "p9", "description": "Talco de barbero", "quantity": 6, "unit_price": 4.5, "tax": 21, "total": 27,
       "add_to_stock": true}]})"));
  EXPECT_THAT(takeRequests(), ElementsAre("POST /api/purchase-invoices", "GET /api/products?limit=500",
                                          "GET /api/purchase-invoices?page=1&limit=20", "GET /api/stock/dashboard-full",
                                          "GET /api/products?limit=500"));
  EXPECT_THAT(texts(),
              testing::IsSupersetOf({"Proveedor: Cosmética Brezal S.L. · Nº CB-1203 · 17/06/2025 · Total € 95,59",
                                     "Stock de «Cera mate»: 24 → 34", "Stock de «Talco de barbero»: 0 → 6"}));
  photograph("import-result");
  key(Key::enter);
  EXPECT_TRUE(canPress("comp-ver:co6"));
}

TEST_F(Import, BooksAPriceBelowOneCentAsItWasRead) {
  review({item("Cuchillas", 1000, 0.045)});
  press("v12-stock:0");
  save();
  // The product price is rounded to cents, 0.05, but the invoice line keeps 0.045: 1000 units come
  // to 45, where the rounded price would give 50.
  EXPECT_EQ(lastRequest("POST /api/products").json()["purchase_price"], 0.05);
  const json line = lastRequest("POST /api/purchase-invoices").json()["items"][0];
  EXPECT_EQ(line["unit_price"], 0.045);
  EXPECT_EQ(line["total"], 45);
  EXPECT_EQ(line["add_to_stock"], false);
  EXPECT_EQ(status(), "Factura creada: 1 producto.");
  EXPECT_TRUE(shows("el stock no ha cambiado"));
}

TEST_F(Import, ExpectsTheSumOfAProductsLines) {
  review({item("Cera mate", 2, 5), item("cera mate", 3, 5), item("Talco", 4, 1)});
  // Makes the service report 3 where 0 + 4 is expected. The list may come bare or under data, so
  // both shapes are handled.
  service.rewrite("GET /api/products", [](json& answer) {
    for (json& product : answer.is_array() ? answer : answer["data"]) {
      if (product["name"] == "Talco") product["stock"] = 3;
    }
  });
  save();
  // Both lines belong to one product, so each shows the joint result, 24 + 2 + 3 = 29.
  EXPECT_THAT(texts(), Contains("Stock de «Cera mate»: 24 → 29").Times(2));
  EXPECT_TRUE(shows("Stock de «Talco»: 0 → 3 (se esperaba 4; revisa el stock)"));
  EXPECT_EQ(status(), "Factura creada: 1 producto, stock actualizado.");
}

TEST_F(Import, AFailedProductStopsTheSaveButAFailedReadBackDoesNot) {
  review({item("Talco", 1, 1), item("Alumbre", 1, 1)});
  service.answer("POST /api/products", 400, R"({"error": "Nombre repetido"})");
  save();
  // One request only: after Talco is refused, neither Alumbre nor the invoice is tried.
  EXPECT_THAT(takeRequests(), ElementsAre("POST /api/products"));
  EXPECT_THAT(texts(), Contains("No se pudo crear el producto «Talco»: Nombre repetido"));

  service.answer("GET /api/products", 500, R"({"error": "Ocupado"})");
  save();
  EXPECT_TRUE(shows("Stock de «Alumbre»: sin verificar (Ocupado)"));
}

TEST_F(Import, TakesNoInputWhileItSaves) {
  review({item("Cera mate", 1, 5)});
  press("v12-guardar");
  press("v12-guardar");
  key(Key::enter);
  press("v12-del:0");
  key(Key::escape);
  type("x");
  // One waiting task shows that the second press and Enter queued nothing further.
  EXPECT_EQ(window->held->waiting(), 1u);
  EXPECT_THAT(texts(), Contains("Aceros Sur"));
  EXPECT_TRUE(canPress("v12-desc:0"));
}

TEST_F(Import, LinesAreEditedInAWindowThatScrolls) {
  size.h = 700;
  review(json(10, item("Cera mate", 1, 10)));
  EXPECT_TRUE(shows("Líneas 1–5 de 10"));
  wheel(Wheel::down);
  // Tab from the total goes to the first visible line, which is index 1 after one turn of the
  // wheel.
  press("v12-total");
  key(Key::tab);
  EXPECT_EQ(app.ui.focus, "v12-desc:1");
  for (int i = 0; i < 4; ++i) key(Key::tab);
  EXPECT_EQ(app.ui.focus, "v12-desc:2");  // a known product has no sale price to type

  choose("v12-prod:2", "— Crear producto nuevo —");
  // A new product gets a suggested sale price: 14 for a cost of 10, the same 1.4 ratio as 6.3 to
  // 4.5 in the first test.
  EXPECT_THAT(texts(), Contains("14"));
  press("v12-prod:2");
  photograph("import-products");
  key(Key::escape);  // only closes the list

  press("v12-add");
  EXPECT_TRUE(shows("Líneas 7–11 de 11"));
  type("Portes");
  retype("v12-precio:10", "5,5 €");
  retype("v12-iva:10", "0");
  press("v12-del:9");
  press("v12-aplicar");
  save();
  // Nine lines of 10 remain beside the 5.5 of Portes. Only the 90 bears 21 % tax, which gives
  // 18.9.
  const json purchase = lastRequest("POST /api/purchase-invoices").json();
  EXPECT_EQ(purchase["subtotal"], 95.5);
  EXPECT_EQ(purchase["tax"], 18.9);
  EXPECT_EQ(purchase["total"], 114.4);
}

TEST_F(Import, RefusesAFileBeforeSendingIt) {
  ASSERT_TRUE(platform::createFolders(sandbox.path("carpeta.pdf")));
  // The extension is taken from the file name alone, so a folder called carpeta.pdf does not lend
  // its own to factura. The large file is one byte over the limit, although its size still prints
  // as 20.00.
  const std::pair<std::string, const char*> cases[]{
      {sandbox.write("scan.TIFF", "x"), "Archivo no válido (tiff)."},
      {sandbox.write("carpeta.pdf/factura", "x"), "Archivo no válido (sin extensión)."},
      {sandbox.path("perdida.pdf"), "No se pudo leer el archivo: "},
      {sandbox.path("carpeta.pdf"), "Lo elegido es una carpeta, no un archivo."},
      {sandbox.write("vacía.png", ""), "El archivo está vacío (0 bytes)."},
      {sandbox.write("grande.jpg", std::string((20 << 20) + 1, 'x')),
       "El archivo ocupa 20.00 MB y el máximo es 20 MB."},
  };
  for (const auto& [path, message] : cases) {
    pick(path);
    EXPECT_TRUE(shows(message)) << path;
    press("v12-cancelar");
  }
  runTasks();
  EXPECT_THAT(takeRequests(), Not(Contains(uploadRoute)));
}

TEST_F(Import, AFailedOrEmptyReadingCanStillBeFinishedByHand) {
  service.answer(uploadRoute, 504, R"({"error": "OCR Timeout"})");
  upload();
  runTasks();
  EXPECT_TRUE(shows("El servidor ha tardado demasiado en leer la factura."));
  photograph("import-failed");

  service.scriptUpload({{"raw_text", " "}, {"parsed", json::object()}});
  service.answer("GET /api/products", 500, R"({"error": "Ocupado"})");
  press("v12-reintentar");
  runTasks();
  photograph("import-no-text");
  press("v12-manual");
  EXPECT_TRUE(shows("No se pudo cargar la lista de productos (Ocupado)"));
  key(Key::enter);
  EXPECT_TRUE(shows("El proveedor es obligatorio."));
  type("Aceros Sur");
  press("v12-del:0");
  key(Key::enter);
  EXPECT_TRUE(shows("Añade al menos una línea con descripción."));
  photograph("import-no-lines");
}

TEST_F(Import, AStaleReadingIsDropped) {
  upload();
  window->held->release();
  window->held->join();  // its answer now waits for the interface thread
  key(Key::escape);
  service.scriptUpload({{"parsed", {{"supplier_name", "El segundo"}}}});
  upload();
  // Delivered only now, with the second reading under way, the first answer must not be taken for
  // the one awaited.
  window->held->deliver();
  EXPECT_TRUE(shows("Leyendo la factura…"));
  runTasks();
  EXPECT_TRUE(shows("El segundo"));
}

TEST_F(Import, EndsWithTheSession) {
  service.hold(uploadRoute);
  upload();
  window->held->release();
  // Without this wait the session could end before the upload reached the service, and no late
  // answer would be tested.
  ASSERT_TRUE(service.waitUntilHeld());
  salirApp(app);
  signIn(standin::adminEmail);
  service.release();
  runTasks();
  EXPECT_THAT(zoneIds("v12-"), IsEmpty());
}

TEST_F(Import, AnUploadOutlivesTheApplication) {
  auto closing = std::make_unique<App>(App{.registro = app.registro, .cliente = app.cliente});
  auto ownWindow = std::make_unique<FakeWindow>();
  ownWindow->chosenFile = std::optional(sandbox.write("factura.pdf", "%PDF-1.4"));
  // Copied before the window is moved into the application, as the tasks are needed after both are
  // gone.
  const auto tasks = ownWindow->held;
  closing->mw = std::move(ownWindow);

  service.hold(uploadRoute);
  billing::v12ElegirArchivo(*closing);
  tasks->release();
  ASSERT_TRUE(service.waitUntilHeld());
  closing.reset();
  service.release();
  tasks->join();
  // The application is gone, so waiting answers are discarded rather than delivered.
  tasks->discard();
  EXPECT_THAT(takeRequests(), ElementsAre(uploadRoute, "GET /api/products?limit=500"));
}

}  // namespace
