// The data folder of the current logger, the automatic saving after a download and the
// release of model objects that no record uses any more.
#include "app/cmainapp.h"

#include "app/cappwindow.h"
#include "base/cclock.h"
#include "base/cdialogservice.h"
#include "base/cloophost.h"
#include "base/programtitle.h"
#include "loggers/files/datafilenames.h"
#include "settings/settingsrules.h"
#include "loggers/models/cp2.h"
#include "loggers/models/recordmodel.h"
#include "platform/curlopener.h"
#include "app/cuseradmin.h"

#include <QDebug>
#include <QDir>
#include <QPointer>
#include <QUrl>

#include <algorithm>

using namespace SettingsRules;

namespace {
// How long the saved copy is named in the status bar, as the window's own messages are.
constexpr int SavedMessageSeconds = 10;
} // namespace

// Picks the folder from the settings, the current record (null when the index points at none) and
// today's date. The error text is written only on failure, so a caller that passes an empty string
// can tell from it whether the folder exists.
QString CMainApp::GetDataFolder(QString* error) const
{
    const bool hasCurrent = m_currentIndex >= 0 && m_currentIndex < m_loggers.size();
    const QString folder = CDataFileNames::DataFolder(m_settings, hasCurrent ? &m_loggers.at(m_currentIndex) : nullptr,
                                                      CClock::Today());
    QDir dir(folder);
    // QDir::mkdir creates the last level alone, so this also fails when the parent folder is
    // missing.
    if (!dir.exists() && !QDir().mkdir(folder)) {
        const QString reason = tr("The folder could not be created: %1").arg(folder);
        qWarning().noquote() << reason;
        if (error)
            *error = reason;
    }
    return folder;
}

// GetDataFolder runs first and may already put its reason into the text, even though a path is
// still formed and returned.
QString CMainApp::SavePath(const QString& baseName, const QString& extension, QString* reason) const
{
    const bool hasCurrent = m_currentIndex >= 0 && m_currentIndex < m_loggers.size();
    const QString folder = GetDataFolder(reason);
    const QString description = hasCurrent ? m_loggers.at(m_currentIndex).m_description : QString();
    const QString path = CDataFileNames::FilePath(folder, baseName, extension, description, m_settings.subFolder,
                                                  m_settings.HomePath);
    // The folder's own reason is the more exact one and is kept; this general text only fills an
    // empty string. Callers therefore have to pass the string in empty.
    if (path.isEmpty() && reason && reason->isEmpty())
        *reason = tr("No file name inside the home path could be formed.");
    return path;
}

QString CMainApp::CopyPath(bool withTime, QString* reason) const
{
    if (m_currentIndex < 0 || m_currentIndex >= m_loggers.size())
        return QString();
    LoggerEntry record = m_loggers.at(m_currentIndex);
    QString serial;
    quint16 trip = 0;
    if (!RecordModel::With(record, [&](auto& m) {
            serial = m.Pemto.Serial();
            trip = m.Pemto.CurrentTrip();
        }))
        return QString();
    // The trip text travels in front of the extension, not in the base name, so it stays in the
    // file name even when the description takes the base name's place.
    return SavePath(CDataFileNames::TripName(serial, trip, withTime, CClock::Now()),
                    CDataFileNames::SavedTripText(RecordModel::SavedTrip(record)) + QStringLiteral(".pmd"), reason);
}

// Checks each object against the records still in m_loggers, so the caller must take its records
// out of the list first, as DropRemovedLoggers does. Deletion is immediate: the pointers passed in
// may dangle afterwards.
void CMainApp::ReleaseModels(const QList<QObject*>& models)
{
    QList<QObject*> done;
    for (QObject* model : models) {
        // Two records can share one model, so the same pointer may come twice; the second is
        // skipped by address alone, as the object may already be deleted.
        if (!model || done.contains(model))
            continue;
        done.append(model);
        const bool inUse = std::any_of(m_loggers.begin(), m_loggers.end(),
                                       [model](const LoggerEntry& r) { return RecordModel::ObjectOf(r) == model; });
        // The cast gives null for an object that is no CLoggerModel; such an object has no busy
        // mark and goes as soon as no record uses it.
        const auto* logger = qobject_cast<CLoggerModel*>(model);
        if (!inUse && !(logger && logger->m_busy))
            delete model;
    }
}

