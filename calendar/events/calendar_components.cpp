// The way into the reader's libical side: a calendar's text parsed, its
// VEVENTs found (in one VCALENDAR, in several one after the other, or a
// lone VEVENT) and read, and the single events that distant_events.h
// left out of the parse checked.

#include "calendar/events/ical_occurrences.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calendar/events/calendar_pieces.h"
#include "calendar/events/component_depth.h"
#include "calendar/events/content_line.h"
#include "calendar/events/distant_events.h"
#include "calendar/events/ical_reading.h"
#include "calendar/events/plain_events.h"

namespace {

struct TComponentFree {
  void operator()(icalcomponent* Component) const { icalcomponent_free(Component); }
};

// The VCALENDARs of Root, in the order of the text.
std::vector<icalcomponent*> CalendarsOf(icalcomponent* Root) {
  if (icalcomponent_isa(Root) == ICAL_VCALENDAR_COMPONENT) return {Root};
  std::vector<icalcomponent*> Calendars;
  for (icalcomponent* Calendar = icalcomponent_get_first_component(Root, ICAL_VCALENDAR_COMPONENT); Calendar != nullptr;
       Calendar = icalcomponent_get_next_component(Root, ICAL_VCALENDAR_COMPONENT))
    Calendars.push_back(Calendar);
  return Calendars;
}

// The VEVENTs of Root with the VCALENDAR each sits in: a calendar, several
// calendars one after the other, calendars inside calendars (as some
// programs export them), or a lone event.
std::vector<std::pair<icalcomponent*, icalcomponent*>> EventComponents(icalcomponent* Root) {
  if (icalcomponent_isa(Root) == ICAL_VEVENT_COMPONENT) return {{Root, nullptr}};
  std::vector<std::pair<icalcomponent*, icalcomponent*>> Events;
  // Calendars found inside the ones read join the end of the list.
  std::vector<icalcomponent*> Calendars = CalendarsOf(Root);
  for (std::size_t Next = 0; Next < Calendars.size(); ++Next) {
    icalcomponent* Calendar = Calendars[Next];
    for (icalcomponent* Event = icalcomponent_get_first_component(Calendar, ICAL_VEVENT_COMPONENT); Event != nullptr;
         Event = icalcomponent_get_next_component(Calendar, ICAL_VEVENT_COMPONENT))
      Events.emplace_back(Event, Calendar);
    for (icalcomponent* Inner = icalcomponent_get_first_component(Calendar, ICAL_VCALENDAR_COMPONENT); Inner != nullptr;
         Inner = icalcomponent_get_next_component(Calendar, ICAL_VCALENDAR_COMPONENT))
      Calendars.push_back(Inner);
  }
  return Events;
}

bool IsCalendarData(icalcomponent* Root) {
  if (Root == nullptr) return false;
  const icalcomponent_kind Kind = icalcomponent_isa(Root);
  if (Kind == ICAL_VCALENDAR_COMPONENT || Kind == ICAL_VEVENT_COMPONENT) return true;
  return Kind == ICAL_XROOT_COMPONENT && icalcomponent_get_first_component(Root, ICAL_VCALENDAR_COMPONENT) != nullptr;
}

// The occurrences of the events in Root, a calendar's text as libical
// read it, after the warning Note (if any) about the text.
TEventList ReadOccurrences(icalcomponent* Root, TReading& Reading, const std::string& Note) {
  if (!Note.empty()) Reading.Warn(Note);
  std::vector<TEvent> Events;
  for (const auto& [Component, Calendar] : EventComponents(Root))
    if (std::optional<TEvent> Event = ReadEvent(Component, Calendar, Reading)) Events.push_back(std::move(*Event));
  return OccurrencesOf(Events, Reading);
}

bool AllShowNothing(const std::vector<TDistantEvent>& LeftOut, icalcomponent* Root, const TReading& Reading) {
  const std::vector<icalcomponent*> Calendars = CalendarsOf(Root);
  return std::all_of(LeftOut.begin(), LeftOut.end(), [&](const TDistantEvent& Left) {
    return Left.Calendar < Calendars.size() && LeftOutShowsNothing(Left, Calendars[Left.Calendar], Reading);
  });
}

// Whether Text holds THISANDFUTURE, in any case, anywhere. An override
// of an instance and the ones after it may move a single event that lies
// far from the window into it, so a text with one is read whole.
bool MentionsFutureOverride(std::string_view Text) {
  constexpr std::string_view Range = "THISANDFUTURE";
  for (std::size_t At = 0; At + Range.size() <= Text.size(); ++At)
    if (UpperAscii(Text[At]) == 'T' && IsNamed(Text.substr(At, Range.size()), Range)) return true;
  return false;
}

using TRoot = std::unique_ptr<icalcomponent, TComponentFree>;

// libical's tree of Text, which RefuseDeepNesting has let through.
TRoot ParsedWhole(std::string_view Text) { return TRoot(icalparser_parse_string(std::string(Text).c_str())); }

// What libical parsed of a text: the whole tree, or, for a text that can
// be cut (calendar_pieces.h), the tree of its calendars without their
// VEVENTs, which are parsed one at a time as they are read.
struct TParsed {
  TRoot Root;
  std::vector<TEventPiece> Pieces;
};

// Text cut at its VEVENTs, with the tree of the rest, when it can be cut
// and nests no deeper than libical can free.
std::optional<TParsed> CutAndParsed(std::string_view Text) {
  std::optional<TCalendarPieces> Cut = CalendarPieces(Text);
  if (!Cut || Cut->Depth > static_cast<std::size_t>(MaxComponentDepth)) return std::nullopt;
  TRoot Rest = ParsedWhole(Cut->Rest);
  if (!IsCalendarData(Rest.get()) || CalendarsOf(Rest.get()).size() != Cut->Calendars) return std::nullopt;
  return TParsed{std::move(Rest), std::move(Cut->Events)};
}

TParsed Parsed(const std::string& Text) {
  if (std::optional<TParsed> Cut = CutAndParsed(Text)) return std::move(*Cut);
  return {TRoot(icalparser_parse_string(Text.c_str())), {}};
}

// One VEVENT parsed alone, and what the reader made of it.
struct TPieceRead {
  TRoot Tree;
  std::optional<TEvent> Event;
  std::vector<std::string> Warnings;  // held until its place in the text is reached
};

// Whether Plain, the single event of Piece, lies so far from the window
// that placing it would show nothing and say nothing, and no override
// (of those known) could move it.
bool ShowsNothing(const TPlainEvent& Plain, const TEventPiece& Piece, const std::vector<icalcomponent*>& Calendars,
                  const TOverrides* Known, const TReading& Reading) {
  const TDistantEvent Times{Piece.Calendar, Plain.Start, Plain.End, Plain.Duration};
  return Known != nullptr && !Known->HasOverrides(Plain.Uid) && LiesFarOutside(Times, Reading.Window()) &&
         LeftOutShowsNothing(Times, Calendars[Piece.Calendar], Reading);
}

// Piece read, or nothing when it is a plain event that ShowsNothing.
TPieceRead ReadPiece(const TEventPiece& Piece, const std::vector<icalcomponent*>& Calendars, const TOverrides* Known,
                     TReading& Reading) {
  TPieceRead Read;
  // A plain single event gives the same read without libical's parser.
  if (Reading.Shortcuts())
    if (const std::optional<TPlainEvent> Plain = PlainEvent(Piece.Text)) {
      if (!ShowsNothing(*Plain, Piece, Calendars, Known, Reading))
        Read.Event = PlainEventOf(*Plain, Calendars[Piece.Calendar], Reading);
      return Read;
    }
  Read.Tree = ParsedWhole(Piece.Text);
  if (Read.Tree && icalcomponent_isa(Read.Tree.get()) == ICAL_VEVENT_COMPONENT)
    Read.Event = ReadEvent(Read.Tree.get(), Calendars[Piece.Calendar], Reading);
  return Read;
}

// The occurrences of the events of a cut text, the same, and said in the
// same order, as ReadOccurrences gives for the whole tree. Each event is
// parsed, placed and freed before the next; only the overrides (and the
// events of calendars inside calendars, which stay in the tree) are kept
// to the end, since a series anywhere in the text may be theirs.
TEventList ReadPieces(const TParsed& Text, TReading& Reading, const std::string& Note) {
  if (!Note.empty()) Reading.Warn(Note);
  const std::vector<icalcomponent*> Calendars = CalendarsOf(Text.Root.get());
  std::map<std::size_t, TPieceRead> Overriding;  // by the piece's place; a node's event does not move
  for (std::size_t Index = 0; Index < Text.Pieces.size(); ++Index) {
    if (!Text.Pieces[Index].MentionsRecurrenceId) continue;
    std::vector<std::string> Warnings;
    Reading.HoldWarnings(&Warnings);
    TPieceRead Read = ReadPiece(Text.Pieces[Index], Calendars, nullptr, Reading);
    Read.Warnings = std::move(Warnings);
    Overriding.emplace(Index, std::move(Read));
  }
  std::vector<std::string> NestedWarnings;
  Reading.HoldWarnings(&NestedWarnings);
  std::vector<TEvent> Nested;
  for (const auto& [Component, Calendar] : EventComponents(Text.Root.get()))
    if (std::optional<TEvent> Event = ReadEvent(Component, Calendar, Reading)) Nested.push_back(std::move(*Event));
  Reading.HoldWarnings(nullptr);

  TOverrides Overrides;
  for (const auto& [Index, Read] : Overriding)
    if (Read.Event) Overrides.Consider(*Read.Event, Reading);
  for (const TEvent& Event : Nested) Overrides.Consider(Event, Reading);

  // What placing the events says comes after what reading them said.
  std::vector<std::string> Later;
  const auto Add = [&](const TEvent& Event) {
    Reading.HoldWarnings(&Later);
    Overrides.AddOccurrences(Event, Reading);
    Reading.HoldWarnings(nullptr);
  };
  for (std::size_t Index = 0; Index < Text.Pieces.size(); ++Index) {
    if (const auto Found = Overriding.find(Index); Found != Overriding.end()) {
      for (const std::string& Warning : Found->second.Warnings) Reading.Warn(Warning);
      if (Found->second.Event) Add(*Found->second.Event);
      continue;
    }
    const TPieceRead Read = ReadPiece(Text.Pieces[Index], Calendars, &Overrides, Reading);
    if (Read.Event) Add(*Read.Event);
  }
  for (const std::string& Warning : NestedWarnings) Reading.Warn(Warning);
  for (const TEvent& Event : Nested) Add(Event);
  for (const std::string& Warning : Later) Reading.Warn(Warning);
  return std::move(Reading.Occurrences);
}

TEventList ReadParsed(const TParsed& Text, TReading& Reading, const std::string& Note) {
  if (Text.Pieces.empty()) return ReadOccurrences(Text.Root.get(), Reading, Note);
  return ReadPieces(Text, Reading, Note);
}

// Text as libical is to read it: without NUL bytes, at the first of which
// libical would stop, so that one damaged line does not cost the rest of
// the calendar. Note tells how many lines held one, and the first: a
// warning once the text turns out to be a calendar.
const std::string& Readable(const std::string& Text, std::string& Copy, std::string& Note) {
  if (Text.find('\0') == std::string::npos) return Text;
  Copy.reserve(Text.size());
  std::size_t Line = 1, Lines = 0, FirstLine = 0, LastLine = 0;
  for (const char C : Text) {
    if (C == '\0') {
      if (Line != LastLine) ++Lines;
      if (FirstLine == 0) FirstLine = Line;
      LastLine = Line;
      continue;
    }
    if (C == '\n') ++Line;
    Copy += C;
  }
  Note = "left out the NUL bytes of " + (Lines == 1 ? "line " : std::to_string(Lines) + " lines, the first line ") +
         std::to_string(FirstLine);
  return Copy;
}

// Raises ENestedTooDeeply for a text whose tree libical could not free.
void RefuseDeepNesting(const std::string& Text) {
  if (NestsDeeperThan(Text, MaxComponentDepth)) throw ENestedTooDeeply();
}

}  // namespace

