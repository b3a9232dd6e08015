#include "api/purchases.h"

#include "api/requests.h"
#include "platform/http.h"

inline namespace api {

void fields(auto& f, PurchaseItem& i) {
  f("id", i.ID);
  f("purchase_invoice_id", i.PurchaseInvoiceID);
  f("product_id", i.ProductID);
  f("description", i.Description);
  f("quantity", i.Quantity);
  f("unit_price", i.UnitPrice);
  f("tax", i.Tax);
  f("total", i.Total);
  f("add_to_stock", flexBool{i.AddToStock});
  f("product_name", i.ProductName);
  f("product_sku", i.ProductSKU);
}

void fields(auto& f, PurchaseInvoice& p) {
  f("id", p.ID);
  f("supplier_name", p.SupplierName);
  f("supplier_nif", p.SupplierNIF);
  f("invoice_number", p.InvoiceNumber);
  f("invoice_date", p.InvoiceDate);
  f("subtotal", p.Subtotal);
  f("tax", p.Tax);
  f("total", p.Total);
  f("notes", p.Notes);
  f("status", p.Status);
  f("file_url", p.FileURL);
  f("created_at", p.CreatedAt);
  f("updated_at", p.UpdatedAt);
  f("item_count", p.ItemCount);
  f("items", p.Items);
}

void fields(auto& f, ComprasResp& r) {
  f("data", r.Data);
  f("pagination", r.Pagination);
}

Result<ComprasResp> APIClient::ComprasLista(std::int64_t page, std::int64_t limit) {
  return get<ComprasResp>("/api/purchase-invoices" + pageQuery(page, limit, 20));
}

Result<PurchaseInvoice> APIClient::CompraDetalle(std::string_view id) {
  return get<PurchaseInvoice>("/api/purchase-invoices/" + pathSegment(id));
}

Result<> APIClient::BorrarCompra(std::string_view id) {
  return remove("/api/purchase-invoices/" + pathSegment(id));
}

Result<> APIClient::CrearCompra(const Json& body) {
  return send("POST", "/api/purchase-invoices", body);
}

// Once the service has said yes the purchase exists. Failing over its answer would invite booking it twice.
Result<std::string> APIClient::CrearCompraID(const Json& body) {
  const auto response = exchange("POST", "/api/purchase-invoices", &body);
  if (!response) return fail(response.error().texto);
  return Json::parse(response->body).value_or(Json()).get("id").text().value_or("");
}

}  // namespace api
