// The window's list of calendars: kept in the settings from one start to
// the next, ticked or not, edited by the "Calendars" dialog's calls; the
// passwords of its addresses kept apart, in the keyring or for the run,
// and asked for when neither has one. Read by a reader of the test's own,
// which records the sources it is given.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calendar/events/event_sources.h"
#include "calendar/settings/calendar_list.h"
#include "platform/address_scheme.h"
#include "tests/form/form_fixture.h"

namespace {

// The sources of each read, in order; an address whose host begins with
// "dead" cannot be fetched, and one that signs in with the password
// "wrong" is refused.
std::vector<std::vector<std::string>> Reads;

bool AnyZone(const std::string&) { return true; }

TEventList RecordRead(const TEventQuery& Query, const TWarningSink&) {
  Reads.push_back(Query.Sources);
  for (const std::string& Source : Query.Sources)
    if (Source.find("@dead") != std::string::npos || Source.find("://dead") != std::string::npos)
      throw EEventSourceError(WithoutPassword(Source) + ": could not connect");
    else if (Source.find(":wrong@") != std::string::npos)
      throw EEventSourceError(WithoutPassword(Source) + ": HTTP 401 Unauthorized", Source);
  return {};
}

// A keyring in memory; one that does not work keeps nothing, as where
// there is none.
struct TMemoryKeyring {
  std::map<std::string, std::string> Kept;
  bool Works = true;
  int Finds = 0;

  TKeyring Keyring() {
    return {[this](const std::string& Address, const std::string& Password) {
              if (Works) Kept[Address] = Password;
              return Works;
            },
            [this](const std::string& Address) -> std::optional<std::string> {
              ++Finds;
              const auto Found = Kept.find(Address);
              if (Found == Kept.end()) return std::nullopt;
              return Found->second;
            },
            [this](const std::string& Address) { Kept.erase(Address); }};
  }
};

class SavedCalendarsTest : public FormTest {
 protected:
  SavedCalendarsTest() {
    Reads.clear();
    Start();
  }

  // The program started again: a new window over the same settings,
  // activated, with the keyring the test keeps.
  void Start() {
    NewWindow({&AnyZone, &RecordRead}, Keyring.Keyring());
    Window->Logic.Activated();
  }

  TFormLogic& Logic() { return Window->Logic; }

  // "Create and view" inside the error wrapper, as a click runs it.
  void CreateAndView() { Logic().Run(&TFormLogic::Button1Click); }

  std::string HtmlPath() const { return DocumentFolder() + "calendar.html"; }

  // Every value of the settings, as the platform keeps them: on Linux the
  // registry file's bytes.
  std::string SettingsText() const {
#ifdef _WIN32
    std::string Text;
    for (const std::string& Line : Settings.ValueLines()) Text += Line + "\n";
    for (const std::string& Line : Settings.CalendarValueLines()) Text += Line + "\n";
    return Text;
#else
    return testing_support::ReadFile(Settings.Home().ConfigHome() + "/Norvane/registry.reg");
#endif
  }

