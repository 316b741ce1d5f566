#include "pdf/pdfwriter.h"

#include <climits>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <optional>
#include <string_view>

#include "pdf/pixel_rows.h"
#include "pdf/standard_font_widths.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace {

// Rows 1 to 14 of the font table: resource "/F<row>", selected by Face row - 1.
constexpr const char* BaseFonts[] = {
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Symbol",      "ZapfDingbats",
};

// Fourteen digits, year to second, each part zero-filled: "20240101090507".
std::string CreationDate(const LocalDateTime& Time) {
  std::string date(14, '0');
  const auto put = [&date](std::size_t At, std::size_t Width, int Value) {
    auto rest = static_cast<unsigned>(Value);
    for (std::size_t i = At + Width; i-- > At; rest /= 10) date[i] = static_cast<char>('0' + rest % 10);
  };
  put(0, 4, Time.Year);
  put(4, 2, Time.Month);
  put(6, 2, Time.Day);
  put(8, 2, Time.Hour);
  put(10, 2, Time.Minute);
  put(12, 2, Time.Second);
  return date;
}

// Pixels times the scale, truncated toward zero. The product is formed in
// extended precision (a 64-bit significand holds it exactly), not rounded
// to a double first: 5 * 0.6 is just below 3 there, and gives 2. Sizes
// beyond the integers saturate rather than overflow.
int ScaledSize(int Pixels, double Factor) {
  const long double size = static_cast<long double>(Pixels) * Factor;
  if (std::isnan(size)) return 0;
  if (size <= static_cast<long double>(INT_MIN)) return INT_MIN;
  if (size >= static_cast<long double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(size);
}

// The sum of Bytes' widths in the standard font of Face, in thousandths
// of its size; 0 for a Face outside the table.
long long StandardThousandths(int Face, std::string_view Bytes) {
  if (Face >= static_cast<int>(std::size(StandardFontWidths))) return 0;
  const std::uint16_t* widths = StandardFontWidths[Face];
  long long thousandths = 0;
  for (const char byte : Bytes) thousandths += widths[static_cast<unsigned char>(byte)];
  return thousandths;
}

double StandardTextWidth(const TPDFFont& Font, std::string_view Bytes) {
  return static_cast<double>(StandardThousandths(Font.Face, Bytes)) * Font.Size / 1000;
}

}  // namespace

TPrintPDF::TPrintPDF(TComponent* AOwner) : TComponent(AOwner), FFont(new TPDFFont{4, 12}) {}

TPrintPDF::~TPrintPDF() { DeleteImageTempFiles(); }

void TPrintPDF::BeginDoc() {
  // What an earlier document that was never ended left behind.
  DeleteImageTempFiles();
  FFile.reset();
  FPageNumber = 1;
  FImageCount = 0;
  FFontCount = 0;
  FFontObjects.clear();
  FFontEmbedder.Clear();
  FPixels.Clear();
  FImageBytes = 0;
  FPages.clear();
  FImageObjects.clear();
  FImagesWritten = 0;
  FRepeatedPictures.Clear();
  FObjects.Start();
  WriteInfo();
  BeginContent();
  FDocumentOpen = true;
}

void TPrintPDF::EndDoc() {
  if (!FDocumentOpen)
    throw EInvalidOperation("EndDoc without a document: call BeginDoc first (each document is ended once)");
  FDocumentOpen = false;
  // The pictures' files go once the document is made, saved or not, and so
  // does the file of pages written out that was not put in place.
  struct TRemoveTemporaryFiles {
    TPrintPDF* Writer;
    ~TRemoveTemporaryFiles() {
      Writer->DeleteImageTempFiles();
      Writer->FFile.reset();
    }
  } removeTemporaryFiles{this};

  // Room for the whole document at once: its text parts are a few
  // kilobytes besides the content streams, the embedded fonts and the
  // pictures.
  const std::size_t fontBytes = FFontEmbedder.MakePrograms();
  FObjects.MakeRoom(FContent.Size() + fontBytes + FImageBytes + 4096 +
                    std::size_t{128} * static_cast<std::size_t>(FImageCount) +
                    std::size_t{192} * static_cast<std::size_t>(FPageNumber));
  EndContent();
  WriteOutlines();
  WriteFonts();
  // The page tree lists the pages and the resources the last page's
  // pictures, all of which come after them.
  FPagesObject = FObjects.Reserve();
  FResourcesObject = FObjects.Reserve();
  ReserveImageObjects();
  for (TPageObjects& page : FPages) page.Page = FObjects.Reserve();
  WritePages();
  WriteResources();
  WriteImageObjects();
  for (const TPageObjects& page : FPages) WritePage(page);
  WriteCatalog();
  FObjects.WriteXrefAndTrailer(FCatalogObject, FInfoObject);
  if (FFile) {
    FObjects.WriteOut(*FFile);
    FFile->Commit();
  } else {
    SaveFileAtomically(FFileName, FObjects.Buffered());
  }
}

