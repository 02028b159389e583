/*
 * Finds a logger drive by its volume label, reads the data file on it within a size limit and
 * splits off the header block, with do-nothing answers for whatever a derived model does not
 * override. FindLoggerByLabel leaves the path in m_dataFilePath, ReadDataFile turns a path into
 * bytes, and LoadData keeps those bytes in m_raw and fills the header block the caller passes.
 * Both reading steps leave their reason for a refusal in m_readError. Settings and user initials
 * come from replaceable sources with a fallback, so a model also works without an application.
 */
#include "loggers/models/cloggermodel.h"

#include "settings/cappstate.h"
#include "loggers/headers/loggerentry.h"
#include "base/cfilenamesanitizer.h"
#include "platform/cdriveprovider.h"
#include "platform/cfilekind.h"
#include "platform/cuncachedfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

// The application becomes the QObject parent and deletes the model with itself; with a null app
// the creator owns the model, and Settings falls back to the override or the defaults.
CLoggerModel::CLoggerModel(CAppState* app, quint16 modelCode)
    : QObject(app)
    , m_app(app)
    , m_modelCode(modelCode)
{
}

CLoggerModel::~CLoggerModel() = default;

const AppSettings& CLoggerModel::Settings() const
{
    if (m_settingsOverride)
        return *m_settingsOverride;
    if (m_app)
        return m_app->m_settings;
    // A static object, because the function returns a reference that must outlive the call.
    static const AppSettings defaults;
    return defaults;
}

namespace {
CLoggerModel::InitialsSource& CurrentInitialsSource()
{
    // One source for the whole process, shared by all models; being local to the function, it is
    // constructed on first use, so installing a source does not depend on the initialisation order
    // of other statics.
    static CLoggerModel::InitialsSource source;
    return source;
}
} // namespace

void CLoggerModel::SetUserInitialsSource(InitialsSource source)
{
    CurrentInitialsSource() = std::move(source);
}

CLoggerModel* CLoggerModel::Of(const LoggerEntry& record)
{
    // The cast gives null both for a null pointer and for an object of another class, so callers
    // have one case to test.
    return qobject_cast<CLoggerModel*>(record.m_model);
}

QString CLoggerModel::UserInitials()
{
    const InitialsSource& source = CurrentInitialsSource();
    // Calling an empty std::function throws, hence the test before the call.
    return source ? source() : QString();
}

bool CLoggerModel::FindLoggerByLabel(const LabelRule* rules, int count)
{
    const QList<DriveInfo> drives = CDriveProvider::Drives();
    for (const DriveInfo& drive : drives) {
        const LabelRule* rule = nullptr;
        // The loop ends at the first rule whose label equals the drive's, case included, so the
        // order of the table decides between rules with the same label. A drive whose file then
        // fails the test below is skipped, without trying its later rules.
        for (int i = 0; i < count && !rule; ++i) {
            if (drive.label == QLatin1String(rules[i].label))
                rule = &rules[i];
        }
        if (!rule)
            continue;

        // As a plain listing of the drive shows it: every entry but the hidden ones (such as the
        // "._NAME" side files that other systems leave), names compared ignoring case.
        const QDir root(drive.rootPath);
        // Sorting by name makes the first entry the same on each call, whatever order the file
        // system lists them in. Folders are listed too, so a match is not yet known to be a
        // regular file; ReadDataFile tests that.
        const QStringList entries = root.entryList(
            { QString::fromLatin1(rule->pattern) },
            QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
            QDir::Name | QDir::IgnoreCase);
        // Only the first entry counts; the firmware names its file in upper case.
        if (entries.isEmpty() || !entries.first().endsWith(QLatin1String(rule->ending)))
            continue;
        m_dataFilePath = CFileNameSanitizer::InFolder(root.absolutePath(), entries.first());
        return true;
    }
    return false;
}

QString CLoggerModel::TooLargeText()
{
    return tr("It is too large to be a logger's data file (more than %1 MB).").arg(MaxDataFileSize / (1024 * 1024));
}

