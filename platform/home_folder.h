#pragma once
// The user's home folder on Linux, and the per-user base folders for
// settings and documents found from it when XDG_CONFIG_HOME or
// XDG_DATA_HOME does not name them.

#include <string>

// $HOME when it is set and not empty; otherwise, as under some service
// managers, the home folder of the account's entry in the password
// database. Empty when neither gives one.
std::string HomeFolder();

// The folder the environment variable Variable ("XDG_CONFIG_HOME") names
// when that is an absolute path, else HomeFolder() + "/" + InHome
// (".config"); without a trailing "/" (but "/" itself). Empty when there
// is no home folder to take it from.
std::string UserBaseFolder(const char* Variable, const char* InHome);
