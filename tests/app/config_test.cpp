/*
 * Writes configuration files into a sandbox and checks what loadConfig() makes of them, then saves
 * a Config and compares the stored JSON character for character. The last test covers the name
 * under which a copied logo is kept.
 */
#include "app/config.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/sandbox.h"

namespace {

struct ConfigFile : testing::Test {
  Sandbox sandbox;
};

TEST_F(ConfigFile, IsReadOverTheDefaults) {
  const std::pair<std::string_view, Config> cases[] = {
      {R"({"server_base":"https://a.example","other":1})", {.ServerBase = "https://a.example"}},
      {R"({"printer":{"mode":"windows","port":null,"paper_width":58}})",
       {.Printer = {.Mode = "windows", .PaperWidth = 58}}},
      {R"({"server_base":"","printer":{"mode":"","port":0,"paper_width":0}})", {}},
      {R"({"last_email":"ana@example.com","printer":{"port":"9100"}})", {}},
      {"{", {}},
  };
  for (const auto& [text, expected] : cases) {
    ASSERT_TRUE(platform::writeFile(*configPath(), text, platform::Readers::owner));
    EXPECT_EQ(loadConfig(), expected) << text;
  }
}

TEST_F(ConfigFile, KeepsItsFormat) {
  ASSERT_TRUE(saveConfig({.ServerBase = "https://a.example", .Printer = {.LogoPath = "C:\\peña.png"}}));
  EXPECT_EQ(platform::readFile(sandbox.path("config/Corvandex/config.json")).value(), R"({
  "server_base": "https://a.example",
  "last_email": "",
  "printer": {
    "mode": "network",
    "ip": "",
    "port": 9100,
    "windows_printer": "",
    "paper_width": 80,
    "logo_on": false,
    "logo_path": "C:\\peña.png",
    "logo_dither": false
  }
})");
}

TEST_F(ConfigFile, TheLogoCopyTakesOnlyKnownExtensions) {
  EXPECT_EQ(guardarLogoNegocio("x", ".JPG").value(), sandbox.path("config/Corvandex/logo-negocio.jpg"));
  // An unlisted extension becomes .png, so its "/../" never becomes part of the path.
  EXPECT_EQ(guardarLogoNegocio("x", "/../a.exe").value(), sandbox.path("config/Corvandex/logo-negocio.png"));
}

}  // namespace
