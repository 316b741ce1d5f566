// Pictures: their placing on the page, their image objects and the
// temporary files they wait in.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/screen.h"
#include "tests/pdf/pdf_test_support.h"

namespace {

using namespace std::string_literals;
using pdf_testing::MakePicture;
using pdf_testing::WriterTest;
using testing_support::FileExists;
using testing_support::Grey;
using testing_support::Lines;
using testing_support::ObjectText;
using testing_support::ReadFile;
using testing_support::WriteFile;

using ImageTest = WriterTest;

// The bytes of the picture's stream in an image object.
std::string StreamData(const std::string& Object) {
  // The marker "stream\r\n" is 8 bytes, so the data begins 8 past it. The first match is the right
  // one because the dictionary ahead of the data does not contain that text. An object without a
  // stream breaks this: find gives npos, and npos + 8 wraps round to 7.
  const std::size_t start = Object.find("stream\r\n") + 8;
  // The end is searched from the back because the pixel bytes may take any value, and could spell
  // the closing marker themselves.
  return Object.substr(start, Object.rfind("\r\nendstream\r\n") - start);
}

// The placed size follows from the page size and the screen's pixels per
// inch, truncated after an extended-precision product.
TEST_F(ImageTest, PlacingFollowsPageSizeAndScreenResolution) {
  // X and Y are the top left corner measured from the top of the page, while the matrix wants the
  // bottom edge measured from the foot. Its last number is therefore page height - Y - placed
  // height. In the first case the height is 137 x 0.6 = 82.2, cut to 82, and 612 - 100 - 82 = 430.
  // With a negative position, 612 - 700 - 1 = -89: nothing is clipped to the page.
  struct Case {
    const char* Name;
    int Width, Height, PageWidth, PageHeight, DpiX, DpiY, X, Y;
    const char* Matrix;
  };
  const Case cases[] = {
      {"weekend tile at 96", 105, 137, 792, 612, 96, 96, 18, 100, "108 0 0 82 18 430 cm"},
      {"weekend tile at 120", 105, 137, 792, 612, 120, 120, 18, 100, "86 0 0 65 18 447 cm"},
      {"weekend tile at 144", 105, 137, 792, 612, 144, 144, 18, 100, "72 0 0 54 18 458 cm"},
      {"portrait page, tile one point low", 105, 137, 612, 792, 96, 96, 666, 101, "83 0 0 106 666 585 cm"},
      {"across and down read apart", 105, 137, 792, 612, 144, 96, 0, 0, "72 0 0 82 0 530 cm"},
      {"5 pixels high: 5 x 0.6 is just below 3", 1, 5, 792, 612, 96, 96, 0, 0, "1 0 0 2 0 610 cm"},
      {"10 pixels high: just below 6", 1, 10, 792, 612, 96, 96, 0, 0, "1 0 0 5 0 607 cm"},
      {"1 pixel high: height 0", 1, 1, 792, 612, 96, 96, 3, 4, "1 0 0 0 3 608 cm"},
      {"negative position", 2, 2, 792, 612, 96, 96, -7, 700, "2 0 0 1 -7 -89 cm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Draw asks this source while it places the picture, so it has to be set before the content is
    // made.
    SetScreenResolutionSource([&c] { return ScreenResolution{c.DpiX, c.DpiY}; });
    TBitmap picture = MakePicture(c.Width, c.Height, Grey);
    EXPECT_EQ(ContentLines([&](TPrintPDF& w) {
                w.SetPageWidth(c.PageWidth);
                w.SetPageHeight(c.PageHeight);
                w.Draw(c.X, c.Y, picture);
              }),
              (std::vector<std::string>{"q", c.Matrix, "/Im1 Do", "Q"}));
  }
}

TEST_F(ImageTest, TheResolutionIsReadAtEveryDraw) {
  TBitmap tile = MakePicture(105, 137, Grey);
  const auto lines = ContentLines([&](TPrintPDF& w) {
    w.SetPageWidth(792);
    w.SetPageHeight(612);
    w.Draw(0, 0, tile);
    // Changed between the two draws of one document, so a writer that kept the resolution from
    // BeginDoc or from the first Draw would repeat the first matrix.
    SetScreenResolutionSource([] { return ScreenResolution{120, 120}; });
    w.Draw(0, 0, tile);
  });
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "108 0 0 82 0 530 cm");
  EXPECT_EQ(lines[5], "86 0 0 65 0 547 cm");
  EXPECT_EQ(lines[6], "/Im2 Do");
}

TEST_F(ImageTest, AnImageObjectReadsLineByLine) {
  // One red and one blue pixel: swapped channels or a reversed row would show in the six data
  // bytes.
  TBitmap picture = MakePicture(2, 1, [](int x, int) {
    return x == 0 ? std::array<std::uint8_t, 3>{255, 0, 0} : std::array<std::uint8_t, 3>{0, 0, 255};
  });
  const std::string pdf = MakeDocument([&](TPrintPDF& w) { w.Draw(0, 0, picture); });
  EXPECT_EQ(ObjectText(pdf, 21),
            "21 0 obj\r\n<< /Type /XObject\r\n/Subtype /Image\r\n/Width 2\r\n/Height 1\r\n"
            "/ColorSpace /DeviceRGB\r\n/BitsPerComponent 8\r\n/Length 6\r\n/Name /Im1\r\n>>\r\nstream\r\n"
            "\xff\x00\x00\x00\x00\xff\r\nendstream\r\nendobj\r\n"s);
}

// Rows top first, pixels red-green-blue, rows packed although the
// picture's own rows are filled to four bytes.
TEST_F(ImageTest, PixelBytesAreRedGreenBlueWithoutRowFill) {
  struct Case {
    const char* Name;
    int Width, Height;
    TPixelFormat Format;
  };
  const Case cases[] = {
      {"1 x 1", 1, 1, TPixelFormat::pf24bit},
      {"3 x 2, rows filled to 12 bytes", 3, 2, TPixelFormat::pf24bit},
      {"weekend tile: /Length 43155, rows of 315 bytes", 105, 137, TPixelFormat::pf24bit},
      {"odd widths take every path", 37, 3, TPixelFormat::pf24bit},
      {"32-bit picture", 5, 4, TPixelFormat::pf32bit},
  };
  // The three channels follow x, y and their sum, so swapped channels, exchanged axes or a shifted
  // row change the bytes. The casts wrap on the large tile: x = 104 gives 729, stored as 217.
  const auto colour = [](int x, int y) {
    return std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(x * 7 + 1), static_cast<std::uint8_t>(y * 13 + 2),
                                       static_cast<std::uint8_t>(x + y + 200)};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap picture = MakePicture(c.Width, c.Height, colour, c.Format);
    std::string expected;
    for (int y = 0; y < c.Height; ++y)
      for (int x = 0; x < c.Width; ++x)
        for (std::uint8_t byte : colour(x, y)) expected += static_cast<char>(byte);

    const std::string object = ObjectText(MakeDocument([&](TPrintPDF& w) { w.Draw(0, 0, picture); }), 21);

    EXPECT_EQ(Lines(object)[7], "/Length " + std::to_string(c.Width * c.Height * 3));
    EXPECT_EQ(StreamData(object), expected);
    // Draw changes the caller's own bitmap, so the 32-bit picture is a 24-bit one afterwards.
    EXPECT_EQ(picture.PixelFormat(), TPixelFormat::pf24bit) << "converted in place";
  }
}

