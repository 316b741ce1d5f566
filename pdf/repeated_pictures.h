#pragma once
// The pictures of a document's earlier pages, by their pixels, so that a
// later page that shows one again (a year of weekend tiles) refers to the
// picture already in the document instead of carrying its bytes once more.
// A page's own pictures are not shared among themselves: a one-page
// document keeps a picture object for every Draw.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TRepeatedPictures {
 public:
  // The number of a picture of an earlier page than Page with these
  // pixels, or 0 when there is none.
  int EarlierCopy(int Width, int Height, std::string_view Pixels, int Page) const;
  // Records picture Number, drawn on Page, for the pages after it. Only
  // the first picture of each size on a page is kept, and only the first
  // few of a document: a page of one size of picture nearly always shows
  // one picture again (the weekend tiles), and keeping one costs no
  // comparison of pixels while the page is drawn.
  void Remember(int Width, int Height, std::string_view Pixels, int Number, int Page);
  void Clear() { FPictures.clear(); }

 private:
  struct TPicture {
    int Width;
    int Height;
    std::string Pixels;
    int Number;
    int Page;
  };

  static constexpr std::size_t MaxPictures = 16;
  std::vector<TPicture> FPictures;
};
