/*
 * Checks how an update is found and fetched: comparing versions, resolving the package address,
 * reading the offer, downloading and unpacking the program, and starting the installation. The
 * steps build on each other: obtenerInfoUpdate yields the offer, descargarVersion turns it into a
 * temporary executable, and instalarYSalir takes that over. Each refusal is matched with its
 * notice and followed by a check that the installed program is untouched and no file remains.
 */
#include "app/update_install.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "base/settings.h"
#include "base/text.h"
#include "platform/files.h"
#include "standin/standin.h"
#include "support/sandbox.h"
#include "support/zip_tool.h"

namespace {

namespace fs = std::filesystem;
using testing::StartsWith;

const std::string userAgent = "Corvandex/" + std::string(settings::version);
constexpr std::string_view askForOffer = "GET /app-update";
constexpr std::string_view askForPackage = "GET /downloads/update.zip";

TEST(UpdateVersions, CompareAsThreeNumbers) {
  // A leading v, spaces and anything from - or + on are ignored, and missing parts count as zero:
  // "1" is 1.0.0. An unreadable part is zero as well, so "x.16" reads as 0.16.0 and beats 0.15.1.
  for (const auto newer : {"v0.16.0", "1.0", "1", "0.15.2-beta", "0.15.10", " V0.15.2 ", "0.16+3", "x.16"}) {
    EXPECT_TRUE(versionMayor(newer, "0.15.1")) << newer;
  }
  // A fourth number is ignored, and a part that isn't a plain number, or is too large, counts as
  // zero: "0.15.2b" becomes 0.15.0. Only one v is removed, so "vv1" is 0.0.0.
  for (const auto notNewer : {"0.15.1", "0.15.1-beta", "0.15.1.9", "V0.15.1", "0.15", "0.9.9", "0.15.2b", "0.15 .2",
                              "vv1", "", "99999999999999999999"}) {
    EXPECT_FALSE(versionMayor(notNewer, "0.15.1")) << notNewer;
  }
  // Parts compare as numbers; as text, "10" would sort before "9".
  EXPECT_TRUE(versionMayor("0.15.10", "0.15.9"));
}

TEST(UpdateAddress, NeverLeavesTheConfiguredServer) {
  constexpr std::string_view server = " https://tienda.example// ";
  for (const auto address : {"files/pkg.zip", "/files/pkg.zip", "https://tienda.example/files/pkg.zip"}) {
    EXPECT_EQ(resolverURLUpdate(server, address), "https://tienda.example/files/pkg.zip");
  }
  // The slash put in between matters: without it, tienda.example would become the user name and
  // otra.example the host.
  EXPECT_EQ(resolverURLUpdate(server, "@otra.example/a"), "https://tienda.example/@otra.example/a");
  // Scheme, host and port must all match. The last two addresses begin with the server's text but
  // name another host, so comparing prefixes would not do.
  for (const auto address : {"https://otra.example/a", "http://tienda.example/a", "https://tienda.example:8443/a",
                             "https://tienda.example@otra.example/a", "https://tienda.example.otra.example/a"}) {
    EXPECT_EQ(resolverURLUpdate(server, address), std::nullopt) << address;
  }
}

// A program installed beside an empty temporary folder.
class Update : public testing::Test {
protected:
  // Publishes the package and reads the offer back as the program would, so the digest belongs to
  // exactly these bytes, damaged or not.
  updateInfo offer(std::string package) {
    service.offerUpdate("9.0.0", std::move(package));
    return obtenerInfoUpdate(service.url()).value();
  }

  Result<NuevaVersion> download(const updateInfo& info) { return descargarVersion(service.url(), info, installed); }

  void expectNothingChanged() {
    EXPECT_EQ(platform::readFile(installed), "old");
    // The two entries are the installed program and the empty temporary folder.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(sandbox.path("")), {}), 2) << "a file was left behind";
  }

  // Compares only the beginning, as some notices end with a cause that depends on the system.
  void expectRefused(const Result<NuevaVersion>& outcome, std::string_view notice) {
    ASSERT_FALSE(outcome) << notice;
    EXPECT_THAT(outcome.error(), StartsWith(std::string(notice)));
    expectNothingChanged();
  }