QString CLoggerModel::FileProblem(const QString& path)
{
    // The kind is tested first, as a size means little for something that is no regular file. A
    // missing file has size 0 here and so passes the size test; opening it then reports the
    // failure.
    const QString kind = CFileKind::NotRegularReason(path);
    if (!kind.isEmpty())
        return kind;
    return QFileInfo(path).size() > MaxDataFileSize ? TooLargeText() : QString();
}

bool CLoggerModel::ReadDataFile(const QString& path, bool uncached, QByteArray* raw)
{
    m_readError = FileProblem(path);
    if (!m_readError.isEmpty()) {
        qDebug().noquote() << "ReadLoggerFile:" << path << m_readError;
        return false;
    }
    QByteArray data;
    QString error;
    if (uncached) {
        // The size tested before opening can change until the read, so the limit is applied again
        // here; the extra byte lets LoadData tell a file that is too large from one exactly at the
        // limit.
        if (!CUncachedFile::Read(path, &data, &error, MaxDataFileSize + 1)) {
            qDebug() << "ReadLoggerFile:" << error;
            m_readError = tr("It cannot be read: %1").arg(error);
            return false;
        }
    } else {
        QFile file(path);
        if (!CFileKind::OpenForReading(file, &error)) {
            qDebug() << "ReadLoggerFile: cannot open" << path << error;
            m_readError = tr("It cannot be read: %1").arg(error);
            return false;
        }
        // Only what the file holds (one byte more shows a file that is too large), so that the
        // buffer follows the file instead of reserving the largest size allowed.
        data = file.read(qBound<qint64>(0, file.size(), MaxDataFileSize) + 1);
        // For a 1000-byte file the read asks for 1001 bytes and returns 1000; this gives the spare
        // capacity back, since the buffer may live on in m_raw.
        data.squeeze();
        // A failed read returns just a short or empty array, like the end of the file, so only the
        // error state tells the two apart.
        if (file.error() != QFileDevice::NoError) {
            qDebug() << "ReadLoggerFile: cannot read" << path << file.errorString();
            m_readError = tr("It cannot be read: %1").arg(file.errorString());
            return false;
        }
    }
    *raw = data;
    return true;
}

void CLoggerModel::CopyHeader(const QByteArray& raw, quint8* header, int size)
{
    // With a size of 512 and 100 bytes in raw, n is 100: 100 bytes are copied and the other 412
    // zeroed. The clamp also keeps a longer raw from writing past the header.
    const int n = std::clamp(int(raw.size()), 0, size);
    if (n > 0)
        std::memcpy(header, raw.constData(), size_t(n));
    if (n < size)
        std::memset(header + n, 0, size_t(size - n));
}

bool CLoggerModel::LoadData(const QByteArray& raw, quint8* header, int headerSize)
{
    if (raw.size() > MaxDataFileSize) {
        qDebug() << "ReadLoggerFile: not a logger data file, too large";
        m_readError = TooLargeText();
        return false;
    }
    // Both refusals come before any member but m_readError changes, so the recording loaded
    // earlier stays intact. A file of exactly the header's size is accepted, as a recording
    // without samples.
    if (raw.size() < headerSize) {
        qDebug() << "ReadLoggerFile: not a logger data file, shorter than its header:"
                 << raw.size() << "bytes";
        m_readError = tr("It is shorter than a logger's header.");
        return false;
    }
    m_readError.clear();
    m_raw = raw;
    CopyHeader(m_raw, header, headerSize);
    // The window belonged to the bytes just replaced; kept, it would point into a recording that
    // is no longer there.
    m_windowStart = -1;
    // What the logger holds now is its whole recording; a saved copy's window is gone.
    m_cutShown = false;
    return true;
}

int CLoggerModel::BatteryPercent(int vBatt, int consumption, int usedUp)
{
    // The voltage part is 0 up to 250 and rises by 2 for each step, reaching 100 at 300.
    const int voltagePart = vBatt > 250 ? 2 * vBatt - 500 : 0;
    // Multiplying before dividing keeps the integer division from dropping everything below 6411
    // to 0. With vBatt 290 and 3000 left before usedUp, the parts are 80 and 46, and the result is
    // 63.
    const int consumptionPart = consumption < usedUp ? (usedUp - consumption) * 100 / 6411 : 0;
    // A fresh battery with a high voltage would give more than 100 %.
    return std::clamp((voltagePart + consumptionPart) / 2, 0, 100);
}

