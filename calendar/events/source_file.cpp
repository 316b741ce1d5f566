#include "calendar/events/source_file.h"

// A path made from char text would be read in the ANSI code page on
// Windows; one made from UTF-8 text is read as UTF-8 everywhere.
std::filesystem::path SourceFilePath(const std::string& Path) {
  return std::filesystem::path(std::u8string(Path.begin(), Path.end()));
}

std::FILE* OpenSourceFile(const std::filesystem::path& Path) {
#ifdef _WIN32
  return _wfopen(Path.c_str(), L"rb");
#else
  return std::fopen(Path.c_str(), "rb");
#endif
}
