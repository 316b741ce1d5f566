#include "calendar/events/source_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "calendar/events/event_sources.h"
#include "calendar/events/source_file.h"
#include "platform/address_scheme.h"
#include "platform/byte_size_text.h"

namespace {

enum class TSourceKind { File, StandardInput, Address, OtherScheme };

TSourceKind KindOf(const std::string& Source) {
  if (Source == "-") return TSourceKind::StandardInput;
  const std::string Scheme = AddressScheme(Source);
  if (Scheme.empty()) return TSourceKind::File;
  if (IsFetchedScheme(Scheme)) return TSourceKind::Address;
  return TSourceKind::OtherScheme;
}

[[noreturn]] void Fail(const std::string& Source, const std::string& Reason, bool SignInRefused = false) {
  throw EEventSourceError(SourceName(Source) + ": " + Reason, SignInRefused ? Source : std::string());
}

struct TFileClose {
  void operator()(std::FILE* File) const { std::fclose(File); }
};

// Reads Stream to its end, failing once it holds more than MaxBytes.
// The bytes go straight into the text, with room for Expected bytes (and
// one more, to meet the end without growing) made at once: a calendar is
// neither copied through a buffer nor as it grows, and a larger stream
// than expected grows it by doubling.
std::string ReadStream(std::FILE* Stream, const std::string& Source, std::size_t MaxBytes,
                       std::uintmax_t Expected = 0) {
  const std::size_t Most = MaxBytes + (MaxBytes < SIZE_MAX ? 1 : 0);  // one byte too many tells
  const std::uintmax_t Room = Expected == 0 ? std::uintmax_t{1} << 16 : Expected + 1;
  std::string Text(static_cast<std::size_t>(std::min<std::uintmax_t>(Room, Most)), '\0');
  std::size_t Size = 0;
  while (true) {
    if (Size == Text.size()) {
      if (Size > MaxBytes) Fail(Source, "larger than " + ByteSizeText(MaxBytes));
      Text.resize(std::min(Size * 2, Most));
    }
    const std::size_t Read = std::fread(Text.data() + Size, 1, Text.size() - Size, Stream);
    if (Read == 0) break;
    Size += Read;
  }
  if (std::ferror(Stream) != 0) Fail(Source, "cannot be read");
  Text.resize(Size);
  return Text;
}

std::string FileText(const std::string& Path, std::size_t MaxBytes) {
  namespace fs = std::filesystem;
  std::error_code Error;
  const fs::path Name = SourceFilePath(Path);
  const fs::file_status Status = fs::status(Name, Error);
  if (Error) Fail(Path, Error.message());
  if (fs::is_directory(Status)) Fail(Path, "is a folder");
  const std::unique_ptr<std::FILE, TFileClose> File(OpenSourceFile(Name));
  if (!File) Fail(Path, std::strerror(errno));
  const std::uintmax_t Size = fs::is_regular_file(Status) ? fs::file_size(Name, Error) : 0;
  return ReadStream(File.get(), Path, MaxBytes, Error ? 0 : Size);
}

}  // namespace

std::string SourceName(const std::string& Source) {
  if (Source == "-") return "standard input";
  if (KindOf(Source) == TSourceKind::File) return Source;
  return WithoutPassword(Source);
}

std::string SourceText(const std::string& Source, const TFetchLimits& Limits) {
  switch (KindOf(Source)) {
    case TSourceKind::StandardInput:
      return ReadStream(stdin, Source, Limits.MaxBytes);
    case TSourceKind::Address: {
      std::string Url = Source;
      if (AddressScheme(Source) == "webcal") Url = "https" + Source.substr(Source.find("://"));
      try {
        return FetchAddress(Url, Limits);
      } catch (const EFetchError& Error) {
        Fail(Source, Error.what(), Error.Status() == 401);
      }
    }
    case TSourceKind::OtherScheme:
      Fail(Source, "not a file, nor an http, https or webcal address");
    case TSourceKind::File:
      break;
  }
  return FileText(Source, Limits.MaxBytes);
}
