#pragma once
// One calendar page made into a PDF file at Path, by this program's
// writer or by libharu. Each call is a whole document.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"

void MakeDocumentWithTPrintPDF(const std::string& Path, TBitmap& Tile);

// The same page made by the calendar's page function, WritePdfCalendar.
void MakeDocumentWithWritePdfCalendar(const std::string& Path, TBitmap& Tile);

// Twelve such pages, May 2024 to April 2025, in one document by the same
// function; at most twelve times the one page's time is the goal.
void MakeYearWithWritePdfCalendar(const std::string& Path, TBitmap& Tile);

// libharu takes its pictures as packed red-green-blue bytes; they are made
// once beforehand, so this side does less work than the writer, which
// reorders the bitmap's pixels on every Draw.
void MakeDocumentWithLibharu(const std::string& Path, const std::vector<std::uint8_t>& RgbTile, int TileWidth,
                             int TileHeight);
