// Feeds arbitrary bytes to the registry file reader and checks what the
// settings store relies on: reading never fails, a file is written back
// byte for byte as it was read, every value's line reads back as the
// value, and setting one value changes only that value's line, every other
// line keeping its bytes and its line end. The lines are split here
// again, on purpose apart from the reader's own splitting, so that a fault
// in that cannot hide itself.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/settings/ascii_text.h"
#include "calendar/settings/reg.h"
#include "calendar/settings/registry_file.h"

namespace {

void Check(bool Condition, const char* What) {
  if (Condition) return;
  std::fprintf(stderr, "registry file check failed: %s\n", What);
  std::abort();
}

// One physical line: its text and its line end ("\r\n", "\n", or "" for a
// last line without).
struct TPhysical {
  std::string_view Text;
  std::string_view End;
};

std::vector<TPhysical> PhysicalLines(std::string_view Text) {
  std::vector<TPhysical> lines;
  while (!Text.empty()) {
    std::size_t end = Text.find('\n');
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

// The same line, line end included, except that a last line without a line
// end may gain one when lines are added after it.
bool SameLine(const TPhysical& Old, const TPhysical& Now, bool OldIsLast) {
  return Old.Text == Now.Text && (Old.End == Now.End || (OldIsLast && Old.End.empty()));
}

bool SameContents(const TRegistryFile& A, const TRegistryFile& B) {
  if (A.KeyPaths() != B.KeyPaths()) return false;
  for (const std::string& key : A.KeyPaths()) {
    if (A.Values(key) != B.Values(key)) return false;
  }
  return true;
}

// Sets one value in a file already in written form and compares before and
// after: the value reads back, nothing else changes, and the lines differ
// only in that value's line and, for a new key, its section.
void CheckSetValue(const TRegistryFile& Before, const std::string& Key) {
  const TRegistryValue value{"WeekStart", REG_SZ, std::string("7\0", 2)};
  TRegistryFile after = Before;
  Check(after.SetValue(Key, value), "a value can be set");
  const TRegistryFile reread = TRegistryFile::Parse(after.Serialize());

  const auto found = reread.FindValue(Key, value.Name);
  Check(found && found->Type == value.Type && found->Data == value.Data, "the value set reads back");
  for (const std::string& key : Before.KeyPaths()) {
    if (EqualsNoCase(key, Key)) continue;
    Check(reread.Values(key) == Before.Values(key), "other keys keep their values");
  }
  for (const TRegistryValue& other : Before.Values(Key)) {
    if (EqualsNoCase(other.Name, value.Name)) continue;
    Check(reread.FindValue(Key, other.Name) == other, "other values of the key stay");
  }

  const std::string oldText = Before.Serialize();
  const std::string nowText = after.Serialize();
  const auto old = PhysicalLines(oldText);
  const auto now = PhysicalLines(nowText);
  std::size_t head = 0;
  while (head < old.size() && head < now.size() && SameLine(old[head], now[head], head + 1 == old.size())) ++head;
  std::size_t tail = 0;
  while (tail < old.size() - head && tail < now.size() - head &&
         SameLine(old[old.size() - 1 - tail], now[now.size() - 1 - tail], tail == 0))
    ++tail;
  const std::size_t removed = old.size() - head - tail;
  const std::size_t added = now.size() - head - tail;
  // An empty file also gets the header and the blank line after it.
  Check(added <= (old.empty() ? 4u : 3u), "at most a blank line, a section and the value are added");
  if (removed > 0) {
    // Only the value's own line goes, with the lines that continue it.
    std::string joined(old[head].Text);
    for (std::size_t i = 1; i < removed; ++i) {
      Check(!joined.empty() && joined.back() == '\\', "only continued lines go together");
      joined.pop_back();
      std::string_view more = old[head + i].Text;
      while (!more.empty() && (more.front() == ' ' || more.front() == '\t')) more.remove_prefix(1);
      joined += more;
    }
    const auto replaced = ParseValueLine(joined);
    Check(replaced && EqualsNoCase(replaced->Name, value.Name), "only the value's own line changes");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view text(reinterpret_cast<const char*>(Data), Size);
  const TRegistryFile file = TRegistryFile::Parse(text);

  const std::string written = file.Serialize();
  Check(written == text, "a file is written back byte for byte as it was read");
  const TRegistryFile reread = TRegistryFile::Parse(written);
  Check(SameContents(file, reread), "a rewrite keeps every key and value");

  for (const std::string& key : file.KeyPaths()) {
    for (const TRegistryValue& value : file.Values(key)) {
      const auto line = FormatValueLine(value);
      Check(line && ParseValueLine(*line) == value, "a value's line reads back as the value");
    }
  }

  CheckSetValue(reread, SettingsKey);
  if (!reread.KeyPaths().empty()) CheckSetValue(reread, reread.KeyPaths().back());
  return 0;
}
