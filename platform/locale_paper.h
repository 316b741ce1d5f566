#pragma once
// The paper size of the user's locale: LC_PAPER, as the C library reads
// it from LC_ALL, LC_PAPER and LANG.

#include <optional>

struct PaperMillimetres {
  int Width;
  int Height;
};

// The locale's paper in whole millimetres, portrait; nothing when the
// environment names a locale that is not installed, or the platform keeps
// no paper size with its locales. Puts the environment's LC_PAPER in force
// for the C library.
std::optional<PaperMillimetres> LocalePaperSize();
