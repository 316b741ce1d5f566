// Standard input and output on Linux, which are bytes already.

#include "platform/standard_streams.h"

void ReadStandardInputAsBytes() {}

void WriteStandardOutputAsBytes() {}
