#include "calendar/form/form_logic.h"

#include <algorithm>
#include <iostream>
#include <iterator>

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

}  // namespace

TFormLogic::TFormLogic(TFormView& View, TEventReader Reader) : TComponent(nullptr), FView(View), FReader(Reader) {}

void TFormLogic::Run(THandler Handler) {
  Run([this, Handler] { (this->*Handler)(); });
}

void TFormLogic::Run(const std::function<void()>& Change) {
  RunGuarded(Change, [this](const std::string& Message) { FView.ErrorBox(ApplicationTitle, ErrorBoxText(Message)); });
}

void TFormLogic::Activated() {
  if (FActivated) return;
  FActivated = true;
  Run(&TFormLogic::FormActivate);
}

void TFormLogic::Tick(TCheckBox Box, bool Ticked) {
  if (FView.Checked(Box) == Ticked) return;
  FView.SetChecked(Box, Ticked);
  if (Box == TCheckBox::CheckBox2) Run(&TFormLogic::CheckBox2Click);
}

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
}

void TFormLogic::FormActivate() {
  const LocalDateTime Today = Now();
  FView.SetMonthIndex(Today.Month - 1);
  const int WeekStart = ReadRegInteger(SettingsKey, "WeekStart", 1);
  FView.SetWeekStartIndex(WeekStart == 0 || WeekStart == 1 ? WeekStart : -1);
  FView.SetYearText(YearFieldRules.TextOf(Today.Year));
  if (ReadRegInteger(SettingsKey, "Localized", 0) == 1) Tick(TCheckBox::CheckBox2, true);
}

void TFormLogic::Combo1Change() { WriteRegInteger(SettingsKey, "WeekStart", FView.WeekStartIndex()); }

void TFormLogic::CheckBox2Click() {
  WriteRegInteger(SettingsKey, "Localized", FView.Checked(TCheckBox::CheckBox2) ? 1 : 0);
}

void TFormLogic::Button1Click() {
  if (FView.Checked(TCheckBox::CheckBox3)) {
    FView.ClickButton3();
    return;
  }
  WriteAndOpen(Request());
}

void TFormLogic::Button3Click() {
  CalendarRequest Pdf = Request();
  Pdf.MakePDF = true;
  WriteAndOpen(Pdf);
}

void TFormLogic::WriteAndOpen(const CalendarRequest& Calendar) {
  const TBusyWindow Busy(FView, !FCalendars.empty());
  CalendarOptions Options;
  Options.Events = ReadCalendars(Calendar);
  ShraniImenaDnevov();
  ShraniImenaMesecev();
  const CalendarLook Look{FWeekendColor, TextWidthInWindowFont, &FView.WeekendTile(), this, {}};
  const std::string Folder = FDocumentFolder ? *FDocumentFolder : DocumentFolder(CalendarFileName(Calendar));
  OpenDocument(WriteCalendarFile(Calendar, FNames, Look, Folder, Options));
}

TEventList TFormLogic::ReadCalendars(const CalendarRequest& Calendar) const {
  if (FCalendars.empty()) return {};
  if (FReader.ReadEvents == nullptr || FReader.IsKnownTimeZone == nullptr)
    throw EInvalidOperation("This window cannot read calendars");
  const TWaitCursor Waiting(FView);
  // The window prints one month, in the system's zone.
  const TEventQuery Query = DocumentEventsQuery({FCalendars, std::nullopt, Calendar.Year, Calendar.Month + 1, 1},
                                                FReader.IsKnownTimeZone, WarnOnStandardError);
  return FReader.ReadEvents(Query, WarnOnStandardError);
}

void TFormLogic::OpenCalendars(const std::vector<std::string>& Items) {
  std::vector<std::string> Sources;
  std::ranges::transform(Items, std::back_inserter(Sources), CalendarSource);
  AddCalendars(Sources);
}

bool TFormLogic::DropCalendars(const std::vector<std::string>& Items) {
  const std::vector<std::string> Sources = DroppedCalendars(Items);
  AddCalendars(Sources);
  return !Sources.empty();
}

void TFormLogic::AddCalendars(const std::vector<std::string>& Sources) {
  const std::size_t Before = FCalendars.size();
  for (const std::string& Source : Sources)
    if (std::ranges::find(FCalendars, Source) == FCalendars.end()) FCalendars.push_back(Source);
  if (FCalendars.size() != Before) FView.SetCaption(WindowCaption(FCalendars));
}

void TFormLogic::Button5Click() {
  const std::optional<int> Chosen = FView.PickColor(FChooserColor);
  if (!Chosen) return;
  FChooserColor = *Chosen;
  FView.SetSwatchColor(*Chosen);
  FWeekendColor = ColorToHTML(*Chosen);
  Tick(TCheckBox::CheckBox1, true);
}

void TFormLogic::Image1Click() {
  const std::string Message = "Dayloom version " + FProgramVersion + "\r\r" + FMakerSiteAddress + "\r" +
                              ProductPageAddress + "\r\r" +
                              "Visit Norvane web site for more information and other interesting programs.";
  if (FView.InformationOkCancel("Information", Message)) ShellOpen(FMakerSiteAddress);
}

void TFormLogic::StatusBar1Click() { ShellOpen(FMakerSiteAddress); }
