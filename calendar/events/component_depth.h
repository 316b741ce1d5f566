#pragma once
// How deep the components of a calendar's text nest, found before libical
// parses it. libical builds and frees its tree of components by
// recursion, so a text of a few megabytes that nests a component in
// another a hundred thousand times runs it out of stack. Real calendars
// nest three or four deep (VCALENDAR, VEVENT, VALARM); a text that nests
// deeper than MaxComponentDepth is refused whole.

#include <string_view>

inline constexpr int MaxComponentDepth = 16;

// Whether Text nests components deeper than MaxDepth. Lines are read as
// libical reads them (unfolded, BEGIN and END in any case, with or
// without parameters), and an END closes a component only when it names
// the innermost open one, so that the depth found is never less than
// libical's.
bool NestsDeeperThan(std::string_view Text, int MaxDepth);
