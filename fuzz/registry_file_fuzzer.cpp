// Feeds arbitrary bytes to the registry file reader and checks what the
// settings store relies on: reading never fails, a rewrite reads back the
// same keys and values and is stable, every value's line reads back as the
// value, and setting one value changes only that value's line.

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

std::vector<std::string_view> CrlfLines(std::string_view Text) {
  std::vector<std::string_view> lines;
  for (std::size_t end; (end = Text.find("\r\n")) != std::string_view::npos; Text.remove_prefix(end + 2))
    lines.push_back(Text.substr(0, end));
  return lines;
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
  const auto old = CrlfLines(oldText);
  const auto now = CrlfLines(nowText);
  std::size_t head = 0;
  while (head < old.size() && head < now.size() && old[head] == now[head]) ++head;
  std::size_t tail = 0;
  while (tail < old.size() - head && tail < now.size() - head &&
         old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;
  const std::size_t removed = old.size() - head - tail;
  const std::size_t added = now.size() - head - tail;
  Check(added <= 3, "at most a blank line, a section and the value are added");
  if (removed > 0) {
    // Only the value's own line goes, with the lines that continue it.
    std::string joined(old[head]);
    for (std::size_t i = 1; i < removed; ++i) {
      Check(!joined.empty() && joined.back() == '\\', "only continued lines go together");
      joined.pop_back();
      std::string_view more = old[head + i];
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
  const TRegistryFile reread = TRegistryFile::Parse(written);
  Check(SameContents(file, reread), "a rewrite keeps every key and value");
  Check(reread.Serialize() == written, "a rewritten file is written back unchanged");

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
