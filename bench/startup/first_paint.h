#pragma once
// Start-up probe: when the watched widget has first painted, prints the
// milliseconds since main began and the process's peak resident memory,
// and ends the event loop.

#include <QWidget>
#include <chrono>

void ReportFirstPaint(QWidget& Watched, std::chrono::steady_clock::time_point MainStarted);
