// Widget-free rules of the configuration tab: units, durations, status-panel texts, document
// links, and the header work of the LCD models (new records, preparation, calibration clearing,
// trip durations, ranges, link choice) without any window.
#include "settings/appsettings.h"
#include "settings/cappconfig.h"
#include "base/cclock.h"
#include "base/codecs.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/configconversions.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/documentlinks.h"
#include "platform/curlopener.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/testenv.h"

#include <QtTest>

#include <cstring>

using namespace ConfigConversions;
using Model = CDataFileBuilder::Model;
using LcdRi = P1LcdRiConfigBlock;
using Lcd = P1LcdConfigBlock;

// The test tables hold their cells as meta types, so both enums are declared at global scope
// before a column or QFETCH uses them. Without this, a compiler on Qt 5 rejects
// addColumn<Scale>().
Q_DECLARE_METATYPE(Scale)
Q_DECLARE_METATYPE(ConfigureState)

namespace {
// Battery thresholds, highest first; the bar count is the number of steps the value reaches. 289
// misses 290 but reaches 270, 250 and 230, so it gives 3 bars. The battery test hands this array
// to BatteryBars and BatteryStyleSheet.
const quint16 kLcdRiSteps[4] = { 290, 270, 250, 230 };
// Same layout for the other model, with closer steps: 279 misses 290 and 280 but reaches 270 and
// 260, so 2 bars.
const quint16 kLcdSteps[4] = { 290, 280, 270, 260 };

// Reinterprets a 32-bit pattern as the float it encodes, so a coefficient can be given as exact
// bits. 0x3FC00000 becomes 1.5; a plain conversion would give the integer's numeric value instead.
float FloatOf(quint32 bits)
{
    float f = 0;
    // Copying the bytes is the defined way to do this; reading the integer through a float pointer
    // would break the aliasing rules.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Replaces the model's whole header with the builder's bytes, so header fields a test wants to
// choose must be set after this call. It is a template because both LCD models expose a Pemto
// block of their own type.
template <typename T>
void LoadHeader(T& model, const CDataFileBuilder& builder)
{
    // QVERIFY leaves just this helper on failure. The test is marked as failed, but the calling
    // function still runs on with whatever header the model has.
    QVERIFY(model.Pemto.FromByteArray(builder.Build()));
}
} // namespace

// Checks conversion functions and LCD header edits by comparing plain values, most of it
// table-driven: Qt Test calls the slot ending in _data first, then runs the slot of the same name
// once for each row. Header tests load or set fields in a model's Pemto block, call one model
// method and read the block back. The user-initials source, link opener, clock and document base
// are shared by the whole process, so cleanup() puts them back after each row and no test may
// count on what an earlier one set.
class TestConfigConversions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by name after each test function, and after each row of a
    // table-driven one, also when a check failed and the function returned early.
    void cleanup()
    {
        CLoggerModel::SetUserInitialsSource(nullptr);
        // onlyDocumentAddressesOpen() installs a handler that refers to a local list. Left in
        // place, it would point at a dead object once that test has returned.
        CUrlOpener::SetHandler(nullptr);
        CClock::Reset();
        // An empty base means none is configured, which documentLinksNeedABase() relies on when it
        // starts.
        TestEnv::WriteDocumentBase(QString());
    }

    // The stored form is hundredths in a signed 16-bit integer. The rows fix three rules:
    // fractions are cut toward zero, Fahrenheit is converted to Celsius first, and values outside
    // the 16-bit range stop at its ends.
    void toHeader_data()
    {
        // The cells of a row must follow the order and the exact types of these columns; Qt Test
        // aborts on a mismatch. That is why the tables write casts such as qint64(0) or suffixes
        // such as 60u.
        QTest::addColumn<double>("shown");
        QTest::addColumn<Scale>("scale");
        QTest::addColumn<int>("stored");
        // 8.20 * 100 in double arithmetic is 819.9999999999999, and truncation makes it 819.
        // Rounding to 820 would fail this row.
        QTest::newRow("8.20 C truncates its double product") << 8.20 << Scale::Celsius << 819;
        // -0.005 gives -0.5 hundredths. Cutting toward zero yields 0, where rounding down would
        // yield -1.
        QTest::newRow("-0.005 C truncates toward zero") << -0.005 << Scale::Celsius << 0;
        QTest::newRow("-12.34 C") << -12.34 << Scale::Celsius << -1234;
        // (98.6 - 32) * 5 / 9 is exactly 37, so 3700 is expected. Unlike the Celsius row with
        // 8.20, a whole result must not slip to 3699 through binary rounding.
        QTest::newRow("98.6 F") << 98.6 << Scale::Fahrenheit << 3700;
        QTest::newRow("32.0 F") << 32.0 << Scale::Fahrenheit << 0;
        QTest::newRow("212.0 F") << 212.0 << Scale::Fahrenheit << 10000;
        QTest::newRow("-40.0 F") << -40.0 << Scale::Fahrenheit << -4000;
        QTest::newRow("89.6 F keeps 32.00 C") << 89.6 << Scale::Fahrenheit << 3200;
        // Plain applies just the factor 100, with no temperature offset: 80.5 becomes 8050.
        QTest::newRow("80.5 % humidity") << 80.5 << Scale::Plain << 8050;
        // 400.00 would need 40000, more than the 32767 a qint16 holds; wrapping would turn it into
        // a negative temperature.
        QTest::newRow("above 16 bits is held") << 400.0 << Scale::Celsius << 32767;
        QTest::newRow("below 16 bits is held") << -400.0 << Scale::Celsius << -32768;
    }
    void toHeader()
    {
        QFETCH(double, shown);
        QFETCH(Scale, scale);
        QFETCH(int, stored);
        // The cast to int gives both sides of QCOMPARE the same type, which the macro requires.
        QCOMPARE(int(ToHeader(shown, scale)), stored);
    }

    void fahrenheitEntriesKeepTheirTenths()
    {
        // Every level of the editors' range, shown with one decimal in Fahrenheit, comes back as
        // the hundredths its decimal value truncates to.
        for (int tenths = -1480; tenths <= 3920; ++tenths) {
            // The loop counts whole tenths and divides here, so no rounding error builds up from
            // step to step. The limits -148.0 and 392.0 F correspond to -100 and 200 C.
            const double shown = tenths / 10.0;
            const qint16 stored = ToHeader(shown, Scale::Fahrenheit);
            // Hundredths of a degree Celsius; a fraction is at least 1/9 away from a whole number.
            const double exact = (tenths - 320) * 50.0 / 9.0;
            // For 98.6 F, tenths is 986 and (986 - 320) * 50 / 9 is 3700 exactly. For 32.1 F it is
            // 50 / 9 = 5.56, so 5 is stored; for 31.9 F it is -5.56, so -5.
            QCOMPARE(int(stored), int(std::trunc(exact)));
        }
    }

    // The way back from the stored form: 3700 is 37.00 C, and 37 * 9 / 5 + 32 gives 98.6 F. For
    // doubles QCOMPARE allows a small relative difference, so the last binary digit does not
    // matter.
    void fromHeader()
    {
        QCOMPARE(FromHeader(3700, Scale::Fahrenheit), 98.6);
        QCOMPARE(FromHeader(-4000, Scale::Celsius), -40.0);
        QCOMPARE(FromHeader(8050, Scale::Plain), 80.5);
        // Range limits are whole degrees Celsius, not hundredths. With false for Celsius they are
        // converted: -90 * 9 / 5 + 32 = -130 and 40 * 9 / 5 + 32 = 104.
        QCOMPARE(TemperatureRange(-90, 40, false), (LevelRange { -130, 104 }));
    }

