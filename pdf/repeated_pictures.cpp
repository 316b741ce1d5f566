#include "pdf/repeated_pictures.h"

const TRepeatedPictures::TPicture* TRepeatedPictures::Find(int Width, int Height, std::string_view Pixels) const {
  for (const TPicture& picture : FPictures)
    if (picture.Width == Width && picture.Height == Height && picture.Pixels == Pixels) return &picture;
  return nullptr;
}

int TRepeatedPictures::EarlierCopy(int Width, int Height, std::string_view Pixels, int Page) const {
  const TPicture* picture = Find(Width, Height, Pixels);
  return picture != nullptr && picture->Page < Page ? picture->Number : 0;
}

void TRepeatedPictures::Remember(int Width, int Height, std::string_view Pixels, int Number, int Page) {
  if (FPictures.size() >= MaxPictures || Find(Width, Height, Pixels) != nullptr) return;
  FPictures.push_back({Width, Height, std::string(Pixels), Number, Page});
}
