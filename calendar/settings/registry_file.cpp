#include "calendar/settings/registry_file.h"

#include <algorithm>

#include "calendar/settings/ascii_text.h"

namespace {

constexpr std::string_view RootName = "HKEY_CURRENT_USER";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsBlankLine(std::string_view Text) {
  for (const char c : Text) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

// One physical line of the file: its text without the line end, and the
// line end as it was written ("\r\n", "\n", or "" for a last line without).
struct TPhysicalLine {
  std::string_view Text;
  std::string_view Ending;
};

// The file's lines. A CR before an LF belongs to the line end; a last line
// needs no line end.
std::vector<TPhysicalLine> SplitLines(std::string_view Text) {
  std::vector<TPhysicalLine> lines;
  while (!Text.empty()) {
    const std::size_t end = Text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back({Text, {}});
      break;
    }
    const std::size_t textEnd = end > 0 && Text[end - 1] == '\r' ? end - 1 : end;
    lines.push_back({Text.substr(0, textEnd), Text.substr(textEnd, end + 1 - textEnd)});
    Text.remove_prefix(end + 1);
  }
  return lines;
}

bool IsSectionLine(std::string_view Line) {
  return Line.size() >= 2 && Line.front() == '[' && Line.back() == ']';
}

// The key path of a section line under HKEY_CURRENT_USER; none for a
// section of another root, or one that deletes a key ("[-...]").
std::optional<std::string> OwnKeyPath(std::string_view Line) {
  const std::string_view name = Line.substr(1, Line.size() - 2);
  if (!StartsWithNoCase(name, RootName)) return std::nullopt;
  if (name.size() == RootName.size()) return std::string();
  if (name[RootName.size()] != '\\') return std::nullopt;
  return std::string(name.substr(RootName.size() + 1));
}

std::string SectionLine(std::string_view KeyPath) {
  std::string line = "[" + std::string(RootName);
  if (!KeyPath.empty()) line += "\\" + std::string(KeyPath);
  return line + "]";
}

// The value whose line is Lines[First]. Hexadecimal data may go on over
// lines that end in "\", each next one indented; Count receives how many
// lines the value takes. When the lines do not join into a value, the first
// line is read alone.
std::optional<TRegistryValue> ParseValueAt(const std::vector<TPhysicalLine>& Lines, std::size_t First,
                                           std::size_t& Count) {
  Count = 1;
  std::string joined(Lines[First].Text);
  std::size_t next = First + 1;
  while (!joined.empty() && joined.back() == '\\' && next < Lines.size() && !Lines[next].Text.empty() &&
         IsBlank(Lines[next].Text.front())) {
    joined.pop_back();
    std::string_view more = Lines[next].Text;
    while (!more.empty() && IsBlank(more.front())) more.remove_prefix(1);
    joined += more;
    ++next;
  }
  if (next > First + 1) {
    if (auto value = ParseValueLine(joined)) {
      Count = next - First;
      return value;
    }
  }
  return ParseValueLine(Lines[First].Text);
}

// The bytes of Count physical lines from First on, line ends included.
std::string RawBytes(const std::vector<TPhysicalLine>& Lines, std::size_t First, std::size_t Count) {
  std::string bytes;
  for (std::size_t i = First; i < First + Count; ++i) {
    bytes += Lines[i].Text;
    bytes += Lines[i].Ending;
  }
  return bytes;
}

}  // namespace

TRegistryFile TRegistryFile::Parse(std::string_view Text) {
  const std::vector<TPhysicalLine> lines = SplitLines(Text);
  TRegistryFile file;
  for (std::size_t i = 0; i < lines.size();) {
    TLine line;
    std::size_t count = 1;
    if (i == 0 && lines[i].Text == RegistryFileHeader) {
      line.Kind = TLineKind::Header;
    } else if (IsSectionLine(lines[i].Text)) {
      line.Kind = TLineKind::Section;
      line.KeyPath = OwnKeyPath(lines[i].Text);
    } else if (auto value = ParseValueAt(lines, i, count)) {
      line.Kind = TLineKind::Value;
      line.Value = std::move(*value);
    }
    line.Text = lines[i].Text;
    line.Raw = RawBytes(lines, i, count);
    file.FLines.push_back(std::move(line));
    i += count;
  }
  return file;
}

bool TRegistryFile::HasHeader() const { return !FLines.empty() && FLines.front().Kind == TLineKind::Header; }

