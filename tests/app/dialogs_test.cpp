/*
 * Opens the generic form and confirmation dialogs over the support screen and drives them by
 * keyboard, mouse and wheel. Values are read back through v10Valor and v10Bool while the form is
 * open, and the save callbacks count calls or report a result. The callback decides whether the
 * dialog ends: v10Concluir closes it on success and leaves it open with the error on failure.
 */
#include "app/dialogs.h"

#include "support/journey.h"

namespace {

class GenericDialogs : public Journey {
protected:
  int saves = 0;

  GenericDialogs() { open("support"); }

  // Twenty options are more than the drop-down shows at once, and the read-only field sits second
  // so that Tab has something to skip.
  void openForm(std::function<void()> save) {
    Opciones options;
    for (int i = 0; i < 20; ++i) options.push_back({std::to_string(i), "Opción " + std::to_string(i)});
    v10Formulario(app,
                  {.titulo = "Prueba",
                   .campos = {{"nombre", "Nombre"},
                              {"fijo", "Código", TipoCampo::fijo},
                              {"importe", "Importe", TipoCampo::num},
                              {"clave", "Contraseña", TipoCampo::oculto},
                              {"activo", "Activo", TipoCampo::interruptor},
                              {.clave = "tipo", .etiqueta = "Tipo", .tipo = TipoCampo::select, .opciones = options}},
                   .alGuardar = std::move(save)});
  }
};

TEST_F(GenericDialogs, TheKeyboardFillsTheForm) {
  openForm([&] { ++saves; });
  key(Key::tab);
  // Input stops at 400 characters, the leading space included; reading the value trims that space,
  // which leaves 399.
  type(" " + std::string(500, 'a'));
  key(Key::tab);
  // This Tab passed over the read-only field. The numeric field drops the x and keeps the sign and
  // the comma.
  type("-1x,5");
  key(Key::tab);
  type("ñu");
  key(Key::tab);
  // On the switch Enter toggles instead of saving, hence zero saves below; one field back, on the
  // password, it submits.
  key(Key::enter);

  EXPECT_EQ(v10Valor(app, "nombre"), std::string(399, 'a'));
  EXPECT_EQ(v10Valor(app, "importe"), "-1,5");
  // One bullet per character, not per byte: "ñu" takes three bytes in UTF-8.
  EXPECT_THAT(texts(), Contains("••"));
  EXPECT_TRUE(v10Bool(app, "activo"));
  EXPECT_EQ(saves, 0);

  key(Key::shiftTab);
  key(Key::enter);
  EXPECT_EQ(saves, 1);
  key(Key::escape);
  EXPECT_FALSE(canPress("v10f-guardar"));
}

TEST_F(GenericDialogs, AnOpenListTakesTheNextPress) {
  openForm([&] { ++saves; });
  EXPECT_FALSE(canPress("salir"));
  choose("v10f-dd:tipo", "Opción 17");
  EXPECT_EQ(v10Valor(app, "tipo"), "17");

  press("v10f-dd:tipo");
  // Eight rows are visible, so 12 steps reach the end of the 20 options and the other three must
  // not scroll past it.
  for (int i = 0; i < 15; ++i) wheel(Wheel::down);
  EXPECT_TRUE(shows("13-20 de 20 · rueda del ratón"));
  photograph("formulario");
  // The open list swallows this press and merely closes; the form stays, so the save button still
  // works afterwards.
  press("v10f-cerrar");
  press("v10f-guardar");
  EXPECT_EQ(saves, 1);
}

// Under AddressSanitizer this fails if the function is destroyed while it runs.
TEST_F(GenericDialogs, AFunctionOutlivesTheDialogItCloses) {
  // A hundred characters don't fit in a string's inline buffer, so the captured copy lives on the
  // heap, where a read after destruction can be detected.
  const std::string notice(100, 'x');
  const auto closeThenReport = [this, notice] {
    v10Concluir(app, Result<>{});
    estado(app, notice);
  };
  openForm(closeThenReport);
  press("v10f-guardar");
  EXPECT_EQ(status(), notice);

  v10Confirmar(app, {.alConfirmar = closeThenReport});
  key(Key::enter);
  EXPECT_FALSE(canPress("v10c-si"));
}

TEST_F(GenericDialogs, AFailedConfirmStaysOpenUntilItsVeilIsPressed) {
  v10Confirmar(app,
               {.titulo = "Eliminar", .texto = "No se puede deshacer.", .peligro = Riesgo::peligro, .alConfirmar = [&] {
                  v10Concluir(app, Result<>(fail("en uso")));
                }});
  press("v10c-si");
  // A press on the dialog's own background must not count as one on the veil around it.
  press("v10-fondo");
  EXPECT_THAT(texts(), testing::IsSupersetOf({"en uso", "Aceptar"}));
  photograph("confirmacion");

  press("v10c-velo");
  EXPECT_FALSE(shows("en uso"));
}

}  // namespace
