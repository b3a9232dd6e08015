// The cart's card. The payment block grows upwards from its bottom, and the lines get what is left.
#include <fmt/core.h>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "pos/cart.h"
#include "pos/panels.h"
#include "ui/kit.h"

namespace pos {
namespace {

constexpr int margin = 16;
// Where the content starts below the card's top, clear of the header rule at 45.
constexpr int contentTop = 54;

// A row of the card's inner column.
Rect franja(Rect card, int top, int height) {
  return {card.x + margin, top, card.w - 2 * margin, height};
}

// How a small icon button looks. The defaults suit a neutral icon; callers override the colours
// for the ones that remove something.
struct IconoPulsable {
  std::string_view icono;
  int size;
  Color color = color::muted;
  Color fondo = color::hoverBg;  // under the pointer
};

// The background appears only under the pointer, so at rest just the icon shows. dato travels with
// the zone, as the index of the product or line that the button acts on.
void botonDiscreto(Lienzo& c, std::string_view id, Rect rect, IconoPulsable look, int dato = 0) {
  if (c.hovering(id)) redondo(c, rect, look.fondo, 6);
  iconoCentrado(c, look.icono, rect, look.size, look.color);
  zona(c, id, rect, dato);
}

void paintCabecera(Lienzo& c, const posState& s, Rect card, std::string_view title) {
  icono(c, "compras", card.at(margin, 14), 18, color::muted);
  textoIzq(c, title, card.at(40, 11, 220, 24), 16, Peso::negrita, color::text);
  // An empty cart has nothing to clear, so neither the button nor its zone exists then.
  if (!s.vacio()) botonDiscreto(c, "pos-vaciar", card.at(card.w - 42, 8, 26, 26), {"papelera", 16});
  separador(c, card.at(margin, 45), card.w - 2 * margin);
}

void posBotonCobrar(Lienzo& c, Rect card, double total) {
  const Rect button = franja(card, card.bottom() - 60, 48);
  const Color resting = total > 0 ? color::accent : color::accentLight;
  const Color hovered = total > 0 ? color::accentHover : color::accent;
  redondo(c, button, c.hovering("cobrar") ? hovered : resting, 12);
  textoCentro(c, "Cobrar " + eurosSufijo(total), button, 16, Peso::negrita, color::white);
  // The zone is registered whatever the total, so a click with nothing to charge still arrives as
  // "cobrar"; only the colours differ.
  zona(c, "cobrar", button);
}

void paintTotal(Lienzo& c, Rect row, std::string_view label, double total) {
  textoIzq(c, label, row.at(0, 0, 100, row.h), 14, Peso::negrita, color::text);
  textoDer(c, euros(total), row.at(row.w - 180, -2, 180, 28), 18, Peso::negrita, color::text);
}

void paintDesglose(Lienzo& c, Rect row, std::string_view label, double amount) {
  textoIzq(c, label, row.at(0, 0, 100, row.h), 12, Peso::normal, color::muted);
  textoDer(c, euros(amount), row.at(row.w - 120, 0, 120, row.h), 12, Peso::normal, color::muted);
}

void posPills(Lienzo& c, Rect row, Pago chosen) {
  constexpr int gap = 8;
  // Three pills share the row with two gaps: a row of 316 gives (316 - 16) / 3 = 100 each. The
  // divisor is fixed, so another entry in metodosPago needs a change here.
  Rect pill = row.at(0, 0, (row.w - 2 * gap) / 3, row.h);
  for (int i = 0; i < std::ssize(metodosPago); ++i) {
    const std::string id = idDeZona("pos-pago:", i);
    // The position in metodosPago is compared with the enum's value and sent as the zone's datum,
    // so the table must keep the order of Pago.
    const bool current = i == static_cast<int>(chosen);
    if (current) {
      redondo(c, pill, color::accent, 8);
    } else {
      caja(c, pill, c.hovering(id) ? color::accentSoft : color::white, color::inputBorder, 8);
    }
    textoCentro(c, metodosPago[i].etiqueta, pill, 13, Peso::negrita, current ? color::white : color::text2);
    zona(c, id, pill, i);
    pill.x += pill.w + gap;
  }
}

// The rule over the totals and, above it, the cash counter and the methods. Answers the bottom of the methods.
int paintPago(const App& a, Lienzo& c, Rect card, int ruleY, double total) {
  separador(c, {card.x + margin, ruleY}, card.w - 2 * margin);
  int bottom = ruleY - 8;
  // The cash counter gets a row of no height at the current bottom, and its answer becomes the
  // bottom of the methods. The other methods skip it, which leaves that space to the blocks above.
  if (a.ui.pos->pago == Pago::efectivo) bottom = posEfectivo(a, c, franja(card, bottom, 0), total);
  const Rect pills = franja(card, bottom - 26, 26);
  posPills(c, pills, a.ui.pos->pago);
  posLabel(c, pills, "Método de pago");
  return bottom;
}

void posSelect(Lienzo& c, Desplegable& open, std::string_view list, Rect box, std::string_view text) {
  const std::string id = fmt::format("pos-sel-{}", list);
  const bool isOpen = open.clave == list;
  // The anchor is renewed on each paint, so the open list follows its box when the layout moves.
  // This write is why the callers take the App as mutable.
  if (isOpen) open.ancla = box;
  redondo(c, box, isOpen || c.hovering(id) ? color::hoverBg : color::white, 8);
  contornoG(c, box, isOpen ? color::accent : color::inputBorder, 8, isOpen ? 2 : 1);
  textoIzq(c, text, box.at(10, 0, box.w - 40, box.h), 13, Peso::normal, color::text);
  icono(c, "chevron", box.at(box.w - 24, (box.h - 14) / 2), 14, color::muted);
  zona(c, id, box);
}

void paintCliente(App& a, Lienzo& c, Rect box) {
  posSelect(c, a.ui.pos->desplegable, "cliente", box, orElse(nombreClientePOS(a), "Consumidor Final"));
  posLabel(c, box, "Cliente");
}

void paintClienteNuevo(Lienzo& c, const posState& s, Rect row) {
  const auto field = [&c](std::string_view id, Rect box, std::string_view value, std::string_view placeholder) {
    campoCaja(c, box, value, placeholder, "", c.focus == id);
    zona(c, id, box);
  };
  // Two equal fields with a gap of 8: in a row of 308 each is 150 wide, and the second starts at
  // 158.
  const Rect name = row.at(0, 0, (row.w - 8) / 2, row.h);
  field("pos-cli-nombre", name, s.clienteNom, "Nombre (nuevo cliente)");
  field("pos-cli-tel", name.moved(name.w + 8, 0), s.clienteTel, "+34 600 000 000");
}

void paintBarbero(App& a, Lienzo& c, Rect box) {
  const Barber* barber = buscarPorID(a.posBarberos, a.ui.pos->barberoID);
  const std::string name = orElse(barber != nullptr ? barber->Name : "", "Sin barberos");
  if (esEmpleado(a)) {
    // An employee sees the name in a plain field without a zone, so it cannot be changed from
    // here.
    campoCaja(c, box, name, "Mi perfil", "", false);
  } else {
    posSelect(c, a.ui.pos->desplegable, "barbero", box, name);
  }
  posLabel(c, box, "Barbero que atendió");
}

// Minus, quantity and plus are 24 wide and start at 0, 26 and 52, so the whole takes 76. product
// is an index into a.posProductos and goes with both buttons.
void posStepper(Lienzo& c, Point at, int product, double quantity) {
  const Rect minus{at.x, at.y, 24, 26};
  botonDiscreto(c, idDeZona("pos-menos:", product), minus, {"menos", 14}, product);
  textoCentro(c, fmtStock(quantity), minus.moved(26, 0), 12, Peso::negrita, color::text);
  botonDiscreto(c, idDeZona("pos-mas:", product), minus.moved(52, 0), {"mas", 14}, product);
}

void posFilaCarrito(const App& a, Lienzo& c, Rect row, int line) {
  const posItem& item = a.ui.pos->productos[line];
  const std::string id = idDeZona("pos-linea:", line);
  if (c.hovering(id)) redondo(c, row.inset(-4, 0), color::hoverBg, 8);
  zona(c, id, row.inset(-4, 0));
  textoIzq(c, item.Descripcion, row.at(2, 0, row.w - 170, row.h), 13, Peso::normal, color::text);
  // A product that is no longer in the cache gets no stepper, since there is no index to send, but
  // its line can still be removed.
  if (const Product* product = buscarPorID(a.posProductos, item.ProductID)) {
    // The found pointer lies inside the cached vector, so subtracting the start of the vector
    // gives the index. The stepper spans from 162 to 86 before the right edge, just after the
    // description ends at 168.
    posStepper(c, row.at(row.w - 162, 5), static_cast<int>(product - a.posProductos.data()), item.Cantidad);
  }
  textoDer(c, euros(item.Total()), row.at(row.w - 90, 0, 62, row.h), 13, Peso::negrita, color::text);
  botonDiscreto(c, idDeZona("pos-quitar:", line), row.at(row.w - 26, 9, 20, 20),
                {"cerrar", 12, color::faint, color::dangerSoft}, line);
}

void paintLineas(const App& a, Lienzo& c, Rect area) {
  constexpr int pitch = 38;
  const int count = static_cast<int>(a.ui.pos->productos.size());
  // An area 100 high fits 100 / 38 = 2 lines. The clamp turns a negative height, which a short
  // card can produce, into no lines.
  const int shown = std::clamp(area.h / pitch, 0, count);
  for (int line = 0; line < shown; ++line) posFilaCarrito(a, c, area.at(0, line * pitch, area.w, 36), line);
  if (shown < count) {
    textoIzq(c, fmt::format("…y {} líneas más", count - shown), area.at(0, shown * pitch, area.w, 16), 11, Peso::normal,
             color::muted);
  }
}

void posFilaProducto(const App& a, Lienzo& c, Rect row, int index) {
  const Product& product = a.posProductos[index];
  const Rect button = row.at(row.w - 78, 1, 78, 26);
  textoIzq(c, fmt::format("{} ({})", product.Name, fmtStock(product.Stock)), row.at(0, 3, row.w - 84, 24), 13,
           Peso::normal, color::text);
  // Once the product is in the cart, the stepper takes the place of the price button, which is 78
  // wide and so has room for its 76.
  if (const double quantity = cantidadProducto(*a.ui.pos, product.ID); quantity > 0) {
    return posStepper(c, button.origin(), index, quantity);
  }
  // The same id as the stepper's plus, so the first unit and the later ones are handled alike.
  const std::string id = idDeZona("pos-mas:", index);
  caja(c, button, c.hovering(id) ? color::accentSoft : color::white, color::inputBorder, 8);
  textoCentro(c, "+ " + euros(product.SellingPrice), button, 12, Peso::negrita, color::accent);
  zona(c, id, button, index);
}

// Answers positions in a.posProductos rather than copies, because the zones send those positions
// as their datum.
std::vector<int> indicesProductosVenta(const App& a) {
  std::vector<int> offered;
  for (int i = 0; i < std::ssize(a.posProductos); ++i) {
    if (a.posProductos[i].IsActive != 0 && a.posProductos[i].Stock > 0) offered.push_back(i);
  }
  return offered;
}

void paintOferta(const App& a, Lienzo& c, Rect area) {
  constexpr int titleHeight = 18;
  constexpr int pitch = 30;
  const std::vector<int> offered = indicesProductosVenta(a);
  // Below 44 there is no room for the title and even the line that counts the rest.
  if (offered.empty() || area.h < 44) return;

  textoIzq(c, "Productos (venta)", area.at(0, 0, area.w, 16), 12, Peso::negrita, color::accent);
  const int count = static_cast<int>(offered.size());
  // The line that counts the rest may share the last row's blank margin, but not its text.
  const int room = area.h - titleHeight;
  // With 5 products and an area 118 high, room is 100; five rows need 150, so (100 - 6) / 30 = 3
  // are shown and the last line counts 2 more.
  const int shown = count * pitch <= room ? count : (room - 6) / pitch;
  for (int i = 0; i < shown; ++i) posFilaProducto(a, c, area.at(0, titleHeight + i * pitch, area.w, pitch), offered[i]);
  if (shown < count) {
    textoIzq(c, fmt::format("…y {} productos más", count - shown), area.at(0, area.h - 14, area.w, 14), 11,
             Peso::normal, color::muted);
  }
}

void paintServicioElegido(Lienzo& c, Rect box, const Service& service) {
  const std::string price = euros(service.Price);
  const int priceWidth = medir(c, price, 14, Peso::negrita);
  // The price is measured first and the texts get what it leaves. They end 12 before the price's
  // box, which in turn ends 4 before the cross.
  const int textWidth = box.w - priceWidth - 60;
  redondo(c, box, color::violetSoft, 10);
  contornoG(c, box, color::violet, 10, 2);
  textoDer(c, price, box.at(box.w - priceWidth - 36, 14, priceWidth + 4, 22), 14, Peso::negrita, color::violet);
  textoIzq(c, service.Name, box.at(12, 6, textWidth, 20), 14, Peso::negrita, color::violet);
  textoIzq(c, conPunto(service.Category, duracionTexto(service)), box.at(12, 26, textWidth, 16), 11, Peso::normal,
           color::muted);
  botonDiscreto(c, "pos-quitar-servicio", box.at(box.w - 28, 12, 24, 24), {"cerrar", 14, color::violet, color::white});
}

void paintContenidoServicio(const App& a, Lienzo& c, Rect area) {
  const posState& s = *a.ui.pos;
  // Cuts a strip off the top of the area, so each block is placed at 0 and whatever follows starts
  // below it.
  const auto consume = [&area](int height) { area = area.at(0, height, area.w, area.h - height); };
  if (!s.citaTexto.empty() && area.h >= 22) {
    constexpr std::string_view label = "Cobrando cita pendiente";
    pastilla(c, area.at(0, 0, medir(c, label, 11, Peso::negrita) + 24, 22), label, 11, color::amber500);
    consume(28);
  }
  if (s.servicio) {
    // Without room for the chosen service the products are left out too, instead of moving up into
    // its place.
    if (area.h < 48) return;
    paintServicioElegido(c, area.at(0, 0, area.w, 48), *s.servicio);
    consume(56);
  }
  paintOferta(a, c, area);
}

}  // namespace

void posLabel(Lienzo& c, Rect field, std::string_view text) {
  // The label sits from 17 to 3 above its field, outside the field's rectangle, so whoever places
  // a field must leave that space free.
  textoIzq(c, text, field.at(0, -17, field.w, 14), 12, Peso::negrita, color::text);
}

void paintPOSCarritoServicio(App& a, Lienzo& c, Rect card) {
  const posState& s = *a.ui.pos;
  paintCabecera(c, s, card, "Carrito");
  if (s.vacio()) {
    // Centred in the card, but never higher than 56 below its top, which keeps the hint under the
    // header on a short card.
    const Rect hint = franja(card, card.y + std::max((card.h - 46) / 2 - 4, 56), 36);
    iconoCentrado(c, "mano", hint, 36, color::faint);
    textoCentro(c, "Selecciona un servicio de la izquierda", hint.at(0, 46, hint.w, 22), 13, Peso::normal,
                color::muted);
    return;
  }

  const double total = totales(lineasCarrito(s)).total;
  posBotonCobrar(c, card, total);
  paintTotal(c, franja(card, card.bottom() - 94, 26), "Total", total);
  // From here upwards everything hangs from bottom, the lower edge of the payment methods. Each
  // field's offset covers its own height, its label if it has one and a small gap: the barber's
  // box spans 79 to 49 above bottom, its label starts at 96, and the new customer's row ends at
  // 102.
  const int bottom = paintPago(a, c, card, card.bottom() - 100, total);
  paintBarbero(a, c, franja(card, bottom - 79, 30));
  paintClienteNuevo(c, s, franja(card, bottom - 130, 28));
  paintCliente(a, c, franja(card, bottom - 164, 30));

  // The height is what remains between the header and the customer's label, and it can be negative
  // on a short card. The rule is then skipped, and the blocks inside check the height for
  // themselves.
  const Rect area = franja(card, card.y + contentTop, bottom - 193 - card.y - contentTop);
  if (area.h >= 0) separador(c, area.at(0, area.h + 6), area.w);
  paintContenidoServicio(a, c, area);
}

void paintPOSCarritoProductos(App& a, Lienzo& c, Rect card) {
  const posState& s = *a.ui.pos;
  const Totales amounts = totales(lineasCarrito(s));
  // Counts lines, not units: three of one product show as 1.
  paintCabecera(c, s, card, fmt::format("Carrito ({})", s.productos.size()));
  posBotonCobrar(c, card, amounts.total);
  paintDesglose(c, franja(card, card.bottom() - 84, 16), "Base", amounts.subtotal);
  paintDesglose(c, franja(card, card.bottom() - 100, 16), "IVA", amounts.tax);
  paintTotal(c, franja(card, card.bottom() - 130, 28), "TOTAL", amounts.total);
  const int bottom = paintPago(a, c, card, card.bottom() - 134, amounts.total);
  paintCliente(a, c, franja(card, bottom - 79, 30));

  // The lines stop 102 above bottom, 6 clear of the customer's label, which starts at 96.
  if (!s.productos.empty())
    return paintLineas(a, c, franja(card, card.y + contentTop, bottom - 102 - card.y - contentTop));
  // Placed about halfway down the free space, with contentTop as the least offset so that it stays
  // below the header.
  const Rect hint = franja(card, card.y + std::max(20 + (bottom - card.y - 148) / 2, contentTop), 22);
  textoCentro(c, "Carrito vacío", hint, 14, Peso::normal, color::muted);
  textoCentro(c, "Selecciona productos del catálogo", hint.at(0, 22, hint.w, 18), 12, Peso::normal, color::faint);
}

}  // namespace pos
