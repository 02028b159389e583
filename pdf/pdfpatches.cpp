#include "pdf/pdfpatches.h"

#include "settings/pdfproducer.h"

#include <QFileDevice>

#include <algorithm>
#include <array>
#include <cstring>

namespace PdfPatches {

namespace {

struct Replacement
{
    QByteArray from;
    QByteArray to;
};

const std::array<Replacement, 2>& Replacements()
{
    static const std::array<Replacement, 2> replacements { {
        { QByteArrayLiteral("Elapsed"), QByteArrayLiteral("ELAPSED") },
        { PdfProducer::LibraryText(), PdfProducer::ProgramText() },
    } };
    return replacements;
}

// Where text first stands in [at, end), or null. Both texts begin with a capital that is rare in
// a report's content (page after page of figures): the byte search skips to its candidates much
// faster than a general substring search walks the bytes.
const char* Search(const char* at, const char* end, const QByteArray& text)
{
    const size_t length = size_t(text.size());
    if (length == 0)
        return nullptr;
    const char first = text.at(0);
    while (size_t(end - at) >= length) {
        const void* found = std::memchr(at, first, size_t(end - at) - length + 1);
        if (!found)
            return nullptr;
        const char* candidate = static_cast<const char*>(found);
        if (std::memcmp(candidate + 1, text.constData() + 1, length - 1) == 0)
            return candidate;
        at = candidate + 1;
    }
    return nullptr;
}

// The replacements that begin in data[0, starts) (data holds size bytes, so a text that begins
// there is found whole), at offset base + position.
void FindIn(const char* data, qsizetype size, qsizetype starts, qint64 base, QList<Patch>* patches)
{
    for (const Replacement& r : Replacements()) {
        const char* at = data;
        const char* end = data + size;
        while (at < end) {
            const char* hit = Search(at, end, r.from);
            if (!hit)
                break;
            if (hit - data >= starts)
                break;
            patches->append({ base + (hit - data), r.to });
            at = hit + r.from.size();
        }
    }
}

qsizetype Overlap()
{
    qsizetype overlap = 0;
    for (const Replacement& r : Replacements())
        overlap = std::max(overlap, r.from.size() - 1);
    return overlap;
}

} // namespace

QList<Patch> Find(const QByteArray& bytes)
{
    QList<Patch> patches;
    FindIn(bytes.constData(), bytes.size(), bytes.size(), 0, &patches);
    return patches;
}

bool Find(QFileDevice& file, QList<Patch>* patches, qint64 window)
{
    const qsizetype overlap = Overlap();
    window = std::max<qint64>(window, 1);
    const qint64 size = file.size();
    QByteArray buffer;
    for (qint64 start = 0; start < size; start += window) {
        const qint64 length = std::min(window + overlap, size - start);
        const qsizetype starts = qsizetype(std::min(window, length));
        if (uchar* map = file.map(start, length)) {
            FindIn(reinterpret_cast<const char*>(map), qsizetype(length), starts, start, patches);
            file.unmap(map);
            continue;
        }
        buffer.resize(qsizetype(length));
        if (!file.seek(start) || file.read(buffer.data(), length) != length)
            return false;
        FindIn(buffer.constData(), buffer.size(), starts, start, patches);
    }
    return true;
}

qsizetype PatchPiece(char* data, qsizetype size, bool last)
{
    // A text that begins before the held-back end is whole in the piece.
    const qsizetype final = last ? size : std::max<qsizetype>(size - Overlap(), 0);
    QList<Patch> patches;
    FindIn(data, size, final, 0, &patches);
    for (const Patch& patch : std::as_const(patches))
        std::memcpy(data + patch.offset, patch.bytes.constData(), size_t(patch.bytes.size()));
    return final;
}

} // namespace PdfPatches
