#include "calendar/events/calendar_pieces.h"

#include <algorithm>

#include "calendar/events/content_line.h"

namespace {

// How much of an unfolded line is kept to tell its name and, for BEGIN
// and END, the component's: longer names are for no component this cuts at.
constexpr std::size_t Kept = 80;

// One unfolded line: its start (Kept bytes at most: in the text itself
// unless it is folded, until the next line is read), and where it lies in
// the text.
struct TLine {
  std::string_view Start;
  std::size_t Begin = 0, End = 0;  // End: just after its last line break
  bool Folded = false;
};

// The lines of a text, unfolded as RFC 5545 says (a line break followed by
// a space or a tab continues the line); false at the end, and Doubtful
// set at a line that libical might read otherwise than as cut.
class TLines {
 public:
  explicit TLines(std::string_view Text) : FText(Text) {}

  bool Next(TLine& Line) {
    if (FAt >= FText.size()) return false;
    Line.Begin = FAt;
    Line.Folded = false;
    std::string_view Content = Physical();
    if (Doubtful || Content.empty() || IsFold(Content.front())) return Fail();
    Line.Start = Content.substr(0, Kept);
    while (FAt < FText.size() && IsFold(FText[FAt])) {
      if (!Line.Folded) FUnfolded.assign(Line.Start);
      Content = Physical();
      if (Doubtful) return Fail();
      Line.Folded = true;
      if (FUnfolded.size() < Kept) FUnfolded.append(Content.substr(1, Kept - FUnfolded.size()));
    }
    if (Line.Folded) Line.Start = FUnfolded;
    Line.End = FAt;
    return true;
  }

  bool Doubtful = false;

 private:
  bool Fail() {
    Doubtful = true;
    return false;
  }

  // The physical line at FAt without its LF or CR LF; FAt moves past it.
  std::string_view Physical() {
    std::size_t End = FText.find('\n', FAt);
    if (End == std::string_view::npos) End = FText.size();
    std::string_view Content = FText.substr(FAt, End - FAt);
    FAt = End + 1;
    if (!Content.empty() && Content.back() == '\r') Content.remove_suffix(1);
    if (Content.find('\r') != std::string_view::npos || Content.find('\0') != std::string_view::npos) Doubtful = true;
    return Content;
  }

  std::string_view FText;
  std::size_t FAt = 0;
  std::string FUnfolded;
};

// BEGIN:NAME or END:NAME exactly, NAME in upper-case letters, digits and
// "-", in the text; nothing for such a line written otherwise.
std::optional<std::string_view> PlainComponentName(const TLine& Line, std::string_view Tag) {
  const std::string_view Text = Line.Start;
  if (Line.Folded || Text.size() >= Kept || !Text.starts_with(Tag)) return std::nullopt;
  const std::string_view Name = Text.substr(Tag.size());
  const auto IsNameCharacter = [](char C) { return (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-'; };
  if (Name.empty() || !std::all_of(Name.begin(), Name.end(), IsNameCharacter)) return std::nullopt;
  return Name;
}

}  // namespace

std::optional<TCalendarPieces> CalendarPieces(std::string_view Text) {
  TCalendarPieces Pieces;
  std::vector<std::string_view> Open;  // the components around the line, innermost last
  std::size_t Copied = 0;         // the text before it is in Rest, or in a piece
  std::optional<TEventPiece> Event;
  TLines Lines(Text);
  TLine Line;
  while (Lines.Next(Line)) {
    const std::string_view Name = PropertyName(Line.Start);
    if (IsNamed(Name, "BEGIN")) {
      const std::optional<std::string_view> Component = PlainComponentName(Line, "BEGIN:");
      if (!Component || (Open.empty() && *Component != "VCALENDAR")) return std::nullopt;
      if (Open.empty()) ++Pieces.Calendars;
      if (Open.size() == 1 && *Component == "VEVENT") {
        Pieces.Rest.append(Text.substr(Copied, Line.Begin - Copied));
        Event = TEventPiece{Text.substr(Line.Begin), Pieces.Calendars - 1};
      }
      Open.push_back(*Component);
      Pieces.Depth = std::max(Pieces.Depth, Open.size());
    } else if (IsNamed(Name, "END")) {
      const std::optional<std::string_view> Component = PlainComponentName(Line, "END:");
      if (!Component || Open.empty() || Open.back() != *Component) return std::nullopt;
      Open.pop_back();
      if (Open.size() == 1 && Event) {
        Event->Text = Text.substr(Event->Text.data() - Text.data(), Line.End - (Event->Text.data() - Text.data()));
        Pieces.Events.push_back(*Event);
        Event.reset();
        Copied = Line.End;
      }
    } else {
      if (Open.empty()) return std::nullopt;
      if (Event && IsNamed(Name, "RECURRENCE-ID")) Event->MentionsRecurrenceId = true;
    }
  }
  if (Lines.Doubtful || !Open.empty() || Pieces.Events.empty()) return std::nullopt;
  Pieces.Rest.append(Text.substr(Copied));
  return Pieces;
}
