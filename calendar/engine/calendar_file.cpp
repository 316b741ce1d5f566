/*
 * Chooses the writer for the requested format: HTML goes straight to WriteHtmlCalendar, while a
 * PDF also needs the tile, the title measure and the owner from CalendarLook.
 */
#include "calendar/engine/calendar_file.h"

#include "calendar/engine/html_calendar.h"
#include "calendar/engine/product.h"
#include "platform/errors.h"

TBitmap MakeWeekendTile() {
  TBitmap Tile(105, 137);
  Tile.Fill(0xC0, 0xC0, 0xC0);
  return Tile;
}

std::string CalendarFileName(const CalendarRequest& Request) {
  return Request.MakePDF ? "calendar.pdf" : "calendar.html";
}

std::string WriteCalendarFile(const CalendarRequest& Request, const CalendarNames& Names, const CalendarLook& Look,
                              const std::string& Folder, const CalendarOptions& Options) {
  if (!Request.MakePDF) return WriteHtmlCalendar(Request, Names, Look.WeekendColor, Folder, Options);
  // Checked before the writer is called, since the pointer is dereferenced in that call.
  if (Look.WeekendTile == nullptr) throw EInvalidOperation("A PDF calendar needs its weekend tile");
  const std::string FileName = Folder + CalendarFileName(Request);
  const bool namesDrawn = WritePdfCalendar(Request, Names, Look.TitleWidth, *Look.WeekendTile, ProductPageAddress,
                                           FileName, Look.Owner, Options);
  // False does not mean failure: the PDF is written with English names, so this only warns and the
  // path is still returned.
  if (!namesDrawn && Look.Warn)
    Look.Warn("no installed font has the letters of the regional names; the PDF shows the English names");
  return FileName;
}
