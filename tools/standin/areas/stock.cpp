// Stock, purchases, and the reading of a supplier's invoice.
#include "standin/area.h"

namespace standin {
namespace {

// seed joins these rows to richLines by id and takes the first ten characters of created_at as the
// invoice date, so what sampleTable makes of an @ entry has to begin with a ten-character date.
constexpr std::string_view richPurchases = R"(
id  | supplier_name           | supplier_nif | invoice_number | status    | created_at | notes
co1 | Cosmética Brezal S.L.   | B00000011    | CB-1042        | completed | @-50 09:30 |
co2 | Suministros Almenar     | B00000022    | 00318          | completed | @-22 16:10 | Entrega en dos cajas
co3 | Textiles La Rueca       | B00000033    | R-77           | cancelled | @-15 11:00 | Pedido duplicado
co4 | Cosmética Brezal S.L.   | B00000011    | CB-1187        | completed | @-8 10:05  |
co5 | Afilados Hermanos Yuste |              |                | pending   | @-2 12:45  |
)";

// Each purchase_invoice_id must match an id in richPurchases, or the line is attached to no
// purchase. Totals are left out because seed works them out from quantity and unit_price.
constexpr std::string_view richLines = R"(
purchase_invoice_id | product_id | description         | quantity# | unit_price#
co1                 | p1         | Cera mate 100 ml    | 24        | 5.2
co1                 | p3         | Champú anticaída    | 12        | 4
co2                 | p5         | Peine de madera     | 40        | 2.3
co2                 |            | Cuchillas, caja     | 5         | 8.9
co3                 |            | Toallas de algodón  | 30        | 3.15
co4                 | p2         | Aceite para barba   | 10        | 6.1
co4                 | p6         | Pomada con brillo   | 12        | 5.8
co5                 |            | Afilado de tijeras  | 4         | 12
)";

// One line names a sample product and one does not.
constexpr std::string_view sampleReading = R"({
  "raw_text": "COSMÉTICA BREZAL S.L. Factura CB-1203",
  "parsed": {
    "supplier_name": "Cosmética Brezal S.L.", "supplier_nif": "B00000011", "invoice_number": "CB-1203",
    "subtotal": 79, "tax": "16,59", "total": "95,59 €",
    "items": [
      {"description": "Cera mate", "quantity": 10, "unit_price": 5.2, "tax": 21, "total": 52},
      {"description": "Talco de barbero", "quantity": "6", "unit_price": "4,50", "tax": 21, "total": 27}
    ]
  }
})";

// Adds up units per product id over the sales, then walks the product table to build the ranking.
// A sold id with no product row therefore drops out, and the names are those the products have
// now.
Json bestSellers(Json& shop) {
  std::map<std::string, double> sold;
  for (const Json& sale : shop["sales"]) {
    // A refunded sale is skipped whole, with all its lines.
    if (text(sale, "status") == "refunded") continue;
    for (const Json& line : member(sale, "items")) sold[text(line, "product_id")] += number(line, "quantity");
  }
  Json ranking = Json::array();
  for (const Json& product : shop["products"]) {
    // The map gives 0 for a product that was not sold, and the test below leaves it out.
    const double units = sold[text(product, "id")];
    if (units > 0) ranking.push_back({{"id", product["id"]}, {"name", product["name"]}, {"total_sold", units}});
  }
  // Sorting has to come before the cut, or the first five in table order would be kept.
  return firstRows(sortedByDescending(ranking, "total_sold"), 5);
}

// priceKey chooses between cost and sale value. Rounding waits until the sum is complete, so that
// small errors per product do not add up: 24 units at 5.2 and 12 at 4 give 124.8 + 48 = 172.8.
double stockValue(const Json& products, const char* priceKey) {
  double value = 0;
  for (const Json& product : products) value += number(product, "stock") * number(product, priceKey);
  return round2(value);
}

