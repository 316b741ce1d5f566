#pragma once
// Names for the temporary files a save writes before it replaces the real
// one.

#include <string>

// Path followed by ".tmp-" and ten random letters and digits: a name in
// the same folder, so that the finished file can be renamed over Path.
std::string TemporaryNameBeside(const std::string& Path);
