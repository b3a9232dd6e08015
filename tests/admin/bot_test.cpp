/*
 * Drives the bot's screen through its tabs: linking WhatsApp, settings, prices, model and chat
 * log. Each test presses zones by id, then checks the texts on screen and the requests that
 * reached the test's service. Forms share the "v10f" ids and confirmations the "v10c" ones, so a
 * dialog has to be closed before the next one is opened.
 */
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "support/journey.h"

namespace {

class Bot : public Journey {
protected:
  Bot() { open("bot-agent"); }

  // What a scanner reads on the screen as it is painted.
  std::string scanScreen() {
    savePng(sandbox.path("screen.png"));
    // The command reads screen.png from HOME, so HOME has to be the sandbox folder where the
    // picture was saved. A failed scan answers an empty text, which matches no pairing code.
    const std::string command = "cd \"$HOME\" && zbarimg --quiet --raw --oneshot --nodbus screen.png >read.txt";
    return std::system(command.c_str()) == 0 ? platform::readFile(sandbox.path("read.txt")).value() : "";
  }

  void saveRefused(std::string_view message) {
    // Forgets earlier requests, so that the empty list below proves the form itself refused and
    // sent nothing.
    service.clearRequests();
    press("v10f-guardar");
    EXPECT_TRUE(shows(message)) << message;
    EXPECT_THAT(takeRequests(), IsEmpty());
  }
};

TEST_F(Bot, IsLinkedByScanningItsCode) {
  std::string pairing = "2@";
  // Grows the text piece by piece until it passes 250 characters, ending at 259: a long code makes
  // a dense picture, harder to paint legibly.
  for (int i = 0; pairing.size() < 250; ++i) pairing += std::to_string(i * 7919) + "+Qz/,";
  service.data()["whatsapp"]["qr"] = pairing;
  photograph("bot");

  press("bot-wa-conectar");
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Conectando…", "Conectando WhatsApp…"}));
  // The first reading of the state brings the code to the screen; the second, below, finds the
  // phone linked.
  press("bot-wa-estado");
  photograph("bot-qr");
  EXPECT_EQ(scanScreen(), pairing);

  press("bot-wa-estado");
  EXPECT_TRUE(shows("Número: "));
  press("bot-wa-desconectar");
  press("v10c-si");
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Desconectado", "WhatsApp desconectado."}));
}

TEST_F(Bot, AFailedReadingOfTheLinkIsReportedAsSuch) {
  // The prepared failure serves one request, so the retry gets the ordinary answer.
  service.answer("GET /api/bot-agent/whatsapp/status", 500, "caído");
  press("bot-wa-estado");
  EXPECT_EQ(status(), "Error: caído");
  press("bot-reintentar");
  EXPECT_TRUE(shows("Desconectado"));
}

TEST_F(Bot, SwitchesAndFormsSendOnlyTheirOwnKeys) {
  press("bot-tog:enabled");
  EXPECT_EQ(lastRequest("PUT").body, R"({"enabled":0})");
  EXPECT_EQ(status(), "Ajuste desactivado.");

  scrollTo("bot-plantilla-editar");
  press("bot-plantilla-editar");
  // A lone space is trimmed away and sent as an empty template, which clears it.
  retype("v10f:plantilla", " ");
  key(Key::enter);
  EXPECT_EQ(lastRequest("PUT").body, R"({"ready_message_template":""})");
  EXPECT_TRUE(shows("Sin plantilla configurada."));

  press("bot-enviar-prueba");
  saveRefused("Escribe un número de teléfono.");
  // Any number gets past the empty-field check, and the refusal is then about the missing link.
  retype("v10f:telefono", "600");
  key(Key::enter);
  EXPECT_TRUE(shows("WhatsApp no está conectado"));
  key(Key::escape);

  press("bot-tab:1");
  photograph("bot-personalidad");
  press("bot-pers-editar");
  choose("v10f-dd:estricto", "Sí, solo datos reales");
  photograph("bot-personalidad-formulario");
  press("v10f-guardar");
  EXPECT_EQ(lastRequest("PUT").json()["strict_mode"], 1);
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Sí, solo datos reales", "Personalidad del bot guardada."}));
}

TEST_F(Bot, PricesAreEditedSeededAndDeleted) {
  press("bot-tab:2");
  photograph("bot-precios");
  press("bot-precio-nuevo");
  saveRefused("Dispositivo y reparación son obligatorios.");
  key(Key::escape);

  press("bot-precio-edit:2");
  // 400 nines exceed the largest double, about 1.8e308, so the price has to be refused rather than
  // become infinite.
  retype("v10f:precio", std::string(400, '9'));
  saveRefused("Escribe un precio válido.");
  // The decimal comma is accepted and goes out as the JSON number 12.5.
  retype("v10f:precio", "12,5");
  press("v10f-guardar");
  EXPECT_EQ(lastRequest("PUT /api/bot-agent/prices/2").json(),
            R"({"category":"Taller","device":"Tijeras","repair":"Afilado","price":12.5,"notes":""})"_json);

  press("bot-precios-semilla");
  key(Key::enter);
  EXPECT_EQ(status(), "Precios predeterminados añadidos (2).");
  press("bot-precio-del:2");
  key(Key::enter);
  EXPECT_FALSE(shows("Afilado"));
}

TEST_F(Bot, UnreadableModelSettingsAreRefusedAndTheKeyNeverShows) {
  press("bot-tab:3");
  photograph("bot-ia");
  press("bot-ia-editar");
  retype("v10f:temp", "0,,7");
  // This is 2^64 + 300: a parser that wrapped around would take it for a valid 300. All three
  // fields are wrong at once, and the refusals come one by one in the form's order as each is
  // mended.
  retype("v10f:tokens", "18446744073709551916");
  retype("v10f:margen", "-");
  saveRefused("Escribe una temperatura válida.");
  retype("v10f:temp", "");
  saveRefused("El máximo de tokens debe ser un número mayor que 0.");
  retype("v10f:tokens", "1");
  saveRefused("Escribe un margen válido.");
  retype("v10f:margen", "");
  press("v10f-guardar");
  // The emptied temperature goes out as 0.3 and the emptied margin as 0. No API key is among the
  // keys, since none was typed.
  EXPECT_EQ(lastRequest("PUT").json(), R"({"ai_enabled":1,"price_enabled":1,"ai_provider":"deepseek",
      "ai_model":"deepseek-chat","ai_temperature":0.3,"ai_max_tokens":1,"markup_percent":0})"_json);

  press("bot-ia-editar");
  retype("v10f:clave", "secreto");
  // The typed key must not be readable even while its form is open.
  EXPECT_FALSE(shows("secreto"));
  photograph("bot-ia-formulario");
  press("v10f-guardar");
  EXPECT_EQ(lastRequest("PUT").json()["deepseek_api_key"], "secreto");
  EXPECT_TRUE(shows("Configurada"));
}

TEST_F(Bot, TheChatLogIsCleared) {
  press("bot-tab:4");
  photograph("bot-chat");
  // The 2 incoming and 3 outgoing messages make up the 5, so the failed one is counted among them.
  EXPECT_TRUE(shows("Mensajes: 5  ·  Entrantes: 2  ·  Salientes: 3  ·  Fallidos: 1"));
  press("bot-chat-borrar");
  press("v10c-si");
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Sin mensajes todavía", "Chat borrado."}));
}

}  // namespace