    // A duration is carried in a QDateTime with the days added to the year 2000 and the rest as
    // time of day. Month and day stay at 1 January, so zero days is a valid date.
    void durations_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QDateTime>("shown");
        QTest::addColumn<qint64>("readBack");
        const QDate jan1(2000, 1, 1);
        // Zero seconds maps to midnight on 1 January 2000, the origin of this encoding.
        QTest::newRow("zero") << qint64(0) << QDateTime(jan1, QTime(0, 0)) << qint64(0);
        // 90061 = 86400 + 3600 + 60 + 1, so one day moves the year to 2001 and the remainder reads
        // 01:01:01.
        QTest::newRow("day hour minute second")
            << qint64(90061) << QDateTime(QDate(2001, 1, 1), QTime(1, 1, 1)) << qint64(90061);
        // Two days give the year 2002, not 3 January 2000: the day count sits in the year, not in
        // the calendar day.
        QTest::newRow("two days stay two days")
            << qint64(172800) << QDateTime(QDate(2002, 1, 1), QTime(0, 0)) << qint64(172800);
        // A negative duration is taken as zero, so reading it back gives 0 and not -10.
        QTest::newRow("negative is none") << qint64(-10) << QDateTime(jan1, QTime(0, 0)) << qint64(0);
        // 1000 days is one past the limit and is held at 999 days 23:59:59, hence the year 2999.
        // Reading it back yields kLongestDuration rather than the value put in.
        QTest::newRow("beyond 999 days is held")
            << qint64(1000) * 86400 << QDateTime(QDate(2999, 1, 1), QTime(23, 59, 59))
            << kLongestDuration;
    }
    // Checks the encoded date and then the round trip through DurationSeconds. readBack differs
    // from seconds just for the rows that are held at a limit.
    void durations()
    {
        QFETCH(qint64, seconds);
        QFETCH(QDateTime, shown);
        QFETCH(qint64, readBack);
        QCOMPARE(DurationDateTime(seconds), shown);
        QCOMPARE(DurationSeconds(DurationDateTime(seconds)), readBack);
    }

    // Converts a duration to a count of recording intervals that fits 16 bits. Partial intervals
    // are dropped: 330 / 60 gives 5, and 600 / 7 gives 85.
    void intervals_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<int>("count");
        QTest::newRow("5 min at 60 s") << qint64(300) << 60u << 5;
        QTest::newRow("5 min 30 s at 60 s") << qint64(330) << 60u << 5;
        QTest::newRow("10 min at 7 s") << qint64(600) << 7u << 85;
        QTest::newRow("2 days at 60 s") << qint64(172800) << 60u << 2880;
        // 172800 intervals do not fit 16 bits. Wrapping would leave 41728, a plausible but wrong
        // count, so the result stops at 65535.
        QTest::newRow("2 days at 1 s is held, not wrapped") << qint64(172800) << 1u << 65535;
        // An interval of 0 must give 0 rather than a division by zero.
        QTest::newRow("interval 0") << qint64(300) << 0u << 0;
    }
    void intervals()
    {
        QFETCH(qint64, seconds);
        QFETCH(quint32, interval);
        QFETCH(int, count);
        QCOMPARE(int(SecondsToIntervals(seconds, interval)), count);
    }

    // The trip editor uses a second encoding, not to be mixed with DurationDateTime: days are kept
    // in the milliseconds and the date stays fixed. 437400 s is 5 * 86400 + 5400, so 01:30:00 with
    // 5 ms.
    void tripEditorHoldsDaysInItsMilliseconds()
    {
        const QDateTime shown = TripEditorDateTime(437400);
        QCOMPARE(shown, QDateTime(QDate(2000, 1, 1), QTime(1, 30, 0, 5)));
        // The zzz field prints milliseconds with three digits, which is how five days appear as
        // 005. Three digits also limit this form to 999 days.
        QCOMPARE(shown.toString(QStringLiteral("zzz'd' hh'h'mm'm'ss's'")), QStringLiteral("005d 01h30m00s"));
        QCOMPARE(TripEditorSeconds(shown), qint64(437400));
        // 5000 days cannot be held in a millisecond field, so the value is cut to the same longest
        // duration as in the other encoding.
        QCOMPARE(TripEditorSeconds(TripEditorDateTime(5000LL * 86400)), kLongestDuration);
    }

    // Duration texts are brought to the letters d, h, m and s whatever the display language used.
    // The language is an index; the rows show 3 as English and 2 as German.
    void durationTexts_data()
    {
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("English") << "005d 01h30m00s" << 3 << "005d 01h30m00s";
        QTest::newRow("German letters") << "005T 01S30M00s" << 2 << "005d 01h30m00s";
        // The same capital S stands for hours in second place and for seconds at the end, so a
        // blanket replacement of S by h would spoil the seconds.
        QTest::newRow("German seconds as S") << "005T 01S30M00S" << 2 << "005d 01h30m00s";
        QTest::newRow("hours as u") << "005d 01u30m00s" << 5 << "005d 01h30m00s";
        // An empty text must come back empty, without reading letters at fixed positions.
        QTest::newRow("German empty") << "" << 2 << "";
    }
    void durationTexts()
    {
        QFETCH(QString, formatted);
        QFETCH(int, language);
        QFETCH(QString, normalised);
        QCOMPARE(NormaliseDurationLetters(formatted, language), normalised);
    }

    // The longest trip is capacity * interval / channels, printed as days, hours, minutes and
    // seconds. For 44543 records at 60 s that is 2672580 s, or 30 days 22 h 23 min.
    void maxDurationTexts_data()
    {
        QTest::addColumn<quint32>("capacity");
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("text");
        QTest::newRow("p1LcdRi 60 s") << 44543u << 60u << 1 << "(=030d 22h23m00s max.)";
        QTest::newRow("p1Lcd 60 s") << 20216u << 60u << 1 << "(=014d 00h56m00s max.)";
        // 44543 is odd, so the order of the arithmetic shows: 44543 * 60 / 2 = 1336290 s ends in
        // 11m30s. Halving the record count first would lose the last 30 seconds.
        QTest::newRow("two channels") << 44543u << 60u << 2 << "(=015d 11h11m30s max.)";
        // A channel count of 0 is treated as 1, which avoids a division by zero and gives the same
        // text as the one-channel row.
        QTest::newRow("no channel counts as one") << 20216u << 60u << 0 << "(=014d 00h56m00s max.)";
        // This text is not held at 999 days as the editors are: the day field simply grows past
        // three digits. The product 3848515200 is also beyond a signed 32-bit integer.
        QTest::newRow("a thousand days and more") << 44543u << 86400u << 1 << "(=44543d 00h00m00s max.)";
        QTest::newRow("empty memory") << 0u << 60u << 1 << "(=000d 00h00m00s max.)";
    }
    void maxDurationTexts()
    {
        QFETCH(quint32, capacity);
        QFETCH(quint32, interval);
        QFETCH(int, channels);
        QFETCH(QString, text);
        QCOMPARE(MaxDurationText(capacity, interval, channels, 3), text);
    }

    // Plain duration text without the limit of the editors: 1001 days and 61 seconds prints in
    // full. Language 2 and language 3 give the same letters here.
    void durationText()
    {
        QCOMPARE(DurationText(437400, 3), QStringLiteral("005d 01h30m00s"));
        QCOMPARE(DurationText(437400, 2), QStringLiteral("005d 01h30m00s"));
        QCOMPARE(DurationText(1001LL * 86400 + 61, 3), QStringLiteral("1001d 00h01m01s"));
    }

    void statusTexts()
    {
        // 9100 of 20216 is 45.01 percent and shows as 45.
        QCOMPARE(MemoryText(9100, 20216), QStringLiteral("Memory Used: 45% 9100/20216"));
        // With a capacity of 0 no percentage can be worked out, so the label stands alone. The
        // third argument asks for the figures anyway and must then show 0% without dividing by
        // zero.
        QCOMPARE(MemoryText(0, 0), QStringLiteral("Memory Used:"));
        QCOMPARE(MemoryText(0, 0, true), QStringLiteral("Memory Used: 0% 0/0"));
        QCOMPARE(MemoryText(65535, 65535), QStringLiteral("Memory Used: 100% 65535/65535"));
        // The minor number is padded to two digits, so 5 and 3 give 5.03. The letter is appended
        // as a character, and a zero character adds nothing, as the next check shows.
        QCOMPARE(FirmwareVersionText(5, 3, 'A'), QStringLiteral("5.03A"));
        QCOMPARE(FirmwareVersionText(1, 12, 0), QStringLiteral("1.12"));
    }

    // The rows sit on the thresholds and one below them, where a mix-up of > and >= would show:
    // 290 gives 4 bars, 289 gives 3.
    void battery_data()
    {
        QTest::addColumn<bool>("lcdRi");
        QTest::addColumn<int>("vBatt");
        QTest::addColumn<int>("bars");
        // Pairs of battery value and expected bars for kLcdRiSteps.
        const int lcdRi[][2] = { { 290, 4 }, { 289, 3 }, { 270, 3 }, { 269, 2 }, { 250, 2 },
                                 { 249, 1 }, { 230, 1 }, { 229, 0 }, { 0, 0 } };
        for (const auto& row : lcdRi)
            QTest::addRow("p1LcdRi %d", row[0]) << true << row[0] << row[1];
        // Pairs for kLcdSteps. 280 gives 3 bars here but also 3 with the other steps; 260 tells
        // them apart, with 1 bar here and 2 there.
        const int lcd[][2] = { { 300, 4 }, { 280, 3 }, { 279, 2 }, { 270, 2 },
                               { 269, 1 }, { 260, 1 }, { 259, 0 } };
        for (const auto& row : lcd)
            QTest::addRow("p1Lcd %d", row[0]) << false << row[0] << row[1];
    }
    void battery()
    {
        QFETCH(bool, lcdRi);
        QFETCH(int, vBatt);
        QFETCH(int, bars);
        // A reference to an array of four keeps the size in the type, where a pointer would lose
        // it. Both operands are arrays of the same type, so the conditional picks one without
        // copying.
        const quint16(&steps)[4] = lcdRi ? kLcdRiSteps : kLcdSteps;
        QCOMPARE(BatteryBars(quint16(vBatt), steps), bars);
        // The picture follows from the same bar count: 270 with kLcdRiSteps reaches three steps
        // and selects batt3.png.
        QCOMPARE(BatteryStyleSheet(quint16(vBatt), steps),
                 QStringLiteral("image: url(:/Pictures/batt%1.png)").arg(bars));
    }

    // A low battery outranks missing trips, so the last row, where both fail, must report the
    // battery.
    void configureState_data()
    {
        QTest::addColumn<bool>("battery");
        QTest::addColumn<bool>("trips");
        QTest::addColumn<ConfigureState>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("ready") << true << true << ConfigureState::Configure << "Configure";
        QTest::newRow("trips used up") << true << false << ConfigureState::NoTripLeft << "No more trip available.";
        QTest::newRow("low battery with trips") << false << true << ConfigureState::LowBattery << "Low Batt.";
        QTest::newRow("low battery first") << false << false << ConfigureState::LowBattery << "Low Batt.";
    }
    // Checks the state chosen from the two facts and then the text for that state, so a wrong
    // choice and a wrong text fail separately.
    void configureState()
    {
        QFETCH(bool, battery);
        QFETCH(bool, trips);
        QFETCH(ConfigureState, state);
        QFETCH(QString, text);
        QCOMPARE(ConfigureStateOf(battery, trips), state);
        QCOMPARE(ConfigureText(state), text);
    }

    // What the Configure page offers: a data file is no logger and keeps its start modes; a New
    // record prepares a configuration but is no logger either; then the user's rights, the
    // battery, the trips and a chosen start mode, in that order.
    void configureAccess_data()
    {
        // Mind the two similar columns: startMode is an input, telling that a mode was chosen,
        // while startModes is the expected answer whether modes are offered. An empty why means
        // that configuring is allowed.
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("battery");
        QTest::addColumn<bool>("trips");
        QTest::addColumn<bool>("startMode");
        QTest::addColumn<bool>("startModes");
        QTest::addColumn<QString>("why");
        const QString file = "This record is a data file, not a logger: only a connected logger can be configured.";
        const QString fresh = "This new record is not a logger: only a connected logger can be configured.";
        const QString refused = "You are not allowed to configure loggers.";
        QTest::newRow("logger ready") << true << false << "" << true << true << true << true << "";
        // A connected logger counts as a logger even if its record came from a file path, so
        // connected must be tested before fromFile.
        QTest::newRow("logger read from its drive path") << true << true << "" << true << true << true << true << "";
        // The one kind of record for which no start modes are offered.
        QTest::newRow("data file") << false << true << "" << true << true << true << false << file;
        // Several reasons apply at once here; being a data file is reported ahead of the refused
        // user, the battery and the trips.
        QTest::newRow("data file, user refused") << false << true << refused << false << false << false << false << file;
        // Neither connected nor from a file marks a new record. Start modes are offered so it can
        // be prepared, yet configuring stays refused.
        QTest::newRow("new record") << false << false << "" << true << true << true << true << fresh;
        // The battery is low too, but the refusal text of the user's rights comes first and is
        // passed on unchanged.
        QTest::newRow("user refused") << true << false << refused << false << true << true << true << refused;
        QTest::newRow("battery before trips") << true << false << "" << false << false << true << true
                                              << "The logger's battery is too low to configure it.";
        QTest::newRow("no trip left") << true << false << "" << true << false << true << true
                                      << "The logger has no trip left to record.";
        // The reason lists the names from startModeNames, quoted and joined with commas and a
        // final "or".
        QTest::newRow("no start mode") << true << false << "" << true << true << false << true
                                       << "Choose how the logger starts first: \"A\", \"B\" or \"C\".";
    }
    void configureAccess()
    {
        QFETCH(bool, connected);
        QFETCH(bool, fromFile);
        QFETCH(QString, refusal);
        QFETCH(bool, battery);
        QFETCH(bool, trips);
        QFETCH(bool, startMode);
        QFETCH(bool, startModes);
        QFETCH(QString, why);
        ConfigureFacts facts;
        facts.connected = connected;
        facts.fromFile = fromFile;
        facts.refusal = refusal;
        facts.batteryAllows = battery;
        facts.tripsLeft = trips;
        facts.startModeChosen = startMode;
        // These names appear word for word in the expected text of the "no start mode" row.
        facts.startModeNames = QStringList { "A", "B", "C" };
        const ConfigureAccess access = AccessOf(facts);
        QCOMPARE(access.startModes, startModes);
        // Ties the flag to the text: configuring is allowed exactly when there is no reason
        // against it, so the two cannot disagree.
        QCOMPARE(access.configure, why.isEmpty());
        QCOMPARE(access.why, why);
    }

    // Maps stored settings indexes to export characters. Separator indexes 0 to 3 have their own
    // characters; 4 to 7 and -1 fall back to a semicolon. For the decimal sign 1 means a comma,
    // while 0 and the unknown 5 give a point.
    void exportCharacters()
    {
        const char separators[] = { '\t', ';', ',', ' ', ';', ';', ';', ';' };
        for (int i = 0; i < 8; ++i)
            QCOMPARE(SeparatorChar(i), separators[i]);
        QCOMPARE(SeparatorChar(-1), ';');
        QCOMPARE(DecimalChar(0), '.');
        QCOMPARE(DecimalChar(1), ',');
        QCOMPARE(DecimalChar(5), '.');
    }

    // A password must fit a fixed-width field of Latin-1 bytes. Accented letters such as U+00E9
    // take one byte and pass; the width is tested at 16 characters and one beyond.
    void passwords_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("plain") << "secret" << true;
        QTest::newRow("Latin-1 letter") << QStringLiteral("caf\u00e9") << true;
        QTest::newRow("16 characters") << "abcdefghijklmnop" << true;
        QTest::newRow("17 characters") << "abcdefghijklmnopq" << false;
        // U+00FF is the byte 0xFF, which ends the field. Accepting it would lose the letter b
        // behind it when the password is read back.
        QTest::newRow("y diaeresis ends the field") << QStringLiteral("a\u00ffb") << false;
        QTest::newRow("outside Latin-1") << QStringLiteral("\u65e5\u672c") << false;
    }
    void passwords()
    {
        QFETCH(QString, password);
        QFETCH(bool, fits);
        // A marker value, so the test can tell whether a refused password left the output alone.
        QByteArray scrambled("untouched");
        QCOMPARE(ScrambledPassword(password, LcdRi::kPasswordWidth, &scrambled), fits);
        if (fits) {
            QCOMPARE(scrambled, Codecs::ScramblePassword(password));
            // Reading back must return the password as typed, which would reveal a character lost
            // in the Latin-1 step.
            QCOMPARE(Codecs::UnscramblePassword(scrambled), password);
        } else {
            QCOMPARE(scrambled, QByteArray("untouched"));
        }
    }

    // The third and fourth characters of a serial number are read as a hexadecimal code, whatever
    // the first two are. The high digit counts years from 2010: 0x87 gives 2010 + 8 = 2018 and
    // 0xF0 gives 2025.
    void serialRules_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("production");
        QTest::addColumn<int>("quality");
        QTest::newRow("LS87") << "LS871234" << 0x87 << 2018 << 2018;
        QTest::newRow("LS86") << "LS861234" << 0x86 << 2018 << 2018;
        QTest::newRow("A5") << "00A50001" << 0xA5 << 2020 << 2020;
        QTest::newRow("84") << "00840001" << 0x84 << 2018 << 2018;
        QTest::newRow("9") << "LS91" << 0x91 << 2019 << 2019;
        QTest::newRow("F") << "LSF0" << 0xF0 << 2025 << 2025;
        // The two year rules differ on lower-case digits: the code and production year accept "a"
        // as 10, while the quality report year falls back to 2018.
        QTest::newRow("lower-case a") << "LSa0" << 0xA0 << 2020 << 2018;
        // An unreadable code becomes 0. Production then falls on 2010, but the quality report uses
        // its fallback of 2018; short and empty serials behave the same way.
        QTest::newRow("not hexadecimal") << "LSG5" << 0 << 2010 << 2018;
        QTest::newRow("short") << "LS" << 0 << 2010 << 2018;
        QTest::newRow("empty") << "" << 0 << 2010 << 2018;
    }
    void serialRules()
    {
        QFETCH(QString, serial);
        QFETCH(int, code);
        QFETCH(int, production);
        QFETCH(int, quality);
        QCOMPARE(DocumentLinks::SerialNumberCode(serial), code);
        QCOMPARE(DocumentLinks::ProductionYear(serial), production);
        QCOMPARE(DocumentLinks::QualityReportYear(serial), quality);
    }

    // The serial number goes into a file name inside a URL, so characters with a meaning in URLs
    // or HTML must be percent-encoded. The expected address is the base followed by one file name,
    // whatever the serial contains.
    void documentLinksStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("anchor");
        const QString base = QStringLiteral("https://docs.example.test/base/Pemto/calCert/");
        QTest::newRow("plain") << "LS871234" << base + "CalCert_LS871234_Latest.pdf"
                               << "<a href=\"" + base + "CalCert_LS871234_Latest.pdf\">Calibration Report</a>";
        // A raw slash would split the name into segments and let the dots climb out of calCert. As
        // %2F the whole serial stays within one segment.
        QTest::newRow("slash and dots") << "a/../../x" << base + "CalCert_a%2F..%2F..%2Fx_Latest.pdf"
                                        << "<a href=\"" + base
                + "CalCert_a%2F..%2F..%2Fx_Latest.pdf\">Calibration Report</a>";
        // A raw quote would end the href attribute and the angle brackets would start a tag;
        // encoded, the anchor remains a single element.
        QTest::newRow("markup") << "<b>\"x" << base + "CalCert_%3Cb%3E%22x_Latest.pdf"
                                << "<a href=\"" + base + "CalCert_%3Cb%3E%22x_Latest.pdf\">Calibration Report</a>";
        // Unencoded, the question mark would start a query and the hash a fragment, and the rest
        // of the file name would drop out of the path.
        QTest::newRow("query and fragment") << "1?a=b#c" << base + "CalCert_1%3Fa%3Db%23c_Latest.pdf"
                                            << "<a href=\"" + base
                + "CalCert_1%3Fa%3Db%23c_Latest.pdf\">Calibration Report</a>";
    }
    void documentLinksStayInTheirFolder()
    {
        QFETCH(QString, serial);
        QFETCH(QString, url);
        QFETCH(QString, anchor);
        // This base ends with a slash, while onlyDocumentAddressesOpen() sets one without. Both
        // forms must join to the path with a single slash.
        TestEnv::WriteDocumentBase(QStringLiteral("https://docs.example.test/base/"));
        const DocumentLink link = DocumentLinks::CalibrationReport(serial);
        // The fully encoded form is compared because other QUrl output formats may decode some of
        // the percent escapes this test is about.
        QCOMPARE(DocumentLinks::Url(link).toString(QUrl::FullyEncoded), url);
        QCOMPARE(DocumentLinks::Anchor(link), anchor);
        // Links built here must also pass the filter that Open() relies on, or the program would
        // refuse its own documents.
        QVERIFY(DocumentLinks::IsDocumentUrl(DocumentLinks::Url(link)));
    }

    void documentLinksNeedABase()
    {
        // No base is configured at this point. The link then has an empty URL, the anchor shrinks
        // to its plain text without a tag, and Open() refuses even a well-formed address.
        const DocumentLink link = DocumentLinks::QualityReport(QStringLiteral("<LS>"));
        QVERIFY(DocumentLinks::Url(link).isEmpty());
        QCOMPARE(DocumentLinks::Anchor(link), QStringLiteral("Quality Report"));
        QVERIFY(!DocumentLinks::Open(QStringLiteral("https://docs.example.test/Pemto/x.pdf")));
        // The server base serves when no document base of its own is configured.
        TestEnv::WriteServerConfig(QStringLiteral("https://127.0.0.1:4443"));
        // The A in LSA1 is 10, so the report is looked up in the folder for 2010 + 10 = 2020,
        // below the server address.
        QCOMPARE(DocumentLinks::Url(DocumentLinks::QualityReport(QStringLiteral("LSA1"))),
                 QUrl(QStringLiteral("https://127.0.0.1:4443/Pemto/2020/QualityReport_LSA1.pdf")));
    }

    // An address opens if scheme, host and port match the base, it carries no user info, and its
    // path lies under the base path. Each refused row breaks at least one of these.
    void onlyDocumentAddressesOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("document") << "https://docs.example.test/base/Pemto/2018/x.pdf" << true;
        // Host names are case-insensitive, so capitals must not lead to a refusal.
        QTest::newRow("host in capitals") << "https://DOCS.example.test/base/Pemto/x.pdf" << true;
        QTest::newRow("plain http") << "http://docs.example.test/base/Pemto/x.pdf" << false;
        QTest::newRow("other host") << "https://evil.example/base/Pemto/x.pdf" << false;
        // The same host on another port is a different server; comparing host names alone would
        // let it through.
        QTest::newRow("other port") << "https://docs.example.test:8443/base/Pemto/x.pdf" << false;
        QTest::newRow("user info") << "https://a@docs.example.test/base/Pemto/x.pdf" << false;
        QTest::newRow("outside the base") << "https://docs.example.test/other/x.pdf" << false;
        // The text starts with the base path, but resolving the dots leads to /x.pdf outside it. A
        // bare prefix comparison would accept this.
        QTest::newRow("dot segments") << "https://docs.example.test/base/../x.pdf" << false;
        // %2E is an encoded dot, so the segments must be recognised in this spelling as well.
        QTest::newRow("encoded dot segments") << "https://docs.example.test/base/%2E%2E/x.pdf" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
    }
    void onlyDocumentAddressesOpen()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        TestEnv::WriteDocumentBase(QStringLiteral("https://docs.example.test/base"));
        QList<QUrl> opened;
        // Stands in for the system's opener and records the URL, so no browser starts. Returning
        // true reports success, which makes Open() return true for accepted links.
        CUrlOpener::SetHandler([&](const QUrl& url) {
            opened << url;
            return true;
        });
        QCOMPARE(DocumentLinks::Open(link), opens);
        // Checking the return value is not enough: a refused link must not have reached the opener
        // at all.
        QCOMPARE(opened.size(), opens ? 1 : 0);
    }

    // --- p1LcdRi header work

    void lcdRiNewConfig_data()
    {
        // The top byte of the status differs between 0x21 and 0x24, the latter for the humidity
        // model. Choosing Fahrenheit adds 0x100, so 0x24002006 becomes 0x24002106.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<quint32>("status");
        QTest::newRow("p1LcdRi") << "p1LcdRi" << true << 0x21002006u;
        QTest::newRow("p1LcdRiH") << "p1LcdRiH" << true << 0x24002006u;
        QTest::newRow("p1LcdRiE") << "p1LcdRiE" << true << 0x21002006u;
        QTest::newRow("p1LcdRiEL") << "p1LcdRiEL" << true << 0x21002006u;
        QTest::newRow("p1LcdRiC") << "p1LcdRiC" << true << 0x21002006u;
        QTest::newRow("p1LcdRiH in Fahrenheit") << "p1LcdRiH" << false << 0x24002106u;
    }
    // Builds a new record from a block full of 0xFF, so a field that NewConfig leaves unset shows
    // up as ones instead of passing by chance.
    void lcdRiNewConfig()
    {
        QFETCH(QString, name);
        QFETCH(bool, celsius);
        QFETCH(quint32, status);
        AppSettings settings;
        settings.modeCelsius = celsius;
        settings.mktActivationEvergy = 83.1447;
        Cp1LcdRi model(nullptr);
        model.SetSettings(&settings);
        std::memset(model.Pemto.raw, 0xFF, sizeof model.Pemto.raw); // whatever was there before
        model.NewConfig(name);

        const LcdRi& h = model.Pemto;
        QCOMPARE(h.Marker(), quint8(0xAA));
        QCOMPARE(h.DeviceCode(), quint8(18));
        QCOMPARE(h.VersionWord(), quint16(0x0101));
        QCOMPARE(h.CurrentTrip(), quint16(0));
        QCOMPARE(h.MaxTrip(), quint16(0xFFFF));
        QCOMPARE(h.Status(), status);
        QCOMPARE(h.Interval(), 60u);
        // The header holds a 32-bit float, so the double from the settings is narrowed. The f
        // suffix narrows the expected value in the same way.
        QCOMPARE(h.MktActivationEnergy(), 83.1447f);
        // 0xADFF is 44543 records, the capacity used in maxDurationTexts_data().
        QCOMPARE(h.NbRecordsMax(), quint16(0xADFF));
        QCOMPARE(h.SensorType(), quint8(LcdRi::kSensorIntSts40));
        QCOMPARE(h.IntHumSensorType(), quint8(LcdRi::kSensorIntSts40));
        QCOMPARE(h.LcdMenu(), quint16(0x23FF));
        QCOMPARE(h.DeviceName(), name);
        QCOMPARE(h.Serial(), QStringLiteral("00000000"));
        QCOMPARE(h.Description(), QStringLiteral("New file..."));
        QVERIFY(!h.HasPassword());
        QCOMPARE(h.VBatt(), quint16(290));
        // Alarm levels run from the highest to the lowest in hundredths: 3200 is 32.00 C, and 9000
        // is 90.00 % humidity.
        const qint16 temperature[4] = { 3200, 3000, 2000, 1800 };
        const qint16 humidity[4] = { 9000, 8000, 2000, 1000 };
        for (int level = 0; level < 4; ++level) {
            QCOMPARE(h.Channel().Alarm(level), temperature[level]);
            QCOMPARE(h.IntHum().Alarm(level), humidity[level]);
            QCOMPARE(h.Channel().Delay(level), quint16(1));
            QCOMPARE(h.IntHum().TotalDelay(level), quint16(1));
        }
        // Ranges are whole degrees or percent, unlike the alarm levels above, so -40 here means
        // -40 C and not -0.40 C.
        QCOMPARE(h.Channel().RangeMin(), qint16(-40));
        QCOMPARE(h.Channel().RangeMax(), qint16(80));
        QCOMPARE(h.IntHum().RangeMax(), qint16(100));
        QCOMPARE(h.Channel().AlarmConfig(), quint8(0x80));
        QCOMPARE(h.IntHum().AlarmConfig(), quint8(0x80));
        // Everything the defaults do not name starts from zero.
        QCOMPARE(h.ProfileId(), QString());
        QCOMPARE(h.U8<69>(), quint8(0));
        QCOMPARE(h.U32<LcdRi::kStartDelay>(), 0u);
        QCOMPARE(h.Bcd<LcdRi::kStartTime>(), BcdDateTime(0));
    }

    // Covers when PrepareConfig installs the default polynomial and what the calibrated flag says
    // afterwards. The decision depends on the model, the versions and whether the present
    // coefficients are the default ones.
    void defaultPolynomial_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<quint32>("coef0");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<quint32>("expectedCoef0");
        QTest::addColumn<bool>("expectedCalibrated");
        // A first coefficient that differs from the default stands for a logger with a calibration
        // of its own.
        const quint32 own = 0x3FC00000; // 1.5
        const quint32 dflt = kLcdDefaultPolynomialBits[0];
        // p1LcdRi: hardware 1 before firmware 23 needs it, firmware 15 aside.
        QTest::newRow("p1LcdRi 1.10 gets the default") << 18 << 1 << 10 << own << false << false << dflt << true;
        // Raw data mode still installs the default polynomial but leaves the calibrated flag off.
        QTest::newRow("p1LcdRi 1.10 raw data") << 18 << 1 << 10 << own << true << true << dflt << false;
        // Firmware 15 is the exception: its own coefficients stay and the flag is switched on.
        QTest::newRow("p1LcdRi 1.15 keeps its own") << 18 << 1 << 15 << own << false << false << own << true;
        QTest::newRow("p1LcdRi 1.15 raw data") << 18 << 1 << 15 << own << true << true << own << false;
        // From firmware 23 the flag follows the coefficients: holding the default ones means no
        // calibration, so a flag that was set is cleared.
        QTest::newRow("p1LcdRi 1.23 with the default") << 18 << 1 << 23 << dflt << true << false << dflt << false;
        QTest::newRow("p1LcdRi 1.23 with its own") << 18 << 1 << 23 << own << true << false << own << true;
        QTest::newRow("p1LcdRi 5.10 untouched") << 18 << 5 << 10 << own << true << false << own << true;
        // p1Lcd: the little-endian word at 2 below 258.
        QTest::newRow("p1Lcd word 0x0101 gets the default") << 17 << 1 << 1 << own << false << false << dflt << true;
        QTest::newRow("p1Lcd word 0x0101 raw data") << 17 << 1 << 1 << own << true << true << dflt << false;
        // Hardware is the low byte and firmware the high byte of the word, so 4.00 reads as 4 and
        // lies below 258. Hardware 4 alone does not save it from the default.
        QTest::newRow("p1Lcd firmware 0") << 17 << 4 << 0 << own << false << false << dflt << true;
        QTest::newRow("p1Lcd firmware 2 with the default") << 17 << 1 << 2 << dflt << true << false << dflt << false;
        // Firmware 2 with hardware 1 makes the word 2 * 256 + 1 = 513, above the limit, so its own
        // coefficients are kept.
        QTest::newRow("p1Lcd firmware 2 with its own") << 17 << 1 << 2 << own << true << false << own << true;
        // 2.01 gives 256 + 2 = 258, the first word that is not below the limit. The calibrated
        // flag survives here even in raw data mode.
        QTest::newRow("p1Lcd 2.01 keeps") << 17 << 2 << 1 << own << true << true << own << true;
    }
    void defaultPolynomial()
    {
        QFETCH(int, model);
        QFETCH(int, hardware);
        QFETCH(int, firmware);
        QFETCH(quint32, coef0);
        QFETCH(bool, calibrated);
        QFETCH(bool, raw);
        QFETCH(quint32, expectedCoef0);
        QFETCH(bool, expectedCalibrated);
        AppSettings settings;
        settings.rawDataMode = raw;
        // The braces matter: with round brackets this line would declare a function instead of a
        // builder. The cast works because the table uses the model codes 17 and 18 as the enum's
        // values.
        CDataFileBuilder builder { Model(model) };
        builder.SetVersion(quint8(hardware), quint8(firmware));
        // A generic lambda, because the two model classes hold header blocks of different types. A
        // failed check inside it returns from the lambda, not from the test.
        const auto check = [&](auto& m) {
            m.SetSettings(&settings);
            LoadHeader(m, builder);
            // Set after LoadHeader(), which would otherwise overwrite the coefficient and the
            // flag.
            m.Pemto.SetCalibCoef(0, FloatOf(coef0));
            m.Pemto.Channel().SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, calibrated);
            LoggerEntry entry;
            m.PrepareConfig(entry);
            const quint8 status = m.Pemto.Channel().AlarmStatus();
            QCOMPARE(m.Pemto.CalibCoefBits(0), expectedCoef0);
            QCOMPARE(bool(status & ChannelConfigBlock::kStatusCalibrated), expectedCalibrated);
            QCOMPARE(bool(status & ChannelConfigBlock::kStatusRawData), raw);
            // If the default was installed, the whole set of seven coefficients must be in place;
            // a mix of old and default ones would be a wrong curve.
            if (coef0 != expectedCoef0) {
                for (int i = 0; i < 7; ++i)
                    QCOMPARE(m.Pemto.CalibCoefBits(i), kLcdDefaultPolynomialBits[i]);
            }
        };
        if (model == 18) {
            Cp1LcdRi m(nullptr);
            check(m);
        } else {
            Cp1Lcd m(nullptr);
            check(m);
        }
    }

    // Starts from a header with the traces of a finished trip and checks that preparing it clears
    // them and copies the settings in. A second and third pass on the same header cover a newer
    // version and a changed setting.
    void lcdRiPrepareConfigResetsAndCopies()
    {
        AppSettings settings;
        settings.modeCelsius = false;
        // Index 7 and decimal index 5 have no character of their own, so the header should receive
        // the fallbacks, a semicolon and a point.
        settings.csvSepIndex = 7;
        settings.csvDecIndex = 5;
        settings.language = 2;
        // The header field is one byte wide: of 0x105 just the low byte 0x05 arrives.
        settings.startButtonDelay = 0x105;
        settings.mktActivationEvergy = 90.5;
        settings.loggerStatus = 0x02;
        Cp1LcdRi model(nullptr);
        model.SetSettings(&settings);
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
        // The low byte 0xC1 and the 0xFF in the third byte are left over from a trip; the top byte
        // 0x24 selects the humidity model's channels.
        builder.SetStatus(0x00FF00C1u | 0x24000000u);
        LoadHeader(model, builder);
        // A reference to the model's own block, so the fields set below are what PrepareConfig
        // works on and its changes are visible here.
        LcdRi& h = model.Pemto;
        h.SetNbRecords(500);
        h.SetNbBookmarks(3);
        h.Channel().SetAlarmStatus(0x0F);
        h.Channel().SetAvgValue(2100);
        h.IntHum().SetAlarmStatus(0x0F);
        h.IntHum().SetMaxValue(5000);
        h.SetStatus2(0x18);
        // The size of the PDF template is held by the model, and preparation copies it into the
        // header as the file size.
        model.pdfTemplateSize = 12345;
        LoggerEntry entry;
        entry.m_deviceName = QStringLiteral("p1LcdRiH");
        model.PrepareConfig(entry);

        QCOMPARE(h.StatusByte(0), quint8(0x20));      // ready; recording, stopped, in delay cleared
        QCOMPARE(h.StatusByte(1), quint8(0x01));      // Fahrenheit
        QCOMPARE(h.StatusByte(2), quint8(0x00));      // start and stop causes cleared
        QCOMPARE(h.NbRecords(), quint16(0));
        QCOMPARE(h.NbBookmarks(), quint8(0));
        QCOMPARE(h.Channel().AlarmStatus() & 0x0F, 0);
        // The firmware starts from the range: the maximum from its lower end, the minimum from
        // its upper end, as whole numbers.
        QCOMPARE(h.Channel().MaxValue(), qint16(-40));
        QCOMPARE(h.Channel().MinValue(), qint16(80));
        QCOMPARE(h.Channel().AvgValue(), qint16(0));
        QCOMPARE(h.IntHum().AlarmStatus() & 0x0F, 0);
        QCOMPARE(h.IntHum().MaxValue(), qint16(0));
        QCOMPARE(h.PdfFileSize(), 12345u);
        QCOMPARE(h.SeparatorChar(), ';');
        QCOMPARE(h.DecimalChar(), '.');
        QCOMPARE(h.MktActivationEnergy(), 90.5f);
        QCOMPARE(h.Language(), quint8(2));
        QCOMPARE(h.StartButtonDelay(), quint8(5));
        QCOMPARE(h.Config308(), quint16(3600));
        QCOMPARE(h.IntLight().RangeMin(), qint16(0));
        QCOMPARE(h.IntLight().RangeMax(), qint16(240));
        // Hardware 5: no alarm beep, bit 3 cleared.
        QCOMPARE(h.Status2() & 0x18, 0u);

        // The interval-like value 3600 seen above must not be written on each pass: 100 stays
        // after the next preparation.
        h.SetConfig308(100);
        // With version 6.03 and loggerStatus 0x02, preparation turns bit 3 off and bit 4 on, so
        // 0x08 becomes 0x10. On hardware 5 both bits ended up cleared.
        h.SetHardwareVersion(6);
        h.SetFirmwareVersion(3);
        h.SetStatus2(0x08);
        model.PrepareConfig(entry);
        QCOMPARE(h.Config308(), quint16(100));
        QCOMPARE(h.Status2() & 0x18, 0x10u);
        // With the setting off, both bits are cleared on the newer hardware too.
        settings.loggerStatus = 0;
        h.SetStatus2(0x18);
        model.PrepareConfig(entry);
        QCOMPARE(h.Status2() & 0x18, 0u);
    }

    // The display is forced on by the setting or by the record's name. The matching is
    // case-sensitive, so p1LcdRie does not count as the E model.
    void lcdRiDisplayForcedOn_data()
    {
        QTest::addColumn<QString>("recordName");
        QTest::addColumn<bool>("forceFlag");
        QTest::addColumn<bool>("forced");
        QTest::newRow("plain") << "p1LcdRi" << false << false;
        QTest::newRow("plain, flag on") << "p1LcdRi" << true << true;
        for (const char* name : { "p1LcdRiE", "Vintor-RET", "xT1", "p1LcdRiC", "nanoTB", "Vintor-D" })
            QTest::newRow(name) << QString::fromLatin1(name) << false << true;
        QTest::newRow("lower-case ending") << "p1LcdRie" << false << false;
    }
    void lcdRiDisplayForcedOn()
    {
        QFETCH(QString, recordName);
        QFETCH(bool, forceFlag);
        QFETCH(bool, forced);
        AppSettings settings;
        settings.forceLcdOn = forceFlag;
        Cp1LcdRi model(nullptr);
        model.SetSettings(&settings);
        LoadHeader(model, CDataFileBuilder(Model::P1LcdRi));
        // The bit starts out set, so the rows expecting false prove that preparation clears it
        // rather than merely leaving it off.
        model.Pemto.SetStatusBit(LcdRi::kStatusForceLcdOn, true);
        LoggerEntry entry;
        // The name is given through the record entry and not written into the header;
        // PrepareConfig takes its decision from the entry.
        entry.m_deviceName = recordName;
        model.PrepareConfig(entry);
        QCOMPARE(model.Pemto.StatusBit(LcdRi::kStatusForceLcdOn), forced);
    }

    void prepareConfigRecordsTheUser()
    {
        // A fixed clock makes the configuration date predictable.
        CClock::SetNow(QDateTime(QDate(2026, 2, 14), QTime(9, 0)));
        // The initials have 17 characters, more than the field keeps, so the cut to ten can be
        // checked below.
        CLoggerModel::SetUserInitialsSource([] { return QStringLiteral("J.Abcdefghijklmno"); });
        AppSettings settings;
        Cp1LcdRi lcdRi(nullptr);
        Cp1Lcd lcd(nullptr);
        lcdRi.SetSettings(&settings);
        lcd.SetSettings(&settings);
        LoadHeader(lcdRi, CDataFileBuilder(Model::P1LcdRi));
        LoadHeader(lcd, CDataFileBuilder(Model::P1Lcd));
        lcdRi.Pemto.SetName1(QStringLiteral("before"));
        lcd.Pemto.SetName1(QStringLiteral("before"));
        LoggerEntry entry;

        // User administration off: the previous bytes stay.
        lcdRi.PrepareConfig(entry);
        lcd.PrepareConfig(entry);
        QCOMPARE(lcdRi.Pemto.Name1(), QStringLiteral("before"));
        QVERIFY(!lcd.Pemto.ConfigDate().isValid());

        // With user administration on, both models must store the initials and the date, replacing
        // the earlier name.
        settings.modeUAEnable = 1;
        lcdRi.PrepareConfig(entry);
        lcd.PrepareConfig(entry);
        QCOMPARE(lcdRi.Pemto.Name1(), QStringLiteral("J.Abcdefgh"));
        QCOMPARE(lcd.Pemto.Name1(), QStringLiteral("J.Abcdefgh"));
        QCOMPARE(lcdRi.Pemto.ConfigDate(), QDate(2026, 2, 14));
        QCOMPARE(lcd.Pemto.ConfigDate(), QDate(2026, 2, 14));
        // The byte after the ten characters must be zero, so the name ends there and does not run
        // into what follows.
        QCOMPARE(lcdRi.Pemto.U8<LcdRi::kName1 + 10>(), quint8(0));
    }

    // Setting the flags to all ones first shows which bits are cleared and which survive.
    void lcdRiClearCalibration()
    {
        Cp1LcdRi model(nullptr);
        LoadHeader(model, CDataFileBuilder(Model::P1LcdRi, QStringLiteral("p1LcdRiH")));
        LcdRi& h = model.Pemto;
        h.Channel().SetAlarmConfig(0xFF);
        h.Channel().SetAlarmStatus(0xFF);
        h.IntHum().SetAlarmConfig(0xFF);
        h.IntHum().SetAlarmStatus(0xFF);
        for (int i = 0; i < 7; ++i)
            h.SetCalibCoef(i, 1.0f + i);
        h.SetIntHumCalibCoef(0, 2.0f);
        h.SetIntHumCalibCoef(1, 3.0f);
        model.ClearCalibration();
        // Size code and "in use" go; the user-offset and statement bits stay.
        QCOMPARE(h.Channel().AlarmConfig(), quint8(0xBF));
        // From 0xFF to 0x4F the bits 0x80, 0x20 and 0x10 go; the alarm bits in the low half stay.
        QCOMPARE(h.Channel().AlarmStatus(), quint8(0x4F));
        QCOMPARE(h.IntHum().AlarmConfig(), quint8(0xFF));
        // For humidity just 0x80 is cleared in the status, and its configuration byte above is
        // left whole, unlike the temperature channel's, which loses 0x40.
        QCOMPARE(h.IntHum().AlarmStatus(), quint8(0x7F));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(h.CalibCoef(i), 0.0f);
        QCOMPARE(h.IntHumCalibCoef(0), 0.0f);
        QCOMPARE(h.IntHumCalibCoef(1), 0.0f);
    }

    // The trip number follows a bar at the end of the description. Whatever stands from the first
    // bar on is replaced, so the number does not pile up from trip to trip.
    void lcdRiAppendDescription_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("stored");
        QTest::newRow("no bar") << "Fridge 3" << "Fridge 3|0042" << "Fridge 3|0042";
        QTest::newRow("earlier number") << "Fridge 3|0041" << "Fridge 3|0042" << "Fridge 3|0042";
        // The cut is at the first bar, not the last: "A|B|C" keeps just the A.
        QTest::newRow("several bars") << "A|B|C" << "A|0042" << "A|0042";
        QTest::newRow("empty") << "" << "|0042" << "|0042";
        // 31 characters plus "|0042" make 36. The entry keeps them all, but the header field takes
        // 32, which leaves the bar and loses the number.
        QTest::newRow("cut to the field") << "0123456789012345678901234567890" << "0123456789012345678901234567890|0042"
                                          << "0123456789012345678901234567890|";
    }
    // The method changes two places, the entry's description and the header's, and they may differ
    // when the field is too short.
    void lcdRiAppendDescription()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, stored);
        Cp1LcdRi model(nullptr);
        LoadHeader(model, CDataFileBuilder(Model::P1LcdRi));
        LoggerEntry entry;
        entry.m_description = before;
        model.AppendDescription(entry, QStringLiteral("0042"));
        QCOMPARE(entry.m_description, after);
        QCOMPARE(model.Pemto.Description(), stored);
    }

    // The stop delay counts stored values, not seconds: seconds / interval * values per interval.
    // 437400 / 600 is 729 for temperature alone.
    void tripDurations_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<quint32>("byte11");
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<quint32>("stopDelay");
        QTest::addColumn<QString>("text");
        const QString trip = QStringLiteral("005d 01h30m00s");
        // Humidity recording stores two values per interval, so 729 becomes 1458.
        QTest::newRow("p1LcdRi humidity, 600 s") << 18 << 0x24u << 600u << qint64(437400) << 1458u << trip;
        QTest::newRow("p1LcdRi temperature, 600 s") << 18 << 0x21u << 600u << qint64(437400) << 729u << trip;
        // With light as well there are three values per interval: 86400 / 60 * 3 = 4320.
        QTest::newRow("p1LcdRi humidity and light")
            << 18 << 0x0Cu << 60u << qint64(86400) << 4320u << "001d 00h00m00s";
        QTest::newRow("p1Lcd, 600 s") << 17 << 0x21u << 600u << qint64(437400) << 729u << trip;
        // An interval of 0 allows no division, so both the stop delay and the text must stay as
        // they were.
        QTest::newRow("p1Lcd, interval 0 keeps") << 17 << 0x21u << 0u << qint64(437400) << 77u << "kept";
        QTest::newRow("p1LcdRi, interval 0 keeps") << 18 << 0x24u << 0u << qint64(437400) << 77u << "kept";
    }
    void tripDurations()
    {
        QFETCH(int, model);
        QFETCH(quint32, byte11);
        QFETCH(quint32, interval);
        QFETCH(qint64, seconds);
        QFETCH(quint32, stopDelay);
        QFETCH(QString, text);
        AppSettings settings;
        settings.language = 3;
        const auto check = [&](auto& m) {
            m.SetSettings(&settings);
            m.Pemto.SetStatus(byte11 << 24);
            m.Pemto.SetInterval(interval);
            // 77 and "kept" are marker values that show whether SetTripDuration() touched the
            // header and the text.
            m.Pemto.SetStopDelay(77);
            m.m_tripDurationText = QStringLiteral("kept");
            m.SetTripDuration(seconds);
            QCOMPARE(m.Pemto.StopDelay(), stopDelay);
            QCOMPARE(m.m_tripDurationText, text);
        };
        if (model == 18) {
            Cp1LcdRi m(nullptr);
            check(m);
        } else {
            Cp1Lcd m(nullptr);
            check(m);
        }
    }

    // The temperature range follows from the name, but just when a suitable channel and sensor are
    // present. The humidity maximum of 7 is a marker that stays unless humidity is recorded.
    void lcdRiMeasuringRange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("byte11");
        QTest::addColumn<int>("sensors");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("humHigh");
        QTest::newRow("p1LcdRi") << "p1LcdRi" << 0x21u << 0x04 << -40 << 80 << 7;
        QTest::newRow("EL") << "p1LcdRiEL" << 0x01u << 0 << -90 << 40 << 7;
        // EC gets the general range of -40 to 80 here, although the alarm editor treats it like
        // EL; see lcdRiEditorRanges_data().
        QTest::newRow("EC has no row") << "p1LcdRiEC" << 0x01u << 0 << -40 << 80 << 7;
        QTest::newRow("C") << "p1LcdRiC" << 0x01u << 0 << -200 << 130 << 7;
        QTest::newRow("Vintor-D") << "Vintor-D" << 0x01u << 0 << -200 << 130 << 7;
        QTest::newRow("nano KB") << "nano KB" << 0x01u << 0 << -200 << 200 << 7;
        QTest::newRow("E") << "p1LcdRiE" << 0x01u << 0 << -40 << 130 << 7;
        QTest::newRow("RE") << "Vintor-RE" << 0x01u << 0 << -40 << 130 << 7;
        QTest::newRow("TE") << "p1LcdTE" << 0x01u << 0 << -40 << 130 << 7;
        // The external channel, 0x02, needs the sensor bit 0x40 to count; the name then decides
        // the range as usual.
        QTest::newRow("external STS40 probe") << "p1LcdRiEL" << 0x02u << 0x40 << -90 << 40 << 7;
        // With the humidity channel the name is ignored: EL gets -40 to 80 instead of -90 to 40,
        // and the humidity maximum becomes 100.
        QTest::newRow("humidity only") << "p1LcdRiEL" << 0x04u << 0 << -40 << 80 << 100;
        // The external channel without a sensor bit changes nothing, so the markers 11 and 22
        // remain.
        QTest::newRow("no sensor keeps") << "p1LcdRiEL" << 0x02u << 0 << 11 << 22 << 7;
    }
    void lcdRiMeasuringRange()
    {
        QFETCH(QString, name);
        QFETCH(quint32, byte11);
        QFETCH(int, sensors);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, humHigh);
        Cp1LcdRi model(nullptr);
        model.Pemto.SetDeviceName(name);
        model.Pemto.SetStatus(byte11 << 24);
        model.Pemto.SetSensorType(quint8(sensors));
        // Values that no model has as its range, so an untouched header can be recognised.
        model.Pemto.Channel().SetRangeMin(11);
        model.Pemto.Channel().SetRangeMax(22);
        model.Pemto.IntHum().SetRangeMax(7);
        model.ApplyMeasuringRange();
        QCOMPARE(int(model.Pemto.Channel().RangeMin()), low);
        QCOMPARE(int(model.Pemto.Channel().RangeMax()), high);
        QCOMPARE(int(model.Pemto.IntHum().RangeMax()), humHigh);
    }

    // Limits for editing alarm levels, in the unit shown. They are a separate rule from the
    // measuring range: EC is narrowed to -90 to 40 here.
    void lcdRiEditorRanges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("EC") << "p1LcdRiEC" << true << -90.0 << 40.0;
        QTest::newRow("EL F") << "p1LcdRiEL" << false << -130.0 << 104.0;
        // -200 C and 130 C become -200 * 9 / 5 + 32 = -328 F and 130 * 9 / 5 + 32 = 266 F.
        QTest::newRow("C F") << "p1LcdRiC" << false << -328.0 << 266.0;
        QTest::newRow("nano KC F") << "nano KC" << false << -328.0 << 392.0;
        QTest::newRow("E") << "p1LcdRiE" << true << -40.0 << 130.0;
        QTest::newRow("E F") << "p1LcdRiE" << false << -40.0 << 266.0;
        // The RE model measures up to 130 C, but its alarm levels can be set just up to 80.
        QTest::newRow("RE edits -40 to 80") << "Vintor-RE" << true << -40.0 << 80.0;
        QTest::newRow("plain F") << "p1LcdRi" << false << -40.0 << 176.0;
    }
    void lcdRiEditorRanges()
    {
        QFETCH(QString, name);
        QFETCH(bool, celsius);
        QFETCH(double, low);
        QFETCH(double, high);
        QCOMPARE(Cp1LcdRi::AlarmEditorRange(name, celsius), (LevelRange { low, high }));
    }

    // The link depends on the name, the code in the serial number and the statement flag. A high
    // enough code leads to a statement of its own in a year folder; lower ones share a general
    // file.
    void lcdRiCalCertLinks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("text");
        const QString soa = QStringLiteral("Statement of Accuracy");
        const QString report = QStringLiteral("Calibration Report");
        QTest::newRow("A5: own statement of 2020")
            << "p1LcdRi" << "00A50001" << true
            << QStringList { "Pemto", "2020", "PemtoStatementOfAccuracy_00A50001.pdf" } << soa;
        QTest::newRow("84: general statement")
            << "p1LcdRi" << "00840001" << true
            << QStringList { "Pemto", "calCert", "PemtoStatementOfAccuracy_p1LcdRi.pdf" } << soa;
        // The limit is decimal 136, which is 0x88, the code in this serial number.
        QTest::newRow("H from 136")
            << "p1LcdRiH" << "00880001" << true
            << QStringList { "Pemto", "2018", "PemtoStatementOfAccuracy_00880001.pdf" } << soa;
        // 131 is 0x83, so this is the first E code with its own statement; 0x82 in the next row is
        // one below and gets the general file.
        QTest::newRow("E from 131")
            << "p1LcdRiE" << "00830001" << true
            << QStringList { "Pemto", "2018", "PemtoStatementOfAccuracy_00830001.pdf" } << soa;
        QTest::newRow("E below 131")
            << "p1LcdRiE" << "00820001" << true
            << QStringList { "Pemto", "calCert", "PemtoStatementOfAccuracy_p1LcdRi.pdf" } << soa;
        QTest::newRow("nano KB")
            << "nano KB" << "00840001" << true
            << QStringList { "Pemto", "calCert", "PemtoStatementOfAccuracyNanoK1.pdf" } << soa;
        // For this model the flag is not enough: it falls back to the calibration report even with
        // a code that earns p1LcdRi a statement.
        QTest::newRow("p1LcdRiC has no statement")
            << "p1LcdRiC" << "00A50001" << true
            << QStringList { "Pemto", "calCert", "CalCert_00A50001_Latest.pdf" } << report;
        QTest::newRow("no statement asked")
            << "p1LcdRi" << "00A50001" << false
            << QStringList { "Pemto", "calCert", "CalCert_00A50001_Latest.pdf" } << report;
    }
    void lcdRiCalCertLinks()
    {
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(bool, statement);
        QFETCH(QStringList, path);
        QFETCH(QString, text);
        Cp1LcdRi model(nullptr);
        model.Pemto.SetSerial(serial);
        model.Pemto.Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement, statement);
        // Compares path segments and link text together; no document base is needed because no URL
        // is built.
        QCOMPARE(model.CalCertLink(name), (DocumentLink { path, text }));
    }

    void lcdRiSensorText()
    {
        Cp1LcdRi model(nullptr);
        model.Pemto.SetDeviceName(QStringLiteral("p1LcdRiH"));
        // 0x4C has three sensor bits set but yields four lines, as the SHT40 reports both
        // temperature and humidity.
        model.Pemto.SetSensorType(0x4C);
        QCOMPARE(model.GetSensorText(),
                 QString::fromUtf8("p1LcdRiH"
                                   "\r\nTemperature Int.:\tSTS40 - Accuracy:\u00b10.2\u00b0C\tRange:-40 +80\u00b0C"
                                   "\r\nTemperature Ext.:\tSTS40 - Accuracy:\u00b10.2\u00b0C\tRange:-40 +130\u00b0C"
                                   "\r\nTemperature Int.:\tSHT40 - Accuracy:\u00b10.2\u00b0C\t\tRange:-40 +80\u00b0C"
                                   "\r\nHumidity Int.:\tSHT40 - Accuracy:\u00b11.8%R.H.\tRange:0 +100%"));
        // 0x13 again has three bits set, and here they give one line each, the RTD last.
        model.Pemto.SetSensorType(0x13);
        QCOMPARE(model.GetSensorText().count(QStringLiteral("\r\n")), 3);
        QVERIFY(model.GetSensorText().endsWith(QString::fromUtf8("RTD - Accuracy:\u00b10.5\u00b0C\tRange:-200 +200\u00b0C")));
    }

    // --- p1Lcd header work

    void lcdNewConfig()
    {
        // Unlike the other model, NewConfig() takes no name here: the record is named p1LcdKi. The
        // expected status contains 0x100 because Fahrenheit is chosen.
        AppSettings settings;
        settings.modeCelsius = false;
        Cp1Lcd model(nullptr);
        model.SetSettings(&settings);
        // Filled with ones beforehand, so the fields expected as zero at the end prove that the
        // block is cleared.
        std::memset(model.Pemto.raw, 0xFF, sizeof model.Pemto.raw);
        model.NewConfig();
        const Lcd& h = model.Pemto;
        QCOMPARE(h.Marker(), quint8(0xAA));
        QCOMPARE(h.DeviceCode(), quint8(17));
        QCOMPARE(h.VersionWord(), quint16(0x0101));
        QCOMPARE(h.MaxTrip(), quint16(1));
        QCOMPARE(h.Status(), 0x21002106u);
        // 20216 records is the capacity behind the 14-day text in maxDurationTexts_data().
        QCOMPARE(h.NbRecordsMax(), quint16(20216));
        QCOMPARE(h.Config68(), 1u);
        QCOMPARE(h.DeviceName(), QStringLiteral("p1LcdKi"));
        QCOMPARE(h.Serial(), QStringLiteral("00000000"));
        QCOMPARE(h.Description(), QStringLiteral("New file..."));
        QCOMPARE(h.Channel().Alarm(ChannelConfigBlock::HH), qint16(3200));
        QCOMPARE(h.Channel().Alarm(ChannelConfigBlock::LL), qint16(1800));
        QCOMPARE(h.Channel().TotalDelay(ChannelConfigBlock::LL), quint16(1));
        QCOMPARE(h.Channel().AlarmConfig(), quint8(0x80));
        QCOMPARE(h.VBatt(), quint16(290));
        QCOMPARE(h.LcdMenu(), quint16(0));
        QCOMPARE(h.Status2(), 0u);
    }

    // Runs one header through two preparations: the first clears the old trip and copies the
    // settings, the second shows that a forced display is also taken back.
    void lcdPrepareConfig()
    {
        AppSettings settings;
        settings.forceLcdOn = true;
        settings.csvSepIndex = 0;
        settings.csvDecIndex = 1;
        Cp1Lcd model(nullptr);
        model.SetSettings(&settings);
        LoadHeader(model, CDataFileBuilder(Model::P1Lcd));
        Lcd& h = model.Pemto;
        h.Channel().SetMinValue(8100);
        h.Channel().SetAlarmStatus(0x0F);
        h.SetConfig308(9);
        h.SetNbRecords(12);
        model.pdfTemplateSize = 777;
        LoggerEntry entry;
        model.PrepareConfig(entry);
        QCOMPARE(h.StatusByte(0), quint8(0x20));
        QVERIFY(h.StatusBit(Lcd::kStatusForceLcdOn));
        // This model resets the minimum to 0, where lcdRiPrepareConfigResetsAndCopies() expects
        // the upper end of the range.
        QCOMPARE(h.Channel().MinValue(), qint16(0));
        QCOMPARE(h.Channel().AlarmStatus() & 0x0F, 0);
        QCOMPARE(h.NbRecords(), quint16(0));
        QCOMPARE(h.PdfFileSize(), 777u);
        QCOMPARE(h.SeparatorChar(), '\t');
        QCOMPARE(h.DecimalChar(), ',');
        // The earlier 9 is reset to 0 here; the field is one byte in this header and two in the
        // other model's.
        QCOMPARE(h.Config308(), quint8(0));
        settings.forceLcdOn = false;
        model.PrepareConfig(entry);
        QVERIFY(!h.StatusBit(Lcd::kStatusForceLcdOn));
    }

    // Starts from all flags set and the default polynomial, so cleared bits and coefficients stand
    // out. The expected masks match those of the other model's temperature channel.
    void lcdClearCalibration()
    {
        Cp1Lcd model(nullptr);
        model.Pemto.Channel().SetAlarmConfig(0xFF);
        model.Pemto.Channel().SetAlarmStatus(0xFF);
        model.Pemto.SetCalibCoefBits(kLcdDefaultPolynomialBits);
        model.ClearCalibration();
        QCOMPARE(model.Pemto.Channel().AlarmConfig(), quint8(0xBF));
        QCOMPARE(model.Pemto.Channel().AlarmStatus(), quint8(0x4F));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(model.Pemto.CalibCoefBits(i), 0u);
    }

    // Names containing LcdC, and VintorC, mark the cryogenic variant, which lowers the bottom
    // limit from -40 to -100. The upper limit stays 80 C, or 176 F.
    void lcdRanges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("low");
        QTest::addColumn<double>("editorLow");
        QTest::addColumn<double>("editorHigh");
        QTest::newRow("p1Lcd") << "p1Lcd" << true << -40 << -40.0 << 80.0;
        QTest::newRow("p1Lcd F") << "p1Lcd" << false << -40 << -40.0 << 176.0;
        QTest::newRow("cryogenic") << "p1LcdC" << true << -100 << -100.0 << 80.0;
        // -100 * 9 / 5 + 32 = -148 F for the editor, while the header column low stays in whole
        // degrees Celsius.
        QTest::newRow("cryogenic F") << "VintorC" << false << -100 << -148.0 << 176.0;
        QTest::newRow("LcdC anywhere") << "xLcdCy" << true << -100 << -100.0 << 80.0;
        QTest::newRow("lower-case is no variant") << "p1lcdc" << true << -40 << -40.0 << 80.0;
    }
    void lcdRanges()
    {
        QFETCH(QString, name);
        QFETCH(bool, celsius);
        QFETCH(int, low);
        QFETCH(double, editorLow);
        QFETCH(double, editorHigh);
        Cp1Lcd model(nullptr);
        model.Pemto.SetDeviceName(name);
        // ApplyMeasuringRange() acts on the internal temperature channel, so its status bit must
        // be set first.
        model.Pemto.SetStatus(Lcd::kStatusIntTemp);
        model.ApplyMeasuringRange();
        QCOMPARE(int(model.Pemto.Channel().RangeMin()), low);
        QCOMPARE(int(model.Pemto.Channel().RangeMax()), 80);
        QCOMPARE(model.AlarmEditorRange(celsius), (LevelRange { editorLow, editorHigh }));
        // Without the internal channel the range stays as the header has it.
        model.Pemto.SetStatus(0);
        // 5 is a marker: had the method written a range, it would read -40 or -100.
        model.Pemto.Channel().SetRangeMin(5);
        model.ApplyMeasuringRange();
        QCOMPARE(int(model.Pemto.Channel().RangeMin()), 5);
    }

    // An own statement needs a matching name, the capital letters LS and a code of at least 0x87;
    // the other rows with the flag set share the general file.
    void lcdLinks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("text");
        const QString soa = QStringLiteral("Statement of Accuracy");
        const QStringList general { "Pemto", "calCert", "PemtoStatementOfAccuracy_p1Lcd.pdf" };
        QTest::newRow("LS87: own statement of 2018")
            << "p1Lcd" << "LS870001" << true
            << QStringList { "Pemto", "2018", "PemtoStatementOfAccuracy_LS870001.pdf" } << soa;
        QTest::newRow("LS86: general") << "p1Lcd" << "LS860001" << true << general << soa;
        // 0x9A has the high digit 9, so the year folder is 2019.
        QTest::newRow("Vintor LS9A: 2019")
            << "Vintor" << "LS9A0001" << true
            << QStringList { "Pemto", "2019", "PemtoStatementOfAccuracy_LS9A0001.pdf" } << soa;
        // The serial number would qualify, but p1LcdC is not among the names with statements of
        // their own.
        QTest::newRow("other name") << "p1LcdC" << "LS870001" << true << general << soa;
        QTest::newRow("not LS") << "p1LcdKi" << "ls870001" << true << general << soa;
        QTest::newRow("report")
            << "p1Lcd" << "LS870001" << false
            << QStringList { "Pemto", "calCert", "CalCert_LS870001_Latest.pdf" } << "Calibration Report";
    }
    void lcdLinks()
    {
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(bool, statement);
        QFETCH(QStringList, path);
        QFETCH(QString, text);
        Cp1Lcd model(nullptr);
        model.Pemto.SetDeviceName(name);
        model.Pemto.SetSerial(serial);
        model.Pemto.Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement, statement);
        QCOMPARE(model.CalCertLink(), (DocumentLink { path, text }));
        // The path runs Pemto, year, file name, so index 1 is the year folder. It must agree with
        // the rule tested in serialRules().
        QCOMPARE(model.QualityReportLink().path.at(1),
                 QString::number(DocumentLinks::QualityReportYear(serial)));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class lives in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConfigConversions)
#include "tst_configconversions.moc"
