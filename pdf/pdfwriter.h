#pragma once
// TPrintPDF, the program's own PDF writer: PDF 1.4 pages with the
// fourteen standard fonts, stroked lines, text and uncompressed RGB
// pictures. Set the properties, call BeginDoc, draw, call NewPage before
// each further page, call EndDoc, which assembles the document and saves
// it to FileName. Every page has the page size set at EndDoc.
//
// Drawing calls take whole points with the origin at the top-left corner
// of the page and y growing downwards.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/font_embedder.h"
#include "pdf/image_temp_files.h"
#include "pdf/object_table.h"
#include "pdf/pdf_buffer.h"
#include "pdf/repeated_pictures.h"
#include "platform/bitmap.h"
#include "platform/component.h"
#include "platform/files.h"

// A picture's size on the page, in points.
struct TPlacedSize {
  int Width = 0;
  int Height = 0;
};

// The font of the text calls: Face 0 to 13 picks one of the standard
// fonts (see TPrintPDF's font table), Size is in points. The writer
// creates it with Face 4 (Courier) and Size 12.
class TPDFFont {
 public:
  std::uint8_t Face;
  std::int32_t Size;
};

class TPrintPDF : public TComponent {
 public:
  explicit TPrintPDF(TComponent* AOwner);
  // Also removes the temporary image files of a document left unfinished.
  ~TPrintPDF() override;

  // Starts a new document, forgetting everything drawn before. The
  // document information (TITLE, Author, ...) and the date are taken now.
  void BeginDoc();
  // Finishes the document and saves it to FileName, replacing an earlier
  // file in one step. The temporary image files are removed whether or
  // not that succeeds. Raises EInvalidOperation when no document was begun
  // (or it was already ended), EFOpenError when a temporary image file
  // cannot be read, EFCreateError(FileName) or EWriteError when the save
  // fails; the earlier file is then kept whole. A failed EndDoc ends the
  // document all the same.
  void EndDoc();
  // Ends the page being drawn and starts the next one; later drawing calls
  // go onto it. The pictures are numbered across the whole document and
  // share one resource dictionary. The finished page goes out to the file
  // at once, so that a document of many pages is never all in memory; it
  // replaces the file at FileName only when EndDoc succeeds. Raises
  // EInvalidOperation outside a document, and EFCreateError(FileName),
  // EFOpenError or EWriteError when the page cannot be written out.
  void NewPage();

  void DrawLine(int X1, int Y1, int X2, int Y2);
  // The four sides, each stroked as a line of its own.
  void DrawRectangle(int X1, int Y1, int X2, int Y2);
  // Text in the current Font, its baseline starting at (X, Y). Text is in
  // CodePage. A text of plain ASCII, or in code page 1252, goes into the
  // page as its bytes in the standard font, and so does UTF-8 (code page
  // 65001) that code page 1252 holds, as its code page 1252 bytes. Any
  // other is drawn in an embedded installed font that has its letters,
  // shaped, at the same size and weight (see TFontEmbedder), the one
  // ChooseFontsFor chose where it did; when no installed font has them
  // all, its bytes go in as they are.
  void TextOut(int X, int Y, const std::string& Text);
  // The width in points of Text as TextOut would draw it now, in the
  // current Font and CodePage: in an embedded font the advance of the
  // shaped text; in a standard font the sum of its bytes' widths, the same
  // on every system (the page neither kerns nor spaces them). A Face
  // outside the font table measures 0.
  double TextWidth(const std::string& Text) const;
  // The width of Text, when it is plain ASCII, in thousandths of the
  // current Font's size: TextWidth(Text) is exactly this times Size / 1000,
  // and the widths of a text's pieces add up to its own (what wrapping
  // makes use of). None for any other text, which an embedded font may
  // shape differently when cut.
  std::optional<long long> AsciiThousandths(std::string_view Text) const;
  // Whether TextOut would draw Text in an embedded font now, rather than
  // as its bytes in a standard font.
  bool DrawsInEmbeddedFont(const std::string& Text) const;
  // Chooses the installed fonts TextOut draws Texts in (in CodePage, in the
  // current Font) where they need one: one face for all of them where an
  // installed face has all their letters, so that they share one
  // typeface; otherwise each text the first face that has its own. False
  // when a text needs a font that no installed face has the letters for.
  // Holds until the document ends; call it after BeginDoc.
  bool ChooseFontsFor(const std::vector<std::string>& Texts);
  // Places the picture with its top-left corner at (X, Y), sized by the
  // screen's pixels per inch. A picture that is not 24-bit is converted to
  // 24 bits in place. A picture an earlier page of the document already
  // shows is not written again: the page refers to that one. The picture
  // waits in a temporary file until the document is finished (see
  // TImageTempFiles). Raises EFCreateError("~tmpim<k>") when that cannot
  // be created, with the temporary folder's path when the current
  // directory cannot be written either.
  void Draw(int X, int Y, TBitmap& Image);
  // The size Draw gives a picture of Width x Height pixels, from the page's
  // size and the screen's pixels per inch now: the share of the page width
  // that the picture's width on the screen takes of 8 inches, and of the
  // page height that its height takes of 10.625 inches.
  TPlacedSize PlacedSize(int Width, int Height) const;