// The finished page's content stream, its length and its pictures go into
// the document at once, so a page's objects follow the previous page's; its
// pictures' temporary files are gone before the next page draws its own,
// and what the document has so far goes out to its file.
void TPrintPDF::NewPage() {
  if (!FDocumentOpen) throw EInvalidOperation("NewPage without a document: call BeginDoc first");
  EndContent();
  ReserveImageObjects();
  WriteImageObjects();
  DeleteImageTempFiles();
  FImageBytes = 0;
  if (!FFile) FFile = std::make_unique<TAtomicFile>(FFileName);
  FObjects.WriteOut(*FFile);
  ++FPageNumber;
  BeginContent();
}

void TPrintPDF::DrawLine(int X1, int Y1, int X2, int Y2) {
  const long long height = FPageHeight;
  WriteLine(FContent, FLineWidth, " w");
  WriteLine(FContent, X1, " ", height - Y1, " m");
  WriteLine(FContent, X2, " ", height - Y2, " l");
  WriteLine(FContent, "S");
}

void TPrintPDF::DrawRectangle(int X1, int Y1, int X2, int Y2) {
  DrawLine(X1, Y1, X1, Y2);
  DrawLine(X1, Y2, X2, Y2);
  DrawLine(X2, Y2, X2, Y1);
  DrawLine(X2, Y1, X1, Y1);
}

void TPrintPDF::TextOut(int X, int Y, const std::string& Text) {
  const long long height = FPageHeight;
  const std::optional<std::string> standard = StandardFontBytes(FFont->Face, FCodePage, Text);
  if (!standard && FFontEmbedder.DrawText(FContent, FFont->Face, FFont->Size, FCodePage, X, height - Y, Text)) return;
  WriteLine(FContent, "BT");
  WriteLine(FContent, "/F", FFont->Face + 1, " ", FFont->Size, " Tf");
  WriteLine(FContent, X, " ", height - Y, " Td");
  WriteLine(FContent, "(", TEscaped{standard ? *standard : Text}, ") Tj");
  WriteLine(FContent, "ET");
}

double TPrintPDF::TextWidth(const std::string& Text) const {
  // Plain ASCII is drawn in the standard font whatever the code page: it
  // skips the embedder's look, which copies the text on the way, since the
  // event fitting measures thousands of such texts.
  if (IsPlainAscii(Text)) return StandardTextWidth(*FFont, Text);
  if (const auto shaped = FFontEmbedder.TextWidth(FFont->Face, FFont->Size, FCodePage, Text)) return *shaped;
  return StandardTextWidth(*FFont, StandardFontBytes(FFont->Face, FCodePage, Text).value_or(Text));
}

std::optional<long long> TPrintPDF::AsciiThousandths(std::string_view Text) const {
  if (!IsPlainAscii(Text)) return std::nullopt;
  return StandardThousandths(FFont->Face, Text);
}

bool TPrintPDF::DrawsInEmbeddedFont(const std::string& Text) const {
  return FFontEmbedder.Draws(FFont->Face, FCodePage, Text);
}

bool TPrintPDF::ChooseFontsFor(const std::vector<std::string>& Texts) {
  return FFontEmbedder.ChooseFaces(FFont->Face, FCodePage, Texts);
}

void TPrintPDF::Draw(int X, int Y, TBitmap& Image) { DrawImage(X, Y, Image); }

