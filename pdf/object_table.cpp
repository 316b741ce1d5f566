/*
 * Builds the document in memory, noting where its objects start in the file so that the closing
 * table can point to them. Start writes the header that the first offset counts from; a number
 * then goes from Reserve through Begin to End, and a step out of turn raises EInvalidOperation.
 * FOffsets tells a reserved number from a written one, while FOpen keeps two objects from mixing
 * their lines in the shared buffer.
 */
#include "pdf/object_table.h"

#include <charconv>
#include <string>

#include "platform/errors.h"
#include "platform/files.h"

namespace {

// A cross-reference entry's offset: its digits "0"-filled on the left to
// ten characters (a longer one is not cut).
void AppendPaddedOffset(TPDFBuffer& Buffer, std::size_t Offset) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, Offset);
  const auto length = static_cast<std::size_t>(result.ptr - digits);
  // 1234 gets six zeros; from ten digits on, the test also keeps 10 - length from wrapping around.
  if (length < 10) Buffer.Append(std::string_view("0000000000", 10 - length));
  Buffer.Append({digits, length});
}

}  // namespace

void TObjectTable::Start() {
  FOffsets.clear();
  FBuffer.Clear();
  FWrittenOut = 0;
  FOpen = 0;
  WriteLine(FBuffer, "%PDF-1.4");
}

int TObjectTable::Reserve() {
  FOffsets.push_back(NotWritten);
  return Count();
}

TPDFBuffer& TObjectTable::Begin(int Number) {
  CheckWritable(Number);
  FOpen = Number;
  // Taken before the opening line is appended: right after Start the header has used 10 bytes, so
  // the first object begun gets offset 10.
  FOffsets[static_cast<std::size_t>(Number - 1)] = Position();
  WriteLine(FBuffer, Number, " 0 obj");
  return FBuffer;
}

void TObjectTable::End() {
  if (FOpen == 0) throw EInvalidOperation("End without an object begun");
  WriteLine(FBuffer, "endobj");
  FOpen = 0;
}

std::size_t TObjectTable::Offset(int Number) const {
  if (Number < 1 || Number > Count() || FOffsets[static_cast<std::size_t>(Number - 1)] == NotWritten)
    throw EInvalidOperation("Object " + std::to_string(Number) + " is not written");
  return FOffsets[static_cast<std::size_t>(Number - 1)];
}

void TObjectTable::WriteOut(TAtomicFile& File) {
  File.Write(FBuffer.View());
  // Added before Clear zeroes the size, so that Position() gives the same value before and after.
  FWrittenOut += FBuffer.Size();
  FBuffer.Clear();
}

// The table lists objects 0 to Count(): object 0 heads the list of free
// objects, and every other is in use, at its offset.
void TObjectTable::WriteXrefAndTrailer(int Root, int Info) {
  if (FOpen != 0) throw EInvalidOperation("Object " + std::to_string(FOpen) + " is not ended");
  for (std::size_t k = 0; k < FOffsets.size(); ++k)
    if (FOffsets[k] == NotWritten) throw EInvalidOperation("Object " + std::to_string(k + 1) + " is not written");
  const std::size_t table = Position();
  const int size = Count() + 1;
  WriteLine(FBuffer, "xref");
  WriteLine(FBuffer, "0 ", size);
  WriteLine(FBuffer, "0000000000 65535 f");
  for (const std::size_t offset : FOffsets) {
    AppendPaddedOffset(FBuffer, offset);
    // Ten digits, these eight characters and CR LF make the twenty bytes that PDF fixes for an
    // entry.
    WriteLine(FBuffer, " 00000 n");
  }
  WriteLine(FBuffer, "trailer");
  WriteLine(FBuffer, "<< /Size ", size);
  WriteLine(FBuffer, "/Root ", Root, " 0 R");
  WriteLine(FBuffer, "/Info ", Info, " 0 R");
  WriteLine(FBuffer, ">>");
  WriteLine(FBuffer, "startxref");
  WriteLine(FBuffer, table);
  WriteLine(FBuffer, "%%EOF");
}

void TObjectTable::CheckWritable(int Number) const {
  if (FOpen != 0)
    throw EInvalidOperation("Object " + std::to_string(Number) + " begun inside object " + std::to_string(FOpen));
  if (Number < 1 || Number > Count()) throw EInvalidOperation("Object " + std::to_string(Number) + " is not reserved");
  if (FOffsets[static_cast<std::size_t>(Number - 1)] != NotWritten)
    throw EInvalidOperation("Object " + std::to_string(Number) + " is written twice");
}
