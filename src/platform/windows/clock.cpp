/*
 * Reads the local wall-clock time in whole seconds; the milliseconds are dropped.
 */
#include "platform/clock.h"

#include <windows.h>

namespace platform {

DateTime systemTime() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  return {{local.wYear, local.wMonth, local.wDay}, local.wHour, local.wMinute, local.wSecond};
}

}  // namespace platform
