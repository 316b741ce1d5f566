/*
 * Appends a random suffix without looking whether the name is taken.
 */
#include "platform/temporary_name.h"

#include <random>

std::string TemporaryNameBeside(const std::string& Path) {
  static std::mt19937_64 generator{std::random_device{}()};
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string suffix;
  // Remainders 0 to 35 never reach the terminating zero.
  for (int i = 0; i < 10; ++i) suffix += digits[generator() % 36];
  return Path + ".tmp-" + suffix;
}
