#include "settings/appsettings.h"
#include "base/cclock.h"
#include "base/cf0calculator.h"
#include "base/cmkt.h"
#include "loggers/channelstatistics.h"
#include "loggers/headers/cbcddatetime.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/loggermodels.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using Model = CDataFileBuilder::Model;

namespace {
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0, 0));

constexpr quint32 Status(quint8 b8, quint8 b11)
{
    return quint32(b8) | quint32(b11) << 24;
}
constexpr quint8 kStopped = 0x40;

AppSettings Celsius()
{
    AppSettings s;
    s.modeCelsius = true;
    return s;
}
AppSettings Fahrenheit()
{
    AppSettings s;
    s.modeCelsius = false;
    return s;
}

// A model of the builder's code with the builder's file in memory, filled and decoded.
struct Decoded
{
    AnyModel model;
    LoggerEntry entry;
    AppSettings settings;

    Decoded(const CDataFileBuilder& builder, const AppSettings& s = Celsius(), bool whole = false)
        : model(AnyModel::Make(builder.ModelCode()))
        , settings(s)
    {
        model->SetSettings(&settings);
        model.loadBytes(builder.Build());
        model.fillLoggerEntry(entry);
        model.decodeSamples(entry, whole);
    }
    QList<double> List(int i) const { return i < entry.m_values.size() ? entry.m_values.at(i) : QList<double>(); }
    QList<double> Times() const { return entry.m_times.value(0); }
};

QList<qint16> Words(const QList<int>& words)
{
    QList<qint16> out;
    for (int w : words)
        out.append(qint16(quint16(w)));
    return out;
}

// Relative times of a list, in intervals from the start.
QList<double> Steps(const QList<double>& times, double base, double interval)
{
    QList<double> out;
    for (double t : times)
        out.append((t - base) / interval);
    return out;
}

Cp1LcdRi& LcdRi(const Decoded& d)
{
    return *static_cast<Cp1LcdRi*>(d.model.object.get());
}
} // namespace