// Every Draw makes an image object and a file of its own, even for the
// same picture; EndDoc takes them in and removes the files.
TEST_F(ImageTest, TheSamePictureTwiceMakesTwoObjectsAndTwoFiles) {
  TBitmap tile = MakePicture(4, 3, Grey);
  auto writer = NewWriter();
  writer->BeginDoc();
  writer->Draw(0, 0, tile);
  writer->Draw(100, 0, tile);

  // Read before EndDoc, which removes the files. A file holds the dictionary and the pixels, 4 x 3
  // x 3 = 36 bytes, but neither the obj line nor endstream, since the object number is not in it.
  const std::string first = ReadFile("~tmpim1");
  EXPECT_EQ(first,
            "<< /Type /XObject\r\n/Subtype /Image\r\n/Width 4\r\n/Height 3\r\n/ColorSpace /DeviceRGB\r\n"
            "/BitsPerComponent 8\r\n/Length 36\r\n/Name /Im1\r\n>>\r\nstream\r\n" +
                std::string(36, '\xc0'));
  const std::string second = ReadFile("~tmpim2");
  EXPECT_EQ(second.substr(second.size() - 36), std::string(36, '\xc0'));
  EXPECT_NE(second.find("/Name /Im2\r\n"), std::string::npos);
#ifndef _WIN32
  struct stat status{};
  ASSERT_EQ(stat("~tmpim1", &status), 0);
  // The mask drops the file type bits; what remains must be read and write for the owner and
  // nothing for others.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
#endif

  writer->EndDoc();
  EXPECT_FALSE(FileExists("~tmpim1"));
  EXPECT_FALSE(FileExists("~tmpim2"));
  const std::string pdf = ReadFile(Output());
  EXPECT_NE(ObjectText(pdf, 21).find("/Name /Im1\r\n"), std::string::npos);
  EXPECT_NE(ObjectText(pdf, 22).find("/Name /Im2\r\n"), std::string::npos);
}

