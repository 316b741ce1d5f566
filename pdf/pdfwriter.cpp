#include "pdf/pdfwriter.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "pdf/image_temp_file.h"
#include "pdf/pixel_rows.h"
#include "platform/clock.h"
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

}  // namespace

TPrintPDF::TPrintPDF(TComponent* AOwner) : TComponent(AOwner), FFont(new TPDFFont{4, 12}) {}

TPrintPDF::~TPrintPDF() { DeleteImageTempFiles(); }

void TPrintPDF::BeginDoc() {
  // What an earlier document that was never ended left behind.
  DeleteImageTempFiles();
  FFile.reset();
  FPageNumber = 1;
  FImageCount = 0;
  FObjectCount = 0;
  FOffset = 0;
  FFontCount = 0;
  FOffsets.clear();
  FFontObjects.clear();
  FEmbeddedFonts.Clear();
  FOutput.Clear();
  FObject.Clear();
  FPixels.Clear();
  FImageBytes = 0;
  FContentObjects.clear();
  FImageObjects.clear();
  FImagesWritten = 0;
  FRepeatedPictures.Clear();
  WriteHeader();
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
  const std::size_t fontBytes = MakeFontPrograms();
  FOutput.Reserve(FOutput.Size() + FObject.Size() + FContent.Size() + fontBytes + FImageBytes + 4096 +
                  std::size_t{128} * static_cast<std::size_t>(FImageCount) +
                  std::size_t{192} * static_cast<std::size_t>(FPageNumber));
  EndContent();
  WriteOutlines();
  WriteFonts();
  WritePages();
  WriteResources();
  WriteImageObjects();
  for (int page = 1; page <= FPageNumber; ++page) WritePage(page);
  WriteCatalog();
  WriteXref();
  WriteLine(FOutput, "%%EOF");
  if (FFile) {
    FFile->Write(FOutput.View());
    FFile->Commit();
  } else {
    SaveFileAtomically(FFileName, FOutput.View());
  }
}

// The finished page's content stream, its length and its pictures go into
// the document at once, so a page's objects follow the previous page's; its
// pictures' temporary files are gone before the next page draws its own,
// and what the document has so far goes out to its file.
void TPrintPDF::NewPage() {
  if (!FDocumentOpen) throw EInvalidOperation("NewPage without a document: call BeginDoc first");
  EndContent();
  WriteImageObjects();
  DeleteImageTempFiles();
  FImageBytes = 0;
  if (!FFile) FFile = std::make_unique<TAtomicFile>(FFileName);
  FFile->Write(FOutput.View());
  FOutput.Clear();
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
  if (DrawEmbeddedText(X, Y, Text)) return;
  const long long height = FPageHeight;
  WriteLine(FContent, "BT");
  WriteLine(FContent, "/F", FFont->Face + 1, " ", FFont->Size, " Tf");
  WriteLine(FContent, X, " ", height - Y, " Td");
  WriteLine(FContent, "(", TEscaped{Text}, ") Tj");
  WriteLine(FContent, "ET");
}

void TPrintPDF::Draw(int X, int Y, TBitmap& Image) { DrawImage(X, Y, Image); }

void TPrintPDF::AddOffset(int Size) {
  FOffset += Size;
  FOffsets.push_back(FOffset);
}

std::string TPrintPDF::PadOffset(int Offset) {
  std::string digits = std::to_string(Offset);
  if (digits.size() < 10) digits.insert(0, 10 - digits.size(), '0');
  return digits;
}

void TPrintPDF::StartObject() {
  ++FObjectCount;
  FObject.Clear();
  WriteLine(FObject, FObjectCount, " 0 obj");
}

void TPrintPDF::FinishObject() {
  WriteLine(FObject, "endobj");
  AddOffset(static_cast<int>(FObject.Size()));
  FOutput.Append(FObject.View());
}

void TPrintPDF::WriteHeader() {
  FObjectCount = 0;
  WriteLine(FOutput, "%PDF-1.4");
  AddOffset(static_cast<int>(FOutput.Size()));
}