// Writes the copies one after another and collects the failures, so that one failed copy does not
// stop the next; all of them are reported together at the end.
void CMainApp::AutoSave()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_loggers.size() || !m_window)
        return;
    CAppWindow& window = *m_window;
    // Taken once, so a settings change while a step lets other work run does not alter this round.
    const quint16 bits = m_settings.automtion;
    // Each step finds the record again by its model object: a step may let other work run.
    const QPointer<QObject> model = RecordModel::ObjectOf(m_loggers.at(m_currentIndex));
    if (!model)
        return;
    // The result points into the list's storage and holds only until the list changes; call this
    // again after each step instead of keeping the pointer.
    const auto record = [&]() -> LoggerEntry* {
        for (LoggerEntry& r : m_loggers)
            if (RecordModel::ObjectOf(r) == model.data())
                return &r;
        return nullptr;
    };
    QString serial;
    quint16 trip = 0;
    if (!RecordModel::With(*record(), [&](auto& m) {
            serial = m.Pemto.Serial();
            trip = m.Pemto.CurrentTrip();
        }))
        return;

    QStringList failed;
    // Formed anew for each copy: the time in the name is that of the copy.
    const auto pathFor = [&](const QString& extension) {
        return SavePath(CDataFileNames::TripName(serial, trip, bits & AutoDateTimeInName, CClock::Now()), extension);
    };
    const auto fail = [&](const QString& what) { failed.append(what); };
    using Op = UserRights::Operation;

    if ((bits & AutoSavePmd) && window.IsAllowed(Op::Save)) {
        const QString path = CopyPath(bits & AutoDateTimeInName);
        bool saved = false;
        QString reason;
        // When the record has gone or no path could be formed, saved stays false and the copy is
        // listed as failed.
        if (LoggerEntry* r = record(); r && !path.isEmpty())
            saved = RecordModel::SaveCopy(*r, path, &reason);
        if (saved) {
            if (m_loopHost)
                m_loopHost->ShowStatusMessage(tr("Files have successfully been saved:") + QLatin1Char(' ') + path,
                                              SavedMessageSeconds);
        } else {
            fail((path.isEmpty() ? QStringLiteral(".pmd") : path) + (reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
        }
    }
    // One right covers the four exports below, while the data copy above needs Save. A copy the
    // rights forbid is left out silently and does not count as failed.
    const bool mayExport = window.IsAllowed(Op::Export);
    for (const auto& [bit, extension] : { std::pair { AutoSaveTxt, ".txt" }, std::pair { AutoSaveCsv, ".csv" } }) {
        if (!(bits & bit) || !mayExport || !record())
            continue;
        const QString path = pathFor(QLatin1String(extension));
        QString reason;
        // An empty path is listed by its extension alone; otherwise the entry is the path with the
        // reason, such as "/data/a.csv (disk full)".
        if (path.isEmpty() || !window.ExportSummaryTable(path, &reason))
            fail((path.isEmpty() ? QLatin1String(extension) : path) + (reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
    }
    if ((bits & AutoSavePdf) && mayExport && record()) {
        const QString path = pathFor(QStringLiteral(".pdf"));
        QString reason;
        // Worked out from the record's present place, since removals during earlier steps may have
        // shifted the list: the third entry gives 2.
        const int index = int(record() - m_loggers.data());
        if (!path.isEmpty() && window.WriteSummaryReport(index, path, &reason)) {
            if (bits & AutoOpenPdf)
                CUrlOpener::Open(QUrl::fromLocalFile(path));
        } else {
            fail((path.isEmpty() ? QStringLiteral(".pdf") : path) + (reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
        }
    }
    if ((bits & AutoSaveJpg) && mayExport && record()) {
        const QString path = pathFor(QStringLiteral(".jpg"));
        QString reason;
        if (path.isEmpty() || !window.SaveGraphJpg(path, &reason))
            fail((path.isEmpty() ? QStringLiteral(".jpg") : path) + (reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
    }
    if (failed.isEmpty())
        return;
    // A copy the lab counts on is missing: said in a box that stays until it is read, and kept
    // in the audit trail where one is kept.
    if (m_userAdmin && m_userAdmin->m_enabled && m_loopHost)
        m_loopHost->AuditTrailAdd(QStringLiteral("Automatic save failed: ") + failed.join(QStringLiteral("; ")));
    CDialogService::WarningBox(ProgramTitle(), tr("The automatic save could not write these files:") + QLatin1Char('\n')
                                                   + failed.join(QLatin1Char('\n')));
}
