#pragma once
// On Linux, fetching addresses (libcurl, with its TLS, and the rest it
// brings) is a module of its own, libdayloom-fetch.so, loaded by the
// events reader the first time a source is an address
// (fetch_module_loader.cpp): a run that reads only local calendars never
// loads libcurl. The module hands its one service out through one C entry
// point.

#include <string>

#include "platform/http_fetch.h"

struct TFetchModule {
  // As FetchAddress (platform/http_fetch.h).
  std::string (*FetchAddress)(const std::string& Url, const TFetchLimits& Limits);
};

// The module's entry point: extern "C" const TFetchModule* DayloomFetchModule().
inline constexpr char FetchModuleEntry[] = "DayloomFetchModule";