std::string TRegistryFile::Serialize() const {
  std::string text;
  const bool begunByProgram =
      std::none_of(FLines.begin(), FLines.end(), [](const TLine& Line) { return !Line.Raw.empty(); });
  if (!FLines.empty() && begunByProgram) {
    // A file of the program's own making starts as the registry editor's do.
    text += RegistryFileHeader;
    text += "\r\n\r\n";
  }
  for (const TLine& line : FLines) {
    if (!line.Raw.empty()) {
      text += line.Raw;
      continue;
    }
    // A line of ours after a last line that had no line end starts a line of its own.
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    text += line.Text;
    text += "\r\n";
  }
  return text;
}

template <typename Visitor>
void TRegistryFile::ForEachValueIn(std::string_view KeyPath, Visitor Visit) const {
  bool inKey = false;
  for (std::size_t i = 0; i < FLines.size(); ++i) {
    const TLine& line = FLines[i];
    if (line.Kind == TLineKind::Section) {
      inKey = line.KeyPath && EqualsNoCase(*line.KeyPath, KeyPath);
    } else if (inKey && line.Kind == TLineKind::Value) {
      Visit(i);
    }
  }
}

bool TRegistryFile::HasKey(std::string_view KeyPath) const {
  for (const TLine& line : FLines) {
    if (line.Kind == TLineKind::Section && line.KeyPath && EqualsNoCase(*line.KeyPath, KeyPath)) return true;
  }
  return false;
}

std::vector<std::string> TRegistryFile::KeyPaths() const {
  std::vector<std::string> paths;
  for (const TLine& line : FLines) {
    if (line.Kind != TLineKind::Section || !line.KeyPath) continue;
    bool known = false;
    for (const std::string& path : paths) known = known || EqualsNoCase(path, *line.KeyPath);
    if (!known) paths.push_back(*line.KeyPath);
  }
  return paths;
}

std::optional<TRegistryValue> TRegistryFile::FindValue(std::string_view KeyPath, std::string_view Name) const {
  std::optional<TRegistryValue> found;
  ForEachValueIn(KeyPath, [&](std::size_t i) {
    if (EqualsNoCase(FLines[i].Value.Name, Name)) found = FLines[i].Value;
  });
  return found;
}

std::vector<TRegistryValue> TRegistryFile::Values(std::string_view KeyPath) const {
  std::vector<TRegistryValue> values;
  ForEachValueIn(KeyPath, [&](std::size_t i) {
    const TRegistryValue& value = FLines[i].Value;
    for (TRegistryValue& earlier : values) {
      if (EqualsNoCase(earlier.Name, value.Name)) {
        earlier = value;
        return;
      }
    }
    values.push_back(value);
  });
  return values;
}

bool TRegistryFile::CreateKey(std::string_view KeyPath) {
  if (HasKey(KeyPath)) return true;
  if (KeyPath.find('\n') != std::string_view::npos) return false;
  // Keys are kept apart by a blank line, as the registry editor writes them.
  if (!FLines.empty() && !IsBlankLine(FLines.back().Text)) FLines.push_back(TLine{});
  FLines.push_back(TLine{TLineKind::Section, SectionLine(KeyPath), {}, std::string(KeyPath), {}});
  return true;
}

bool TRegistryFile::SetValue(std::string_view KeyPath, const TRegistryValue& Value) {
  auto text = FormatValueLine(Value);
  if (!text || !CreateKey(KeyPath)) return false;

  std::optional<std::size_t> found;
  ForEachValueIn(KeyPath, [&](std::size_t i) {
    if (EqualsNoCase(FLines[i].Value.Name, Value.Name)) found = i;
  });
  if (found) {
    TLine& line = FLines[*found];
    TRegistryValue stored = Value;
    stored.Name = line.Value.Name;
    line.Text = *FormatValueLine(stored);
    line.Raw.clear();
    line.Value = std::move(stored);
    return true;
  }

  // New values go after the last line of the key's last section that is
  // not blank, so the blank line before the next section stays in place.
  std::size_t section = 0;
  for (std::size_t i = 0; i < FLines.size(); ++i) {
    const TLine& line = FLines[i];
    if (line.Kind == TLineKind::Section && line.KeyPath && EqualsNoCase(*line.KeyPath, KeyPath)) section = i;
  }
  std::size_t end = section + 1;
  while (end < FLines.size() && FLines[end].Kind != TLineKind::Section) ++end;
  while (end > section + 1 && IsBlankLine(FLines[end - 1].Text)) --end;
  FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(end),
                TLine{TLineKind::Value, std::move(*text), {}, std::nullopt, Value});
  return true;
}

bool TRegistryFile::DeleteValue(std::string_view KeyPath, std::string_view Name) {
  std::vector<std::size_t> found;
  ForEachValueIn(KeyPath, [&](std::size_t i) {
    if (EqualsNoCase(FLines[i].Value.Name, Name)) found.push_back(i);
  });
  for (auto i = found.rbegin(); i != found.rend(); ++i) FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(*i));
  return !found.empty();
}
