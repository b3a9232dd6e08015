// Invoices and their VeriFactu records.
#include "standin/area.h"
#include "standin/documents.h"

namespace standin {
namespace {

// Oldest first, so they get the ids f1, f2... `registry` is the state of the invoice's VeriFactu record.
constexpr std::string_view richInvoices = R"(
created_at | invoice_type | status | customer_id | registry | due_date | terms | notes
@-40 10:30 | invoice | paid | c1 | aceptado | | |
@-26 12:00 | invoice | unpaid | c5 | aceptado_con_errores | @-11 | Pago a 15 días |
@-18 17:45 | invoice | cancelled | c2 | rechazado | | | Datos fiscales incorrectos
@-9 11:10 | invoice | pending | c3 | registrado | @21 | Pago a 30 días | Boda de septiembre
@-6 16:20 | quote | draft | c7 | | @24 | Válido 30 días |
@-4 09:50 | proforma | confirmed | c2 | | | |
@-3 13:00 | credit-note | paid | c1 | error_envio | | | Abono parcial
@-1 18:40 | invoice | draft | c7 | | | |
)";

// The invoice column holds the ids that issue hands out in row order, so f4 means the fourth row
// of richInvoices. Adding or moving a row there shifts these references. seed joins on this column
// and addLines then drops it.
constexpr std::string_view richLines = R"(
invoice | description               | quantity# | unit_price# | tax#
f1      | Bono de diez cortes       | 1         | 110         | 21
f1      | Cera mate                 | 2         | 10.33       | 21
f2      | Corte y barba             | 3         | 20.66       | 21
f3      | Afeitado a navaja         | 2         | 14.88       | 21
f4      | Arreglo de novio          | 1         | 60          | 21
f4      | Tratamiento capilar       | 2         | 20          | 10
f4      | Curso de cuidado de barba | 1         | 35          | 0
f5      | Peluquería para un rodaje | 8         | 32.5        | 21
f6      | Lote de regalo            | 12        | 18          | 21
f7      | Abono de un corte         | 1         | 11          | 21
f8      | Tinte                     | 1         | 24.79       | 21
)";

// Having no registry column, this sample's invoice reaches seed without a state and gets no
// VeriFactu record.
constexpr std::string_view smallInvoices = R"(
created_at | invoice_type | status | customer_id
@-7 18:05  | invoice      | paid   | c102
)";

constexpr std::string_view smallLines = R"(
invoice | description | quantity# | unit_price# | tax#
f1      | Mechas      | 1         | 28.93       | 21
)";

// Stores the draft first, because the number is built from the id that insert assigns. The
// reference returned is to the stored row, so what seed changes afterwards reaches the shop.
Json& issue(Json& shop, Json draft) {
  Json& invoice = insert(shop, "invoices", "f", std::move(draft));
  // A quote gets series P; the other types, credit notes and proformas included, get F. The
  // counter is the id's own, so the series share it: if f5 is a quote from 2025 it is P-2025-0005,
  // and f6, an invoice, is F-2025-0006.
  const char* series = text(invoice, "invoice_type") == "quote" ? "P" : "F";
  invoice["invoice_number"] =
      fmt::format("{}-{}-{:0>4}", series, text(invoice, "created_at").substr(0, 4), text(invoice, "id").substr(1));
  // settle raises this to 1 once the agency has answered, whatever the answer was.
  invoice["verifactu_sent"] = 0;
  return invoice;
}

// The invoice as the body would leave it: every key that is sent replaces the stored one.
Json withChanges(Json invoice, const Json& body) {
  // Keys outside this list, such as id, invoice_number and the VeriFactu fields, can't be changed
  // through the body. The three amounts are taken as sent, since addLines runs only for the
  // samples.
  copyKeys(invoice, body,
           {"invoice_type", "status", "customer_name", "customer_nif", "customer_address", "subtotal", "tax", "total",
            "notes", "terms", "due_date", "items"});
  // Checked after the merge, so a change that leaves out items passes on the stored lines, while a
  // new document must bring its own. The work is done on a copy, so a refusal leaves the stored
  // invoice as it was.
  require(invoice["items"].is_array() && !invoice["items"].empty(), "El documento no tiene líneas");
  if (const std::string date = text(body, "date"); !date.empty()) {
    require(fechaValida(date), "Fecha no válida");
    // Overwrites just the day at the front and keeps the time: 2025-03-04 10:30 with date
    // 2025-03-01 becomes 2025-03-01 10:30. created_at must therefore be filled in before this
    // runs, as createInvoice does.
    invoice["created_at"] = text(invoice, "created_at").replace(0, date.size(), date);
  }
  return invoice;
}