bool CLoggerModel::IsExpectedDataFile() const
{
    return IsExpectedDataFile(m_dataFilePath, m_modelCode);
}

bool CLoggerModel::IsExpectedDataFile(const QString& path, quint16 modelCode)
{
    return LoggerDataFile::IsExpected(path, modelCode);
}

QString CLoggerModel::LoggerPdfPath(const QString& dataFilePath, bool rmdToo)
{
    // An empty path is not absolute either, so a model that has found no logger yet gets an empty
    // answer here.
    if (!QDir::isAbsolutePath(dataFilePath))
        return QString();
    // The four characters are the suffix tested next; the stem is used only when that test
    // succeeds, so a shorter path does no harm.
    const QString stem = dataFilePath.left(dataFilePath.size() - 4);
    if (dataFilePath.endsWith(QLatin1String(".PMD"))
        || (rmdToo && dataFilePath.endsWith(QLatin1String(".RMD"))))
        return stem + QStringLiteral(".PDF");
    return QString();
}

// The answers of a model that has none to give: nothing read, found, changed or drawn.

bool CLoggerModel::ReadLoggerFile(const QString&) { return false; }
// m_readError stays as it was, so after this false it may be empty or hold the reason of an
// earlier read.
bool CLoggerModel::ReadLoggerFile(const QByteArray&) { return false; }
void CLoggerModel::FillLoggerEntry(LoggerEntry&) {}
bool CLoggerModel::ReadOutTime(QDateTime*) const { return false; }
QString CLoggerModel::GetMaxDurationText(quint32, int) const { return QString(); }
qint64 CLoggerModel::LongestRecordingSeconds(qint64, int) const { return -1; }
void CLoggerModel::DecodeSamples(LoggerEntry&, bool) {}
void CLoggerModel::FillAlarmInfo(LoggerEntry&) {}
void CLoggerModel::ShowCut(LoggerEntry&, RecordingCut::Range) {}
void CLoggerModel::Reassessment(LoggerEntry&) {}
QDateTime CLoggerModel::SetStartTimeFromNow(LoggerEntry&) { return QDateTime(); }
QByteArray CLoggerModel::SavedFileBytes(int) { return QByteArray(); }
bool CLoggerModel::SaveLoggerFile(const QString&, int) { return false; }
int CLoggerModel::SavedTrip(const LoggerEntry&) const { return -1; }
bool CLoggerModel::LoadPmdFile(const QString&, bool) { return false; }
bool CLoggerModel::LoadPmdFile(const QByteArray&, bool) { return false; }
// The error text is not written, here and in CreatePdfTemplate, so a caller must be ready for a
// false without a reason.
bool CLoggerModel::ReloadPmdFile(const QString&, QString*) { return false; }
void CLoggerModel::NewConfig(const QString&) {}
void CLoggerModel::PrepareConfig(LoggerEntry&) {}
void CLoggerModel::SetTripDuration(qint64) {}
void CLoggerModel::ApplyMeasuringRange() {}
bool CLoggerModel::WriteConfig2Logger(const QString&) { return false; }
bool CLoggerModel::SyncLoggerRTC(const LoggerEntry&) { return false; }
bool CLoggerModel::CreatePdfTemplate(const QString&, QString*) { return false; }
bool CLoggerModel::CreatePdfTemplate(const QString&, QByteArray*, QString*) { return false; }
void CLoggerModel::SetGraphTempRange(int, const LoggerEntry*) {}
QDateTime CLoggerModel::GetGraphTimeTick(int, int) const { return QDateTime(); }
void CLoggerModel::ComputeHistogram(const LoggerEntry&, int) {}
// yMin and yMax keep the caller's values, which must therefore be initialised before the call.
void CLoggerModel::GetGraphPointY(const LoggerEntry&, int, int, qint32&, qint32&) const {}
qint32 CLoggerModel::Value2GraphY(double) const { return 0; }
