#pragma once
// The bytes of one event source: a file, standard input ("-"), or an
// address (http://, https://, or webcal://, which is fetched as https://).
// Every source is read up to the same cap on its size.

#include <string>

#include "platform/http_fetch.h"

// How messages name Source: "standard input" for "-", an address without
// the password it may carry ("https://user:***@host/..."), a path as given.
std::string SourceName(const std::string& Source);

// Raises EEventSourceError("<SourceName>: <reason>") when Source cannot
// be read or fetched, or is larger than Limits.MaxBytes.
std::string SourceText(const std::string& Source, const TFetchLimits& Limits = {});
