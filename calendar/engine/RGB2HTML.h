#pragma once
// The HTML colour code of a colour the colour chooser returns.

#include <string>

// Six upper-case hexadecimal digits, red, green, blue, of Color, an RGB
// value with red in the low byte (0 to 0xFFFFFF).
std::string ColorToHTML(int Color);

// The weekend background of an HTML calendar until the user picks one.
inline constexpr char DefaultWeekendColor[] = "c0c0c0";
