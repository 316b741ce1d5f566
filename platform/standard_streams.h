#pragma once
// Standard input and output as bytes. The C library on Windows reads its
// standard input as text ("\r\n" becomes "\n", and a Ctrl-Z ends it) and
// writes "\n" to its standard output as "\r\n"; a calendar read from
// standard input and the agenda written out keep their bytes only when
// these are switched to bytes. On Linux they are bytes already.

// From here on, standard input is read as it is.
void ReadStandardInputAsBytes();

// From here on, standard output is written as it is. What was written to
// it before is flushed first.
void WriteStandardOutputAsBytes();
