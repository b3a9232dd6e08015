// Walks through the program without a display: a picture of every screen, and one sale with its receipt.
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "app/navigation.h"
#include "base/text.h"
#include "platform/files.h"
#include "support/driver.h"

namespace {

void tour(std::string_view folder) {
  Driver driver;
  const auto photograph = [&](std::string_view name) {
    // A route such as "sales/pos" becomes "sales-pos.png", as a slash would name a subfolder.
    driver.savePng(platform::joinPath(folder, replaceAll(name, "/", "-") + ".png"));
  };
  standin::ReceiptPrinter printer;
  // Receipts go to the local printer on the port it got, so `takeJob` can read the sale back
  // below.
  driver.app.cfg.Printer = {.IP = "127.0.0.1", .Port = printer.port()};

  photograph("sign-in");
  driver.signIn();
  // The screens come from the program's own list of sections, so one added there is photographed
  // without a change here.
  for (const Seccion& section : navSecciones()) {
    driver.go(section.ruta);
    photograph(section.ruta);
  }

  driver.go("sales/pos");
  // `at` throws when no product is on screen, and `main` turns that into a message and a failing
  // exit code.
  driver.press(driver.zoneIds("pos-prod:").at(0));
  driver.press("pos-tab:1");
  driver.press(driver.zoneIds("svc:").at(0));
  driver.retype("pos-recibido", "50");
  photograph("sale");
  driver.press("cobrar");
  fmt::print("{}\n\n{}\n", driver.status(), standin::receiptText(printer.takeJob()));
  fmt::print("A picture of every screen is in {}\n", folder);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    tour(argc > 1 ? argv[1] : "pictures");
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return EXIT_FAILURE;
  }
}