void TPrintPDF::WriteInfo() {
  FInfoObject = FObjects.Reserve();
  TPDFBuffer& object = FObjects.Begin(FInfoObject);
  WriteLine(object, "<<");
  WriteLine(object, "/Producer (", TEscaped{FProducer}, ")");
  WriteLine(object, "/Author (", TEscaped{FAuthor}, ")");
  WriteLine(object, "/CreationDate (D:", CreationDate(Now()), ")");
  WriteLine(object, "/Creator (", TEscaped{FCreator}, ")");
  WriteLine(object, "/Keywords (", TEscaped{FKeywords}, ")");
  WriteLine(object, "/Subject (", TEscaped{FSubject}, ")");
  WriteLine(object, "/Title (", TEscaped{FTITLE}, ")");
  WriteLine(object, "/ModDate ()");
  WriteLine(object, ">>");
  FObjects.End();
}

// The page's content stream (object 2 for the first page) and its length,
// the next object, are written once the page is drawn.
void TPrintPDF::BeginContent() {
  TPageObjects& page = FPages.emplace_back();
  page.Content = FObjects.Reserve();
  page.Length = FObjects.Reserve();
  FContent.Clear();
}

// The stream's length is its data, what lies between the "stream" line and
// "endstream": the content's own last CR LF is part of it.
void TPrintPDF::EndContent() {
  const TPageObjects& page = FPages.back();
  TPDFBuffer& object = FObjects.Begin(page.Content);
  WriteLine(object, "<< /Length ", page.Length, " 0 R");
  WriteLine(object, " >>");
  WriteLine(object, "stream");
  object.Append(FContent.View());
  WriteLine(object, "endstream");
  FObjects.End();
  WriteLine(FObjects.Begin(page.Length), FContent.Size());
  FObjects.End();
  FContent.Clear();
}

void TPrintPDF::WriteOutlines() {
  FOutlinesObject = FObjects.Reserve();
  TPDFBuffer& object = FObjects.Begin(FOutlinesObject);
  WriteLine(object, "<< /Type /Outlines");
  WriteLine(object, "/Count 0");
  WriteLine(object, ">>");
  FObjects.End();
}

// The standard fonts, then the embedded ones.
void TPrintPDF::WriteFonts() {
  for (const char* baseFont : BaseFonts) WriteFont(baseFont);
  FFontEmbedder.WriteFonts(FObjects);
}

void TPrintPDF::WriteFont(const char* BaseFont) {
  ++FFontCount;
  FFontObjects.push_back(FObjects.Reserve());
  TPDFBuffer& object = FObjects.Begin(FFontObjects.back());
  WriteLine(object, "<< /Type /Font");
  WriteLine(object, "/Subtype /Type1");
  WriteLine(object, "/Name /F", FFontCount);
  WriteLine(object, "/BaseFont /", BaseFont);
  WriteLine(object, "/Encoding /WinAnsiEncoding");
  WriteLine(object, ">>");
  FObjects.End();
}

void TPrintPDF::WritePages() {
  TPDFBuffer& object = FObjects.Begin(FPagesObject);
  WriteLine(object, "<< /Type /Pages");
  WriteLine(object, "/Kids [");
  for (const TPageObjects& page : FPages) WriteLine(object, page.Page, " 0 R");
  WriteLine(object, "]");
  WriteLine(object, "/Count ", FPageNumber);
  WriteLine(object, ">>");
  FObjects.End();
}

void TPrintPDF::WriteResources() {
  TPDFBuffer& object = FObjects.Begin(FResourcesObject);
  WriteLine(object, "<< /ProcSet [ /PDF /Text /ImageC]");
  WriteLine(object, "/XObject << ");
  for (std::size_t k = 0; k < FImageObjects.size(); ++k) WriteLine(object, "/Im", k + 1, " ", FImageObjects[k], " 0 R");
  WriteLine(object, ">>");
  WriteLine(object, "/Font << ");
  for (std::size_t i = 0; i < FFontObjects.size(); ++i) WriteLine(object, "/F", i + 1, " ", FFontObjects[i], " 0 R ");
  FFontEmbedder.WriteResources(object);
  WriteLine(object, ">>");
  WriteLine(object, ">>");
  FObjects.End();
}

void TPrintPDF::ReserveImageObjects() {
  while (FImageObjects.size() < static_cast<std::size_t>(FImageCount)) FImageObjects.push_back(FObjects.Reserve());
}

void TPrintPDF::WriteImageObjects() {
  for (int k = FImagesWritten + 1; k <= FImageCount; ++k) WriteImageObject(k);
  FImagesWritten = FImageCount;
}

