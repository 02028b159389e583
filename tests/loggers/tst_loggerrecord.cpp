/*
 * Checks how the header of a logger file becomes a LoggerEntry and which corrections are made on
 * the way. Load() fills a model's Pemto straight from the bytes of a builder, so the test itself
 * calls the step it checks; other tests go through a simulated drive and ReadLoggerFile(), which
 * also completes and corrects the header in memory. FillLoggerEntry() then copies from Pemto into
 * the record, and a test presets record fields with odd values where it has to see which ones the
 * fill leaves alone. The RecordTimes test works on records without a model.
 */
#include "app/codecs.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/recordtimes.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/loggermodels.h"

#include <QtTest>

#include <cmath>

using Model = CDataFileBuilder::Model;

namespace {
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0, 0));

// Places b8 in bits 0 to 7 and b11 in bits 24 to 31, the first and the fourth byte of the word in
// little-endian order. Status(0x40, 0x04) gives 0x04000040.
constexpr quint32 Status(quint8 b8, quint8 b11)
{
    return quint32(b8) | quint32(b11) << 24;
}

// Everything written to the debug output while it lives.
class DebugCapture
{
public:
    // The saved handler and the text are static because Qt takes a plain function as handler. So
    // one capture may live at a time: a second one inside it would save Handler itself as the
    // previous handler.
    DebugCapture() { s_previous = qInstallMessageHandler(&DebugCapture::Handler); }
    ~DebugCapture() { qInstallMessageHandler(s_previous); }
    static QString Text() { return s_text; }

private:
    static void Handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        s_text += message + QLatin1Char('\n');
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QString s_text;
};

// A failed QVERIFY returns from Load() only: the calling test is marked as failed but runs on with
// whatever Pemto then holds.
template <typename T>
void Load(T& model, const CDataFileBuilder& builder)
{
    QVERIFY(model.Pemto.FromByteArray(builder.Build()));
}
} // namespace

class TestLoggerRecord : public QObject
{
    Q_OBJECT

private slots:
    // A listing walks a recording's samples with a cursor: at every time, rising or going back,
    // it answers the sample SampleAt answers, worked out here by hand (the nearest; the later one
    // at a tie; none before the first sample or after the last).
    void aCursorFindsTheSamplesThatSampleAtFinds()
    {
        LoggerEntry record;
        // Measured from the first one, the samples lie at 0, 60, 180, 240 and 300 seconds. The
        // step of 120 in the middle shows that the times are used and not a fixed spacing.
        record.m_times = { { 1000, 1060, 1180, 1240, 1300 } };
        record.m_values = { { 20.0, 21.0, 22.0, 23.0, 24.0 } };
        // 30 lies halfway between 0 and 60 and gives sample 1, 120 lies halfway between 60 and 180
        // and gives 2, while 29 and 119 stay with the earlier sample. After 301, past the end, the
        // list goes back to 60 and 0, and after the NaN, which has no sample, 270 must still be
        // found.
        const QList<std::pair<double, qsizetype>> asked {
            { -1, -1 }, { 0, 0 }, { 29, 0 }, { 30, 1 }, { 31, 1 }, { 119, 1 }, { 120, 2 }, { 239, 3 },
            { 300, 4 }, { 301, -1 }, { 60, 1 }, { 0, 0 }, { 150, 2 }, { std::nan(""), -1 }, { 270, 4 },
        };
        RecordTimes::SampleCursor cursor(record);
        for (const auto& [seconds, sample] : asked) {
            QCOMPARE(RecordTimes::SampleAt(record, seconds), sample);
            QCOMPARE(cursor.At(seconds), sample);
        }
        // Values put in without times: a spacing apart from the start.
        LoggerEntry plain;
        plain.m_values = { { 1.0, 2.0, 3.0 } };
        plain.m_startTime = QDateTime::fromSecsSinceEpoch(5000);
        plain.m_interval = 60;
        plain.m_sampleSpacing = 60;
        RecordTimes::SampleCursor walk(plain);
        // The samples lie at 0, 60 and 120 seconds: 89 is nearer to 60, 90 is a tie and goes to
        // 120, 121 is past the last, and 30 asks backwards for a tie between 0 and 60.
        for (const auto& [seconds, sample] : QList<std::pair<double, qsizetype>> { { 0, 0 }, { 89, 1 }, { 90, 2 }, { 121, -1 }, { 30, 1 } }) {
            QCOMPARE(RecordTimes::SampleAt(plain, seconds), sample);
            QCOMPARE(walk.At(seconds), sample);
        }
    }

    void init()
    {
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
    }

