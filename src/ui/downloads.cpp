/*
 * Picks a folder for downloads, trying the home folder's known subfolders in order, and writes the
 * bytes there, passing a write error on to the caller.
 */
#include "ui/downloads.h"

#include "platform/files.h"

std::string carpetaDescargas() {
  const auto home = platform::homeFolder();
  // An empty home path counts as none.
  if (!home || home->empty()) return platform::temporaryFolder();
  for (const char* name : {"Descargas", "Downloads"}) {
    std::string folder = platform::joinPath(*home, name);
    if (platform::isFolder(folder)) return folder;
  }
  return *home;
}

Result<std::string> guardarDescarga(std::string_view name, std::string_view bytes) {
  std::string path = platform::joinPath(carpetaDescargas(), name);
  if (const auto written = platform::writeFile(path, bytes, platform::Readers::everyone); !written) {
    return fail(written.error());
  }
  return path;
}
