#include "app/update.h"

#include <fmt/core.h>

#include "app/app.h"
#include "app/update_install.h"
#include "app/update_offer.h"
#include "base/settings.h"
#include "platform/process.h"

namespace {

using platform::MessageKind;

// Runs `work` on a background task, and then `done` with its outcome on the interface thread.
void enSegundoPlano(App& a, auto work, auto done) {
  a.ui.updOcupado = true;
  const auto tasks = a.mw->tasks();
  tasks->start([&a, tasks, work, done] {
    const auto outcome = std::make_shared<decltype(work())>(work());  // shared, since a closure must be copyable
    tasks->post([&a, done, outcome] {
      a.ui.updOcupado = false;
      done(std::move(*outcome));
    });
  });
}

void avisarFallo(App& a, const std::string& notice) {
  a.ui.upd.bajando = false;
  estado(a, "");
  a.mw->messageBox(MessageKind::error, "No se pudo actualizar", notice);
}

void terminarDescarga(App& a, const std::string& version, Result<NuevaVersion> nueva) {
  if (!nueva) return avisarFallo(a, nueva.error());
  a.mw->messageBox(
      MessageKind::information, "Actualización lista",
      fmt::format("Corvanda v{} se instalará ahora.\n\nLa aplicación se cerrará y se volverá a abrir automáticamente.",
                  version));
  const std::string notice = instalarYSalir(std::move(*nueva));
  avisarFallo(a, notice);
}

void iniciarActualizacion(App& a) {
  updateState& upd = a.ui.upd;
  if (a.ui.updOcupado || upd.url.empty()) return;
  upd.bajando = true;
  estado(a, fmt::format("Descargando actualización v{}…", upd.version));

  const updateInfo oferta{.Version = upd.version, .URL = upd.url, .SHA256 = upd.sha256, .Notes = upd.notes};
  enSegundoPlano(
      a, [server = a.cfg.ServerBase, oferta] { return descargarVersion(server, oferta, platform::executablePath()); },
      [&a, oferta](Result<NuevaVersion> nueva) { terminarDescarga(a, oferta.Version, std::move(nueva)); });
}

updateState estadoTrasOferta(const updateInfo& info) {
  if (!versionMayor(info.Version, settings::version)) return {};
  return {.disponible = true, .version = info.Version, .url = info.URL, .sha256 = info.SHA256, .notes = info.Notes};
}

bool quiereInstalar(App& a) {
  return a.mw->messageBox(MessageKind::question, "Actualización disponible",
                          fmt::format("Hay una versión nueva (v{}).\n\n¿Quieres descargarla e instalarla ahora?\n"
                                      "La aplicación se reiniciará al terminar.",
                                      a.ui.upd.version));
}

void terminarComprobacion(App& a, Comprobacion kind, const Result<updateInfo>& info) {
  a.ui.upd.comprobando = false;
  if (info) a.ui.upd = estadoTrasOferta(*info);
  // A silent check leaves the status line alone: it may hold the only report of a load that failed.
  if (kind == Comprobacion::silenciosa) return invalidar(a);

  estado(a, "");
  if (!info) {
    a.mw->messageBox(MessageKind::warning, "No se pudo comprobar",
                     "No se pudo consultar si hay actualizaciones.\n\n" + info.error());
  } else if (!a.ui.upd.disponible) {
    a.mw->messageBox(MessageKind::information, "Corvanda",
                     fmt::format("Ya tienes la última versión (v{}).", settings::version));
  } else if (quiereInstalar(a)) {
    iniciarActualizacion(a);
  }
}

}  // namespace

void comprobarActualizacion(App& a, Comprobacion kind) {
  if (!a.mw || !a.cliente || a.ui.updOcupado) return;
  a.ui.upd.comprobando = true;
  if (kind == Comprobacion::manual) estado(a, "Buscando actualización…");
  enSegundoPlano(
      a, [server = a.cfg.ServerBase] { return obtenerInfoUpdate(server); },
      [&a, kind](const Result<updateInfo>& info) { terminarComprobacion(a, kind, info); });
}

void accionActualizar(App& a) {
  if (a.ui.upd.disponible) return iniciarActualizacion(a);
  comprobarActualizacion(a, Comprobacion::manual);
}
