#pragma once
// Where a run tells, one line at a time, of something it skipped and went
// on after: a broken event, an unknown zone, a font without the regional
// names' letters. The tool writes the lines to standard error; an empty
// sink drops them.

#include <functional>
#include <string>

using TWarningSink = std::function<void(const std::string& Warning)>;
