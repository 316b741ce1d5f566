#pragma once
// One calendar page made into a PDF file at Path, by this program's
// writer, by libharu or by cairo. Each call is a whole document.

#include <cstdint>
#include <string>
#include <vector>

#include "bench/pdf_writer/calendar_page.h"
#include "platform/bitmap.h"

// Texts in CodePage; the Polish page's names in code page 1250 are drawn
// in an embedded font.
void MakeDocumentWithTPrintPDF(const std::string& Path, TBitmap& Tile,
                               const TCalendarPageTexts& Texts = EnglishPageTexts(), int CodePage = 1252);

// The same page made by the calendar's page function, WritePdfCalendar.
void MakeDocumentWithWritePdfCalendar(const std::string& Path, TBitmap& Tile);

// Twelve such pages, May 2024 to April 2025, in one document by the same
// function; at most twelve times the one page's time is the goal.
void MakeYearWithWritePdfCalendar(const std::string& Path, TBitmap& Tile);

// The same page with 200 events of May 2024 on its days (timed ones of
// several lengths, some too long for their cell, a few all-day ones over
// three days; the busiest days end with "+N", the rest at the page's
// foot); at most three times
// the blank page's time is the goal.
void MakeMonthOfEventsWithWritePdfCalendar(const std::string& Path, TBitmap& Tile);

// libharu takes its pictures as packed red-green-blue bytes; they are made
// once beforehand, so this side does less work than the writer, which
// reorders the bitmap's pixels on every Draw.
void MakeDocumentWithLibharu(const std::string& Path, const std::vector<std::uint8_t>& RgbTile, int TileWidth,
                             int TileHeight);

// The same page through cairo's PDF surface (cairo's defaults: streams
// compressed, the tile embedded once), its texts (UTF-8) in the font file
// FontPath at the same sizes; cairo embeds a subset of it. The font is
// loaded once per process, as the writer's are.
void MakeDocumentWithCairo(const std::string& Path, const TCalendarPageTexts& Utf8Texts, const std::string& FontPath);
