#include "tests/form/form_fixture.h"

#include "calendar/engine/names.h"
#include "calendar/settings/reg.h"
#include "platform/shell.h"

bool TFakeWindow::Checked(TCheckBox Box) const {
  switch (Box) {
    case TCheckBox::CheckBox1: return CheckBox1;
    case TCheckBox::CheckBox2: return CheckBox2;
    case TCheckBox::CheckBox3: return CheckBox3;
  }
  // Reached only by a value outside the cases above.
  return false;
}

void TFakeWindow::SetChecked(TCheckBox Box, bool Ticked) {
  switch (Box) {
    case TCheckBox::CheckBox1: CheckBox1 = Ticked; break;
    case TCheckBox::CheckBox2: CheckBox2 = Ticked; break;
    case TCheckBox::CheckBox3: CheckBox3 = Ticked; break;
  }
}

void TFakeWindow::SetStatusTexts(const std::string& ANotice, const std::string& AAddress) {
  Notice = ANotice;
  Address = AAddress;
}

bool TFakeWindow::InformationOkCancel(const std::string& Caption, const std::string& Text) {
  Informations.push_back({Caption, Text});
  return AnswerOk;
}

std::optional<int> TFakeWindow::PickColor(int Initial) {
  ChooserOpenings.push_back(Initial);
  return ChooserAnswer;
}

void TFakeWindow::ClickButton3() {
  ++Button3Clicks;
  Logic.Run(&TFormLogic::Button3Click);
}

void TFakeWindow::SetWaitCursor(bool Shown) {
  Waiting = Shown;
  // Only showings are counted, so one show and hide pair leaves Waiting false and the count one
  // higher.
  if (Shown) ++WaitCursorShowings;
}

// The old names are saved in the initializer, before the body replaces them, so that the
// destructor can put them back.
FormTest::FormTest() : FOldRegionalNames(GetRegionalNames()) {
  SetClock([] { return FixedToday(); });
  SetRegionalNames(FrenchRegionalNames());
  // The opener holds this fixture's address, so it must not outlive the fixture.
  SetShellOpener([this](const std::string& Target) {
    Opened.push_back(Target);
    return OpenerStarts;
  });
  NewWindow();
}

FormTest::~FormTest() {
  Window.reset();
  SetShellOpener({});
  SetClock({});
  SetRegionalNames(FOldRegionalNames);
}

void FormTest::NewWindow(TEventReader Reader, TKeyring Keyring) {
  Window = std::make_unique<TFakeWindow>(Reader, std::move(Keyring));
  Window->Logic.SetDocumentFolder(DocumentFolder());
  Window->Logic.FormCreate();
}

// Missing is passed as the default, which keeps an absent value apart from a stored 0.
int FormTest::Stored(const std::string& ValueName) const { return ReadRegInteger(SettingsKey, ValueName, Missing); }

RegionalNames FrenchRegionalNames() {
  // December is written in two pieces because a hex escape takes in every hex digit after it, and
  // the c and e that follow would join \xe9.
  return {{"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
          {"janvier", "f\xe9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\xfbt", "septembre", "octobre",
           "novembre", "d\xe9"
           "cembre"},
          WesternCodePage,
          "fr_FR.UTF-8"};
}
