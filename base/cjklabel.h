#pragma once

#include <QByteArray>
#include <QString>

// A report label with its bytes in the code page of the report language (GBK for Chinese,
// Shift-JIS for Japanese), so the PDF writer can print it with a code-page font.
struct CjkLabel
{
    // The bytes fill a 64-byte field with its terminating zero.
    static constexpr int MaxBytes = 63;

    QString text;
    QByteArray bytes; // without the terminating zero, at most MaxBytes
};