// The picture's file goes straight into the document: pictures are most of
// a document's bytes, and each extra copy would cost as much as all the
// rest of the work.
void TPrintPDF::WriteImageObject(int Number) {
  TPDFBuffer& object = FObjects.Begin(FImageObjects[static_cast<std::size_t>(Number - 1)]);
  FImageFiles.AppendTo(Number, object);
  WriteLine(object);  // the pixel data has no line end of its own
  WriteLine(object, "endstream");
  FObjects.End();
}

void TPrintPDF::WritePage(const TPageObjects& Page) {
  TPDFBuffer& object = FObjects.Begin(Page.Page);
  WriteLine(object, "<< /Type /Page");
  WriteLine(object, "/Parent ", FPagesObject, " 0 R");
  WriteLine(object, "/MediaBox [ 0 0 ", FPageWidth, " ", FPageHeight, "]");
  WriteLine(object, "/Contents ", Page.Content, " 0 R");
  WriteLine(object, "/Resources ", FResourcesObject, " 0 R");
  WriteLine(object, ">>");
  FObjects.End();
}

void TPrintPDF::WriteCatalog() {
  FCatalogObject = FObjects.Reserve();
  TPDFBuffer& object = FObjects.Begin(FCatalogObject);
  WriteLine(object, "<< /Type /Catalog");
  WriteLine(object, "/Pages ", FPagesObject, " 0 R");
  WriteLine(object, "/Outlines ", FOutlinesObject, " 0 R");
  WriteLine(object, ">>");
  FObjects.End();
}

// The picture takes the share of the page width that its width on the
// screen takes of 8 inches, and the share of the page height that its
// height takes of 10.625 inches.
TPlacedSize TPrintPDF::PlacedSize(int Width, int Height) const {
  const ScreenResolution screen = GetScreenResolution();
  const double scaleX = FPageWidth / (8.0 * screen.X);
  const double scaleY = FPageHeight / (10.625 * screen.Y);
  return {ScaledSize(Width, scaleX), ScaledSize(Height, scaleY)};
}

void TPrintPDF::DrawImage(int X, int Y, TBitmap& Image) {
  const auto [width, height] = PlacedSize(Image.Width(), Image.Height());
  if (Image.PixelFormat() != TPixelFormat::pf24bit) Image.SetPixelFormat(TPixelFormat::pf24bit);
  const std::size_t length = std::size_t{3} * Image.Width() * Image.Height();
  FPixels.Clear();
  WriteRgbRows(Image, reinterpret_cast<std::uint8_t*>(FPixels.Extend(length)));
  int number = FRepeatedPictures.EarlierCopy(Image.Width(), Image.Height(), FPixels.View(), FPageNumber);
  if (number == 0) {
    number = ++FImageCount;
    WriteImageTempFile(Image.Width(), Image.Height());
    FRepeatedPictures.Remember(Image.Width(), Image.Height(), FPixels.View(), number, FPageNumber);
  }
  WriteLine(FContent, "q");
  WriteLine(FContent, width, " 0 0 ", height, " ", X, " ", static_cast<long long>(FPageHeight) - Y - height, " cm");
  WriteLine(FContent, "/Im", number, " Do");
  WriteLine(FContent, "Q");
}

// FImageObject holds the dictionary and the "stream" line; the pixel rows
// follow them into the file straight from FPixels.
void TPrintPDF::WriteImageTempFile(int Width, int Height) {
  FImageObject.Clear();
  WriteLine(FImageObject, "<< /Type /XObject");
  WriteLine(FImageObject, "/Subtype /Image");
  WriteLine(FImageObject, "/Width ", Width);
  WriteLine(FImageObject, "/Height ", Height);
  WriteLine(FImageObject, "/ColorSpace /DeviceRGB");
  WriteLine(FImageObject, "/BitsPerComponent 8");
  WriteLine(FImageObject, "/Length ", FPixels.Size());
  WriteLine(FImageObject, "/Name /Im", FImageCount);
  WriteLine(FImageObject, ">>");
  WriteLine(FImageObject, "stream");
  FImageFiles.Save(FImageCount, FImageObject.View(), FPixels.View());
  FImageBytes += FImageObject.Size() + FPixels.Size();
}

void TPrintPDF::DeleteImageTempFiles() { FImageFiles.DeleteAll(); }
