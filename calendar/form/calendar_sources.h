#pragma once
// The calendars a window shows the events of for one run: those it was
// started with (dayloom [SOURCE...], each as dayloom-cli's --events takes
// it) and those dropped on it. They name the window in its caption;
// nothing of them is stored.

#include <string>
#include <string_view>
#include <vector>

// Item as the events reader takes it. A file:// URL, as a desktop hands a
// file to a program and as a dropped file arrives, becomes its path,
// percent-decoded. "-" becomes the file of that name in the current
// folder: a window has no standard input to read its events from.
// Anything else stays as it is.
std::string CalendarSource(const std::string& Item);

// The calendars among what a user dropped (file paths or URLs), as
// CalendarSource gives them: files whose names end in ".ics" (in any case)
// and http, https and webcal addresses, in their order. The rest is left
// out.
std::vector<std::string> DroppedCalendars(const std::vector<std::string>& Items);

// Text without the blanks (spaces, tabs, line breaks) around it.
std::string WithoutBlanks(std::string_view Text);

// What a user dropped as plain text (an address selected and dragged):
// its lines without the blanks around them, blank lines left out.
std::vector<std::string> DroppedTextLines(std::string_view Text);

// What the caption calls Source: a file by its name without its folder;
// an address by the last part of its path, percent-decoded, else by its
// host; never by its user name or password.
std::string CalendarShortName(const std::string& Source);

// The window's caption: "Dayloom" without calendars, "Dayloom - family.ics"
// with one, "Dayloom - 3 calendars" with more.
std::string WindowCaption(const std::vector<std::string>& Sources);
