#include "calendar/engine/pdf_day_events.h"

#include <cmath>
#include <cstddef>

#include "platform/code_page.h"

namespace {

constexpr const char* Ellipsis = "\xE2\x80\xA6";  // U+2026; code page 1252 has it, so Helvetica draws it

bool StartsCharacter(char Byte) { return (static_cast<unsigned char>(Byte) & 0xC0) != 0x80; }

// The first Length bytes of Text, without the spaces they end in.
std::string Trimmed(const std::string& Text, std::size_t Length) {
  while (Length > 0 && Text[Length - 1] == ' ') --Length;
  return Text.substr(0, Length);
}

}  // namespace

int EventLineCount(const TEventLinesPlace& Place) {
  if (Place.LastBaseline < Place.FirstBaseline) return 0;
  return (Place.LastBaseline - Place.FirstBaseline) / EventLineStep + 1;
}

TCellEvents EventsOfCell(const std::vector<TDayEvent>& Events, int LineCount) {
  if (LineCount <= 0) return {{}, Events.size()};
  const auto lines = static_cast<std::size_t>(LineCount);
  const std::size_t shown = Events.size() <= lines ? Events.size() : lines - 1;
  return {{Events.begin(), Events.begin() + static_cast<std::ptrdiff_t>(shown)}, Events.size() - shown};
}

std::string MoreEventsText(std::size_t More) { return "+" + std::to_string(More) + " more"; }

// The longest cut is looked for by halves, a cut measured as its start
// and the ellipsis apart: a start of plain ASCII is measured without
// converting it, and in a standard font, where a text is as wide as its
// bytes, the sum is exact. In an embedded font letters join and the
// ellipsis is the font's own, so the cut found is checked whole: a
// shorter one is taken while it does not fit, a longer one while it does.
std::string TextCutToWidth(const TPrintPDF& Writer, const std::string& Text, double Width) {
  if (Writer.TextWidth(Text) <= Width) return Text;
  const double room = Width - Writer.TextWidth(Ellipsis);
  std::vector<std::size_t> cuts;  // where a character begins, after the first
  for (std::size_t i = 1; i < Text.size(); ++i)
    if (StartsCharacter(Text[i])) cuts.push_back(i);
  std::size_t low = 0;  // the cuts before low fit
  std::size_t high = cuts.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (Writer.TextWidth(Trimmed(Text, cuts[middle])) <= room)
      low = middle + 1;
    else
      high = middle;
  }
  if (low > 0 && !Writer.DrawsInEmbeddedFont(Trimmed(Text, cuts[low - 1])))
    return Trimmed(Text, cuts[low - 1]) + Ellipsis;
  const auto wholeFits = [&](std::size_t Cut) {
    return Writer.TextWidth(Trimmed(Text, cuts[Cut]) + Ellipsis) <= Width;
  };
  std::size_t fitting = low;  // how many cuts fit
  while (fitting > 0 && !wholeFits(fitting - 1)) --fitting;
  while (fitting < cuts.size() && wholeFits(fitting)) ++fitting;
  return fitting == 0 ? Ellipsis : Trimmed(Text, cuts[fitting - 1]) + Ellipsis;
}

void DrawDayEvents(TPrintPDF& Writer, const std::vector<TDayEvent>& Events, const TEventLinesPlace& Place) {
  if (Events.empty()) return;
  const TPDFFont font = Writer.Font();
  const int codePage = Writer.CodePage();
  Writer.Font().Size = EventTextSize;
  Writer.SetCodePage(Utf8CodePage);
  const TCellEvents cell = EventsOfCell(Events, EventLineCount(Place));
  int baseline = Place.FirstBaseline;
  // The titles in Helvetica, a face the names' choice of one typeface does
  // not bind: a title in other letters gets the installed face that suits
  // them.
  Writer.Font().Face = 0;
  for (const TDayEvent& event : cell.Shown) {
    int x = Place.X;
    if (!event.Time.empty()) {
      Writer.Font().Face = 1;  // the start in Helvetica-Bold
      Writer.TextOut(x, baseline, event.Time);
      const double startWidth = Writer.TextWidth(event.Time);
      Writer.Font().Face = 0;
      x += static_cast<int>(std::ceil(startWidth + Writer.TextWidth(" ")));
    }
    Writer.TextOut(x, baseline, TextCutToWidth(Writer, event.Title, Place.X + Place.Width - x));
    baseline += EventLineStep;
  }
  if (cell.More > 0) Writer.TextOut(Place.X, baseline, MoreEventsText(cell.More));
  Writer.Font() = font;
  Writer.SetCodePage(codePage);
}
