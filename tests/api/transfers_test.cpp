// The supplier-invoice upload and the logo download.
#include <gmock/gmock.h>

#include <filesystem>

#include "api/admin.h"
#include "api/scripted_server.h"
#include "api/upload.h"
#include "base/text.h"
#include "platform/files.h"

namespace {

using testing::StartsWith;

class Upload : public ClientTest {
protected:
  Upload() { EXPECT_TRUE(mkdtemp(folder.data())); }
  ~Upload() override { std::filesystem::remove_all(folder); }

  Result<facturaSubida> upload(std::string_view name) {
    const std::string path = platform::joinPath(folder, name);
    EXPECT_TRUE(platform::writeFile(path, content, platform::Readers::owner));
    return client.SubirFacturaCompra(path);
  }

  std::string folder = testing::TempDir() + "upload-XXXXXX";
  const std::string content{"%PDF\0\xFF\r\n--\r\n", 12};
};

TEST_F(Upload, SendsTheFileAndReadsWhatWasRecognised) {
  answer(R"({"parsed":{"total":"1.234,56 €","items":[{"description":"Cera","unit_price":"2,5"}]}})");
  const facturaParsed parsed = upload("marzo.pdf").value().Parsed;
  EXPECT_EQ(parsed.Total, 1234.56);
  EXPECT_EQ(parsed.Items.at(0).UnitPrice, 2.5);

  const Received request = server.requests().at(0);
  EXPECT_EQ(request.headers.at("Authorization"), "Bearer secreto");
  EXPECT_EQ(request.headers.at("Accept"), "application/json");
  ASSERT_EQ(request.files.size(), 1u);
  EXPECT_EQ(request.files[0].field, "file");
  EXPECT_EQ(request.files[0].content, content);
}

TEST_F(Upload, NamesAndTypesThePart) {
  const struct {
    const char *file, *name, *type;
  } cases[] = {
      {"foto.JPEG", "foto.JPEG", "image/jpeg"},      {"scan.tiff", "scan.tiff", "application/octet-stream"},
      {"¿?", "factura", "application/octet-stream"}, {"¿?.PDF", ".PDF", "application/pdf"},
      {"a\";\r\n.png", "a.png", "image/png"},
  };
  for (const auto& [file, name, type] : cases) {
    ASSERT_TRUE(upload(file));
    const Received::File part = server.requests().back().files.at(0);
    EXPECT_EQ(part.name, name);
    EXPECT_EQ(part.type, type);
  }
}

TEST_F(Upload, WordsItsFailuresAndNeverEndsTheSession) {
  EXPECT_THAT(errorOf(client.SubirFacturaCompra(folder + "/falta.pdf")), StartsWith("no se pudo abrir el archivo: "));
  EXPECT_EQ(errorOf(client.SubirFacturaCompra(folder)), "no se pudo abrir el archivo: no es un archivo");

  const std::pair<Answer, std::string> cases[] = {
      {{401, R"({"error":" ","message":" Entra "})"}, "Sesión caducada o sin permisos (401): Entra"},
      {{403, R"({"error":"No","message":"m"})"}, "Sin permisos para esta acción (403): No"},
      {{413, ""}, "El archivo es demasiado grande para el servidor (413): 413 Payload Too Large"},
      {{500, repeat("ñ", 240)}, repeat("ñ", 240)},
      {{500, repeat("ñ", 241)}, repeat("ñ", 240) + "…"},
  };
  for (const auto& [refusal, error] : cases) {
    server.script({refusal});
    EXPECT_EQ(errorOf(upload("a.pdf")), error);
  }
  EXPECT_EQ(expiries, 0);
}

class Logo : public ClientTest {
protected:
  Result<LogoNegocio> download(const std::string& address, const Answer& image = {200, "PNG"}) {
    const std::string settings = Json::object({{"logo_url", address}}).dump().value();
    server.script({{200, Json::object({{"settings", settings}}).dump().value()}, image});
    return client.DescargarLogoNegocio();
  }
};

TEST_F(Logo, ComesFromTheServerWithTheToken) {
  const struct {
    std::string address, target, extension;
  } cases[] = {
      {" //uploads/mi logo.PNG ", "/uploads/mi%20logo.PNG", ".png"},
      {server.address() + "/v1.2/logo?as=a.gif#b.jpg", "/v1.2/logo?as=a.gif", ""},
      {"HTTPS://cdn.example/a.jpg", "/HTTPS://cdn.example/a.jpg", ".jpg"},
  };
  for (const auto& [address, target, extension] : cases) {
    const LogoNegocio logo = download(address).value();
    EXPECT_EQ(logo.Bytes, "PNG");
    EXPECT_EQ(logo.Extension, extension);
    const Received request = server.requests().at(1);
    EXPECT_EQ(request.target, target);
    EXPECT_EQ(request.headers, (decltype(request.headers){{"Authorization", "Bearer secreto"}}));
  }
}

TEST_F(Logo, NeverTakesTheTokenElsewhere) {
  ScriptedServer other;
  EXPECT_TRUE(download(other.address() + "/a.png"));
  EXPECT_TRUE(download(server.address() + "@" + replaceFirst(other.address(), "http://", "") + "/a.png"));
  EXPECT_TRUE(download("/a.png", {.status = 302, .location = other.address() + "/a.png"}));
  ASSERT_EQ(other.requests().size(), 3u);
  for (const Received& request : other.requests()) EXPECT_TRUE(request.headers.empty());
}

TEST_F(Logo, WordsItsFailuresAndNeverEndsTheSession) {
  EXPECT_EQ(errorOf(download(" ")), "el negocio no tiene logo configurado");
  EXPECT_EQ(errorOf(download(" http:///a.png")), "la dirección del logo no es válida: http:///a.png");
  const std::string closed = ScriptedServer().address();
  EXPECT_THAT(errorOf(download(closed)), StartsWith("no se pudo descargar el logo: "));
  EXPECT_EQ(errorOf(download("a.png", {401})), "el servidor respondió 401 Unauthorized al pedir el logo");
  EXPECT_EQ(errorOf(download("a.png", {200, ""})), "el servidor devolvió un logo vacío");
  EXPECT_THAT(errorOf(download("a.png", {.body = "PN", .missingBytes = 1})), StartsWith("error leyendo el logo: "));
  EXPECT_EQ(errorOf(download("a.png", {200, std::string((8 << 20) + 1, 'x')})),
            "error leyendo el logo: supera los 8 MiB");
  EXPECT_EQ(expiries, 0);
}

}  // namespace
