#include "calendar/events/component_depth.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/events/content_line.h"

namespace {

// The start of each unfolded line, as far as a BEGIN or END line's name
// and component name go: longer names compare by their first Kept bytes.
constexpr std::size_t Kept = 80;

// Whether Line is NAME, NAME;... or NAME:..., in any case; Value is then
// what follows its first colon.
bool IsProperty(std::string_view Line, std::string_view Name, std::string_view& Value) {
  if (Line.size() <= Name.size() || !IsNamed(PropertyName(Line), Name)) return false;
  const std::size_t Colon = Line.find(':', Name.size());
  Value = Colon == std::string_view::npos ? std::string_view() : Line.substr(Colon + 1);
  return true;
}

std::string UpperCase(std::string_view Text) {
  std::string Result(Text);
  std::transform(Result.begin(), Result.end(), Result.begin(), UpperAscii);
  return Result;
}

}  // namespace

bool NestsDeeperThan(std::string_view Text, int MaxDepth) {
  std::vector<std::string> Open;  // the names of the open components, innermost last
  std::string Line;
  // Takes the line gathered so far as a whole line.
  const auto Finish = [&]() {
    std::string_view Value;
    if (IsProperty(Line, "BEGIN", Value)) {
      Open.push_back(UpperCase(Value));
    } else if (IsProperty(Line, "END", Value)) {
      if (!Open.empty() && Open.back() == UpperCase(Value)) Open.pop_back();
    }
    Line.clear();
    return static_cast<int>(Open.size()) > MaxDepth;
  };
  std::size_t At = 0;
  while (At < Text.size()) {
    std::size_t End = Text.find('\n', At);
    if (End == std::string_view::npos) End = Text.size();
    std::string_view Physical = Text.substr(At, End - At);
    if (!Physical.empty() && Physical.back() == '\r') Physical.remove_suffix(1);
    if (!Physical.empty() && IsFold(Physical.front())) {
      Physical.remove_prefix(1);  // a continuation of the line before
    } else if (Finish()) {
      return true;
    }
    if (Line.size() < Kept) Line.append(Physical.substr(0, Kept - Line.size()));
    At = End + 1;
  }
  return Finish();
}
