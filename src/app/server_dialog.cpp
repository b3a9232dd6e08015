#include "app/server_dialog.h"

#include "app/session.h"
#include "base/text.h"
#include "platform/dialog.h"

using platform::MessageKind;

namespace {

void guardarServidor(App& a, platform::Dialog& dialog) {
  const std::string address = trimmed(dialog["direccion"].text);
  if (!address.starts_with("https://")) {
    a.mw->messageBox(MessageKind::warning, "Dirección no válida", "Debe empezar por https://");
    return;
  }

  a.cfg.ServerBase = address;
  renovarCliente(a);
  a.ui.login.error.clear();
  a.ui.login.aviso.clear();
  if (const auto saved = saveConfig(a.cfg)) {
    estado(a, "Servidor actualizado.");
  } else {
    a.mw->messageBox(MessageKind::error, "No se pudo guardar", saved.error());
  }
  dialog.closed = true;
}

}  // namespace

void configurarServidor(App& a) {
  using enum platform::Control::Kind;
  platform::Dialog dialog{.title = "Servidor del TPV", .minimum = {500, 200}};
  dialog.rows = {
      {{.kind = label, .text = "Dirección del servidor (https://…):"}},
      {{.kind = edit, .id = "direccion", .text = a.cfg.ServerBase}},
      {
          {.kind = spacer},
          {.kind = button, .id = "cancelar", .text = "Cancelar", .action = [&] { dialog.closed = true; }},
          {.kind = button, .id = "guardar", .text = "Guardar", .action = [&] { guardarServidor(a, dialog); }},
      },
  };
  a.mw->showDialog(dialog);
}
