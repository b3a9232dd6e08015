/*
 * Follows an invoice reading on its way to being booked: dates are normalised, descriptions are
 * matched to stock products, v12Rellenar turns the reading into a draft of editable text, and
 * v12Comprobar turns that draft into amounts or into a message for the user.
 */
#include "billing/import_draft.h"

#include <gtest/gtest.h>

namespace {

using namespace billing;

TEST(ImportDraft, ReadsTheUsualDates) {
  for (const char* text : {"5/3/2024", " 05.03.2024 ", "2024-3-5T10:00:00", "2024/03/05 10:00"}) {
    EXPECT_EQ(v12FechaNorm(text), "2024-03-05") << text;
  }
  for (const char* text : {"", "5/3/24", "31/2/2024", "5 de marzo", "T", "1-2-3-4"}) {
    EXPECT_EQ(v12FechaNorm(text), "") << text;
  }
}

TEST(ImportDraft, MatchesEqualNamesFirstAndThenContainedOnes) {
  // CERA must find the second product although the first one contains the word, so equality has to
  // win over containment whatever the order of the list. Containing a name is not enough by
  // itself: gel fijador does not match Gel.
  const StockProducto products[]{{"fuerte", "Cera mate fuerte"}, {"cera", "Cera"}, {"gel", "Gel"}, {"n", "pomada n"}};
  const std::pair<const char*, const char*> cases[]{{"CERA", "cera"},   {"cera mate fuerte 100 ml", "fuerte"},
                                                    {"mate", "fuerte"}, {" Pomada Ñ ", "n"},
                                                    {"gel", "gel"},     {"gel fijador", ""},
                                                    {" ", ""}};
  for (const auto& [description, id] : cases) EXPECT_EQ(v12ProductoPorDesc(description, products), id) << description;
}

TEST(ImportDraft, CompletesWhatTheReadingLacks) {
  v12Borrador draft =
      v12Rellenar({.InvoiceDate = " 5/3/24 ", .Items = {{"Talco", 0, -5}, {}, {"", 1, 12}, {"Gel", 4, 25}}}, {});
  EXPECT_EQ(draft.fecha, "5/3/24");
  ASSERT_EQ(draft.lineas.size(), 3u);
  const v12Linea& first = draft.lineas[0];
  EXPECT_EQ(std::tie(first.cant, first.precio, first.iva, first.venta), std::tuple("1", "0", "21", "0"));
  EXPECT_EQ(std::tie(draft.base, draft.iva, draft.total), std::tuple("100", "21", "121"));

  // With no items the base comes from 12.1 − 2.1, and one line is still provided.
  draft = v12Rellenar({.Tax = 2.1, .Total = 12.1}, {});
  EXPECT_EQ(draft.base, "10");
  EXPECT_EQ(draft.lineas.size(), 1u);
}

TEST(ImportDraft, RefusesWhatCannotBeBooked) {
  const auto line = [](v12Linea second) { return v12Borrador{.lineas = {{.cant = "x"}, std::move(second)}}; };
  const std::vector<v12Linea> good{{.desc = "Gel"}};
  const std::pair<v12Borrador, const char*> cases[]{
      {line({.desc = "Gel", .cant = "0"}), "La cantidad de la línea 2 debe ser mayor que 0."},
      {line({.desc = "Gel", .precio = "1.250,00"}), "El precio de la línea 2 no es válido."},
      {line({.desc = "Gel", .iva = "-1"}), "El IVA (%) de la línea 2 no es válido."},
      {line({.desc = "Gel", .venta = "-"}), "El precio de venta de la línea 2 no es válido."},
      {line({.desc = "Gel", .prodID = "p1", .cant = "", .venta = "-"}), ""},
      {line({}), "Añade al menos una línea con descripción."},
      {{.fecha = "5/3/24", .lineas = good}, "Fecha no válida (AAAA-MM-DD)."},
      {{.iva = "-2", .lineas = good}, "El IVA no es un importe válido."},
      {{.total = "1,2,3", .lineas = good}, "El total no es un importe válido."},
      {{.iva = "21", .total = "10", .lineas = good}, "La base imponible no es un importe válido."},
  };
  for (const auto& [draft, message] : cases) {
    const auto checked = v12Comprobar(draft);
    EXPECT_EQ(checked ? "" : checked.error(), message);
  }
}

TEST(ImportDraft, DerivesTheAmountsLeftOut) {
  const std::vector<v12Linea> lines{{.desc = "Gel", .cant = "4", .precio = "25"}};
  // The first draft's typed base of 7 gives way to 4 × 25 = 100, and its zero total counts as left
  // out; the second has no prices, so its base is 121 − 21.
  for (const v12Borrador& draft : {v12Borrador{.base = "7", .total = "0", .lineas = lines},
                                   v12Borrador{.iva = "21", .total = "121", .lineas = {{.desc = "Gel"}}}}) {
    const v12Importes amounts = v12Comprobar(draft).value();
    EXPECT_EQ(std::tie(amounts.base, amounts.iva, amounts.total), std::tuple(100.0, 21.0, 121.0));
  }
}

}  // namespace