  TMemoryKeyring Keyring;
};

TEST_F(SavedCalendarsTest, CalendarsAddedTickedAndRemovedNameTheTickedOnesAndLastToTheNextStart) {
  Logic().AddCalendarFile("file:///home/anna/family.ics");
  EXPECT_EQ(Window->Captions.back(), "Dayloom - family.ics");
  Logic().AddCalendarAddress(" webcal://example.org/holidays/slovenia.ics\n", "");
  EXPECT_EQ(Window->Captions.back(), "Dayloom - 2 calendars");
  EXPECT_EQ(Logic().SavedCalendars(),
            (std::vector<TSavedCalendar>{{"/home/anna/family.ics", true},
                                         {"webcal://example.org/holidays/slovenia.ics", true}}));

  // Unticked: named no more, and not read.
  Logic().SetCalendarShown(0, false);
  EXPECT_EQ(Window->Captions.back(), "Dayloom - slovenia.ics");
  EXPECT_EQ(Logic().Calendars(), std::vector<std::string>{"webcal://example.org/holidays/slovenia.ics"});
  CreateAndView();
  ASSERT_TRUE(Window->Errors.empty()) << Window->Errors[0].Text;
  EXPECT_EQ(Reads, (std::vector<std::vector<std::string>>{{"webcal://example.org/holidays/slovenia.ics"}}));
  EXPECT_EQ(Opened, std::vector<std::string>{HtmlPath()});

  // The next start has the list, ticks and all, and names the ticked one.
  EXPECT_EQ(ReadSavedCalendars(), Logic().SavedCalendars());
  Start();
  EXPECT_EQ(Logic().SavedCalendars(),
            (std::vector<TSavedCalendar>{{"/home/anna/family.ics", false},
                                         {"webcal://example.org/holidays/slovenia.ics", true}}));
  EXPECT_EQ(Window->Captions, std::vector<std::string>{"Dayloom - slovenia.ics"});

  // A calendar opened again that the list has unticked is ticked, not added.
  Logic().OpenCalendars({"/home/anna/family.ics"});
  EXPECT_EQ(Logic().SavedCalendars().size(), 2u);
  EXPECT_EQ(Window->Captions.back(), "Dayloom - 2 calendars");
  EXPECT_TRUE(Logic().DropCalendars({"file:///home/anna/family.ics"}));
  EXPECT_EQ(Window->Captions.size(), 2u) << "nothing changed, nothing named again";

  Logic().RemoveCalendar(1);
  Logic().RemoveCalendar(0);
  EXPECT_EQ(Window->Captions.back(), "Dayloom");
  EXPECT_TRUE(Logic().Calendars().empty());
  Start();
  EXPECT_TRUE(Logic().SavedCalendars().empty());
  EXPECT_TRUE(Window->Captions.empty());
}

TEST_F(SavedCalendarsTest, AListOfUntickedCalendarsLeavesTheDesignedCaption) {
  WriteSavedCalendars({{"/home/anna/family.ics", false}});
  Start();
  EXPECT_TRUE(Window->Captions.empty());
  EXPECT_TRUE(Logic().Calendars().empty());
  CreateAndView();
  EXPECT_TRUE(Reads.empty());
  EXPECT_TRUE(Window->BusySteps.empty());
}

TEST_F(SavedCalendarsTest, AWindowWithoutAListReadsNothingAndWritesNothing) {
  EXPECT_TRUE(Window->Captions.empty());
  EXPECT_FALSE(Settings.CalendarsKeyExists());
  Logic().OpenCalendars({});
  EXPECT_FALSE(Logic().DropCalendars({"/home/anna/notes.txt"}));
  EXPECT_FALSE(Settings.CalendarsKeyExists());
  EXPECT_EQ(Keyring.Finds, 0);
}

TEST_F(SavedCalendarsTest, PasswordsGoToTheKeyringAndNeverIntoTheSettings) {
  Logic().AddCalendarAddress("https://anna:s3cr%40t@dav.example.org/work/", "");
  Logic().AddCalendarAddress("https://bob@dav.example.org/bob/", "hunter2");
  Logic().OpenCalendars({"https://carol:pa55@example.org/carol.ics"});
  EXPECT_EQ(Logic().Calendars(), (std::vector<std::string>{"https://anna@dav.example.org/work/",
                                                           "https://bob@dav.example.org/bob/",
                                                           "https://carol@example.org/carol.ics"}));
  EXPECT_EQ(Keyring.Kept, (std::map<std::string, std::string>{{"https://anna@dav.example.org/work/", "s3cr@t"},
                                                              {"https://bob@dav.example.org/bob/", "hunter2"},
                                                              {"https://carol@example.org/carol.ics", "pa55"}}));
  const std::string Stored = SettingsText();
  EXPECT_NE(Stored.find("https://anna@dav.example.org/work/"), std::string::npos) << Stored;
  for (const char* Password : {"s3cr", "hunter2", "pa55"}) EXPECT_EQ(Stored.find(Password), std::string::npos);

  // The next start finds them in the keyring and asks for none.
  Start();
  CreateAndView();
  ASSERT_TRUE(Window->Errors.empty()) << Window->Errors[0].Text;
  EXPECT_TRUE(Window->PasswordRequests.empty());
  EXPECT_EQ(Reads, (std::vector<std::vector<std::string>>{{"https://anna:s3cr%40t@dav.example.org/work/",
                                                            "https://bob:hunter2@dav.example.org/bob/",
                                                            "https://carol:pa55@example.org/carol.ics"}}));

  // Removing a calendar forgets its password.
  Logic().RemoveCalendar(1);
  EXPECT_EQ(Keyring.Kept.count("https://bob@dav.example.org/bob/"), 0u);
  EXPECT_EQ(Keyring.Kept.size(), 2u);
}

TEST_F(SavedCalendarsTest, AMissingPasswordIsAskedForOnceAndKept) {
  WriteSavedCalendars({{"https://anna@dav.example.org/work/", true}, {"/home/anna/family.ics", true}});
  Start();
  Window->PasswordAnswer = "pä ss";
  CreateAndView();
  CreateAndView();
  ASSERT_TRUE(Window->Errors.empty()) << Window->Errors[0].Text;
  EXPECT_EQ(Window->PasswordRequests, std::vector<std::string>{"https://anna@dav.example.org/work/"});
  EXPECT_EQ(Reads.size(), 2u);
  EXPECT_EQ(Reads.back(),
            (std::vector<std::string>{"https://anna:p%C3%A4%20ss@dav.example.org/work/", "/home/anna/family.ics"}));
  EXPECT_EQ(Keyring.Kept.at("https://anna@dav.example.org/work/"), "pä ss");
  EXPECT_EQ(SettingsText().find("pä"), std::string::npos);
}

TEST_F(SavedCalendarsTest, APasswordTheServerRefusesIsForgottenAndAskedForAgain) {
  Logic().AddCalendarAddress("https://anna@dav.example.org/work/", "wrong");
  CreateAndView();
  ASSERT_EQ(Window->Errors.size(), 1u);
  EXPECT_EQ(Window->Errors[0].Text, "https://anna:***@dav.example.org/work/: HTTP 401 Unauthorized.");
  EXPECT_TRUE(Keyring.Kept.empty());

  Window->PasswordAnswer = "right";
  CreateAndView();
  EXPECT_EQ(Window->PasswordRequests, std::vector<std::string>{"https://anna@dav.example.org/work/"});
  EXPECT_EQ(Reads.back(), std::vector<std::string>{"https://anna:right@dav.example.org/work/"});
  EXPECT_EQ(Keyring.Kept.at("https://anna@dav.example.org/work/"), "right");
}

TEST_F(SavedCalendarsTest, WithoutAKeyringAPasswordIsKeptForTheRunOnly) {
  Keyring.Works = false;
  Start();
  Logic().AddCalendarAddress("https://anna@dav.example.org/work/", "pw");
  CreateAndView();
  CreateAndView();
  EXPECT_TRUE(Window->PasswordRequests.empty());
  EXPECT_EQ(Reads.back(), std::vector<std::string>{"https://anna:pw@dav.example.org/work/"});

  // The next run asks, once.
  Start();
  Window->PasswordAnswer = "pw2";
  CreateAndView();
  CreateAndView();
  EXPECT_EQ(Window->PasswordRequests, std::vector<std::string>{"https://anna@dav.example.org/work/"});
  EXPECT_EQ(Reads.back(), std::vector<std::string>{"https://anna:pw2@dav.example.org/work/"});
  EXPECT_EQ(SettingsText().find("pw"), std::string::npos);
}

TEST_F(SavedCalendarsTest, ACancelledPasswordBoxStopsCreateAndViewQuietly) {
  WriteSavedCalendars({{"https://anna@dav.example.org/work/", true}});
  Start();
  const std::string Before = SettingsText();
  CreateAndView();
  EXPECT_EQ(Window->PasswordRequests.size(), 1u);
  EXPECT_TRUE(Window->Errors.empty());
  EXPECT_TRUE(Reads.empty());
  EXPECT_TRUE(Opened.empty());
  EXPECT_FALSE(std::filesystem::exists(HtmlPath()));
  EXPECT_TRUE(Keyring.Kept.empty());
  EXPECT_EQ(SettingsText(), Before);
  EXPECT_EQ(Window->BusySteps, (std::vector<std::string>{"greyed", "dropped", "enabled"}));

  // Asked again at the next press, which the user answers.
  Window->PasswordAnswer = "pw";
  CreateAndView();
  EXPECT_EQ(Window->PasswordRequests.size(), 2u);
  EXPECT_EQ(Opened, std::vector<std::string>{HtmlPath()});
}

TEST_F(SavedCalendarsTest, ACalendarThatFailsCanBeUntickedAndTheRestIsPrinted) {
  Logic().AddCalendarAddress("https://anna:pw@dead.example.org/cal/", "");
  Logic().AddCalendarFile("/home/anna/family.ics");
  CreateAndView();
  ASSERT_EQ(Window->Errors.size(), 1u);
  EXPECT_EQ(Window->Errors[0].Text, "https://anna:***@dead.example.org/cal/: could not connect.");
  EXPECT_TRUE(Opened.empty());

  Logic().SetCalendarShown(0, false);
  CreateAndView();
  EXPECT_EQ(Window->Errors.size(), 1u);
  EXPECT_EQ(Reads.back(), std::vector<std::string>{"/home/anna/family.ics"});
  EXPECT_EQ(Opened, std::vector<std::string>{HtmlPath()});
}

TEST_F(SavedCalendarsTest, WhatIsNoCalendarAddressIsRefusedWithAClearMessage) {
  const std::pair<std::string, std::string> Cases[] = {
      {"ftp://example.org/cal.ics", "\"ftp://example.org/cal.ics\" is not an http, https or webcal address."},
      {"/home/anna/family.ics", "\"/home/anna/family.ics\" is not an http, https or webcal address."},
      {"https://", "\"https://\" is not an http, https or webcal address."},
      {"mailto:anna:pw@example.org", "\"mailto:anna:pw@example.org\" is not an http, https or webcal address."},
      {"ftp://anna:secret@example.org/", "\"ftp://anna:***@example.org/\" is not an http, https or webcal address."},
      {"  ", "No calendar address was given."},
  };
  for (const auto& [Address, Message] : Cases) {
    SCOPED_TRACE(Address);
    Window->Errors.clear();
    Logic().Run([&] { Logic().AddCalendarAddress(Address, ""); });
    ASSERT_EQ(Window->Errors.size(), 1u);
    EXPECT_EQ(Window->Errors[0].Text, Message);
  }
  Window->Errors.clear();
  Logic().Run([&] { Logic().AddCalendarAddress("https://example.org/cal.ics", "pw"); });
  ASSERT_EQ(Window->Errors.size(), 1u);
  EXPECT_EQ(Window->Errors[0].Text,
            "The address https://example.org/cal.ics has no user name to go with the password.");
  EXPECT_TRUE(Logic().SavedCalendars().empty());
  EXPECT_TRUE(Keyring.Kept.empty());
  EXPECT_FALSE(Settings.CalendarsKeyExists());
}

TEST_F(SavedCalendarsTest, AListThatCannotBeWrittenShowsTheErrorAndIsKeptForTheRun) {
  Settings.BlockKey();
  Logic().Run([&] { Logic().AddCalendarFile("/home/anna/family.ics"); });
  ASSERT_EQ(Window->Errors.size(), 1u);
  EXPECT_EQ(Window->Errors[0].Text, "Failed to set data for 'Calendars'");
  EXPECT_EQ(Logic().Calendars(), std::vector<std::string>{"/home/anna/family.ics"});
  EXPECT_EQ(Window->Captions.back(), "Dayloom - family.ics");

  // At the start, outside the error wrapper, it is no crash either.
  NewWindow({&AnyZone, &RecordRead}, Keyring.Keyring());
  Window->Logic.OpenCalendars({"/home/anna/school.ics"});
  EXPECT_TRUE(Window->Logic.DropCalendars({"/home/anna/family.ics"}));
  EXPECT_EQ(Window->Errors.size(), 2u);
  EXPECT_EQ(Window->Logic.Calendars(), (std::vector<std::string>{"/home/anna/school.ics", "/home/anna/family.ics"}));
}

TEST_F(SavedCalendarsTest, RowsThatAreNotThereAreRefused) {
  Logic().AddCalendarFile("/home/anna/family.ics");
  Logic().Run([&] { Logic().SetCalendarShown(1, false); });
  Logic().Run([&] { Logic().RemoveCalendar(5); });
  EXPECT_EQ(Window->Errors.size(), 2u);
  EXPECT_EQ(Logic().SavedCalendars().size(), 1u);
}

TEST_F(SavedCalendarsTest, ButtonSixOpensTheCalendarsDialog) {
  Logic().Run(&TFormLogic::Button6Click);
  EXPECT_EQ(Window->CalendarsDialogs, 1);
}

}  // namespace
