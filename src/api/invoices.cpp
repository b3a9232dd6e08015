/*
 * Maps invoices and their VeriFactu records from JSON and wraps the requests that concern them.
 * `Decoder` runs a `fields` table over a JSON object to fill a record, and goes on to the table of
 * each nested record. The client methods build a path and pass it to shared request helpers, which
 * give back a record, a generic value or bytes. The text methods work on a filled record and fall
 * back from the preferred field to the next.
 */
#include "api/invoices.h"

#include "api/display.h"
#include "api/requests.h"
#include "base/text.h"

inline namespace api {

// Amounts are plain doubles here: a number sent as a text, such as "12", fails the decoding of the
// whole invoice.
void fields(auto& f, InvoiceItem& i) {
  f("id", i.ID);
  f("description", i.Description);
  f("quantity", i.Quantity);
  f("unit_price", i.UnitPrice);
  f("tax", i.Tax);
  f("total", i.Total);
}

// Members are looked up by key, so their order in the answer does not matter. The order of the
// table decides which of several failures is reported, as the rest is skipped after the first.
void fields(auto& f, Invoice& i) {
  f("id", i.ID);
  f("invoice_number", i.InvoiceNumber);
  f("invoice_type", i.InvoiceType);
  f("customer_id", i.CustomerID);
  f("customer_name", i.CustomerName);
  f("customer_nif", i.CustomerNIF);
  f("customer_address", i.CustomerAddress);
  f("subtotal", i.Subtotal);
  f("tax", i.Tax);
  f("total", i.Total);
  f("status", i.Status);
  f("notes", i.Notes);
  f("terms", i.Terms);
  f("due_date", i.DueDate);
  f("paid_at", i.PaidAt);
  f("created_at", i.CreatedAt);
  f("verifactu_status", i.VerifactuStatus);
  f("verifactu_sent", flexBool{i.VerifactuSent});
  f("verifactu_hash", i.VerifactuHash);
  f("verifactu_qr", i.VerifactuQR);
  f("verifactu_csv", i.VerifactuCSV);
  f("verifactu_sent_at", i.VerifactuSentAt);
  f("verifactu_error", i.VerifactuError);
  f("customer_name_ref", i.CustomerRef);
  // Each element goes through the table of `InvoiceItem`. A wrong price in the third one is
  // reported at "items.2.unit_price".
  f("items", i.Items);
}

void fields(auto& f, FacturasResp& r) {
  f("data", r.Data);
  f("pagination", r.Pagination);
}

void fields(auto& f, VerifactuRegistro& r) {
  f("id", r.ID);
  f("tipo", r.Tipo);
  f("estado", r.Estado);
  f("huella", r.Huella);
  f("huella_anterior", r.HuellaAnterior);
  f("fecha_expedicion", r.FechaExpedicion);
  f("csv", r.CSV);
  f("enviado_at", r.EnviadoAt);
  f("importe_total", r.ImporteTotal);
}

void fields(auto& f, VerifactuResumen& r) {
  f("invoice_id", r.InvoiceID);
  f("invoice_number", r.InvoiceNumber);
  f("total", r.Total);
  f("status", r.Status);
  f("verifactu_status", r.VerifactuStatus);
  f("verifactu_sent", flexBool{r.VerifactuSent});
  f("huella", r.Huella);
  f("qr_url", r.QRURL);
  f("csv", r.CSV);
  f("enviado_at", r.EnviadoAt);
  // Taken over as raw JSON because its kind varies; `textoError` sorts that out later.
  f("error", r.Error);
  f("modo", r.Modo);
  f("entorno", r.Entorno);
  f("registros", r.Registros);
}

namespace {

std::string invoicePath(std::string_view id) {
  return "/api/invoices/" + pathSegment(id);
}

std::string verifactuPath(std::string_view id) {
  return "/api/verifactu/invoices/" + pathSegment(id);
}

// The order of the keys is their priority, and an empty or missing member passes the turn to the
// next. `levelsBelow` bounds the descent: with 1, {"error": {"message": "x"}} gives "x", but an
// object inside that inner one is not opened.
std::string messageIn(const Json& error, int levelsBelow) {
  for (const std::string_view key : {"motivo", "error", "message"}) {
    const Json& member = error.get(key);
    std::string message = member.text().value_or("");
    if (member.isObject() && levelsBelow > 0) message = messageIn(member, levelsBelow - 1);
    if (!message.empty()) return message;
  }
  return "";
}

}  // namespace

std::string tipoFacturaTexto(std::string_view type) {
  const std::string key = normalized(type);
  if (key == "quote" || key == "budget") return "Presupuesto";
  if (key == "proforma") return "Proforma";
  if (key == "credit-note") return "Nota de Crédito";
  if (key == "delivery-note") return "Albarán";
  // Also the way out for the "factura" that `tipo` gives for a plain invoice.
  return "Factura";
}

std::string Invoice::numero() const {
  // The number first, then the ID, and a dash when both are blank.
  return orElse(InvoiceNumber, guion(ID));
}

std::string Invoice::cliente() const {
  return orElse(CustomerName, orElse(CustomerRef, "Consumidor Final"));
}

std::string Invoice::tipo() const {
  const std::string key = normalized(InvoiceType);
  return key.empty() || key == "invoice" ? "factura" : key;
}

std::string Invoice::tipoTexto() const {
  return tipoFacturaTexto(tipo());
}

std::string Invoice::fecha() const {
  return fechaDeISO(CreatedAt);
}

std::string VerifactuResumen::textoError() const {
  if (Error.isNull()) return "";
  if (const auto text = Error.text()) return trimmed(*text);

  const std::string message = messageIn(Error, 1);
  // Only a code that is a text counts; a numeric one is taken as absent.
  const std::string code = Error.get("code").text().value_or("");
  // An object of unknown shape is shown as its JSON, so that the error does not vanish.
  if (message.empty() && code.empty()) return Error.dump().value_or("");
  // With one of the two empty, joining them gives the other; with both, "Rechazada" and "X1" give
  // "Rechazada [X1]".
  return message.empty() || code.empty() ? message + code : message + " [" + code + "]";
}

Result<FacturasResp> APIClient::FacturasLista(std::int64_t page, std::int64_t limit) {
  Result<Json> answer = doJSON("GET", "/api/invoices" + pageQuery(page, limit, 100), nullptr);
  // A bare list is wrapped so that one table reads both forms of the answer. It has no
  // "pagination" key, so `Pagination` keeps its defaults. A failed answer goes on untouched to
  // `decodeAnswer`.
  if (answer && answer->isArray()) answer = Json::object({{"data", std::move(*answer)}});
  return decodeAnswer<FacturasResp>(answer);
}

Result<Invoice> APIClient::FacturaDetalle(std::string_view id) {
  return get<Invoice>(invoicePath(id));
}

Result<Invoice> APIClient::CrearFactura(const Json& body) {
  return ask<Invoice>("POST", "/api/invoices", body);
}

Result<> APIClient::ActualizarFactura(std::string_view id, const Json& body) {
  return send("PUT", invoicePath(id), body);
}

Result<std::string> APIClient::FacturaPDF(std::string_view id) {
  return doBytes(invoicePath(id) + "/pdf");
}

Result<VerifactuResumen> APIClient::VerifactuResumen(std::string_view id) {
  // The qualifier is needed: inside this method the plain name means the method itself, not the
  // record.
  return get<api::VerifactuResumen>(verifactuPath(id));
}

Result<Json> APIClient::VerifactuAccion(std::string_view id, std::string_view action) {
  // The action needs no data, but the request still carries an empty object as its body.
  return doMap("POST", verifactuPath(id) + "/" + pathSegment(action), Json::object());
}

Result<std::string> APIClient::VerifactuXML(std::string_view id) {
  return doBytes(verifactuPath(id) + "/xml?tipo=alta&incluir_respuesta=1");
}

}  // namespace api
