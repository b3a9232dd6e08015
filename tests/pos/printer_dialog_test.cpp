#include "base/numbers.h"
#include "counter_journey.h"
#include "platform/files.h"
#include "platform/image_codec.h"

namespace {

using namespace std::string_literals;
using platform::Dialog;
using testing::EndsWith;
using enum platform::MessageKind;

class PrinterDialog : public CounterJourney {
protected:
  PrinterDialog() { open("sales/pos"); }

  // The work has to be stored before the press, because the press opens the dialog and returns
  // once the work is done. So callers may capture their locals by reference.
  void inDialog(std::function<void(Dialog&)> work) {
    window->inDialog = std::move(work);
    press("pos-impresora");
  }

  std::string logoFile() { return sandbox.write("logo.png", *platform::encodePng(Image(100, 50))); }
};

TEST_F(PrinterDialog, PreviewsAndTestsWhatIsNotYetSaved) {
  const std::string path = logoFile();
  window->chosenFile = std::optional(path);
  inDialog([&](Dialog& dialog) {
    EXPECT_THAT(dialog["aviso"].text, StartsWith("Sin logo: escribe una ruta"));
    activate(dialog["elegir"]);
    EXPECT_EQ(dialog["aviso"].text, "Logo 480×240 puntos (80 mm) de 100×50 px · png");
    dialog["papel"].selected = 0;
    activate(dialog["papel"]);
    EXPECT_EQ(dialog["vista"].image.width, 384);

    activate(dialog["probar"]);
    expectBox(information, "Prueba enviada",
              "Si la impresora está encendida, debería haber salido el ticket de prueba.");
    std::string dots;
    // The 58 mm paper takes 384 dots, or 48 bytes a row. The logo fills 352 of them, so each of
    // its 176 rows is 44 black bytes between two margins of 2. The header below repeats these
    // sizes, low byte first: 0x30 is 48 and 0xB0 is 176. Without the s suffix the strings would
    // end at their first zero byte.
    for (int row = 0; row < 176; ++row) dots += "\0\0"s + std::string(44, '\xFF') + "\0\0"s;
    const std::string job = printer.takeJob();
    EXPECT_TRUE(job.starts_with("\x1B\x40\x1D\x76\x30\x00\x30\x00\xB0\x00"s + dots + "\nCORVANDA - PRUEBA\n"));
    EXPECT_THAT(job, HasSubstr("-\nFecha: 18/06/2025 11:20\n"));
    EXPECT_THAT(job, HasSubstr("\nPrueba de impresora                 1.00\n"));
    EXPECT_THAT(job, HasSubstr("\nIVA                                 0.00\n"));

    dialog["logo"].checked = false;
    activate(dialog["logo"]);
    EXPECT_EQ(dialog["aviso"].text,
              "Logo 352×176 puntos (58 mm) de 100×50 px · png · casilla desactivada: no se imprime");
    activate(dialog["probar"]);
    // The @ is written out because the C after it is a hex digit and would be read into an escape.
    EXPECT_THAT(printer.takeJob(), StartsWith("\x1B@CORVANDA - PRUEBA\n"));
    activate(dialog["cancelar"]);
    EXPECT_TRUE(dialog.closed);
  });
  EXPECT_EQ(app.cfg.Printer.LogoPath, "");
}

TEST_F(PrinterDialog, SavesTheBusinessLogoForTheNextReceipt) {
  inDialog([&](Dialog& dialog) {
    // This answer serves one request, so the first press gets a page that is no image and the
    // second gets the service's own logo.
    service.answer("GET /uploads/logo.png", 200, "<html>");
    activate(dialog["negocio"]);
    expectBox(warning, "Logo del negocio", "el archivo del logo no es una imagen válida (PNG, JPG, GIF o BMP)");
    EXPECT_FALSE(dialog["logo"].checked);

    activate(dialog["negocio"]);
    dialog["ip"].text = " localhost ";
    activate(dialog["guardar"]);
    EXPECT_TRUE(dialog.closed);
  });
  EXPECT_EQ(status(), "Impresora guardada.");
  const std::string logo = platform::joinPath(platform::parentFolder(*configPath()), "logo-negocio.png");
  EXPECT_EQ(loadConfig().Printer,
            (PrinterCfg{.IP = "localhost", .Port = printer.port(), .LogoOn = true, .LogoPath = logo}));

  addProduct("p1");
  press("pos-pago:1");
  press("cobrar");
  EXPECT_THAT(standin::receiptText(printer.takeJob()), StartsWith("[logo 576x"));
}

TEST_F(PrinterDialog, AMissingLogoWarnsButStopsNothing) {
  inDialog([&](Dialog& dialog) {
    dialog["logo"].checked = true;
    dialog["ruta"].text = sandbox.path("falta.png");
    activate(dialog["ruta"]);
    EXPECT_EQ(dialog["aviso"].text, "⚠ no se pudo leer el logo «falta.png». El ticket saldrá sin logo.");
    activate(dialog["probar"]);
    expectBox(information, "Prueba enviada",
              EndsWith("\n\nAviso: no se pudo leer el logo «falta.png». El ticket de prueba salió sin logo."));
    EXPECT_THAT(printer.takeJob(), StartsWith("\x1B@CORVANDA - PRUEBA\n"));
    activate(dialog["guardar"]);
    expectBox(warning, "Logo del ticket", StartsWith("Aviso: no se pudo leer el logo «falta.png».\n\nSe guarda"));
  });
  EXPECT_TRUE(loadConfig().Printer.LogoOn);
}

TEST_F(PrinterDialog, SaysWhyATestCouldNotBeSent) {
  inDialog([&](Dialog& dialog) {
    // Cut to 16 bits, this would be the listening printer's own port.
    const std::string port = itoa(printer.port() + 65536);
    dialog["puerto"].text = port;
    activate(dialog["probar"]);
    expectBox(error, "Prueba fallida", "no se pudo conectar con la impresora 127.0.0.1:" + port + ": puerto no válido");

    dialog["modo"].selected = 1;
    activate(dialog["probar"]);
    expectBox(error, "Prueba fallida", "no hay impresora de Windows configurada");
  });
}

TEST_F(PrinterDialog, APortThatIsNoPositiveNumberSavesAsTheUsualOne) {
  // Text is trimmed, and what is no positive number becomes 9100. The 0 comes after 515 was saved,
  // so its 9100 can't be the previous port left in place. 70000 is stored as typed, because the
  // range matters when connecting and not when saving.
  const std::pair<const char*, int> cases[] = {{"abc", 9100}, {" 515 ", 515}, {"0", 9100}, {"70000", 70000}};
  for (const auto& port : cases) {
    inDialog([&](Dialog& dialog) {
      dialog["puerto"].text = port.first;
      activate(dialog["guardar"]);
    });
    EXPECT_EQ(loadConfig().Printer.Port, port.second) << port.first;
  }
}

TEST_F(PrinterDialog, AFailedSaveStaysOpenAndKeepsTheSettingsForThisRun) {
  // A folder now stands where the file should be written, so the save fails. The file goes first
  // because its name would block the folder.
  platform::removeFile(*configPath());
  ASSERT_TRUE(platform::createFolders(*configPath()));
  inDialog([&](Dialog& dialog) {
    dialog["ip"].text = "10.0.0.9";
    activate(dialog["guardar"]);
    expectBox(error, "No se pudo guardar", HasSubstr("config.json"));
    EXPECT_FALSE(dialog.closed);
  });
  EXPECT_EQ(app.cfg.Printer.IP, "10.0.0.9");
}

}  // namespace
