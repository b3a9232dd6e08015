/*
 * Builds the receipt printer's dialog and runs its buttons. While it is open the controls hold the
 * settings: leerImpresora turns them into a PrinterCfg afresh for each preview, test and save, so
 * a test uses what is on screen and not what was saved. Only guardar writes to the configuration.
 * A logo comes from a chosen file or from the business's own on the service, and both ways end in
 * usarLogo.
 */
#include "pos/printer_dialog.h"

#include <fmt/core.h>

#include "api/admin.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "pos/printing.h"
#include "pos/receipt.h"

using platform::Dialog;
using platform::MessageKind;

namespace pos {
namespace {

// The second item of each choice.
constexpr int windowsQueue = 1;
constexpr int widePaper = 1;

// Looks controls up by id, so the ids here have to match those in configurarImpresora.
PrinterCfg leerImpresora(Dialog& dialog) {
  // Text that is no number becomes 0, and anything below 1 is then replaced by PrinterCfg's
  // default port.
  const std::int64_t port = readInteger(trim(dialog["puerto"].text)).value_or(0);
  return {
      .Mode = dialog["modo"].selected == windowsQueue ? "windows" : "network",
      .IP = trimmed(dialog["ip"].text),
      .Port = port >= 1 ? port : PrinterCfg{}.Port,
      .WindowsPrinter = trimmed(dialog["nombre"].text),
      .PaperWidth = dialog["papel"].selected == widePaper ? 80 : 58,
      .LogoOn = dialog["logo"].checked,
      .LogoPath = trimmed(dialog["ruta"].text),
      .LogoDither = dialog["tramado"].checked,
  };
}

void refrescarVista(Dialog& dialog) {
  const PrinterCfg printer = leerImpresora(dialog);
  std::string& caption = dialog["aviso"].text;
  // Cleared first, so that an empty path or a logo that fails to load doesn't leave the previous
  // picture standing.
  dialog["vista"].image = {};
  if (printer.LogoPath.empty()) {
    caption = "Sin logo: escribe una ruta o pulsa «Elegir…» (PNG, JPG, GIF o BMP).";
  } else if (const auto logo = logoDelTicket(printer); !logo) {
    caption = "⚠ " + logo.error() + ". El ticket saldrá sin logo.";
  } else {
    caption = fmt::format("Logo {}×{} puntos ({} mm) de {}×{} px · {}", logo->AnchoLogo, logo->AltoLogo,
                          printer.PaperWidth, logo->OrigenAncho, logo->OrigenAlto, logo->Formato);
    // A logo that is switched off is still previewed; only the caption says it won't be printed.
    if (!printer.LogoOn) caption += " · casilla desactivada: no se imprime";
    dialog["vista"].image = ticketlogo::Preview(*logo);
  }
}

// Sets path and tick before refreshing, because refrescarVista reads both from the controls.
void usarLogo(Dialog& dialog, std::string path) {
  dialog["ruta"].text = std::move(path);
  dialog["logo"].checked = true;
  refrescarVista(dialog);
}

void elegirLogo(App& a, Dialog& dialog) {
  const std::string current = trimmed(dialog["ruta"].text);
  const auto chosen = a.mw->chooseFile({
      .title = "Elegir el logo del ticket",
      .filters = "Imágenes (PNG, JPG, GIF, BMP)|*.png;*.jpg;*.jpeg;*.gif;*.bmp|Todos los archivos (*.*)|*.*",
      .folder = current.empty() ? "" : platform::parentFolder(current),
  });
  // Two levels of result: the outer one fails if the picker could not open, the inner one is empty
  // if no file was chosen. The latter changes nothing and shows no message.
  if (!chosen) {
    a.mw->messageBox(MessageKind::error, "No se pudo abrir el selector", chosen.error());
  } else if (!isBlank(chosen->value_or(""))) {
    usarLogo(dialog, **chosen);
  }
}

void traerLogoDelNegocio(App& a, Dialog& dialog) {
  const auto report = [&a](MessageKind kind, const std::string& text) {
    a.mw->messageBox(kind, "Logo del negocio", text);
  };

  const auto logo = a.cliente->DescargarLogoNegocio();
  if (!logo) return report(MessageKind::warning, "No se pudo descargar el logo del negocio:\n" + logo.error());
  // Decoded only as a check, before anything is written, so bytes that are no readable image don't
  // get saved as the logo. The picture itself is dropped, and the preview loads it again from the
  // saved path.
  if (const auto image = ticketlogo::Decodificar(logo->Bytes); !image)
    return report(MessageKind::warning, image.error());
  const auto path = guardarLogoNegocio(logo->Bytes, logo->Extension);
  // Each failure up to here returns with the path and the tick as they were.
  if (!path) return report(MessageKind::error, "No se pudo guardar el logo:\n" + path.error());
  usarLogo(dialog, *path);
}

void probar(App& a, Dialog& dialog) {
  const PrinterCfg printer = leerImpresora(dialog);
  if (const auto printed = probarImpresora(printer); !printed) {
    a.mw->messageBox(MessageKind::error, "Prueba fallida", printed.error());
    return;
  }
  // Success means only that the bytes were handed over, not that paper came out, hence the
  // cautious wording.
  std::string text = "Si la impresora está encendida, debería haber salido el ticket de prueba.";
  // A logo problem doesn't make the test fail; it is reported beside the result.
  if (const std::string warning = avisoLogo(printer); !warning.empty()) {
    text += "\n\nAviso: " + warning + ". El ticket de prueba salió sin logo.";
  }
  a.mw->messageBox(MessageKind::information, "Prueba enviada", text);
}

void guardar(App& a, Dialog& dialog) {
  const PrinterCfg printer = leerImpresora(dialog);
  // Only a warning: the settings are saved whatever the logo's state.
  if (const std::string warning = avisoLogo(printer); !warning.empty()) {
    a.mw->messageBox(MessageKind::warning, "Logo del ticket",
                     "Aviso: " + warning + ".\n\nSe guarda la configuración igualmente y el ticket saldrá sin logo.");
  }
  // Goes into the configuration first, because saveConfig is given the whole of it. If that fails,
  // the dialog stays open for another try.
  a.cfg.Printer = printer;
  if (const auto saved = saveConfig(a.cfg); !saved) {
    a.mw->messageBox(MessageKind::error, "No se pudo guardar", saved.error());
    return;
  }
  estado(a, "Impresora guardada.");
  dialog.closed = true;
}

}  // namespace

void configurarImpresora(App& a) {
  using enum platform::Control::Kind;
  const PrinterCfg& saved = a.cfg.Printer;
  Dialog dialog{.title = "Impresora de tickets", .minimum = {580, 600}};
  // The actions keep references to this local dialog, so they are valid only until
  // configurarImpresora returns.
  const auto refresh = [&dialog] { refrescarVista(dialog); };
  // Wraps a function of this file as a button's action. `action` is captured by value because it
  // is a parameter, gone by the time the button is pressed.
  const auto pushButton = [&](const char* id, const char* text, void (*action)(App&, Dialog&)) {
    return platform::Control{
        .kind = button, .id = id, .text = text, .action = [&a, &dialog, action] { action(a, dialog); }};
  };

  // One inner list is one row of the dialog. The order of the items in a choice matters, as
  // leerImpresora goes by their position. A saved mode other than "windows" shows as network, and
  // a width other than 58 shows as 80 mm.
  dialog.rows = {
      {{.text = "Cómo está conectada la impresora:"}},
      {{.kind = choice,
        .id = "modo",
        .items = {"Red / WiFi (IP, puerto 9100)", "USB en este PC (cola de Windows)"},
        .selected = saved.Mode == "windows" ? windowsQueue : 0}},
      {{.text = "IP de la impresora:"}},
      {{.kind = edit, .id = "ip", .text = saved.IP, .placeholder = "192.168.1.100"}},
      {{.text = "Puerto:"}},
      {{.kind = edit, .id = "puerto", .text = itoa(saved.Port)}},
      {{.text = "Nombre exacto de la impresora en Windows:"}},
      {{.kind = edit, .id = "nombre", .text = saved.WindowsPrinter, .placeholder = "Corvanda Tickets"}},
      {{.text = "Ancho del papel:"}},
      {{.kind = choice,
        .id = "papel",
        .items = {"58 mm", "80 mm"},
        .selected = saved.PaperWidth == 58 ? 0 : widePaper,
        .action = refresh}},
      {{.text = "Logo del ticket (va al principio, centrado y escalado al papel):"}},
      {{.kind = checkBox, .id = "logo", .text = "Imprimir logo", .checked = saved.LogoOn, .action = refresh}},
      {{.kind = edit, .id = "ruta", .text = saved.LogoPath, .placeholder = "C:\\ruta\\logo.png", .action = refresh},
       pushButton("elegir", "Elegir…", elegirLogo)},
      {pushButton("negocio", "Usar el logo del negocio", traerLogoDelNegocio),
       {.kind = checkBox,
        .id = "tramado",
        .text = "Tramado para fotos (dithering)",
        .checked = saved.LogoDither,
        .action = refresh},
       {.kind = spacer}},
      {{.id = "aviso"}},
      {{.kind = picture, .id = "vista", .minimum = {420, 110}}},
      {pushButton("probar", "Probar impresión", probar),
       {.kind = spacer},
       pushButton("cancelar", "Cancelar", [](App&, Dialog& shown) { shown.closed = true; }),
       pushButton("guardar", "Guardar", guardar)},
  };
  // The caption and the picture start out empty, so they are filled once before the dialog
  // appears.
  refresh();
  a.mw->showDialog(dialog);
}

}  // namespace pos
