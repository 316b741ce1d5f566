#pragma once
// A size as the messages about caps give it.

#include <cstddef>
#include <string>

// "64 MiB", "512 KiB" or "100 bytes": the size as it reads best.
std::string ByteSizeText(std::size_t Bytes);
