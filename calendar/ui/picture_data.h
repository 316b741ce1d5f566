#pragma once
// The pixels of the window's pictures, drawn at build time
// (packaging/pictures.cmake) and compiled into the program.

#include <vector>

struct TPictureData {
  const unsigned char* Pixels;  // rows from the top, no fill between them
  int Width;
  int Height;
};

// The banner: red, green, blue for each pixel.
extern const TPictureData BannerPicture;

// The program's icon at each size it was drawn in: red, green, blue, alpha.
extern const std::vector<TPictureData> IconPictures;
