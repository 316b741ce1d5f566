#pragma once
// A PDF document as it is written: the header line, the objects, and at
// the end the cross-reference table and trailer that say where each
// object starts. The table is the one place that hands out object
// numbers; whoever writes an object takes its number from Reserve.
//
// An object's number is taken first and the object written later, so that
// objects can name each other before they exist (a page tree lists pages
// that come after it). Numbers go out in the order they are reserved;
// reserved objects may be written in any order, each then listed at its
// own offset. Adding an object to a document is a Reserve where its
// number belongs and a Begin ... End where its bytes go.
//
// The bytes are written straight into the table's buffer, without a copy
// of each object on the way: pictures and font programs are most of a
// document. A document of many pages hands what it has to its file as it
// goes (WriteOut); offsets go on counting from the bytes handed out.

#include <cstddef>
#include <string_view>
#include <vector>

#include "pdf/pdf_buffer.h"

class TAtomicFile;

class TObjectTable {
 public:
  // Forgets any document before and begins a new one with its header
  // line, "%PDF-1.4".
  void Start();

  // The number of a new object: 1 for the first, one more each time.
  int Reserve();
  // How many numbers are reserved.
  int Count() const { return static_cast<int>(FOffsets.size()); }

  // Writes the opening line of object Number, which must be reserved and
  // not yet written, and returns the buffer that its lines go into until
  // End. One object at a time.
  TPDFBuffer& Begin(int Number);
  // Ends the object begun with its "endobj" line.
  void End();
  // Where object Number starts in the file: the bytes before its opening
  // line. Only for an object written.
  std::size_t Offset(int Number) const;

  // Makes room for Bytes more, so that a document whose size is about
  // known grows its buffer once.
  void MakeRoom(std::size_t Bytes) { FBuffer.Reserve(FBuffer.Size() + Bytes); }
  // The bytes written since the last WriteOut (since Start before the
  // first).
  std::string_view Buffered() const { return FBuffer.View(); }
  // Writes the bytes buffered into File and lets them go.
  void WriteOut(TAtomicFile& File);

  // Ends the document: the cross-reference table of every object reserved
  // (all must have been written), the trailer naming the catalog Root and
  // the document information Info, "startxref" with the table's offset,
  // and "%%EOF".
  void WriteXrefAndTrailer(int Root, int Info);

 private:
  // Where the next byte goes in the file.
  std::size_t Position() const { return FWrittenOut + FBuffer.Size(); }
  void CheckWritable(int Number) const;

  // Each object's offset, object 1's first; NotWritten until it is.
  static constexpr std::size_t NotWritten = static_cast<std::size_t>(-1);
  std::vector<std::size_t> FOffsets;
  TPDFBuffer FBuffer;
  std::size_t FWrittenOut = 0;
  // The object between Begin and End; 0 for none.
  int FOpen = 0;
};
