#pragma once

#include "loggers/files/pdffieldrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

class CjkLabelTable;

// The text of a logger PDF template while it is post-processed. It is the file's bytes, one
// byte per character: every position found is the byte offset in the file, and what is no text
// (an image, the binary comment after the header) passes through untouched.
//
// The template writers print each label and each value placeholder as separate strings; a
// placeholder is "xx" and a decimal number equal to its total length ("xx005", "xx       012").
// Looking a field up stores where its placeholder lies and blanks it, so the firmware later
// writes the value over the blanks and the file keeps its size.
class CPdfTemplate
{
public:
    // How the writer wrote its texts: Latin-1 strings with the PDF library's octal escapes, or,
    // in the Chinese font, hexadecimal strings.
    enum class Form { Latin, Hex };

    // A field located in the text: byte offset and length in characters.
    struct Field
    {
        qsizetype position = -1;
        int length = 0;
    };

    explicit CPdfTemplate(const QByteArray& bytes, Form form = Form::Latin,
                          const CjkLabelTable* cjkLabels = nullptr);

    const QByteArray& Text() const { return m_text; }
    Form TextForm() const { return m_form; }

    // Replaces from by to (case-sensitive). With limit -1 every occurrence; otherwise only while
    // the first occurrence starts before limit (a position in the text as given, which does not
    // move as replacements lengthen the text). Then, when to is shorter, pads every string that
    // holds to with blanks before its ")" so it keeps its length.
    static QByteArray ReplacePdfChar(QByteArray text, const QByteArray& from, const QByteArray& to,
                                     qsizetype limit);

    // The text a Latin-font template prints for a source text (and so the label to search): the
    // translation when Latin-1 holds every character of it, else the source text itself, read as
    // the UTF-8 the sources are written in ("°C" stays a degree sign). Every text of every
    // template goes through here, so none is read in another encoding.
    static QString LatinLabel(const QString& translated, const char* source);
    // The source text translated in a context (a model class's for the labels it looks up, the
    // PDF writer's for the other texts), through LatinLabel. The template writers print exactly
    // this text.
    static QString SearchedLabel(const char* context, const char* english);
    // The heading of a two-channel template written in the Chinese faces: its title and the
    // creation time's label in one text, translated as the writer prints it.
    static const char kChineseHeadingContext[];
    static const char kChineseHeading[];
    static QString ChineseHeading();
    // Text in the code page of the Chinese faces (GBK) as upper-case hexadecimal digits, the way
    // a string of those faces stands in the file; empty when a character has no GBK form.
    static QByteArray GbkHex(const QString& text);

    // One look-up of the post-processing: the text searched (a label as searched, or a marker),
    // where the record keeps the field's position and length, and whether a value placeholder
    // follows the text (a label) or the text is the field itself (a marker).
    struct LookUp
    {
        QString text;
        int position = 0;
        int length = 0;
        bool label = true;
    };
    // Text as the PDF library writes it into a string: Latin-1 bytes, with a backslash and three
    // octal digits for control bytes, bytes above 126 and the delimiters ("\351", "\057").
    static QByteArray EscapedLatin1(const QString& text);

    // The rewrites before the look-ups. The p1Lcd firmware prints the template's own escaped
    // backslash as the degree sign (a backslash a user typed reaches the template in PDF's other
    // form, "\\", and is left as it is). Letters written raw before the first image become their
    // escapes. The library's producer becomes the program's, padded to the same length.
    void ReplaceEscapedBackslash();
    void EscapeLetters();
    int ReplaceProducer();

    // Locates the field of a label or marker at or after from, blanks it and returns true; false
    // (text unchanged) when the label, its placeholder or the end of its string is missing.
    // Markers: "GD"/"GT" ticks, "GY" axis labels, "HMax", "HRange", "ALR" and the "0.99" fills.
    bool FindPdfField(const QString& label, qsizetype from, Field* field);

    // First occurrence at or after from; -1 for an empty text or a start outside the text.
    qsizetype Find(const QByteArray& what, qsizetype from) const;
    // Occurrence of hexadecimal digits inside a hexadecimal string, at a whole byte of it; -1
    // when nowhere.
    qsizetype FindInHexString(const QByteArray& hex, qsizetype from) const;

    // Stores a found field, or the not-found encoding (position kNotFound, and length 0 unless the
    // length is shared with other fields). A position or length that the record cannot hold
    // marks the template as too large; so does a value outside its field.
    void Store(PdfFieldRecord& record, int positionOffset, int lengthOffset, const Field* field,
               bool sharedLength = false);
    void StorePosition(PdfFieldRecord& record, int offset, qint64 position);
    void StoreLength(PdfFieldRecord& record, int offset, qint64 length);
    void StoreU16(PdfFieldRecord& record, int offset, qint64 value);
    void StoreI16(PdfFieldRecord& record, int offset, qint64 value);
    bool Overflowed() const { return m_overflow; }

    // A recorded graph text split at single blanks (empty parts kept), and part i read as a
    // decimal number (0 when missing or no number).
    static QList<QByteArray> Parts(const QString& text);
    static int PartValue(const QList<QByteArray>& parts, int i);

private:
    enum class Kind { Value, Tick, AxisLabel, Fill, Counted };
    static Kind KindOf(const QString& label);
    static int NumberIn(const QByteArray& text);

    // Where the label stands in a template of hexadecimal strings; -1 when nowhere.
    qsizetype FindHexLabel(const QString& label, qsizetype from) const;
    // The field of the label found at p: its placeholder (or the marker itself), measured,
    // blanked and returned; false when the placeholder or the end of its string is missing.
    bool TakeField(Kind kind, int labelLength, qsizetype p, Field* field);

    QByteArray m_text;
    Form m_form;
    const CjkLabelTable* m_cjkLabels;
    bool m_overflow = false;
};
