#pragma once
// Folders for files that live only while a document is made. Implemented
// once for Linux (posix/) and once for Windows (windows/).

#include <string>

// The user's folder for temporary files, with its trailing separator: on
// Linux $TMPDIR when it names an absolute path, else /tmp/; on Windows the
// folder GetTempPathW gives (%TMP%, %TEMP% or the user's own).
std::string UserTemporaryFolder();

// A new folder in Parent (which ends in its separator) that only this user
// may use, under a name nobody could have known beforehand, so that no
// file or link anybody else put there can be taken for one of ours. With
// its trailing separator; empty when it cannot be made.
std::string MakePrivateFolder(const std::string& Parent);

// Removes Folder when it is empty; a failure is ignored.
void RemoveEmptyFolder(const std::string& Folder);
