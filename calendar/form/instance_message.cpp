#include "calendar/form/instance_message.h"

#include <filesystem>
#include <system_error>

#include "calendar/form/calendar_sources.h"

namespace {

bool HasScheme(const std::string& Source) { return Source.find("://") != std::string::npos; }

// Source made absolute in the current folder when it is a relative path;
// UTF-8 both ways, as a path made from char text would be read in the
// ANSI code page on Windows.
std::string Absolute(const std::string& Source) {
  if (HasScheme(Source)) return Source;
  const std::filesystem::path Path(std::u8string(Source.begin(), Source.end()));
  if (Path.is_absolute()) return Source;
  std::error_code Error;
  const std::u8string Made = std::filesystem::absolute(Path, Error).u8string();
  return Error ? Source : std::string(Made.begin(), Made.end());
}

}  // namespace

std::string CalendarsMessage(const std::vector<std::string>& Arguments) {
  std::string Message;
  for (const std::string& Argument : Arguments) {
    Message += Absolute(CalendarSource(Argument));
    Message += '\0';
  }
  return Message;
}

std::vector<std::string> CalendarsOfMessage(std::string_view Message) {
  std::vector<std::string> Calendars;
  for (std::size_t End = Message.find('\0'); End != std::string_view::npos; End = Message.find('\0')) {
    Calendars.emplace_back(Message.substr(0, End));
    Message.remove_prefix(End + 1);
  }
  return Calendars;
}