void TPrintPDF::WriteInfo() {
  StartObject();
  WriteLine(FObject, "<<");
  WriteLine(FObject, "/Producer (", TEscaped{FProducer}, ")");
  WriteLine(FObject, "/Author (", TEscaped{FAuthor}, ")");
  WriteLine(FObject, "/CreationDate (D:", CreationDate(Now()), ")");
  WriteLine(FObject, "/Creator (", TEscaped{FCreator}, ")");
  WriteLine(FObject, "/Keywords (", TEscaped{FKeywords}, ")");
  WriteLine(FObject, "/Subject (", TEscaped{FSubject}, ")");
  WriteLine(FObject, "/Title (", TEscaped{FTITLE}, ")");
  WriteLine(FObject, "/ModDate ()");
  WriteLine(FObject, ">>");
  FinishObject();
}

// The page's content stream (object 2 for the first page) stays open in
// FObject while the page is drawn; its length is the next object, written
// once the content is known.
void TPrintPDF::BeginContent() {
  StartObject();
  FContentObjects.push_back(FObjectCount);
  WriteLine(FObject, "<< /Length ", FObjectCount + 1, " 0 R");
  WriteLine(FObject, " >>");
  FStreamStart = static_cast<int>(FObject.Size());
  WriteLine(FObject, "stream");
  FContent.Clear();
}

void TPrintPDF::EndContent() {
  FObject.Append(FContent.View());
  FContent.Clear();
  WriteLine(FObject, "endstream");
  FinishObject();
  // What lies between the "stream" line and "endstream": the object less
  // its dictionary, "stream", "endstream" and "endobj" with their CR LFs.
  const int length = static_cast<int>(FObject.Size()) - FStreamStart - 27;
  StartObject();
  WriteLine(FObject, length);
  FinishObject();
}

void TPrintPDF::WriteOutlines() {
  StartObject();
  FOutlinesObject = FObjectCount;
  WriteLine(FObject, "<< /Type /Outlines");
  WriteLine(FObject, "/Count 0");
  WriteLine(FObject, ">>");
  FinishObject();
}

void TPrintPDF::WriteFonts() {
  for (const char* baseFont : BaseFonts) WriteFont(baseFont);
  WriteEmbeddedFonts();
}

void TPrintPDF::WriteFont(const char* BaseFont) {
  ++FFontCount;
  StartObject();
  FFontObjects.push_back(FObjectCount);
  WriteLine(FObject, "<< /Type /Font");
  WriteLine(FObject, "/Subtype /Type1");
  WriteLine(FObject, "/Name /F", FFontCount);
  WriteLine(FObject, "/BaseFont /", BaseFont);
  WriteLine(FObject, "/Encoding /WinAnsiEncoding");
  WriteLine(FObject, ">>");
  FinishObject();
}

// The pages come after the resources and the last page's pictures, so
// their numbers are known now: the first is FPagesObject + those pictures + 2.
void TPrintPDF::WritePages() {
  StartObject();
  FPagesObject = FObjectCount;
  WriteLine(FObject, "<< /Type /Pages");
  WriteLine(FObject, "/Kids [");
  const int picturesBefore = FImageCount - FImagesWritten;
  for (int page = 1; page <= FPageNumber; ++page) WriteLine(FObject, FPagesObject + picturesBefore + 1 + page, " 0 R");
  WriteLine(FObject, "]");
  WriteLine(FObject, "/Count ", FPageNumber);
  WriteLine(FObject, ">>");
  FinishObject();
}

