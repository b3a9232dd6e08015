/*
 * Saves the reviewed invoice and writes the report on it. v12Guardar checks the form and gives a
 * copy to a background task, which creates the missing products, books the purchase and reads the
 * products back, in that order. recibirGuardado then brings the outcome into the shared state: a
 * failure returns the user to the form, with the products created so far linked to their lines,
 * and a success shows the result. The report compares the stock known before with the stock read
 * back.
 */
#include "billing/import_save.h"

#include <fmt/core.h>

#include <map>

#include "api/display.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "billing/document_form.h"
#include "billing/import_state.h"
#include "billing/purchases.h"
#include "billing/stock.h"

namespace billing {
namespace {

// The task's own copy of the form, and what it learns on the way.
struct v12Envio {
  v12Borrador form;  // a line is linked to its product as soon as that is created
  v12Importes importes;

  std::vector<productoCreado> creados;
  Result<> guardado;
  Result<std::vector<StockProducto>> releidos;  // the products, read back after the purchase
};

Json productoJSON(const v12Linea& line) {
  // Rounded first, so that the fallback for the sale price starts from the cost that is sent: 10
  // gives 14.
  const double cost = round2(line.precioUnidad());
  return Json::object({{"name", trim(line.desc)},
                       {"purchase_price", cost},
                       {"selling_price", round2(v12Num(line.venta, v12PrecioVenta(cost)))},
                       {"stock", 0},  // the purchase brings it in
                       {"min_stock", 0},
                       {"tax", line.tipoIva()},
                       {"unit_type", "unidad"},
                       {"is_service", false}});
}

// The amounts are those that v12Comprobar answered, so they may differ from the sum of the items
// when the user typed others. Must run after the missing products are created, since the items
// carry their ids.
Json compraJSON(const v12Borrador& form, v12Importes amounts) {
  Json items = Json::array();
  for (const v12Linea& line : form.lineas) {
    if (!line.cuenta()) continue;
    Json item = lineaJSON({trimmed(line.desc), line.cantidad(), line.precioUnidad(), line.tipoIva()});
    item["product_id"] = strONil(line.prodID);
    item["add_to_stock"] = line.stock;
    items.push_back(std::move(item));
  }
  return Json::object({{"supplier_name", trim(form.supplier)},
                       {"supplier_nif", strONil(form.nif)},
                       {"invoice_number", strONil(form.numero)},
                       {"invoice_date", strONil(form.fecha)},
                       {"notes", strONil(form.notas)},
                       {"subtotal", amounts.base},
                       {"tax", amounts.iva},
                       {"total", amounts.total},
                       {"items", std::move(items)}});
}

// Runs in the background. The first failure stops it.
Result<> v12GuardarGo(APIClient& client, v12Envio& job) {
  for (v12Linea& line : job.form.lineas) {
    // Lines already linked are passed over, which is also what lets a retry continue where the
    // last attempt stopped.
    if (!line.cuenta() || !line.prodID.empty()) continue;
    auto created = client.CrearProducto(productoJSON(line));
    if (!created) return fail(fmt::format("No se pudo crear el producto «{}»: {}", trim(line.desc), created.error()));
    // Linked at once, before a later call can fail, and before the next line moves the product
    // away.
    line.prodID = created->ID;
    job.creados.push_back(std::move(*created));
  }
  if (const auto purchase = client.CrearCompraID(compraJSON(job.form, job.importes)); !purchase) {
    return fail("No se pudo guardar la factura de compra: " + purchase.error());
  }
  // A failure here doesn't fail the save, as the purchase is already booked; the error stays in
  // releidos and the report calls the stock unverified.
  job.releidos = client.ProductosStock();
  return {};
}

StockProducto v12ProductoDeCreado(const productoCreado& created) {
  return {.ID = created.ID,
          .Name = created.Name,
          .SKU = created.SKU,
          .Stock = created.Stock,
          .SellingPrice = created.SellingPrice,
          .PurchasePrice = created.PurchasePrice,
          .Tax = created.Tax,
          .IsActive = true};
}

std::string lineaProveedor(const v12Envio& job) {
  std::string text = "Proveedor: " + trimmed(job.form.supplier);
  if (!isBlank(job.form.numero)) text += " · Nº " + trimmed(job.form.numero);
  if (!isBlank(job.form.fecha)) text += " · " + fechaCortaISO(trim(job.form.fecha));
  return text + " · Total " + euros(job.importes.total);
}

// What became of a product's stock, to which the invoice added `bought` over all its lines.
std::string cambioDeStock(const v12State& s, const v12Envio& job, std::string_view id, double bought) {
  if (!job.releidos) return fmt::format("sin verificar ({})", job.releidos.error());
  const StockProducto* now = buscarPorID(*job.releidos, id);
  if (now == nullptr) return "el producto no aparece en GET /api/products";

  // A product created by this save counts from 0. It has to be recognised through job.creados,
  // because recibirGuardado has already added it to s.productos.
  const StockProducto* known = buscarPorID(job.creados, id) != nullptr ? nullptr : buscarPorID(s.productos, id);
  const double before = known != nullptr ? known->Stock : 0;
  // With 5 before and 3 bought, 8 is expected. The 5 dates from when the products were loaded, so
  // any other movement since then also shows up as a difference.
  const double expected = round2(before + bought);
  std::string change = fmt::format("{} → {}", fmtStock(before), fmtStock(now->Stock));
  // Compares the rounded difference, so that tiny floating-point errors don't raise the warning.
  if (round2(now->Stock - expected) == 0) return change;
  return fmt::format("{} (se esperaba {}; revisa el stock)", change, fmtStock(expected));
}

// One for each line that went into stock.
std::vector<std::string> lineasDeStock(const v12State& s, const v12Envio& job) {
  std::vector<std::string_view> ids;
  std::map<std::string_view, double> bought;
  for (const v12Linea& line : job.form.lineas) {
    if (!line.cuenta() || !line.stock) continue;
    ids.push_back(line.prodID);
    // Two lines of one product with 2 and 3 units share a sum of 5, and both report that same
    // overall change. The keys are views into the job's lines, which must stay unchanged
    // meanwhile.
    bought[line.prodID] += line.cantidad();
  }
  std::vector<std::string> lines;
  for (const std::string_view id : ids) {
    lines.push_back(fmt::format("Stock de «{}»: {}", v12NombreProducto(s, id), cambioDeStock(s, job, id, bought[id])));
  }
  return lines;
}

void v12Resultado(v12State& s, const v12Envio& job) {
  const std::vector<std::string> stock = lineasDeStock(s, job);
  s.fase = v12Fase::resultado;
  s.resTitulo = fmt::format("Factura creada: {}{}", plural(std::ssize(job.creados), "producto", "productos"),
                            stock.empty() ? "" : ", stock actualizado");

  std::vector<std::string>& lines = s.resLineas;
  // Adds to the list without emptying it; v12Cerrar resets it along with the rest of the state.
  lines.push_back(lineaProveedor(job));
  for (const productoCreado& product : job.creados) {
    lines.push_back(fmt::format("Producto creado: «{}» · compra {} · venta {}", product.Name,
                                euros(product.PurchasePrice), euros(product.SellingPrice)));
  }
  lines.insert(lines.end(), stock.begin(), stock.end());
  if (stock.empty()) lines.emplace_back("Ninguna línea tenía «Añadir al stock» marcado: el stock no ha cambiado.");
  if (!job.releidos) {
    lines.push_back("No se pudo leer el stock real: " + job.releidos.error());
  } else if (!stock.empty()) {
    lines.push_back(plural(std::ssize(stock), "línea sumada", "líneas sumadas") +
                    " al stock (comprobado con GET /api/products).");
  }
}

void recibirGuardado(App& a, const v12Envio& job) {
  auto& s = *a.ui.v12;
  // The form could not change meanwhile. Taking back the linked lines keeps a retry from creating a product twice.
  s.form.lineas = job.form.lineas;
  // Comes before the report, which looks up product names in the state.
  for (const productoCreado& product : job.creados) v12AgregarProducto(s, v12ProductoDeCreado(product));
  // This clears guardError, so a failure must be written after it.
  v12Editado(s);
  s.guardando = false;

  if (!job.guardado) {
    s.guardError = job.guardado.error();
    // Without new products the plain error is enough. Either way the phase stays in review, and
    // the user can correct the form and try again.
    if (job.creados.empty()) return;
    s.guardError += fmt::format(" (se crearon {} producto(s) que ya quedan guardados; al reintentar no se duplican)",
                                job.creados.size());
    return;
  }
  v12Resultado(s, job);
  enfocar(a, "");
  compCargar(a, 1);
  stCargar(a);
  estado(a, s.resTitulo + ".");
}

}  // namespace

void v12Guardar(App& a) {
  auto& s = *a.ui.v12;
  // Checked ahead of the rest because v12Comprobar doesn't look at the supplier; this is also the
  // one error that moves the focus.
  if (isBlank(s.form.supplier)) {
    s.guardError = "El proveedor es obligatorio.";
    return enfocar(a, "v12-supplier");
  }
  const auto amounts = v12Comprobar(s.form);
  s.guardError = amounts ? "" : amounts.error();
  if (!amounts) return;

  // Set before the task starts, so that the form's handlers refuse a second save and any edit
  // until recibirGuardado lowers it.
  s.guardando = true;
  v12EnSegundoPlano(a, [job = v12Envio{s.form, *amounts}](APIClient& client) -> v12Entrega {
    // The captured job is constant inside the lambda, so the task works on a copy that it can link
    // and fill in.
    v12Envio done = job;
    done.guardado = v12GuardarGo(client, done);
    return [done = std::move(done)](App& app) { recibirGuardado(app, done); };
  });
}

}  // namespace billing
