// The fixture of the sales records' journeys: a printer, and ways to arrange sales and to read figures.
#pragma once

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "support/journey.h"

using nlohmann::json;
using Texts = std::vector<std::string>;

class RecordsJourney : public Journey {
public:
  RecordsJourney() {
    app.cfg.Printer.IP = "127.0.0.1";
    app.cfg.Printer.Port = printer.port();
  }

  // The `count` texts painted after the last `label`, such as a card's figures or a table's cells.
  Texts after(std::string_view label, std::size_t count) {
    const Texts all = texts();
    const auto first = std::find(all.rbegin(), all.rend(), label).base();
    if (first == all.begin()) return {};
    return {first, first + std::min<std::ptrdiff_t>(std::ssize(all) - (first - all.begin()), count)};
  }

  Texts kpi(std::string_view label, std::size_t count) { return after(upper(label), count); }

  json& storedSale(std::string_view id) {
    for (json& sale : service.data()["sales"]) {
      if (sale["id"] == id) return sale;
    }
    throw std::out_of_range("no such sale");
  }

  void refuse(std::string_view request) { service.answer(request, 500, R"({"error": "avería"})"); }

  standin::ReceiptPrinter printer;
};
