#include "platform/process.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/windows/owned.h"
#include "platform/windows/system_error.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

using Handle = Owned<HANDLE, CloseHandle>;
constexpr DWORD longestPath = 32'768;

// What a system function writes into a buffer of `longestPath`; empty when it fails.
std::wstring pathFrom(auto fill) {
  std::wstring path(longestPath, L'\0');
  const DWORD length = fill(path.data());
  path.resize(length < longestPath ? length : 0);
  return path;
}

std::wstring withLinksResolved(const std::wstring& path) {
  const HANDLE opened = CreateFileW(path.c_str(), 0, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return path;
  const Handle file(opened);
  const std::wstring resolved =
      pathFrom([&](wchar_t* buffer) { return GetFinalPathNameByHandleW(file.get(), buffer, longestPath, 0); });

  // cmd.exe does not understand the long form in which the system answers.
  constexpr std::wstring_view longShare = LR"(\\?\UNC\)";
  constexpr std::wstring_view longDrive = LR"(\\?\)";
  if (resolved.starts_with(longShare)) return LR"(\\)" + resolved.substr(longShare.size());
  return resolved.starts_with(longDrive) ? resolved.substr(longDrive.size()) : path;
}

bool setVariable(std::string_view name, std::string_view value) {
  return SetEnvironmentVariableW(widen(name).c_str(), widen(value).c_str());
}

}  // namespace

std::string environment(std::string_view name) {
  const std::wstring wideName = widen(name);
  std::wstring value(GetEnvironmentVariableW(wideName.c_str(), nullptr, 0), L'\0');
  value.resize(GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size())));
  return narrow(value);
}

unsigned long processId() {
  return GetCurrentProcessId();
}

Result<std::string> executablePath() {
  const std::wstring path = pathFrom([](wchar_t* buffer) { return GetModuleFileNameW(nullptr, buffer, longestPath); });
  if (path.empty()) return lastError();
  return narrow(withLinksResolved(path));
}

Result<> startBatchFile(std::string_view path, std::span<const Variable> variables) {
  // Both cmd.exe expand "%" in their command line, and Wine's expands again what that brought, so only the plain name
  // goes there and cmd.exe starts in the file's folder. A network folder cannot be its current one: it would run in
  // a folder of its own instead, and find nothing to run.
  const std::string folder = parentFolder(path);
  if (folder.starts_with(R"(\\)")) return fail("cmd.exe no puede trabajar en la carpeta de red " + folder);
  for (const Variable& variable : variables) {
    if (!setVariable(variable.name, variable.value)) return lastError();
  }
  const std::wstring system = pathFrom([](wchar_t* buffer) { return GetSystemDirectoryW(buffer, longestPath); });
  if (system.empty()) return lastError();
  const std::wstring shell = system + L"\\cmd.exe";
  std::wstring commandLine = L'"' + shell + LR"(" /d /v:off /s /c "".\)" + widen(fileName(path)) + LR"("")";

  // No handle is passed on: `timeout` fails at once unless its input is the hidden console's own.
  STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_HIDE};
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(shell.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      widen(folder).c_str(), &startup, &started)) {
    return lastError();
  }
  const Handle process(started.hProcess);
  const Handle thread(started.hThread);
  return {};
}

void exitNow(int status) {
  std::fflush(nullptr);
  // ExitProcess would still run each DLL's clean-up, which can wait for a lock that a stopped task holds.
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
  std::_Exit(status);
}

}  // namespace platform
