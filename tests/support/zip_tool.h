// Archives made by the real `zip`, so that the reader is never checked against its author's idea of the format.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

// Runs shell commands in an empty folder and answers the a.zip that they leave: zipMadeBy("echo hi >a; zip a.zip a")
inline std::string zipMadeBy(const std::string& commands) {
  const std::string script = R"(set -e; folder=$(mktemp -d); trap 'rm -r "$folder"' EXIT; cd "$folder"; {)" +
                             (" " + commands) + "; } >/dev/null; cat a.zip";
  std::FILE* shell = popen(script.c_str(), "r");
  std::string archive;
  char piece[1 << 16];
  while (const std::size_t count = std::fread(piece, 1, sizeof piece, shell)) archive.append(piece, count);
  if (pclose(shell) != 0) throw std::runtime_error("failed: " + commands);
  return archive;
}
