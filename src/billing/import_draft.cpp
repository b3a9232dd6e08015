/*
 * Converts between a reading, the texts of the draft and the amounts to book. v12Rellenar builds
 * the draft, linking its lines to known products, and v12Comprobar later checks what the user left
 * in it. Both pass their amounts through completar, so the form proposes missing amounts by the
 * rule that saving applies. The accessors of a line replace bad text with defaults, so the strict
 * checks must run before anything is saved.
 */
#include "billing/import_draft.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/dates.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/utf8.h"

namespace billing {
namespace {

constexpr double margenDeVenta = 1.4;
constexpr std::size_t minClaveParcial = 4;  // a shorter name turns up inside too many descriptions

std::string v12Clave(std::string_view text) {
  // Descriptions and product names must both pass through here before they are compared, so that
  // accents make no difference.
  return normalized(sinAcentos(text));
}

std::string v12Dos(std::string_view text) {
  return fmt::format("{}{}", text.size() == 1 ? "0" : "", text);
}

v12Linea lineaLeida(const facturaItemParseado& item, std::span<const StockProducto> products) {
  const double price = item.UnitPrice > 0 ? item.UnitPrice : 0;
  v12Linea line{.desc = trimmed(item.Description),
                .prodID = v12ProductoPorDesc(item.Description, products),
                .cant = floatTxt(item.Quantity > 0 ? item.Quantity : 1),
                .precio = floatTxt(price),
                .iva = floatTxt(item.Tax > 0 ? item.Tax : ivaGeneral)};
  // Only a line without a matching product needs a sale price: a cost of 10 proposes 14.
  if (line.prodID.empty()) line.venta = numTexto(v12PrecioVenta(price));
  return line;
}

enum class Base { conocida, ausente };

// Without a total, the lines give all three amounts; with one, a missing base is what the VAT leaves of it.
v12Importes completar(v12Importes amounts, Base base, std::span<const v12Linea> lines) {
  // A total of zero or less counts as missing, and the sums of the lines then replace even a base
  // and VAT that were given. If the lines add up to nothing, the amounts stay as they came.
  if (amounts.total <= 0) {
    const v12Importes added = v12TotalesLineas(lines);
    return added.total > 0 ? added : amounts;
  }
  // With a total of 121 and a VAT of 21, a missing base becomes 100. A VAT above the total makes
  // it negative, which v12Comprobar rejects.
  if (base == Base::ausente && amounts.iva > 0) amounts.base = round2(amounts.total - amounts.iva);
  return amounts;
}

bool importeValido(std::string_view text) {
  // The fallback of -1 makes unreadable text fail the same test as a negative number; blank text
  // passes.
  return isBlank(text) || v12Num(text, -1) >= 0;
}

std::unexpected<std::string> importeNoValido(std::string_view label) {
  return fail(fmt::format("{} no es un importe válido.", label));
}

Result<> comprobarLinea(const v12Linea& line, std::size_t number) {
  // A blank quantity passes because cantidad() takes it as 1, while unreadable text falls back to
  // 0 and fails.
  if (!isBlank(line.cant) && v12Num(line.cant, 0) <= 0) {
    return fail(fmt::format("La cantidad de la línea {} debe ser mayor que 0.", number));
  }
  if (!importeValido(line.precio)) return fail(fmt::format("El precio de la línea {} no es válido.", number));
  if (!importeValido(line.iva)) return fail(fmt::format("El IVA (%) de la línea {} no es válido.", number));
  if (line.prodID.empty() && !importeValido(line.venta)) {
    return fail(fmt::format("El precio de venta de la línea {} no es válido.", number));
  }
  return {};
}

}  // namespace

bool v12Linea::cuenta() const {
  return !isBlank(desc);
}

double v12Linea::cantidad() const {
  const double quantity = v12Num(cant, 1);
  return quantity > 0 ? quantity : 1;
}

double v12Linea::precioUnidad() const {
  return std::max(0.0, v12Num(precio, 0));
}

double v12Linea::tipoIva() const {
  // The two bad cases differ: blank or unreadable text gives 21, a negative rate gives 0.
  return std::max(0.0, v12Num(iva, ivaGeneral));
}

bool v12ParsedVacio(const facturaParsed& reading) {
  // Amounts on the items don't count here: items without a description leave the reading empty.
  return isBlank(reading.SupplierName) && isBlank(reading.SupplierNIF) && isBlank(reading.InvoiceNumber) &&
         isBlank(reading.InvoiceDate) && reading.Subtotal == 0 && reading.Tax == 0 && reading.Total == 0 &&
         std::ranges::all_of(reading.Items, isBlank, &facturaItemParseado::Description);
}

v12Borrador v12Rellenar(const facturaParsed& reading, std::span<const StockProducto> products) {
  v12Borrador draft{.supplier = trimmed(reading.SupplierName),
                    .nif = trimmed(reading.SupplierNIF),
                    .numero = trimmed(reading.InvoiceNumber),
                    .fecha = orElse(v12FechaNorm(reading.InvoiceDate), trim(reading.InvoiceDate))};
  for (const facturaItemParseado& item : reading.Items) {
    // A quantity or a tax alone doesn't keep an item.
    const bool empty = isBlank(item.Description) && item.Total == 0 && item.UnitPrice == 0;
    if (!empty) draft.lineas.push_back(lineaLeida(item, products));
  }
  // The form opens with at least one line to type in.
  if (draft.lineas.empty()) draft.lineas.emplace_back();

  const Base base = reading.Subtotal > 0 ? Base::conocida : Base::ausente;
  v12PonerImportes(draft, completar({reading.Subtotal, reading.Tax, reading.Total}, base, draft.lineas));
  return draft;
}

std::string v12FechaNorm(std::string_view text) {
  text = trim(text);
  // Cuts off a time, so "2024-03-05T10:00" keeps its date only. The parts below are views into
  // this string, which must outlive them.
  const std::string dashed = replaceAll(replaceAll(text.substr(0, text.find_first_of(" T")), "/", "-"), ".", "-");
  std::vector<std::string_view> parts = split(dashed, '-');
  if (parts.size() != 3) return "";
  // A first part that isn't four characters long is taken for the day: "5/3/2024" becomes 2024, 3,
  // 5 and then "2024-03-05". The month is expected in the middle either way.
  if (parts[0].size() != 4) std::swap(parts[0], parts[2]);
  const auto date = parseFecha(fmt::format("{}-{}-{}", parts[0], v12Dos(parts[1]), v12Dos(parts[2])));
  return date ? date->iso() : "";
}

std::string v12ProductoPorDesc(std::string_view description, std::span<const StockProducto> products) {
  const std::string key = v12Clave(description);
  if (key.empty()) return "";
  const StockProducto* similar = nullptr;
  for (const StockProducto& product : products) {
    const std::string name = v12Clave(product.Name);
    // An exact name wins even after a partial match was found, so the search runs on to the end;
    // among partial matches the first one stays.
    if (name == key) return product.ID;
    if (similar == nullptr && utf8::length(name) >= minClaveParcial && (name.contains(key) || key.contains(name))) {
      similar = &product;
    }
  }
  return similar != nullptr ? similar->ID : "";
}

double v12Num(std::string_view text, double fallback) {
  return parseNum(text).value_or(fallback);
}

double v12PrecioVenta(double purchasePrice) {
  return round2(purchasePrice * margenDeVenta);
}

double v12ImporteLinea(const v12Linea& line) {
  return round2(line.cantidad() * line.precioUnidad());
}

v12Importes v12TotalesLineas(std::span<const v12Linea> lines) {
  double base = 0;
  double vat = 0;
  for (const v12Linea& line : lines) {
    if (!line.cuenta()) continue;
    const double amount = v12ImporteLinea(line);
    base += amount;
    // VAT is added up unrounded and rounded once at the end: two lines of 0.12 at 21 % give
    // 0.0504, hence 0.05, where rounding each line would give 0.06.
    vat += line.tipoIva() * amount / 100;
  }
  return {round2(base), round2(vat), round2(round2(base) + round2(vat))};
}

void v12PonerImportes(v12Borrador& draft, v12Importes amounts) {
  draft.base = floatTxt(amounts.base);
  draft.iva = floatTxt(amounts.iva);
  draft.total = floatTxt(amounts.total);
}

Result<v12Importes> v12Comprobar(const v12Borrador& draft) {
  for (std::size_t i = 0; i < draft.lineas.size(); ++i) {
    if (!draft.lineas[i].cuenta()) continue;
    // The number is the line's position in the whole list, counting the skipped ones, so that it
    // matches the form.
    if (const auto checked = comprobarLinea(draft.lineas[i], i + 1); !checked) return fail(checked.error());
  }
  if (std::ranges::none_of(draft.lineas, &v12Linea::cuenta)) return fail("Añade al menos una línea con descripción.");
  if (!fechaInputOK(draft.fecha)) return fail("Fecha no válida (AAAA-MM-DD).");
  if (!importeValido(draft.base)) return importeNoValido("La base imponible");
  if (!importeValido(draft.iva)) return importeNoValido("El IVA");
  if (!importeValido(draft.total)) return importeNoValido("El total");

  const v12Importes typed{v12Num(draft.base, 0), v12Num(draft.iva, 0), v12Num(draft.total, 0)};
  // A typed 0 is a known base; only a blank one is worked out from the total.
  const v12Importes amounts = completar(typed, isBlank(draft.base) ? Base::ausente : Base::conocida, draft.lineas);
  if (amounts.base < 0) return importeNoValido("La base imponible");
  return v12Importes{round2(amounts.base), round2(amounts.iva), round2(amounts.total)};
}

}  // namespace billing
