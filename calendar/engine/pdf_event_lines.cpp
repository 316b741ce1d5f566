#include "calendar/engine/pdf_event_lines.h"

#include <cmath>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool StartsCharacter(char Byte) { return (static_cast<unsigned char>(Byte) & 0xC0) != 0x80; }

// How many bytes of Word, a whole number of characters and at least one,
// make the longest start that fits into Width. Looked for by halves, then
// checked, since an embedded font's letters may join differently when cut.
std::size_t FittingStart(const TPrintPDF& Writer, const std::string& Word, double Width) {
  std::vector<std::size_t> cuts;  // the ends of the starts of one character and more
  for (std::size_t i = 1; i <= Word.size(); ++i)
    if (i == Word.size() || StartsCharacter(Word[i])) cuts.push_back(i);
  std::size_t low = 0;  // the cuts before low fit
  std::size_t high = cuts.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (Writer.TextWidth(Word.substr(0, cuts[middle])) <= Width)
      low = middle + 1;
    else
      high = middle;
  }
  while (low > 1 && Writer.TextWidth(Word.substr(0, cuts[low - 1])) > Width) --low;
  return cuts[low == 0 ? 0 : low - 1];
}

std::vector<std::string> Words(const std::string& Text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < Text.size()) {
    const std::size_t start = Text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(Text.find(' ', start), Text.size());
    words.push_back(Text.substr(start, end - start));
    at = end;
  }
  return words;
}

// Measures plain ASCII for the wrapping in thousandths of the size, whose
// pieces add up: each word is measured once and a line's width kept as it
// grows, where any other text measures every trial line whole. Fits gives
// what comparing TextWidth with the room would.
class TAsciiMeasure {
 public:
  explicit TAsciiMeasure(const TPrintPDF& Writer) : FWriter(Writer), FSize(Writer.Font().Size) {}
  long long Of(std::string_view Text) const { return *FWriter.AsciiThousandths(Text); }
  bool Fits(long long Thousandths, double Room) const {
    return static_cast<double>(Thousandths) * FSize / 1000 <= Room;
  }
  // The longest start of Word that fits into Room, at least one byte.
  std::size_t FittingStart(std::string_view Word, double Room) const {
    long long width = 0;
    std::size_t length = 0;
    for (; length < Word.size(); ++length) {
      width += Of(Word.substr(length, 1));
      if (!Fits(width, Room)) break;
    }
    return std::max<std::size_t>(length, 1);
  }

 private:
  const TPrintPDF& FWriter;
  std::int32_t FSize;
};

// WrappedLines for plain ASCII, line for line what the general loop below
// gives.
std::vector<std::string> WrappedAscii(const TAsciiMeasure& Measure, std::string_view Text, double FirstWidth,
                                      double Width) {
  std::vector<std::string> lines;
  std::string line;
  long long lineWidth = 0;
  const long long space = Measure.Of(" ");
  const auto room = [&] { return lines.empty() ? FirstWidth : Width; };
  for (std::size_t at = Text.find_first_not_of(' '); at != std::string_view::npos;
       at = Text.find_first_not_of(' ', at)) {
    const std::size_t end = std::min(Text.find(' ', at), Text.size());
    std::string_view word = Text.substr(at, end - at);
    at = end;
    long long wordWidth = Measure.Of(word);
    while (!word.empty()) {
      const long long joined = line.empty() ? wordWidth : lineWidth + space + wordWidth;
      if (Measure.Fits(joined, room())) {
        if (!line.empty()) line += ' ';
        line += word;
        lineWidth = joined;
        word = {};
      } else if (!line.empty()) {
        lines.push_back(std::move(line));
        line.clear();
        lineWidth = 0;
      } else if (lines.empty() && FirstWidth < Width && Measure.Fits(wordWidth, Width)) {
        lines.emplace_back();  // a word that fits a whole line is not broken for a shorter first one
      } else {
        const std::size_t length = Measure.FittingStart(word, room());
        lines.emplace_back(word.substr(0, length));
        word.remove_prefix(length);
        wordWidth = Measure.Of(word);
      }
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

std::vector<std::string> WrappedLines(const TPrintPDF& Writer, const std::string& Text, double FirstWidth,
                                      double Width) {
  if (Text.empty()) return {};
  if (Writer.TextWidth(Text) <= FirstWidth) return {Text};
  if (Writer.AsciiThousandths(Text)) return WrappedAscii(TAsciiMeasure(Writer), Text, FirstWidth, Width);
  std::vector<std::string> lines;
  std::string line;
  const auto room = [&] { return lines.empty() ? FirstWidth : Width; };
  for (std::string word : Words(Text)) {
    while (!word.empty()) {
      const std::string joined = line.empty() ? word : line + " " + word;
      if (Writer.TextWidth(joined) <= room()) {
        line = joined;
        word.clear();
      } else if (!line.empty()) {
        lines.push_back(line);
        line.clear();
      } else if (lines.empty() && FirstWidth < Width && Writer.TextWidth(word) <= Width) {
        lines.emplace_back();  // a word that fits a whole line is not broken for a shorter first one
      } else {
        const std::size_t length = FittingStart(Writer, word, room());
        lines.push_back(word.substr(0, length));
        word.erase(0, length);
      }
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::size_t FewestEventLines(TPrintPDF& Writer, const TDayEvent& Event, int Width) {
  const auto face = Writer.Font().Face;
  Writer.Font().Face = 0;
  const std::optional<long long> all = Writer.AsciiThousandths(Event.Title);
  const long long space = *Writer.AsciiThousandths(" ");
  Writer.Font().Face = face;
  // A line holds one character at least, which may be wider than a
  // narrow line: the bound holds for lines of two ems or more.
  if (!all || Width < 2 * Writer.Font().Size) return 1;
  const long long words = *all - space * std::count(Event.Title.begin(), Event.Title.end(), ' ');
  const double lines = static_cast<double>(words) * Writer.Font().Size / 1000 / Width;
  return std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(lines - 1e-9)));
}

std::vector<TEventLine> EventLines(TPrintPDF& Writer, const TDayEvent& Event, int Width) {
  const auto face = Writer.Font().Face;
  int titleX = 0;
  if (!Event.Time.empty()) {
    Writer.Font().Face = 1;
    const double startWidth = Writer.TextWidth(Event.Time);
    Writer.Font().Face = 0;
    titleX = static_cast<int>(std::ceil(startWidth + Writer.TextWidth(" ")));
  }
  Writer.Font().Face = 0;
  std::vector<std::string> titleLines =
      WrappedLines(Writer, Event.Title, Width - titleX, Width - WrapIndent);
  Writer.Font().Face = face;
  std::vector<TEventLine> lines;
  lines.reserve(std::max<std::size_t>(titleLines.size(), 1));
  lines.push_back({Event.Time, titleLines.empty() ? "" : std::move(titleLines.front()), titleX});
  for (std::size_t i = 1; i < titleLines.size(); ++i) lines.push_back({"", std::move(titleLines[i]), WrapIndent});
  return lines;
}
