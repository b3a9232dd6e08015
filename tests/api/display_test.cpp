/*
 * Checks how received values become the text shown to the user: dates, durations, counts,
 * settings, names, states and error details. No client or server takes part; each test passes
 * plain values or small structs to the helpers, often from a table of inputs and expected texts.
 * The tables centre on the fallbacks, where a value that is blank, malformed or out of range gives
 * a dash, a default or its own text.
 */
#include "api/display.h"

#include <gtest/gtest.h>

#include <cmath>

#include "api/admin.h"
#include "api/appointments.h"
#include "api/invoices.h"
#include "api/sales.h"
#include "api/stock.h"

namespace {

// Text is trimmed and the zone is ignored, so 23:59 at +02:00 stays 23:59. Anything that is not a
// real date and a two-digit time below 24:00 is not converted: the date form then gives the first
// ten characters and the longer form the whole text. "mañana por" shows that characters are
// counted, not bytes.
TEST(Display, DatesThatAreRead) {
  const struct {
    const char *text, *date, *dateAndTime;
  } cases[] = {
      {" 2024-03-05T09:07:30Z ", "05/03/2024", "05/03/2024 09:07"},
      {"2024-03-05 23:59:59.123+02:00", "05/03/2024", "05/03/2024 23:59"},
      {"2024-03-05T09:07Z", "05/03/2024", "05/03/2024 09:07"},
      {"2024-03-05", "05/03/2024", "05/03/2024 00:00"},
      {"2024-03-05 24:00", "2024-03-05", "2024-03-05 24:00"},
      {"2024-03-05 9:07:00", "2024-03-05", "2024-03-05 9:07:00"},
      {"2023-02-29 10:00", "2023-02-29", "2023-02-29 10:00"},
      {" mañana por la tarde ", "mañana por", "mañana por la tarde"},
      {"  ", "—", "—"},
  };
  for (const auto& [text, date, dateAndTime] : cases) {
    EXPECT_EQ(fechaBonita(text), date);
    EXPECT_EQ(fechaHoraBonita(text), dateAndTime);
  }
  EXPECT_EQ(diaSemanaCortoISO("2024-03-01"), "vie 1");
  // Only a bare date is accepted here; with a time attached the text comes back unchanged.
  EXPECT_EQ(diaSemanaCortoISO("2024-03-01 10:00"), "2024-03-01 10:00");
}

// These helpers cut by position and never check the calendar, so month 13 passes. The date needs
// ten characters and the time is the five from index 11, which "09:0" does not fill. "ñññññ" has
// ten bytes but five characters, so it is too short. In the last row the "!" falls outside the
// cut.
TEST(Display, DatesThatGoByPosition) {
  const struct {
    const char *text, *date, *dayFirst, *dateAndTime, *time;
  } cases[] = {
      {" 2024-03-05T09:07", "2024-03-05", "05/03/2024", "05/03/2024 09:07", "09:07"},
      {"2024-13-45 09:0", "2024-13-45", "45/13/2024", "45/13/2024", ""},
      {"2024-3-5", "", "—", "—", ""},
      {"ñññññ", "", "—", "—", ""},
      {"añoñ-ñe-dñ ñ9:0ñ!", "añoñ-ñe-dñ", "dñ/ñe/añoñ", "dñ/ñe/añoñ ñ9:0ñ", "ñ9:0ñ"},
  };
  for (const auto& [text, date, dayFirst, dateAndTime, time] : cases) {
    EXPECT_EQ(fechaDeISO(text), date);
    EXPECT_EQ(fechaCortaISO(text), dayFirst);
    EXPECT_EQ(fechaHoraISO(text), dateAndTime);
    EXPECT_EQ(horaDeISO(text), time);
  }
  EXPECT_EQ(horaCita("2024-03-05T09:07:00"), "09:07");
}

TEST(Display, HoursAndCounts) {
  // Minutes are rounded before they are split: 59.5 becomes 60, shown as 1h 00m, and 0.4 becomes
  // 0, shown as a dash. Negative, huge and NaN values give a dash too.
  const std::pair<double, const char*> hours[] = {{65, "1h 05m"}, {45, "0h 45m"}, {59.5, "1h 00m"}, {0.4, "—"},
                                                  {-90, "—"},     {1e300, "—"},   {NAN, "—"}};
  for (const auto& [minutes, text] : hours) EXPECT_EQ(horasTexto(minutes), text);

  // Halves round away from zero, so -999.5 gives -1.000, while -0.4 gives 0 without a minus sign.
  // A value beyond int64 stops at its maximum.
  const std::pair<double, const char*> counts[] = {
      {0, "0"},       {999.4, "999"}, {999.5, "1.000"},       {-999.5, "-1.000"},
      {-123, "-123"}, {-0.4, "0"},    {1234567, "1.234.567"}, {1e300, "9.223.372.036.854.775.807"}};
  for (const auto& [count, text] : counts) EXPECT_EQ(fmtMilesF(count), text);
  // The smallest int64 has no positive counterpart, so grouping its digits must not rely on
  // negating it.
  EXPECT_EQ(fmtMiles(INT64_MIN), "-9.223.372.036.854.775.808");
}

TEST(Display, SettingsAsText) {
  const Json settings =
      AdminLicense{.Settings = R"({"t":" a","n":2.505e1,"i":9007199254740993,"b":true,"o":{}})"}.AdminSettings();
  // Numbers are written out plainly, 2.505e1 as 25.05, and large integers keep every digit. An
  // object gives an empty text, the same as a missing key.
  const std::pair<const char*, const char*> members[] = {{"t", " a"}, {"n", "25.05"}, {"i", "9007199254740993"},
                                                         {"b", "Sí"}, {"o", ""},      {"missing", ""}};
  for (const auto& [key, text] : members) EXPECT_EQ(mapaTexto(settings, key), text);
  // Settings that are empty, broken or not an object all read as an empty object, so lookups need
  // no check.
  for (const char* text : {"", "{", "[1]", "null"}) {
    EXPECT_TRUE(AdminLicense{.Settings = text}.AdminSettings() == Json::object()) << text;
  }
}

TEST(Display, AnAppointmentLastsAtLeastHalfAnHour) {
  // Counted from 10:00, with seconds dropped: 10:45:59 gives 45, and the same hour a day later
  // 1440. A shorter, negative or unreadable span gives 30. Both 11:00 rows fall back to 30 and not
  // 60, because an end with a Z or without seconds is not read.
  const std::pair<const char*, int> ends[] = {{"2024-03-05T10:45:59", 45},
                                              {"2024-03-06 10:00:00", 1440},
                                              {"2024-03-05 10:15:00", 30},
                                              {"2024-03-05 08:00:00", 30},
                                              {"2024-03-05 11:00:00Z", 30},
                                              {"2024-03-05 11:00", 30},
                                              {"", 30}};
  for (const auto& [end, minutes] : ends) {
    EXPECT_EQ((Appointment{.StartTime = " 2024-03-05 10:00:00", .EndTime = end}.duracionMin()), minutes) << end;
  }
}

TEST(Display, BlankNamesFallBack) {
  // A name of blanks counts as missing, so the customer falls to the full name. The barber's
  // stored name wins over the live one.
  const Appointment linked{.CustomerName = " ",
                           .CustomerNameFull = "Ana",
                           .BarberName = "Leo",
                           .BarberNameLive = "Leonardo",
                           .ServiceNameLive = "Corte"};
  EXPECT_EQ(linked.cliente() + "|" + linked.barbero() + "|" + linked.servicio(), "Ana|Leo|Corte");
  // The customer and the barber have a default text, but the service does not and stays empty.
  const Appointment bare{.ServiceNameLive = " "};
  EXPECT_EQ(bare.cliente() + "|" + bare.barbero() + "|" + bare.servicio(), "Cliente|Sin barbero|");
  EXPECT_EQ(Sale{}.numero() + "|" + Sale{.ID = "7"}.numero() + "|" + Sale{}.cliente(), "—|7|Consumidor Final");
  EXPECT_EQ(Invoice{.CustomerRef = "Ana"}.cliente(), "Ana");
  // Parts are trimmed and blank ones skipped, so no double space is left where the brand would be.
  EXPECT_EQ((Sale{.RepairDevice = " Secador ", .RepairBrand = " ", .RepairModel = "X2"}.dispositivo()), "Secador X2");
}

TEST(Display, KindsAndStates) {
  // A repair id decides the kind, even when the sale type says service.
  EXPECT_EQ((Sale{.RepairID = "r1", .SaleType = "service"}.tipoTexto()), "Reparación");
  EXPECT_EQ(Sale{.SaleType = " Service "}.tipoTexto(), "Servicio");
  EXPECT_EQ(Sale{}.tipoTexto(), "Producto");
  EXPECT_TRUE(Sale{.Status = " refunded "}.devuelta());
  // The state is trimmed but compared with its capitals, whereas the sale type above ignores them.
  EXPECT_FALSE(Sale{.Status = "Completed"}.completada());
  EXPECT_EQ(Invoice{.InvoiceType = " Invoice "}.tipo(), "factura");
  EXPECT_EQ(Invoice{.InvoiceType = "Credit-Note"}.tipoTexto(), "Nota de Crédito");
  // Stock equal to the minimum already counts as low. With both at zero it does not, so a product
  // without a minimum raises no alert.
  EXPECT_TRUE((StockProducto{.Stock = 2, .MinStock = 2}.bajoStock()));
  EXPECT_FALSE(StockProducto{}.bajoStock());
}

TEST(Display, VerifactuErrors) {
  // A reason inside "error" wins over the outer message, and a text code follows in brackets. Only
  // one level is searched, so "hondo" is passed over for "m". If nothing usable is found, as with
  // a numeric code, the JSON is shown as received, trimmed only at its ends.
  const std::pair<const char*, const char*> cases[] = {
      {"null", ""},
      {R"(" NIF erróneo ")", "NIF erróneo"},
      {R"({"message":"m","error":{"motivo":"NIF"},"code":"4102"})", "NIF [4102]"},
      {R"({"motivo":"","error":{"error":{"motivo":"hondo"}},"message":"m"})", "m"},
      {R"({"code":"4102"})", "4102"},
      {R"({"code":4102})", R"({"code":4102})"},
      {R"( { "code" : 7 } )", R"({ "code" : 7 })"},
      {"[1]", "[1]"},
  };
  for (const auto& [error, text] : cases) {
    EXPECT_EQ(VerifactuResumen{.Error = Json::parse(error).value()}.textoError(), text);
  }
}

}  // namespace
