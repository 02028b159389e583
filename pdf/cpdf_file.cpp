// CPdf: saving, post-processing and opening report files.
#include "pdf/cpdf.h"

#include "pdf/pdfpatches.h"
#include "platform/cfilewriter.h"
#include "platform/curlopener.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtDebug>

#include <hpdf_streams.h>

#include <algorithm>
#include <string>


namespace {

constexpr QFileDevice::Permissions ReportPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// The saved file's bytes on their way from the library to the stage: patched as they pass when
// the report is post-processed, written a megabyte at a time, and each megabyte's way to the
// disk begun at once, so the sync before the stage replaces the target waits for little more
// than the last part (a long listing is tens of megabytes: written whole and then synced, the
// wait for the disk came on top of the drawing).
class SaveSink
{
public:
    SaveSink(CFileWriter::Staged& stage, bool patch)
        : m_stage(stage)
        , m_patch(patch)
    {
        m_pending.reserve(size_t(kPart) + 64 * 1024);
    }

    static HPDF_STATUS Write(HPDF_Stream stream, const HPDF_BYTE* bytes, HPDF_UINT size)
    {
        auto* self = static_cast<SaveSink*>(stream->attr);
        self->m_size += size;
        // Most pieces are a few bytes of an object's dictionary.
        self->m_pending.append(reinterpret_cast<const char*>(bytes), size_t(size));
        if (qsizetype(self->m_pending.size()) >= kPart && !self->Pass(false))
            return HPDF_FILE_IO_ERROR;
        return HPDF_OK;
    }

    // Writes what is held; true when every byte reached the stage.
    bool Finish() { return Pass(true); }

    // The library ends a whole file with its trailer; a save it gave up ends elsewhere.
    bool EndsWithTrailer() const { return m_tail.trimmed().endsWith("%%EOF"); }
    // The bytes the library handed over.
    qint64 Size() const { return m_size; }

private:
    static constexpr qsizetype kPart = qsizetype(1) << 20;

    bool Pass(bool last)
    {
        if (m_failed)
            return false;
        const qsizetype size = qsizetype(m_pending.size());
        const qsizetype final = m_patch ? PdfPatches::PatchPiece(m_pending.data(), size, last) : size;
        if (final > 0) {
            if (!m_stage.Write(QByteArray::fromRawData(m_pending.data(), final))) {
                m_failed = true;
                return false;
            }
            m_stage.BeginWriteBack();
            const qsizetype from = std::max<qsizetype>(final - 16, 0);
            m_tail = (m_tail + QByteArray(m_pending.data() + from, final - from)).right(16);
            m_pending.erase(0, size_t(final));
        }
        return true;
    }

    CFileWriter::Staged& m_stage;
    const bool m_patch;
    std::string m_pending;
    QByteArray m_tail; // the last bytes written
    qint64 m_size = 0;
    bool m_failed = false;
};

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
    // The library writes into a stream of ours instead of a file it opens itself.
    SaveSink sink(stage, postProcess);
    HPDF_Stream stream = HPDF_CallbackWriter_New(m_pdf->mmgr, &SaveSink::Write, &sink);
    HPDF_STATUS status = HPDF_FILE_IO_ERROR;
    if (stream) {
        if (m_pdf->stream)
            HPDF_Stream_Free(m_pdf->stream);
        m_pdf->stream = stream; // freed with the document
        status = HPDF_SaveToStream(m_pdf);
    }
    DiscardDocument();
    const bool written = status == HPDF_OK && sink.Finish() && sink.EndsWithTrailer();
    if (!written) {
        // A write of ours that failed says why; the library's giving up is looked into.
        const QString reason = !stage.ErrorString().isEmpty() ? stage.ErrorString()
                                                              : CFileWriter::FailureReason(path, sink.Size() + 64 * 1024);
        stage.Fail(reason);
        m_saveError = reason;
        qWarning() << "PDF not written:" << path << reason;
        return false;
    }
    if (stage.Commit())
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