// Works on a copy, so the looked-up name goes into the answer and not into the shop. customer_name
// is the name kept on the document, while customer_name_ref follows the customer's row.
Json shown(Json& shop, Json invoice) {
  invoice["customer_name_ref"] = lookUp(shop["customers"], text(invoice, "customer_id"), "name");
  return invoice;
}

Json listInvoices(Call& call) {
  // The list goes out newest first and without lines; getInvoice returns them.
  Json invoices = without(sortedByDescending(call.shop["invoices"], "created_at"), {"items"});
  for (Json& invoice : invoices) invoice = shown(call.shop, std::move(invoice));
  return call.page(std::move(invoices));
}

Json getInvoice(Call& call) {
  return shown(call.shop, call.row("invoices"));
}

Json createInvoice(Call& call) {
  // Status and creation time are set before the body is merged, so the body may replace the status
  // and its date has a timestamp to work on.
  const Json& invoice = issue(call.shop, withChanges({{"status", "draft"}, {"created_at", timestamp()}}, call.body));
  call.log("create", "invoice", invoice, "Documento " + text(invoice, "invoice_number"));
  return invoice;
}

Json changeInvoice(Call& call) {
  Json& invoice = call.row("invoices");
  // The stored row is replaced once the merge has passed its checks. The number given at creation
  // stays, even if the type or date changes.
  invoice = withChanges(invoice, call.body);
  call.log("update", "invoice", invoice, "Cambios en " + text(invoice, "invoice_number"));
  return invoice;
}

Response invoicePdf(Call& call) {
  const Json& invoice = call.row("invoices");
  std::vector<std::string> lines{text(call.shop["tenant"], "name"), text(invoice, "invoice_number"),
                                 text(invoice, "customer_name"), ""};
  // A line prints as quantity, description and its stored total, with nothing worked out again
  // here.
  for (const Json& line : member(invoice, "items")) {
    lines.push_back(fmt::format("{} x {}: {}", fmtCant(number(line, "quantity")), text(line, "description"),
                                eurosSufijo(number(line, "total"))));
  }
  lines.push_back("Total: " + eurosSufijo(number(invoice, "total")));
  return {200, pdfPage(lines), "application/pdf"};
}

// Finds the first record of that type for the invoice, or null. The pointer leads into the stored
// array, so settle can change the record in place, but it must not be kept across addRecord, which
// may move the elements.
Json* findRecord(Json& shop, const Json& invoice, std::string_view type) {
  for (Json& record : shop["verifactu_records"]) {
    if (record["invoice_id"] == invoice["id"] && text(record, "tipo") == type) return &record;
  }
  return nullptr;
}

// Each record's fingerprint covers the one before it in the shop.
Json& addRecord(Json& shop, Json& invoice, std::string_view type) {
  const Json& chain = shop["verifactu_records"];
  // The chain runs through the whole shop, not per invoice, so the predecessor is the last record
  // added, whoever it belongs to. In the large sample the record of f7 follows that of f4, as f5
  // and f6 have none. It must be read before the insert below, and stored records must keep their
  // order.
  const std::string previous = chain.empty() ? "" : text(chain.back(), "huella");
  // The type is part of the input, so a cancellation differs from the registration of the same
  // number and total. The state is left out, which lets settle change it without breaking the
  // chain.
  const std::string fingerprint = upper(
      sha256(fmt::format("{}&{}&{}&{}", type, text(invoice, "invoice_number"), number(invoice, "total"), previous)));
  // The invoice mirrors its newest record: after a cancellation these fields describe the
  // anulacion, while the alta record keeps its own fingerprint.
  invoice.update({{"verifactu_status", "registrado"},
                  {"verifactu_hash", fingerprint},
                  {"verifactu_qr", "https://verifactu.example/validar?numserie=" + text(invoice, "invoice_number")}});
  // The total is copied here, so a later change to the invoice doesn't alter what was registered.
  return insert(shop, "verifactu_records", "vf",
                {{"invoice_id", invoice["id"]},
                 {"tipo", type},
                 {"estado", "registrado"},
                 {"huella", fingerprint},
                 {"huella_anterior", previous},
                 {"fecha_expedicion", text(invoice, "created_at").substr(0, 10)},
                 {"importe_total", number(invoice, "total")}});
}

