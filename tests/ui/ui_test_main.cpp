// The widget tests need one QApplication for the whole program, in the
// window's style; they run without a display.

#include <gtest/gtest.h>

#include <QApplication>

#include "calendar/ui/application.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  UseDesignedStyle();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
