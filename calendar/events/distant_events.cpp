#include "calendar/events/distant_events.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "calendar/events/content_line.h"
#include "calendar/events/ical_reading.h"
#include "calendar/events/timing_names.h"

namespace {

using std::chrono::sys_seconds;

// More than any two zones' offsets apart. The reader checks every
// left-out event exactly, and reads the whole text when one would show.
constexpr std::chrono::days Margin{2};

// A table of the bytes for which Is(Byte) holds.
template <typename TPredicate>
constexpr std::array<bool, 256> ByteTable(TPredicate Is) {
  std::array<bool, 256> Table{};
  for (int Byte = 0; Byte < 256; ++Byte) Table[static_cast<std::size_t>(Byte)] = Is(static_cast<char>(Byte));
  return Table;
}

// One line as libical reads it: unfolded, without its line break.
struct TLine {
  std::string_view Text;
  std::size_t Begin = 0;  // where it starts in the calendar's text
  std::size_t End = 0;    // just after its last line break
  bool Folded = false;
};

// The lines of a text, up to the first whose reading could be in doubt:
// one with a control character other than a tab (a CR without its LF
// among them), an empty or blank one, or a continuation with nothing to
// continue.
class TLines {
 public:
  explicit TLines(std::string_view Text) : FText(Text) {}

  // The next line; false at the end of the text or at a doubtful line.
  bool Next(TLine& Line) {
    std::string_view Content;
    std::size_t After = 0;
    if (FAt >= FText.size() || !Physical(FAt, Content, After) || IsFold(Content[0])) return false;
    Line.Begin = FAt;
    Line.Folded = false;
    while (After < FText.size() && IsFold(FText[After])) {
      std::string_view More;
      if (!Physical(After, More, After)) return false;
      if (!Line.Folded) FUnfolded.assign(Content);
      Line.Folded = true;
      FUnfolded.append(More.substr(1));
    }
    Line.Text = Line.Folded ? std::string_view(FUnfolded) : Content;
    Line.End = FAt = After;
    return true;
  }

 private:
  // The line at At without its CR LF or LF, and where the next begins;
  // false when it is doubtful.
  bool Physical(std::size_t At, std::string_view& Content, std::size_t& Next) const {
    static constexpr auto Control =
        ByteTable([](char C) { return (static_cast<unsigned char>(C) < 0x20 && C != '\t') || C == 0x7F; });
    std::size_t End = At + PlainWords(FText.substr(At)) * 8;
    while (End < FText.size() && !Control[static_cast<unsigned char>(FText[End])]) ++End;
    Content = FText.substr(At, End - At);
    if (End == FText.size()) {
      Next = End;
    } else if (FText[End] == '\n') {
      Next = End + 1;
    } else if (FText.substr(End, 2) == "\r\n") {
      Next = End + 2;
    } else {
      return false;
    }
    return std::any_of(Content.begin(), Content.end(), [](char C) { return C != ' ' && C != '\t'; });
  }

