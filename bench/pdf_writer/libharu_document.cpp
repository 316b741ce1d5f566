/*
 * Makes the shared calendar page into an uncompressed PDF with libharu. DrawCalendarPage gives
 * coordinates from the top-left corner, and LibharuTarget turns them into PDF coordinates, which
 * start at the bottom-left. The document handle owns the page, font and images, so the target is
 * of use only until HPDF_Free.
 */
#include <hpdf.h>

#include <stdexcept>

#include "bench/pdf_writer/calendar_page.h"
#include "bench/pdf_writer/documents.h"

namespace {

// The same page through libharu's calls: each side of a rectangle stroked
// by itself, each text a text object of its own, each tile a new image
// object placed at the size the writer gives it on a 96 dpi screen.
class LibharuTarget {
 public:
  LibharuTarget(HPDF_Doc Pdf, HPDF_Page Page, const std::vector<std::uint8_t>& RgbTile, int TileWidth,
                int TileHeight)
      : FPdf(Pdf), FPage(Page), FFont(HPDF_GetFont(Pdf, "Helvetica-Bold", "WinAnsiEncoding")),
        FRgbTile(RgbTile), FTileWidth(TileWidth), FTileHeight(TileHeight) {}

  // Only remembers the size; Text hands it to libharu inside each text object.
  void FontSize(int Points) { FFontSize = Points; }
  void Rectangle(int X1, int Y1, int X2, int Y2) {
    Line(X1, Y1, X1, Y2);
    Line(X1, Y2, X2, Y2);
    Line(X2, Y2, X2, Y1);
    Line(X2, Y1, X1, Y1);
  }
  void Text(int X, int Y, const std::string& Text) {
    HPDF_Page_BeginText(FPage);
    HPDF_Page_SetFontAndSize(FPage, FFont, static_cast<HPDF_REAL>(FFontSize));
    // The title's baseline, 50 points from the top, becomes 612 - 50 = 562 from the bottom.
    HPDF_Page_TextOut(FPage, static_cast<HPDF_REAL>(X), static_cast<HPDF_REAL>(CalendarPageHeight - Y), Text.c_str());
    HPDF_Page_EndText(FPage);
  }
  // The bitmap argument is ignored, as the pixels come from FRgbTile, which must hold width *
  // height * 3 bytes: 105 * 137 * 3 = 43155 for the weekend tile.
  void Picture(int X, int Y, TBitmap&) {
    const HPDF_Image image = HPDF_LoadRawImageFromMem(FPdf, FRgbTile.data(), static_cast<HPDF_UINT>(FTileWidth),
                                                      static_cast<HPDF_UINT>(FTileHeight), HPDF_CS_DEVICE_RGB, 8);
    constexpr int width = 108, height = 82;
    // libharu places an image by its lower-left corner, so the height is subtracted as well: the
    // first tile, at Y 101, goes to 612 - 101 - 82 = 429.
    HPDF_Page_DrawImage(FPage, image, static_cast<HPDF_REAL>(X),
                        static_cast<HPDF_REAL>(CalendarPageHeight - Y - height), width, height);
  }

 private:
  void Line(int X1, int Y1, int X2, int Y2) {
    HPDF_Page_SetLineWidth(FPage, 1);
    HPDF_Page_MoveTo(FPage, static_cast<HPDF_REAL>(X1), static_cast<HPDF_REAL>(CalendarPageHeight - Y1));
    HPDF_Page_LineTo(FPage, static_cast<HPDF_REAL>(X2), static_cast<HPDF_REAL>(CalendarPageHeight - Y2));
    HPDF_Page_Stroke(FPage);
  }

  HPDF_Doc FPdf;
  HPDF_Page FPage;
  HPDF_Font FFont;
  // A reference, not a copy: the caller's bytes must outlive the target.
  const std::vector<std::uint8_t>& FRgbTile;
  int FTileWidth;
  int FTileHeight;
  int FFontSize = 12;
};

}  // namespace

void MakeDocumentWithLibharu(const std::string& Path, const std::vector<std::uint8_t>& RgbTile, int TileWidth,
                             int TileHeight) {
  const HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
  if (pdf == nullptr) throw std::runtime_error("libharu: HPDF_New failed");
  HPDF_SetCompressionMode(pdf, HPDF_COMP_NONE);
  HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, "Calendar by Dayloom");
  HPDF_SetInfoAttr(pdf, HPDF_INFO_AUTHOR, "Dayloom, [https://example.org/dayloom]");
  HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, "Dayloom");
  HPDF_SetInfoAttr(pdf, HPDF_INFO_PRODUCER, "Norvane");
  const HPDF_Page page = HPDF_AddPage(pdf);
  HPDF_Page_SetWidth(page, CalendarPageWidth);
  HPDF_Page_SetHeight(page, CalendarPageHeight);
  // Fills the tile parameter of DrawCalendarPage; Picture never looks at it.
  TBitmap unused;
  LibharuTarget target(pdf, page, RgbTile, TileWidth, TileHeight);
  DrawCalendarPage(target, unused);
  // The result is kept so that the document is freed before a failure is thrown.
  const HPDF_STATUS saved = HPDF_SaveToFile(pdf, Path.c_str());
  HPDF_Free(pdf);
  if (saved != HPDF_OK) throw std::runtime_error("libharu: cannot save " + Path);
}
