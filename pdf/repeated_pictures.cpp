/*
 * Keeps copies of placed pictures' pixels and finds a match by a linear search.
 */
#include "pdf/repeated_pictures.h"

#include <algorithm>

int TRepeatedPictures::EarlierCopy(int Width, int Height, std::string_view Pixels, int Page) const {
  // Page and size are tested first, so pixels are compared only for equal sizes.
  for (const TPicture& picture : FPictures)
    if (picture.Page < Page && picture.Width == Width && picture.Height == Height && picture.Pixels == Pixels)
      return picture.Number;
  return 0;
}

void TRepeatedPictures::Remember(int Width, int Height, std::string_view Pixels, int Number, int Page) {
  const bool sizeKept = std::any_of(FPictures.begin(), FPictures.end(), [&](const TPicture& Picture) {
    return Picture.Page == Page && Picture.Width == Width && Picture.Height == Height;
  });
  // With 16 pictures held, new ones are dropped and none is replaced until Clear.
  if (sizeKept || FPictures.size() >= MaxPictures) return;
  FPictures.push_back({Width, Height, std::string(Pixels), Number, Page});
}
