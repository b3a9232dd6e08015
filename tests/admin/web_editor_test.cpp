/*
 * Tests the web design editor by pressing its controls and comparing what the service ends up
 * storing. The fixture seeds three sections and only then opens the screen, so the editor's first
 * load already holds them. Tests queue failures on the service before the press that triggers the
 * request, then read stored() or storedIds() to see whether an edit was kept, undone or applied
 * twice.
 */
#include <nlohmann/json.hpp>

#include "support/journey.h"

using nlohmann::json;

namespace {

constexpr std::string_view save = "PUT /api/web-design";

class WebEditor : public Journey {
protected:
  WebEditor() {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so props that passed through one
    // would come back changed. The list and null props cover shapes other than an object.
    service.data()["web_design"]["sections"] = R"([
        {"id":"a","type":"hero","enabled":true,"animation":"zoom","props":{"n":9007199254740993}},
        {"id":"b","type":"text","enabled":true,"animation":"","props":[1]},
        {"id":"c","type":"mapa","enabled":false,"animation":"fade","props":null}])"_json;
    open("web-editor");
  }

  json stored() { return service.data()["web_design"]["sections"]; }

  std::string storedIds() {
    std::string ids;
    for (const json& section : stored()) ids += section["id"].get<std::string>();
    return ids;
  }
};

TEST_F(WebEditor, SectionsMoveAndChangeWithTheirContentIntact) {
  const json before = stored();
  photograph("web");
  // The first section cannot go up nor the last one down, so neither press may send a save.
  press("we-sec-up:0");
  press("we-sec-down:2");
  EXPECT_THAT(takeRequests(), IsEmpty());

  press("we-sec-down:0");
  EXPECT_EQ(stored(), (json{before[1], before[0], before[2]}));
  // After the swap, index 0 is section b. Only its visibility is toggled, yet the empty animation
  // is stored as "fade", while props stay [1].
  press("we-sec-edit:0");
  press("v10f:visible");
  photograph("web-seccion");
  press("v10f-guardar");
  EXPECT_EQ(stored()[0], R"({"id":"b","type":"text","enabled":false,"animation":"fade","props":[1]})"_json);
  EXPECT_EQ(status(), "Sección «Texto» guardada.");
}

TEST_F(WebEditor, AMoveThatFailedIsNotSavedLaterByAccident) {
  service.answer(save, 500, "caído");
  press("we-sec-down:0");
  EXPECT_THAT(status(), HasSubstr("caído"));
  // This save succeeds and sends the whole working copy, so "abc" proves the failed move was
  // undone there too.
  press("we-guardar");
  EXPECT_EQ(storedIds(), "abc");
}

TEST_F(WebEditor, AFailedThemeStaysInTheWorkingCopyUntilSaved) {
  press("we-tema");
  retype("v10f:primario", "#abc");
  photograph("web-tema");
  service.answer(save, 500, "caído");
  press("v10f-guardar");
  // Closing the form keeps the failed theme as an unsaved change, unlike a failed move, and the
  // next general save sends it.
  key(Key::escape);
  EXPECT_TRUE(shows("Cambios sin guardar"));

  press("we-guardar");
  EXPECT_EQ(service.data()["web_design"]["theme"]["primary"], "#abc");
  EXPECT_TRUE(shows("Diseño guardado."));
}

TEST_F(WebEditor, NothingIsSavedWhileNothingIsLoaded) {
  service.answer("GET /api/web-design", 500, "caído");
  go("web-editor");
  service.clearRequests();
  press("we-guardar");
  press("we-tema");
  EXPECT_THAT(takeRequests(), IsEmpty());
  EXPECT_FALSE(canPress("v10f-guardar"));
  EXPECT_EQ(status(), "No se pudo cargar la sección");
}

TEST_F(WebEditor, RetryingADeleteNeverTakesTheNextSection) {
  service.answer(save, 500, "caído");
  // The reload fails as well, so the second confirmation has to work without a fresh list.
  service.answer("GET /api/web-design", 500, "caído");
  press("we-sec-del:0");
  press("v10c-si");
  press("v10c-si");
  EXPECT_EQ(storedIds(), "bc");

  // The service deletes b but answers 502. A retry that went by position would then remove c,
  // which has moved into index 0.
  service.applyThenFail(save, 502, "");
  press("we-sec-del:0");
  press("v10c-si");
  press("v10c-si");
  EXPECT_EQ(storedIds(), "c");
  EXPECT_FALSE(canPress("v10c-si"));
}

TEST_F(WebEditor, RetryingANewSectionAddsItOnce) {
  // Two saves fail and the third succeeds with the type chosen in between, so three sections
  // become four, not six.
  service.answer(save, 500, "caído", 2);
  press("we-sec-add");
  press("v10f-guardar");
  press("v10f-guardar");
  choose("v10f-dd:tipo", "Separador");
  photograph("web-nueva");
  press("v10f-guardar");

  ASSERT_EQ(stored().size(), 4U);
  EXPECT_THAT(stored()[3]["id"].get<std::string>(), testing::MatchesRegex("sec_[0-9a-z]{1,6}"));
  EXPECT_EQ(stored()[3]["type"], "spacer");
  EXPECT_EQ(stored()[3]["props"], json::object());
}

}  // namespace
