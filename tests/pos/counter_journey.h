// The fixture of the counter's journeys: a listening printer, and cards pressed by the id of their record.
#pragma once

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "pos/state.h"
#include "support/journey.h"

// Base of the counter's tests. Its helpers turn record ids into the zone names that the screen
// uses, so tests need not know where a record stands in its list.
class CounterJourney : public Journey {
protected:
  // Members are built before this body runs, so the printer already has its port.
  CounterJourney() { app.cfg.Printer = {.IP = "127.0.0.1", .Port = printer.port()}; }

  pos::posState& counter() { return *app.ui.pos; }

  std::string serviceCard(std::string_view id) const { return zoneOf("svc:", app.modeloServicios.items, id); }
  std::string productZone(std::string_view prefix, std::string_view id) const {
    return zoneOf(prefix, app.posProductos, id);
  }
  void addProduct(std::string_view id) { press(productZone("pos-prod:", id)); }
  void loadAppointment(std::string_view id) {
    // The appointments' cards are on this tab, so it must be opened first.
    press("pos-tab:2");
    press(zoneOf("pos-cita:", app.posCitas, id));
  }

  // The one message box shown since the last call.
  void expectBox(platform::MessageKind kind, std::string_view title, testing::Matcher<std::string> text) {
    // Emptying the list makes each call see only boxes shown since the previous one.
    const std::vector<ShownBox> boxes = std::exchange(window->boxes, {});
    ASSERT_EQ(boxes.size(), 1U) << title;
    EXPECT_EQ(boxes[0].kind, kind) << title;
    EXPECT_EQ(boxes[0].title, title);
    EXPECT_THAT(boxes[0].text, text);
  }

  standin::ReceiptPrinter printer;

private:
  // Zones are numbered by position in the full list: the third service is "svc:2". The id must be
  // listed, or the index is the list's size.
  static std::string zoneOf(std::string_view prefix, const auto& list, std::string_view id) {
    const auto record = std::ranges::find_if(list, [&](const auto& each) { return each.ID == id; });
    return fmt::format("{}{}", prefix, record - list.begin());
  }
};
