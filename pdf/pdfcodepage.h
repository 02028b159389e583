#pragma once

#include <hpdf.h>

#include <QByteArray>
#include <QList>
#include <QStringView>

// The code pages of the report faces, and text in them. Every face of a document is fetched with
// one encoding; a character that its code page lacks cannot be drawn with that face, and a face
// that can draw a text is chosen by these answers (CPdf::PlaceText).
namespace PdfCodePage {

enum class Kind
{
    WinAnsi,  // the Latin faces: Windows-1252
    Cp1250,   // Central European faces (Polish)
    Cp1251,   // Cyrillic faces
    Cp1258,   // Vietnamese faces
    Gbk,      // the Chinese faces (GBK-EUC-H)
    ShiftJis, // the Japanese faces (90ms-RKSJ-H)
    Utf8,     // embedded TrueType faces: UTF-8, the characters the face has a glyph for
};

// The code page of an encoding name of the PDF library; WinAnsi for any other name.
Kind OfEncoding(const char* encoding);
// The code page a face was fetched with; WinAnsi for no face.
Kind Of(HPDF_Font face);

// The text in the code page, "?" for each character (or surrogate pair) it has no form for.
QByteArray EncodeMarked(Kind kind, QStringView text);

// The text in each single-byte code page a face may draw it in, "?" for a character that code
// page lacks: the forms a text takes in the file's literal strings (the faces of the other code
// pages write hexadecimal strings). A piece of a text drawn in several faces is a stretch of one.
QList<QByteArray> LiteralForms(QStringView text);

// The font program of an embedded TrueType face; null for any other face.
HPDF_FontDef TrueTypeDef(HPDF_Font face);

// The length of the character at i: 2 for a surrogate pair, else 1.
qsizetype CharacterLength(QStringView text, qsizetype i);

// Whether every character is plain ASCII, the same bytes in every code page.
bool IsAscii(QStringView text);

// Appends the text's bytes in the code page to out and returns true; returns false, with out as
// it was, when a character has no form there. Plain ASCII is the same bytes in every code page
// and costs a copy only. Control characters pass as they are.
bool Encode(Kind kind, QStringView text, QByteArray* out);
// The same in a face's code page, looked up only for a text that is not plain ASCII.
bool Encode(HPDF_Font face, QStringView text, QByteArray* out);

} // namespace PdfCodePage
