/*
 * Makes the shared calendar page into a PDF with cairo. MakeDocumentWithCairo sets up the surface,
 * metadata, colour, line width and font, then DrawCalendarPage drives CairoTarget, which turns
 * each drawing call into cairo calls. The font faces and the tile are static and carried over from
 * one document to the next, while the surface and its context belong to a single call.
 */
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <stdexcept>

#include "bench/pdf_writer/calendar_page.h"
#include "bench/pdf_writer/documents.h"

namespace {

// The font file as a cairo font face, made on first use and kept.
cairo_font_face_t* FontFace(const std::string& Path) {
  static FT_Library library = nullptr;
  static std::map<std::string, cairo_font_face_t*> faces;
  if (library == nullptr && FT_Init_FreeType(&library) != 0) throw std::runtime_error("cairo: no FreeType");
  cairo_font_face_t*& face = faces[Path];
  // A failed load leaves a null entry in the map, so the next call with the same path tries again.
  if (face == nullptr) {
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library, Path.c_str(), 0, &ftFace) != 0) throw std::runtime_error("cairo: cannot load " + Path);
    // Cairo uses ftFace without owning it, so ftFace must stay open as long as the cached face is
    // in use.
    face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
  }
  return face;
}

// The grey weekend tile, 105 x 137, made once.
cairo_surface_t* Tile() {
  static cairo_surface_t* tile = [] {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 105, 137);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 192 / 255.0, 192 / 255.0, 192 / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return surface;
  }();
  return tile;
}

// Each side of a rectangle stroked by itself, each text shown at its
// baseline start, each tile painted scaled to 108 x 82 points.
class CairoTarget {
 public:
  explicit CairoTarget(cairo_t* Cairo) : FCairo(Cairo) {}

  void FontSize(int Points) { cairo_set_font_size(FCairo, Points); }
  void Rectangle(int X1, int Y1, int X2, int Y2) {
    Line(X1, Y1, X1, Y2);
    Line(X1, Y2, X2, Y2);
    Line(X2, Y2, X2, Y1);
    Line(X2, Y1, X1, Y1);
  }
  void Text(int X, int Y, const std::string& Text) {
    // Cairo's y grows downward, as the page's coordinates do, so Y needs no flipping here.
    cairo_move_to(FCairo, X, Y);
    cairo_show_text(FCairo, Text.c_str());
  }
  void Picture(int X, int Y, cairo_surface_t* Tile) {
    cairo_save(FCairo);
    // Moving before scaling keeps X and Y in points; in the other order they would be scaled too.
    // A width of 105 pixels then covers 105 * 108 / 105 = 108 points.
    cairo_translate(FCairo, X, Y);
    cairo_scale(FCairo, 108.0 / 105, 82.0 / 137);
    cairo_set_source_surface(FCairo, Tile, 0, 0);
    cairo_paint(FCairo);
    // Undoes the scale and the tile source, so the lines and texts that follow are black and full
    // size again.
    cairo_restore(FCairo);
  }

 private:
  void Line(int X1, int Y1, int X2, int Y2) {
    cairo_move_to(FCairo, X1, Y1);
    cairo_line_to(FCairo, X2, Y2);
    cairo_stroke(FCairo);
  }

  cairo_t* FCairo;
};

}  // namespace

void MakeDocumentWithCairo(const std::string& Path, const TCalendarPageTexts& Utf8Texts, const std::string& FontPath) {
  cairo_surface_t* surface = cairo_pdf_surface_create(Path.c_str(), CalendarPageWidth, CalendarPageHeight);
  cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_4);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Calendar by Dayloom");
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, "Dayloom, [https://example.org/dayloom]");
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Dayloom");
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1);
  cairo_set_font_face(cr, FontFace(FontPath));
  cairo_surface_t* tile = Tile();
  CairoTarget target(cr);
  DrawCalendarPage(target, tile, Utf8Texts);
  cairo_destroy(cr);
  // Finishing completes the file, so write errors show in the status, which must be read before
  // the surface is destroyed.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo: cannot write " + Path);
}
