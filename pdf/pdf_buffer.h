#pragma once
// The writer's growable byte buffer and the pieces its lines are made of.
//
// A document is mostly pixel data, so the buffer never fills the bytes it
// grows by: Extend hands out room that the caller writes straight into
// (pixel rows, a file read back), with no zeroing pass and no extra copy.

#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

class TPDFBuffer {
 public:
  TPDFBuffer() = default;
  TPDFBuffer(const TPDFBuffer&) = delete;
  TPDFBuffer& operator=(const TPDFBuffer&) = delete;

  std::size_t Size() const { return FSize; }
  const char* Data() const { return FBytes.get(); }
  std::string_view View() const { return {FBytes.get(), FSize}; }

  // Empties the buffer and keeps its room for the next use.
  void Clear() { FSize = 0; }
  void Reserve(std::size_t Capacity);

  void Append(std::string_view Bytes) {
    if (Bytes.empty()) return;
    std::memcpy(Extend(Bytes.size()), Bytes.data(), Bytes.size());
  }

  // Grows the buffer by Count bytes that the caller must fill, and returns
  // where they start.
  char* Extend(std::size_t Count) {
    if (FCapacity - FSize < Count) Grow(Count);
    char* start = FBytes.get() + FSize;
    FSize += Count;
    return start;
  }

  // Drops the bytes after the first NewSize (no more than Size()).
  void Truncate(std::size_t NewSize) { FSize = NewSize; }

 private:
  void Grow(std::size_t Needed);

  // Held by malloc, so that growing a large buffer moves its pages instead
  // of copying them (realloc).
  struct TFree {
    void operator()(char* Bytes) const { std::free(Bytes); }
  };
  std::unique_ptr<char, TFree> FBytes;
  std::size_t FSize = 0;
  std::size_t FCapacity = 0;
};

// A text that goes into a PDF string: a backslash, "(" or ")" gets a
// backslash before it; every other byte is written as it is.
struct TEscaped {
  std::string_view Text;
};

inline void AppendPiece(TPDFBuffer& Buffer, std::string_view Text) { Buffer.Append(Text); }

// Whole numbers in plain decimal, "-" first when negative, whatever the
// locale says about digits and signs.
template <typename TNumber>
  requires std::is_integral_v<TNumber>
void AppendPiece(TPDFBuffer& Buffer, TNumber Number) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(Number));
  Buffer.Append({digits, static_cast<std::size_t>(result.ptr - digits)});
}

void AppendPiece(TPDFBuffer& Buffer, TEscaped Text);

// A number with a fraction, rounded to thousandths and written without
// trailing zeros or exponent: 0.5, -12.125, 3. The embedded fonts' glyph
// positions need fractions of a point.
struct TDecimal {
  double Value;
};

void AppendPiece(TPDFBuffer& Buffer, TDecimal Number);

// Appends the pieces (texts, whole numbers, TEscaped texts, TDecimal
// numbers) and CR LF: a line of the document, as TPrintPDF writes them.
template <typename... TPieces>
void WriteLine(TPDFBuffer& Buffer, const TPieces&... Pieces) {
  (AppendPiece(Buffer, Pieces), ...);
  Buffer.Append("\r\n");
}
