/*
 * Holds the part of the buffer that allocates, and the pieces that need more than a plain copy:
 * escaped texts and decimals, both of which end in Append.
 */
#include "pdf/pdf_buffer.h"

#include <algorithm>
#include <cmath>
#include <new>

void TPDFBuffer::Reserve(std::size_t Capacity) {
  if (Capacity > FCapacity) Grow(Capacity - FSize);
}

void TPDFBuffer::Grow(std::size_t Needed) {
  // At least doubling keeps small appends from reallocating each time: one byte more than a full
  // 256 gives 512.
  const std::size_t capacity = std::max({FSize + Needed, FCapacity * 2, std::size_t{256}});
  char* bytes = static_cast<char*>(std::realloc(FBytes.get(), capacity));
  if (bytes == nullptr) throw std::bad_alloc();
  // realloc has already disposed of the old block, so the pointer lets go of it unfreed; a failed
  // call threw above with the block still owned.
  FBytes.release();
  FBytes.reset(bytes);
  FCapacity = capacity;
}

void AppendPiece(TPDFBuffer& Buffer, TEscaped Text) {
  std::string_view rest = Text.Text;
  for (;;) {
    const std::size_t special = rest.find_first_of("\\()");
    if (special == std::string_view::npos) {
      Buffer.Append(rest);
      return;
    }
    Buffer.Append(rest.substr(0, special));
    const char escaped[2] = {'\\', rest[special]};
    Buffer.Append({escaped, 2});
    rest.remove_prefix(special + 1);
  }
}

void AppendPiece(TPDFBuffer& Buffer, TDecimal Number) {
  const long long thousandths = std::llround(Number.Value * 1000);
  if (thousandths < 0) Buffer.Append("-");
  const unsigned long long magnitude = thousandths < 0 ? 0ULL - static_cast<unsigned long long>(thousandths)
                                                       : static_cast<unsigned long long>(thousandths);
  AppendPiece(Buffer, magnitude / 1000);
  unsigned long long fraction = magnitude % 1000;
  if (fraction == 0) return;
  char digits[4] = {'.', static_cast<char>('0' + fraction / 100), static_cast<char>('0' + fraction / 10 % 10),
                    static_cast<char>('0' + fraction % 10)};
  // 0.5 makes ".500", cut to ".5"; a fraction other than 0 stops the loop before the point.
  std::size_t length = 4;
  while (digits[length - 1] == '0') --length;
  Buffer.Append({digits, length});
}
