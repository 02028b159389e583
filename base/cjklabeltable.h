#pragma once

#include "base/cjklabel.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The code-page label table of the Chinese or Japanese reports. A text is looked up by the
// first label, in table order, that the text begins with; the order of the lists is therefore
// part of the behaviour.
class CjkLabelTable
{
public:
    // Text given for a text that begins with no label.
    static constexpr char NoLabelHex[] = ">NoStr<";
    // The longest zero-terminated byte string CjkLabelLength counts.
    static constexpr int MaxLabelLength = 128;

    // Appends the Chinese (GBK) or the Japanese (Shift-JIS) labels.
    void LoadChineseLabels();
    void LoadJapaneseLabels();

    // Appends one label; the bytes are space-separated hexadecimal pairs ("D0 F2"). They end at
    // the first zero byte and are cut to CjkLabel::MaxBytes.
    void AddCjkLabel(const QString& text, const QString& hexBytes);

    // First label that the text begins with (case-sensitive), or null.
    const CjkLabel* Find(const QString& text) const;

    // Copies the matching label's bytes and the terminating zero into the buffer (a fixed
    // field, see Codecs) and returns the label's text; an empty text and an untouched buffer
    // when no label matches.
    QString GetCjkLabelBytes(const QString& text, QByteArray* buffer) const;

    // The matching label's bytes as upper-case hexadecimal pairs without separators;
    // NoLabelHex when no label matches.
    QString GetCjkLabelHex(const QString& text) const;

    // Length of a zero-terminated byte string, at most MaxLabelLength.
    static int CjkLabelLength(const QByteArray& bytes);

    const QList<CjkLabel>& Labels() const { return m_labels; }
    bool IsEmpty() const { return m_labels.isEmpty(); }
    void Clear() { m_labels.clear(); }

private:
    QList<CjkLabel> m_labels;
};
