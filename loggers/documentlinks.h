#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// A document on the maker's server that the configuration tab links to: its path below the
// document base as segments (each one segment, whatever it holds) and the link's text.
struct DocumentLink
{
    QStringList path;
    QString text;

    bool operator==(const DocumentLink& other) const
    {
        return path == other.path && text == other.text;
    }
};

// Links to the maker's documents (calibration reports, statements of accuracy, quality reports),
// built on the configured document base (CAppConfig::DocumentBase, https only) and opened only
// there. Names from a logger (its serial) become percent-encoded path segments and escaped HTML,
// so no serial can leave the document folder or inject markup.
namespace DocumentLinks {

// Address of the document; empty when no document base is configured.
QUrl Url(const DocumentLink& link);
// "<a href="address">text</a>" with the address and the text escaped for HTML; without a
// document base the escaped text alone.
QString Anchor(const DocumentLink& link);
// Whether an address may be opened from a document link: https on the document base's host and
// port, below its path.
bool IsDocumentUrl(const QUrl& url);
// Opens an activated link through CUrlOpener when IsDocumentUrl allows it; false otherwise.
bool Open(const QString& link);

// The serial's characters at index 2 and 3 read as a hexadecimal number; 0 when they are missing
// or not hexadecimal.
int SerialNumberCode(const QString& serial);
// Production year of a logger: 2010 plus the hexadecimal digit at index 2 of its serial (a
// missing or non-hexadecimal character counts 0), so "8" is 2018 and "A" 2020.
int ProductionYear(const QString& serial);
// Folder year of the quality reports, by the serial's character at index 2 (case-sensitive):
// "9" 2019, "A" to "F" 2020 to 2025, anything else 2018.
int QualityReportYear(const QString& serial);

// Documents of the calibration folder "/Pemto/calCert/": the latest calibration report of a
// serial, and a general statement of accuracy by its file name.
DocumentLink CalibrationReport(const QString& serial);
DocumentLink GeneralStatement(const QString& fileName);
// A logger's own statement of accuracy in the folder of its production year.
DocumentLink OwnStatement(const QString& serial);
// A logger's quality report in the folder of its quality-report year.
DocumentLink QualityReport(const QString& serial);

} // namespace DocumentLinks