  int PageWidth() const { return FPageWidth; }
  void SetPageWidth(int Value) { FPageWidth = Value; }
  int PageHeight() const { return FPageHeight; }
  void SetPageHeight(int Value) { FPageHeight = Value; }
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& Value) { FFileName = Value; }
  const std::string& TITLE() const { return FTITLE; }
  void SetTITLE(const std::string& Value) { FTITLE = Value; }
  // The pages of the document so far: 1 after BeginDoc, one more for each
  // NewPage.
  int PageNumber() const { return FPageNumber; }
  TPDFFont& Font() { return *FFont; }
  const TPDFFont& Font() const { return *FFont; }
  int LineWidth() const { return FLineWidth; }
  void SetLineWidth(int Value) { FLineWidth = Value; }
  const std::string& Author() const { return FAuthor; }
  void SetAuthor(const std::string& Value) { FAuthor = Value; }
  const std::string& Creator() const { return FCreator; }
  void SetCreator(const std::string& Value) { FCreator = Value; }
  const std::string& Keywords() const { return FKeywords; }
  void SetKeywords(const std::string& Value) { FKeywords = Value; }
  const std::string& Subject() const { return FSubject; }
  void SetSubject(const std::string& Value) { FSubject = Value; }
  const std::string& Producer() const { return FProducer; }
  void SetProducer(const std::string& Value) { FProducer = Value; }
  // The code page of TextOut's texts, as Windows numbers them (1252, 1250,
  // 1251, 932 ...); 1252 until set. Read at every TextOut.
  int CodePage() const { return FCodePage; }
  void SetCodePage(int Value) { FCodePage = Value; }
  // Kept for callers that set it; streams are never compressed.
  bool Compress() const { return FCompress; }
  void SetCompress(bool Value) { FCompress = Value; }

 private:
  // The objects of a document page, the numbers taken as they are known:
  // the content stream and its length when the page begins, the page
  // itself at EndDoc.
  struct TPageObjects {
    int Content = 0;
    int Length = 0;
    int Page = 0;
  };

  void WriteInfo();
  void BeginContent();
  void EndContent();
  void WriteOutlines();
  void WriteFonts();
  void WriteFont(const char* BaseFont);
  void WritePages();
  void WriteResources();
  // Numbers for the pictures placed since the last were numbered.
  void ReserveImageObjects();
  // The pictures numbered and not yet written, in order.
  void WriteImageObjects();
  void WriteImageObject(int Number);
  void WritePage(const TPageObjects& Page);
  void WriteCatalog();
  void DrawImage(int X, int Y, TBitmap& Image);
  // The picture in FPixels, Width x Height, as picture FImageCount.
  void WriteImageTempFile(int Width, int Height);
  void DeleteImageTempFiles();

  // The document so far: its bytes, and the numbers and offsets of its
  // objects.
  TObjectTable FObjects;
  int FPageWidth = 612;
  int FPageHeight = 792;
  std::string FFileName;
  std::string FTITLE;
  int FPageNumber = 0;
  std::unique_ptr<TPDFFont> FFont;
  int FLineWidth = 1;
  std::string FAuthor = "Pagewright";
  std::string FCreator = "Pagewright";
  std::string FKeywords;
  std::string FSubject;
  std::string FProducer = "Pagewright";
  bool FCompress = false;
  int FCodePage = 1252;
  int FInfoObject = 0;
  int FPagesObject = 0;
  int FResourcesObject = 0;
  int FOutlinesObject = 0;
  int FCatalogObject = 0;
  int FFontCount = 0;
  int FImageCount = 0;
  std::vector<int> FFontObjects;
  TPDFBuffer FPixels;
  TPDFBuffer FImageObject;
  TPDFBuffer FContent;
  // Each page's objects, the first page's first.
  std::vector<TPageObjects> FPages;
  // The object of each picture numbered so far, the first picture's first.
  // A page's pictures are numbered and written when the next page starts,
  // the last page's after the resources.
  std::vector<int> FImageObjects;
  int FImagesWritten = 0;
  TRepeatedPictures FRepeatedPictures;
  // The fonts the texts outside code page 1252 are drawn in.
  TFontEmbedder FFontEmbedder;

  // Between BeginDoc and EndDoc.
  bool FDocumentOpen = false;
  // The file a document of several pages is written into as its pages are
  // finished; none for a document still all in FObjects.
  std::unique_ptr<TAtomicFile> FFile;
  // The temporary image files this writer made and has not yet removed,
  // and their total size.
  TImageTempFiles FImageFiles;
  std::size_t FImageBytes = 0;
};
