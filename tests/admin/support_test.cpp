/*
 * Checks that a support query is only a draft: sending shows where to write and makes no request,
 * and the text is still there after signing out and in again.
 */
#include "support/journey.h"

namespace {

using Support = Journey;

TEST_F(Support, TheDraftGoesNowhereAndOutlivesTheSession) {
  open("support");
  press("sup-enviar");
  EXPECT_EQ(status(), "Rellena el asunto y el mensaje con «Editar consulta».");

  press("sup-editar");
  retype("v10f:asunto", " Impresora ");
  retype("v10f:mensaje", "No corta");
  choose("v10f-dd:prioridad", "Urgente");
  press("v10f-guardar");
  press("sup-enviar");
  photograph("soporte");
  EXPECT_TRUE(shows("Envía tu consulta a soporte@corvanda.example · Asunto: Impresora · Prioridad: Urgente"));
  // The screen shows the server's address without its scheme.
  EXPECT_THAT(texts(), Contains(service.url().substr(std::string_view("http://").size())));
  EXPECT_THAT(takeRequests(), IsEmpty());

  press("salir");
  open("support");
  EXPECT_THAT(texts(), Contains("No corta"));
  EXPECT_FALSE(shows("Gracias."));
}

}  // namespace