Json stockDashboard(Call& call) {
  const Json& products = call.shop["products"];
  // A min_stock of 0 turns the warning off for a product. Stock equal to the minimum already
  // counts as low, and a product with stock 0 and minimum 5 is counted both here and as out of
  // stock.
  const Json low = where(products, [](const Json& product) {
    return number(product, "min_stock") > 0 && number(product, "stock") <= number(product, "min_stock");
  });
  const Json out = where(products, [](const Json& product) { return number(product, "stock") <= 0; });
  return {{"total_products", products.size()},
          {"low_stock_count", low.size()},
          {"out_of_stock_count", out.size()},
          {"total_value_cost", stockValue(products, "purchase_price")},
          {"total_value_sale", stockValue(products, "selling_price")},
          {"low_stock_products", sortedBy(low, "stock")},
          {"top_selling", bestSellers(call.shop)},
          {"total_customers", call.shop["customers"].size()}};
}

// Sets stock to absolute values, not differences: a product with 7 units and a new_stock of 3 ends
// with 3. If a product appears twice, the later entry wins and both are logged.
Json adjustStock(Call& call) {
  const Json& adjustments = member(call.body, "adjustments");
  require(adjustments.is_array() && !adjustments.empty(), "No hay ningún ajuste");
  // The whole list is checked before anything is written, so that a bad entry near the end does
  // not leave the earlier ones applied.
  for (const Json& adjustment : adjustments) {
    existing(call.shop["products"], text(adjustment, "product_id"));
    // The type is tested first, so a number sent as a string is refused. Zero is accepted.
    require(member(adjustment, "new_stock").is_number() && number(adjustment, "new_stock") >= 0, "Stock no válido");
  }
  for (const Json& adjustment : adjustments) {
    Json& product = existing(call.shop["products"], text(adjustment, "product_id"));
    // The first pass has shown that new_stock exists, which this read of a const object depends
    // on.
    product["stock"] = adjustment["new_stock"];
    call.log("update", "product", product, "Ajuste de stock de " + text(product, "name"));
  }
  return success();
}

// Leaves the lines out to keep the list short; item_count stays, and getPurchase gives the lines.
Json listPurchases(Call& call) {
  return call.page(without(sortedByDescending(call.shop["purchases"], "created_at"), {"items"}));
}

Json getPurchase(Call& call) {
  // A copy, so that the names and codes added below go into the answer and not into the stored
  // purchase. They are looked up on each read and follow later changes to the product.
  Json purchase = call.row("purchases");
  for (Json& line : purchase["items"]) {
    line["product_name"] = lookUp(call.shop["products"], text(line, "product_id"), "name");
    line["product_sku"] = lookUp(call.shop["products"], text(line, "product_id"), "sku");
  }
  return purchase;
}

// Needs a purchase that already has its id, from which the line ids are made: the lines of co1
// become co1-1, co1-2 and so on. Values for these two keys that came with a line are overwritten.
void attachLines(Json& purchase, Json lines) {
  int count = 0;
  for (Json& line : lines) {
    line["id"] = fmt::format("{}-{}", text(purchase, "id"), ++count);
    line["purchase_invoice_id"] = purchase["id"];
  }
  purchase["item_count"] = count;
  purchase["items"] = std::move(lines);
}

Json createPurchase(Call& call) {
  const std::string supplier = requiredText(call.body, "supplier_name");
  // Copies just these keys from the body, so a client cannot choose the id, the status or the
  // timestamps. The amounts are stored as sent and are not worked out from the lines.
  Json draft = only(call.body, {"supplier_name", "supplier_nif", "invoice_number", "invoice_date", "subtotal", "tax",
                                "total", "notes"});
  draft.update({{"status", "completed"}, {"created_at", timestamp()}, {"updated_at", timestamp()}});
  // The row goes in before its lines because attachLines reads the id.
  Json& purchase = insert(call.shop, "purchases", "co", std::move(draft));
  attachLines(purchase, member(call.body, "items"));
  // Stock rises for lines that ask for it and name a known product: 10 in stock and a line of 24
  // make 34. Other lines stay on the purchase without touching stock, and two lines for one
  // product both count.
  for (const Json& line : purchase["items"]) {
    Json* product = find(call.shop["products"], text(line, "product_id"));
    if (!product || !flag(line, "add_to_stock")) continue;
    (*product)["stock"] = number(*product, "stock") + number(line, "quantity");
  }
  call.log("create", "purchase", purchase, "Compra a " + supplier);
  return purchase;
}