void TPrintPDF::WriteResources() {
  StartObject();
  FResourcesObject = FObjectCount;
  WriteLine(FObject, "<< /ProcSet [ /PDF /Text /ImageC]");
  WriteLine(FObject, "/XObject << ");
  // The last page's pictures come right after this object.
  for (int k = 1; k <= FImageCount; ++k) {
    const int object = k <= FImagesWritten ? FImageObjects[static_cast<std::size_t>(k - 1)]
                                           : FResourcesObject + k - FImagesWritten;
    WriteLine(FObject, "/Im", k, " ", object, " 0 R");
  }
  WriteLine(FObject, ">>");
  WriteLine(FObject, "/Font << ");
  for (std::size_t i = 0; i < FFontObjects.size(); ++i) WriteLine(FObject, "/F", i + 1, " ", FFontObjects[i], " 0 R ");
  for (const TEmbeddedFont& font : FEmbeddedFonts) WriteLine(FObject, "/FE", font.Number(), " ", font.Object(), " 0 R ");
  WriteLine(FObject, ">>");
  WriteLine(FObject, ">>");
  FinishObject();
}

// The picture's file goes straight into the document rather than through
// FPixels and FObject: pictures are most of a document's bytes, and each
// extra copy would cost as much as all the rest of the work.
void TPrintPDF::WriteImageObjects() {
  for (int k = FImagesWritten + 1; k <= FImageCount; ++k) WriteImageObject(k);
  FImagesWritten = FImageCount;
}

void TPrintPDF::WriteImageObject(int Number) {
  ++FObjectCount;
  FImageObjects.push_back(FObjectCount);
  const std::size_t start = FOutput.Size();
  WriteLine(FOutput, FObjectCount, " 0 obj");
  AppendImageTempFile(ImageTempFile(Number), FOutput);
  WriteLine(FOutput);  // the pixel data has no line end of its own
  WriteLine(FOutput, "endstream");
  WriteLine(FOutput, "endobj");
  AddOffset(static_cast<int>(FOutput.Size() - start));
}

void TPrintPDF::WritePage(int Page) {
  StartObject();
  WriteLine(FObject, "<< /Type /Page");
  WriteLine(FObject, "/Parent ", FPagesObject, " 0 R");
  WriteLine(FObject, "/MediaBox [ 0 0 ", FPageWidth, " ", FPageHeight, "]");
  WriteLine(FObject, "/Contents ", FContentObjects[static_cast<std::size_t>(Page - 1)], " 0 R");
  WriteLine(FObject, "/Resources ", FResourcesObject, " 0 R");
  WriteLine(FObject, ">>");
  FinishObject();
}

void TPrintPDF::WriteCatalog() {
  StartObject();
  FCatalogObject = FObjectCount;
  WriteLine(FObject, "<< /Type /Catalog");
  WriteLine(FObject, "/Pages ", FPagesObject, " 0 R");
  WriteLine(FObject, "/Outlines ", FOutlinesObject, " 0 R");
  WriteLine(FObject, ">>");
  FinishObject();
}

// FOffsets holds the offset of object k at k - 1 and, last, the offset of
// the table itself.
void TPrintPDF::WriteXref() {
  ++FObjectCount;
  const int size = FObjectCount;
  FObject.Clear();
  WriteLine(FObject, "xref");
  WriteLine(FObject, "0 ", size);
  WriteLine(FObject, "0000000000 65535 f");
  for (int k = 1; k < size; ++k) WriteLine(FObject, PadOffset(FOffsets[k - 1]), " 00000 n");
  WriteLine(FObject, "trailer");
  WriteLine(FObject, "<< /Size ", size);
  WriteLine(FObject, "/Root ", FCatalogObject, " 0 R");
  WriteLine(FObject, "/Info 1 0 R");
  WriteLine(FObject, ">>");
  WriteLine(FObject, "startxref");
  WriteLine(FObject, FOffsets.back());
  FOutput.Append(FObject.View());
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
  SaveImageTempFile(ImageTempFile(FImageCount), FImageObject.View(), FPixels.View());
  FImageTempFiles.push_back(FImageCount);
  FImageBytes += FImageObject.Size() + FPixels.Size();
}

std::string TPrintPDF::ImageTempFile(int Number) { return "~tmpim" + std::to_string(Number); }

// Only files this writer made are removed; a failed removal is ignored.
void TPrintPDF::DeleteImageTempFiles() {
  for (const int number : FImageTempFiles) std::remove(ImageTempFile(number).c_str());
  FImageTempFiles.clear();
}
