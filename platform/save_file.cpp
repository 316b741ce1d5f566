// Saving a whole file in one step, on either system's TAtomicFile.

#include "platform/files.h"

void SaveFileAtomically(const std::string& Path, std::string_view Bytes, TAtomicFileOptions Options) {
  TAtomicFile file(Path, Options);
  file.Write(Bytes);
  file.Commit();
}