    // The expected stop is start + (values / values per record - 1) * interval, with whole
    // division and an interval of 60 seconds. Where there are no values, or no values per record
    // to divide by, the stored stop stays. In byte 8 the rows use 0x01 for recording and 0x40 for
    // stopped; a stopped logger keeps a valid stored stop, a recording one has it replaced.
    void computeStopTime_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("values");
        QTest::addColumn<QDateTime>("storedStop");
        QTest::addColumn<QDateTime>("expectedStop");

        const QDateTime none;
        const QDateTime stored = kStart.addDays(1);
        // p1LcdRi: values per record from byte 11 (1, 2 with humidity, +1 with light, 0 = none).
        QTest::newRow("LcdRi no channel bits") << 18 << Status(0x01, 0x00) << 10 << stored << stored;
        // 10 values at 2 per record make 5 records, so the last lies 4 * 60 = 240 seconds after
        // the start; the next row has 9 values at 3 per record, 3 records and 120 seconds.
        QTest::newRow("LcdRi humidity") << 18 << Status(0x01, 0x04) << 10 << none << kStart.addSecs(240);
        QTest::newRow("LcdRi humidity and light") << 18 << Status(0x01, 0x0C) << 9 << none << kStart.addSecs(120);
        // 2 / 3 gives no whole record; the stop is then the start itself and not a minute before
        // it.
        QTest::newRow("LcdRi fewer values than a record") << 18 << Status(0x01, 0x0C) << 2 << none << kStart;
        QTest::newRow("LcdRi no values") << 18 << Status(0x01, 0x01) << 0 << stored << stored;
        QTest::newRow("LcdRi stopped with stop time") << 18 << Status(0x40, 0x01) << 10 << stored << stored;
        QTest::newRow("LcdRi stopped without stop time") << 18 << Status(0x40, 0x01) << 10 << none << kStart.addSecs(540);
        QTest::newRow("LcdRi recording overrides stop") << 18 << Status(0x01, 0x01) << 10 << stored << kStart.addSecs(540);
        // p1Ri: 1, 2 with humidity, else 1; no light channel.
        QTest::newRow("Ri bit 3 alone divides by 1") << 16 << Status(0x01, 0x08) << 10 << none << kStart.addSecs(540);
        QTest::newRow("Ri humidity") << 16 << Status(0x01, 0x04) << 10 << none << kStart.addSecs(240);
        // 0x06 contains the humidity bit 0x04 too, but with 0x02 beside it a record has one value:
        // 9 * 60 = 540, not 240.
        QTest::newRow("Ri external probe") << 16 << Status(0x01, 0x06) << 10 << none << kStart.addSecs(540);
        QTest::newRow("Ri stopped with stop time") << 16 << Status(0x40, 0x04) << 10 << stored << stored;
    }

    void computeStopTime()
    {
        QFETCH(int, modelCode);
        QFETCH(quint32, status);
        QFETCH(int, values);
        QFETCH(QDateTime, storedStop);
        QFETCH(QDateTime, expectedStop);

        CDataFileBuilder builder{ Model(modelCode) };
        builder.SetStatus(status).SetRecStart(kStart).SetRecStop(storedStop).SetInterval(60);
        builder.SetValueCount(quint16(values));
        if (modelCode == Cp1LcdRi::kModelCode) {
            Cp1LcdRi model(nullptr);
            Load(model, builder);
            // In the p1LcdRi rows the return value is true just where the stop differs from the
            // stored one, so it tells whether the header was changed.
            QCOMPARE(model.ComputeStopTime(), expectedStop != storedStop);
            QCOMPARE(CBcdDateTime::Bcd2DateTime(model.Pemto.RecStopTime()), expectedStop);
        } else {
            Cp1Ri model(nullptr);
            Load(model, builder);
            model.ComputeStopTime();
            QCOMPARE(CBcdDateTime::Bcd2DateTime(model.Pemto.RecStopTime()), expectedStop);
        }
    }

    void computeStopTimeHasNoOverflow()
    {
        // A day-long interval over a full memory lies far beyond 32-bit seconds; the logger's
        // two-digit year cannot hold it, so the stop reads as unknown instead of a wrapped date.
        Cp1Ri model(nullptr);
        // One value per record makes 60000 records; 59999 * 86400 = 5183913600 seconds, more than
        // the 4294967296 that 32 bits can count, and about 164 years past 2024.
        Load(model, CDataFileBuilder(Model::P1Ri).SetStatus(Status(0x01, 0x01)).SetInterval(86400)
                        .SetRecStart(kStart).SetValueCount(60000));
        model.ComputeStopTime();
        QVERIFY(!CBcdDateTime::Bcd2DateTime(model.Pemto.RecStopTime()).isValid());
    }

    // The numbers fit the mean of two shares: voltage from 250 to 300 and consumption from 7006
    // down to 595, each running from 0 to 100 percent. For 260 and 7006 that is (20 + 0) / 2 = 10;
    // for 275 and 3800 both are about 50. Values outside these ranges end at 0 or 100.
    void batteryLevel_data()
    {
        QTest::addColumn<int>("vBatt");
        QTest::addColumn<int>("consumption");
        QTest::addColumn<int>("level");
        QTest::newRow("fresh") << 300 << 595 << 100;
        QTest::newRow("used up") << 250 << 7006 << 0;
        QTest::newRow("beyond used up") << 200 << 9000 << 0;
        QTest::newRow("half") << 275 << 3800 << 50;
        QTest::newRow("high voltage clamps at 100") << 400 << 0 << 100;
        QTest::newRow("voltage only") << 260 << 7006 << 10;
    }

    void batteryLevel()
    {
        QFETCH(int, vBatt);
        QFETCH(int, consumption);
        QFETCH(int, level);

        Cp1LcdRi lcdRi(nullptr);
        lcdRi.Pemto.SetVBatt(quint16(vBatt));
        lcdRi.Pemto.SetBattConsumption(quint16(consumption));
        lcdRi.ComputeBatteryLevel();
        QCOMPARE(int(lcdRi.Pemto.BattLevel()), level);

        Cp1Ri ri(nullptr);
        ri.Pemto.SetVBatt(quint16(vBatt));
        ri.Pemto.SetBattConsumption(quint16(consumption));
        ri.ComputeBatteryLevel();
        QCOMPARE(int(ri.Pemto.BattLevel()), level);
    }

    void readingCompletesTheHeader()
    {
        // Reading runs the stop time and the battery level on the copy in memory.
        CDataFileBuilder builder(Model::P1Ri);
        // Four values with humidity make two records, so the stop lies one interval after the
        // start. No interval is set here, so the 60 seconds expected below are the builder's
        // default.
        builder.SetStatus(Status(0x01, 0x04)).SetRecStart(kStart).SetValues({ 20, 50, 21, 51 });
        builder.P1Ri().SetVBatt(300);
        builder.P1Ri().SetBattConsumption(595);
        CSimLoggerDrive drive(QStringLiteral("p1Ri"));
        QVERIFY(drive.SetDataFile(builder.Build()));
        Cp1Ri model(nullptr);
        QVERIFY(model.FindLogger() && model.ReadLoggerFile(model.m_dataFilePath));
        QCOMPARE(CBcdDateTime::Bcd2DateTime(model.Pemto.RecStopTime()), kStart.addSecs(60));
        QCOMPARE(model.Pemto.BattLevel(), quint16(100));
        QCOMPARE(drive.DataFile(), builder.Build()); // nothing written back
    }

    // A leading upper-case LS is replaced by 1M and the rest of the serial is kept. Other
    // spellings, an LS further in and a serial shorter than two characters stay as they are.
    void p1RiSerialRewrite_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LS") << "LS1234" << "1M1234";
        QTest::newRow("LS alone") << "LS" << "1M";
        QTest::newRow("lower case") << "ls1234" << "ls1234";
        QTest::newRow("LS later") << "XLS123" << "XLS123";
        QTest::newRow("L only") << "L" << "L";
    }

    void p1RiSerialRewrite()
    {
        QFETCH(QString, serial);
        QFETCH(QString, expected);
        CSimLoggerDrive drive(QStringLiteral("p1HT"));
        QVERIFY(drive.SetDataFile(CDataFileBuilder(Model::P1Ri, QStringLiteral("p1HT")).SetSerial(serial).Build()));
        Cp1Ri model(nullptr);
        QVERIFY(model.FindLogger() && model.ReadLoggerFile(model.m_dataFilePath));
        LoggerEntry entry;
        model.FillLoggerEntry(entry);
        QCOMPARE(entry.m_serial, expected);
        QCOMPARE(model.Pemto.Serial(), expected);
    }

    // Two separate corrections by name. The spaced names "nano K1" and "nano KE" have their sensor
    // value corrected: to 0x0001 at hardware 4, and from 0x0001 to 0x0002 for nano K1 at hardware
    // 5. The unspaced names get their space if bit 0 of the sensor value is set, and keep that
    // value. Names are matched with case.
    void p1LcdRiSmallLoggerNames_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sensor");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<int>("expectedSensor"); // bytes 68-69 as one 16-bit value

        QTest::newRow("old nano K1") << 4 << "nano K1" << 0x0408 << "nano K1" << 0x0001;
        QTest::newRow("old nano KE") << 4 << "nano KE" << 0x0000 << "nano KE" << 0x0001;
        QTest::newRow("nano K1 internal flag") << 5 << "nano K1" << 0x0001 << "nano K1" << 0x0002;
        QTest::newRow("nano K1 without flag") << 5 << "nano K1" << 0x0004 << "nano K1" << 0x0004;
        QTest::newRow("nanoKE rewritten") << 5 << "nanoKE" << 0x0001 << "nano KE" << 0x0001;
        // At hardware 4 the name "nano K1" would have its value set to 0x0001, but 0x0011 stays:
        // the sensor correction goes by the name as it was stored, not by the new one.
        QTest::newRow("nanoK1 rewritten") << 4 << "nanoK1" << 0x0011 << "nano K1" << 0x0011;
        QTest::newRow("nanoKE without flag") << 5 << "nanoKE" << 0x0002 << "nanoKE" << 0x0002;
        QTest::newRow("case matters") << 4 << "Nano K1" << 0x0004 << "Nano K1" << 0x0004;
    }

    void p1LcdRiSmallLoggerNames()
    {
        QFETCH(int, hardware);
        QFETCH(QString, name);
        QFETCH(int, sensor);
        QFETCH(QString, expectedName);
        QFETCH(int, expectedSensor);

        CDataFileBuilder builder(Model::P1LcdRi, name);
        builder.SetVersion(quint8(hardware), 30);
        builder.P1LcdRi().SetU16<P1LcdRiConfigBlock::kSensorType>(quint16(sensor));
        // Bytes behind the name's terminating zero: a rename writes bytes 164-171 only.
        for (int i = 172; i < 181; ++i)
            builder.SetU8(i, 0x5A);
        CSimLoggerDrive drive(QStringLiteral("p1LcdRi"));
        QVERIFY(drive.SetDataFile(builder.Build()));
        Cp1LcdRi model(nullptr);
        QVERIFY(model.ReadLoggerFile(drive.DataFilePath()));
        QCOMPARE(model.Pemto.DeviceName(), expectedName);
        QCOMPARE(int(model.Pemto.U16<P1LcdRiConfigBlock::kSensorType>()), expectedSensor);
        // The new name has seven characters and a terminating zero, eight bytes from 164 to 171.
        // Filling the rest of the field would destroy what lies behind it.
        for (int i = 172; i < 181; ++i)
            QCOMPARE(model.Pemto.raw[i], quint8(0x5A));
    }

    // The limit is 100 and belongs to the invalid side: 100 is dropped, 99.9 is kept. A
    // calibration that is not in use stays, even with a coefficient of 150.
    void p1LcdRiInvalidCalibrationIsDropped_data()
    {
        QTest::addColumn<float>("coefficient");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("150 in use") << 150.0f << true << true;
        QTest::newRow("100 in use") << 100.0f << true << true;
        QTest::newRow("99.9 in use") << 99.9f << true << false;
        QTest::newRow("150 not in use") << 150.0f << false << false;
    }

    void p1LcdRiInvalidCalibrationIsDropped()
    {
        QFETCH(float, coefficient);
        QFETCH(bool, inUse);
        QFETCH(bool, dropped);

        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
        P1LcdRiConfigBlock& b = builder.P1LcdRi();
        b.Channel().SetAlarmConfig(0xCF);
        // Bit 7 of the status is what marks the calibration as in use: 0x7F is 0xFF without it.
        b.Channel().SetAlarmStatus(inUse ? 0xFF : 0x7F);
        for (int i = 0; i < 7; ++i)
            b.SetCalibCoef(i, i == 0 ? coefficient : 0.5f);
        b.IntHum().SetAlarmStatus(0x85);
        b.SetIntHumCalibCoef(0, 1.5f);
        b.SetIntHumCalibCoef(1, 0.9f);
        // A logger whose own report was made: its graph's height is read as it stands.
        b.SetGraphHeight(312);
        const QByteArray file = builder.Build();
        CSimLoggerDrive drive(QStringLiteral("p1LcdRi"));
        QVERIFY(drive.SetDataFile(file));

        Cp1LcdRi model(nullptr);
        QVERIFY(model.ReadLoggerFile(drive.DataFilePath()));
        const P1LcdRiConfigBlock& h = model.Pemto;
        if (!dropped) {
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(h.raw) + 118, 454),
                     file.mid(118, 454));
            return;
        }
        // 0xCF loses bit 6 (0x40) and becomes 0x8F; the status 0xFF loses bits 7, 5 and 4 (0xB0)
        // and becomes 0x4F; the humidity status 0x85 loses bit 7 and becomes 0x05. The other bits
        // must survive.
        QCOMPARE(h.Channel().AlarmConfig(), quint8(0x8F));
        QCOMPARE(h.Channel().AlarmStatus(), quint8(0x4F));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(h.CalibCoef(i), 0.0f);
        QCOMPARE(h.IntHum().AlarmStatus(), quint8(0x05));
        QCOMPARE(h.IntHumCalibCoef(0), 0.0f);
        QCOMPARE(h.IntHumCalibCoef(1), 0.0f);
        QCOMPARE(drive.DataFile(), file); // only the copy in memory changes
    }

    void fillsCommonFields_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::newRow("p1Lcd") << 17;
        QTest::newRow("p1LcdRi") << 18;
        QTest::newRow("p1Ri") << 16;
        QTest::newRow("Tuvo") << 33;
    }

    void fillsCommonFields()
    {
        QFETCH(int, modelCode);
        CDataFileBuilder builder{ Model(modelCode) };
        builder.SetSerial(QStringLiteral("SN-4711")).SetDescription(QStringLiteral("Cold room B"))
            .SetPassword(QStringLiteral("s3cret")).SetInterval(120).SetVersion(4, 7)
            .SetStatus(Status(0x41, 0x21)).SetValues({ 1, 2, 3, 4, 5, 6 });
        // The block is a view of the header inside the builder: what is set through this copy has
        // to show up in Build() below.
        ChannelConfigBlock channel = builder.GetModel() == Model::P1Lcd ? builder.P1Lcd().Channel()
            : builder.GetModel() == Model::P1LcdRi                     ? builder.P1LcdRi().Channel()
            : builder.GetModel() == Model::P1Ri                        ? builder.P1Ri().Channel()
                                                                       : builder.Tuvo().Channel();
        channel.SetRangeMin(-100);
        channel.SetRangeMax(80);
        // Alarm limits are stored in hundredths: 4500 becomes 45.0 and -4000 becomes -40.0. Limits
        // 1 and 2 are not set, so the 30.0 and 20.0 expected later are the builder's defaults.
        channel.SetAlarm(0, 4500);
        channel.SetAlarm(3, -4000);
        channel.SetNbOut(0, 12);
        channel.SetNbOut(3, -2);
        channel.SetAlarmConfig(0x89);
        // Configuration and status end up in one field of the record, the status in the high byte:
        // 0x01 and 0x89 give 0x0189.
        channel.SetAlarmStatus(0x01);
        QByteArray file = builder.Build();
        // Bookmarks at the model's own offset, through the model's header.
        AnyModel model = AnyModel::Make(modelCode);
        CSimLoggerDrive drive(QStringLiteral("any"));
        QVERIFY(drive.SetDataFile(file));
        QVERIFY(model.readLoggerFile(drive.DataFilePath()));
        model->m_dataFilePath = drive.DataFilePath();

        LoggerEntry entry;
        entry.m_dropMark = true;
        model.fillLoggerEntry(entry);
        QCOMPARE(entry.m_filePath, drive.DataFilePath());
        QCOMPARE(entry.m_modelMarker, quint16(170));
        QCOMPARE(entry.m_modelCode, quint16(modelCode));
        const char* defaultName = modelCode == 16 ? "p1Ri" : modelCode == 17 ? "p1Lcd"
            : modelCode == 18                    ? "p1LcdRi"
                                                 : "Tuvo";
        QCOMPARE(entry.m_deviceName, QLatin1String(defaultName));
        QCOMPARE(entry.m_serial, QStringLiteral("SN-4711"));
        QCOMPARE(entry.m_description, QStringLiteral("Cold room B"));
        QCOMPARE(entry.m_password, QStringLiteral("s3cret"));
        QCOMPARE(entry.m_interval, 120u);
        QCOMPARE(entry.m_recordCount, modelCode == 33 ? 3u : 6u);
        QCOMPARE(entry.m_rangeLow, -100);
        QCOMPARE(entry.m_rangeHigh, 80);
        QCOMPARE(entry.m_alarm[0].rangeLow, qint16(-100));
        QCOMPARE(entry.m_alarm[0].rangeHigh, qint16(80));
        QCOMPARE(entry.m_alarm[0].limits[0], 45.0);
        QCOMPARE(entry.m_alarm[0].limits[1], 30.0);
        QCOMPARE(entry.m_alarm[0].limits[2], 20.0);
        QCOMPARE(entry.m_alarm[0].limits[3], -40.0);
        QCOMPARE(entry.m_alarm[0].counters[0], 12);
        QCOMPARE(entry.m_alarm[0].counters[3], -2);
        QCOMPARE(entry.m_alarm[0].levelFlags, quint16(0x0189));
        QVERIFY(entry.m_connected);
        QVERIFY(!entry.m_dropMark);
        QVERIFY(entry.m_channelPresent[0]);
        if (modelCode == 33) {
            QCOMPARE(entry.m_optionBits, 0u); // the box logger's state word is not copied
            QCOMPARE(entry.m_firmwareVersion, quint16(0));
        } else {
            QCOMPARE(entry.m_optionBits, Status(0x41, 0x21));
            QCOMPARE(entry.m_firmwareVersion, quint16(0x0407));
            QCOMPARE(entry.m_extremeIndex[0].maximum, -1);
            QCOMPARE(entry.m_extremeIndex[3].minimum, -1);
        }
    }

    // FillLoggerEntry() also writes to the header: whatever marker and model code it held,
    // afterwards they are those of the model. Code that compares Pemto with the file has to allow
    // for this.
    void fillWritesMarkerAndModelCodeBack()
    {
        Cp1Lcd model(nullptr);
        Load(model, CDataFileBuilder(Model::P1Lcd));
        model.Pemto.SetMarker(0);
        model.Pemto.SetDeviceCode(15);
        LoggerEntry entry;
        model.FillLoggerEntry(entry);
        QCOMPARE(model.Pemto.Marker(), quint8(0xAA));
        QCOMPARE(model.Pemto.DeviceCode(), quint8(17));
    }

    void bookmarksAreCopied()
    {
        CDataFileBuilder builder(Model::Tuvo);
        // The count is 3 but all eight places are filled, and all eight are expected in the
        // record: the count does not limit the copy.
        builder.Tuvo().SetNbBookmarks(3);
        for (int i = 0; i < 8; ++i)
            builder.Tuvo().SetBookmark(i, quint16(100 + i));
        CTuvo model(nullptr);
        Load(model, builder);
        LoggerEntry entry;
        model.FillLoggerEntry(entry);
        QCOMPARE(entry.m_markerCount, quint8(3));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(entry.m_markers[i], quint16(100 + i));
    }

    void password_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("erased") << QByteArray("\xFF\xFF\xFF\xFF", 4) << QString();
        // The literal is split because a, b and c are hexadecimal digits and would otherwise
        // become part of the \x escape.
        QTest::newRow("erased first byte") << QByteArray("\xFF" "abc", 4) << QString();
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("scrambled") << Codecs::ScramblePassword(QStringLiteral("pass1")) << QStringLiteral("pass1");
        QTest::newRow("sixteen characters")
            << Codecs::ScramblePassword(QStringLiteral("ABCDEFGHIJKLMNOP")) << QStringLiteral("ABCDEFGHIJKLMNOP");
    }

    void password()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, expected);
        for (int code : { 17, 18, 16, 33 }) {
            CDataFileBuilder builder{ Model(code) };
            QByteArray file = builder.Build();
            // The place of the field depends on the model; 17 and 18 share 231. Exactly 17 bytes
            // are exchanged for 17, so nothing behind the field moves.
            const int offset = code == 16 ? 311 : code == 33 ? 511 : 231;
            // The field written raw, as a logger would leave it (17 bytes, no room to overrun).
            file.replace(offset, 17, field.leftJustified(17, '\0', true));
            AnyModel model = AnyModel::Make(code);
            CSimLoggerDrive drive(QStringLiteral("any"));
            QVERIFY(drive.SetDataFile(file));
            QVERIFY(model.readLoggerFile(drive.DataFilePath()));
            LoggerEntry entry;
            model.fillLoggerEntry(entry);
            QCOMPARE(entry.m_password, expected);
        }
    }

    void passwordNeverReachesTheDebugOutput()
    {
        const QString secret = QStringLiteral("Zebra42");
        const QByteArray scrambled = Codecs::ScramblePassword(secret);
        CSimLoggerDrive drive(QStringLiteral("p1LcdRi"));
        QVERIFY(drive.SetDataFile(CDataFileBuilder(Model::P1LcdRi).SetPassword(secret).SetValues({ 1, 2 }).Build()));
        {
            DebugCapture capture;
            Cp1LcdRi model(nullptr);
            QVERIFY(model.FindLogger() && model.ReadLoggerFile(model.m_dataFilePath));
            LoggerEntry entry;
            model.FillLoggerEntry(entry);
            model.FillAlarmInfo(entry);
            QCOMPARE(entry.m_password, secret);
            QVERIFY(!model.ReadLoggerFile(drive.FilePath(QStringLiteral("MISSING.PMD"))));
        }
        // Text() works after the block because it is static. The check for a known message comes
        // first, since an empty text would pass the three checks after it.
        const QString output = DebugCapture::Text();
        QVERIFY(output.contains(QLatin1String("ReadLoggerFile:"))); // the failed reading does report
        QVERIFY(!output.contains(secret));
        QVERIFY(!output.contains(QString::fromLatin1(scrambled)));
        QVERIFY(!output.contains(QString::fromLatin1(scrambled.toHex())));
    }

    // One value for the sensor itself, one more for humidity (0x04) and one more for light (0x08),
    // so 0x0C gives 3 and 0x09 gives 2; with no bit set there are none. Either of the two extras
    // makes the second channel present, but only humidity brings its alarm values along.
    void p1LcdRiChannels_data()
    {
        QTest::addColumn<int>("byte11");
        QTest::addColumn<int>("valuesPerRecord");
        QTest::addColumn<bool>("secondChannel");
        QTest::addColumn<bool>("humidityCopied");
        QTest::newRow("humidity and light") << 0x0C << 3 << true << true;
        QTest::newRow("external probe") << 0x02 << 1 << false << false;
        QTest::newRow("internal and light") << 0x09 << 2 << true << false;
        QTest::newRow("humidity") << 0x04 << 2 << true << true;
        QTest::newRow("nothing") << 0x00 << 0 << false << false;
    }

    void p1LcdRiChannels()
    {
        QFETCH(int, byte11);
        QFETCH(int, valuesPerRecord);
        QFETCH(bool, secondChannel);
        QFETCH(bool, humidityCopied);

        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetStatus(Status(0x40, quint8(byte11)));
        ChannelConfigBlock humidity = builder.P1LcdRi().IntHum();
        humidity.SetRangeMin(5);
        humidity.SetRangeMax(95);
        humidity.SetAlarm(0, 8550);
        humidity.SetNbOut(1, 7);
        humidity.SetAlarmConfig(0x83);
        Cp1LcdRi model(nullptr);
        Load(model, builder);

        LoggerEntry entry;
        entry.m_alarm[2].limits[0] = -1;
        entry.m_alarm[2].counters[1] = -1;
        entry.m_alarm[2].levelFlags = 0xBEEF;
        model.FillLoggerEntry(entry);
        QCOMPARE(entry.m_channelCount, quint32(valuesPerRecord));
        QCOMPARE(entry.m_channelPresent[1], secondChannel);
        QCOMPARE(entry.m_rangeLow2, 5); // the humidity range is copied in every case
        QCOMPARE(entry.m_rangeHigh2, 95);
        QCOMPARE(entry.m_alarm[2].limits[0], humidityCopied ? 85.5 : -1.0);
        QCOMPARE(entry.m_alarm[2].counters[1], humidityCopied ? 7 : -1);
        QCOMPARE(entry.m_alarm[2].levelFlags, humidityCopied ? quint16(0x0083) : quint16(0xBEEF));

        // FillAlarmInfo repeats exactly the alarm part.
        LoggerEntry again;
        again.m_alarm[2].limits[0] = -1;
        model.FillAlarmInfo(again);
        QCOMPARE(again.m_alarm[0].limits[0], 32.0);
        QCOMPARE(again.m_alarm[2].limits[0], humidityCopied ? 85.5 : -1.0);
        QCOMPARE(again.m_channelCount, 0u);
        QVERIFY(again.m_deviceName.isEmpty());
    }

    // The count of values is at least 1, even with no bit set, unlike the p1LcdRi, which gives 0.
    // Sensor bytes 68 and 148 count for names with HT or KR High T, matched with case, and for
    // hardware 6; a plain p1Ri at hardware 5 ignores them.
    void p1RiChannels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("byte11");
        QTest::addColumn<int>("byte68");
        QTest::addColumn<int>("byte148");
        QTest::addColumn<int>("valuesPerRecord");
        QTest::addColumn<bool>("secondChannel");

        QTest::newRow("HT with ambient") << "p1HT" << 5 << 0x00 << 0x04 << 0x04 << 2 << true;
        QTest::newRow("KR High T with ambient") << "xKR High T" << 5 << 0x01 << 0x04 << 0x04 << 2 << true;
        QTest::newRow("HT probe only") << "p1HT" << 5 << 0x00 << 0x04 << 0x00 << 1 << false;
        QTest::newRow("HT is case-sensitive") << "p1Ht" << 5 << 0x00 << 0x04 << 0x04 << 1 << false;
        // Count and second channel are decided separately: here a record has two values with the
        // second channel absent, and the last row has one value with it present.
        QTest::newRow("hardware 6 with humidity") << "p1Ri" << 6 << 0x00 << 0x08 << 0x08 << 2 << false;
        QTest::newRow("hardware 6 without humidity") << "p1Ri" << 6 << 0x00 << 0x04 << 0x00 << 1 << false;
        QTest::newRow("hardware 5 ignores sensor bytes") << "p1Ri" << 5 << 0x00 << 0x08 << 0x08 << 1 << false;
        QTest::newRow("nothing set is still one") << "p1Ri" << 5 << 0x00 << 0x00 << 0x00 << 1 << false;
        QTest::newRow("humidity") << "p1RiH" << 5 << 0x04 << 0x00 << 0x00 << 2 << true;
        QTest::newRow("internal wins over humidity") << "p1RiH" << 5 << 0x05 << 0x00 << 0x00 << 1 << true;
    }

    void p1RiChannels()
    {
        QFETCH(QString, name);
        QFETCH(int, hardware);
        QFETCH(int, byte11);
        QFETCH(int, byte68);
        QFETCH(int, byte148);
        QFETCH(int, valuesPerRecord);
        QFETCH(bool, secondChannel);

        CDataFileBuilder builder(Model::P1Ri, name);
        builder.SetVersion(quint8(hardware), 2).SetStatus(Status(0x40, quint8(byte11)));
        builder.P1Ri().SetSensorType(quint8(byte68));
        builder.P1Ri().SetIntHumSensorType(quint8(byte148));
        builder.P1Ri().IntHum().SetAlarm(2, 1250);
        builder.P1Ri().IntHum().SetRangeMin(-20);
        Cp1Ri model(nullptr);
        Load(model, builder);

        LoggerEntry entry;
        entry.m_alarm[2].limits[2] = -1;
        model.FillLoggerEntry(entry);
        QCOMPARE(entry.m_channelCount, quint32(valuesPerRecord));
        QCOMPARE(entry.m_channelPresent[1], secondChannel);
        QCOMPARE(entry.m_alarm[2].limits[2], secondChannel ? 12.5 : -1.0);
        QCOMPARE(entry.m_rangeLow2, -20);
    }

    void tuvoRecord()
    {
        CDataFileBuilder builder(Model::Tuvo, QStringLiteral("Rilo"));
        ChannelConfigBlock external = builder.Tuvo().Channel2();
        external.SetAlarm(1, -1850);
        external.SetNbOut(1, 4);
        external.SetAlarmConfig(0x82);
        builder.SetValues({ 4, 25, 4.5, 26 });
        CTuvo model(nullptr);
        Load(model, builder);

        LoggerEntry entry;
        // The two presets look for different things: the extreme indices must survive the fill,
        // and the 77 must be replaced by the external sensor's range.
        entry.m_extremeIndex[0] = { 5, 6 };
        entry.m_rangeLow2 = 77;
        model.FillLoggerEntry(entry);
        QCOMPARE(entry.m_deviceName, QStringLiteral("Rilo"));
        QCOMPARE(entry.m_recordCount, 2u);
        // One here although both channels are present: for this model the count does not say how
        // many sensors there are.
        QCOMPARE(entry.m_channelCount, 1u);
        QVERIFY(entry.m_channelPresent[0] && entry.m_channelPresent[1]);
        QCOMPARE(entry.m_alarm[1].limits[1], -18.5);
        QCOMPARE(entry.m_alarm[1].counters[1], 4);
        QCOMPARE(entry.m_alarm[1].levelFlags, quint16(0x0082));
        QCOMPARE(entry.m_extremeIndex[0].maximum, 5); // left as the record held them
        // The external sensor's range, which bounds its statistics.
        QCOMPARE(entry.m_rangeLow2, int(external.RangeMin()));
        QCOMPARE(entry.m_rangeHigh2, int(external.RangeMax()));
    }

    void tuvoStillRecordingStopsNow()
    {
        // Lies in 2024 and so well before the time of the test run, which a recording logger gets
        // as its stop.
        const QDateTime stored = kStart.addSecs(3600);
        CDataFileBuilder recording(Model::Tuvo);
        recording.SetStatus(Status(0x01, 0x21)).SetRecStop(stored);
        CDataFileBuilder stopped(Model::Tuvo);
        stopped.SetStatus(Status(0x40, 0x21)).SetRecStop(stored);
        CSimLoggerDrive drive(QStringLiteral("Tuvo"));
        CTuvo model(nullptr);

        QVERIFY(drive.SetDataFile(recording.Build()));
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(model.FindLogger() && model.ReadLoggerFile(model.m_dataFilePath));
        const QDateTime stop = CBcdDateTime::Bcd2DateTime(model.Pemto.RecStopTime());
        // The header holds whole seconds, so a stop can read up to a second earlier than it was
        // made; the lower bound is cut to whole seconds too.
        QVERIFY(stop >= before.addMSecs(-before.time().msec()));
        QVERIFY(stop <= model.m_downloadTime);

        QVERIFY(drive.SetDataFile(stopped.Build()));
        QVERIFY(model.ReadLoggerFile(model.m_dataFilePath));
        QCOMPARE(CBcdDateTime::Bcd2DateTime(model.Pemto.RecStopTime()), stored);
    }

    void codecsAreOfferedByP1Lcd()
    {
        const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 9));
        // Each pair of digits is read as it stands: 07 minutes, 09 seconds, 14 hours, month 03,
        // day 05 and year 24, with no century.
        QCOMPARE(Cp1Lcd::DateTime2Bcd(t), Q_UINT64_C(0x0709021403050024));
        QCOMPARE(Cp1Lcd::Bcd2DateTime(Cp1Lcd::DateTime2Bcd(t)), t);
        // 90061 is one day, one hour, one minute and one second, so each part of a duration takes
        // part in the way there and back.
        QCOMPARE(Cp1Lcd::Duration2Sec(Cp1Lcd::Sec2Duration(90061)), 90061);
    }
};

QTEST_GUILESS_MAIN(TestLoggerRecord)
#include "tst_loggerrecord.moc"
