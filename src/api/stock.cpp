#include "api/stock.h"

#include "api/requests.h"
#include "base/text.h"

inline namespace api {

void fields(auto& f, StockProducto& p) {
  f("id", p.ID);
  f("name", p.Name);
  f("sku", p.SKU);
  f("description", p.Description);
  f("category_name", p.CategoryName);
  f("stock", p.Stock);
  f("min_stock", p.MinStock);
  f("max_stock", p.MaxStock);
  f("selling_price", p.SellingPrice);
  f("purchase_price", p.PurchasePrice);
  f("tax", p.Tax);
  f("location", p.Location);
  f("is_active", flexBool{p.IsActive});
  f("is_service", flexBool{p.IsService});
}

void fields(auto& f, StockVendido& v) {
  f("id", v.ID);
  f("name", v.Name);
  f("total_sold", v.TotalSold);
}

void fields(auto& f, StockDash& d) {
  f("total_products", d.TotalProducts);
  f("low_stock_count", d.LowStockCount);
  f("out_of_stock_count", d.OutOfStockCount);
  f("total_value_cost", d.TotalValueCost);
  f("total_value_sale", d.TotalValueSale);
  f("low_stock_products", d.LowStockProducts);
  f("top_selling", d.TopSelling);
  f("total_customers", d.TotalCustomers);
}

void fields(auto& f, productoCreado& p) {
  f("id", p.ID);
  f("name", p.Name);
  f("sku", p.SKU);
  f("stock", p.Stock);
  f("purchase_price", p.PurchasePrice);
  f("selling_price", p.SellingPrice);
  f("tax", p.Tax);
}

Result<StockDash> APIClient::StockDashboard() {
  return get<StockDash>("/api/stock/dashboard-full");
}

Result<std::vector<StockProducto>> APIClient::ProductosStock() {
  return getLista<StockProducto>("/api/products?limit=500");
}

Result<> APIClient::AjustarStock(std::string_view productID, double newStock) {
  const Json adjustment = Json::object({{"product_id", productID}, {"new_stock", newStock}});
  return send("POST", "/api/stock/inventory", Json::object({{"adjustments", Json::array({adjustment})}}));
}

Result<productoCreado> APIClient::CrearProducto(const Json& body) {
  auto product = ask<productoCreado>("POST", "/api/products", body);
  if (product && isBlank(product->ID)) return fail("el servidor no devolvió el id del producto creado");
  return product;
}

}  // namespace api
