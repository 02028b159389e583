// libFuzzer target: arbitrary bytes as a logger data file, read, filled, decoded (window and
// whole recording), every trip selected and the alarms reassessed, for every model and both
// display units; the same bytes as a command-file answer of each logger family, as the HEX text
// of every firmware form and as a firmware image. A crash, a sanitizer report or a broken
// record is a finding.
#include "app/appsettings.h"
#include "app/loggerentry.h"
#include "loggers/ccommandfile.h"
#include "loggers/cfirmwareimage.h"
#include "loggers/cp1lcd.h"
#include "loggers/cp1lcdri.h"
#include "loggers/cp1ri.h"
#include "loggers/ctuvo.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace {

QString g_path;

void Quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "broken record: %s\n", what);
    std::abort();
}

// What every decoding leaves: one time list beside each value list, of the same length, and
// extreme indices that point into the first list or are -1.
void CheckRecord(const LoggerEntry& entry)
{
    if (entry.m_times.size() != entry.m_values.size())
        Fail("time lists and value lists differ in number");
    for (int i = 0; i < entry.m_values.size(); ++i) {
        if (entry.m_times.at(i).size() != entry.m_values.at(i).size())
            Fail("a time list and its value list differ in length");
    }
    for (int k = 0; k < 2; ++k) {
        const qsizetype size = k < entry.m_values.size() ? entry.m_values.at(k).size() : 0;
        const ExtremeIndex& index = entry.m_extremeIndex[k];
        if (index.maximum < -1 || index.maximum >= qMax<qsizetype>(size, 1)
            || index.minimum < -1 || index.minimum >= qMax<qsizetype>(size, 1))
            Fail("an extreme index outside its list");
        if (!qIsFinite(entry.m_stats[k].maximum) || !qIsFinite(entry.m_stats[k].minimum)
            || !qIsFinite(entry.m_stats[k].average) || !qIsFinite(entry.m_stats[k].mkt))
            Fail("a statistic that is not a finite number");
    }
}

template <typename T>
void Run(const AppSettings& settings, bool whole)
{
    T model(nullptr);
    model.SetSettings(&settings);
    if (!model.ReadLoggerFile(g_path))
        return;
    LoggerEntry entry;
    model.FillLoggerEntry(entry);
    if constexpr (std::is_same_v<T, CTuvo>)
        model.DecodeSamples(entry);
    else
        model.DecodeSamples(entry, whole);
    CheckRecord(entry);
    if constexpr (std::is_same_v<T, Cp1LcdRi>) {
        for (int j = -2; j <= int(model.m_trips.size()); ++j) {
            model.SelectTrip(entry, 0, j);
            model.TripStatistics(entry, j);
        }
        model.SelectTrip(entry, 0, -1);
        CheckRecord(entry);
    }
    model.Reassessment(entry);
}

// The readers of text and images that come from outside: a command file the firmware rewrote,
// a HEX file the user picked, a ".pmf" image.
void RunTextReaders(const QByteArray& bytes, bool celsius)
{
    using Family = CCommandFile::Family;
    for (Family family : { Family::P1Lcd, Family::P1LcdRi, Family::P1Ri })
        CCommandFile::ParseAnswer(bytes, family, celsius);

    using Layout = CFirmwareImage::Layout;
    for (Layout layout : { Layout::Small, Layout::LcdRiSmall, Layout::Large, Layout::RiLarge,
                           Layout::Tuvo }) {
        QByteArray image;
        QString error;
        if (CFirmwareImage::FromHex(layout, bytes, &image, &error)) {
            if (image.size() != CFirmwareImage::Size(layout))
                Fail("an image built from HEX text without the form's size");
            if (!CFirmwareImage::Check(layout, image))
                Fail("an image built from HEX text with wrong check words");
        }
        CFirmwareImage::Info(layout, image);
        CFirmwareImage::Check(layout, bytes, &error);
        CFirmwareImage::Info(layout, bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(&Quiet);
    // A memory file system where there is one: the file is written and read four times a run.
    const QString shm = QStringLiteral("/dev/shm");
    static QTemporaryDir folder(QFileInfo(shm).isWritable() ? shm + QStringLiteral("/pemtofuzz-XXXXXX")
                                                            : QString());
    g_path = folder.filePath(QStringLiteral("LOGGER.PMD"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file(g_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    static AppSettings celsius;
    static AppSettings fahrenheit = [] {
        AppSettings s;
        s.modeCelsius = false;
        return s;
    }();
    // The last byte picks the display unit and the window, so both are explored.
    const quint8 choice = size ? data[size - 1] : 0;
    const AppSettings& settings = (choice & 1) ? fahrenheit : celsius;
    const bool whole = choice & 2;
    Run<Cp1Lcd>(settings, whole);
    Run<Cp1LcdRi>(settings, whole);
    Run<Cp1Ri>(settings, whole);
    Run<CTuvo>(settings, whole);
    RunTextReaders(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)),
                   !(choice & 1));
    return 0;
}
