#include "calendar/engine/weekend_tile.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// The most pixels whose placed size, by Placed, does not pass Limit
// points; at least one. Placed never shrinks as the pixels grow.
int MostPixelsWithin(int Limit, int Guess, const std::function<int(int Pixels)>& Placed) {
  int pixels = std::max(1, Guess);
  while (pixels > 1 && Placed(pixels) > Limit) --pixels;
  while (Placed(pixels + 1) <= Limit) ++pixels;
  return pixels;
}

// Tile stretched or shrunk to Width x Height pixels, each taking the pixel
// of the original that it covers.
TBitmap Resampled(const TBitmap& Tile, int Width, int Height) {
  TBitmap copy(Width, Height, Tile.PixelFormat());
  const int bytes = Tile.BytesPerPixel();
  for (int y = 0; y < Height; ++y) {
    const std::uint8_t* source = Tile.ScanLine(static_cast<int>(static_cast<long long>(y) * Tile.Height() / Height));
    std::uint8_t* target = copy.ScanLine(y);
    for (int x = 0; x < Width; ++x)
      std::memcpy(target + x * bytes, source + static_cast<long long>(x) * Tile.Width() / Width * bytes, bytes);
  }
  return copy;
}

}  // namespace

std::optional<TBitmap> TileFittedToCell(const TBitmap& Tile, const TPrintPDF& Writer, int CellWidth,
                                        int CellHeight) {
  if (Tile.Width() <= 0 || Tile.Height() <= 0) return std::nullopt;
  const TPlacedSize placed = Writer.PlacedSize(Tile.Width(), Tile.Height());
  const auto covers = [](int Placed, int Cell) { return Placed <= Cell && Placed >= Cell - 1; };
  if (covers(placed.Width, CellWidth) && covers(placed.Height, CellHeight)) return std::nullopt;
  // A first guess from the tile's own scale, then exact steps by the
  // writer's rule.
  const int width = MostPixelsWithin(
      CellWidth, static_cast<int>(static_cast<long long>(Tile.Width()) * CellWidth / std::max(1, placed.Width)),
      [&](int Pixels) { return Writer.PlacedSize(Pixels, 1).Width; });
  const int height = MostPixelsWithin(
      CellHeight, static_cast<int>(static_cast<long long>(Tile.Height()) * CellHeight / std::max(1, placed.Height)),
      [&](int Pixels) { return Writer.PlacedSize(1, Pixels).Height; });
  return Resampled(Tile, width, height);
}
