// Sales: both checkouts, the history, returns and debts.
#include "standin/area.h"

namespace standin {
namespace {

// Oldest first, so they get the ids v1, v2... `sold` names services and products, one unit each.
constexpr std::string_view richSales = R"(
created_at | sold     | payment_method | barber_id | customer_id | status    | refunded_at | refund_reason
@-45 10:20 | s2       | cash           | b4        | c1          | completed |             |
@-38 17:05 | s7 p7    | card           | b3        | c7          | completed |             |
@-31 12:40 | s1       | cash           | b1        | c4          | completed |             |
@-27 11:15 | s2 p2    | card           | b2        | c5          | completed |             |
@-24 18:30 | p8       | card           |           | c2          | refunded  | @-23 10:10  | Producto defectuoso
@-20 10:35 | s1       | cash           | b2        | c4          | completed |             |
@-17 16:00 | s2       | morosos        | b1        | c5          | pending   |             |
@-13 19:45 | s5 p1    | bizum          | b1        | c3          | completed |             |
@-11 13:10 | s6       | cash           | b3        | c6          | completed |             |
@-9 17:20  | s4 p2    | morosos        | b2        | c8          | pending   |             |
@-8 12:00  | p1 p5    | transfer       |           |             | completed |             |
@-6 11:35  | s4       | card           | b2        | c1          | completed |             |
@-5 18:10  | s1       | morosos        | b1        | c5          | pending   |             |
@-4 10:50  | s5       | cash           | b3        |             | completed |             |
@-3 16:25  | s8 p3    | card           | b3        | c3          | completed |             |
@-3 19:00  | p6       | cash           |           |             | refunded  | @-2 09:40   | Se equivocó de producto
@-2 13:05  | s7       | card           | b3        | c7          | completed |             |
@-1 11:20  | s2 p2    | card           | b2        | c2          | completed |             |
@-1 18:35  | s1       | cash           | b1        | c6          | completed |             |
@0 09:20   | s3       | cash           | b2        | c8          | completed |             |
@0 09:35   | s1 p1 p5 | card           | b1        | c4          | completed |             |
@0 09:50   | p6       | bizum          |           |             | completed |             |
)";

// A cell in sold may name several articles separated by spaces, so s101 p101 becomes a sale with
// two lines.
constexpr std::string_view smallSales = R"(
created_at | sold      | payment_method | barber_id | customer_id | status
@-7 18:00  | s103      | card           | b102      | c102        | completed
@-1 12:30  | s101 p101 | cash           | b101      | c103        | completed
)";

// v4 and v9 are the fourth and ninth rows of richSales. Those rows are already completed and carry
// the same payment method, just as payDebt would leave them. Adding a row above them there would
// break the link.
constexpr std::string_view richDebtPayments = R"(
id  | sale_id | payment_method | paid_by | paid_by_name   | paid_at
dp1 | v4      | card           | u1      | Marta Quintana | @-21 12:00
dp2 | v9      | cash           | u1      | Marta Quintana | @-7 18:15
)";

// The line for a service, or else a product, at the shop's own price.
Json pricedLine(Json& shop, const char* table, const std::string& id, double quantity) {
  const Json& article = existing(shop[table], id);
  // The table isn't consulted: having a selling_price is what marks an article as a product.
  const bool isProduct = article.contains("selling_price");
  const double price = number(article, isProduct ? "selling_price" : "price");
  // A service gets a null product_id. record relies on this to set the sale type, and applyEffects
  // to leave stock alone.
  return {{"product_id", isProduct ? Json(id) : Json()},
          {"description", text(article, "name")},
          {"quantity", quantity},
          {"unit_price", price},
          {"tax", number(article, "tax")},
          {"total", round2(quantity * price)}};
}

// Prices include VAT.
void addUp(Json& sale) {
  double tax = 0;
  for (const Json& line : sale["items"]) {
    // A line with no rate, or a rate of 0, is counted at 21.
    const double rate = number(line, "tax") > 0 ? number(line, "tax") : 21;
    // Takes the VAT out of a price that includes it: 12.10 at 21 gives 12.10 - 12.10 / 1.21 =
    // 2.10.
    tax += number(line, "total") - number(line, "total") / (1 + rate / 100);
  }
  const double total = sum(sale["items"], "total");
  sale["total"] = total;
  sale["tax"] = round2(tax);
  // Derived from the rounded tax, so subtotal and tax add up to the total. In the example above it
  // is 10.00.
  sale["subtotal"] = round2(total - round2(tax));
}

Json& record(Json& shop, Json draft) {
  // Inserted first, because the sale number and the line ids are built from the new id: v7 becomes
  // V-00007, with lines v7-1 and v7-2.
  Json& sale = insert(shop, "sales", "v", std::move(draft));
  const std::string id = text(sale, "id");
  sale["sale_number"] = fmt::format("V-{:0>5}", id.substr(1));
  sale["sale_type"] = "product";
  int count = 0;
  for (Json& line : sale["items"]) {
    line["id"] = fmt::format("{}-{}", id, ++count);
    line["sale_id"] = id;
    // One service line is enough to make it a service sale; a sale of products alone keeps the
    // type set above.
    if (text(line, "product_id").empty()) sale["sale_type"] = "service";
  }
  // Counts lines, not units.
  sale["items_count"] = count;
  // For a known customer the stored name and phone replace those sent at checkout. Otherwise the
  // sale keeps what it came with.
  if (const Json* customer = find(shop["customers"], text(sale, "customer_id"))) {
    sale["customer_name"] = member(*customer, "name");
    sale["customer_phone"] = member(*customer, "phone");
  }
  return sale;
}