// What the tax agency made of a record.
void settle(Json& invoice, Json& record, const std::string& state, const std::string& moment) {
  record["estado"] = invoice["verifactu_status"] = state;
  // A failed delivery leaves the sent flag, the moment and the csv alone. Its state doesn't begin
  // with aceptado, so sendInvoice will try again.
  if (state == "error_envio") {
    invoice["verifactu_error"] = "La AEAT no responde";
    return;
  }
  invoice["verifactu_sent"] = 1;
  // An accepted record stores null, which clears the error left by an earlier failed attempt. A
  // rejection still counts as sent.
  invoice["verifactu_error"] = state == "rechazado" ? Json("El NIF del destinatario no está identificado") : Json();
  record["enviado_at"] = invoice["verifactu_sent_at"] = moment;
  // The code is cut from the record's own fingerprint, so the same record yields the same one.
  // Rejected records get none.
  if (state != "rechazado") record["csv"] = invoice["verifactu_csv"] = "A-" + text(record, "huella").substr(0, 14);
}

Json registrySummary(Call& call) {
  const Json& invoice = call.row("invoices");
  // The verifactu_ fields mirrored on the invoice go out under the names the records use, and
  // registros adds the invoice's records of both types.
  Json summary = only(invoice, {"invoice_number", "total", "status", "verifactu_status", "verifactu_sent"});
  summary.update({{"invoice_id", call.id},
                  {"huella", member(invoice, "verifactu_hash")},
                  {"qr_url", member(invoice, "verifactu_qr")},
                  {"csv", member(invoice, "verifactu_csv")},
                  {"enviado_at", member(invoice, "verifactu_sent_at")},
                  {"error", member(invoice, "verifactu_error")},
                  {"modo", "verifactu"},
                  {"entorno", "pruebas"},
                  {"registros", whereIs(call.shop["verifactu_records"], "invoice_id", call.id)}});
  return summary;
}

// Calling this again is harmless to the chain: an existing alta record is returned with created
// false, and addRecord runs only when there is none.
Json recordInvoice(Call& call) {
  Json& invoice = call.row("invoices");
  const Json* earlier = findRecord(call.shop, invoice, "alta");
  return {{"created", !earlier}, {"record", earlier ? *earlier : addRecord(call.shop, invoice, "alta")}};
}

Json sendInvoice(Call& call) {
  Json& invoice = call.row("invoices");
  Json* earlier = findRecord(call.shop, invoice, "alta");
  Json& record = earlier ? *earlier : addRecord(call.shop, invoice, "alta");
  // The prefix also covers aceptado_con_errores. Records that are registrado, rechazado or
  // error_envio go on and are settled as accepted.
  if (text(record, "estado").starts_with("aceptado")) {
    return {{"enviado", false}, {"motivo", "El registro ya fue aceptado"}, {"record", record}};
  }
  settle(invoice, record, "aceptado", timestamp());
  return {{"enviado", true}, {"record", record}};
}

// The caller picks the status for a missing record: 409 when cancelling, where the invoice is in
// the wrong state, and 404 when the record itself was asked for.
Json& firstRecord(Call& call, std::string_view type, int statusWhenMissing) {
  Json* record = findRecord(call.shop, call.row("invoices"), type);
  require(record, "La factura no tiene registro de " + std::string(type), statusWhenMissing);
  return *record;
}

Json cancelInvoice(Call& call) {
  // Called for its check alone: an invoice that was never registered can't be cancelled.
  firstRecord(call, "alta", 409);
  Json& invoice = call.row("invoices");
  if (const Json* earlier = findRecord(call.shop, invoice, "anulacion")) {
    return {{"created", false}, {"record", *earlier}};
  }
  // Cancelling adds a second record to the chain and leaves the alta one untouched. A repeated
  // call has already returned above, so the invoice gets one anulacion.
  Json& record = addRecord(call.shop, invoice, "anulacion");
  settle(invoice, record, "aceptado", timestamp());
  invoice["status"] = "cancelled";
  return {{"created", true}, {"record", record}};
}

