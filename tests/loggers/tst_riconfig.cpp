// Header work of the p1Ri and Tuvo configuration without any window: new records, preparation,
// calibration clearing, trip durations, ranges, texts and the choice of document links.
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/documentlinks.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/testenv.h"

#include <QtTest>

#include <cstring>

using Model = CDataFileBuilder::Model;
using Ri = P1RiConfigBlock;
using Tuvo = TuvoConfigBlock;

namespace {
// A template because Cp1Ri and CTuvo hold different header types in Pemto; both parse the byte
// array the builder makes. A failed QVERIFY marks the running test as failed but returns only from
// this helper, so the calling test goes on with whatever header it has.
template <typename T>
void LoadHeader(T& model, const CDataFileBuilder& builder)
{
    QVERIFY(model.Pemto.FromByteArray(builder.Build()));
}

// The link tests write a document base that ends at the host, so comparing with this longer prefix
// also checks that the Pemto folder is added by the link code.
const QString kBase = QStringLiteral("https://docs.example.test/Pemto/");
} // namespace

// QtTest finds the private slots through the meta-object and pairs them by name: a slot ending in
// _data fills the table, and the slot without that ending runs once for each row. Renaming one of
// a pair without the other breaks the link between them.
class TestRiConfig : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test function and every data row, also when a comparison
    // failed and returned early. The initials source, the clock and the document base outlive a
    // single test, so without this reset a later test would depend on the ones run before it.
    void cleanup()
    {
        CLoggerModel::SetUserInitialsSource(nullptr);
        CClock::Reset();
        TestEnv::WriteDocumentBase(QString());
    }

    // The action and the stored name are separate columns because they can differ: "p1RiV5" stores
    // the name "p1Ri" and shows only in hardware 5 and the capacity of 45568. The H kinds differ
    // from the others in status byte 3, 0x24 instead of 0x21.
    void newRecords_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("maxTrip");
        QTest::addColumn<int>("byte11");
        QTest::addColumn<int>("capacity");
        // The plain p1 is the one row with a trip limit of 1; the other kinds get 0xFFFF.
        QTest::newRow("p1") << "p1" << "p1" << 1 << 1 << 0x21 << 12792;
        QTest::newRow("p1Ri") << "p1Ri" << "p1Ri" << 1 << 0xFFFF << 0x21 << 12792;
        QTest::newRow("p1RiH") << "p1RiH" << "p1RiH" << 1 << 0xFFFF << 0x24 << 12792;
        QTest::newRow("p1RiV5") << "p1RiV5" << "p1Ri" << 5 << 0xFFFF << 0x21 << 45568;
        QTest::newRow("p1RiHV5") << "p1RiHV5" << "p1RiH" << 5 << 0xFFFF << 0x24 << 45568;
    }
    void newRecords()
    {
        QFETCH(QString, action);
        QFETCH(QString, name);
        QFETCH(int, hardware);
        QFETCH(int, maxTrip);
        QFETCH(int, byte11);
        QFETCH(int, capacity);
        // Declared before the model, which is given its address, so that the settings are
        // destroyed after the model.
        AppSettings settings;
        settings.modeCelsius = false;
        settings.mktActivationEvergy = 83.1447;
        Cp1Ri model(nullptr);
        model.SetSettings(&settings);
        // With every byte at 0xFF, a field that NewConfig forgets to write reads as 0xFF and fails
        // its check. Over a zeroed header, the checks for 0 below would pass even if nothing had
        // been written.
        std::memset(model.Pemto.raw, 0xFF, sizeof model.Pemto.raw); // whatever was there before
        model.NewConfig(action);

        const Ri& h = model.Pemto;
        QCOMPARE(h.DeviceName(), name);
        QCOMPARE(int(h.HardwareVersion()), hardware);
        QCOMPARE(int(h.MaxTrip()), maxTrip);
        QCOMPARE(int(h.StatusByte(3)), byte11);
        QCOMPARE(int(h.NbRecordsMax()), capacity);
        QCOMPARE(h.Marker(), quint8(0xAA));
        QCOMPARE(h.DeviceCode(), quint8(16));
        QCOMPARE(h.FirmwareVersion(), quint8(1));
        QCOMPARE(h.FirmwareRevision(), 'A');
        QCOMPARE(h.StatusByte(0), quint8(0x06));
        QCOMPARE(h.StatusByte(1), quint8(0x01)); // Fahrenheit
        QCOMPARE(h.StatusByte(2), quint8(0x00));
        QCOMPARE(h.Interval(), 60u);
        QCOMPARE(h.MktActivationEnergy(), 83.1447f);
        QCOMPARE(h.SensorType(), quint8(0x01));
        QCOMPARE(h.IntHumSensorType(), quint8(0));
        QCOMPARE(h.Serial(), QStringLiteral("00000000"));
        QCOMPARE(h.Description(), QStringLiteral("New file..."));
        QVERIFY(!h.HasPassword());
        QCOMPARE(h.VBatt(), quint16(290));
        QCOMPARE(h.NbReset(), quint8(0));
        // Index 0 is the highest level and index 3 the lowest. The temperature levels are the same
        // numbers although the settings ask for Fahrenheit, so the unit changes the status byte
        // and not the stored levels.
        const qint16 temperature[4] = { 3200, 3000, 2000, 1800 };
        const qint16 humidity[4] = { 9000, 8000, 2000, 1000 };
        for (int level = 0; level < 4; ++level) {
            QCOMPARE(h.Channel().Alarm(level), temperature[level]);
            QCOMPARE(h.IntHum().Alarm(level), humidity[level]);
            QCOMPARE(h.Channel().Delay(level), quint16(1));
            QCOMPARE(h.IntHum().TotalDelay(level), quint16(1));
        }
        QCOMPARE(h.Channel().RangeMin(), qint16(-40));
        QCOMPARE(h.IntHum().RangeMax(), qint16(100));
        QCOMPARE(h.Channel().AlarmConfig(), quint8(0x80));
        QCOMPARE(h.IntHum().AlarmConfig(), quint8(0x80));
        // Raw reads by offset, past the named getters. Both fields held 0xFF before, so 0 proves
        // they were cleared; a first byte of 0 in the name makes it an empty text.
        QCOMPARE(h.U32<Ri::kStopDelay>(), 0u);
        QCOMPARE(h.U8<Ri::kName1>(), quint8(0));
    }

    // Fills a header with the leftovers of a finished trip and checks three things after
    // PrepareConfig: the trip's results are gone, the application settings are copied in, and the
    // calibration is still there.
    void prepareResetsAndCopies()
    {
        // A fixed time makes the configuration date checked at the end predictable.
        CClock::SetNow(QDateTime(QDate(2026, 2, 14), QTime(9, 0)));
        // At 17 characters this is longer than the name field takes. The first 11 are kept, and
        // the byte after them must be the closing 0.
        CLoggerModel::SetUserInitialsSource([] { return QStringLiteral("J.Abcdefghijklmno"); });
        AppSettings settings;
        settings.modeCelsius = false;
        settings.csvSepIndex = 0;
        settings.csvDecIndex = 1;
        settings.language = 2;
        // 0x105 does not fit the one-byte header field, so only the low byte 0x05 arrives there,
        // which is the 5 expected below.
        settings.startButtonDelay = 0x105;
        settings.mktActivationEvergy = 90.5;
        settings.modeUAEnable = 1;
        Cp1Ri model(nullptr);
        model.SetSettings(&settings);
        CDataFileBuilder builder(Model::P1Ri, QStringLiteral("p1RiH"));
        // The word is 0x24FF00C1, so status bytes 0 to 3 start as C1, 00, FF and 24. After
        // preparation they must read 20, 01, 00 and 24: the first three are rewritten, the 01
        // coming from the Fahrenheit setting, and byte 3 is kept.
        builder.SetStatus(0x00FF00C1u | 0x24000000u);
        builder.SetVersion(5, 10);
        LoadHeader(model, builder);
        Ri& h = model.Pemto;
        h.SetNbRecords(500);
        h.SetNbBookmarks(3);
        h.SetNbReset(9);
        h.Channel().SetAlarmStatus(0x0F);
        h.Channel().SetAvgValue(2100);
        // The low four bits are set together with the top one, to show that PrepareConfig clears
        // the alarms but not the calibration flag: 0x8F becomes 0x80, while the first channel's
        // 0x0F becomes 0.
        h.IntHum().SetAlarmStatus(0x8F);
        h.IntHum().SetMinValue(-5);
        h.SetCalibCoef(0, 1.5f);
        model.pdfTemplateSize = 12345;
        LoggerEntry entry;
        model.PrepareConfig(entry);

        QCOMPARE(h.StatusByte(0), quint8(0x20));
        QCOMPARE(h.StatusByte(1), quint8(0x01));
        QCOMPARE(h.StatusByte(2), quint8(0x00));
        QCOMPARE(h.StatusByte(3), quint8(0x24));
        QCOMPARE(h.NbRecords(), quint16(0));
        QCOMPARE(h.NbBookmarks(), quint8(0));
        QCOMPARE(h.NbReset(), quint8(0));
        QCOMPARE(h.Channel().AlarmStatus(), quint8(0));
        QCOMPARE(h.Channel().AvgValue(), qint16(0));
        QCOMPARE(h.IntHum().AlarmStatus(), quint8(0x80)); // calibration flag kept
        QCOMPARE(h.IntHum().MinValue(), qint16(0));
        QCOMPARE(h.PdfFileSize(), 12345u);
        // Separator index 0 stands for the tab and decimal index 1 for the comma.
        QCOMPARE(h.SeparatorChar(), '\t');
        QCOMPARE(h.DecimalChar(), ',');
        QCOMPARE(h.MktActivationEnergy(), 90.5f);
        QCOMPARE(h.Language(), quint8(2));
        QCOMPARE(h.StartButtonDelay(), quint8(5));
        QCOMPARE(h.CalibCoef(0), 1.5f); // new firmware: our polynomial stays out
        QCOMPARE(h.Name1(), QStringLiteral("J.Abcdefghi"));
        QCOMPARE(h.U8<Ri::kName1 + 11>(), quint8(0)); // byte 775
        QCOMPARE(h.ConfigDate(), QDate(2026, 2, 14));
    }

    // The rows sit on both sides of the limit: firmware 0x12 is 18 and still gets the default
    // polynomial, 0x13 is 19 and does not. The 5.01 row shows that the firmware number alone does
    // not decide, since 1 is below 18 but hardware 5 counts as new.
    void defaultPolynomialForOldFirmware_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("written");
        QTest::newRow("1.18") << 1 << 0x12 << true;
        QTest::newRow("1.19") << 1 << 0x13 << false;
        QTest::newRow("5.01") << 5 << 1 << false;
    }
    void defaultPolynomialForOldFirmware()
    {
        QFETCH(int, hardware);
        QFETCH(int, firmware);
        QFETCH(bool, written);
        AppSettings settings;
        Cp1Ri model(nullptr);
        model.SetSettings(&settings);
        CDataFileBuilder builder(Model::P1Ri);
        builder.SetVersion(quint8(hardware), quint8(firmware));
        LoadHeader(model, builder);
        LoggerEntry entry;
        model.PrepareConfig(entry);
        // Comparing the bit patterns avoids the tolerance of a float comparison. The first and
        // last of the seven coefficients are checked, and the calibration flag 0x80 has to appear
        // exactly when they are written. The rows expecting false need a builder header that has
        // neither.
        QCOMPARE(model.Pemto.CalibCoefBits(0) == Ri::kDefaultPolynomialBits[0], written);
        QCOMPARE(model.Pemto.CalibCoefBits(6) == Ri::kDefaultPolynomialBits[6], written);
        QCOMPARE(bool(model.Pemto.Channel().AlarmStatus() & 0x80), written);
    }

    // The name holds for the coefficients only: the second channel keeps all seven of them but
    // still loses its 0x80 flag.
    void clearCalibrationKeepsTheSecondChannel()
    {
        Cp1Ri model(nullptr);
        LoadHeader(model, CDataFileBuilder(Model::P1Ri, QStringLiteral("p1RiH")));
        Ri& h = model.Pemto;
        h.Channel().SetAlarmConfig(0xE5);
        h.Channel().SetAlarmStatus(0xFF);
        h.IntHum().SetAlarmStatus(0xF3);
        for (int i = 0; i < 7; ++i) {
            h.SetCalibCoef(i, 2.0f);
            h.SetIntHumCalibCoef(i, 3.0f);
        }
        model.ClearCalibration();
        QCOMPARE(h.Channel().AlarmConfig(), quint8(0xA5));
        QCOMPARE(h.Channel().AlarmStatus(), quint8(0x4F));
        QCOMPARE(h.IntHum().AlarmStatus(), quint8(0x73));
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(h.CalibCoef(i), 0.0f);
            QCOMPARE(h.IntHumCalibCoef(i), 3.0f);
        }
    }

    // The stop delay counts stored values, not seconds: 86400 s at 60 s are 1440 records, and with
    // 2 values in each the result is 2880. The u and LL suffixes matter, because QtTest requires
    // each value in a row to have the type of its column.
    void tripDurations_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<quint32>("byte11");
        QTest::addColumn<int>("sensor");
        QTest::addColumn<int>("secondSensor");
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("perRecord");
        QTest::addColumn<quint32>("stopDelay");
        QTest::newRow("temperature, 10 min at 60 s") << "p1Ri" << 1 << 0x21u << 1 << 0 << 60u << 600LL << 1 << 10u;
        // 600 / 7 is 85.7, and the result is rounded down to 85.
        QTest::newRow("temperature, 10 min at 7 s") << "p1Ri" << 1 << 0x21u << 1 << 0 << 7u << 600LL << 1 << 85u;
        QTest::newRow("humidity, one day") << "p1RiH" << 1 << 0x24u << 1 << 0 << 60u << 86400LL << 2 << 2880u;
        QTest::newRow("single value") << "p1Ri" << 1 << 0x08u << 1 << 0 << 60u << 600LL << 1 << 10u;
        // A header naming no value counts one, as the record does: the trip is never 0.
        QTest::newRow("no channel bit") << "p1Ri" << 1 << 0x20u << 1 << 0 << 60u << 600LL << 1 << 10u;
        // Status byte 0x21 gives one value on a p1Ri but two here, where the second sensor type is
        // set as well.
        QTest::newRow("p1HT both STS40") << "p1HT" << 1 << 0x21u << 4 << 4 << 60u << 600LL << 2 << 20u;
        QTest::newRow("p1HT probe only") << "p1HT" << 1 << 0x00u << 4 << 0 << 60u << 600LL << 1 << 10u;
        // The same 0x24 gives 2 on the p1RiH row above; with the ambient sensor the count is 3, so
        // 10 records make 30 values.
        QTest::newRow("KR High T ambient only") << "KR High T" << 1 << 0x24u << 0 << 4 << 60u << 600LL << 3 << 30u;
        // On hardware 6 the sensor types decide and status byte 3 does not. Here 0x21 gives 2
        // values because both sensors are set, the next row has 0x24 but one sensor and gives 1,
        // and with no sensor at all the count is still 1.
        QTest::newRow("hardware 6 SHT40") << "p1Ri" << 6 << 0x21u << 8 << 8 << 60u << 600LL << 2 << 20u;
        QTest::newRow("hardware 6 STS40") << "p1Ri" << 6 << 0x24u << 4 << 0 << 60u << 600LL << 1 << 10u;
        QTest::newRow("hardware 6 no sensor") << "p1Ri" << 6 << 0x21u << 0 << 0 << 60u << 600LL << 1 << 10u;
    }
    void tripDurations()
    {
        QFETCH(QString, name);
        QFETCH(int, hardware);
        QFETCH(quint32, byte11);
        QFETCH(int, sensor);
        QFETCH(int, secondSensor);
        QFETCH(quint32, interval);
        QFETCH(qint64, seconds);
        QFETCH(int, perRecord);
        QFETCH(quint32, stopDelay);
        AppSettings settings;
        Cp1Ri model(nullptr);
        model.SetSettings(&settings);
        CDataFileBuilder builder(Model::P1Ri, name);
        builder.SetVersion(quint8(hardware), 1);
        // Moves the value into the top byte of the status word, the one StatusByte(3) reads. The
        // column is unsigned, so the shift cannot run into a sign bit.
        builder.SetStatus(byte11 << 24);
        builder.SetInterval(interval);
        builder.P1Ri().SetSensorType(quint8(sensor));
        builder.P1Ri().SetIntHumSensorType(quint8(secondSensor));
        LoadHeader(model, builder);
        // Checked before the duration, so that a failing row tells a wrong value count apart from
        // a wrong division.
        QCOMPARE(model.TripValuesPerRecord(), perRecord);
        model.SetTripDuration(seconds);
        QCOMPARE(model.Pemto.StopDelay(), stopDelay);
    }

    // An interval of 0 cannot be divided by, so SetTripDuration must leave both the stop delay and
    // the text alone. The odd values 77 and one day are planted to make any write visible.
    void intervalZeroKeepsTheTrip()
    {
        AppSettings settings;
        Cp1Ri model(nullptr);
        model.SetSettings(&settings);
        LoadHeader(model, CDataFileBuilder(Model::P1Ri));
        model.Pemto.SetInterval(0);
        model.Pemto.SetStopDelay(77);
        model.m_tripDurationText = QStringLiteral("001d 00h00m00s");
        model.SetTripDuration(3600);
        QCOMPARE(model.Pemto.StopDelay(), 77u);
        QCOMPARE(model.m_tripDurationText, QStringLiteral("001d 00h00m00s"));
        model.Pemto.SetInterval(60);
        // 90061 is 86400 + 3600 + 60 + 1, one of each unit. At 60 s this is 1501 full records or
        // 90060 s, so the last second in the text shows that it comes from the requested duration
        // and not from the rounded record count.
        model.SetTripDuration(90061);
        QCOMPARE(model.m_tripDurationText, QStringLiteral("001d 01h01m01s"));
    }

    // Capacity divided by channels, times the interval of 60 s: 12792 * 60 = 767520 s, which is 8
    // days, 21 h and 12 min. Two channels leave 6396 records or 383760 s, which is 4 days, 10 h
    // and 36 min.
    void maxDurations_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("text");
        QTest::newRow("one channel") << 12792 << 1 << "(=008d 21h12m00s max.)";
        QTest::newRow("humidity") << 12792 << 2 << "(=004d 10h36m00s max.)";
        // A count of 0 is taken as 1 and gives the text of the first row, instead of a division by
        // zero.
        QTest::newRow("channel count 0") << 12792 << 0 << "(=008d 21h12m00s max.)";
    }
    void maxDurations()
    {
        QFETCH(int, capacity);
        QFETCH(int, channels);
        QFETCH(QString, text);
        AppSettings settings;
        Cp1Ri model(nullptr);
        model.SetSettings(&settings);
        // No header is loaded here; the capacity is the only field this test sets, and the
        // interval is passed as an argument.
        model.Pemto.SetNbRecordsMax(quint16(capacity));
        QCOMPARE(model.GetMaxDurationText(60, channels), text);
    }

    // The test starts from -90 to 300 and 5 to 6, so a 5, 6 in the expected list means that
    // ApplyMeasuringRange left the second channel untouched. That holds for each row except
    // humidity, where 0x24 brings 0 to 100.
    void measuringRanges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<quint32>("byte11");
        QTest::addColumn<QList<int>>("ranges"); // first min, max, second min, max
        QTest::newRow("temperature") << "p1Ri" << 1 << 0x21u << QList<int> { -40, 80, 5, 6 };
        QTest::newRow("humidity") << "p1RiH" << 1 << 0x24u << QList<int> { -40, 80, 0, 100 };
        QTest::newRow("hardware 6") << "p1Ri" << 6 << 0x20u << QList<int> { -40, 80, 5, 6 };
        // Same hardware and status byte as the row above; the name alone keeps the first channel
        // at -90 to 300.
        QTest::newRow("HT keeps its probe range") << "p1HT" << 6 << 0x20u << QList<int> { -90, 300, 5, 6 };
    }
    void measuringRanges()
    {
        QFETCH(QString, name);
        QFETCH(int, hardware);
        QFETCH(quint32, byte11);
        QFETCH(QList<int>, ranges);
        Cp1Ri model(nullptr);
        CDataFileBuilder builder(Model::P1Ri, name);
        builder.SetVersion(quint8(hardware), 1);
        builder.SetStatus(byte11 << 24);
        LoadHeader(model, builder);
        Ri& h = model.Pemto;
        h.Channel().SetRangeMin(-90);
        h.Channel().SetRangeMax(300);
        h.IntHum().SetRangeMin(5);
        h.IntHum().SetRangeMax(6);
        // The high-temperature kind edits its probe's range; the others -40 to 80 (176 F).
        QCOMPARE(model.AlarmEditorRange(true, true), (ConfigConversions::LevelRange { -90, 300 }));
        // 80 * 9 / 5 + 32 = 176, while -40 is the same in both scales. Both editor checks come
        // before ApplyMeasuringRange, while the header still holds the planted range.
        QCOMPARE(model.AlarmEditorRange(false, false), (ConfigConversions::LevelRange { -40, 176 }));
        model.ApplyMeasuringRange();
        QCOMPARE((QList<int> { h.Channel().RangeMin(), h.Channel().RangeMax(), h.IntHum().RangeMin(),
                               h.IntHum().RangeMax() }),
                 ranges);
    }

    // The expected text is the device name followed by one block per sensor, each opening with its
    // own line break. An unrecognised sensor type adds nothing, so the "none" row is the bare
    // name.
    void sensorTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sensor");
        QTest::addColumn<int>("secondSensor");
        QTest::addColumn<QString>("text");
        const QString sts80 = QStringLiteral("\r\nTemperature Int.:\tSTS40 - Accuracy:\u00b10.2\u00b0C Range:-40 +80\u00b0C");
        const QString sht80 = QStringLiteral("\r\nTemperature Int.:\tSHT40 - Accuracy:\u00b10.2\u00b0C Range:-40 +80\u00b0C");
        const QString hum = QStringLiteral("\r\nHumidity Int.:\tSHT40 - Accuracy:\u00b11.8%R.H. Range:0 +100%");
        const QString ext = QStringLiteral("\r\nTemperature Ext.:\tSTS40 - Accuracy:\u00b10.2\u00b0C Range:-40 +125\u00b0C");
        const QString amb = QStringLiteral("\r\nTemperature Ambient.:\tSTS40 - Accuracy:\u00b10.2\u00b0C Range:-40 +125\u00b0C");
        QTest::newRow("STS40") << "p1Ri" << 4 << 0 << "p1Ri" + sts80;
        QTest::newRow("SHT40 with humidity") << "p1RiH" << 8 << 8 << "p1RiH" + sht80 + hum;
        // 12 is 4 + 8, so the bits of both sensors are set; the STS40 bit is looked at first and
        // only its line appears.
        QTest::newRow("STS40 wins") << "p1Ri" << 12 << 0 << "p1Ri" + sts80;
        QTest::newRow("none") << "p1Ri" << 1 << 0 << "p1Ri";
        // The high-temperature names use other labels for the same sensor type 4: "Ext." for the
        // first and "Ambient." for the second, with a range up to +125 instead of +80.
        QTest::newRow("p1HT both") << "p1HT" << 4 << 4 << "p1HT" + ext + amb;
        QTest::newRow("KR High T ambient") << "KR High T" << 0 << 4 << "KR High T" + amb;
    }
    void sensorTexts()
    {
        QFETCH(QString, name);
        QFETCH(int, sensor);
        QFETCH(int, secondSensor);
        QFETCH(QString, text);
        Cp1Ri model(nullptr);
        LoadHeader(model, CDataFileBuilder(Model::P1Ri, name));
        model.Pemto.SetSensorType(quint8(sensor));
        model.Pemto.SetIntHumSensorType(quint8(secondSensor));
        QCOMPARE(model.GetSensorText(), text);
    }

    // The link depends on the name, the statement flag and the serial. For a device's own
    // statement the third serial character picks the year folder as a hexadecimal digit added to
    // 2010: 8 gives 2018, A gives 2020 and C gives 2022.
    void calCertLinks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        const QString own = QStringLiteral("Statement of Accuracy");
        const QString report = QStringLiteral("Calibration Report");
        // For a p1Ri three conditions must hold together. The next three rows each break one of
        // them, a fourth serial character of 0 instead of A, a missing flag, or another serial
        // prefix, and each falls back to the calibration report.
        QTest::newRow("p1Ri own 1M8A") << "p1Ri" << true << "1M8A0001" << "2018/PemtoStatementOfAccuracy_1M8A0001.pdf" << own;
        QTest::newRow("p1Ri 1M80 report") << "p1Ri" << true << "1M800001" << "calCert/CalCert_1M800001_Latest.pdf" << report;
        QTest::newRow("p1Ri no statement") << "p1Ri" << false << "1M8A0001" << "calCert/CalCert_1M8A0001_Latest.pdf" << report;
        QTest::newRow("p1Ri LS serial") << "p1Ri" << true << "LS8A0001" << "calCert/CalCert_LS8A0001_Latest.pdf" << report;
        // One-way devices get a statement in each of these rows even without the flag. The serial
        // only chooses between the shared document, for 1M7A and 1M84, and the device's own one,
        // for 1M6F and 1M90.
        QTest::newRow("one-way 1M7A general") << "nano 1 way" << false << "1M7A0001" << "calCert/PemtoStatementOfAccuracyNano1Way.pdf" << own;
        QTest::newRow("one-way 1M90 own") << "nano 1 way" << false << "1M900001" << "2019/PemtoStatementOfAccuracy_1M900001.pdf" << own;
        QTest::newRow("one-way 1M6F own") << "nano 1 way" << false << "1M6F0001" << "2016/PemtoStatementOfAccuracy_1M6F0001.pdf" << own;
        QTest::newRow("one-way 1M84 general") << "nano 1 way" << false << "1M840001" << "calCert/PemtoStatementOfAccuracyNano1Way.pdf" << own;
        QTest::newRow("p1RiH without statement") << "p1RiH" << false << "1MA50001" << "2020/PemtoStatementOfAccuracy_1MA50001.pdf" << own;
        QTest::newRow("p1HT no serial test") << "p1HT" << true << "1MC00001" << "2022/PemtoStatementOfAccuracy_1MC00001.pdf" << own;
        // The serial prefix plays no part for this name: XX is accepted, and the digit 3 still
        // leads to the 2013 folder.
        QTest::newRow("KR High T") << "KR High T" << true << "XX300001" << "2013/PemtoStatementOfAccuracy_XX300001.pdf" << own;
        QTest::newRow("p1HT without statement") << "p1HT" << false << "1MC00001" << "calCert/CalCert_1MC00001_Latest.pdf" << report;
        // For the plain p1 the serial alone decides: 1M85 has its own statement, while 1M84 in the
        // next row gets the report.
        QTest::newRow("p1 own") << "p1" << false << "1M850001" << "2018/PemtoStatementOfAccuracy_1M850001.pdf" << own;
        QTest::newRow("p1 report") << "p1" << false << "1M840001" << "calCert/CalCert_1M840001_Latest.pdf" << report;
        // Names without a rule of their own follow the flag alone, as the same serial in these two
        // rows shows.
        QTest::newRow("other name with statement") << "VintorRi" << true << "1M900001" << "2019/PemtoStatementOfAccuracy_1M900001.pdf" << own;
        QTest::newRow("other name") << "VintorRi" << false << "1M900001" << "calCert/CalCert_1M900001_Latest.pdf" << report;
    }
    void calCertLinks()
    {
        QFETCH(QString, name);
        QFETCH(bool, statement);
        QFETCH(QString, serial);
        QFETCH(QString, path);
        QFETCH(QString, text);
        TestEnv::WriteDocumentBase(QStringLiteral("https://docs.example.test"));
        Cp1Ri model(nullptr);
        CDataFileBuilder builder(Model::P1Ri, name);
        builder.SetSerial(serial);
        LoadHeader(model, builder);
        // Set after loading, because LoadHeader fills the header from the builder's bytes and the
        // row's flag has to be the one that counts.
        model.Pemto.Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement, statement);
        const DocumentLink link = model.CalCertLink();
        QCOMPARE(DocumentLinks::Url(link).toString(), kBase + path);
        QCOMPARE(link.text, text);
    }

    // The third serial character picks the folder here too, but with fewer accepted values: B
    // gives 2021 and 9 gives 2019, while 3 and a lower case b end in 2018. A 3 is valid for the
    // accuracy statements above, so the two rules must not be merged.
    void qualityReportYears_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("folder");
        QTest::newRow("1MB") << "1MB00001" << "2021";
        QTest::newRow("1M8") << "1M800001" << "2018";
        QTest::newRow("lower case b") << "1Mb00001" << "2018";
        QTest::newRow("3 is not a quality year") << "1M300001" << "2018";
        QTest::newRow("1M9") << "1M900001" << "2019";
    }
    void qualityReportYears()
    {
        QFETCH(QString, serial);
        QFETCH(QString, folder);
        TestEnv::WriteDocumentBase(QStringLiteral("https://docs.example.test"));
        Cp1Ri model(nullptr);
        CDataFileBuilder builder(Model::P1Ri);
        builder.SetSerial(serial);
        LoadHeader(model, builder);
        const DocumentLink link = model.QualityReportLink();
        // The serial goes into the file name unchanged, so the lower case b stays as typed even
        // though it does not count for the folder.
        QCOMPARE(DocumentLinks::Url(link).toString(),
                 kBase + folder + QStringLiteral("/QualityReport_") + serial + QStringLiteral(".pdf"));
        QCOMPARE(link.text, QStringLiteral("Quality Report"));
    }

    // Uses the same 0xFF fill as the p1 test, so fields expected to be 0, such as the capacity and
    // the battery value, must really be written. Unlike the p1 kinds, a new Tuvo record starts
    // with both of these at 0.
    void tuvoNewRecord()
    {
        AppSettings settings;
        settings.modeCelsius = false;
        settings.mktActivationEvergy = 83.1447;
        CTuvo model(nullptr);
        model.SetSettings(&settings);
        std::memset(model.Pemto.raw, 0xFF, sizeof model.Pemto.raw);
        model.NewConfig();
        const Tuvo& h = model.Pemto;
        QCOMPARE(h.Marker(), quint8(0xAA));
        QCOMPARE(h.DeviceCode(), quint8(33));
        QCOMPARE(h.VersionWord(), quint16(0x0101));
        QCOMPARE(h.MaxTrip(), quint16(0xFFFF));
        // The whole word at once: bytes 0 to 3 are 06, 01, 00 and 21, the same as in a new p1Ri
        // record under the Fahrenheit setting.
        QCOMPARE(h.Status(), 0x21000106u);
        QCOMPARE(h.Interval(), 60u);
        QCOMPARE(h.MktActivationEnergy(), 83.1447f);
        QCOMPARE(h.NbRecordsMax(), quint16(0));
        QCOMPARE(h.Config68(), 20u);
        QCOMPARE(h.Config248(), 20u);
        QCOMPARE(h.DeviceName(), QStringLiteral("Rilo"));
        QCOMPARE(h.Serial(), QStringLiteral("00000000"));
        QCOMPARE(h.Description(), QStringLiteral("New Tuvo file..."));
        QVERIFY(!h.HasPassword());
        QCOMPARE(h.VBatt(), quint16(0));
        for (const ConstChannelConfigBlock channel : { h.Channel(), h.Channel2() }) {
            QCOMPARE(channel.RangeMin(), qint16(-40));
            QCOMPARE(channel.RangeMax(), qint16(80));
            QCOMPARE(channel.Alarm(ChannelConfigBlock::HH), qint16(3200));
            QCOMPARE(channel.Alarm(ChannelConfigBlock::LL), qint16(1800));
            QCOMPARE(channel.TotalDelay(ChannelConfigBlock::L), quint16(1));
            QCOMPARE(channel.AlarmConfig(), quint8(0x80));
        }
    }

    // The initials, language and start button delay are given values here, yet the byte ranges
    // compared at the end must not change. The activation energy and the PDF size do have to
    // arrive in the header.
    void tuvoPrepareWritesNoP1Settings()
    {
        CLoggerModel::SetUserInitialsSource([] { return QStringLiteral("JA"); });
        AppSettings settings;
        settings.csvSepIndex = 2;
        settings.csvDecIndex = 1;
        settings.language = 2;
        settings.startButtonDelay = 7;
        settings.modeUAEnable = 1;
        settings.mktActivationEvergy = 90.5;
        CTuvo model(nullptr);
        model.SetSettings(&settings);
        CDataFileBuilder builder(Model::Tuvo);
        builder.SetStatus(0x21FF00C1u);
        LoadHeader(model, builder);
        Tuvo& h = model.Pemto;
        h.SetNbRecords(9);
        h.SetNbBookmarks(2);
        // The loop works on copies of the channel blocks, but these are views of the header: the
        // setters write into h itself, which is why the checks below can read the result through
        // new blocks.
        for (const ChannelConfigBlock channel : { h.Channel(), h.Channel2() }) {
            channel.SetAlarmStatus(0xCF);
            channel.SetMinValue(1);
            channel.SetAvgValue(2);
            channel.SetMaxValue(3);
            channel.SetMktValue(4);
        }
        model.pdfTemplateSize = 777;
        // Taken after the test's own changes and just before PrepareConfig, so that any difference
        // found later comes from that call.
        const QByteArray before = h.ToByteArray();
        LoggerEntry entry;
        model.PrepareConfig(entry);

        QCOMPARE(h.Status(), 0x21000020u);
        QCOMPARE(h.NbRecords(), quint16(0));
        QCOMPARE(h.NbBookmarks(), quint8(0));
        for (const ConstChannelConfigBlock channel : { h.Channel(), h.Channel2() }) {
            // 0xCF becomes 0xC0: the four low bits are cleared, and bit 0x40 stays along with the
            // calibration flag 0x80.
            QCOMPARE(channel.AlarmStatus(), quint8(0xC0));
            QCOMPARE(channel.MinValue(), qint16(0));
            QCOMPARE(channel.AvgValue(), qint16(0));
            QCOMPARE(channel.MaxValue(), qint16(0));
            QCOMPARE(channel.MktValue(), qint16(0));
        }
        QCOMPARE(h.SeparatorChar(), ',');
        QCOMPARE(h.DecimalChar(), ',');
        QCOMPARE(h.MktActivationEnergy(), 90.5f);
        QCOMPARE(h.PdfFileSize(), 777u);
        // Calibration, texts and everything past the statistics are as they were.
        const QByteArray after = h.ToByteArray();
        // Each range runs up to, but not including, the field named in its length. The bytes from
        // kNbBookmarks up to kBookmarks are left out on purpose, because PrepareConfig sets the
        // bookmark count to 0; the last comparison runs from kBookmarks to the end of the record.
        QCOMPARE(after.mid(Tuvo::kCalNbPoint, Tuvo::kConfig248 - Tuvo::kCalNbPoint),
                 before.mid(Tuvo::kCalNbPoint, Tuvo::kConfig248 - Tuvo::kCalNbPoint));
        QCOMPARE(after.mid(Tuvo::kDeviceName, Tuvo::kNbBookmarks - Tuvo::kDeviceName),
                 before.mid(Tuvo::kDeviceName, Tuvo::kNbBookmarks - Tuvo::kDeviceName));
        QCOMPARE(after.mid(Tuvo::kBookmarks), before.mid(Tuvo::kBookmarks));
    }
};

// Supplies main() and runs the class. The moc include after it is needed because a class with
// Q_OBJECT is defined in this source file; without it the meta-object code would be missing at
// link time.
QTEST_MAIN(TestRiConfig)
#include "tst_riconfig.moc"
