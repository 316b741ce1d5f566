// Feeds arbitrary bytes to the events reader, as a calendar file would
// come, and checks what the documents rely on: the text either holds no
// calendar data or gives occurrences, each of which overlaps the window,
// ends no earlier than it starts, and has a title of valid UTF-8 without
// control characters. The title is checked here again with
// platform/utf8.h, apart from the reader's own cleaning, so that a fault
// in that cannot hide itself.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendar/events/ical_occurrences.h"
#include "platform/utf8.h"

namespace {

void Check(bool Condition, const char* What) {
  if (Condition) return;
  std::fprintf(stderr, "events reader check failed: %s\n", What);
  std::abort();
}

// Valid UTF-8 without C0 or C1 controls or DEL: every character reads as
// itself, U+FFFD only where the text holds that character.
bool IsCleanTitle(std::string_view Text) {
  constexpr std::string_view Replacement = "\xEF\xBF\xBD";
  for (std::size_t At = 0; At < Text.size();) {
    const TUtf8Character Character = DecodeUtf8(Text.substr(At));
    const char32_t Code = Character.CodePoint;
    if (Code == ReplacementCharacter && Text.substr(At, 3) != Replacement) return false;
    if (Code < 0x20 || (Code >= 0x7F && Code <= 0x9F)) return false;
    At += Character.Length;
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
  } catch (const ECalendarTextError&) {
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