Response recordXml(Call& call) {
  // Without a tipo in the query the alta record is shown. The amount below comes from the record,
  // so it is the one registered even if the invoice has changed since.
  const Json& record = firstRecord(call, orElse(call.query("tipo"), "alta"), 404);
  const std::string xml = fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Registro tipo=\"{}\"><NumSerieFactura>{}</NumSerieFactura>"
      "<ImporteTotal>{}</ImporteTotal><Huella>{}</Huella><Estado>{}</Estado></Registro>\n",
      text(record, "tipo"), xmlEscaped(text(call.row("invoices"), "invoice_number")),
      fixed(number(record, "importe_total"), 2), text(record, "huella"), text(record, "estado"));
  return {200, xml, "application/xml"};
}

// Prices exclude VAT.
void addLines(Json& invoice, Json lines) {
  double tax = 0;
  for (Json& line : lines) {
    // Line totals are rounded one by one, but the tax is added up unrounded and rounded once at
    // the end. For f1, 110 and 20.66 give 130.66, the tax 27.4386 becomes 27.44 and the total is
    // 158.10.
    line["total"] = round2(number(line, "quantity") * number(line, "unit_price"));
    // A rate of 0 adds no tax: f4 gives 12.60, 4 and 0, so 16.60.
    tax += number(line, "total") * number(line, "tax") / 100;
  }
  const double subtotal = sum(lines, "total");
  invoice.update({{"subtotal", subtotal}, {"tax", round2(tax)}, {"total", round2(subtotal + round2(tax))}});
  invoice["items"] = without(std::move(lines), {"invoice"});
}

// Needs the customers to be in the shop already, since their details are copied onto the invoices.
void seed(Json& shop, Sample sample) {
  shop["invoices"] = Json::array();
  shop["verifactu_records"] = Json::array();
  const Json lines = sampleTable(sample, richLines, smallLines);
  for (Json& draft : sampleTable(sample, richInvoices, smallInvoices)) {
    // The state belongs to the record, so it is taken out before the draft is stored as an
    // invoice.
    const std::string state = text(draft, "registry");
    draft.erase("registry");
    Json& invoice = issue(shop, std::move(draft));
    // The lines need the id from issue, and addRecord below needs the totals set here, because the
    // fingerprint covers them.
    addLines(invoice, whereIs(lines, "invoice", invoice["id"]));
    const Json& customer = existing(shop["customers"], text(invoice, "customer_id"));
    invoice.update({{"customer_name", member(customer, "name")},
                    {"customer_nif", member(customer, "nif")},
                    {"customer_address", member(customer, "address")}});
    if (text(invoice, "status") == "paid") invoice["paid_at"] = text(invoice, "created_at");
    if (state.empty()) continue;
    Json& record = addRecord(shop, invoice, "alta");
    // addRecord already leaves the record as registrado, so only the other states need settling.
    if (state != "registrado") settle(invoice, record, state, text(invoice, "created_at"));
  }
}

}  // namespace

// In the VeriFactu routes, too, the id is the invoice's and not the record's.
Area invoicesArea() {
  return {seed,
          {
              {"GET /api/invoices", Access::admin, listInvoices},
              {"POST /api/invoices", Access::admin, createInvoice},
              {"GET /api/invoices/:id", Access::admin, getInvoice},
              {"PUT /api/invoices/:id", Access::admin, changeInvoice},
              {"GET /api/invoices/:id/pdf", Access::admin, invoicePdf},
              {"GET /api/verifactu/invoices/:id", Access::admin, registrySummary},
              {"POST /api/verifactu/invoices/:id/record", Access::admin, recordInvoice},
              {"POST /api/verifactu/invoices/:id/send", Access::admin, sendInvoice},
              {"POST /api/verifactu/invoices/:id/cancel", Access::admin, cancelInvoice},
              {"GET /api/verifactu/invoices/:id/xml", Access::admin, recordXml},
          }};
}

}  // namespace standin
