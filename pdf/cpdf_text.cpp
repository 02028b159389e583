// CPdf: text conversion for the report fonts.
#include "pdf/cpdf.h"

#include "app/cjklabeltable.h"
#include "pdf/cp1258.h"

#include <QtDebug>

namespace {

// The code-page buffer of a Chinese or Japanese text holds at most this many bytes.
constexpr int CjkBufferBytes = 127;

// Lead bytes of the two-byte characters: GBK 0x81-0xFE; Shift-JIS 0x81-0x9F and 0xE0-0xFC.
bool IsLeadByte(uchar byte, bool japanese)
{
    if (japanese)
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    return byte >= 0x81 && byte <= 0xFE;
}

// The longest start of the bytes that fits the limit and ends on a character boundary, reading
// the bytes as the code-page font does.
QByteArray CutToCharacters(const QByteArray& bytes, int limit, bool japanese)
{
    int end = 0;
    while (end < bytes.size()) {
        const int length = IsLeadByte(uchar(bytes.at(end)), japanese) && end + 1 < bytes.size() ? 2 : 1;
        if (end + length > limit)
            break;
        end += length;
    }
    return bytes.left(end);
}

// Characters up to the first one outside Latin-1, as their Latin-1 codes.
QByteArray Latin1Prefix(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            break;
        out.append(char(c.unicode()));
    }
    return out;
}

} // namespace

void CPdf::ShowText(HPDF_Page page, QString text)
{
    ShowEncoded(page, EncodeText(text));
}

void CPdf::ShowEncoded(HPDF_Page page, const QByteArray& bytes)
{
    if (!page)
        return;
    // Text outside a text object is refused by the library; it is a drawing fault of the caller.
    if (HPDF_Page_GetGMode(page) != HPDF_GMODE_TEXT_OBJECT) {
        qWarning() << "PDF text outside a text object:" << bytes;
        return;
    }
    HPDF_Page_ShowText(page, bytes.constData());
}

QByteArray CPdf::EncodeText(QStringView text) const
{
    switch (m_fontSet) {
    case FontSet::Chinese:
        return EncodeCjk(text.toString(), false);
    case FontSet::Japanese:
        return EncodeCjk(text.toString(), true);
    case FontSet::Vietnamese:
        return Cp1258::Encode(text.toString());
    case FontSet::Latin:
    case FontSet::Statements:
        break;
    }
    return text.toLatin1();
}

QByteArray CPdf::EncodeCjk(const QString& text, bool japanese) const
{
    // Japanese labels "L", "LM"... would swallow serial numbers that start with those letters.
    const auto labelBytes = [&](const QString& key) -> QByteArray {
        if (japanese && (key.startsWith(QLatin1String("LM")) || key.startsWith(QLatin1String("LS"))))
            return {};
        const CjkLabel* label = m_cjkLabels->Find(key);
        return label ? label->bytes : QByteArray();
    };

    QByteArray buffer = labelBytes(text);

    if (japanese && text.startsWith(QLatin1String("GMT:"))
        && text.contains(QString::fromUtf8("サマータイム"))) {
        const QStringList words = text.split(QLatin1Char(' '));
        buffer = words.value(0).toLatin1() + ' ' + labelBytes(words.value(1));
    }

    // Lines whose value follows the label as plain characters.
    static const QStringList chineseValueLines {
        QString::fromUtf8("描述:"),
        QString::fromUtf8("總結/統計") + QString(31, QLatin1Char(' ')) + QString::fromUtf8("文件被建於:"),
    };
    static const QStringList japaneseValueLines {
        QString::fromUtf8("概要:"),
        QString::fromUtf8("概要 / 統計データ") + QString(28, QLatin1Char(' ')) + QString::fromUtf8("ファイル生成日時:"),
    };
    for (const QString& prefix : japanese ? japaneseValueLines : chineseValueLines) {
        if (!text.startsWith(prefix))
            continue;
        const qsizetype at = text.indexOf(QLatin1String(": "));
        if (at >= 0)
            buffer += text.mid(at + 2).toLatin1();
        break;
    }

    if (!buffer.isEmpty())
        return CutToCharacters(buffer, CjkBufferBytes, japanese);

    const QByteArray degree = japanese ? QByteArray("\x81\x8B") : QByteArray("\xA1\xE3");
    const QString celsius = QString::fromUtf8("°C");
    const QString fahrenheit = QString::fromUtf8("°F");
    if (text.contains(celsius))
        return QString(text).remove(celsius).toUtf8() + degree + 'C';
    if (text.contains(fahrenheit))
        return QString(text).remove(fahrenheit).toUtf8() + degree + 'F';
    // Template placeholders stay byte for byte what the logger's firmware searches for.
    if (text.contains(QLatin1String("xx")))
        return Latin1Prefix(text);
    return text.toLatin1();
}
