#pragma once
// The window while "Create and view" reads its calendars and shows the
// calendar: the button takes no click or key, and the clicks and keys that
// reached the window meanwhile are dropped rather than run after, however
// the handler ends. The window's thread does nothing else while it reads,
// so without this each press made while waiting would read and show the
// calendars once more.

#include "calendar/form/form_view.h"

class TBusyWindow {
 public:
  // Busy only when Reading: a window without calendars answers at once.
  TBusyWindow(TFormView& View, bool Reading) : FView(Reading ? &View : nullptr) {
    if (FView) FView->SetButton1Enabled(false);
  }
  ~TBusyWindow() {
    if (!FView) return;
    FView->DiscardPendingInput();
    FView->SetButton1Enabled(true);
  }
  TBusyWindow(const TBusyWindow&) = delete;
  TBusyWindow& operator=(const TBusyWindow&) = delete;

 private:
  TFormView* FView;
};