// `sign` is 1 for a sale and -1 for its return.
void applyEffects(Json& shop, const Json& sale, int sign) {
  // Selling 2 units takes a stock of 10 to 8, and returning them brings it back to 10. Lines
  // without a product are skipped.
  for (const Json& line : member(sale, "items")) {
    if (Json* product = find(shop["products"], text(line, "product_id"))) {
      (*product)["stock"] = number(*product, "stock") - sign * number(line, "quantity");
    }
  }
  // Anonymous sales have no customer row to update. For the others the total and the visit count
  // move together, so a return takes back both.
  if (Json* customer = find(shop["customers"], text(sale, "customer_id"))) {
    (*customer)["total_purchases"] = round2(number(*customer, "total_purchases") + sign * number(sale, "total"));
    (*customer)["visit_count"] = toInt(number(*customer, "visit_count")) + sign;
  }
}

// Accepts the Spanish or the English word and stores the English one. The bizum and morosos
// methods seen in the sample are refused here, so neither checkout can open a debt.
std::string paymentKey(const Json& body) {
  const std::string key = requiredText(body, "payment_method");
  if (key == "efectivo" || key == "cash") return "cash";
  if (key == "tarjeta" || key == "card") return "card";
  require(key == "transferencia" || key == "transfer", "Método de pago no válido");
  return "transfer";
}

// The shared end of both checkouts. All checks, the payment method's included, come before record,
// so a refused sale leaves no row and moves no stock.
Json charge(Call& call, Json sale) {
  require(sale["items"].is_array() && !sale["items"].empty(), "La venta no tiene líneas");
  for (const Json& line : sale["items"]) require(number(line, "quantity") > 0, "Cantidad no válida");
  // The customer must be on the sale before record, which looks up the name by customer_id.
  copyKeys(sale, call.body, {"customer_id", "customer_name", "customer_phone"});
  sale.update({{"payment_method", paymentKey(call.body)}, {"status", "completed"}, {"created_at", timestamp()}});
  // The draft is moved away here, so the steps below use the stored row, which also has its id and
  // number.
  const Json& stored = record(call.shop, std::move(sale));
  applyEffects(call.shop, stored, 1);
  call.log("create", "sale", stored, "Venta " + text(stored, "sale_number"));
  return stored;
}

Json createSale(Call& call) {
  // The till sends its own lines and amounts, and they are kept as sent. barberCheckout instead
  // prices everything from the shop.
  Json sale = only(call.body, {"items", "subtotal", "tax", "total"});
  sale["source"] = "pos";
  return charge(call, std::move(sale));
}

Json barberCheckout(Call& call) {
  // The barber is taken from the signed-in user and not from the body, so a sale goes to whoever
  // makes it.
  const std::string barber = text(call.user, "barber_id");
  require(!barber.empty(), "Tu usuario no está vinculado a ningún barbero", 403);
  Json sale{{"barber_id", barber}, {"source", "barber-panel"}};
  // One service is required, with quantity 1; products are optional extras. The first push_back
  // turns the missing items into an array.
  sale["items"].push_back(pricedLine(call.shop, "services", requiredText(call.body, "service_id"), 1));
  for (const Json& wanted : member(call.body, "products")) {
    sale["items"].push_back(pricedLine(call.shop, "products", text(wanted, "product_id"), number(wanted, "quantity")));
  }
  // charge stores the amounts it is given, so they must be worked out before it is called.
  addUp(sale);
  if (!call.body.contains("appointment_id")) return charge(call, std::move(sale));

  Json& appointment = existing(call.shop["appointments"], text(call.body, "appointment_id"));
  // Checked before charging, so the same appointment can't be charged twice.
  require(text(appointment, "status") != "completed", "La cita ya está cobrada", 409);
  sale["appointment_id"] = appointment["id"];
  Json charged = charge(call, std::move(sale));
  // Set after charge has returned, so a refused payment leaves the appointment open.
  appointment["status"] = "completed";
  return charged;
}

// The caller names the moment to sort by, as refunds are ordered by their return and not by their
// sale. Lines are left out; getSale returns them.
Json listed(Json sales, const char* momentKey) {
  return without(sortedByDescending(std::move(sales), momentKey), {"items"});
}

Json listSales(Call& call) {
  return call.page(listed(call.shop["sales"], "created_at"));
}

Json getSale(Call& call) {
  return call.row("sales");
}

