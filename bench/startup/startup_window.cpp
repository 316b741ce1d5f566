// Starts Dayloom exactly as the program does and reports its first paint.

#include <chrono>

#include "bench/startup/first_paint.h"
#include "calendar/ui/Unit1.h"
#include "calendar/ui/application.h"

int main(int argc, char** argv) {
  const auto MainStarted = std::chrono::steady_clock::now();
  return RunDayloom(argc, argv, [&](TForm1& Form) { ReportFirstPaint(Form, MainStarted); });
}
