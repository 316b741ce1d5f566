/*
 * Runs the window's behaviour behind TFormView: it reads the controls into a request, gathers
 * events, writes the calendar document and opens it. FSavedCalendars is the list as stored, and
 * FCalendars holds the ticked sources from it, which ListChanged brings up to date after each
 * change. Passwords are split off before an address enters the list and are kept in the keyring,
 * or in FPasswords when the keyring does not take them. FormCreate loads the list, FormActivate
 * fills the controls once, and errors of handlers started through Run end in the error box.
 */
#include "calendar/form/form_logic.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <utility>

#include "calendar/engine/RGB2HTML.h"
#include "calendar/engine/calendar_file.h"
#include "calendar/engine/calendar_options.h"
#include "calendar/engine/month_grid.h"
#include "calendar/engine/product.h"
#include "calendar/events/document_events.h"
#include "calendar/form/busy_window.h"
#include "calendar/form/calendar_sources.h"
#include "calendar/form/error_box.h"
#include "calendar/form/year_field.h"
#include "calendar/settings/reg.h"
#include "platform/address_scheme.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/visible_text.h"
#include "platform/window_font.h"

namespace {

// The wait cursor over the window for the object's lifetime, however the
// reading ends.
class TWaitCursor {
 public:
  explicit TWaitCursor(TFormView& View) : FView(View) { FView.SetWaitCursor(true); }
  ~TWaitCursor() { FView.SetWaitCursor(false); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  TFormView& FView;
};

// A skipped event leaves the rest of its calendar printed; the window has
// no box for that, so the line goes where dayloom-cli writes its own.
void WarnOnStandardError(const std::string& Warning) {
  std::cerr << "dayloom: warning: " << VisibleText(Warning) << '\n';
}

// The sources of the ticked calendars of List, in its order.
std::vector<std::string> TickedSources(const std::vector<TSavedCalendar>& List) {
  std::vector<std::string> Sources;
  for (const TSavedCalendar& Calendar : List)
    if (Calendar.Shown) Sources.push_back(Calendar.Source);
  return Sources;
}

// Adds Source to List, ticked, or ticks it where List has it; whether that
// changed the list.
bool AddTicked(std::vector<TSavedCalendar>& List, const std::string& Source) {
  // Sources are compared as exact text, so two spellings of one address make two rows.
  const auto Found = std::ranges::find(List, Source, &TSavedCalendar::Source);
  if (Found == List.end()) {
    List.push_back({Source, true});
    return true;
  }
  if (Found->Shown) return false;
  Found->Shown = true;
  return true;
}

TSavedCalendar& RowOf(std::vector<TSavedCalendar>& List, std::size_t Index) {
  // Rows are counted from 1 in the message: index 3 in a list of three is reported as row 4.
  if (Index >= List.size())
    throw EInvalidOperation("The list of calendars has no row " + std::to_string(Index + 1));
  return List[Index];
}

}  // namespace

TFormLogic::TFormLogic(TFormView& View, TEventReader Reader, TKeyring Keyring)
    : TComponent(nullptr), FView(View), FReader(Reader), FKeyring(std::move(Keyring)) {}

void TFormLogic::Run(THandler Handler) {
  Run([this, Handler] { (this->*Handler)(); });
}

void TFormLogic::Run(const std::function<void()>& Handler) {
  // The message is finished by ErrorBoxText here, so handlers throw their plain text.
  RunGuarded(Handler, [this](const std::string& Message) { FView.ErrorBox(ApplicationTitle, ErrorBoxText(Message)); });
}

void TFormLogic::Activated() {
  if (FActivated) return;
  // Set before the handler runs: a later activation must not put today's month and year over the
  // user's choice, even when the first one failed.
  FActivated = true;
  Run(&TFormLogic::FormActivate);
}

void TFormLogic::Tick(TCheckBox Box, bool Ticked) {
  // A box already in the wanted state runs no handler, so nothing is written to the settings for
  // it.
  if (FView.Checked(Box) == Ticked) return;
  FView.SetChecked(Box, Ticked);
  if (Box == TCheckBox::CheckBox2) Run(&TFormLogic::CheckBox2Click);
}

// Reads the controls afresh at each call. Month counts from 0, so January is 0 here and
// ReadCalendars adds 1 for its query.
CalendarRequest TFormLogic::Request() const {
  CalendarRequest Result;
  Result.Month = FView.MonthIndex();
  Result.Year = YearFieldRules.Value(FView.YearText());
  Result.WeekStart = FView.WeekStartIndex();
  Result.ColorWeekends = FView.Checked(TCheckBox::CheckBox1);
  Result.LocalizedNames = FView.Checked(TCheckBox::CheckBox2);
  Result.MakePDF = FView.Checked(TCheckBox::CheckBox3);
  return Result;
}

std::string TFormLogic::GetDate(int Cell) const { return ::GetDate(Request(), Cell); }

void TFormLogic::ShraniImenaDnevov() {
  // The names and their code page are taken from the same state of the box, so that they match.
  const bool Localized = FView.Checked(TCheckBox::CheckBox2);
  FNames.Days = FillDayNames(Localized, GetRegionalNames());
  FNames.CodePage = ::NamesCodePage(Localized, GetRegionalNames());
}

void TFormLogic::ShraniImenaMesecev() {
  FNames.Months = FillMonthNames(FView.Checked(TCheckBox::CheckBox2), GetRegionalNames());
}

void TFormLogic::FormCreate() {
  FProgramVersion = ProgramVersionText;
  FMakerSiteAddress = ::MakerSiteAddress;
  FWeekendColor = DefaultWeekendColor;
  FView.SetStatusTexts(MakerNotice, FMakerSiteAddress);
  FSavedCalendars = ReadSavedCalendars();
  FCalendars = TickedSources(FSavedCalendars);
  // Without ticked calendars the caption is left as the view made it.
  if (!FCalendars.empty()) FView.SetCaption(WindowCaption(FCalendars));
}

void TFormLogic::FormActivate() {
  const LocalDateTime Today = Now();
  FView.SetMonthIndex(Today.Month - 1);
  const int WeekStart = ReadRegInteger(SettingsKey, "WeekStart", 1);
  // A stored value other than 0 or 1 becomes -1 instead of being used as a row.
  FView.SetWeekStartIndex(WeekStart == 0 || WeekStart == 1 ? WeekStart : -1);
  FView.SetYearText(YearFieldRules.TextOf(Today.Year));
  // Tick also runs CheckBox2Click, which writes the same 1 back. That click has its own Run, so an
  // error in it is reported there and does not end this handler.
  if (ReadRegInteger(SettingsKey, "Localized", 0) == 1) Tick(TCheckBox::CheckBox2, true);
}

void TFormLogic::Combo1Change() { WriteRegInteger(SettingsKey, "WeekStart", FView.WeekStartIndex()); }

void TFormLogic::CheckBox2Click() {
  WriteRegInteger(SettingsKey, "Localized", FView.Checked(TCheckBox::CheckBox2) ? 1 : 0);
}

void TFormLogic::Button1Click() {
  if (FView.Checked(TCheckBox::CheckBox3)) {
    // The view is asked to click Button3, and this handler writes no document itself.
    FView.ClickButton3();
    return;
  }
  WriteAndOpen(Request());
}

void TFormLogic::Button3Click() {
  CalendarRequest Pdf = Request();
  // Set whatever CheckBox3 says, as this button stands for a PDF.
  Pdf.MakePDF = true;
  WriteAndOpen(Pdf);
}

void TFormLogic::WriteAndOpen(const CalendarRequest& Calendar) {
  // Declared first, so that it is destroyed last: the button stays off through reading, writing
  // and opening, and comes back after an early return or an exception as well.
  const TBusyWindow Busy(FView, !FCalendars.empty());
  CalendarOptions Options;
  std::optional<TEventList> Events = ReadCalendars(Calendar);
  if (!Events) return;  // a password box cancelled: the user chose to stop
  Options.Events = std::move(*Events);
  // The names are filled again for each document, so a change of CheckBox2 since the last one
  // takes effect.
  ShraniImenaDnevov();
  ShraniImenaMesecev();
  const CalendarLook Look{FWeekendColor, TextWidthInWindowFont, &FView.WeekendTile(), this, {}};
  // A folder set in FDocumentFolder goes before the one DocumentFolder would choose for this file
  // name.
  const std::string Folder = FDocumentFolder ? *FDocumentFolder : DocumentFolder(CalendarFileName(Calendar));
  OpenDocument(WriteCalendarFile(Calendar, FNames, Look, Folder, Options));
}

std::optional<TEventList> TFormLogic::ReadCalendars(const CalendarRequest& Calendar) {
  // Comes before the check of the reader, so a window without one can still write a calendar that
  // has no events.
  if (FCalendars.empty()) return TEventList{};
  if (FReader.ReadEvents == nullptr || FReader.IsKnownTimeZone == nullptr)
    throw EInvalidOperation("This window cannot read calendars");
  // The passwords are asked for, if need be, before anything is read.
  std::vector<std::string> Sources;
  for (const std::string& Address : FCalendars) {
    std::optional<std::string> Source = SourceToRead(Address);
    // Cancelling one box gives up the whole reading, though passwords typed for earlier addresses
    // are already kept.
    if (!Source) return std::nullopt;
    Sources.push_back(std::move(*Source));
  }
  // Begins after the password boxes, which would otherwise appear under the wait cursor.
  const TWaitCursor Waiting(FView);
  // The window prints one month, in the system's zone.
  const TEventQuery Query = DocumentEventsQuery({Sources, std::nullopt, Calendar.Year, Calendar.Month + 1, 1},
                                                FReader.IsKnownTimeZone, WarnOnStandardError);
  try {
    return FReader.ReadEvents(Query, WarnOnStandardError);
  } catch (const EEventSourceError& Error) {
    // A password the server refuses is wrong: it is asked for again at the
    // next "Create and view" rather than sent again.
    if (!Error.RefusedAddress().empty()) ForgetPassword(WithoutPasswordPart(Error.RefusedAddress()));
    // The error goes on to the caller, so no document is written without the events.
    throw;
  }
}

void TFormLogic::ForgetPassword(const std::string& Address) {
  FPasswords.erase(Address);
  // Only an address with a user name can have one: a file never loads the
  // keyring.
  if (NeedsPassword(Address)) FKeyring.Forget(Address);
}

std::optional<std::string> TFormLogic::SourceToRead(const std::string& Address) {
  if (!NeedsPassword(Address)) return Address;
  std::optional<std::string> Password;
  // FPasswords is asked first because it holds what the keyring did not take; the keyring may
  // still have an older password for the address. The user is asked when neither has one.
  if (const auto Kept = FPasswords.find(Address); Kept != FPasswords.end()) Password = Kept->second;
  if (!Password) Password = FKeyring.Find(Address);
  if (!Password) {
    Password = FView.AskPassword(Address);
    if (!Password) return std::nullopt;
    KeepPassword(Address, *Password);
  }
  return WithPassword(Address, *Password);
}

void TFormLogic::KeepPassword(const std::string& Address, const std::string& Password) {
  if (FKeyring.Store(Address, Password)) {
    // One place keeps the password. A copy left here would win over the newer one in the keyring
    // at the next reading.
    FPasswords.erase(Address);
  } else {
    FPasswords[Address] = Password;
  }
}

void TFormLogic::OpenCalendars(const std::vector<std::string>& Items) {
  std::vector<std::string> Sources;
  // Every item is taken, whatever its name; DropCalendars, in contrast, filters what it is given.
  std::ranges::transform(Items, std::back_inserter(Sources), CalendarSource);
  Run([this, &Sources] { AddCalendars(Sources); });
}

bool TFormLogic::DropCalendars(const std::vector<std::string>& Items) {
  const std::vector<std::string> Sources = DroppedCalendars(Items);
  Run([this, &Sources] { AddCalendars(Sources); });
  // Tells whether the drop held a calendar, not whether the list changed: one that was already
  // ticked gives true too.
  return !Sources.empty();
}

void TFormLogic::AddCalendars(const std::vector<std::string>& Sources) {
  bool Changed = false;
  for (const std::string& Source : Sources) {
    const TAddressAndPassword Parts = SplitPassword(Source);
    if (Parts.Password) KeepPassword(Parts.Address, *Parts.Password);
    // AddTicked stands before the "or", since after it the first change would keep the remaining
    // sources from being added.
    Changed = AddTicked(FSavedCalendars, Parts.Address) || Changed;
  }
  if (Changed) ListChanged();
}

void TFormLogic::ListChanged() {
  FCalendars = TickedSources(FSavedCalendars);
  FView.SetCaption(WindowCaption(FCalendars));
  // Saving comes last, so the new list and caption already hold for this run if it raises an
  // error.
  WriteSavedCalendars(FSavedCalendars);
}

void TFormLogic::AddCalendarFile(const std::string& Path) {
  const std::string Source = CalendarSource(Path);
  if (!Source.empty() && AddTicked(FSavedCalendars, Source)) ListChanged();
}

void TFormLogic::AddCalendarAddress(const std::string& Address, const std::string& Password) {
  const std::string Text = WithoutBlanks(Address);
  if (Text.empty()) throw Exception("No calendar address was given");
  const std::string Scheme = AddressScheme(Text);
  if (!IsFetchedScheme(Scheme) || Text.size() == Scheme.size() + 3)
    throw Exception("\"" + WithoutPassword(Text) + "\" is not an http, https or webcal address");
  const TAddressAndPassword Parts = SplitPassword(Text);
  // A password typed in its own field wins over one written inside the address.
  const std::optional<std::string> Given = Password.empty() ? Parts.Password : Password;
  if (Given) {
    // Thrown before anything is kept or added, and with the address whose password has been split
    // off.
    if (UserNameEnd(Parts.Address) == std::string::npos)
      throw Exception("The address " + Parts.Address + " has no user name to go with the password");
    KeepPassword(Parts.Address, *Given);
  }
  // For an address already ticked the list stays as it is, but a new password has been kept above.
  if (AddTicked(FSavedCalendars, Parts.Address)) ListChanged();
}

void TFormLogic::SetCalendarShown(std::size_t Index, bool Shown) {
  TSavedCalendar& Calendar = RowOf(FSavedCalendars, Index);
  if (Calendar.Shown == Shown) return;
  Calendar.Shown = Shown;
  ListChanged();
}

void TFormLogic::RemoveCalendar(std::size_t Index) {
  // A copy, because a reference into the row would not survive the erase below.
  const std::string Source = RowOf(FSavedCalendars, Index).Source;
  FSavedCalendars.erase(FSavedCalendars.begin() + static_cast<std::ptrdiff_t>(Index));
  ForgetPassword(Source);
  ListChanged();
}

void TFormLogic::Button6Click() { FView.ShowCalendarsDialog(); }

void TFormLogic::Button5Click() {
  // The chooser starts from the last colour picked, and cancelling it changes nothing.
  const std::optional<int> Chosen = FView.PickColor(FChooserColor);
  if (!Chosen) return;
  FChooserColor = *Chosen;
  FView.SetSwatchColor(*Chosen);
  FWeekendColor = ColorToHTML(*Chosen);
  // Picking a colour also turns weekend colouring on, as the colour would not show without it.
  Tick(TCheckBox::CheckBox1, true);
}

void TFormLogic::Image1Click() {
  const std::string Message = "Dayloom version " + FProgramVersion + "\r\r" + FMakerSiteAddress + "\r" +
                              ProductPageAddress + "\r\r" +
                              "Visit Norvane web site for more information and other interesting programs.";
  // The site opens when the user answers OK; Cancel just closes the box.
  if (FView.InformationOkCancel("Information", Message)) ShellOpen(FMakerSiteAddress);
}

void TFormLogic::StatusBar1Click() { ShellOpen(FMakerSiteAddress); }