  std::string_view FText;
  std::size_t FAt = 0;
  std::string FUnfolded;
};

enum class TLineKind { Begin, End, Property, Doubtful };

// BEGIN:NAME or END:NAME exactly, NAME in upper-case letters, digits and
// "-"; any other line that libical might take for either is doubtful.
TLineKind KindOf(const TLine& Line, std::string_view& Name) {
  const std::string_view Text = Line.Text;
  const bool Begin = IsNamed(Text.substr(0, 5), "BEGIN");
  if (!Begin && !IsNamed(Text.substr(0, 3), "END")) return TLineKind::Property;
  const std::string_view Tag = Begin ? "BEGIN:" : "END:";
  if (Line.Folded || Text.substr(0, Tag.size()) != Tag) return TLineKind::Doubtful;
  Name = Text.substr(Tag.size());
  const auto IsNameCharacter = [](char C) { return (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-'; };
  if (Name.empty() || !std::all_of(Name.begin(), Name.end(), IsNameCharacter)) return TLineKind::Doubtful;
  return Begin ? TLineKind::Begin : TLineKind::End;
}

sys_seconds WallClock(const icaltimetype& Time) {
  using namespace std::chrono;
  return sys_days{year{Time.year} / month(Time.month) / day(Time.day)} + hours{Time.hour} + minutes{Time.minute} +
         seconds{Time.second};
}

sys_seconds WallClock(const TEventTime& Time) { return WallClock(IcalTimeOf(Time)); }

// What the lines of one VEVENT have said so far.
class TEventLines {
 public:
  explicit TEventLines(std::size_t Calendar) { FEvent.Calendar = Calendar; }

  void Read(const TLine& Line) {
    if (!FPlain) return;
    const std::string_view Name = PropertyName(Line.Text);
    if (IsNamed(Name, "DTSTART")) {
      ++FStarts;
      const auto Start = Line.Folded ? std::nullopt : WrittenTime(Line.Text, "DTSTART");
      FPlain = Start.has_value();
      if (Start) FEvent.Start = *Start;
    } else if (IsNamed(Name, "DTEND")) {
      ++FEnds;
      FEvent.End = Line.Folded ? std::nullopt : WrittenTime(Line.Text, "DTEND");
      FPlain = FEvent.End.has_value();
    } else if (IsNamed(Name, "DURATION")) {
      ++FEnds;
      FEvent.Duration = Line.Folded ? std::nullopt : WrittenDuration(Line.Text);
      FPlain = FEvent.Duration.has_value();
    } else if (MentionsTiming(Line.Text) || IsNamed(Name, "X-LIC-ERROR")) {
      FPlain = false;
    }
  }

  // A component inside the event.
  void Nested() { FPlain = false; }

  // Whether the event may be left out: plain, and its wall-clock times
  // more than Margin outside the window.
  bool IsDistant(const TEventWindow& Window) const {
    return FPlain && FStarts == 1 && FEnds <= 1 && LiesFarOutside(FEvent, Window);
  }

  const TDistantEvent& Event() const { return FEvent; }

 private:
  TDistantEvent FEvent;
  bool FPlain = true;
  int FStarts = 0;
  int FEnds = 0;
};

}  // namespace

bool LiesFarOutside(const TDistantEvent& Event, const TEventWindow& Window) {
  const sys_seconds Start = WallClock(Event.Start.Time);
  sys_seconds End = Event.End ? WallClock(Event.End->Time) : Start;
  if (const auto& Duration = Event.Duration)
    End = Start + std::chrono::days{Duration->weeks * 7 + Duration->days} + std::chrono::hours{Duration->hours} +
          std::chrono::minutes{Duration->minutes} + std::chrono::seconds{Duration->seconds};
  // An all-day event covers at least its day.
  const sys_seconds Last = std::max(Start, End) + std::chrono::days{1};
  return Last <= WallClock(Window.From) - Margin || Start >= WallClock(Window.To) + Margin;
}

TNarrowedText WithoutDistantEvents(std::string_view Whole, const TEventWindow& Window) {
  const std::string_view Text = Whole.substr(0, Whole.find('\0'));  // as far as libical reads
  TNarrowedText Result;
  std::size_t Copied = 0;  // the text before it is in Result.Text, or left out
  // What was done up to the end of the last whole VCALENDAR, which stands.
  struct TDone {
    std::size_t Copied = 0, TextSize = 0, LeftOut = 0;
  } Done;
  std::vector<std::string_view> Open;  // the components around the line
  std::size_t Calendars = 0;
  std::optional<TEventLines> Event;  // the VEVENT being read, directly in a VCALENDAR
  std::size_t EventBegin = 0;

  TLines Lines(Text);
  TLine Line;
  bool Plain = true;
  while (Plain && Lines.Next(Line)) {
    std::string_view Name;
    switch (KindOf(Line, Name)) {
      case TLineKind::Doubtful:
        Plain = false;
        break;
      case TLineKind::Begin:
        if (Open.empty() && Name != "VCALENDAR") {
          Plain = false;
        } else if (Open.size() == 1 && Name == "VEVENT") {
          Event.emplace(Calendars);
          EventBegin = Line.Begin;
        } else if (Event) {
          Event->Nested();
        }
        Open.push_back(Name);
        break;
      case TLineKind::End:
        if (Open.empty() || Open.back() != Name) {
          Plain = false;
          break;
        }
        Open.pop_back();
        if (Open.size() == 1 && Event) {
          if (Event->IsDistant(Window)) {
            if (Result.LeftOut.empty()) Result.Text.reserve(Text.size());
            Result.Text.append(Text.substr(Copied, EventBegin - Copied));
            Copied = Line.End;
            Result.LeftOut.push_back(Event->Event());
          }
          Event.reset();
        } else if (Open.empty()) {
          ++Calendars;
          Done = {Copied, Result.Text.size(), Result.LeftOut.size()};
        }
        break;
      case TLineKind::Property:
        if (Open.empty()) Plain = false;
        if (Event && Open.size() == 2) Event->Read(Line);
        break;
    }
  }
  if (Done.LeftOut == 0) return {};
  // The rest as it stands, from the end of the last whole VCALENDAR.
  Result.Text.resize(Done.TextSize);
  Result.Text.append(Text.substr(Done.Copied));
  Result.LeftOut.resize(Done.LeftOut);
  return Result;
}
