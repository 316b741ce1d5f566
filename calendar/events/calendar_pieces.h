#pragma once
// A calendar's text cut at its events, so that libical parses one VEVENT
// at a time and the reader frees each as soon as it is read: a calendar
// of a few hundred thousand events never stands as one parsed tree.
//
// Only a text that reads the same either way is cut: VCALENDARs one after
// the other and nothing outside them, every BEGIN and END line plain
// (BEGIN:NAME, NAME in upper-case letters, digits and "-", not folded)
// and each END closing the component that is open, no empty line and no
// CR other than a line break's. Any other text is left to libical whole.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A VEVENT written directly in a VCALENDAR.
struct TEventPiece {
  std::string_view Text;      // from its BEGIN line to the end of its END line
  std::size_t Calendar = 0;   // its VCALENDAR, counted from 0 in the text
  bool MentionsRecurrenceId = false;  // a line named RECURRENCE-ID, in any case
};

struct TCalendarPieces {
  std::string Rest;  // the text without the pieces: the calendars, their zones and other components
  std::size_t Calendars = 0;
  std::size_t Depth = 0;  // how deep its components nest, as libical would nest them
  std::vector<TEventPiece> Events;  // in the order of the text
};

// Text cut at its VEVENTs, or nothing when it is not plain enough to be
// cut or holds no VEVENT to cut out. The pieces point into Text.
std::optional<TCalendarPieces> CalendarPieces(std::string_view Text);
