/*
 * Each conversion asks the system twice: first without a buffer for the size, then to fill a
 * string of that size.
 */
#include "platform/windows/wide_text.h"

#include <windows.h>

std::wstring Utf8ToWide(std::string_view Utf8) {
  if (Utf8.empty()) return L"";
  // The length is passed explicitly, so no terminating null is counted: the two bytes of "é" give
  // size 1.
  const int size = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), wide.data(), size);
  return wide;
}

std::string WideToUtf8(std::wstring_view Wide) {
  // The system call fails on a length of zero.
  if (Wide.empty()) return "";
  const int size = WideCharToMultiByte(CP_UTF8, 0, Wide.data(), static_cast<int>(Wide.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Wide.data(), static_cast<int>(Wide.size()), utf8.data(), size, nullptr,
                      nullptr);
  return utf8;
}
