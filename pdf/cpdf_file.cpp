// CPdf: saving, post-processing and opening report files.
#include "pdf/cpdf.h"

#include "pdf/pdfpatches.h"
#include "platform/cfilewriter.h"
#include "platform/curlopener.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtDebug>


namespace {

constexpr QFileDevice::Permissions ReportPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// The library writes the file through a buffered handle of its own and does not check the last
// flush; the trailer is the last thing it writes, so a file that ends in it was written whole.
bool EndsWithTrailer(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16 || !file.seek(file.size() - 16))
        return false;
    return file.read(16).trimmed().endsWith("%%EOF");
}

} // namespace

bool CPdf::SaveDocument(const QString& path, bool postProcess)
{
    m_saveError.clear();
    if (!m_pdf)
        return false;
    // A stage file beside the target, removed again unless it replaces the target whole.
    CFileWriter::Staged stage(path, ReportPermissions);
    if (!stage.IsOpen()) {
        DiscardDocument();
        m_saveError = stage.ErrorString();
        qWarning() << "PDF not written:" << path << m_saveError;
        return false;
    }
    const HPDF_STATUS status = HPDF_SaveToFile(m_pdf, QFile::encodeName(stage.StagePath()).constData());
    DiscardDocument();
    if (status != HPDF_OK || !EndsWithTrailer(stage.StagePath()) || !stage.Adopt()) {
        const QString reason = CFileWriter::FailureReason(path, QFileInfo(stage.StagePath()).size() + 64 * 1024);
        stage.Fail(reason);
        m_saveError = reason;
        qWarning() << "PDF not written:" << path << reason;
        return false;
    }
    bool written = true;
    if (postProcess) {
        // Looked through a window at a time and patched in place.
        QFile staged(stage.StagePath());
        QList<PdfPatches::Patch> patches;
        written = staged.open(QIODevice::ReadOnly) && PdfPatches::Find(staged, &patches);
        staged.close();
        for (const PdfPatches::Patch& patch : std::as_const(patches))
            written = written && stage.WriteAt(patch.offset, patch.bytes);
        if (!written)
            stage.Fail(staged.error() != QFileDevice::NoError ? staged.errorString() : stage.ErrorString());
    }
    if (written && stage.Commit())
        return true;
    m_saveError = stage.ErrorString();
    qWarning() << "PDF not written:" << path << m_saveError;
    return false;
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
    m_saveError.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_saveError = file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_saveError = file.errorString();
        return false;
    }
    file.close();
    FixPdfBytes(&bytes);
    if (CFileWriter::Replace(path, bytes, &m_saveError, ReportPermissions))
        return true;
    qWarning() << "PDF not written:" << path << m_saveError;
    return false;
}

void CPdf::OpenPdf(const QString& path)
{
    CUrlOpener::Open(QUrl::fromLocalFile(path));
}
