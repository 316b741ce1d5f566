#pragma once
// Answers a modal dialog in the user's place.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

// Runs Show, which opens a modal dialog of class Dialog, while Answer
// deals with it once it is shown; true when Answer got it. A dialog that
// Answer leaves open is cancelled, so that a failing test still ends.
template <class Dialog>
bool WithModalDialog(const std::function<void()>& Show, const std::function<void(Dialog&)>& Answer) {
  const auto Answered = std::make_shared<bool>(false);
  QTimer::singleShot(0, [Answered, Answer] {
    auto* Modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    auto* Shown = qobject_cast<Dialog*>(Modal);
    EXPECT_NE(Shown, nullptr) << "the modal widget is not the dialog expected";
    if (Shown != nullptr) {
      *Answered = true;
      Answer(*Shown);
    }
    if (Modal != nullptr && Modal->isVisible()) Modal->reject();
  });
  Show();
  return *Answered;
}