Json deletePurchase(Call& call) {
  const Json& purchase = call.row("purchases");
  // Logged while the row still exists, since the entry takes its text from it. Stock levels are
  // not changed by the deletion.
  call.log("delete", "purchase", purchase, "Compra eliminada de " + text(purchase, "supplier_name"));
  erase(call.shop["purchases"], call.id);
  return success();
}

// Answers with the prepared reading whatever the file contains; the upload is checked for being
// one non-empty part called "file". The reading is copied, so file_url does not stay in the shop.
Json readUpload(Call& call) {
  const auto& parts = call.request.parts;
  require(parts.size() == 1 && parts[0].name == "file" && !parts[0].content.empty(), "Falta el archivo");
  Json reading = call.shop["upload_reading"];
  reading["file_url"] = "/uploads/" + parts[0].fileName;
  return reading;
}

// Builds the purchases from the two tables so that amounts agree with lines. For co1, 124.8 + 48
// gives a subtotal of 172.8, tax of 36.288 rounded to 36.29, and a total of 209.09.
void seed(Json& shop, Sample sample) {
  shop["purchases"] = sampleTable(sample, richPurchases);
  Json lines = sampleTable(sample, richLines);
  for (Json& line : lines) {
    // On a line, tax is the percentage; on the purchase below it is an amount. A line without a
    // product gets 0 for add_to_stock.
    line.update({{"tax", 21},
                 {"total", round2(number(line, "quantity") * number(line, "unit_price"))},
                 {"add_to_stock", line["product_id"].is_null() ? 0 : 1}});
  }
  for (Json& purchase : shop["purchases"]) {
    // The lines must be attached first, because the subtotal is summed from the purchase's own
    // items.
    attachLines(purchase, whereIs(lines, "purchase_invoice_id", purchase["id"]));
    const double subtotal = sum(purchase["items"], "total");
    const double tax = round2(subtotal * 0.21);
    purchase.update({{"subtotal", subtotal},
                     {"tax", tax},
                     {"total", round2(subtotal + tax)},
                     {"invoice_date", text(purchase, "created_at").substr(0, 10)},
                     {"updated_at", purchase["created_at"]}});
  }
  // Parsing keeps the mixed forms of the amounts, numbers beside strings such as "16,59". The
  // invoice date is added afterwards because it depends on the current day.
  shop["upload_reading"] = Json::parse(sampleReading);
  shop["upload_reading"]["parsed"]["invoice_date"] = diasAtrasISO(1);
}

}  // namespace

// Hands over the seeding function with the routes, all of them for Access::admin. No POST route
// here takes an :id, so "upload" cannot be mistaken for one.
Area stockArea() {
  return {seed,
          {
              {"GET /api/stock/dashboard-full", Access::admin, stockDashboard},
              {"POST /api/stock/inventory", Access::admin, adjustStock},
              {"GET /api/purchase-invoices", Access::admin, listPurchases},
              {"POST /api/purchase-invoices", Access::admin, createPurchase},
              {"GET /api/purchase-invoices/:id", Access::admin, getPurchase},
              {"DELETE /api/purchase-invoices/:id", Access::admin, deletePurchase},
              {"POST /api/purchase-invoices/upload", Access::admin, readUpload},
          }};
}

}  // namespace standin
