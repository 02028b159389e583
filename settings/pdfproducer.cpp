/*
 * Swaps the PDF library's name and version in a byte array for the program's own, both texts
 * having one length so that nothing behind a match moves.
 */
#include "settings/pdfproducer.h"

#include "settings/appsettings.h"

#include <hpdf_version.h>

namespace PdfProducer {

QByteArray LibraryText()
{
    return QByteArrayLiteral("Haru Free PDF Library " HPDF_VERSION_TEXT);
}

QByteArray ProgramText()
{
    const QByteArray library = LibraryText();
    QByteArray text = QByteArrayLiteral("PemtoManager ") + QByteArray(PemtoSettingsVersion);
    // Never longer than the library's text: the file length must not change.
    text.truncate(library.size());
    return text.leftJustified(library.size(), ' ');
}

int Replace(QByteArray* bytes)
{
    if (!bytes)
        return 0;
    const QByteArray from = LibraryText();
    const QByteArray to = ProgramText();
    int count = 0;
    // The search resumes behind the inserted text; a null array was already answered with 0.
    for (qsizetype at = bytes->indexOf(from); at >= 0; at = bytes->indexOf(from, at + to.size())) {
        bytes->replace(at, from.size(), to);
        ++count;
    }
    return count;
}

} // namespace PdfProducer