Json refundSale(Call& call) {
  Json& sale = call.row("sales");
  require(text(sale, "status") != "refunded", "La venta ya fue devuelta", 409);
  // Catches what the check above lets through, such as a pending debt. Both checks come before any
  // change, so stock can't be given back twice.
  require(text(sale, "status") == "completed", "Solo se pueden devolver ventas completadas", 409);
  sale.update({{"status", "refunded"}, {"refunded_at", timestamp()}, {"refund_reason", text(call.body, "reason")}});
  applyEffects(call.shop, sale, -1);
  call.log("refund", "sale", sale, "Devolución de la venta " + text(sale, "sale_number"));
  return success();
}

Json listRefunds(Call& call) {
  // The stats below cover all refunds, not just the page returned.
  const Json refunds = listed(whereIs(call.shop["sales"], "status", "refunded"), "refunded_at");
  const Json today = since(refunds, "refunded_at", fechaHoy());
  Json answer = call.page(refunds);
  answer["stats"] = {{"total", sum(refunds, "total")},
                     {"count", refunds.size()},
                     {"today", sum(today, "total")},
                     {"today_count", today.size()}};
  return answer;
}

// Both conditions matter: payDebt changes the method and the status, after which the sale drops
// out of the debts.
bool isDebt(const Json& sale) {
  return text(sale, "payment_method") == "morosos" && text(sale, "status") == "pending";
}

Json listDebts(Call& call) {
  const Json debts = listed(where(call.shop["sales"], isDebt), "created_at");
  std::map<std::string, Json> byCustomer;
  // The debts are already sorted, so each customer's sales stay newest first. In the large sample
  // c5 has two debts and c8 one.
  for (const Json& debt : debts) byCustomer[text(debt, "customer_id")].push_back(debt);

  Json groups = Json::array();
  for (const auto& [customer, sales] : byCustomer) {
    // The name and phone come from the customer's newest debt, while the email is looked up in the
    // customer's row.
    Json& group = groups.emplace_back(only(sales[0], {"customer_id", "customer_name", "customer_phone"}));
    group.update({{"customer_email", lookUp(call.shop["customers"], customer, "email")},
                  {"total_debt", sum(sales, "total")},
                  {"count", sales.size()},
                  {"sales", sales}});
  }
  return {{"debts", debts},
          {"by_customer", sortedByDescending(groups, "total_debt")},
          {"total_debt", sum(debts, "total")},
          {"total_count", debts.size()}};
}

Json listPaidDebts(Call& call) {
  Json payments = sortedByDescending(call.shop["debt_payments"], "paid_at");
  for (Json& payment : payments) {
    // A payment row holds just the sale's id, so number, total and name are joined on reading. If
    // the sale isn't found, the payment is still listed without them.
    if (const Json* sale = find(call.shop["sales"], text(payment, "sale_id"))) {
      copyKeys(payment, *sale, {"sale_number", "total", "customer_name"});
    }
  }
  return {{"payments", payments}, {"total_paid", sum(payments, "total")}, {"total_count", payments.size()}};
}

Json payDebt(Call& call) {
  Json& sale = call.row("sales");
  require(isDebt(sale), "La venta no tiene ninguna deuda pendiente", 409);
  // Read before the sale is touched, so an invalid method leaves the debt pending.
  const std::string method = paymentKey(call.body);
  // Stock and customer totals aren't touched here. A second payment of the same sale fails the
  // isDebt check above.
  sale.update({{"status", "completed"}, {"payment_method", method}});
  insert(call.shop, "debt_payments", "dp",
         {{"sale_id", call.id},
          {"payment_method", method},
          {"paid_by", call.user["id"]},
          {"paid_by_name", call.user["name"]},
          {"paid_at", timestamp()}});
  return success();
}

// Needs services, products and customers in the shop first, for prices and names. It doesn't call
// applyEffects, so the sample's stock and customer totals stay as their own tables give them.
void seed(Json& shop, Sample sample) {
  shop["sales"] = Json::array();
  for (Json& sale : sampleTable(sample, richSales, smallSales)) {
    const std::string sold = text(sale, "sold");
    sale.erase("sold");
    for (const std::string_view id : words(sold)) {
      // The first letter of the id picks the table, so service ids must begin with s and product
      // ids must not.
      sale["items"].push_back(pricedLine(shop, id.starts_with('s') ? "services" : "products", std::string(id), 1));
    }
    addUp(sale);
    record(shop, std::move(sale));
  }
  shop["debt_payments"] = sampleTable(sample, richDebtPayments);
}

}  // namespace

// Barbers' staff access covers the panel checkout and reading sales; returns, debts and the till
// are for admins.
Area salesArea() {
  return {seed,
          {
              {"POST /api/sales", Access::admin, createSale},
              {"POST /api/barber-panel/checkout", Access::staff, barberCheckout},
              {"GET /api/sales", Access::staff, listSales},
              {"GET /api/sales/:id", Access::staff, getSale},
              {"POST /api/sales/:id/refund", Access::admin, refundSale},
              {"GET /api/sales/refunds/list", Access::admin, listRefunds},
              {"GET /api/sales/debts/list", Access::admin, listDebts},
              {"GET /api/sales/debts/paid", Access::admin, listPaidDebts},
              {"POST /api/sales/debts/pay/:id", Access::admin, payDebt},
          }};
}

}  // namespace standin
