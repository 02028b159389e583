// Writes the fuzzer's seed corpus: small valid data files of every model and variant, made by
// the data-file builder (trip marks, loop memory, light, humidity, raw data).
// Usage: fuzz_seeds FOLDER
#include "tests/fixtures/datafilebuilder.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdio>

namespace {

using Model = CDataFileBuilder::Model;

QList<double> Readings(int count, bool withSecond)
{
    QList<double> readings;
    for (int i = 0; i < count; ++i)
        readings.append(withSecond && i % 2 ? 40.0 + i % 7 : 20.0 + 5.0 * std::sin(i * 0.3));
    return readings;
}

bool Write(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: fuzz_seeds FOLDER\n", stderr);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    struct Variant
    {
        Model model;
        const char* name;
        bool second;
    };
    const Variant variants[] = {
        { Model::P1Lcd, "p1Lcd", false },      { Model::P1Lcd, "p1LcdC", false },
        { Model::P1LcdRi, "p1LcdRi", false },  { Model::P1LcdRi, "p1LcdRiH", true },
        { Model::P1LcdRi, "p1LcdRiL", true },  { Model::P1LcdRi, "p1LcdRiE", false },
        { Model::P1LcdRi, "p1LcdRiEC", false }, { Model::P1LcdRi, "p1LcdRiT1", false },
        { Model::P1Ri, "p1Ri", false },        { Model::P1Ri, "p1RiH", true },
        { Model::P1Ri, "p1HT", true },         { Model::Tuvo, "Tuvo", true },
    };
    bool ok = true;
    int n = 0;
    for (const Variant& v : variants) {
        CDataFileBuilder builder(v.model, QString::fromLatin1(v.name));
        builder.SetValues(Readings(24, v.second));
        ok &= Write(folder, QStringLiteral("seed-%1-%2").arg(n++).arg(QLatin1String(v.name)), builder.Build());
    }

    CDataFileBuilder trips(Model::P1LcdRi);
    trips.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
    trips.SetValues(Readings(30, false)).MarkTrip(3, 9).MarkTrip(15, 29);
    ok &= Write(folder, QStringLiteral("seed-trips"), trips.Build());

    CDataFileBuilder loop(Model::P1LcdRi);
    loop.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2LoopWrapped, true);
    loop.P1LcdRi().SetNbLoop(2);
    loop.P1LcdRi().SetRecNbLoop(7);
    loop.SetValues(Readings(20, false));
    ok &= Write(folder, QStringLiteral("seed-loop"), loop.Build());

    CDataFileBuilder raw(Model::P1Ri, QStringLiteral("p1RiH"));
    raw.P1Ri().Channel().SetAlarmStatus(ChannelConfigBlock::kStatusRawData);
    raw.P1Ri().Channel().SetAlarmConfig(0x8F);
    raw.SetValues(Readings(16, true));
    ok &= Write(folder, QStringLiteral("seed-raw"), raw.Build());
    return ok ? 0 : 1;
}
