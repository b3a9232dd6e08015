/*
 * Presses the update button in the running application and follows what the user sees: its label,
 * the status line and the message boxes, in order. Checks and downloads are queued, and runTasks()
 * carries them out, so a test can look at the state in between. Signing in starts a silent check
 * by itself, so whether offer() comes before or after it decides if the button already knows the
 * version.
 */
#include <filesystem>

#include "base/settings.h"
#include "support/journey.h"
#include "support/zip_tool.h"

namespace {

using platform::MessageKind;

class UpdateJourney : public Journey {
protected:
  void offer(std::string version) {
    service.offerUpdate(std::move(version), zipMadeBy("echo new >Corvandex.exe; zip a.zip Corvandex.exe"));
  }

  // Gets the silent check out of the way and forgets its requests, so that a test sees only those
  // it causes.
  void signInAndFinishTheCheck() {
    signIn();
    runTasks();
    service.clearRequests();
  }

  void expectBox(std::size_t index, MessageKind kind, std::string_view title, std::string_view text) {
    const ShownBox& box = window->boxes.at(index);
    EXPECT_EQ(box.kind, kind);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.text, text);
  }
};

TEST_F(UpdateJourney, ASilentCheckOnlyChangesTheButton) {
  offer("9.0.0");
  signIn();
  // Set before the check finishes, to show that a silent result does not overwrite a message
  // already there.
  estado(app, "Error al cargar");
  const int repaints = window->repaintsAsked;
  runTasks();
  EXPECT_GT(window->repaintsAsked, repaints);
  EXPECT_TRUE(shows("Actualizar v9.0.0"));
  EXPECT_EQ(status(), "Error al cargar");
  EXPECT_THAT(window->boxes, IsEmpty());
}

TEST_F(UpdateJourney, OnlyAManualCheckSaysHowItWent) {
  // Two failures: the first goes to the silent check, which shows no box, the second to the manual
  // one, whose box therefore has index 0.
  service.answer("GET /app-update", 500, "", 2);
  signInAndFinishTheCheck();
  press("actualizar");
  EXPECT_EQ(status(), "Buscando actualización…");
  runTasks();
  expectBox(0, MessageKind::warning, "No se pudo comprobar",
            "No se pudo consultar si hay actualizaciones.\n\nel servidor respondió 500");
  EXPECT_EQ(status(), "");

  const std::string running(settings::version);
  offer(running);
  press("actualizar");
  runTasks();
  expectBox(1, MessageKind::information, "Corvanda", "Ya tienes la última versión (v" + running + ").");

  offer("9.0.0");
  press("actualizar");
  runTasks();
  expectBox(2, MessageKind::question, "Actualización disponible",
            "Hay una versión nueva (v9.0.0).\n\n¿Quieres descargarla e instalarla ahora?\n"
            "La aplicación se reiniciará al terminar.");
  // Had the question been taken as Yes, a package request would appear here.
  EXPECT_THAT(takeRequests(), testing::Each("GET /app-update")) << "the answer was No";
}

TEST_F(UpdateJourney, YesDownloadsAndGoesAsFarAsThisSystemCan) {
  signInAndFinishTheCheck();
  // Offered only after the silent check, so the press has to look first and then ask; that
  // question is box 0.
  offer("9.0.0");
  window->answerYes = true;
  press("actualizar");
  // The first run finds the version and gets the Yes, which queues the download; the second run
  // carries that out.
  runTasks();
  runTasks();
  expectBox(1, MessageKind::information, "Actualización lista",
            "Corvanda v9.0.0 se instalará ahora.\n\nLa aplicación se cerrará y se volverá a abrir automáticamente.");
  expectBox(2, MessageKind::error, "No se pudo actualizar",
            "No se pudo iniciar la actualización.\n\nesta operación solo está disponible en Windows");
  // The downloaded program is removed although the installation could not start.
  EXPECT_TRUE(std::filesystem::is_empty(sandbox.path("tmp")));
}

TEST_F(UpdateJourney, AKnownOfferStartsWithoutAQuestionAndSurvivesAFailure) {
  offer("9.0.0");
  // The silent check already finds the offer here, so the press goes straight to the download and
  // the first box is its error.
  signInAndFinishTheCheck();
  service.answer("GET /downloads/update.zip", 404, "");
  press("actualizar");
  EXPECT_EQ(status(), "Descargando actualización v9.0.0…");
  EXPECT_TRUE(shows("Descargando…"));
  runTasks();
  expectBox(0, MessageKind::error, "No se pudo actualizar", "El servidor respondió 404 al descargar la actualización.");
  EXPECT_EQ(status(), "");
  // The failure does not discard the offer, so the next press tries again without a new check.
  EXPECT_TRUE(shows("Actualizar v9.0.0"));

  press("actualizar");
  runTasks();
  EXPECT_EQ(window->boxes.at(1).title, "Actualización lista");
}

TEST_F(UpdateJourney, OneTaskAtATimeEvenAcrossASignOut) {
  offer("9.0.0");
  signInAndFinishTheCheck();
  comprobarActualizacion(app, Comprobacion::silenciosa);  // as on entering another shop
  // The silent check is still pending, so this press adds nothing and a single request goes out.
  press("actualizar");
  runTasks();
  EXPECT_THAT(takeRequests(), ElementsAre("GET /app-update"));

  // Now the offer is known and this press starts the download. Neither the second press nor the
  // check on signing in again may queue another task beside it, which leaves one waiting.
  press("actualizar");
  press("actualizar");
  press("salir");
  signIn();
  press("actualizar");
  EXPECT_EQ(window->held->waiting(), 1u);
}

}  // namespace
