#pragma once
// The "Calendars" dialog (TFormView::ShowCalendarsDialog): the window's
// list of calendars as rows of a list view, each ticked when shown, named
// by its short name, with its source beside it; "Add file...", "Add
// address...", "Remove" (greyed until a row is selected; Delete on a row
// does the same) and "Close" (Esc). Each change goes at once to the form
// logic, inside its error wrapper, and the rows are then made again from
// its list.

#include <windows.h>

class TFormLogic;

// The ids of its controls; "Close" is IDCANCEL.
enum TCalendarsDialogId : int {
  IdCalendarList = 200,
  IdAddFile,
  IdAddAddress,
  IdRemoveCalendar,
};

// Its caption, by which it is found.
inline constexpr char CalendarsDialogCaption[] = "Calendars";

// Shows it, modal, owned by Owner, until the user closes it.
void ShowCalendarsDialog(HWND Owner, TFormLogic& Logic);
