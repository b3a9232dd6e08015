// The repair prices that the bot quotes.
#include <fmt/core.h>

#include "admin/bot.h"
#include "app/dialogs.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/kit.h"

namespace admin {
namespace {

// The last column has no heading; its 80 hold the edit and delete buttons of each row.
constexpr catColumna columns[] = {{"Categoría", 130}, {"Dispositivo", 160}, {"Reparación", 0, 2},
                                  {"Precio", 100},    {"Notas", 0, 2},      {"", 80}};

// Says so on the status line when there is none.
std::optional<BotPrice> buscarPrecio(App& a, std::string_view id) {
  // Returns a copy, so a form or a question opened on the price does not depend on the list, which
  // a reload replaces.
  for (const BotPrice& price : a.ui.bot->precios) {
    // An id that is no integer reads as an empty optional, which equals no ID, so it ends in the
    // same message as an unknown one.
    if (price.ID == readInteger(id)) return price;
  }
  estado(a, "Precio no encontrado.");
  return std::nullopt;
}

// Serves both forms: with `edited` it updates that price, without it creates one. Checks come
// first, so incomplete input leaves a message in the form and sends nothing.
void guardarPrecio(App& a, const std::optional<BotPrice>& edited) {
  const std::string device = v10Valor(a, "dispositivo");
  const std::string repair = v10Valor(a, "reparacion");
  if (device.empty() || repair.empty()) return v10Error(a, "Dispositivo y reparación son obligatorios.");
  // There is no default for the price, unlike the temperature and margin of the AI form.
  const auto price = parseNum(v10Valor(a, "precio"));
  if (!price) return v10Error(a, "Escribe un precio válido.");

  const Json body = Json::object({
      {"category", v10Valor(a, "categoria")},
      {"device", device},
      {"repair", repair},
      {"price", *price},
      {"notes", v10Valor(a, "notas")},
  });
  // The ID comes from the copy taken when the form opened, not from the form's fields.
  if (edited)
    return v10Terminar(a, a.cliente->BotEditarPrecio(edited->ID, body), botCargarPrecios, "Precio actualizado.");
  v10Terminar(a, a.cliente->BotCrearPrecio(body), botCargarPrecios, "Precio añadido.");
}

// A new price starts from a blank record, but its amount is left empty rather than filled with the
// record's number, so that it has to be typed. `edited` is copied into the save callback, which
// runs after this function has returned.
void botFormPrecio(App& a, const std::optional<BotPrice>& edited) {
  const BotPrice price = edited.value_or(BotPrice{});
  v10Formulario(a, {
                       .titulo = edited ? "Editar precio" : "Añadir precio",
                       .icono = "etiqueta",
                       .campos = {{"categoria", "Categoría"},
                                  {"dispositivo", "Dispositivo *"},
                                  {"reparacion", "Reparación *"},
                                  {"precio", "Precio (€) *", TipoCampo::num, Ancho::media, "0"},
                                  {"notas", "Notas", TipoCampo::texto, Ancho::fila}},
                       .vals = {{"categoria", price.Category},
                                {"dispositivo", price.Device},
                                {"reparacion", price.Repair},
                                {"precio", edited ? numTexto(price.Price) : ""},
                                {"notas", price.Notes}},
                       .ancho = 620,
                       .alGuardar = [&a, edited] { guardarPrecio(a, edited); },
                   });
}

// The callback keeps a copy of the ID: `price` refers to a local of clickBotPrecios that is gone
// by the time the question is answered.
void botBorrarPrecio(App& a, const BotPrice& price) {
  v10Confirmar(a, {
                      .titulo = "Eliminar precio",
                      .texto = fmt::format("¿Eliminar el precio de «{} · {}»?", price.Device, price.Repair),
                      .boton = "Eliminar",
                      .peligro = Riesgo::peligro,
                      .alConfirmar =
                          [&a, id = price.ID] {
                            v10Terminar(a, a.cliente->BotBorrarPrecio(id), botCargarPrecios, "Precio eliminado.");
                          },
                  });
}

// Asks the service for its default prices and then reports and reloads like the other changes.
void botSemilla(App& a) {
  const auto added = a.cliente->BotSemillaPrecios();
  // The count appears only when something was added: 12 gives " (12)", while 0 or a failure gives
  // nothing. That test also keeps `*added` from being read on a failure, which v10Terminar
  // receives as it is.
  const std::string count = added.value_or(0) > 0 ? fmt::format(" ({})", *added) : "";
  v10Terminar(a, added, botCargarPrecios, "Precios predeterminados añadidos" + count + ".");
}

// Has no danger mark, unlike the deletion, because existing prices are kept.
void pedirSemilla(App& a) {
  v10Confirmar(a,
               {
                   .titulo = "Precios predeterminados",
                   .texto = "Se añaden los precios de reparación predeterminados del bot (no borra los que ya tengas).",
                   .boton = "Añadir",
                   .alConfirmar = [&a] { botSemilla(a); },
               });
}

// The cell numbers are positions in `columns`; 5 is the column without a heading.
void paintPrecio(Lienzo& c, const Tabla& table, Rect row, const BotPrice& price) {
  const Rect actions = table.celda(5, row);
  textoIzq(c, guion(price.Category), table.hueco(0, row), 12, Peso::normal, color::text2);
  textoIzq(c, price.Device, table.hueco(1, row), 12, Peso::normal, color::text);
  textoIzq(c, price.Repair, table.hueco(2, row, 22), 13, Peso::negrita, color::text);
  textoIzq(c, euros(price.Price), table.hueco(3, row), 13, Peso::negrita, color::text);
  textoIzq(c, guion(price.Notes), table.hueco(4, row, 22), 12, Peso::normal, color::muted);
  // The price's ID is part of the button's id, for example "bot-precio-edit:7"; clickBotPrecios
  // splits off the prefix and looks up the 7.
  catBotonFila(c, "bot-precio-edit:" + itoa(price.ID), actions.at(9, 8, 28, 28), "lapiz");
  // Begins at 39, since the button before it covers 9 to 37.
  catBotonFila(c, "bot-precio-del:" + itoa(price.ID), actions.at(39, 8, 28, 28), "papelera", Riesgo::peligro);
}

}  // namespace

void botCargarPrecios(App& a) {
  a.ui.bot->cargaPrecios.recibir(a.cliente->BotPrecios(), a.ui.bot->precios);
}

// Exact ids are tried first and then the two prefixes that carry a price's ID. Returns false only
// when none fits.
bool clickBotPrecios(App& a, const Pulsacion& p) {
  if (p.id == "bot-precios-refrescar" || p.id == "bot-precios-reintentar") {
    botCargarPrecios(a);
  } else if (p.id == "bot-precios-semilla") {
    pedirSemilla(a);
  } else if (p.id == "bot-precio-nuevo") {
    botFormPrecio(a, std::nullopt);
  } else if (const auto edited = p.tras("bot-precio-edit:")) {
    // When the price is no longer in the list, buscarPrecio has already said so, and the press
    // still counts as handled.
    if (const auto price = buscarPrecio(a, *edited)) botFormPrecio(a, price);
  } else if (const auto deleted = p.tras("bot-precio-del:")) {
    if (const auto price = buscarPrecio(a, *deleted)) botBorrarPrecio(a, *price);
  } else {
    return false;
  }
  return true;
}

// Follows the two outcomes of botPintarPrecios: title and list once loaded, otherwise the notice
// with its retry button.
int botAltoPrecios(const botState& s) {
  return s.cargaPrecios.cargado ? altoTitular + altoListado(s.precios.size()) : altoAvisoError;
}

void botPintarPrecios(Lienzo& c, const botState& s, Rect page) {
  if (!cargadoOAviso(c, s.cargaPrecios, page, "bot-precios-reintentar")) return;
  const Rect body = tarjetaTitulada(c, page, "etiqueta", "Precios de reparaciones");
  // Counted from the right edge, the three buttons span 128 to 18, 298 to 138 and 418 to 308, so
  // 10 separates neighbours; widening one means moving those to its left.
  botonPrimarioIcono(c, "bot-precio-nuevo", page.at(page.w - 128, 12, 110, 30), "Añadir", "mas", 12);
  botonOutline(c, "bot-precios-semilla", page.at(page.w - 298, 12, 160, 30), "Predeterminados");
  botonOutline(c, "bot-precios-refrescar", page.at(page.w - 418, 12, 110, 30), "Recargar");
  listado(c, body, columns, s.precios.size(), "No hay precios configurados",
          [&](const Tabla& table, std::size_t i, Rect row) { paintPrecio(c, table, row, s.precios[i]); });
}

}  // namespace admin
