// config.json: the few settings kept on this machine. All business data lives on the service.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"
#include "base/settings.h"

struct PrinterCfg {
  std::string Mode = "network";  // any other prints through the Windows spooler
  std::string IP;
  std::int64_t Port = 9100;
  std::string WindowsPrinter;
  std::int64_t PaperWidth = 80;  // millimetres
  bool LogoOn = false;
  std::string LogoPath;
  bool LogoDither = false;

  friend bool operator==(const PrinterCfg&, const PrinterCfg&) = default;
};

struct Config {
  std::string ServerBase{settings::defaultServer};
  std::string LastEmail;
  PrinterCfg Printer;

  friend bool operator==(const Config&, const Config&) = default;
};

// Creates the file's folder.
Result<std::string> configPath();

// The defaults when the file is missing or cannot be decoded.
Config loadConfig();
Result<> saveConfig(const Config& config);

// Keeps a copy of the business logo beside the configuration, and answers its path.
Result<std::string> guardarLogoNegocio(std::string_view bytes, std::string_view extension);

// The printer in use, for the status line.
std::string infoImpresora(const PrinterCfg& printer);
