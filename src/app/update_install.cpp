#include "app/update_install.h"

#include <fmt/core.h>

#include <limits>
#include <vector>

#include "base/text.h"
#include "base/url.h"
#include "base/zip.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/sha256.h"

namespace {

using platform::TemporaryFile;

constexpr std::chrono::seconds plazoDescarga{300};
constexpr std::size_t maxBytesEjecutable = 100 << 20;

// No path is ever written into it: cmd.exe would read it in the console's code page, and Wine's cmd.exe expands once
// more what a variable brought, where Windows' does not. So each path comes in variables, cut at its "%", and the
// script joins the pieces with "%%": both read that as one "%", and a piece with no "%" comes out as it went in however
// often it is read. Delayed expansion is off, so "!" is a plain character, and the quotes, which no file name can hold,
// keep "&", "^" and brackets from the parser. It starts in its own folder and moves to the program's, where the program
// is started again. The new program is copied beside the old one and then renamed over it, so that a copy that breaks
// off halfway leaves the old one whole; whether the rename took is told by the file, as Wine's `move` always reports
// success. The system's tools go by their full paths because cmd.exe looks in the current folder first. The
// last line deletes and exits at once, so cmd.exe never looks for more of a file that is gone.
constexpr std::string_view guionDeCambio = R"bat(@echo off
setlocal EnableExtensions DisableDelayedExpansion
cd /d {carpeta} >nul 2>nul
:espera
"%SystemRoot%\System32\tasklist.exe" /FI "IMAGENAME eq Corvandex.exe" 2>nul | "%SystemRoot%\System32\find.exe" /I "Corvandex.exe" >nul 2>nul
if errorlevel 1 goto copia
"%SystemRoot%\System32\timeout.exe" /t 1 /nobreak >nul 2>nul
goto espera
:copia
copy /Y {nuevo} {aparte} >nul 2>nul
if errorlevel 1 goto vuelta
move /Y {aparte} {instalado} >nul 2>nul
if not exist {aparte} goto copiado
:vuelta
del /q {aparte} >nul 2>nul
start "" {instalado}
exit /b 1
:copiado
start "" {instalado}
"%SystemRoot%\System32\timeout.exe" /t 1 /nobreak >nul 2>nul
del /q {nuevo} >nul 2>nul
del /q {guion} >nul 2>nul & exit 0
)bat";

// How the script names `path`, in quotes: its pieces between one "%" and the next are the variables `name`_1, _2…
std::string rutaEnVariables(std::string_view name, std::string_view path, std::vector<platform::Variable>& variables) {
  std::string text = "\"";
  const std::vector<std::string_view> pieces = split(path, '%');
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += "%%";
    if (pieces[i].empty()) continue;
    variables.push_back({fmt::format("{}_{}", name, i + 1), std::string(pieces[i])});
    text += "%" + variables.back().name + "%";
  }
  return text + "\"";
}

std::string aviso(std::string_view step, std::string_view cause) {
  return fmt::format("{}\n\n{}", step, cause);
}

Result<std::string> direccionDelPaquete(std::string_view server, const updateInfo& oferta) {
  // The server may have been changed since the offer came.
  const auto address = resolverURLUpdate(server, oferta.URL);
  if (!address) return fail("la descarga no está en el servidor configurado");
  if (const auto url = parseUrl(*address); !url) return fail(url.error());
  return *address;
}

// Streams the answer into `paquete` and gives its digest.
Result<std::string> descargarEn(TemporaryFile& paquete, const std::string& address) {
  constexpr std::string_view interrumpida = "La descarga se interrumpió.";
  const auto sha256 = platform::makeSha256();
  const auto answer = platform::HttpClient().send({
      .url = address,
      .headers = {agenteUpdate()},
      .timeout = plazoDescarga,
      .maxBodyBytes = std::numeric_limits<std::uint32_t>::max(),  // as far as a ZIP's offsets reach
      .sink =
          [&](std::string_view piece) {
            sha256->add(piece);
            return paquete.append(piece);
          },
  });
  if (!answer) return fail(aviso("No se pudo descargar la actualización.", answer.error().message));
  if (answer->status != 200) {
    return fail(fmt::format("El servidor respondió {} al descargar la actualización.", answer->status));
  }
  if (answer->ending == platform::HttpResponse::Ending::broken) return fail(aviso(interrumpida, answer->cause));
  if (const auto closed = paquete.close(); !closed) return fail(aviso(interrumpida, closed.error()));
  auto digest = sha256->finish();
  if (!digest) return fail(aviso(interrumpida, digest.error()));
  return digest;
}

