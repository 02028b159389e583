// Configuration write, snapshot and comparisons of the logger families, and the logger's PDF
// beside its data file.

#include "loggers/files/cloggerdrive.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "platform/cdrivewriter.h"
#include "platform/cuncachedfile.h"

#include <QDebug>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>

namespace {
// What a configuration write puts onto the data file: the header followed by 0xFF up to size.
QByteArray ConfigFileContent(const QByteArray& header, int size)
{
    QByteArray content = header;
    content.append(qMax(size - int(header.size()), 0), char(0xFF));
    return content;
}

// The configuration content in one write onto the data file, which must be this logger's
// (never a file that merely lies where the data file was expected).
bool WriteConfigFile(const QString& path, quint16 modelCode, const QByteArray& header, int size)
{
    if (!CLoggerModel::IsExpectedDataFile(path, modelCode)) {
        qDebug() << "WriteConfig2Logger: not this logger's data file:" << path;
        return false;
    }
    const QByteArray content = ConfigFileContent(header, size);
    QString error;
    if (!CDriveWriter::Write(CLoggerDrive::VolumeOf(modelCode), path, content, &error)) {
        qDebug() << "WriteConfig2Logger:" << error;
        return false;
    }
    return true;
}

bool CopyPdf(const QString& source, const QString& destination, quint16 modelCode)
{
    if (destination.isEmpty()) {
        qDebug() << "CopyLoggerPdf: no PDF path beside this data file";
        return false;
    }
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "CopyLoggerPdf: cannot open" << source << file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.isEmpty()) {
        qDebug() << "CopyLoggerPdf: nothing to copy from" << source;
        return false;
    }
    QString error;
    if (!CDriveWriter::Overwrite(CLoggerDrive::VolumeOf(modelCode), destination, bytes, &error)) {
        qDebug() << "CopyLoggerPdf:" << error;
        return false;
    }
    return true;
}

template <typename Block>
int FirstDifferenceInLeadingBytes(const Block& a, const Block& b, int count)
{
    for (int i = 0; i < count; ++i)
        if (a.raw[i] != b.raw[i])
            return i;
    return -1;
}
} // namespace

bool Cp1Lcd::WriteConfig2Logger(const QString& path)
{
    return WriteConfigFile(path, kModelCode, Pemto.ToByteArray(), P1LcdConfigBlock::kWrittenSize);
}

bool Cp1LcdRi::WriteConfig2Logger(const QString& path)
{
    return WriteConfigFile(path, kModelCode, Pemto.ToByteArray(), P1LcdRiConfigBlock::kWrittenSize);
}

bool Cp1Ri::WriteConfig2Logger(const QString& path)
{
    return WriteConfigFile(path, kModelCode, Pemto.ToByteArray(), Pemto.WrittenSize());
}

bool CTuvo::WriteConfig2Logger(const QString& path)
{
    return WriteConfigFile(path, kModelCode, Pemto.ToByteArray(), TuvoConfigBlock::kWrittenSize);
}

bool CTuvo::ConfigWritten(const QString& path, int* firstDifference) const
{
    const QByteArray expected = ConfigFileContent(Pemto.ToByteArray(), TuvoConfigBlock::kWrittenSize);
    QByteArray back;
    QString error;
    if (firstDifference)
        *firstDifference = -1;
    if (!CUncachedFile::Read(path, &back, &error, expected.size())) {
        qDebug() << "ConfigWritten:" << error;
        return false;
    }
    if (back == expected)
        return true;
    if (firstDifference) {
        const int common = int(std::min(back.size(), expected.size()));
        int i = 0;
        while (i < common && back[i] == expected[i])
            ++i;
        *firstDifference = i;
    }
    return false;
}

// The cleared hour byte makes a comparison fail whenever the header was not read back in
// between: only what the logger holds may pass.
void Cp1Lcd::Copy_Pemto2PemtoMem()
{
    PemtoMem = Pemto;
    Pemto.SetU8<P1LcdConfigBlock::kStartTimeHour>(0);
}

void Cp1LcdRi::Copy_Pemto2PemtoMem()
{
    PemtoMem = Pemto;
}

void Cp1Ri::Copy_Pemto2PemtoMem()
{
    PemtoMem = Pemto;
    Pemto.SetU8<P1RiConfigBlock::kStartTimeHour>(0);
}

bool Cp1Lcd::Compare_Pemto2PemtoMem() const
{
    return FirstDifferenceFromPemtoMem() < 0;
}

int Cp1Lcd::FirstDifferenceFromPemtoMem() const
{
    return FirstDifferenceInLeadingBytes(Pemto, PemtoMem, P1LcdConfigBlock::kVerifiedBytes);
}

bool Cp1LcdRi::Compare_Pemto2PemtoMem() const
{
    return Pemto.SameConfigurationAs(PemtoMem);
}

int Cp1LcdRi::FirstDifferenceFromPemtoMem() const
{
    return Pemto.FirstDifferenceFrom(PemtoMem);
}

bool Cp1Ri::Compare_Pemto2PemtoMem() const
{
    return Pemto.SameConfigurationAs(PemtoMem);
}

int Cp1Ri::FirstDifferenceFromPemtoMem() const
{
    return Pemto.FirstDifferenceFrom(PemtoMem);
}

bool Cp1Lcd::CopyLoggerPdf(const QString& source, const QString& dataFilePath, quint16 modelCode)
{
    return CopyPdf(source, LoggerPdfPath(dataFilePath, true), modelCode);
}

bool CTuvo::CopyLoggerPdf(const QString& source, const QString& dataFilePath)
{
    return CopyPdf(source, LoggerPdfPath(dataFilePath, false), kModelCode);
}

// The logger may keep older bytes after the new content, so only the reference's length is
// compared; a logger PDF shorter than the reference never matches. Read past the cache, so it
// is the device's content that is compared.
bool Cp1Lcd::ComparePdfFiles(const QString& dataFilePath, const QString& reference, bool* readable)
{
    bool read = false;
    const auto done = qScopeGuard([&] {
        if (readable)
            *readable = read;
    });
    const QString pdfPath = LoggerPdfPath(dataFilePath, true);
    if (pdfPath.isEmpty())
        return false;
    QFile file(reference);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray expected = file.readAll();
    // An empty reference would match anything.
    if (file.error() != QFileDevice::NoError || expected.isEmpty())
        return false;
    QByteArray onLogger;
    read = CUncachedFile::Read(pdfPath, &onLogger, nullptr, expected.size());
    return read && onLogger == expected;
}

bool Cp1LcdRi::ComparePdfFiles(const QString& dataFilePath, const QString& reference, bool* readable)
{
    return Cp1Lcd::ComparePdfFiles(dataFilePath, reference, readable);
}
