/*
 * Reads local time in one call, so its fields agree.
 */
#include <windows.h>

#include "platform/system_clock.h"

LocalDateTime SystemNow() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}
