#include "calendar/events/plain_events.h"

#include <algorithm>
#include <array>

#include "calendar/events/content_line.h"
#include "calendar/events/timing_names.h"

namespace {

constexpr std::size_t None = std::string_view::npos;

bool IsUpperNameCharacter(char C) { return (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-'; }

// Properties whose values the reader never looks at.
constexpr std::string_view IgnoredNames[] = {"DTSTAMP",     "SEQUENCE", "CREATED", "LAST-MODIFIED",
                                             "DESCRIPTION", "LOCATION", "CLASS",   "TRANSP"};

bool IsIgnored(std::string_view Name) {
  if (Name.starts_with("X-"))
    return Name.size() > 2 && !Name.starts_with("X-LIC-") &&
           std::all_of(Name.begin(), Name.end(), IsUpperNameCharacter);
  return std::find(std::begin(IgnoredNames), std::end(IgnoredNames), Name) != std::end(IgnoredNames);
}

// The value of Line after its name and any parameters, which are only
// ;LANGUAGE=tag; nothing when they are others.
std::optional<std::string_view> ValueAfter(std::string_view Line, std::size_t NameEnd) {
  std::string_view Rest = Line.substr(NameEnd);
  while (Rest.starts_with(";LANGUAGE=")) {
    Rest.remove_prefix(10);
    std::size_t Tag = 0;
    while (Tag < Rest.size() && ((Rest[Tag] >= 'A' && Rest[Tag] <= 'Z') || (Rest[Tag] >= 'a' && Rest[Tag] <= 'z') ||
                                 (Rest[Tag] >= '0' && Rest[Tag] <= '9') || Rest[Tag] == '-'))
      ++Tag;
    if (Tag == 0) return std::nullopt;
    Rest.remove_prefix(Tag);
  }
  if (!Rest.starts_with(':')) return std::nullopt;
  return Rest.substr(1);
}

// A TEXT value unescaped as libical does it, for the escapes RFC 5545
// names; nothing for any other backslash.
std::optional<std::string> Unescaped(std::string_view Value) {
  if (Value.find('\\') == None) return std::string(Value);
  std::string Text;
  Text.reserve(Value.size());
  for (std::size_t At = 0; At < Value.size(); ++At) {
    if (Value[At] != '\\') {
      Text += Value[At];
      continue;
    }
    if (++At == Value.size()) return std::nullopt;
    switch (Value[At]) {
      case '\\':
      case ';':
      case ',':
        Text += Value[At];
        break;
      case 'n':
      case 'N':
        Text += '\n';
        break;
      default:
        return std::nullopt;
    }
  }
  return Text;
}

// Years that libical's checks of a time take as they stand.
bool IsOrdinaryYear(const TWrittenTime& Time) { return Time.Time.year >= 1000 && Time.Time.year <= 2999; }

// The lines of a piece, unfolded; folded ones are put together in a
// buffer of their own.
class TPieceLines {
 public:
  explicit TPieceLines(std::string_view Piece) : FPiece(Piece) {}

  bool Next(std::string_view& Line, bool& Folded) {
    if (FAt >= FPiece.size()) return false;
    Line = Physical();
    Folded = false;
    while (FAt < FPiece.size() && IsFold(FPiece[FAt])) {
      if (!Folded) FUnfolded.assign(Line);
      Folded = true;
      FUnfolded.append(Physical().substr(1));
    }
    if (Folded) Line = FUnfolded;
    return true;
  }

  bool AtEnd() const { return FAt >= FPiece.size(); }

 private:
  // The physical line at FAt without its LF or CR LF; FAt moves past it.
  std::string_view Physical() {
    std::size_t End = FPiece.find('\n', FAt);
    if (End == None) End = FPiece.size();
    std::string_view Content = FPiece.substr(FAt, End - FAt);
    FAt = End + 1;
    if (Content.ends_with('\r')) Content.remove_suffix(1);
    return Content;
  }

  std::string_view FPiece;
  std::size_t FAt = 0;
  std::string FUnfolded;
};

}  // namespace

std::optional<TPlainEvent> PlainEvent(std::string_view Piece) {
  TPlainEvent Event;
  bool HasUid = false, HasSummary = false, HasStatus = false, HasStart = false, HasEnd = false;
  TPieceLines Lines(Piece);
  std::string_view Line;
  bool Folded = false;
  if (!Lines.Next(Line, Folded) || Folded || Line != "BEGIN:VEVENT") return std::nullopt;
  while (Lines.Next(Line, Folded)) {
    if (Lines.AtEnd() && !Folded && Line == "END:VEVENT") break;
    if (HasControlCharacter(Line)) return std::nullopt;
    const std::string_view Name = PropertyName(Line);
    const std::size_t NameEnd = Name.size();
    if (Name == "DTSTART" || Name == "DTEND") {
      const bool IsStart = Name == "DTSTART";
      if (Folded || (IsStart ? HasStart : HasEnd)) return std::nullopt;
      std::optional<TWrittenTime> Time = WrittenTime(Line, Name);
      if (!Time || !IsOrdinaryYear(*Time)) return std::nullopt;
      (IsStart ? HasStart : HasEnd) = true;
      if (IsStart)
        Event.Start = *Time;
      else
        Event.End = Time;
    } else if (Name == "DURATION") {
      if (Folded || HasEnd || !(Event.Duration = WrittenDuration(Line))) return std::nullopt;
      HasEnd = true;
    } else if (MentionsTiming(Line)) {
      return std::nullopt;
    } else if (Name == "UID" || Name == "SUMMARY") {
      bool& Has = Name == "UID" ? HasUid : HasSummary;
      const std::optional<std::string_view> Value = ValueAfter(Line, NameEnd);
      if (Folded || Has || !Value || (Name == "UID" && Line[NameEnd] != ':')) return std::nullopt;
      std::optional<std::string> Text = Unescaped(*Value);
      if (!Text) return std::nullopt;
      Has = true;
      (Name == "UID" ? Event.Uid : Event.Summary) = std::move(*Text);
    } else if (Name == "STATUS") {
      const std::string_view Value = Line.substr(NameEnd);
      if (Folded || HasStatus || (Value != ":CANCELLED" && Value != ":CONFIRMED" && Value != ":TENTATIVE"))
        return std::nullopt;
      HasStatus = true;
      Event.Cancelled = Value == ":CANCELLED";
    } else if (!IsIgnored(Name) || !ValueAfter(Line, NameEnd)) {
      return std::nullopt;
    }
  }
  if (!HasStart || Line != "END:VEVENT" || !Lines.AtEnd()) return std::nullopt;
  return Event;
}
