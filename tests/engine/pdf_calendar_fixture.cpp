/*
 * Drives WritePdfCalendar with a fixed clock, screen and title width, then picks the written bytes
 * apart by string search instead of a PDF parser. The readers therefore rely on the writer's
 * layout: CR LF line ends, "n 0 obj" on a line of its own, one drawing operator to a line.
 * EmbeddedTexts follows a chain from the font resource named in the content stream to the font
 * object, then to its ToUnicode map, and turns glyph ids back into UTF-8 through that map.
 */
#include "tests/engine/pdf_calendar_fixture.h"

#include <map>

#include "calendar/engine/calendar_file.h"
#include "calendar/engine/pdf_calendar.h"
#include "calendar/engine/product.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "tests/support/pdf_documents.h"

namespace pdf_calendar_testing {

std::vector<std::string> ContentLines(const std::string& Pdf, int Object) {
  return testing_support::Lines(testing_support::StreamOf(Pdf, Object));
}

namespace {

// The text of object Number, from its "obj" line to "endobj".
std::string ObjectBody(const std::string& Pdf, const std::string& Number) {
  // The leading CR LF keeps a search for object 2 from stopping inside "12 0 obj". An unknown or
  // empty Number gives "", which the callers pass on as an empty map.
  const std::size_t start = Pdf.find("\r\n" + Number + " 0 obj\r\n");
  if (start == std::string::npos) return "";
  return Pdf.substr(start, Pdf.find("endobj", start) - start);
}

// The object number of the first reference after Key in Text
// ("/ToUnicode 22 0 R" gives "22").
std::string Reference(const std::string& Text, const std::string& Key) {
  // A key can also occur where no reference follows: "/FE1 " is found in the content line "/FE1 36
  // Tf" too, where "36" is not followed by " 0 R", so the search goes on to the resource entry.
  for (std::size_t at = Text.find(Key); at != std::string::npos; at = Text.find(Key, at + 1)) {
    const std::size_t start = at + Key.size();
    const std::size_t space = Text.find(' ', start);
    if (space != std::string::npos && Text.compare(space, 4, " 0 R") == 0 &&
        Text.find_first_not_of("0123456789", start) == space)
      return Text.substr(start, space - start);
  }
  return "";
}

void AppendUtf8(std::string& Out, char32_t C) {
  if (C < 0x80) {
    Out += static_cast<char>(C);
  } else if (C < 0x800) {
    // U+0144 becomes C5 84: the upper bits, 5, go into the lead byte and the low six, 04, into the
    // second.
    Out += static_cast<char>(0xC0 | C >> 6);
    Out += static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    Out += static_cast<char>(0xE0 | C >> 12);
    Out += static_cast<char>(0x80 | (C >> 6 & 0x3F));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | C >> 18);
    Out += static_cast<char>(0x80 | (C >> 12 & 0x3F));
    Out += static_cast<char>(0x80 | (C >> 6 & 0x3F));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  }
}

// UTF-16BE in hexadecimal as UTF-8.
std::string Utf16HexToUtf8(const std::string& Hex) {
  std::string text;
  for (std::size_t at = 0; at + 4 <= Hex.size(); at += 4) {
    char32_t unit = std::stoul(Hex.substr(at, 4), nullptr, 16);
    if (unit >= 0xD800 && unit < 0xDC00 && at + 8 <= Hex.size()) {
      at += 4;
      // A surrogate pair makes one character: D80C DC00 gives 10000 + (C << 10) + 0 = U+13000.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (std::stoul(Hex.substr(at, 4), nullptr, 16) - 0xDC00);
    }
    AppendUtf8(text, unit);
  }
  return text;
}

// The glyph-to-text map of the embedded font that the page's resources
// name Resource ("FE1").
std::map<std::string, std::string> ToUnicodeMap(const std::string& Pdf, const std::string& Resource) {
  std::map<std::string, std::string> map;
  // The space after the name keeps "/FE1" from matching "/FE10".
  const std::string font = ObjectBody(Pdf, Reference(Pdf, "/" + Resource + " "));
  const std::string cmap = ObjectBody(Pdf, Reference(font, "/ToUnicode "));
  std::size_t at = cmap.find("beginbfchar\r\n");
  // A map may be split into several bfchar blocks, so the outer loop looks for the next one after
  // each "endbfchar".
  while (at != std::string::npos) {
    at = cmap.find("\r\n", at) + 2;
    while (cmap.compare(at, 9, "endbfchar") != 0 && at < cmap.size()) {
      const std::size_t end = cmap.find("\r\n", at);
      const std::string line = cmap.substr(at, end - at);  // <GGGG> <UUUU...>
      const std::size_t space = line.find(' ');
      // For "<0024> <0041>" the space is at 6, so the key is the 4 characters from 1 and the value
      // the 13 - 6 - 3 = 4 from 8. Glyph ids stay text, so their digits must be written alike here
      // and in the content stream.
      map[line.substr(1, space - 2)] = Utf16HexToUtf8(line.substr(space + 2, line.size() - space - 3));
      at = end + 2;
    }
    at = cmap.find("beginbfchar\r\n", at);
  }
  return map;
}

}  // namespace

