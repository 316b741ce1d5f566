// The writer's tests run once in the plain C locale and once more under a
// comma-decimal locale (LC_ALL=de_DE.UTF-8): put the environment's locale
// in force for the C library and for C++ streams alike, so that a number
// written through either would show it.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  std::locale::global(std::locale(""));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
