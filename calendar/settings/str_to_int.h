#pragma once
// The one rule by which the program turns a stored or typed text into a
// whole number.

#include <string>

// Converts the whole of Text to a signed 32-bit integer. Leading spaces are
// skipped; then come either an optional "+" or "-" and decimal digits, or a
// "$", "x" or "0x" prefix (x in either case) and hexadecimal digits (letters
// in either case). Hexadecimal digits give the 32-bit pattern, so "$FFFFFFFF"
// is -1. Returns false, leaving Value alone, when the text is empty, when
// anything else is left over, or when the number does not fit in 32 bits.
bool TryStrToInt(const std::string& Text, int& Value);