std::vector<std::string> EmbeddedTexts(const std::string& Pdf) {
  std::vector<std::string> texts;
  std::map<std::string, std::map<std::string, std::string>> maps;
  const std::map<std::string, std::string>* glyphs = nullptr;
  for (const std::string& line : ContentLines(Pdf)) {
    if (line == "BT") {
      // Forgetting the font at each BT keeps a text in a standard font from being read through the
      // last embedded one.
      glyphs = nullptr;
    } else if (line.rfind("/FE", 0) == 0 && line.ends_with(" Tf")) {
      const std::string resource = line.substr(1, line.find(' ') - 1);
      if (!maps.count(resource)) maps[resource] = ToUnicodeMap(Pdf, resource);
      // The pointer stays good when later fonts are added, since std::map does not move its
      // elements.
      glyphs = &maps[resource];
      texts.emplace_back();
    } else if (glyphs != nullptr && line.ends_with("] TJ")) {
      // [<00410042> -12 <0043>] TJ: glyph ids, four hexadecimal digits each.
      for (std::size_t open = line.find('<'); open != std::string::npos; open = line.find('<', open + 1)) {
        const std::size_t close = line.find('>', open);
        for (std::size_t at = open + 1; at + 4 <= close; at += 4) {
          const auto found = glyphs->find(line.substr(at, 4));
          texts.back() += found != glyphs->end() ? found->second : "\xef\xbf\xbd";  // no map: U+FFFD
        }
      }
    }
  }
  return texts;
}

int CountOf(const std::string& Text, const std::string& Needle) {
  int count = 0;
  // Stepping on by one character counts overlapping matches as well.
  for (std::size_t at = Text.find(Needle); at != std::string::npos; at = Text.find(Needle, at + 1)) ++count;
  return count;
}

PdfCalendarTest::PdfCalendarTest() {
  SetClock([] { return LocalDateTime{2024, 9, 1, 12, 0, 0}; });
  SetScreenDpi(96);
}

PdfCalendarTest::~PdfCalendarTest() {
  // Both sources are set through free functions and would outlast the fixture, so they are cleared
  // here.
  SetClock({});
  SetScreenResolutionSource({});
}

void PdfCalendarTest::SetScreenDpi(int Dpi) {
  // Dpi is captured by value because the source is called after this function has returned.
  SetScreenResolutionSource([Dpi] { return ScreenResolution{Dpi, Dpi}; });
}

std::string PdfCalendarTest::MakePage(const CalendarRequest& Request, int TitleWidth, const DayNameTable& DayNames,
                                      const MonthNameTable& MonthNames, const CalendarOptions& Options,
                                      int CodePage) {
  TBitmap tile = MakeWeekendTile();
  // The result, false when the names gave way to English, is dropped here; a test that needs it
  // calls WritePdfCalendar itself. Each call overwrites the previous page at Output().
  WritePdfCalendar(Request, {DayNames, MonthNames, CodePage},
                   [TitleWidth](const std::string&, int) { return TitleWidth; }, tile, ProductPageAddress, Output(),
                   nullptr, Options);
  return testing_support::ReadFile(Output());
}

void PdfCalendarTest::WritePage(const CalendarRequest& Request, const std::string& Path, TComponent* Owner) {
  TBitmap tile = MakeWeekendTile();
  WritePdfCalendar(Request, EnglishNames(), [](const std::string&, int) { return 100; }, tile, ProductPageAddress, Path,
                   Owner);
}

}  // namespace pdf_calendar_testing