ENestedTooDeeply::ENestedTooDeeply()
    : ECalendarTextError("nests components more than " + std::to_string(MaxComponentDepth) + " deep") {}

TEventList OccurrencesInText(const std::string& Written, const std::string& DisplayZone, const TEventWindow& Window,
                             const TWarningSink& Warn) {
  std::string Copy, Note;
  const std::string& Text = Readable(Written, Copy, Note);
  // A text that can be cut is read a piece at a time, its plain events
  // without libical: one scan finds the pieces and how deep they nest.
  if (std::optional<TParsed> Cut = CutAndParsed(Text)) {
    TReading Reading(DisplayZone, Window, Warn, true);
    return ReadPieces(*Cut, Reading, Note);
  }
  RefuseDeepNesting(Text);
  const TNarrowedText Narrowed = WithoutDistantEvents(Text, Window);
  if (!Narrowed.LeftOut.empty() && !MentionsFutureOverride(Text)) {
    const TParsed Parse = Parsed(Narrowed.Text);
    if (IsCalendarData(Parse.Root.get())) {
      TReading Reading(DisplayZone, Window, Warn, true);
      if (AllShowNothing(Narrowed.LeftOut, Parse.Root.get(), Reading)) return ReadParsed(Parse, Reading, Note);
    }
  }
  const TParsed Parse{TRoot(icalparser_parse_string(Text.c_str())), {}};  // it cannot be cut
  if (!IsCalendarData(Parse.Root.get())) throw ENoCalendarData();
  TReading Reading(DisplayZone, Window, Warn, true);
  return ReadParsed(Parse, Reading, Note);
}

TEventList OccurrencesTheLongWay(const std::string& Written, const std::string& DisplayZone,
                                 const TEventWindow& Window, const TWarningSink& Warn) {
  std::string Copy, Note;
  const std::string& Text = Readable(Written, Copy, Note);
  RefuseDeepNesting(Text);
  const TParsed Parse = Parsed(Text);
  if (!IsCalendarData(Parse.Root.get())) throw ENoCalendarData();
  TReading Reading(DisplayZone, Window, Warn, false);
  return ReadParsed(Parse, Reading, Note);
}
