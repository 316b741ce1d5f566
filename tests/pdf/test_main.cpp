// The writer's tests run once in the plain C locale and once more under a
// comma-decimal locale (LC_ALL=de_DE.UTF-8): put the environment's locale
// in force for the C library and for C++ streams alike, so that a number
// written through either would show it. On Windows the C library takes
// the user's locale (which wine derives from LC_ALL); MinGW's C++ library
// knows only the "C" locale, so there the streams keep it.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
#ifndef _WIN32
  std::locale::global(std::locale(""));
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
