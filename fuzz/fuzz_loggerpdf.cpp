// The logger's own PDF beside its data file, as the field reader sees it: the time the firmware
// wrote after "File Created at:", read under the English label and under a translated one
// with letters beyond ASCII. A time read is a real date-time of the logger's two-digit years.
#include "fuzz/fuzztarget.h"
#include "loggers/cloggermodel.h"

namespace {

void Run(const QByteArray& input)
{
    for (const QString& label : { QStringLiteral("File Created at:"), QStringLiteral("Fichier créé le :") }) {
        const QDateTime created = CLoggerModel::ReadPdfCreationTime(input, label);
        if (created.isValid() && (created.date().year() < 2000 || created.date().year() > 2099))
            Fuzz::Fail("a creation time outside the years the logger writes");
    }
}

} // namespace

PEMTO_FUZZ_TARGET(loggerpdf, nullptr, &Run)
