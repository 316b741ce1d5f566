#include "calendar/engine/pdf_day_events.h"

#include "platform/code_page.h"

void DrawEventLines(TPrintPDF& Writer, const std::vector<TEventLine>& Lines, const TEventLinesPlace& Place) {
  if (Lines.empty()) return;
  const TPDFFont font = Writer.Font();
  const int codePage = Writer.CodePage();
  Writer.Font().Size = Place.Size;
  Writer.SetCodePage(Utf8CodePage);
  int baseline = Place.FirstBaseline;
  for (const TEventLine& line : Lines) {
    if (!line.Bold.empty()) {
      Writer.Font().Face = 1;
      Writer.TextOut(Place.X, baseline, line.Bold);
    }
    // The titles in Helvetica, a face the names' choice of one typeface
    // does not bind: a title in other letters gets the installed face
    // that suits them.
    Writer.Font().Face = 0;
    if (!line.Text.empty()) Writer.TextOut(Place.X + line.Indent, baseline, line.Text);
    baseline += Place.Step;
  }
  Writer.Font() = font;
  Writer.SetCodePage(codePage);
}
