// The choice of the folder documents are written into.

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/system_folders.h"

std::string DocumentFolder(const std::string& FileName) {
  return ChooseDocumentFolder(ExecutableFolder(), FileName);
}

std::string ChooseDocumentFolder(const std::string& Preferred, const std::string& FileName) {
  if (IsWritableFolder(Preferred)) return Preferred;
  const std::string perUser = PerUserDocumentFolder();
  if (MakeFolders(perUser) && IsWritableFolder(perUser)) return perUser;
  throw EFCreateError(perUser + FileName);
}

std::string DocumentPath(const std::string& FileName) { return DocumentFolder(FileName) + FileName; }
