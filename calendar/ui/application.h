#pragma once
// Dayloom's start-up: the application object titled "Dayloom" with the
// program's icon, the regional names, the desktop services, and the main
// window with the calendars named on the command line (dayloom
// [SOURCE...]), shown until it is closed. One window per user: a program
// started while it is open hands its calendars to it and ends.

#include <functional>

class TForm1;

// Gives the application the look of the standard controls the window was
// designed with: the "Windows" style of Qt's own, which also draws faster
// than the default.
void UseDesignedStyle();

// Runs the program and returns its exit status. BeforeShow, when given,
// sees the window just before it is shown (the start-up benchmark watches
// for its first paint there).
int RunDayloom(int& argc, char** argv, const std::function<void(TForm1&)>& BeforeShow = {});
