#include "calibration/calibrationmerge.h"
#include "base/parsereach.h"
#include "platform/cfilekind.h"

#include "platform/cfilewriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace CalibrationMerge {

namespace {

bool ReadWhole(const QString& path, QByteArray* data)
{
    QFile file(path);
    if (!CFileKind::OpenForReading(file))
        return false;
    *data = file.readAll();
    return true;
}

// The merged file is written beside and renamed at the end, so a failed merge never leaves a
// half-written file where an earlier one stood; error receives the file and the reason.
bool WriteWhole(const QString& path, const QByteArray& data, QString* error)
{
    QString reason;
    if (CFileWriter::Replace(path, data, &reason))
        return true;
    qWarning().noquote() << "Merged file not written:" << path << reason;
    if (error)
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

bool SameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

// The output path, or empty when it would replace an input.
QString OutputPath(const QString& targetFolder, const QString& name, const QString& tempFile, const QString& humFile)
{
    const QString path = targetFolder + QLatin1Char('/') + name;
    if (SameFile(path, tempFile) || SameFile(path, humFile)) {
        qWarning().noquote() << "Merge refused: the output would replace an input:" << path;
        return {};
    }
    return path;
}

QString FileName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

QString RunPrefix(const QString& fileName)
{
    return fileName.section(QLatin1Char('_'), 0, 0);
}

QString MergedDataName(const QString& tempFile)
{
    return RunPrefix(FileName(tempFile)) + QStringLiteral("_merge.pmd");
}

QString MergedTextName(const QString& tempFile)
{
    QString name = FileName(tempFile);
    const int at = name.indexOf(QLatin1String(".txt"));
    if (at < 0)
        return name + QStringLiteral("_merge");
    return name.insert(at, QStringLiteral("_merge"));
}

QByteArray MergeData(const QByteArray& a, const QByteArray& b)
{
    if (a.size() < kHeaderSize)
        return {};
    ParseReach::Enter(ParseReach::Reader::CalibrationRuns);
    QByteArray out = a;
    // Only the records the header counts are samples; what follows them (a trailer) stays.
    const qsizetype counted = qFromLittleEndian<quint16>(a.constData() + kRecordCountOffset);
    const qsizetype whole = (a.size() - kHeaderSize) / kRecordSize;
    const qsizetype records = std::min(counted, whole);
    for (qsizetype k = 0; k < records; ++k) {
        const qsizetype at = kHeaderSize + k * kRecordSize + 2;
        const bool inB = at + 2 <= b.size();
        out[at] = inB ? b.at(at) : '\0';
        out[at + 1] = inB ? b.at(at + 1) : '\0';
    }
    return out;
}

namespace {

// Where the fourth field of a tab-separated line begins; -1 when it has fewer than four.
qsizetype FourthField(QStringView line)
{
    qsizetype tab = -1;
    for (int i = 0; i < 3; ++i) {
        tab = line.indexOf(u'\t', tab + 1);
        if (tab < 0)
            return -1;
    }
    return tab + 1;
}

} // namespace

QString MergeText(const QString& a, const QString& b)
{
    // Lines and fields are views into the texts, a line cleaned in one reused text: an export
    // has a line for every sample.
    const QList<QStringView> linesA = QStringView(a).split(u'\n');
    const QList<QStringView> linesB = QStringView(b).split(u'\n');
    QString out;
    out.reserve(a.size() + 4 * linesA.size());
    QString line;
    for (qsizetype m = 0; m < linesA.size(); ++m) {
        line.resize(0);
        line += linesA.at(m);
        line.remove(QStringLiteral("-------"));
        line.remove(u'\r');
        // The first three fields of a line of four or more, with their tabs.
        const qsizetype fourth = FourthField(line);
        out += fourth >= 0 ? QStringView(line).left(fourth) : QStringView(line);
        // The fourth field of the humidity run's line (without line ends), or 0.
        const qsizetype humidity = m < linesB.size() ? FourthField(linesB.at(m)) : -1;
        if (humidity >= 0) {
            QStringView field = linesB.at(m).sliced(humidity);
            if (const qsizetype tab = field.indexOf(u'\t'); tab >= 0)
                field.truncate(tab);
            for (const QChar c : field) {
                if (c != u'\r')
                    out += c;
            }
        } else {
            out += u'0';
        }
        out += QLatin1String("\r\n");
    }
    return out;
}

QString MergeDataFiles(const QString& tempFile, const QString& humFile, const QString& targetFolder, QString* error)
{
    QByteArray a;
    QByteArray b;
    if (!ReadWhole(tempFile, &a) || !ReadWhole(humFile, &b))
        return {};
    const QByteArray merged = MergeData(a, b);
    if (merged.isEmpty())
        return {};
    const QString path = OutputPath(targetFolder, MergedDataName(tempFile), tempFile, humFile);
    if (path.isEmpty() || !WriteWhole(path, merged, error))
        return {};
    return path;
}

bool MergeTextFiles(const QString& tempFile, const QString& humFile, const QString& targetFolder, QString* error)
{
    QByteArray a;
    QByteArray b;
    if (!ReadWhole(tempFile, &a) || !ReadWhole(humFile, &b))
        return false;
    const QString path = OutputPath(targetFolder, MergedTextName(tempFile), tempFile, humFile);
    return !path.isEmpty()
        && WriteWhole(path, MergeText(QString::fromUtf8(a), QString::fromUtf8(b)).toUtf8(), error);
}

} // namespace CalibrationMerge
