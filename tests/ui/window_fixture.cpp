#include "tests/ui/window_fixture.h"

#include <QTest>
#include <filesystem>

#include "calendar/settings/reg.h"
#include "platform/shell.h"

WindowTest::WindowTest() {
  SetClock([] { return FixedToday(); });
  SetShellOpener([this](const std::string& Target) {
    Opened.push_back(Target);
    return OpenerStarts;
  });
}

WindowTest::~WindowTest() {
  Form.reset();
  SetShellOpener({});
  SetClock({});
}

TForm1& WindowTest::MakeForm() {
  Form = std::make_unique<TForm1>();
  Form->Logic().SetDocumentFolder(DocumentFolder());
  Form->SetMessageBoxes({[this](const std::string& Caption, const std::string& Text) {
                           Informations.push_back({Caption, Text});
                           return AnswerOk;
                         },
                         [this](const std::string& Caption, const std::string& Text) {
                           Errors.push_back({Caption, Text});
                         }});
  Form->SetCalendarQuestions({[this](QWidget*) { return FileToChoose; }, [this](QWidget*) { return AddressToType; },
                              [this](QWidget*, const std::string& Address) {
                                PasswordsAskedFor.push_back(Address);
                                return PasswordToType;
                              }});
  return *Form;
}

void WindowTest::ShowAndActivate() {
  if (!Form) MakeForm();
  Form->show();
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
}

std::string WindowTest::RegistryPath() const { return Home.ConfigHome() + "/Norvane/registry.reg"; }

void WindowTest::StoreValues(const std::vector<std::string>& ValueLines) const {
  std::filesystem::create_directories(Home.ConfigHome() + "/Norvane");
  std::string Text = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\r\n";
  for (const std::string& Line : ValueLines) Text += Line + "\r\n";
  testing_support::WriteFile(RegistryPath(), Text);
}

int WindowTest::Stored(const std::string& ValueName) const { return ReadRegInteger(SettingsKey, ValueName, Missing); }
