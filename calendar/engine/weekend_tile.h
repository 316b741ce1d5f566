#pragma once
// The weekend tile sized for the page it is drawn on. The writer sizes a
// picture by its pixels and the screen's pixels per inch, so a tile made
// for 96 pixels per inch would spill past its cell on a coarser screen and
// leave patches on a denser one.

#include <optional>

#include "pdf/pdfwriter.h"
#include "platform/bitmap.h"

// Nothing when the writer places Tile over one cell of CellWidth x
// CellHeight points already, within a point and not past it, as the
// 105 x 137 tile is at 96 pixels per inch on a Letter page. Otherwise a copy
// of Tile with as many pixels as can be placed without passing the cell,
// which comes within a point of it wherever the screen's pixels are fine
// enough.
std::optional<TBitmap> TileFittedToCell(const TBitmap& Tile, const TPrintPDF& Writer, int CellWidth,
                                        int CellHeight);
