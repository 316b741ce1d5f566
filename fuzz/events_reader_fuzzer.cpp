// Feeds arbitrary bytes to the events reader, as a calendar file would
// come, and checks what the documents rely on: the text either holds no
// calendar data or gives occurrences, each of which overlaps the window,
// ends no earlier than it starts, and has a title of valid UTF-8 without
// control characters. The title is checked here again, apart from the
// reader's own cleaning, so that a fault in that cannot hide itself.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendar/events/ical_occurrences.h"

namespace {

void Check(bool Condition, const char* What) {
  if (Condition) return;
  std::fprintf(stderr, "events reader check failed: %s\n", What);
  std::abort();
}

// Valid UTF-8 (no overlong forms, surrogates or values past U+10FFFF)
// without C0 or C1 controls or DEL.
bool IsCleanTitle(std::string_view Text) {
  for (std::size_t At = 0; At < Text.size();) {
    const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[At + I]); };
    const unsigned char Lead = Byte(0);
    std::size_t Length = Lead < 0x80 ? 1 : Lead >= 0xC2 && Lead <= 0xDF ? 2 : Lead >= 0xE0 && Lead <= 0xEF ? 3
                                     : Lead >= 0xF0 && Lead <= 0xF4 ? 4 : 0;
    if (Length == 0 || At + Length > Text.size()) return false;
    std::uint32_t Code = Length == 1 ? Lead : Lead & (0x7F >> Length);
    for (std::size_t I = 1; I < Length; ++I) {
      if ((Byte(I) & 0xC0) != 0x80) return false;
      Code = Code << 6 | (Byte(I) & 0x3F);
    }
    const std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (Code < Least[Length] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return false;
    if (Code < 0x20 || (Code >= 0x7F && Code <= 0x9F)) return false;
    At += Length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string Text(reinterpret_cast<const char*>(Data), Size);
  const TEventWindow Window{{2024, 9, 1}, {2024, 11, 1}};
  TEventList Events;
  try {
    Events = OccurrencesInText(Text, "Europe/Berlin", Window, [](const std::string& Warning) {
      Check(!Warning.empty() && Warning.find('\n') == std::string::npos, "a warning is one line");
    });
  } catch (const ENoCalendarData&) {
    return 0;
  }
  for (const TEventOccurrence& Event : Events) {
    Check(Event.Start <= Event.End, "an occurrence ends no earlier than it starts");
    if (Event.AllDay) {
      Check(Event.Start < Window.To && Event.End >= Window.From, "an all-day occurrence overlaps the window");
    } else {
      Check(Event.Start < Window.To, "a timed occurrence starts before the window ends");
      Check(Event.End > Window.From || (Event.End == Event.Start && Event.Start >= Window.From),
            "a timed occurrence ends inside the window");
    }
    Check(IsCleanTitle(Event.Title), "a title is valid UTF-8 without control characters");
  }
  return 0;
}
