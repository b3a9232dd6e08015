#include "platform/process.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "platform/windows/wide.h"

namespace platform {

std::string environment(std::string_view name) {
  const std::wstring wideName = widen(name);
  std::wstring value(GetEnvironmentVariableW(wideName.c_str(), nullptr, 0), L'\0');
  value.resize(GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size())));
  return narrow(value);
}

unsigned long processId() {
  return GetCurrentProcessId();
}

void exitNow(int status) {
  std::fflush(nullptr);
  // ExitProcess would still run each DLL's clean-up, which can wait for a lock that a stopped task holds.
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
  std::_Exit(status);
}

}  // namespace platform
