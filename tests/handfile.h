#pragma once

#include "tests/fixtures/datafilebuilder.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The small file whose figures were worked out by hand, for the tests that compare what a
// surface shows (graph, tables, PDF) with them: a stopped p1Lcd recording of ten samples a
// minute apart from 2024-03-05 10:00:00, its highest value at 10:08:00 and its lowest the last
// sample (10:09:00), one bookmark on the fifth sample (10:04:00, 22.00 °C), a battery of 2.90 V,
// and the logger's own statistics in its header as a logger writes them.
namespace HandFile {

inline QList<double> Values()
{
    return { 20.00, 21.50, 25.75, 19.25, 22.00, 23.10, 24.00, 18.40, 26.30, 10.00 };
}
constexpr int kBookmark = 4;
constexpr quint16 kBattery = 290;
inline QDateTime Start()
{
    return QDateTime(QDate(2024, 3, 5), QTime(10, 0));
}
// The activation energy the mean kinetic temperature below is worked out with: 83.144 kJ/mol,
// 10000 K for the ratio to the gas constant.
constexpr double kActivationEnergy = 83.144;

inline CDataFileBuilder Builder()
{
    CDataFileBuilder builder(CDataFileBuilder::Model::P1Lcd);
    builder.SetSerial(QStringLiteral("H0000010"));
    builder.SetDescription(QStringLiteral("Hand file"));
    builder.SetRecStart(Start()).SetInterval(60).SetRecStop(Start().addSecs(9 * 60));
    builder.SetValues(Values());
    P1LcdConfigBlock& h = builder.P1Lcd();
    const auto c = h.Channel();
    c.SetMaxValue(2630);
    c.SetMinValue(1000);
    c.SetAvgValue(2103);
    h.SetNbBookmarks(1);
    h.SetBookmark(0, kBookmark);
    h.SetVBatt(kBattery);
    // The report graph's place as the logger template records it: 312 points high, from x 135,
    // bookmark squares of 6 points.
    h.SetGraphHeight(312);
    builder.SetU16LE(P1LcdConfigBlock::kPdf + 4, 135);
    builder.SetU8(P1LcdConfigBlock::kPdf + 193, 6);
    return builder;
}

// The figures by hand, as texts with two decimals, in degrees Celsius or Fahrenheit:
// maximum 26.30 (79.34), minimum 10.00 (50.00), average 210.30 / 10 = 21.03 (69.854),
// mean kinetic temperature -10000 / ln(mean of exp(-10000 / T)) - 273.15 = 21.919 (71.454).
struct Figures
{
    QString maximum;
    QString minimum;
    QString average;
    QString mkt;
    QString bookmark;
};
inline Figures Expected(bool celsius)
{
    if (celsius)
        return { QStringLiteral("26.30"), QStringLiteral("10.00"), QStringLiteral("21.03"), QStringLiteral("21.92"),
                 QStringLiteral("22.00") };
    return { QStringLiteral("79.34"), QStringLiteral("50.00"), QStringLiteral("69.85"), QStringLiteral("71.45"),
             QStringLiteral("71.60") };
}
// Ten samples a minute apart last nine minutes; the battery's 2.90 V is its full step.
inline QString TripDuration() { return QStringLiteral("00:09:00"); }
inline QString Battery() { return QStringLiteral("2.90V - 100%"); }

} // namespace HandFile
