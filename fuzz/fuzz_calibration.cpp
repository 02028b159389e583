// Calibration files and the runs a merge joins. Input: a calibration file (INI bytes), then the
// temperature run and the humidity run (data file or text export), separated by the separator
// line; the last byte picks the reader (ordinary or high-temperature). A share of the files read
// is saved into the calibration folder and read back. The runs are merged in memory.
#include "settings/appsettings.h"
#include "calibration/calibrationfile.h"
#include "calibration/calibrationmerge.h"
#include "settings/cfile.h"
#include "base/cfilenamesanitizer.h"
#include "fuzz/fuzztarget.h"
#include "loggers/models/cloggermodel.h"
#include "platform/settingsformat.h"

#include <QDir>
#include <QtNumeric>

#include <algorithm>
#include <iterator>

namespace {

QString g_folder;

void Initialize()
{
    g_folder = Fuzz::Folder(QStringLiteral("calibration-out/folder"));
}

template <size_t N>
bool AllFinite(const double (&values)[N])
{
    return std::all_of(std::begin(values), std::end(values), [](double v) { return qIsFinite(v); });
}

// Whatever a file holds, a calibration that may go into a logger holds numbers only.
void CheckNumbers(const CalibrationData& c)
{
    for (const CalPointSet* set : { &c.temperature, &c.temperatureHT, &c.ambient }) {
        if (!AllFinite(set->ref) || !AllFinite(set->logg) || !AllFinite(set->coeff) || !AllFinite(set->adj)
            || !AllFinite(set->newErr) || !AllFinite(set->newVal))
            Fuzz::Fail("a calibration value that is not a number");
    }
    const CalHumSet& h = c.humidity;
    if (!AllFinite(h.ref) || !AllFinite(h.logg) || !AllFinite(h.coeff) || !AllFinite(h.adj) || !AllFinite(h.newErr)
        || !AllFinite(h.newVal) || !AllFinite(c.calTable.ref) || !AllFinite(c.calTable.logg))
        Fuzz::Fail("a calibration value that is not a number");
}

// The points a calibration file carries (0 to 6).
template <typename Set>
bool SamePoints(const Set& a, const Set& b)
{
    const auto same = [](const double* x, const double* y) { return std::equal(x, x + 7, y); };
    return a.nbPoint == b.nbPoint && same(a.ref, b.ref) && same(a.logg, b.logg) && same(a.adj, b.adj)
        && same(a.newErr, b.newErr) && same(a.newVal, b.newVal);
}

// Saved into the calibration folder under its identifier, nowhere else, and read back the same.
void SaveAndReadBack(CFile& file, AppSettings& s)
{
    s.CalHomePath = g_folder;
    s.appVersion = QStringLiteral(PEMTO_VERSION);
    QString written;
    const bool saved = file.SaveCalibrationFile(s, false, &written);
    const QDir parent(g_folder + QStringLiteral("/.."));
    const QStringList beside = parent.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (beside != QStringList { QStringLiteral("folder") })
        Fuzz::Fail("a calibration file written outside the calibration folder", beside.join(QLatin1Char(' ')));
    const QStringList inside = QDir(g_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!saved) {
        Fuzz::EmptyFolder(g_folder);
        return;
    }
    if (inside.size() != 1 || !CFileNameSanitizer::IsInside(g_folder, written))
        Fuzz::Fail("a calibration file saved under another name than its identifier", written);

    AppSettings back;
    if (!file.ReadCalibrationFile(written, back))
        Fuzz::Fail("a calibration file saved could not be read back", written);
    Fuzz::EmptyFolder(g_folder);
    const CalibrationData& a = s.calibrationData;
    const CalibrationData& b = back.calibrationData;
    const bool humidity = a.humidity.nbPoint == 0
        || (SamePoints(a.humidity, b.humidity) && a.humidity.coeff[0] == b.humidity.coeff[0]
            && a.humidity.coeff[1] == b.humidity.coeff[1]);
    if (a.sensorId != b.sensorId || a.calDate != b.calDate || a.calDue != b.calDue
        || !SamePoints(a.temperature, b.temperature) || !std::equal(a.temperature.coeff, a.temperature.coeff + 7, b.temperature.coeff)
        || b.humidity.nbPoint != a.humidity.nbPoint || !humidity)
        Fuzz::Fail("a calibration file saved and read back holds other values");
}

// The merge of two runs: the first run's bytes with the second's humidity words in the
// counted records; the text export line by line.
template <bool checked>
void Merge(const QByteArray& a, const QByteArray& b)
{
    const QByteArray merged = CalibrationMerge::MergeData(a, b);
    const QString textA = QString::fromUtf8(a);
    const QString text = CalibrationMerge::MergeText(textA, QString::fromUtf8(b));
    if (!checked)
        return;
    if (a.size() < CalibrationMerge::kHeaderSize) {
        if (!merged.isEmpty())
            Fuzz::Fail("a merge of a run shorter than its header");
    } else if (merged.size() != a.size()
               || QByteArrayView(merged).first(CalibrationMerge::kHeaderSize)
                   != QByteArrayView(a).first(CalibrationMerge::kHeaderSize)) {
        Fuzz::Fail("a merged run that is not the first run's frame");
    }
    if (text.count(QStringLiteral("\r\n")) < textA.count(QLatin1Char('\n')) + 1)
        Fuzz::Fail("a merged export with fewer lines than the first run's");
}

template <bool checked>
void Read(const QByteArray& input)
{
    const QList<QByteArray> parts = Fuzz::Split(input, 3);
    // The reader takes the file's bytes as the settings class would read the file: a check some
    // fifty times the reading's cost, which the settings target makes of the same reader too.
    if (checked && Fuzz::Sampled(input, 1024))
        Fuzz::CheckSettingsValues(parts.at(0));
    const bool ambient = Fuzz::Choice(input) & 1;
    {
        AppSettings s;
        // A refused file leaves the calibration as it was: here the empty one.
        const CalibrationData before = s.calibrationData;
        QString error;
        const bool read = CalibrationFile::Read(
            parts.at(0), ambient ? CalibrationFile::Reader::HighTemperature : CalibrationFile::Reader::General,
            s.calibrationData, &error);
        if (checked && !read
            && (error.isEmpty() || s.calibrationData.sensorId != before.sensorId
                || s.calibrationData.temperature.nbPoint != before.temperature.nbPoint))
            Fuzz::Fail("a refused calibration file changed the calibration or said nothing");
        if (checked)
            CheckNumbers(s.calibrationData);
        // A server reply is read by the same reader, with its own checks on top: a second
        // parse of the same bytes, which the server target makes of every reply it gets. One
        // input in 4 is read as a reply here too.
        CalibrationData reply;
        if (Fuzz::Sampled(input, 4)
            && CalibrationFile::ReadReply(parts.at(0), CalibrationFile::Reader::General, QStringLiteral("1M00042"),
                                          &reply, &error)
            && checked && reply.sensorId.trimmed() != QLatin1String("1M00042"))
            Fuzz::Fail("a calibration reply taken for another sensor", reply.sensorId);
        // Writing is far slower than reading, some fifty times the reading: one input in 512
        // is saved and read back.
        if (checked && read && Fuzz::Sampled(input, 512)) {
            CFile file;
            SaveAndReadBack(file, s);
        }
    }
    if (parts.size() == 3)
        Merge<checked>(parts.at(1), parts.at(2));
}

} // namespace

PEMTO_FUZZ_TARGET(calibration, &Initialize, &Read<true>, &Read<false>,
                  { ParseReach::Reader::CalibrationFile, ParseReach::Reader::CalibrationRuns },
                  // The calibration file, and runs as large as a data file.
                  Fuzz::InputFor(qMax(SettingsFormat::MaxFileSize, CLoggerModel::MaxDataFileSize), 3))
