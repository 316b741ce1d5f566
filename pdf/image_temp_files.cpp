#include "pdf/image_temp_files.h"

#include <cstdio>

#include "pdf/image_temp_file.h"
#include "platform/errors.h"
#include "platform/system_folders.h"
#include "platform/temporary_folder.h"

namespace {

std::string FileName(int Number) { return "~tmpim" + std::to_string(Number); }

}  // namespace

// The current directory first. Only a directory that cannot be written
// sends the files elsewhere: a file or link that stands in the way of one
// of them stops the document, as it always did.
void TImageTempFiles::Save(int Number, std::string_view Head, std::string_view Body) {
  std::string path = FFolder + FileName(Number);
  try {
    SaveImageTempFile(path, Head, Body);
  } catch (const EFCreateError&) {
    if (!FFolder.empty() || IsWritableFolder(".")) throw;
    const std::string temporary = UserTemporaryFolder();
    FFolder = MakePrivateFolder(temporary);
    if (FFolder.empty()) throw EFCreateError(temporary + FileName(Number));
    path = FFolder + FileName(Number);
    SaveImageTempFile(path, Head, Body);
  }
  FPaths[Number] = path;
}

void TImageTempFiles::AppendTo(int Number, TPDFBuffer& Target) const {
  const auto saved = FPaths.find(Number);
  AppendImageTempFile(saved != FPaths.end() ? saved->second : FFolder + FileName(Number), Target);
}

void TImageTempFiles::DeleteAll() {
  for (const auto& [number, path] : FPaths) std::remove(path.c_str());
  FPaths.clear();
  if (!FFolder.empty()) RemoveEmptyFolder(FFolder);
  FFolder.clear();
}
