#include "fuzz/fuzzseeds.h"

#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/hexbuilder.h"

#include <cmath>

namespace {

using Model = CDataFileBuilder::Model;

QList<double> Readings(int count, bool withSecond)
{
    QList<double> readings;
    for (int i = 0; i < count; ++i)
        readings.append(withSecond && i % 2 ? 40.0 + i % 7 : 20.0 + 5.0 * std::sin(i * 0.3));
    return readings;
}

} // namespace

QList<QPair<QString, QByteArray>> FuzzSeeds()
{
    QList<QPair<QString, QByteArray>> seeds;
    auto add = [&seeds](const QString& name, const QByteArray& bytes) {
        seeds.append({ QStringLiteral("seed-%1-%2").arg(seeds.size()).arg(name), bytes });
    };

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
    for (const Variant& v : variants) {
        CDataFileBuilder builder(v.model, QString::fromLatin1(v.name));
        builder.SetValues(Readings(24, v.second));
        add(QString::fromLatin1(v.name), builder.Build());
    }

    CDataFileBuilder trips(Model::P1LcdRi);
    trips.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
    trips.SetValues(Readings(30, false)).MarkTrip(3, 9).MarkTrip(15, 29);
    add(QStringLiteral("trips"), trips.Build());

    CDataFileBuilder loop(Model::P1LcdRi);
    loop.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2LoopWrapped, true);
    loop.P1LcdRi().SetNbLoop(2);
    loop.P1LcdRi().SetRecNbLoop(7);
    loop.SetValues(Readings(20, false));
    add(QStringLiteral("loop"), loop.Build());

    CDataFileBuilder raw(Model::P1Ri, QStringLiteral("p1RiH"));
    raw.P1Ri().Channel().SetAlarmStatus(ChannelConfigBlock::kStatusRawData);
    raw.P1Ri().Channel().SetAlarmConfig(0x8F);
    raw.SetValues(Readings(16, true));
    add(QStringLiteral("raw"), raw.Build());

    // A few records of each firmware form, with their addressing.
    using Layout = CFirmwareImage::Layout;
    const Layout layouts[] = { Layout::Small, Layout::LcdRiSmall, Layout::Large, Layout::RiLarge,
                               Layout::Tuvo };
    for (Layout layout : layouts) {
        const QByteArray image = CHexBuilder::MakeImage(layout, 5, 7, 'B');
        CHexBuilder hex(layout);
        hex.Image(0, QByteArray::fromHex("0123456789abcdef0011223344556677"));
        hex.Image(CFirmwareImage::Size(layout) - 64, image.right(64));
        add(QStringLiteral("hex%1").arg(int(layout)), hex.End().Build());
    }

    add(QStringLiteral("answer-lcd"), QByteArray("+23.45\\260C 12/03/24 10:11:12"));
    add(QStringLiteral("answer-lcdri"), QByteArray("+-5.20\\260C 45.6%\t12/03/24 10:11:12"));
    add(QStringLiteral("answer-ri"), QByteArray("+23.45\\260F\t\t12/03/24 10:11:12\r\n"));
    return seeds;
}