TEST_F(ImageTest, AStaleTemporaryFileIsOverwrittenWhole) {
  // Far longer than the new file, so writing over it without truncating would leave a tail of z, a
  // letter the dictionary does not contain.
  WriteFile("~tmpim1", std::string(100000, 'z'));
  TBitmap tile = MakePicture(2, 2, Grey);
  auto writer = NewWriter();
  writer->BeginDoc();
  writer->Draw(0, 0, tile);
  const std::string file = ReadFile("~tmpim1");
  EXPECT_EQ(file.find('z'), std::string::npos);
  // 138 bytes up to and including the stream line, then 2 x 2 x 3 = 12 bytes of pixels.
  EXPECT_EQ(file.size(), 138u + 12u);
  writer->EndDoc();
  EXPECT_FALSE(FileExists("~tmpim1"));
}

// A writer freed, or begun again, with its document unfinished takes its
// pictures' files away too.
TEST_F(ImageTest, AnUnfinishedDocumentLeavesNoTemporaryFiles) {
  TBitmap tile = MakePicture(2, 2, Grey);
  {
    auto writer = NewWriter();
    writer->BeginDoc();
    writer->Draw(0, 0, tile);
    writer->Draw(0, 0, tile);
    EXPECT_TRUE(FileExists("~tmpim2"));
  }
  EXPECT_FALSE(FileExists("~tmpim1"));
  EXPECT_FALSE(FileExists("~tmpim2"));

  auto writer = NewWriter();
  writer->BeginDoc();
  writer->Draw(0, 0, tile);
  writer->Draw(0, 0, tile);
  writer->BeginDoc();
  // Only the second file shows the clean-up lasting, because the next Draw counts from 1 again and
  // makes ~tmpim1 anew.
  EXPECT_FALSE(FileExists("~tmpim2"));
  writer->Draw(0, 0, tile);
  writer->EndDoc();
  EXPECT_FALSE(FileExists("~tmpim1"));
  // A document with one picture has 23 objects, and /Size counts entry 0 as well. Pictures carried
  // over from the abandoned document would raise it.
  EXPECT_NE(ReadFile(Output()).find("<< /Size 24\r\n"), std::string::npos);
}

}  // namespace
