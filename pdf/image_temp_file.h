#pragma once
// One file in which a picture waits until the document is finished (see
// image_temp_files.h for where). On Linux they are private to the user (mode 0600)
// and never opened through a symbolic link; on Windows never through a
// reparse point (a symbolic link or a junction). So a link planted under
// their name cannot redirect a write or a read elsewhere.

#include <string>
#include <string_view>

#include "pdf/pdf_buffer.h"

// Creates or truncates the file Name and writes Head, then Body, into it.
// Raises EFCreateError(Name) when it cannot be created (a link of that
// name included) and EWriteError when writing fails, in which
// case the file is removed.
void SaveImageTempFile(const std::string& Name, std::string_view Head, std::string_view Body);

// Appends the whole of the file Name to Target. Raises EFOpenError(Name)
// when it cannot be opened or read, or is not a regular file.
void AppendImageTempFile(const std::string& Name, TPDFBuffer& Target);
