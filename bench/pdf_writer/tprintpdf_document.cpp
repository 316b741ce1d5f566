/*
 * Makes the shared calendar page with TPrintPDF. The document's properties, page size, file name
 * and code page are set before BeginDoc, the drawing goes through TPrintPDFTarget, and EndDoc
 * comes last.
 */
#include "bench/pdf_writer/calendar_page.h"
#include "bench/pdf_writer/documents.h"
#include "pdf/pdfwriter.h"

namespace {

// Gives TPrintPDF the four calls DrawCalendarPage expects, passing coordinates on unchanged. It
// holds only a reference, so the writer must outlive it.
class TPrintPDFTarget {
 public:
  explicit TPrintPDFTarget(TPrintPDF& Writer) : FWriter(Writer) {}
  void FontSize(int Points) { FWriter.Font().Size = Points; }
  void Rectangle(int X1, int Y1, int X2, int Y2) { FWriter.DrawRectangle(X1, Y1, X2, Y2); }
  void Text(int X, int Y, const std::string& Text) { FWriter.TextOut(X, Y, Text); }
  void Picture(int X, int Y, TBitmap& Tile) { FWriter.Draw(X, Y, Tile); }

 private:
  TPrintPDF& FWriter;
};

}  // namespace

void MakeDocumentWithTPrintPDF(const std::string& Path, TBitmap& Tile, const TCalendarPageTexts& Texts,
                               int CodePage) {
  TPrintPDF writer(nullptr);
  writer.SetTITLE("Calendar by Dayloom");
  writer.SetAuthor("Dayloom, [https://example.org/dayloom]");
  writer.SetCreator("Dayloom");
  writer.SetProducer("Norvane");
  writer.SetCompress(true);
  writer.SetPageWidth(CalendarPageWidth);
  writer.SetPageHeight(CalendarPageHeight);
  writer.SetFileName(Path);
  writer.SetCodePage(CodePage);
  writer.BeginDoc();
  writer.SetLineWidth(1);
  writer.Font().Face = 1;
  TPrintPDFTarget target(writer);
  DrawCalendarPage(target, Tile, Texts);
  writer.EndDoc();
}
