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
// Room for Expected bytes is made at once: a large calendar is not copied
// as it grows.
std::string ReadStream(std::FILE* Stream, const std::string& Source, std::size_t MaxBytes,
                       std::uintmax_t Expected = 0) {
  std::string Text;
  Text.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(Expected, MaxBytes)));
  char Buffer[1 << 16];
  while (true) {
    const std::size_t Read = std::fread(Buffer, 1, sizeof Buffer, Stream);
    if (Read > 0) {
      if (Text.size() + Read > MaxBytes) Fail(Source, "larger than " + ByteSizeText(MaxBytes));
      Text.append(Buffer, Read);
    }
    if (Read < sizeof Buffer) break;
  }
  if (std::ferror(Stream) != 0) Fail(Source, "cannot be read");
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
