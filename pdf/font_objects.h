#pragma once
// The objects of one embedded font, which name each other by the numbers
// in TEmbeddedFont::Objects():
//   the Type 0 font the page's resources name, encoding Identity-H (the
//   page's two-byte codes are the CIDs);
//   its CIDFontType2 descendant, with the codes' widths and the glyph of
//   each code: the code itself (/Identity) or, once a glyph has several
//   codes, a CIDToGIDMap stream;
//   the font descriptor;
//   the ToUnicode map;
//   the font program (FontFile2), when there is one.
// Each writer fills the object's lines between its opening line and
// "endobj", which the document writes.

#include <string>

#include "pdf/embedded_font.h"
#include "pdf/pdf_buffer.h"
#include "platform/font_source.h"

void WriteType0Font(TPDFBuffer& Object, const TEmbeddedFont& Font, const std::string& BaseFont);
void WriteCIDFont(TPDFBuffer& Object, const TEmbeddedFont& Font, const std::string& BaseFont);
// Names the program when the font has one.
void WriteFontDescriptor(TPDFBuffer& Object, const TEmbeddedFont& Font, const std::string& BaseFont);
// Stream is scratch room for the map's lines.
void WriteToUnicode(TPDFBuffer& Object, const TEmbeddedFont& Font, TPDFBuffer& Stream);
// The glyph of each code from 0 to the highest drawn, two bytes each, high
// byte first; 0 (the "missing" glyph) for a code not drawn.
void WriteCIDToGIDMap(TPDFBuffer& Object, const TEmbeddedFont& Font);
// The program's bytes as an uncompressed stream, followed by CR LF, as
// the pictures' pixel data are.
void WriteFontFile2(TPDFBuffer& Object, const TFontProgram& Program);