class TestDecoding : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CClock::Reset(); }

    // --- words to readings, every model and encoding

    void wordDecoding_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("status");   // 0: the builder's own
        QTest::addColumn<int>("hardware");     // 0: the builder's own
        QTest::addColumn<bool>("rawData");
        QTest::addColumn<QList<int>>("words");
        QTest::addColumn<QList<double>>("list0");
        QTest::addColumn<QList<double>>("list1"); // empty: the record has no second list

        const quint32 none = 0;
        const quint32 noChannelBits = Status(kStopped, 0x00);
        using L = QList<double>;
        using W = QList<int>;
        QTest::newRow("p1Lcd 14-bit") << 17 << "p1Lcd" << none << 0 << false << W { 0x1FFF, 0x2000 } << L { 81.91, -81.92 } << L {};
        QTest::newRow("p1Lcd LcdC 16-bit") << 17 << "p1LcdC" << none << 0 << false << W { 0x8000, 0x2000 } << L { -327.68, 81.92 } << L {};
        QTest::newRow("p1Lcd VintorC 16-bit") << 17 << "VintorC" << none << 0 << false << W { 0xFFFF, 0x7FFF } << L { -0.01, 327.67 } << L {};
        QTest::newRow("p1Lcd raw data") << 17 << "p1Lcd" << none << 0 << true << W { 0x0A28, 0xFFFF } << L { 2600, 65535 } << L {};
        QTest::newRow("Tuvo little-endian, internal then external")
            << 33 << "Tuvo" << none << 0 << false << W { 0x09C4, 0x0A28, 0x3FFF, 0x2000 } << L { 25.00, -0.01 } << L { 26.00, -81.92 };
        QTest::newRow("p1LcdRi plain") << 18 << "p1LcdRi" << none << 0 << false << W { 7167, 7168, 12283, 12284, 16383 }
                                       << L { 71.67, 71.68, 122.83, -41.00, -0.01 } << L {};
        QTest::newRow("p1LcdRi EC") << 18 << "p1LcdRiEC" << none << 0 << false << W { 5383, 5384 } << L { 53.83, -110.00 } << L {};
        QTest::newRow("p1LcdRi EL") << 18 << "p1LcdRiEL" << none << 0 << false << W { 7168, 100 } << L { -92.16, 1.00 } << L {};
        QTest::newRow("p1LcdRi C keeps -300 in the list") << 18 << "p1LcdRiC" << none << 0 << false << W { 0x8AD0, 2000 }
                                                          << L { -300.00, 20.00 } << L {};
        QTest::newRow("p1LcdRi TB and -D are 16-bit") << 18 << "p1LcdRi-D" << none << 0 << false << W { 0xFC18, 0x2000 }
                                                      << L { -10.00, 81.92 } << L {};
        // Flag A: clear at the start, set by a reading above 0.25, left alone by -50.00.
        QTest::newRow("p1LcdRi external, flag A") << 18 << "p1LcdRiT1" << none << 0 << false
                                                  << W { 0x3000, 0x0064, 0x2C78, 0x3000, 0x0019, 0x3000 }
                                                  << L { -40.96, 1.00, -50.00, 122.88, 0.25, -40.96 } << L {};
        QTest::newRow("p1LcdRi E from version 1.32 is 15-bit") << 18 << "p1LcdRiE" << none << 0 << false
                                                               << W { 0x0FA0, 0x7C18, 0x5000 } << L { 40.00, -10.00, 204.80 } << L {};
        QTest::newRow("p1LcdRi T1 with a bit-14 word is 15-bit") << 18 << "p1LcdRiT1" << none << 0 << false
                                                                 << W { 0x0FA0, 0x7C18 } << L { 40.00, -10.00 } << L {};
        QTest::newRow("p1LcdRi temperature and humidity") << 18 << "p1LcdRiH" << none << 0 << false
                                                          << W { 2500, 10100, 2600, 10000 } << L { 25.00, 26.00 } << L { 0, 100.00 };
        QTest::newRow("p1LcdRi humidity in raw data") << 18 << "p1LcdRiH" << none << 0 << true
                                                      << W { 2500, 10100, 2600, 10000 } << L { 2500, 2600 } << L { 10100, 10000 };
        QTest::newRow("p1LcdRi without a layout") << 18 << "p1LcdRi" << noChannelBits << 0 << false << W { 2500, 2600 } << L {} << L {};
        QTest::newRow("p1Ri temperature") << 16 << "p1Ri" << none << 0 << false << W { 0x1FFF, 0x2000 } << L { 81.91, -81.92 } << L {};
        QTest::newRow("p1Ri humidity") << 16 << "p1RiH" << none << 0 << false << W { 2500, 4550, 0x3FFF, 6000 }
                                       << L { 25.00, -0.01 } << L { 45.50, 60.00 };
        QTest::newRow("p1Ri HT 15-bit") << 16 << "p1HT" << noChannelBits << 0 << false << W { 0xC000, 0x0FA0, 0x0FA0, 0x7C18 }
                                        << L { 163.84, 40.00 } << L { 40.00, -10.00 };
        QTest::newRow("p1Ri V6 low 15 bits") << 16 << "p1Ri" << noChannelBits << 6 << false << W { 0xC000, 0x8FA0 }
                                             << L { -163.84, 40.00 } << L {};
        QTest::newRow("p1Ri V6 raw clears bit 15") << 16 << "p1Ri" << noChannelBits << 6 << true << W { 0xC000, 0x8FA0 }
                                                   << L { 16384, 4000 } << L {};
    }

    void wordDecoding()
    {
        QFETCH(int, modelCode);
        QFETCH(QString, name);
        QFETCH(quint32, status);
        QFETCH(int, hardware);
        QFETCH(bool, rawData);
        QFETCH(QList<int>, words);
        QFETCH(QList<double>, list0);
        QFETCH(QList<double>, list1);

        CDataFileBuilder builder(Model(modelCode), name);
        if (status)
            builder.SetStatus(status);
        if (hardware)
            builder.P1Ri().SetHardwareVersion(quint8(hardware));
        if (rawData) {
            ChannelConfigBlock channel = modelCode == 17 ? builder.P1Lcd().Channel()
                : modelCode == 18                        ? builder.P1LcdRi().Channel()
                                                         : builder.P1Ri().Channel();
            channel.SetAlarmStatus(channel.AlarmStatus() | ChannelConfigBlock::kStatusRawData);
        }
        builder.SetWords(Words(words));
        const Decoded d(builder);
        QCOMPARE(d.List(0), list0);
        QCOMPARE(d.entry.m_values.size(), list1.isEmpty() ? 1 : 2);
        if (!list1.isEmpty())
            QCOMPARE(d.List(1), list1);
        QCOMPARE(d.entry.m_times.size(), d.entry.m_values.size());
        for (int i = 0; i < d.entry.m_values.size(); ++i)
            QCOMPARE(d.entry.m_times.at(i).size(), d.entry.m_values.at(i).size());
    }

    // The builder stores readings as each model and variant encodes them; decoding gives them
    // back.
    void readingsRoundTrip_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("readings");
        using L = QList<double>;
        QTest::newRow("p1Lcd") << 17 << "p1Lcd" << L { -40.0, 0.0, 21.37, 80.0 };
        QTest::newRow("p1Lcd cryogenic") << 17 << "p1LcdC" << L { -99.5, 0.01, 79.99 };
        QTest::newRow("p1LcdRi") << 18 << "p1LcdRi" << L { -40.0, -0.01, 25.5, 85.0 };
        QTest::newRow("p1LcdRi EC") << 18 << "p1LcdRiEC" << L { -110.0, -0.01, 53.83 };
        QTest::newRow("p1LcdRi EL") << 18 << "p1LcdRiEL" << L { -92.16, 0.0, 71.67 };
        QTest::newRow("p1LcdRi wide") << 18 << "p1LcdRiTB" << L { -200.0, 150.25 };
        QTest::newRow("p1LcdRi external extended") << 18 << "p1LcdRiE" << L { -40.0, 0.5, 150.0 };
        QTest::newRow("p1LcdRi humidity") << 18 << "p1LcdRiH" << L { 21.5, 45.25, -5.0, 99.99 };
        QTest::newRow("p1Ri") << 16 << "p1Ri" << L { -40.0, 20.0, 60.0 };
        QTest::newRow("p1Ri humidity") << 16 << "p1RiH" << L { 21.5, 45.25, -5.0, 99.99 };
        QTest::newRow("Tuvo") << 33 << "Tuvo" << L { 4.0, 25.0, 4.5, 26.0 };
    }

    void readingsRoundTrip()
    {
        QFETCH(int, modelCode);
        QFETCH(QString, name);
        QFETCH(QList<double>, readings);
        CDataFileBuilder builder(Model(modelCode), name);
        builder.SetValues(readings);
        const Decoded d(builder);
        QList<double> decoded;
        const int perRecord = int(d.entry.m_values.size());
        for (int k = 0; k < d.List(0).size(); ++k) {
            for (int c = 0; c < perRecord; ++c)
                decoded.append(d.List(c).at(k));
        }
        QCOMPARE(decoded, readings);
    }

    // --- statistics of the record

    void statistics_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QList<double>>("readings");
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("maximumIndex");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<int>("minimumIndex");
        QTest::addColumn<double>("average");

        using L = QList<double>;
        const quint32 none = 0;
        QTest::newRow("p1Lcd") << 17 << "p1Lcd" << none << false << L { 20.0, 25.0, 22.5, 25.0 } << 0 << 25.0 << 1 << 20.0 << 0 << 23.125;
        // Every statistic is in the unit of its list: in Fahrenheit mode the extremes too.
        QTest::newRow("p1Lcd Fahrenheit") << 17 << "p1Lcd" << none << true << L { 20.0, 25.0, 22.5 } << 0 << 77.0 << 1 << 68.0 << 0 << 72.5;
        // Each list of the box logger has its own statistics at its own indexes.
        QTest::newRow("Tuvo: the internal channel") << 33 << "Tuvo" << none << false << L { 10.0, 20.0, 50.0, 30.0 } << 0
                                                    << 50.0 << 1 << 10.0 << 0 << 30.0;
        QTest::newRow("Tuvo: the external channel") << 33 << "Tuvo" << none << false << L { 10.0, 20.0, 50.0, 30.0 } << 1
                                                    << 30.0 << 1 << 20.0 << 0 << 25.0;
        QTest::newRow("Tuvo Fahrenheit") << 33 << "Tuvo" << none << true << L { 10.0, 20.0, 50.0, 30.0 } << 1
                                         << 86.0 << 1 << 68.0 << 0 << 77.0;
        QTest::newRow("p1LcdRi: -300 in no statistic") << 18 << "p1LcdRiC" << none << false << L { -300.0, 20.0, 30.0 } << 0
                                                       << 30.0 << 2 << 20.0 << 1 << 25.0;
        QTest::newRow("p1LcdRi humidity") << 18 << "p1LcdRiH" << none << false << L { 25.0, 40.0, 26.0, 60.0 } << 1
                                          << 60.0 << 1 << 40.0 << 0 << 50.0;
        QTest::newRow("p1Ri humidity") << 16 << "p1RiH" << none << false << L { 25.0, 40.0, 26.0, 60.0 } << 1
                                       << 60.0 << 1 << 40.0 << 0 << 50.0;
        // The second temperature is kept in display units like the first.
        QTest::newRow("p1Ri HT second temperature") << 16 << "p1HT" << Status(kStopped, 0) << true << L { 100.0, 30.0, 100.0, 50.0 }
                                                    << 1 << 122.0 << 1 << 86.0 << 0 << 104.0;
        // The range is -40 to 80: readings below it are readings all the same, in every extreme
        // as in the average.
        QTest::newRow("below the range: readings all the same") << 17 << "p1Lcd" << none << false << L { -45.0, -50.0 }
                                                                << 0 << -45.0 << 0 << -50.0 << 1 << -47.5;
        QTest::newRow("no records") << 17 << "p1Lcd" << none << false << L {} << 0 << 0.0 << -1 << 0.0 << -1 << 0.0;
        QTest::newRow("Tuvo no records") << 33 << "Tuvo" << none << false << L {} << 0 << 0.0 << -1 << 0.0 << -1 << 0.0;
        QTest::newRow("p1LcdRi only missing readings") << 18 << "p1LcdRiC" << none << false << L { -300.0, -300.0 } << 0
                                                       << 0.0 << -1 << 0.0 << -1 << 0.0;
    }

    void statistics()
    {
        QFETCH(int, modelCode);
        QFETCH(QString, name);
        QFETCH(quint32, status);
        QFETCH(bool, fahrenheit);
        QFETCH(QList<double>, readings);
        QFETCH(int, channel);
        QFETCH(double, maximum);
        QFETCH(int, maximumIndex);
        QFETCH(double, minimum);
        QFETCH(int, minimumIndex);
        QFETCH(double, average);

        CDataFileBuilder builder(Model(modelCode), name);
        if (status)
            builder.SetStatus(status);
        builder.SetValues(readings);
        const Decoded d(builder, fahrenheit ? Fahrenheit() : Celsius());
        const ChannelStats& stats = d.entry.m_stats[channel];
        QCOMPARE(d.entry.m_extremeIndex[channel].maximum, maximumIndex);
        QCOMPARE(d.entry.m_extremeIndex[channel].minimum, minimumIndex);
        QCOMPARE(stats.maximum, maximum);
        QCOMPARE(stats.minimum, minimum);
        QVERIFY(qIsFinite(stats.average));
        QVERIFY2(qAbs(stats.average - average) < 1e-9, qPrintable(QString::number(stats.average)));
        QVERIFY(qIsFinite(stats.mkt));
    }

    // The value lists hold display units: temperatures converted, humidity never.
    void displayUnits()
    {
        CDataFileBuilder builder(Model::P1Ri, QStringLiteral("p1RiH"));
        builder.SetValues({ 25.0, 40.0, 0.0, 60.0 });
        const Decoded d(builder, Fahrenheit());
        QCOMPARE(d.List(0), (QList<double> { 77.0, 32.0 }));
        QCOMPARE(d.List(1), (QList<double> { 40.0, 60.0 }));
    }

    // mktValue is the MKT x 100 rounded to the hundredth; 0 when nothing was counted. A steady
    // temperature has itself as its MKT, to the hundredth.
    void mktValue_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("readings");
        QTest::addColumn<int>("mktValue");
        QTest::addColumn<int>("secondMktValue"); // p1Ri block at 164; -1: not checked
        using L = QList<double>;
        QTest::newRow("p1Lcd steady") << 17 << "p1Lcd" << L { 25.0, 25.0, 25.0 } << 2500 << -1;
        QTest::newRow("p1Lcd steady hundredths") << 17 << "p1Lcd" << L { 0.29, 0.29 } << 29 << -1;
        QTest::newRow("p1Lcd no values") << 17 << "p1Lcd" << L {} << 0 << -1;
        QTest::newRow("Tuvo: the internal channel") << 33 << "Tuvo" << L { 4.0, 30.0, 4.0, 20.0 } << 400 << -1;
        QTest::newRow("p1LcdRi -300 left out") << 18 << "p1LcdRiC" << L { -300.0, 21.0, 21.0 } << 2100 << -1;
        QTest::newRow("p1Ri humidity: second is 0") << 16 << "p1RiH" << L { 25.0, 40.0, 25.0, 60.0 } << 2500 << 0;
        QTest::newRow("p1Ri HT second temperature") << 16 << "p1HT" << L { 100.0, 30.0, 100.0, 30.0 } << 10000 << 3000;
        // 21.919... rounds to 21.92, as the statistics on screen show it.
        QTest::newRow("p1Lcd rounded to the hundredth")
            << 17 << "p1Lcd" << L { 20.00, 21.50, 25.75, 19.25, 22.00, 23.10, 24.00, 18.40, 26.30, 10.00 } << 2192 << -1;
    }

    void mktValue()
    {
        QFETCH(int, modelCode);
        QFETCH(QString, name);
        QFETCH(QList<double>, readings);
        QFETCH(int, mktValue);
        QFETCH(int, secondMktValue);
        CDataFileBuilder builder(Model(modelCode), name);
        if (name == QLatin1String("p1HT"))
            builder.SetStatus(Status(kStopped, 0));
        builder.SetValues(readings);
        Decoded d(builder);
        const QByteArray header = d.model.header();
        QCOMPARE(int(qFromLittleEndian<qint16>(header.constData() + 72 + 12)), mktValue);
        if (secondMktValue >= 0)
            QCOMPARE(int(qFromLittleEndian<qint16>(header.constData() + 164)), secondMktValue);
    }

    // F0 of the first channel, in seconds at 121 degrees: a segment between two neighbouring
    // readings adds the mean of their lethal rates times the interval; a time without readings
    // (a missing-reading mark, the probe's too) adds nothing, nor do the segments beside it.
    void f0OfTheFirstChannel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("readings");
        QTest::addColumn<double>("f0");
        // Rates 1, 1, 10: (1 + 1) / 2 x 60 + (1 + 10) / 2 x 60.
        QTest::newRow("readings") << "p1LcdRiC" << QList<double> { 121.0, 121.0, 131.0 } << 390.0;
        // Rates 1, 10, -, 1, 10, 10: the segments 1-10, 1-10 and 10-10 only: 330 + 330 + 600.
        // Joined over the mark as one interval, 10-1 would add 330 more (1590, 26 % too much).
        QTest::newRow("missing-reading mark") << "p1LcdRiC"
                                              << QList<double> { 121.0, 131.0, -300.0, 121.0, 131.0, 131.0 } << 1260.0;
        QTest::newRow("probe's mark") << "p1LcdRiT1" << QList<double> { 121.0, 131.0, -50.0, 121.0, 131.0, 131.0 }
                                      << 1260.0;
        QTest::newRow("two marks in a row") << "p1LcdRiC" << QList<double> { 121.0, -300.0, -300.0, 121.0, 121.0 }
                                            << 60.0;
    }
    void f0OfTheFirstChannel()
    {
        QFETCH(QString, name);
        QFETCH(QList<double>, readings);
        QFETCH(double, f0);
        CDataFileBuilder builder(Model::P1LcdRi, name);
        builder.SetInterval(60).SetValues(readings);
        Decoded d(builder);
        QVERIFY2(qAbs(LcdRi(d).m_f0Value - f0) < 1e-9, qPrintable(QString::number(LcdRi(d).m_f0Value)));
    }

    // --- times

    void oneRecordIsOneSample_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("readings");
        QTest::newRow("p1Lcd") << 17 << "p1Lcd" << QList<double> { 21.0 };
        QTest::newRow("Tuvo") << 33 << "Tuvo" << QList<double> { 4.0, 21.0 };
        QTest::newRow("p1LcdRi humidity") << 18 << "p1LcdRiH" << QList<double> { 21.0, 50.0 };
        QTest::newRow("p1LcdRi light") << 18 << "p1LcdRiL" << QList<double> { 21.0, 700.0 };
        QTest::newRow("p1Ri humidity") << 16 << "p1RiH" << QList<double> { 21.0, 50.0 };
    }

    // A recording of one sample keeps its one sample (the graph draws the line): it counts once.
    void oneRecordIsOneSample()
    {
        QFETCH(int, modelCode);
        QFETCH(QString, name);
        QFETCH(QList<double>, readings);
        CDataFileBuilder builder(Model(modelCode), name);
        builder.SetRecStart(kStart).SetInterval(60).SetValues(readings);
        const Decoded d(builder);
        const double base = double(kStart.toSecsSinceEpoch());
        QCOMPARE(d.Times(), (QList<double> { base }));
        QCOMPARE(d.entry.m_startTime, kStart);
        QCOMPARE(d.entry.m_values.size(), readings.size());
        for (int c = 0; c < readings.size(); ++c)
            QCOMPARE(d.List(c), (QList<double> { readings[c] }));
    }

    // Records that carry a light word lie two intervals apart; a light name without the light
    // bit skips the light words and keeps no light list.
    void lightWords()
    {
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiL"));
        builder.SetRecStart(kStart).SetInterval(60).SetValues({ 20.0, 100.0, 21.0, 250.0, 22.0, 65535.0 });
        const Decoded d(builder);
        QCOMPARE(d.entry.m_channelKinds, (QList<int> { 1, 6 }));
        QCOMPARE(d.List(0), (QList<double> { 20.0, 21.0, 22.0 }));
        QCOMPARE(d.List(1), (QList<double> { 100.0, 250.0, 65535.0 }));
        const double base = double(kStart.toSecsSinceEpoch());
        QCOMPARE(Steps(d.Times(), base, 60), (QList<double> { 0, 2, 4 }));
        QCOMPARE(d.entry.m_stats[0].average, 21.0);

        CDataFileBuilder noBit(Model::P1LcdRi, QStringLiteral("p1LcdRiL"));
        noBit.SetStatus(Status(kStopped, 0x01)).SetValues({ 20.0, 100.0, 21.0, 250.0 });
        const Decoded skipped(noBit);
        QCOMPARE(skipped.entry.m_channelKinds, (QList<int> { 1, 6 }));
        QCOMPARE(skipped.List(0), (QList<double> { 20.0, 21.0 }));
        QCOMPARE(skipped.entry.m_values.size(), 1);
    }

    void channelKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("kinds");
        QTest::newRow("plain") << "p1LcdRi" << QList<int> { 1 };
        QTest::newRow("external E") << "p1LcdRiE" << QList<int> { 2 };
        QTest::newRow("external T1") << "p1LcdRiT1" << QList<int> { 2 };
        QTest::newRow("wide C") << "p1LcdRiC" << QList<int> { 3 };
        QTest::newRow("wide TB") << "p1LcdRiTB" << QList<int> { 3 };
        QTest::newRow("EL") << "p1LcdRiEL" << QList<int> { 1 };
        QTest::newRow("light") << "p1LcdRiL" << QList<int> { 1, 6 };
        QTest::newRow("humidity") << "p1LcdRiH" << QList<int> { 4, 5 };
    }

    void channelKinds()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, kinds);
        CDataFileBuilder builder(Model::P1LcdRi, name);
        builder.SetValues({ 20.0, 30.0, 21.0, 31.0 });
        QCOMPARE(Decoded(builder).entry.m_channelKinds, kinds);
    }

    // --- reassessment window and bounds

    // The whole recording is read and the window's records shown: a window reaching past the
    // last record ends with it, one starting after it shows nothing.
    void reassessmentWindow_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("windowStart");
        QTest::addColumn<int>("windowStop");
        QTest::addColumn<QList<double>>("expected");
        using L = QList<double>;
        QTest::newRow("p1Lcd whole recording") << 17 << true << 2 << 5 << L { 1, 2, 3, 4, 5, 6 };
        QTest::newRow("p1Lcd window") << 17 << false << 2 << 5 << L { 3, 4, 5, 6 };
        QTest::newRow("p1Lcd window of the middle") << 17 << false << 1 << 3 << L { 2, 3, 4 };
        QTest::newRow("p1Lcd window longer than the values") << 17 << false << 2 << 8 << L { 3, 4, 5, 6 };
        QTest::newRow("p1Lcd window past the values") << 17 << false << 9 << 14 << L {};
        QTest::newRow("p1LcdRi window") << 18 << false << 1 << 3 << L { 2, 3, 4 };
        QTest::newRow("p1LcdRi window past the values") << 18 << false << 6 << 8 << L {};
        QTest::newRow("p1Ri window") << 16 << false << 5 << 6 << L { 6 };
    }

    void reassessmentWindow()
    {
        QFETCH(int, modelCode);
        QFETCH(bool, whole);
        QFETCH(int, windowStart);
        QFETCH(int, windowStop);
        QFETCH(QList<double>, expected);
        // The memory behind the values is erased (0xFF), as in a logger or a saved file.
        CDataFileBuilder builder{ Model(modelCode) };
        builder.SetValues({ 1, 2, 3, 4, 5, 6 }).SetFileSize(4096);
        const int status2 = modelCode == 17 ? 276 : modelCode == 18 ? 248 : 756;
        const int start = modelCode == 17 ? 280 : modelCode == 18 ? 282 : 760;
        builder.SetU32LE(status2, 1);
        builder.SetU16LE(start, quint16(windowStart));
        builder.SetU16LE(start + 2, quint16(windowStop));
        AnyModel model = AnyModel::Make(modelCode);
        model.loadBytes(builder.Build());
        LoggerEntry entry;
        model.fillLoggerEntry(entry);
        model.decodeSamples(entry, whole);
        QCOMPARE(entry.m_values.value(0), expected);
    }

    // Sample reads stay inside the file whatever the header claims.
    void samplesBeyondTheFile_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("values"); // values decoded
        QTest::newRow("p1Lcd") << 17 << 0xFFFF << 3;
        QTest::newRow("p1LcdRi") << 18 << 0xADFF << 3;
        QTest::newRow("p1Ri") << 16 << 0xFFFF << 3;
        QTest::newRow("Tuvo") << 33 << 0xFFFF << 1;
    }

    void samplesBeyondTheFile()
    {
        QFETCH(int, modelCode);
        QFETCH(int, count);
        QFETCH(int, values);
        CDataFileBuilder builder{ Model(modelCode) };
        builder.SetValues({ 20.0, 21.0, 22.0, 23.0 }).SetValueCount(quint16(count));
        QByteArray file = builder.Build();
        file.chop(2); // the last word is cut off
        AnyModel model = AnyModel::Make(modelCode);
        model.loadBytes(file);
        LoggerEntry entry;
        model.fillLoggerEntry(entry);
        model.decodeSamples(entry, false);
        QCOMPARE(entry.m_values.value(0).size(), values);
    }

    // A damaged drive file whose memory goes on after the values its header counts shows the
    // readings of the counted values, as its saved copy (which holds only those) does: no record
    // is read past the count, whatever layout the header's bits give a record.
    void drivefileReadsNoRecordPastItsCount_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QList<double>>>("readings");

        // The humidity bit on hardware 6 stores two words a record, where the sensor bytes name
        // one channel: the 6 values counted are 3 records, not 6.
        CDataFileBuilder ri(Model::P1Ri, QStringLiteral("p1RiH"));
        ri.SetRecStart(kStart).SetVersion(6, 10).SetValues({ 3.5, 55, 4.0, 54, 4.5, 53, 5.0, 52, 5.5, 51 }).SetValueCount(6);
        ri.P1Ri().SetSensorType(P1RiConfigBlock::kSensorSts40);
        QTest::newRow("p1Ri two-word records of one channel")
            << ri.Build() << QList<QList<double>> { { 3.5, 4.0, 4.5 }, { 55, 54, 53 } };

        // A loop memory of 8 values counted 11 into its pass: the oldest value held is word
        // 11 - 8 = 3, and the next after word 7 would lie past the values counted.
        CDataFileBuilder loop(Model::P1LcdRi);
        loop.SetRecStart(kStart).SetVersion(5, 10).SetValues({ 10, 10.5, 11, 11.5, 12, 12.5, 13, 13.5, 14, 14.5 });
        loop.SetValueCount(8);
        loop.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2LoopWrapped, true);
        loop.P1LcdRi().SetNbLoop(0);
        loop.P1LcdRi().SetRecNbLoop(11);
        QTest::newRow("p1LcdRi wrapped loop counted past its memory")
            << loop.Build() << QList<QList<double>> { { 11.5, 12, 12.5, 13, 13.5 } };

        // The same loop started 11 minutes before the hour that the change to standard time
        // repeats: its moved start, 02:06 on 27 October, is read as the header holds it, the
        // same for the copy that holds that start.
        loop.SetRecStart(QDateTime(QDate(2024, 10, 27), QTime(1, 55)));
        QTest::newRow("p1LcdRi wrapped loop moved into the repeated hour")
            << loop.Build() << QList<QList<double>> { { 11.5, 12, 12.5, 13, 13.5 } };
        // Started at 02:50 in summer time, moved 11 minutes to 02:01 in winter time: the header
        // holds 02:01, which stands for its first occurrence, as the copy reads it.
        loop.SetRecStart(QDateTime(QDate(2024, 10, 27), QTime(0, 50), Qt::UTC).toLocalTime());
        QTest::newRow("p1LcdRi wrapped loop moved into the repeated hour's second run")
            << loop.Build() << QList<QList<double>> { { 11.5, 12, 12.5, 13, 13.5 } };

        // Files that end before their count, whose records hold fewer words than the values
        // they count (sensor bytes that name more channels than the layout stores): a record for
        // each record's words held, up to the records counted, and the copy shows those.
        CDataFileBuilder oneWord(Model::P1Ri);
        oneWord.SetRecStart(kStart).SetVersion(6, 10).SetValues({ 3.5, 4.0, 4.5, 5.0 }).SetValueCount(0xFFFF);
        oneWord.P1Ri().SetStatusBit(P1RiConfigBlock::kStatusIntTemp, false);
        oneWord.P1Ri().SetSensorType(P1RiConfigBlock::kSensorSht40);
        oneWord.P1Ri().SetIntHumSensorType(P1RiConfigBlock::kSensorSht40);
        QTest::newRow("p1Ri one-word records counting two values, cut short")
            << oneWord.Build().chopped(2) << QList<QList<double>> { { 3.5, 4.0, 4.5 } };
        oneWord.SetValueCount(4);
        QTest::newRow("p1Ri one-word records counting two values, two counted")
            << oneWord.Build().chopped(2) << QList<QList<double>> { { 3.5, 4.0 } };
        CDataFileBuilder twoWords(Model::P1Ri, QStringLiteral("p1HT"));
        twoWords.P1Ri().SetStatusBit(P1RiConfigBlock::kStatusIntTemp, false);
        twoWords.P1Ri().SetStatusBit(P1RiConfigBlock::kStatusIntHum, true);
        twoWords.P1Ri().SetSensorType(P1RiConfigBlock::kSensorNew);
        twoWords.SetRecStart(kStart).SetValues({ 3.5, 55, 4.0, 54, 4.5, 53, 5.0, 52 }).SetValueCount(0xFFFF);
        QTest::newRow("p1HT two-word records counting three values, cut short")
            << twoWords.Build().chopped(4) << QList<QList<double>> { { 3.5, 4.0, 4.5 }, { 55, 54, 53 } };
    }

    void drivefileReadsNoRecordPastItsCount()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QList<double>>, readings);
        QTemporaryDir dir;
        const AppSettings settings = Celsius();
        const int modelCode = quint8(file.at(1));
        AnyModel drive = AnyModel::Make(modelCode);
        drive->SetSettings(&settings);
        const QString path = dir.filePath(QStringLiteral("DATA.PMD"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
        out.close();
        QVERIFY(drive.readLoggerFile(path));
        LoggerEntry shown;
        drive.fillLoggerEntry(shown);
        drive.decodeSamples(shown, true);
        QCOMPARE(shown.m_values, readings);

        const QString copyPath = dir.filePath(QStringLiteral("copy.pmd"));
        QVERIFY(drive.saveLoggerFile(copyPath));
        AnyModel copy = AnyModel::Make(modelCode);
        copy->SetSettings(&settings);
        QVERIFY(copy.loadPmdFile(copyPath, true));
        LoggerEntry reopened;
        copy.fillLoggerEntry(reopened);
        copy.decodeSamples(reopened, true);
        QCOMPARE(reopened.m_values, readings);
        QCOMPARE(reopened.m_times, shown.m_times);
    }

    // --- p1LcdRi loop memory

    void loopMemory()
    {
        QList<double> readings;
        for (int i = 0; i < 200; ++i)
            readings.append(i / 100.0);
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetRecStart(kStart).SetInterval(60).SetValues(readings);
        P1LcdRiConfigBlock& b = builder.P1LcdRi();
        b.SetStatus2Bit(P1LcdRiConfigBlock::kStatus2LoopWrapped, true);
        b.SetNbLoop(1);
        b.SetNbRecordsMax(44543);
        b.SetRecNbLoop(100);
        Decoded d(builder);
        QCOMPARE(d.entry.m_startTime, kStart.addSecs((44543 + 100) * 60));
        const QByteArray header = d.model.header();
        QCOMPARE(CBcdDateTime::Bcd2DateTime(qFromLittleEndian<quint64>(header.constData() + 48)), d.entry.m_startTime);
        const QList<double> values = d.List(0);
        QCOMPARE(values.size(), 200);
        QCOMPARE(values.first(), 1.00);  // the word at index 100
        QCOMPARE(values.at(99), 1.99);
        QCOMPARE(values.at(100), 0.00);  // the oldest part follows
        QCOMPARE(values.last(), 0.99);
    }

    // The shift is computed in unsigned 32-bit numbers: (65535 + 1) values of 65536 s wrap to 0.
    void loopShiftWraps()
    {
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetRecStart(kStart).SetInterval(65536).SetValues({ 20.0, 21.0 });
        P1LcdRiConfigBlock& b = builder.P1LcdRi();
        b.SetStatus2Bit(P1LcdRiConfigBlock::kStatus2LoopWrapped, true);
        b.SetNbLoop(1);
        b.SetNbRecordsMax(65535);
        b.SetRecNbLoop(1);
        QCOMPARE(Decoded(builder).entry.m_startTime, kStart);
    }

    // A loop position beyond the values reads nothing; a channel count of 0 divides nothing.
    void loopMemoryOutOfBounds()
    {
        CDataFileBuilder beyond(Model::P1LcdRi);
        beyond.SetRecStart(kStart).SetValues({ 20.0, 21.0, 22.0 });
        beyond.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2LoopWrapped, true);
        beyond.P1LcdRi().SetRecNbLoop(60000);
        const Decoded d(beyond);
        QVERIFY(d.List(0).isEmpty());
        QCOMPARE(d.entry.m_extremeIndex[0].maximum, -1);
        QCOMPARE(d.entry.m_stats[0].average, 0.0);

        // sensorType bit 6 selects the one-channel layout, but no channel bit gives a count.
        CDataFileBuilder noChannels(Model::P1LcdRi);
        noChannels.SetRecStart(kStart).SetStatus(Status(kStopped, 0)).SetValues({ 20.0, 21.0 });
        noChannels.P1LcdRi().SetSensorType(0x40);
        noChannels.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2LoopWrapped, true);
        noChannels.P1LcdRi().SetNbLoop(3);
        const Decoded zero(noChannels);
        QCOMPARE(zero.entry.m_channelCount, 0u);
        QCOMPARE(zero.entry.m_startTime, kStart);
        QCOMPARE(zero.List(0), (QList<double> { 20.0, 21.0 }));
        QCOMPARE(zero.entry.m_stats[0].average, 0.0);
        QCOMPARE(zero.entry.m_stats[0].maximum, 21.0);
    }

    // The humidity bit counts two values a record while sensorType bit 6 stores one word a
    // record, and the header counts 8 values where the file holds six words: the memory is the
    // six records held (as in the file's copy, which holds those six), and the oldest follows
    // the two written in the current pass: 2 3 4 5 | 0 1, each record once. (Reduced as if a
    // record were two words, the wrap came after three and read word 2 twice, word 5 never.)
    void loopMemoryRereadingKeepsStatisticsToTheList()
    {
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetRecStart(kStart).SetStatus(Status(kStopped, 0x04)).SetValues({ 20, 21, 22, 23, 24, 25 });
        builder.SetValueCount(8);
        P1LcdRiConfigBlock& b = builder.P1LcdRi();
        b.SetSensorType(0x40);
        b.SetStatus2Bit(P1LcdRiConfigBlock::kStatus2LoopWrapped, true);
        b.SetRecNbLoop(2);
        const Decoded d(builder);
        QCOMPARE(d.entry.m_channelCount, 2u);
        QCOMPARE(d.List(0), (QList<double> { 22, 23, 24, 25, 20, 21 }));
        QCOMPARE(d.Times().size(), 6);
        QCOMPARE(d.entry.m_extremeIndex[0].maximum, 3);
        QCOMPARE(d.entry.m_extremeIndex[0].minimum, 4);
        QCOMPARE(d.entry.m_stats[0].maximum, 25.0);
        QCOMPARE(d.entry.m_stats[0].minimum, 20.0);
        QCOMPARE(d.entry.m_stats[0].average, 135.0 / 6);
    }

    // A light logger's wrapped loop: records of a temperature and a light word move as one. Six
    // records (10 to 15 degrees) of which the memory's current pass has written two: the oldest
    // held is the third record in the memory, and the start moves by the two records
    // overwritten, two intervals each (before, the word index was reduced as a record index:
    // 10 14 15 10 11 12, average 12.00).
    void lightLoopMovesRecords()
    {
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiL"));
        builder.SetRecStart(kStart).SetInterval(60);
        builder.SetValues({ 10, 300, 11, 310, 12, 320, 13, 330, 14, 340, 15, 350 });
        builder.SetWrappedLoop(0, 4);
        const Decoded d(builder);
        QCOMPARE(d.List(0), (QList<double> { 10, 11, 12, 13, 14, 15 }));
        QCOMPARE(d.List(1), (QList<double> { 300, 310, 320, 330, 340, 350 }));
        QCOMPARE(d.entry.m_stats[0].average, 12.5);
        QCOMPARE(d.entry.m_startTime, kStart.addSecs(2 * 120));
        QCOMPARE(Steps(d.Times(), double(d.entry.m_startTime.toSecsSinceEpoch()), 120), (QList<double> { 0, 1, 2, 3, 4, 5 }));
    }

    // --- trips

    void trips()
    {
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetRecStart(kStart).SetInterval(60);
        builder.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
        builder.SetValues({ 10, 11, 22, 23, 24, 15, 36, 37, 18, 19 }).MarkTrip(2, 4).MarkTrip(6, 7);
        Decoded d(builder);
        Cp1LcdRi& model = LcdRi(d);

        QCOMPARE(d.entry.m_tripOfSample, (QList<double> { 0, 0, 1, 1, 1, 0, 2, 2, 0, 0 }));
        QCOMPARE(model.m_trips.size(), 2);
        const TripRecord& first = model.m_trips[0];
        const TripRecord& second = model.m_trips[1];
        QCOMPARE(first.startIndex, 2);
        QCOMPARE(first.stopIndex, 5);
        QCOMPARE(first.count, 3);
        QCOMPARE(first.startTime, kStart.addSecs(120));
        // A trip stops at its last reading (10:04:00), not at the first one after it.
        QCOMPARE(first.stopTime, kStart.addSecs(240));
        QCOMPARE(second.startIndex, 6);
        QCOMPARE(second.stopIndex, 8);
        QCOMPARE(second.count, 2);
        QCOMPARE(second.maxValue, 37.0);
        QCOMPARE(second.minValue, 36.0);
        QCOMPARE(second.avgValue, 36.5);
        QCOMPARE(second.maxIndex, 1);
        QVERIFY2(second.mkt > 36.5 && second.mkt < 36.6, qPrintable(QString::number(second.mkt))); // weighted up

        // After the decoding the record shows the whole recording.
        QCOMPARE(d.List(0), (QList<double> { 10, 11, 22, 23, 24, 15, 36, 37, 18, 19 }));
        QCOMPARE(d.entry.m_recordCount, 10u);
        QCOMPARE(d.entry.m_stats[0].maximum, 37.0);
        QCOMPARE(d.entry.m_extremeIndex[0].maximum, 7);
        QCOMPARE(d.entry.m_stats[0].minimum, 10.0);

        // A trip in the record and the header.
        model.SelectTrip(d.entry, 0, 1);
        QCOMPARE(d.List(0), (QList<double> { 36, 37 }));
        QCOMPARE(model.Pemto.NbRecords(), 2);
        QCOMPARE(d.entry.m_recordCount, 2u);
        QCOMPARE(CBcdDateTime::Bcd2DateTime(model.Pemto.RecStartTime()), kStart.addSecs(360));
        QCOMPARE(CBcdDateTime::Bcd2DateTime(model.Pemto.RecStopTime()), kStart.addSecs(420));
        // The report of the trip names the trip.
        QCOMPARE(model.Pemto.CurrentTrip(), 2);
        QCOMPARE(d.entry.m_stats[0].maximum, 37.0);
        QCOMPARE(d.entry.m_stats[0].minimum, 36.0);
        QCOMPARE(model.Pemto.Channel().MaxValue(), 3700);

        // Back to the whole recording: its own count, start, stop and trip number, the whole
        // recording's statistics and its own alarm results, not those of the trip selected before.
        model.SelectTrip(d.entry, 0, -1);
        QCOMPARE(d.List(0).size(), 10);
        QCOMPARE(model.Pemto.NbRecords(), 10);
        QCOMPARE(model.Pemto.CurrentTrip(), quint16(0));
        QCOMPARE(CBcdDateTime::Bcd2DateTime(model.Pemto.RecStartTime()), kStart);
        QCOMPARE(d.entry.m_startTime, kStart);
        QCOMPARE(d.entry.m_recordCount, 10u);
        QCOMPARE(d.entry.m_stats[0].minimum, 10.0);
        QCOMPARE(d.entry.m_extremeIndex[0].minimum, 0);
        QCOMPARE(model.Pemto.Channel().MaxValue(), 3700);
        QCOMPARE(model.Pemto.Channel().MinValue(), 1000);

        // A trip index that does not exist changes nothing.
        const QByteArray before = model.Pemto.ToByteArray();
        model.SelectTrip(d.entry, 0, 2);
        model.SelectTrip(d.entry, 0, -2);
        QCOMPARE(model.Pemto.ToByteArray(), before);
        QCOMPARE(d.List(0).size(), 10);
    }

    // The trips of a reassessment window, cut where trips are cut: each trip shows its records
    // inside the window and keeps its number in the recording; a trip wholly outside the window
    // is not listed. Twelve records: trip 1 at 0-1, 2 at 4-6, 3 at 9-11 (to the last record).
    // A trip's copy holds the records shown and no window, and reopens as it was shown.
    void tripsOfAWindow_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("whole");
        // Number, first record, record after the last; and those of its copy.
        QTest::addColumn<QList<QList<int>>>("trips");
        using T = QList<QList<int>>;
        // The reassessment shows the whole recording while a window is set: a trip's copy holds
        // its part in the window ("Save and Update Data" of a trip), one outside it the trip.
        QTest::newRow("window set, not applied") << 5 << 9 << true
                                                 << T { { 1, 0, 2, 0, 2 }, { 2, 4, 7, 5, 7 }, { 3, 9, 12, 9, 10 } };
        QTest::newRow("across the end of one and the start of the next") << 5 << 9 << false
                                                                          << T { { 2, 5, 7, 5, 7 }, { 3, 9, 10, 9, 10 } };
        QTest::newRow("one trip, whole") << 3 << 7 << false << T { { 2, 4, 7, 4, 7 } };
        QTest::newRow("inside one trip") << 5 << 6 << false << T { { 2, 5, 7, 5, 7 } };
        QTest::newRow("between trips") << 7 << 8 << false << T {};
        QTest::newRow("to the last record") << 10 << 11 << false << T { { 3, 10, 12, 10, 12 } };
        QTest::newRow("past the last record") << 10 << 40 << false << T { { 3, 10, 12, 10, 12 } };
    }
    void tripsOfAWindow()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, whole);
        QFETCH(QList<QList<int>>, trips);
        QList<double> values;
        for (int k = 0; k < 12; ++k)
            values << 10 + k;
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetRecStart(kStart).SetInterval(60);
        builder.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
        builder.SetValues(values).MarkTrip(0, 1).MarkTrip(4, 6).MarkTrip(9, 11).SetWindow(quint16(first), quint16(last));
        Decoded d(builder, Celsius(), whole);
        Cp1LcdRi& model = LcdRi(d);
        QCOMPARE(model.m_trips.size(), trips.size());
        for (int j = 0; j < trips.size(); ++j) {
            const QList<int>& expected = trips.at(j);
            const TripRecord& trip = model.m_trips.at(j);
            QCOMPARE(QList<int>({ trip.number, trip.startIndex, trip.stopIndex }), expected.mid(0, 3));
            QCOMPARE(trip.startTime, kStart.addSecs(60 * expected.at(1)));
            QCOMPARE(trip.stopTime, kStart.addSecs(60 * (expected.at(2) - 1)));
            model.SelectTrip(d.entry, 0, j);
            const QList<double> shown = values.mid(expected.at(1), expected.at(2) - expected.at(1));
            QCOMPARE(d.List(0), shown);
            QCOMPARE(model.Pemto.CurrentTrip(), quint16(expected.at(0)));

            // Its copy, reopened with any window applied.
            const QByteArray copy = model.SavedFileBytes(j);
            AnyModel reopened = AnyModel::Make(Cp1LcdRi::kModelCode);
            reopened->SetSettings(&d.settings);
            QVERIFY(reopened->LoadPmdFile(copy, false));
            const auto& header = static_cast<Cp1LcdRi*>(reopened.object.get())->Pemto;
            QVERIFY(!(header.Status2() & P1LcdRiConfigBlock::kStatus2Reassessment));
            QCOMPARE(header.ReassessmentStart(), quint16(0));
            QCOMPARE(header.ReassessmentStop(), quint16(0));
            QCOMPARE(header.CurrentTrip(), quint16(expected.at(0)));
            LoggerEntry entry;
            reopened.fillLoggerEntry(entry);
            reopened.decodeSamples(entry, false);
            QCOMPARE(entry.m_values.value(0), values.mid(expected.at(3), expected.at(4) - expected.at(3)));
            QCOMPARE(entry.m_startTime, kStart.addSecs(60 * expected.at(3)));
        }
    }

    void tripToTheEndKeepsItsLastValue()
    {
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetRecStart(kStart).SetInterval(60);
        builder.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
        builder.SetValues({ 10, 11, 22, 23 }).MarkTrip(2, 3);
        Decoded d(builder);
        const TripRecord& trip = LcdRi(d).m_trips.value(0);
        QCOMPARE(LcdRi(d).m_trips.size(), 1);
        LcdRi(d).SelectTrip(d.entry, 0, 0);
        QCOMPARE(d.List(0), (QList<double> { 22, 23 }));
        QCOMPARE(trip.stopIndex, 4);
        QCOMPARE(trip.stopTime, kStart.addSecs(180));
    }

    // With light words the trip indices count records, so the trips take the right values.
    void tripsWithLightWords()
    {
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiL"));
        builder.SetRecStart(kStart).SetInterval(60);
        builder.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
        builder.SetValues({ 10, 500, 21, 510, 22, 520, 13, 530 }).MarkTrip(2, 5);
        Decoded d(builder);
        const Cp1LcdRi& model = LcdRi(d);
        QCOMPARE(d.entry.m_tripOfSample, (QList<double> { 0, 1, 1, 0 }));
        QCOMPARE(model.m_trips.size(), 1);
        QCOMPARE(model.m_trips[0].startIndex, 1);
        QCOMPARE(model.m_trips[0].stopIndex, 3);
        // Every channel of the trip's records: its temperatures and its light counts.
        LcdRi(d).SelectTrip(d.entry, 0, 0);
        QCOMPARE(d.List(0), (QList<double> { 21, 22 }));
        QCOMPARE(d.List(1), (QList<double> { 510, 520 }));
        QCOMPARE(model.m_trips[0].startTime, kStart.addSecs(120));
        // Its last record, two intervals after the first.
        QCOMPARE(model.m_trips[0].stopTime, kStart.addSecs(240));
    }

    void tripModeWithoutTrips()
    {
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
        builder.SetValues({ 10, 11, 12 });
        Decoded d(builder);
        QVERIFY(LcdRi(d).m_trips.isEmpty());
        QCOMPARE(d.entry.m_tripOfSample, (QList<double> { 0, 0, 0 }));
        QCOMPARE(d.List(0), (QList<double> { 10, 11, 12 }));
        LcdRi(d).SelectTrip(d.entry, 0, -1);
        QCOMPARE(d.List(0), (QList<double> { 10, 11, 12 }));
    }

    // A recording outside trip mode has no trips to switch to: -1 leaves header and record.
    void selectWithoutTripsChangesNothing()
    {
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetValues({ 10, 11, 12 });
        Decoded d(builder);
        const QByteArray before = LcdRi(d).Pemto.ToByteArray();
        LcdRi(d).SelectTrip(d.entry, 0, -1);
        QCOMPARE(LcdRi(d).Pemto.ToByteArray(), before);
        QCOMPARE(d.List(0).size(), 3);
    }

    // Trip statistics are in display units, like the decoding's; the header keeps hundredths of
    // a degree Celsius.
    void tripStatisticsInFahrenheit()
    {
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
        builder.SetValues({ 10, 20, 30, 10 }).MarkTrip(1, 2);
        Decoded d(builder, Fahrenheit());
        Cp1LcdRi& model = LcdRi(d);
        model.SelectTrip(d.entry, 0, 0);
        QCOMPARE(d.entry.m_stats[0].maximum, 86.0);
        QCOMPARE(d.entry.m_stats[0].minimum, 68.0);
        QCOMPARE(d.entry.m_stats[0].average, 77.0);
        QVERIFY(std::fabs(d.entry.m_stats[0].mkt - (model.m_trips[0].mkt * 9 / 5 + 32)) < 1e-9);
        QCOMPARE(model.Pemto.Channel().MaxValue(), 3000);
    }

    // Raw-data mode keeps the logger's words as they are in either unit: a count is no
    // temperature, so it is neither divided nor converted, and its statistics (extremes that
    // no measuring range bounds) are the same figures in both modes.
    void rawDataInFahrenheit_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::newRow("p1Lcd") << 17;
        QTest::newRow("p1LcdRi") << 18;
        QTest::newRow("p1Ri") << 16;
    }
    void rawDataInFahrenheit()
    {
        QFETCH(int, modelCode);
        CDataFileBuilder builder((Model(modelCode)));
        ChannelConfigBlock channel = modelCode == 17 ? builder.P1Lcd().Channel()
            : modelCode == 18                        ? builder.P1LcdRi().Channel()
                                                     : builder.P1Ri().Channel();
        channel.SetAlarmStatus(channel.AlarmStatus() | ChannelConfigBlock::kStatusRawData);
        builder.SetWords(Words({ 0x0A28, 0x0B54, 0x0960 }));
        const Decoded f(builder, Fahrenheit());
        const Decoded c(builder, Celsius());
        QCOMPARE(f.List(0), (QList<double> { 2600, 2900, 2400 }));
        QCOMPARE(f.entry.m_extremeIndex[0].maximum, 1);
        QCOMPARE(f.entry.m_extremeIndex[0].minimum, 2);
        QCOMPARE(f.entry.m_stats[0].maximum, 2900.0);
        QCOMPARE(f.entry.m_stats[0].minimum, 2400.0);
        QVERIFY(std::fabs(f.entry.m_stats[0].average - 7900.0 / 3) < 1e-9);
        QCOMPARE(f.entry.m_stats[0].mkt, c.entry.m_stats[0].mkt);
        QCOMPARE(f.List(0), c.List(0));
        QCOMPARE(f.entry.m_stats[0].average, c.entry.m_stats[0].average);
    }

    // A saved file cut to its reassessment window on loading: the first value decoded is the
    // window's, and a bookmark stays on its sample (its index moves back with the new start);
    // a bookmark before the window is left out.
    void bookmarksFollowTheCut_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::newRow("p1Lcd") << 17;
        QTest::newRow("p1LcdRi") << 18;
        QTest::newRow("p1Ri") << 16;
        QTest::newRow("Tuvo") << 33;
    }
    void bookmarksFollowTheCut()
    {
        QFETCH(int, modelCode);
        const bool box = modelCode == 33;
        QList<double> readings;
        for (int k = 0; k < 20; ++k) {
            readings << 10.0 + k;
            if (box)
                readings << 50.0 + k;
        }
        CDataFileBuilder builder((Model(modelCode)));
        builder.SetRecStart(kStart).SetInterval(60).SetRecStop(kStart.addSecs(19 * 60)).SetValues(readings);
        const auto mark = [&](auto& h) {
            h.SetNbBookmarks(2);
            h.SetBookmark(0, 3);
            h.SetBookmark(1, 12);
        };
        const auto window = [&](auto& h) {
            h.SetStatus2(1);
            h.SetReassessmentStart(10);
            h.SetReassessmentStop(15);
        };
        const auto header = [&](const auto& f) {
            switch (modelCode) {
            case 17: f(builder.P1Lcd()); break;
            case 18: f(builder.P1LcdRi()); break;
            case 16: f(builder.P1Ri()); break;
            default: f(builder.Tuvo()); break;
            }
        };
        header(mark);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cut.pmd"));
        AppSettings settings = Celsius();
        AnyModel saver = AnyModel::Make(modelCode);
        saver->SetSettings(&settings);
        saver.loadBytes(builder.Build());
        QVERIFY(saver.saveLoggerFile(path));
        // The window as the reassessment leaves it in the saved file's header.
        header(window);
        const QByteArray head = builder.Build().left(builder.HeaderSize());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(head), head.size());
        file.close();

        AnyModel model = AnyModel::Make(modelCode);
        model->SetSettings(&settings);
        QVERIFY(model.loadPmdFile(path, false));
        LoggerEntry entry;
        model.fillLoggerEntry(entry);
        model.decodeSamples(entry, false);
        const QList<double> values = entry.m_values.value(0);
        QCOMPARE(values.size(), 6);
        QCOMPARE(values.first(), 20.0);
        QCOMPARE(entry.m_startTime, kStart.addSecs(10 * 60));
        QCOMPARE(entry.m_markerCount, quint8(1));
        const int at = entry.m_markers[0];
        QCOMPARE(at, 2);
        QCOMPARE(values.at(at), 22.0);
        QCOMPARE(entry.m_times.value(0).value(at), double(kStart.addSecs(12 * 60).toSecsSinceEpoch()));
    }

    void setStartTimeFromNow_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::newRow("p1Lcd") << 17;
        QTest::newRow("p1LcdRi") << 18;
        QTest::newRow("p1Ri") << 16;
    }

    void setStartTimeFromNow()
    {
        QFETCH(int, modelCode);
        const QDateTime now(QDate(2025, 6, 1), QTime(12, 30, 15, 700));
        CClock::SetNow(now);
        CDataFileBuilder builder{ Model(modelCode) };
        builder.SetInterval(60);
        AnyModel model = AnyModel::Make(modelCode);
        model.loadBytes(builder.Build());
        LoggerEntry entry;
        model.fillLoggerEntry(entry);
        entry.m_recordCount = 100;
        entry.m_downloadTime = QDateTime(QDate(2020, 1, 2), QTime(0, 0));
        QDateTime end;
        qint32 stamp = 0;
        switch (modelCode) {
        case 17: {
            auto* m = static_cast<Cp1Lcd*>(model.object.get());
            end = m->SetStartTimeFromNow(entry);
            stamp = m->m_startStamp2020;
            QCOMPARE(m->m_loggerDateTime, entry.m_startTime);
            break;
        }
        case 18: {
            auto* m = static_cast<Cp1LcdRi*>(model.object.get());
            end = m->SetStartTimeFromNow(entry);
            stamp = m->m_startStamp2020;
            break;
        }
        default: {
            auto* m = static_cast<Cp1Ri*>(model.object.get());
            end = m->SetStartTimeFromNow(entry);
            stamp = m->m_startStamp2020;
            break;
        }
        }
        const QDateTime wholeSeconds = now.addMSecs(-700);
        QCOMPARE(end, wholeSeconds);
        QCOMPARE(entry.m_startTime, wholeSeconds.addSecs(-6000));
        QCOMPARE(CBcdDateTime::Bcd2DateTime(qFromLittleEndian<quint64>(model.header().constData() + 48)),
                 wholeSeconds.addSecs(-6000));
        QCOMPARE(stamp, 86400 - 6000);
    }

    // --- alarm reassessment

    void reassessment_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<int>("block");     // 0: temperature block, 1: second block
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("levels");      // HH, H, L, LL in hundredths
        QTest::addColumn<int>("enabled");            // alarmConfig bits 0-3
        QTest::addColumn<QList<int>>("delays");      // consecutive, per level
        QTest::addColumn<QList<int>>("totals");      // total, per level
        QTest::addColumn<int>("status");             // alarm bits expected
        QTest::addColumn<QList<int>>("counted");     // nbOut per level
        QTest::addColumn<QList<int>>("minAvgMaxLast");

        using L = QList<double>;
        using I = QList<int>;
        const I levels { 3000, 2500, 1000, 500 };
        const I off { 0, 0, 0, 0 };
        const I ones { 1, 1, 1, 1 };
        QTest::newRow("equal does not exceed") << 17 << 0 << false << L { 30.0, 5.0 } << levels << 0x09 << ones << ones
                                               << 0 << I { 0, 0, 0, 0 } << I { 500, 1750, 3000, 500 };
        QTest::newRow("delays 1: every value beyond counts") << 17 << 0 << false << L { 31.0, 26.0, 9.0, 4.0, 20.0 } << levels
                                                             << 0x0F << ones << ones << 0x0F << I { 1, 2, 2, 1 }
                                                             << I { 400, 1800, 3100, 2000 };
        QTest::newRow("consecutive delay 3") << 17 << 0 << false << L { 31.0, 32.0, 33.0, 20.0 } << levels << 0x01
                                             << I { 3, 0, 0, 0 } << off << 0x01 << I { 1, 0, 0, 0 } << I { 2000, 2900, 3300, 2000 };
        QTest::newRow("consecutive delay 3 not reached") << 17 << 0 << false << L { 31.0, 32.0, 20.0, 33.0 } << levels << 0x01
                                                         << I { 3, 0, 0, 0 } << off << 0 << I { 0, 0, 0, 0 } << I { 2000, 2900, 3300, 3300 };
        QTest::newRow("total delay 2 by separate values") << 17 << 0 << false << L { 31.0, 20.0, 32.0, 20.0 } << levels << 0x01
                                                          << off << I { 2, 0, 0, 0 } << 0x01 << I { 1, 0, 0, 0 }
                                                          << I { 2000, 2575, 3200, 2000 };
        QTest::newRow("disabled level") << 17 << 0 << false << L { 31.0 } << levels << 0x0E << ones << ones << 0x02
                                        << I { 0, 1, 0, 0 } << I { 3100, 3100, 3100, 3100 };
        QTest::newRow("delay 32768 reached at once") << 17 << 0 << false << L { 20.0 } << levels << 0x01 << I { 32768, 0, 0, 0 }
                                                     << off << 0x01 << I { 0, 0, 0, 0 } << I { 2000, 2000, 2000, 2000 };
        // Readings are truncated to hundredths; the average is the readings' own (12.9975),
        // rounded as the screen shows it.
        QTest::newRow("truncated hundredths") << 17 << 0 << false << L { 25.999, -0.004 } << levels << 0 << ones << ones << 0
                                              << off << I { 0, 1300, 2599, 0 };
        // The one reading is the maximum too, in its wrapped hundredths.
        QTest::newRow("16-bit wrap") << 17 << 0 << false << L { 400.0 } << levels << 0x01 << ones << ones << 0
                                     << off << I { -25536, -25536, -25536, -25536 };
        QTest::newRow("Fahrenheit list") << 17 << 0 << true << L { 77.0 } << levels << 0x0F << ones << ones << 0
                                         << off << I { 2500, 2500, 2500, 2500 };
        // The missing-reading mark is no reading: it counts in no extreme, average or level; a
        // reading at the range's end (-40.00) is a reading like any other.
        QTest::newRow("p1LcdRi missing reading") << 18 << 0 << false << L { -300.0, -40.0, 20.0 } << levels << 0x08 << ones
                                                 << ones << 0x08 << I { 0, 0, 0, 1 } << I { -4000, -1000, 2000, 2000 };
        QTest::newRow("p1LcdRi missing reading in Fahrenheit") << 18 << 0 << true << L { -508.0, 68.0, -40.0 } << levels
                                                               << 0x08 << ones << ones << 0x08 << I { 0, 0, 0, 1 }
                                                               << I { -4000, -1000, 2000, -4000 };
        QTest::newRow("p1LcdRi humidity") << 18 << 1 << true << L { 45.5, 95.0 } << I { 9000, 8000, 2000, 1000 } << 0x01
                                          << ones << ones << 0x01 << I { 1, 0, 0, 0 } << I { 4550, 7025, 9500, 9500 };
        QTest::newRow("p1Ri temperature") << 16 << 0 << false << L { 31.0, 20.0 } << levels << 0x01 << ones << ones << 0x01
                                          << I { 1, 0, 0, 0 } << I { 2000, 2550, 3100, 2000 };
        QTest::newRow("p1Ri humidity") << 16 << 1 << true << L { 85.0 } << I { 9000, 8000, 2000, 1000 } << 0x02
                                       << ones << ones << 0x02 << I { 0, 1, 0, 0 } << I { 8500, 8500, 8500, 8500 };
    }

    void reassessment()
    {
        QFETCH(int, modelCode);
        QFETCH(int, block);
        QFETCH(bool, fahrenheit);
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, levels);
        QFETCH(int, enabled);
        QFETCH(QList<int>, delays);
        QFETCH(QList<int>, totals);
        QFETCH(int, status);
        QFETCH(QList<int>, counted);
        QFETCH(QList<int>, minAvgMaxLast);

        const QString name = modelCode == 18 ? QStringLiteral("p1LcdRiH") : modelCode == 16 ? QStringLiteral("p1RiH") : QString();
        CDataFileBuilder builder(Model(modelCode), name);
        AnyModel model = AnyModel::Make(modelCode);
        const AppSettings settings = fahrenheit ? Fahrenheit() : Celsius();
        model->SetSettings(&settings);
        model.loadBytes(builder.Build());
        const QByteArray header = model.header();
        const int offset = block == 0 ? 72 : modelCode == 18 ? 516 : 152;
        // Set the block's levels, delays and config, and alarm bits that must be cleared.
        QByteArray bytes = header;
        ChannelConfigBlock channel(reinterpret_cast<quint8*>(bytes.data()) + offset);
        for (int l = 0; l < 4; ++l) {
            channel.SetAlarm(l, qint16(levels[l]));
            channel.SetDelay(l, quint16(delays[l]));
            channel.SetTotalDelay(l, quint16(totals[l]));
            channel.SetNbOut(l, 77);
        }
        channel.SetAlarmConfig(quint8(0x80 | enabled));
        channel.SetAlarmStatus(0x8F);
        model.loadBytes(bytes);

        LoggerEntry entry;
        entry.m_values = { block == 0 ? values : QList<double> { 20.0 }, block == 1 ? values : QList<double> {} };
        model.reassessment(entry);

        const QByteArray after = model.header();
        const ConstChannelConfigBlock result(reinterpret_cast<const quint8*>(after.constData()) + offset);
        QCOMPARE(result.AlarmStatus() & 0x0F, status);
        QCOMPARE(result.AlarmStatus() & 0xF0, 0x80); // bits 4-7 kept
        for (int l = 0; l < 4; ++l)
            QCOMPARE(int(result.NbOut(l)), counted[l]);
        QCOMPARE(int(result.MinValue()), minAvgMaxLast[0]);
        QCOMPARE(int(result.AvgValue()), minAvgMaxLast[1]);
        QCOMPARE(int(result.MaxValue()), minAvgMaxLast[2]);
        QCOMPARE(int(result.LastValue()), minAvgMaxLast[3]);
    }

    // 65536 values below LL, with L exceeded too: both consecutive counters stay at their
    // limit and the alarm bits stay set.
    // A full memory's figures come from a table of what each distinct reading gives; they must be
    // the figures of the readings taken one after the other. Three cycles through 2,000 distinct
    // readings (15.00 to 34.99), each cycle closed by the missing-reading mark: the extremes and
    // the average as counted by hand, the MKT and the F0 as the calculators give them reading by
    // reading to the last digit, and the readings beyond each level (HH 32.00, H 30.00, L 20.00,
    // LL 18.00, delays 1) counted by hand.
    void longRecordingsGiveTheFiguresOfEachReading_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::newRow("Celsius") << false;
        QTest::newRow("Fahrenheit") << true;
    }
    void longRecordingsGiveTheFiguresOfEachReading()
    {
        QFETCH(bool, fahrenheit);
        QList<double> readings;
        for (int cycle = 0; cycle < 3; ++cycle) {
            for (int h = 1500; h < 3500; ++h)
                readings.append(h / 100.0);
            readings.append(-300.0);
        }
        // A name of the 16-bit encoding, which holds the mark.
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiC"));
        builder.SetValues(readings);
        const ChannelConfigBlock levels = builder.P1LcdRi().Channel();
        const qint16 hundredths[4] = { 3200, 3000, 2000, 1800 };
        for (int l = 0; l < 4; ++l) {
            levels.SetAlarm(l, hundredths[l]);
            levels.SetDelay(l, 1);
            levels.SetTotalDelay(l, 1);
        }
        levels.SetAlarmConfig(ChannelConfigBlock::kConfigAlways | 0x0F);
        const Decoded d(builder, fahrenheit ? Fahrenheit() : Celsius(), true);
        const QList<double> list = d.List(0);
        QCOMPARE(list.size(), 6003);

        const ChannelStatistics::Unit unit = ChannelStatistics::TemperatureUnit(fahrenheit);
        CMkt mkt;
        mkt.Init(d.settings.mktActivationEvergy);
        CF0Calculator f0(d.entry.m_sampleSpacing);
        double sum = 0;
        for (const double v : list) {
            if (v == list.at(2000)) {
                f0.Break();
                continue;
            }
            mkt.Add(ChannelStatistics::ToCelsius(v, unit));
            f0.AddTemperature(ChannelStatistics::ToCelsius(v, unit));
            sum += v;
        }
        const ExtremeIndex& extremes = d.entry.m_extremeIndex[0];
        QCOMPARE(extremes.maximum, 1999);
        QCOMPARE(extremes.minimum, 0);
        QCOMPARE(d.entry.m_stats[0].maximum, list.at(1999));
        QCOMPARE(d.entry.m_stats[0].minimum, list.at(0));
        QCOMPARE(d.entry.m_stats[0].average, sum / 6000);
        QCOMPARE(d.entry.m_stats[0].mkt, ChannelStatistics::FromCelsius(*mkt.Result(), unit));
        QCOMPARE(LcdRi(d).m_f0Value, f0.ComputeF0());
        const ConstChannelConfigBlock block = static_cast<const P1LcdRiConfigBlock&>(LcdRi(d).Pemto).Channel();
        QCOMPARE(block.NbOut(ChannelConfigBlock::HH), qint16(3 * 299));
        QCOMPARE(block.NbOut(ChannelConfigBlock::H), qint16(3 * 499));
        QCOMPARE(block.NbOut(ChannelConfigBlock::L), qint16(3 * 500));
        QCOMPARE(block.NbOut(ChannelConfigBlock::LL), qint16(3 * 300));
        QCOMPARE(block.MinValue(), qint16(1500));
        QCOMPARE(block.MaxValue(), qint16(3499));
        QCOMPARE(block.LastValue(), qint16(3499));
    }

    void countersSaturate()
    {
        CDataFileBuilder builder(Model::P1Lcd);
        P1LcdConfigBlock& b = builder.P1Lcd();
        ChannelConfigBlock channel = b.Channel();
        channel.SetAlarm(ChannelConfigBlock::L, 1000);
        channel.SetAlarm(ChannelConfigBlock::LL, 500);
        channel.SetAlarmConfig(0x80 | 0x0C);
        channel.SetDelay(ChannelConfigBlock::L, 65535);
        channel.SetDelay(ChannelConfigBlock::LL, 65535);
        channel.SetTotalDelay(ChannelConfigBlock::L, 0);
        channel.SetTotalDelay(ChannelConfigBlock::LL, 0);
        Cp1Lcd model(nullptr);
        model.Pemto.FromByteArray(builder.Build());
        LoggerEntry entry;
        entry.m_values = { QList<double>(65536 + 2, 1.0) };
        model.ReassessAlarms(entry);
        // 65535 as a signed 16-bit delay is -1: reached at once; the values then all count.
        QCOMPARE(model.Pemto.Channel().AlarmStatus() & 0x0F, 0x0C);
        QCOMPARE(model.Pemto.Channel().NbOut(ChannelConfigBlock::L), qint16(-1));
        QCOMPARE(model.Pemto.Channel().NbOut(ChannelConfigBlock::LL), qint16(-1));

        channel = model.Pemto.Channel();
        channel.SetDelay(ChannelConfigBlock::L, 30000);
        channel.SetDelay(ChannelConfigBlock::LL, 30000);
        entry.m_values = { QList<double>(65536, 1.0) };
        model.ReassessAlarms(entry);
        QCOMPARE(model.Pemto.Channel().AlarmStatus() & 0x0F, 0x0C);
        QCOMPARE(int(quint16(model.Pemto.Channel().NbOut(ChannelConfigBlock::L))), 65536 - 30000 + 1);
    }

    // A record without a list leaves the block at the start values with alarms cleared; a
    // p1LcdRi without humidity never takes a light list for humidity.
    void emptyListsGiveStartValues()
    {
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiL"));
        builder.SetValues({ 20.0, 700.0, 21.0, 800.0 });
        Decoded d(builder);
        const ConstChannelConfigBlock humidity = static_cast<const P1LcdRiConfigBlock&>(LcdRi(d).Pemto).IntHum();
        QCOMPARE(humidity.MinValue(), qint16(10000));
        QCOMPARE(humidity.AvgValue(), qint16(0));
        QCOMPARE(humidity.MaxValue(), qint16(0));
        QCOMPARE(humidity.AlarmStatus() & 0x0F, 0);

        LoggerEntry empty;
        LcdRi(d).ReassessAlarms(empty);
        const ConstChannelConfigBlock temperature = static_cast<const P1LcdRiConfigBlock&>(LcdRi(d).Pemto).Channel();
        QCOMPARE(temperature.MinValue(), qint16(20000));
        QCOMPARE(temperature.AvgValue(), qint16(-20000));
        QCOMPARE(temperature.MaxValue(), qint16(-20000));
    }

    // Raw counts are no hundredths: the passes leave the blocks as the logger wrote them.
    void rawDataLeavesTheBlocks()
    {
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
        builder.P1LcdRi().Channel().SetAlarmStatus(ChannelConfigBlock::kStatusRawData | 0x01);
        builder.P1LcdRi().Channel().SetMaxValue(1234);
        builder.P1LcdRi().IntHum().SetMaxValue(4321);
        builder.SetValues({ 2500, 4000, 2600, 4100 });
        Decoded d(builder);
        const P1LcdRiConfigBlock& header = LcdRi(d).Pemto;
        QCOMPARE(header.Channel().MaxValue(), qint16(1234));
        QCOMPARE(header.Channel().AlarmStatus(), quint8(ChannelConfigBlock::kStatusRawData | 0x01));
        QCOMPARE(header.IntHum().MaxValue(), qint16(4321));
        QCOMPARE(d.List(0), (QList<double> { 2500, 2600 }));
    }

    // The p1LcdRi decoding always ends with the two passes over the decoded lists.
    void p1LcdRiDecodingReassesses()
    {
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
        builder.P1LcdRi().Channel().SetAlarmConfig(0x8F);
        builder.P1LcdRi().IntHum().SetAlarmConfig(0x8F);
        builder.SetValues({ 31.0, 95.0, 20.0, 50.0 });
        Decoded d(builder, Fahrenheit());
        const P1LcdRiConfigBlock& header = LcdRi(d).Pemto;
        QCOMPARE(header.Channel().MaxValue(), qint16(3100));
        QCOMPARE(header.Channel().NbOut(ChannelConfigBlock::HH), qint16(0)); // builder's HH is 32.00
        QCOMPARE(header.Channel().NbOut(ChannelConfigBlock::H), qint16(1));
        QCOMPARE(header.IntHum().MaxValue(), qint16(9500));
        QCOMPARE(header.IntHum().NbOut(ChannelConfigBlock::HH), qint16(1));
    }

    // p1Ri reassesses after decoding only once when a loaded file asks for it.
    void p1RiReassessesOnceWhenAsked()
    {
        CDataFileBuilder builder(Model::P1Ri);
        builder.P1Ri().Channel().SetMaxValue(1234);
        builder.SetValues({ 31.0, 20.0 });
        Cp1Ri model(nullptr);
        const AppSettings settings = Celsius();
        model.SetSettings(&settings);
        model.m_raw = builder.Build();
        model.Pemto.FromByteArray(model.m_raw);
        LoggerEntry entry;
        model.FillLoggerEntry(entry);
        model.DecodeSamples(entry, false);
        QCOMPARE(model.Pemto.Channel().MaxValue(), qint16(1234));
        model.m_reassessAfterDecode = true;
        model.DecodeSamples(entry, false);
        QCOMPARE(model.Pemto.Channel().MaxValue(), qint16(3100));
        QVERIFY(!model.m_reassessAfterDecode);
    }
};

QTEST_GUILESS_MAIN(TestDecoding)
#include "tst_decoding.moc"
