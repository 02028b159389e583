// CPdf: saving, post-processing and opening report files.
#include "pdf/cpdf.h"

#include "pdf/pdfpatches.h"
#include "platform/curlopener.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>
#include <QtDebug>

#include <cstdio>
#include <unistd.h>

namespace {

// The file a write lands in: a link is followed, as an editor saving over it would.
QString TargetOf(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

// A file marked read-only is the user's: no report replaces it.
bool IsReadOnly(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

constexpr QFileDevice::Permissions ReportPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Makes the finished stage file the target: synced, then renamed over the old file in one step, so
// the target is either the old file or the whole new one.
bool Publish(QTemporaryFile& stage, const QString& target)
{
    if (!stage.flush() || ::fdatasync(stage.handle()) != 0 || !stage.setPermissions(ReportPermissions))
        return false;
    if (std::rename(QFile::encodeName(stage.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        qWarning() << "PDF not written:" << target << qt_error_string(errno);
        return false;
    }
    stage.setAutoRemove(false);
    return true;
}

// A stage file beside the target, removed again unless it is published.
bool OpenStage(QTemporaryFile& stage, const QString& target)
{
    if (IsReadOnly(target)) {
        qWarning() << "PDF not written, the file is read-only:" << target;
        return false;
    }
    stage.setFileTemplate(target + QStringLiteral(".XXXXXX"));
    if (!stage.open()) {
        qWarning() << "PDF not written:" << target << stage.errorString();
        return false;
    }
    return true;
}

} // namespace

bool CPdf::SaveDocument(const QString& path, bool postProcess)
{
    if (!m_pdf)
        return false;
    const QString target = TargetOf(path);
    QTemporaryFile stage;
    if (!OpenStage(stage, target)) {
        DiscardDocument();
        return false;
    }
    const HPDF_STATUS status = HPDF_SaveToFile(m_pdf, QFile::encodeName(stage.fileName()).constData());
    DiscardDocument();
    if (status != HPDF_OK)
        return false;
    if (postProcess) {
        // The library wrote the stage file by its own handle: look through it and patch it in
        // place.
        QList<PdfPatches::Patch> patches;
        if (!PdfPatches::Find(stage, &patches))
            return false;
        for (const PdfPatches::Patch& patch : std::as_const(patches)) {
            if (!stage.seek(patch.offset) || stage.write(patch.bytes) != patch.bytes.size())
                return false;
        }
    }
    return Publish(stage, target);
}

void CPdf::FixPdfBytes(QByteArray* bytes)
{
    if (!bytes)
        return;
    for (const PdfPatches::Patch& patch : PdfPatches::Find(*bytes))
        bytes->replace(patch.offset, patch.bytes.size(), patch.bytes);
}

bool CPdf::FixPdfFile(const QString& path)
{
    const QString target = TargetOf(path);
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    file.close();
    FixPdfBytes(&bytes);
    QTemporaryFile stage;
    return OpenStage(stage, target) && stage.write(bytes) == bytes.size() && Publish(stage, target);
}

void CPdf::OpenPdf(const QString& path)
{
    CUrlOpener::Open(QUrl::fromLocalFile(path));
}
