#pragma once
// The window's list of calendars as the values of its key
// (calendar_list.h), whatever holds them: the registry file on Linux, the
// registry itself on Windows. The one reading rule and the one set of
// values written, for both.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/settings/calendar_list.h"
#include "calendar/settings/registry_value.h"

// The value of the list's key named Name ("Calendar1", "Shown1"), its
// text in UTF-8; nothing when it is missing or cannot be read.
using TCalendarValueLookup = std::function<std::optional<TRegistryValue>(const std::string& Name)>;

// The list as the values Lookup gives, read by the tolerant rule of
// calendar_list.h.
std::vector<TSavedCalendar> CalendarListFrom(const TCalendarValueLookup& Lookup);

// The values that hold List: Calendar1, Shown1, Calendar2, Shown2 ...,
// each a REG_SZ of UTF-8 text and its zero byte.
std::vector<TRegistryValue> CalendarListValues(const std::vector<TSavedCalendar>& List);

// Whether the value Name of the list's key is one of a longer list than
// one of Count calendars (CalendarN or ShownN, N > Count, in any case),
// which writing the list of Count takes away. Other values stay.
bool IsStaleCalendarValue(std::string_view Name, std::size_t Count);

// The error a write of the list that cannot be done raises.
[[noreturn]] void RaiseCalendarsNotWritten();
