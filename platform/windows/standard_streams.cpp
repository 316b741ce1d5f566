// Standard input and output switched from the C library's text mode to
// bytes.

#include "platform/standard_streams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

void ReadStandardInputAsBytes() { _setmode(_fileno(stdin), _O_BINARY); }

void WriteStandardOutputAsBytes() {
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
}
