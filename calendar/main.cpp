// Dayloom: a printable one-month calendar from one small window.

#include "calendar/ui/application.h"

int main(int argc, char** argv) { return RunDayloom(argc, argv); }