  // Must come before installed, which is written through it during construction.
  Sandbox sandbox;
  const std::string installed = sandbox.write("Corvandex.exe", "old");
  const std::string goodPackage = zipMadeBy("printf new >Corvandex.exe; zip a.zip Corvandex.exe");
  standin::Service service{{}};
};

TEST_F(Update, TheOfferIsAskedForWithoutASessionAndTidied) {
  // Padding is trimmed, the digest is lowered to "abc" and the unknown field x is ignored.
  service.answer(askForOffer, 200, R"({"version":" 2.0 ","url":" a.zip ","sha256":" ABC ","notes":"Hola","x":1})");
  const updateInfo info = obtenerInfoUpdate(service.url() + "/").value();
  EXPECT_EQ(std::tie(info.Version, info.URL, info.SHA256, info.Notes), std::tuple("2.0", "a.zip", "abc", "Hola"));

  const standin::Request request = service.requests().at(0);
  EXPECT_EQ(request.header("accept"), "application/json");
  EXPECT_EQ(request.header("user-agent"), userAgent);
  EXPECT_EQ(request.header("authorization"), "");
}

TEST_F(Update, RefusedOffers) {
  // In turn: no digest, a blank address, no version, and a package on another host.
  for (const auto body :
       {R"({"version":"2","url":"a.zip"})", R"({"version":"2","url":" ","sha256":"a"})",
        R"({"url":"a.zip","sha256":"a"})", R"({"version":"2","url":"http://127.0.0.2/a.zip","sha256":"a"})"}) {
    service.answer(askForOffer, 200, body);
    EXPECT_EQ(obtenerInfoUpdate(service.url()).error(), "respuesta de actualización incompleta") << body;
  }
  service.answer(askForOffer, 503, "");
  EXPECT_EQ(obtenerInfoUpdate(service.url()).error(), "el servidor respondió 503");
  service.answer(askForOffer, 200, "<html>");
  EXPECT_FALSE(obtenerInfoUpdate(service.url()));
  // Nothing is left once spaces and slashes are trimmed, so this counts as no server at all.
  EXPECT_EQ(obtenerInfoUpdate(" / ").error(), "servidor no configurado");
}

TEST_F(Update, TakesTheFirstProgramThatCanBeReadWhole) {
  // The entries before the right one each fail differently: a directory with the program's name, a
  // name that merely ends like it, and a file whose bytes no longer match its checksum.
  // bin/CORVANDEX.EXE matches regardless of case and wins over the later copy. The sed replacement
  // has equal length, so the archive's offsets stay valid.
  updateInfo info = offer(zipMadeBy(R"(mkdir -p Corvandex.exe bad bin last
      printf other >NotCorvandex.exe; printf damaged >bad/Corvandex.exe; printf new >bin/CORVANDEX.EXE
      printf late >last/Corvandex.exe
      zip a.zip Corvandex.exe NotCorvandex.exe bad/* bin/* last/*; LC_ALL=C sed -i s/damaged/DAMAGED/ a.zip)"));
  // The digest must match in either letter case.
  info.SHA256 = upper(info.SHA256);
  {
    // The result owns its temporary file: leaving this block removes it, which the check after the
    // block relies on.
    const auto nueva = download(info);
    ASSERT_TRUE(nueva) << nueva.error();
    EXPECT_EQ(platform::readFile(nueva->ejecutable.path()), "new");
    EXPECT_THAT(nueva->ejecutable.path(), StartsWith(sandbox.path("tmp/Corvandex-nuevo-")));
    EXPECT_EQ(service.requests().back().header("user-agent"), userAgent);
  }
  expectNothingChanged();
}

TEST_F(Update, RefusedPackages) {
  // Losing nine bytes cuts into the closing record of the ZIP. The digest was taken from the
  // shortened package, so it is the archive that is refused, not the download.
  expectRefused(download(offer(goodPackage.substr(0, goodPackage.size() - 9))),
                "El archivo de actualización no es válido.\n\n");
  // No matching name, a directory, an empty file, a failed checksum, and a program one byte over
  // 100 MiB (100 × 1048576 + 1) all end in the same notice.
  for (const auto commands : {
           "echo x >otro.exe; zip a.zip otro.exe",
           "mkdir Corvandex.exe; zip a.zip Corvandex.exe",
           "touch Corvandex.exe; zip a.zip Corvandex.exe",
           "printf damaged >Corvandex.exe; zip a.zip Corvandex.exe; LC_ALL=C sed -i s/damaged/DAMAGED/ a.zip",
           "truncate -s 104857601 Corvandex.exe; zip -1 a.zip Corvandex.exe",
       }) {
    SCOPED_TRACE(commands);
    expectRefused(download(offer(zipMadeBy(commands))), "El ZIP de actualización no contiene Corvandex.exe.");
  }
}

TEST_F(Update, RefusedDownloads) {
  const updateInfo info = offer(goodPackage);
  // One extra byte is enough to change the digest.
  service.answer(askForPackage, 200, goodPackage + " ");
  expectRefused(download(info),
                "El archivo descargado no coincide con la firma esperada. Inténtalo de nuevo más tarde.");
  service.answer(askForPackage, 404, "");
  expectRefused(download(info), "El servidor respondió 404 al descargar la actualización.");
  service.cutBody(askForPackage);
  expectRefused(download(info), "La descarga se interrumpió.\n\n");
  // This address is on another host than the server, so it is turned down while preparing, before
  // any connection; the next case has a valid address but nobody listening.
  expectRefused(download({.URL = "http://127.0.0.2/a.zip"}), "No se pudo preparar la descarga.\n\n");
  expectRefused(descargarVersion("http://127.0.0.1:1", {.URL = "a.zip"}, installed),
                "No se pudo descargar la actualización.\n\n");
}

TEST_F(Update, RefusedInstallations) {
  const updateInfo info = offer(goodPackage);
  // The installed path arrives as a Result, so a failure to find it is passed in and its cause
  // ends the notice.
  expectRefused(descargarVersion(service.url(), info, fail("causa")),
                "No se pudo localizar la aplicación instalada.\n\ncausa");
  // No file can be created in /proc, so the program could not be replaced there.
  expectRefused(descargarVersion(service.url(), info, "/proc/Corvandex.exe"),
                "No se puede actualizar desde esta ubicación:\n/proc\n\n"
                "Usa el instalador de la web para instalar la nueva versión.");

  // Only Windows can run the swap.
  EXPECT_THAT(instalarYSalir(download(info).value()), StartsWith("No se pudo iniciar la actualización.\n\n"));
  expectNothingChanged();

  // Comes last because the changed variable would make the earlier downloads fail too.
  setenv("TMPDIR", sandbox.path("missing").c_str(), true);
  expectRefused(download(info), "No se pudo crear el archivo temporal.\n\n");
}

}  // namespace
