#include "app/config.h"

#include <fmt/core.h>

#include <algorithm>

#include "api/codec.h"
#include "base/text.h"
#include "platform/files.h"

static void fields(auto& f, PrinterCfg& p) {
  f("mode", p.Mode);
  f("ip", p.IP);
  f("port", p.Port);
  f("windows_printer", p.WindowsPrinter);
  f("paper_width", p.PaperWidth);
  f("logo_on", p.LogoOn);
  f("logo_path", p.LogoPath);
  f("logo_dither", p.LogoDither);
}

static void fields(auto& f, Config& c) {
  f("server_base", c.ServerBase);
  f("last_email", c.LastEmail);
  f("printer", c.Printer);
}

namespace {

Result<Config> readConfig() {
  const auto path = configPath();
  if (!path) return fail(path.error());
  const auto text = platform::readFile(*path);
  if (!text) return fail(text.error());
  return decodeText<Config>(*text);
}

}  // namespace

Result<std::string> configPath() {
  const auto base = platform::configFolder();
  if (!base) return fail(base.error());
  const std::string folder = platform::joinPath(*base, "Corvandex");
  if (const auto made = platform::createFolders(folder); !made) return fail(made.error());
  return platform::joinPath(folder, "config.json");
}

Config loadConfig() {
  const Config defaultConfig;
  Config config = readConfig().value_or(defaultConfig);
  if (config.ServerBase.empty()) config.ServerBase = defaultConfig.ServerBase;
  if (config.Printer.Mode.empty()) config.Printer.Mode = defaultConfig.Printer.Mode;
  if (config.Printer.Port == 0) config.Printer.Port = defaultConfig.Printer.Port;
  if (config.Printer.PaperWidth == 0) config.Printer.PaperWidth = defaultConfig.Printer.PaperWidth;
  return config;
}

Result<> saveConfig(const Config& config) {
  const auto path = configPath();
  if (!path) return fail(path.error());
  const auto text = encode(config).dump(Json::Layout::indented);
  if (!text) return fail(text.error());
  return platform::writeFile(*path, *text, platform::Readers::owner);
}

Result<std::string> guardarLogoNegocio(std::string_view bytes, std::string_view extension) {
  const auto config = configPath();
  if (!config) return fail(config.error());

  constexpr std::string_view known[] = {".jpeg", ".jpg", ".png", ".bmp", ".gif"};
  std::string suffix = lower(extension);
  if (std::ranges::count(known, suffix) == 0) suffix = ".png";

  std::string path = platform::joinPath(platform::parentFolder(*config), "logo-negocio" + suffix);
  if (const auto written = platform::writeFile(path, bytes, platform::Readers::owner); !written) {
    return fail(written.error());
  }
  return path;
}

std::string infoImpresora(const PrinterCfg& printer) {
  if (printer.Mode == "network" && !printer.IP.empty()) {
    return fmt::format("Impresora: {}:{} · {} mm", printer.IP, printer.Port, printer.PaperWidth);
  }
  if (printer.Mode == "windows" && !printer.WindowsPrinter.empty()) return "Impresora: " + printer.WindowsPrinter;
  return "Impresora sin configurar";
}
