// The logger's own PDF beside its data file, as the field reader sees it: the time the firmware
// wrote after "File Created at:", read under a translated label with letters beyond ASCII, then
// the English one. A time read is a real date-time of the logger's two-digit years.
#include "fuzz/fuzztarget.h"
#include "loggers/models/cloggermodel.h"

namespace {

QDateTime Read(const QByteArray& input)
{
    return CLoggerModel::ReadPdfCreationTime(
        input, { QStringLiteral("Fichier créé le :"), QStringLiteral("File Created at:") });
}

void Run(const QByteArray& input)
{
    const QDateTime created = Read(input);
    if (created.isValid() && (created.date().year() < 2000 || created.date().year() > 2099))
        Fuzz::Fail("a creation time outside the years the logger writes");
}

void Parse(const QByteArray& input)
{
    Read(input);
}

} // namespace

PEMTO_FUZZ_TARGET(loggerpdf, nullptr, &Run, &Parse, { ParseReach::Reader::LoggerPdfTime },
                  CLoggerModel::MaxPdfReportSize)
