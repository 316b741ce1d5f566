#pragma once
// The current user's registry hive as one text file in the registry
// editor's export format:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Norvane\Dayloom]
//   "WeekStart"="0"
//
// Each key is a bracketed section, followed by its value lines (see
// registry_value.h). Key paths and value names are compared without regard
// to case; where a name appears twice, the later line counts, as it does
// when the editor imports such a file. Every line is kept byte for byte,
// line end included, unless the program changes it: lines the reader does
// not understand (comments, other roots, damaged lines) never change.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/settings/registry_value.h"

inline constexpr char RegistryFileHeader[] = "Windows Registry Editor Version 5.00";

class TRegistryFile {
 public:
  // Reads Text, whose lines end in LF or CR LF. Never fails: whatever is
  // not understood is kept as lines of unknown meaning.
  static TRegistryFile Parse(std::string_view Text);

  // The whole file: every line as it was read, with its own line end,
  // except the lines changed or added since, which end in CR LF. A file
  // begun by the program (none was read) starts with the header line.
  std::string Serialize() const;

  // Whether the text read began with the registry editor's header line.
  bool HasHeader() const;

  bool HasKey(std::string_view KeyPath) const;
  // Every key path under HKEY_CURRENT_USER, in order of first appearance.
  std::vector<std::string> KeyPaths() const;
  std::optional<TRegistryValue> FindValue(std::string_view KeyPath, std::string_view Name) const;
  // The key's values, one per name, in order of first appearance.
  std::vector<TRegistryValue> Values(std::string_view KeyPath) const;

  // Adds the key as a new section at the end unless it is there. False
  // when the path cannot be written in a section line.
  bool CreateKey(std::string_view KeyPath);
  // Replaces the line the value is read from, or adds one at the end of
  // the key's last section, creating the key when missing. A value found
  // keeps the case of its stored name. False when the value or the key
  // cannot be written as a line.
  bool SetValue(std::string_view KeyPath, const TRegistryValue& Value);
  // Takes the value's line, or its lines where the name is written more
  // than once, out of the key's sections; every other line stays as it
  // was. False when the key holds no such value.
  bool DeleteValue(std::string_view KeyPath, std::string_view Name);

 private:
  enum class TLineKind { Header, Section, Value, Other };
  struct TLine {
    TLineKind Kind = TLineKind::Other;
    // The first physical line as read, without its line end; for a line the
    // program wrote, the whole line.
    std::string Text;
    // The physical lines exactly as read, line ends included; empty for a
    // line the program changed or added.
    std::string Raw;
    // Section: the path under HKEY_CURRENT_USER; none for another root.
    std::optional<std::string> KeyPath;
    TRegistryValue Value;  // Value lines only
  };

  // Calls Visit(index) for every value line that lies in a section of the key.
  template <typename Visitor>
  void ForEachValueIn(std::string_view KeyPath, Visitor Visit) const;

  std::vector<TLine> FLines;
};
