#pragma once
// Where a document's pictures wait for EndDoc: the files "~tmpim<k>" in the
// current directory, as they always were, or, when the current directory
// cannot be written (a program started in its install folder, a user in
// "/"), in a private folder of the writer's own inside the user's
// temporary folder. A shared temporary folder is open to every user, so
// the files never go there under their well-known names themselves.

#include <map>
#include <string>
#include <string_view>

#include "pdf/pdf_buffer.h"

class TImageTempFiles {
 public:
  TImageTempFiles() = default;
  ~TImageTempFiles() { DeleteAll(); }
  TImageTempFiles(const TImageTempFiles&) = delete;
  TImageTempFiles& operator=(const TImageTempFiles&) = delete;

  // Saves picture Number's file: Head, then Body. Raises EFCreateError
  // with its path when it cannot be created (for the temporary folder's
  // path when neither folder can be written) and EWriteError when writing
  // fails.
  void Save(int Number, std::string_view Head, std::string_view Body);
  // Appends picture Number's file to Target. Raises EFOpenError with its
  // path when it cannot be read (a picture whose file was never made:
  // "~tmpim<Number>").
  void AppendTo(int Number, TPDFBuffer& Target) const;
  // Removes the files saved so far, and the private folder with them; a
  // failed removal is ignored. Only files saved here are removed.
  void DeleteAll();

 private:
  // The file of each picture saved, by its number.
  std::map<int, std::string> FPaths;
  // The private folder, with its separator; empty while the files go into
  // the current directory.
  std::string FFolder;
};
