#pragma once
// The objects of one embedded font, numbered in this order from the font's
// first object F (TEmbeddedFont::Object):
//   F      the Type 0 font the page's resources name, encoding Identity-H
//          (each two-byte code is a glyph id)
//   F + 1  its CIDFontType2 descendant, with the glyphs' widths
//   F + 2  the font descriptor
//   F + 3  the ToUnicode map
//   F + 4  the font program (FontFile2), when there is one
// Each writer fills the object's lines between its opening line and
// "endobj", which the document writes.

#include <string>

#include "pdf/embedded_font.h"
#include "pdf/pdf_buffer.h"
#include "platform/font_source.h"

// How many objects the font takes: five, or four without a program.
int FontObjectCount(const TFontProgram& Program);

void WriteType0Font(TPDFBuffer& Object, const TEmbeddedFont& Font, const std::string& BaseFont);
void WriteCIDFont(TPDFBuffer& Object, const TEmbeddedFont& Font, const std::string& BaseFont);
void WriteFontDescriptor(TPDFBuffer& Object, const TEmbeddedFont& Font, const std::string& BaseFont,
                         const TFontProgram& Program);
// Stream is scratch room for the map's lines.
void WriteToUnicode(TPDFBuffer& Object, const TEmbeddedFont& Font, TPDFBuffer& Stream);
// The program's bytes as an uncompressed stream, followed by CR LF, as
// the pictures' pixel data are.
void WriteFontFile2(TPDFBuffer& Object, const TFontProgram& Program);
