/*
 * Paints the loyalty page from loyaltyState without changing it: four figures on top, members
 * beside settings, and the latest movements below. paintLoyalty works out the block heights first,
 * because the scrolling page is given its full height before its contents are painted. Each block
 * then paints inside the rectangle it receives. The buttons are zones that clickLoyalty answers,
 * and those in a member's row carry the customer's ID after the colon.
 */
#include "api/display.h"
#include "base/money.h"
#include "base/text.h"
#include "catalog/loyalty.h"
#include "ui/kit.h"

namespace catalog {
namespace {

constexpr int gap = 16;
constexpr int headerBand = 38;
constexpr int rowHeight = 44;
// Room for what paintAjustes places: its button ends at 270 + 34 = 304, which leaves 14 below.
constexpr int settingsHeight = 318;

// The columns with a fixed width take 190 + 100 + 110 = 400 here and 136 + 84 + 80 = 300 in the
// tight set.
constexpr catColumna memberColumns[] = {{"Cliente", 0, 2}, {"Puntos", 190}, {"Histórico", 100}, {"Acción", 110}};
// In a small window those would leave no room for the name.
constexpr catColumna tightMemberColumns[] = {{"Cliente", 0, 2}, {"Puntos", 136}, {"Histórico", 84}, {"Acción", 80}};
// A card of 539 gets the tight set, which leaves the name about 239 instead of 139.
constexpr int tightMembersBelow = 540;
constexpr catColumna movementColumns[] = {
    {"Fecha", 130}, {"Cliente", 0, 2}, {"Puntos", 90}, {"Tipo", 110}, {"Descripción", 0, 3}};

int blockHeight(std::size_t rows) {
  return altoTitular + altoListado(rows);
}

// The limits are inclusive and tested from the highest down: 2000 is Oro, 1999 is Plata, 500 is
// Bronce and 499 is Normal.
Etiqueta nivelFidelidad(double points) {
  if (points >= 2000) return {"Oro", color::amber500};
  if (points >= 1000) return {"Plata", color::blue500b};
  if (points >= 500) return {"Bronce", color::bronze};
  return {"Normal", color::gray500};
}

std::string loyRatioTexto(const loyaltyState& s) {
  // The rate in the statistics comes first, and the one in the settings serves when the statistics
  // hold none above 0.
  const double ratio = s.stats.PointsPerCurrency > 0 ? s.stats.PointsPerCurrency : s.cfg.PointsPerCurrency;
  return "1 punto x " + eurosPorPunto(ratio) + " €";
}

void paintCifras(Lienzo& c, const loyaltyState& s, Rect row) {
  // Points turn into euros by the value of one point: 2500 points at 0.01 are worth 25 €.
  // MonthlyRedeemedValue is multiplied in the same way, so it is treated as points, not as money.
  const LoyaltyStats& stats = s.stats;
  filaKpis(c, row,
           {
               {.etiqueta = "Programa Activo",
                .valor = s.cfg.IsActive ? "Activo" : "Inactivo",
                .sub = loyRatioTexto(s),
                .icono = "trofeo",
                .tono = {color::blue100, color::blue500b},
                .colorValor = s.cfg.IsActive ? color::green600 : color::red600},
               {.etiqueta = "Miembros",
                .valor = fmtMiles(stats.Members),
                .sub = "Clientes con puntos",
                .icono = "clientes",
                .tono = tono::violeta},
               {.etiqueta = "Puntos Activos",
                .valor = fmtMilesF(stats.TotalPoints),
                .sub = "Valor: " + euros(stats.CurrencyPerPoint * stats.TotalPoints),
                .icono = "ganancias",
                .tono = tono::verde},
               {.etiqueta = "Canjeos (Mes)",
                .valor = fmtMiles(stats.MonthlyRedemptions),
                .sub = euros(stats.CurrencyPerPoint * stats.MonthlyRedeemedValue) + " canjeados",
                .icono = "fidelizacion",
                .tono = {color::peach, color::orange500}},
           });
}

void paintMiembro(Lienzo& c, const Tabla& table, Rect row, const LoyaltyCustomer& customer) {
  const std::string points = fmtMilesF(customer.Points);
  // The tier follows the current balance, not the lifetime points, so redeeming can lower it: 1050
  // less 100 falls from Plata to Bronce.
  const Etiqueta tier = nivelFidelidad(customer.Points);
  const Rect balance = table.hueco(1, row);
  const Rect actions = table.celda(3, row);
  textoIzq(c, customer.nombre(), table.hueco(0, row, 22), 13, Peso::negrita, color::text);
  textoIzq(c, points, balance, 13, Peso::negrita, color::text);
  // The badge starts 8 after the number, so the text has to be measured with the same size and
  // weight it is painted with.
  catInsignia(c, balance.at(medir(c, points, 13, Peso::negrita) + 8, 11), tier.texto, tier.color);
  textoIzq(c, fmtMilesF(customer.LifetimePoints), table.hueco(2, row), 13, Peso::normal, color::text);
  // The buttons span 11 to 39 and 41 to 69, which fits even the tight column of 80.
  catBotonFila(c, "loy-asignar:" + customer.ID, actions.at(11, 8, 28, 28), "mas");
  catBotonFila(c, "loy-canjear:" + customer.ID, actions.at(41, 8, 28, 28), "fidelizacion");
}

void paintMiembros(Lienzo& c, const loyaltyState& s, Rect card) {
  const Rect body = tarjetaTitulada(c, card, "clientes", "Clientes Fidelidad");
  // Both sets have four columns in the same order. That gives the two arrays one type, as this
  // choice needs, and lets paintMiembro use the same column numbers for either.
  const auto& columns = card.w < tightMembersBelow ? tightMemberColumns : memberColumns;
  listado(c, body, columns, s.clientes.size(), "No hay clientes con puntos",
          [&](const Tabla& table, std::size_t i, Rect row) { paintMiembro(c, table, row, s.clientes[i]); });
}

void paintAjustes(Lienzo& c, const LoyaltyConfig& config, Rect card) {
  const Rect body = tarjetaTitulada(c, card, "administracion", "Configuración").inset(18, 0);
  // Uses the rate in the settings alone, while the figure on top prefers the one in the
  // statistics.
  const std::string ratio = "1 punto por cada " + eurosPorPunto(config.PointsPerCurrency) + " € gastados";
  datoCampo(c, body.at(0, 8), body.w, "Ratio de puntos", ratio);
  datoCampo(c, body.at(0, 60), body.w, "Valor del punto", euros(config.CurrencyPerPoint) + " por punto");
  datoCampo(c, body.at(0, 112), body.w, "Gasto mínimo para puntos", euros(config.MinSpendForPoints));
  textoIzq(c, "PROGRAMA", body.at(0, 164, 200, 14), 10, Peso::negrita, color::muted);
  catEstado(c, body.at(0, 180), config.IsActive);
  // Placed from the card rather than the body, so its 18 repeats the body's inset to line up with
  // the fields.
  botonOutline(c, "loy-cfg-editar", card.at(18, 270, 190, 34), "Editar configuración", "lapiz");
}

void paintMovimiento(Lienzo& c, const Tabla& table, Rect row, const LoyaltyTx& movement) {
  // Letter case doesn't matter, and any type other than "earn" is labelled as a redemption.
  const bool earned = lower(movement.Type) == "earn";
  // Sign and colour follow the points, not the type. Zero gets no plus but is still painted green.
  const std::string points = (movement.Points > 0 ? "+" : "") + fmtMilesF(movement.Points);
  textoIzq(c, fechaBonita(movement.CreatedAt), table.hueco(0, row), 12, Peso::normal, color::text2);
  textoIzq(c, guion(trim(movement.CustomerName)), table.hueco(1, row, 22), 13, Peso::normal, color::text);
  textoIzq(c, points, table.hueco(2, row), 13, Peso::negrita, movement.Points < 0 ? color::red600 : color::green600);
  catInsignia(c, table.hueco(3, row).at(0, 11), earned ? "Ganados" : "Canje",
              earned ? color::emerald500 : color::amber500);
  textoIzq(c, guion(trim(movement.Description)), table.hueco(4, row, 22), 12, Peso::normal, color::muted);
}

void paintMovimientos(Lienzo& c, const loyaltyState& s, Rect block) {
  icono(c, "reloj", block.at(2, 5), 18, color::muted);
  textoIzq(c, "Últimos Movimientos", block.at(28, 0, block.w - 28, 28), 17, Peso::negrita, color::text);

  const Rect card = block.at(0, 34, block.w, block.h - 34);
  const Tabla table(movementColumns, card);
  // The card goes first, since the header and the rows are painted on top of it.
  tarjeta(c, card);
  table.cabecera(c, card.y + 1, headerBand, Esquinas::redondas);
  // Without movements filasTabla gets a count of 0, so this message takes the place of the rows.
  if (s.tx.empty()) textoCentro(c, "Sin movimientos", card.at(20, 56, card.w - 40, 24), 13, Peso::normal, color::muted);
  filasTabla(c, card.at(0, headerBand, card.w, rowHeight), s.tx.size(),
             [&](std::size_t i, Rect row) { paintMovimiento(c, table, row, s.tx[i]); });
}

}  // namespace

void paintLoyalty(App& a, Lienzo& c, Rect view) {
  const loyaltyState& s = *a.ui.loy;
  const Rect body = cabeceraVista(c, view, "fidelizacion", "Fidelización");
  BotonesCabecera places(view);
  botonPrimarioIcono(c, "loy-nuevo", places.siguiente(164), "Asignar Puntos", "mas");
  botonActualizar(c, "loy-refrescar", places.siguiente(anchoActualizar));
  // The header is already painted by now, so the refresh button stays within reach when a load has
  // failed.
  if (!cargadoOAviso(c, s.carga, body, "loy-reintentar")) return;

  const int membersHeight = blockHeight(s.clientes.size());
  const int middleTop = altoKpi + gap;
  // The taller of the two middle blocks decides where the movements start. With few members that
  // is the settings card, at 318.
  const int movementsTop = middleTop + std::max(membersHeight, settingsHeight) + gap;
  paginaDesplazable(c, body, movementsTop + blockHeight(s.tx.size()), [&](Rect page) {
    // Members get 7/12 of the width left after the gap: a page of 1216 gives 7 * 1200 / 12 = 700.
    // The settings take the remaining 500 by subtraction, so rounding leaves no stray strip at the
    // right.
    const int membersWidth = 7 * (page.w - gap) / 12;
    paintCifras(c, s, page);
    paintMiembros(c, s, page.at(0, middleTop, membersWidth, membersHeight));
    paintAjustes(c, s.cfg, page.at(membersWidth + gap, middleTop, page.w - membersWidth - gap, settingsHeight));
    paintMovimientos(c, s, page.at(0, movementsTop, page.w, page.h - movementsTop));
  });
}

}  // namespace catalog