Result<std::string> extraerEjecutable(const std::string& path) {
  constexpr std::string_view noValido = "El archivo de actualización no es válido.";
  const auto size = platform::fileSize(path);
  if (!size) return fail(aviso(noValido, size.error()));
  const zip::Source archive{
      *size, [&](std::uint64_t offset, std::size_t count) { return platform::readFilePart(path, offset, count); }};
  const auto entries = zip::entries(archive);
  if (!entries) return fail(aviso(noValido, entries.error()));

  for (const zip::Entry& entry : *entries) {
    if (entry.isFolder || lower(entry.baseName()) != "corvandex.exe") continue;
    auto program = zip::read(archive, entry, maxBytesEjecutable);
    if (!program) continue;
    if (program->empty()) break;
    return program;
  }
  return fail("El ZIP de actualización no contiene Corvandex.exe.");
}

Result<std::string> descargarEjecutable(std::string_view server, const updateInfo& oferta) {
  const auto address = direccionDelPaquete(server, oferta);
  if (!address) return fail(aviso("No se pudo preparar la descarga.", address.error()));
  auto paquete = TemporaryFile::create(platform::temporaryFolder(), "corvanda-update-*.zip");
  if (!paquete) return fail(aviso("No se pudo crear el archivo temporal.", paquete.error()));

  auto digest = descargarEn(*paquete, *address);
  if (!digest) return digest;
  if (*digest != lower(oferta.SHA256)) {
    return fail("El archivo descargado no coincide con la firma esperada. Inténtalo de nuevo más tarde.");
  }
  return extraerEjecutable(paquete->path());
}

}  // namespace

Result<NuevaVersion> descargarVersion(std::string_view server, const updateInfo& oferta,
                                      const Result<std::string>& instalado) {
  const auto program = descargarEjecutable(server, oferta);
  if (!program) return fail(program.error());

  if (!instalado) return fail(aviso("No se pudo localizar la aplicación instalada.", instalado.error()));
  const std::string folder = platform::parentFolder(*instalado);
  if (!TemporaryFile::create(folder, ".corvanda-update-*")) {
    return fail(aviso("No se puede actualizar desde esta ubicación:\n" + folder,
                      "Usa el instalador de la web para instalar la nueva versión."));
  }

  auto ejecutable = TemporaryFile::holding(platform::temporaryFolder(), "Corvandex-nuevo-*.exe", *program);
  if (!ejecutable) return fail(aviso("No se pudo guardar la nueva versión.", ejecutable.error()));
  return NuevaVersion{std::move(*ejecutable), *instalado};
}

std::string instalarYSalir(NuevaVersion nueva) {
  constexpr std::string_view preparar = "No se pudo preparar la instalación.";
  auto script = TemporaryFile::create(platform::temporaryFolder(), "corvanda-update-*.bat");
  if (!script) return aviso(preparar, script.error());

  std::vector<platform::Variable> paths;
  const std::string carpeta = rutaEnVariables("CORVANDEX_CARPETA", platform::parentFolder(nueva.instalado), paths);
  const std::string instalado = rutaEnVariables("CORVANDEX_INSTALADO", nueva.instalado, paths);
  const std::string aparte = rutaEnVariables("CORVANDEX_APARTE", nueva.instalado + ".nuevo", paths);
  const std::string ejecutable = rutaEnVariables("CORVANDEX_NUEVO", nueva.ejecutable.path(), paths);
  const std::string esteGuion = rutaEnVariables("CORVANDEX_GUION", script->path(), paths);
  const std::string text =
      fmt::format(guionDeCambio, fmt::arg("carpeta", carpeta), fmt::arg("instalado", instalado),
                  fmt::arg("aparte", aparte), fmt::arg("nuevo", ejecutable), fmt::arg("guion", esteGuion));
  if (const auto written = script->append(replaceAll(text, "\n", "\r\n")); !written) {
    return aviso(preparar, written.error());
  }
  if (const auto closed = script->close(); !closed) return aviso(preparar, closed.error());

  if (const auto started = platform::startBatchFile(script->path(), paths); !started) {
    return aviso("No se pudo iniciar la actualización.", started.error());
  }
  platform::exitNow(0);  // no destructor runs, so both temporary files stay for the script
}
