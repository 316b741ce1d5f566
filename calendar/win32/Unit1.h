#pragma once
// The main window, Form1, on the Win32 API's own controls. What its
// handlers decide lives in the form logic (calendar/form); the window
// reads and sets its controls for it and hands each event to the handler
// bound to it.

#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <memory>
#include <optional>
#include <string>

#include "calendar/form/form_logic.h"
#include "calendar/form/form_view.h"
#include "calendar/form/window_description.h"
#include "platform/bitmap.h"
#include "platform/keyring.h"

class TDropTarget;
class TSpinEdit;

// The window class's name.
inline constexpr char Form1ClassName[] = "TForm1";

class TForm1 : private TFormView {
 public:
  // Makes the window and its controls, not yet shown, and runs FormCreate.
  // Calendars given to it (its arguments, files dropped on it, its list)
  // are read with Reader; their passwords are kept by Keyring.
  explicit TForm1(HINSTANCE Instance, TEventReader Reader = {}, TKeyring Keyring = NoKeyring());
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle() const { return FHandle; }
  HWND Control(TControlId Id) const { return GetDlgItem(FHandle, Id); }
  TFormLogic& Logic() { return FLogic; }
  // What OLE hands the drags over the window to.
  IDropTarget& DropTarget() const;

  // Shows the window, which then becomes active. Closing it ends the
  // message loop.
  void Show(int CmdShow);

 private:
  static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
  LRESULT Dispatch(UINT Message, WPARAM WParam, LPARAM LParam);
  void CreateControls();
  void MakeControl(const TControlDescription& Described, HWND Tooltips);
  void OnActivate(bool Active);
  void OnCommand(int Id, int Code);
  LRESULT OnNotify(const NMHDR& Header, LPARAM LParam);
  void OnDropFiles(HDROP Drop);
  LRESULT OnCopyData(const COPYDATASTRUCT& Data);
  void PaintSwatch(const DRAWITEMSTRUCT& Item) const;
  HWND Box(TCheckBox Which) const;

  int MonthIndex() const override;
  void SetMonthIndex(int Index) override;
  std::string YearText() const override;
  void SetYearText(const std::string& Text) override;
  int WeekStartIndex() const override;
  void SetWeekStartIndex(int Index) override;
  bool Checked(TCheckBox Which) const override;
  void SetChecked(TCheckBox Which, bool Ticked) override;
  void SetSwatchColor(int Color) override;
  void SetStatusTexts(const std::string& Notice, const std::string& Address) override;
  bool InformationOkCancel(const std::string& Caption, const std::string& Text) override;
  void ErrorBox(const std::string& Caption, const std::string& Text) override;
  std::optional<int> PickColor(int Initial) override;
  void ClickButton3() override;
  TBitmap& WeekendTile() override;
  void SetCaption(const std::string& Text) override;
  void SetWaitCursor(bool Waiting) override;
  void SetButton1Enabled(bool Enabled) override;
  void DiscardPendingInput() override;
  void ShowCalendarsDialog() override;
  std::optional<std::string> AskPassword(const std::string& Address) override;

  HWND FHandle = nullptr;
  HFONT FFont = nullptr;
  HBITMAP FBanner = nullptr;
  HBITMAP FTileHandle = nullptr;
  TBitmap FTile;
  std::unique_ptr<TSpinEdit> FSpinEdit1;
  // The swatch's colour once the user confirmed one.
  std::optional<COLORREF> FSwatchColor;
  // The control that had the focus when the window was last active.
  HWND FFocused = nullptr;
  // What is dragged onto the window, once registered for it.
  std::unique_ptr<TDropTarget> FDropTarget;
  bool FDropTargetRegistered = false;
  // Whether "Create and view" had the focus when it was greyed.
  bool FButton1HadFocus = false;
  // While calendars are read: the cursor to put back after.
  std::optional<HCURSOR> FCursorBeforeWait;
  TFormLogic FLogic;
};
