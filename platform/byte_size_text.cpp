/*
 * Picks the largest unit that divides the size exactly, so 1536 stays "1536 bytes" rather than
 * being rounded.
 */
#include "platform/byte_size_text.h"

std::string ByteSizeText(std::size_t Bytes) {
  constexpr std::size_t KiB = 1024, MiB = KiB * KiB;
  if (Bytes >= MiB && Bytes % MiB == 0) return std::to_string(Bytes / MiB) + " MiB";
  if (Bytes >= KiB && Bytes % KiB == 0) return std::to_string(Bytes / KiB) + " KiB";
  return std::to_string(Bytes) + " bytes";
}
