// The version message behind the banner and the status-bar link.

#include <gtest/gtest.h>

#include <algorithm>

#include "calendar/engine/product.h"
#include "tests/form/form_fixture.h"

namespace {

using AboutTest = FormTest;

// Line breaks are bare carriage returns, the form in which the window is handed the text; a line
// feed in it would fail the banner test below.
const std::string VersionMessage =
    "Dayloom version 3.1\r\r"
    "https://www.norvane.example/\r"
    "https://www.norvane.example/dayloom/\r\r"
    "Visit Norvane web site for more information and other interesting programs.";

TEST_F(AboutTest, BannerClickShowsTheVersionMessageAndOkOpensTheMakersSite) {
  Window->AnswerOk = true;
  Window->Logic.Run(&TFormLogic::Image1Click);
  ASSERT_EQ(Window->Informations.size(), 1u);
  EXPECT_EQ(Window->Informations[0].Caption, "Information");
  EXPECT_EQ(Window->Informations[0].Text, VersionMessage);
  // Two after the version, one between the addresses and two before the last sentence make 5.
  EXPECT_EQ(std::count(VersionMessage.begin(), VersionMessage.end(), '\r'), 5);
  EXPECT_EQ(VersionMessage.find('\n'), std::string::npos);
  EXPECT_EQ(Opened, std::vector<std::string>{MakerSiteAddress});
  EXPECT_NE(Opened[0], ProductPageAddress);
}

TEST_F(AboutTest, CancelOpensNothingAndKeepsTheUsersChoices) {
  Window->Logic.Activated();
  // Changed after Activated, so the check at the end is on a choice made in a window already open.
  Window->Month = 2;
  Window->AnswerOk = false;
  Window->Logic.Run(&TFormLogic::Image1Click);
  EXPECT_EQ(Window->Informations.size(), 1u);
  EXPECT_TRUE(Opened.empty());
  EXPECT_EQ(Window->Month, 2);
}

TEST_F(AboutTest, StatusBarClickOpensTheMakersSiteWithoutAsking) {
  Window->Logic.Run(&TFormLogic::StatusBar1Click);
  EXPECT_EQ(Opened, std::vector<std::string>{MakerSiteAddress});
  EXPECT_TRUE(Window->Informations.empty());
}

TEST_F(AboutTest, AnOpenerThatCannotStartIsNotReported) {
  OpenerStarts = false;
  Window->Logic.Run(&TFormLogic::StatusBar1Click);
  Window->Logic.Run(&TFormLogic::Image1Click);
  // The opener is asked both times although it fails. The banner reaches it only after an OK, so
  // this count also relies on the fixture's window answering OK when a test sets nothing.
  EXPECT_EQ(Opened.size(), 2u);
  EXPECT_TRUE(Window->Errors.empty());
}

}  // namespace
