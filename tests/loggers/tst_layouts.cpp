/*
 * Checks the byte layouts of the logger header blocks, the codecs for the dates and durations in
 * them, the rules derived from them, and the reading of a configuration file into such a block.
 * Most layout tests hand lists of fields to shared helpers. A helper fills raw with a sentinel
 * byte, writes through a setter, inspects raw directly and then reads back through the getter, so
 * a setter and a getter that agree on a wrong offset still fail. The date tests rely on the
 * process running in Europe/Zurich time.
 */
#include "loggers/headers/cbcddatetime.h"
#include "loggers/headers/cp2configfile.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "loggers/headers/modelnames.h"
#include "loggers/headers/p1lcdconfigblock.h"
#include "loggers/headers/p1lcdriconfigblock.h"
#include "loggers/headers/p1riconfigblock.h"
#include "loggers/headers/tuvoconfigblock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Differs from 0, from 0xFF and from the pattern bytes 1 to 8, so a byte that was cleared, erased
// or written by mistake can be told from one left alone.
constexpr quint8 kSentinel = 0xEE;

// Eight bytes as written in a header, byte 0 first, to the 64-bit in-memory form.
quint64 FromBytes(const QByteArray& hex)
{
    // The text has to give at least eight bytes, because the size is not checked before eight are
    // read. Byte 0 lands in the lowest bits on any host: "2400050314020907" becomes
    // 0x0709021403050024.
    const QByteArray b = QByteArray::fromHex(hex);
    return qFromLittleEndian<quint64>(b.constData());
}

// One field of a layout: where it lies, how wide it is, and how the accessors reach it. The
// setter receives the raw little-endian bit pattern, the getter returns it.
template <typename B>
struct Field
{
    // Only the pointer is kept, so the text has to outlive the list, as a string literal does.
    const char* name;
    int offset;
    int width;
    // Both functions carry the value as quint64, so fields of different C++ types fit in one
    // vector and one helper can check them all.
    std::function<void(B&, quint64)> set;
    std::function<quint64(const B&)> get;
};

// Copies the bits instead of converting the number, which is what a float field needs: a cast
// would turn the pattern 0x04030201 into a float of that size with quite different bytes. On a
// little-endian host the first bytes of v are its low ones. T may not be wider than eight bytes,
// or the copy would read past v.
template <typename T>
T FromBits(quint64 v)
{
    T t;
    std::memcpy(&t, &v, sizeof t);
    return t;
}
// Starting from zero leaves the bytes above T at zero, just as CheckFields masks its value.
// Without that the comparison of a two-byte field would depend on leftover bytes.
template <typename T>
quint64 ToBits(T t)
{
    quint64 v = 0;
    std::memcpy(&v, &t, sizeof t);
    return v;
}

// setCall and getCall are pasted in as expressions. They use the names b and x that the lambdas
// provide, and the type B has to be in scope where the macro stands. T should be as wide as the
// field, since it decides how many bytes of the pattern reach the setter.
#define FIELD(name, off, width, T, setCall, getCall)                                   \
    Field<B> { name, off, width, [](B& b, quint64 v) { const T x = FromBits<T>(v); setCall; }, \
               [](const B& b) { return ToBits<T>(getCall); } }

// Writes a distinct byte pattern through each setter and checks that exactly the field's bytes,
// little-endian, changed, and that the getter reads the value back.
template <typename B>
void CheckFields(const std::vector<Field<B>>& fields)
{
    // A failing QVERIFY2 returns from this helper only, which is why the helper is void. The first
    // bad byte ends the list, but the calling test goes on with its remaining checks.
    for (const Field<B>& f : fields) {
        B block;
        std::memset(block.raw, kSentinel, sizeof block.raw);
        const quint64 pattern = 0x0807060504030201ull;
        // Shifting a 64-bit value by 64 is undefined, so width 8 takes the pattern whole. Width 2
        // gives 0x0201, stored as 01 then 02, and that is the i - offset + 1 expected below.
        const quint64 value = f.width == 8 ? pattern : pattern & ((1ull << (8 * f.width)) - 1);
        f.set(block, value);
        // Looks at the whole block and not just at the neighbours, so a stray write shows wherever
        // it lands.
        for (int i = 0; i < int(sizeof block.raw); ++i) {
            const bool inside = i >= f.offset && i < f.offset + f.width;
            const quint8 expected = inside ? quint8(i - f.offset + 1) : kSentinel;
            QVERIFY2(block.raw[i] == expected,
                     qPrintable(QStringLiteral("%1: byte %2 is %3, expected %4")
                                    .arg(QLatin1String(f.name)).arg(i).arg(block.raw[i]).arg(expected)));
        }
        QVERIFY2(f.get(block) == value, f.name);
    }
}

// Fields every p1 and Tuvo header shares (bytes 0-67 and the channel block at 72); the clock
// times of the configured start and stop are checked per model, since Tuvo drops their seconds.
template <typename B>
std::vector<Field<B>> HeadFields()
{
    // Of each array of four only the first and last entries are listed. Together they prove start
    // and spacing: the alarms begin at 86, and 86 + 3 * 2 = 92. Bytes 68 to 71 are absent because
    // each model uses them in its own way. The channel block fills bytes 72 to 119, and the same
    // shape returns at other offsets for second channels.
    return {
        FIELD("marker", 0, 1, quint8, b.SetMarker(x), b.Marker()),
        FIELD("deviceCode", 1, 1, quint8, b.SetDeviceCode(x), b.DeviceCode()),
        FIELD("hardwareVersion", 2, 1, quint8, b.SetHardwareVersion(x), b.HardwareVersion()),
        FIELD("firmwareVersion", 3, 1, quint8, b.SetFirmwareVersion(x), b.FirmwareVersion()),
        FIELD("currentTrip", 4, 2, quint16, b.SetCurrentTrip(x), b.CurrentTrip()),
        FIELD("maxTrip", 6, 2, quint16, b.SetMaxTrip(x), b.MaxTrip()),
        FIELD("status", 8, 4, quint32, b.SetStatus(x), b.Status()),
        FIELD("interval", 12, 4, quint32, b.SetInterval(x), b.Interval()),
        FIELD("startDelay", 16, 4, quint32, b.SetStartDelay(x), b.StartDelay()),
        FIELD("stopDelay", 20, 4, quint32, b.SetStopDelay(x), b.StopDelay()),
        FIELD("mktActivationEnergy", 40, 4, float, b.SetMktActivationEnergy(x), b.MktActivationEnergy()),
        FIELD("startTempDelay", 44, 2, quint16, b.SetStartTempDelay(x), b.StartTempDelay()),
        FIELD("startTemp", 46, 2, qint16, b.SetStartTemp(x), b.StartTemp()),
        FIELD("recStartTime", 48, 8, quint64, b.SetRecStartTime(x), b.RecStartTime()),
        FIELD("recStopTime", 56, 8, quint64, b.SetRecStopTime(x), b.RecStopTime()),
        FIELD("nbRecords", 64, 2, quint16, b.SetNbRecords(x), b.NbRecords()),
        FIELD("nbRecordsMax", 66, 2, quint16, b.SetNbRecordsMax(x), b.NbRecordsMax()),
        FIELD("lastValue", 72, 2, qint16, b.Channel().SetLastValue(x), b.Channel().LastValue()),
        FIELD("rangeMin", 74, 2, qint16, b.Channel().SetRangeMin(x), b.Channel().RangeMin()),
        FIELD("rangeMax", 76, 2, qint16, b.Channel().SetRangeMax(x), b.Channel().RangeMax()),
        FIELD("minValue", 78, 2, qint16, b.Channel().SetMinValue(x), b.Channel().MinValue()),
        FIELD("avgValue", 80, 2, qint16, b.Channel().SetAvgValue(x), b.Channel().AvgValue()),
        FIELD("maxValue", 82, 2, qint16, b.Channel().SetMaxValue(x), b.Channel().MaxValue()),
        FIELD("mktValue", 84, 2, qint16, b.Channel().SetMktValue(x), b.Channel().MktValue()),
        FIELD("alarmHH", 86, 2, qint16, b.Channel().SetAlarm(0, x), b.Channel().Alarm(0)),
        FIELD("alarmLL", 92, 2, qint16, b.Channel().SetAlarm(3, x), b.Channel().Alarm(3)),
        FIELD("delayHH", 94, 2, quint16, b.Channel().SetDelay(0, x), b.Channel().Delay(0)),
        FIELD("delayLL", 100, 2, quint16, b.Channel().SetDelay(3, x), b.Channel().Delay(3)),
        FIELD("totalDelayHH", 102, 2, quint16, b.Channel().SetTotalDelay(0, x), b.Channel().TotalDelay(0)),
        FIELD("totalDelayLL", 108, 2, quint16, b.Channel().SetTotalDelay(3, x), b.Channel().TotalDelay(3)),
        FIELD("nbOutHH", 110, 2, qint16, b.Channel().SetNbOut(0, x), b.Channel().NbOut(0)),
        FIELD("nbOutLL", 116, 2, qint16, b.Channel().SetNbOut(3, x), b.Channel().NbOut(3)),
        FIELD("alarmConfig", 118, 1, quint8, b.Channel().SetAlarmConfig(x), b.Channel().AlarmConfig()),
        FIELD("alarmStatus", 119, 1, quint8, b.Channel().SetAlarmStatus(x), b.Channel().AlarmStatus()),
    };
}

// The first list is taken by value, so the caller's list stays as it was. The order of entries has
// no effect on the result, since CheckFields starts each field on a fresh block.
template <typename B>
std::vector<Field<B>> Concat(std::vector<Field<B>> a, const std::vector<Field<B>>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A text field: cut to width - 1 bytes with a NUL inside the field, zero-filled, Latin-1 or else
// UTF-8, and never touching the byte after the field.
struct TextField
{
    const char* name;
    int offset;
    // Counts the closing NUL, so a width of 17 holds 16 bytes of text.
    int width;
};

// The steps share one block on purpose: shorter texts are written over a longer one, so leftovers
// behind the new text would be noticed. The width has to be at least 7, because the text with the
// euro sign takes six bytes and a NUL.
template <typename B>
void CheckText(const TextField& f, const std::function<void(B&, const QString&)>& set,
               const std::function<QString(const B&)>& get)
{
    B block;
    std::memset(block.raw, kSentinel, sizeof block.raw);
    // Five characters more than the field is wide, so a setter that does not cut the text would
    // run into the bytes behind it.
    const QString longText = QString(f.width + 5, QLatin1Char('x'));
    set(block, longText);
    QCOMPARE(get(block), QString(f.width - 1, QLatin1Char('x')));
    QVERIFY2(block.raw[f.offset + f.width - 1] == 0, f.name);
    // A field at the very end of a block has no byte behind it to look at: the description in
    // LoggerInternalStruct ends at 640 + 120 = 760, the size of that block.
    if (f.offset + f.width < int(sizeof block.raw))
        QVERIFY2(block.raw[f.offset + f.width] == kSentinel, f.name);
    QVERIFY2(f.offset == 0 || block.raw[f.offset - 1] == kSentinel, f.name);

    // Latin-1 where Latin-1 holds the text, as loggers and older files have it.
    set(block, QString::fromUtf8("\xc3\xa9" "a")); // é, a
    // In Latin-1 this letter is the single byte E9, in UTF-8 it would be C3 A9. The first byte
    // therefore shows which form the setter chose.
    QCOMPARE(block.raw[f.offset], quint8(0xE9));
    QCOMPARE(block.raw[f.offset + 1], quint8('a'));
    QCOMPARE(block.raw[f.offset + 2], quint8(0));
    QCOMPARE(get(block), QString::fromUtf8("\xc3\xa9" "a"));
    // Any other letter: the whole text in UTF-8, so no letter is lost.
    const QString euro = QString::fromUtf8("\xc3\xa9" "a\xe2\x82\xac"); // é, a, euro sign
    set(block, euro);
    // The literal is split because "a" is also a hex digit: written together, \xa9a would be read
    // as one escape.
    const QByteArray utf8("\xc3\xa9" "a\xe2\x82\xac");
    for (int i = 0; i < utf8.size(); ++i)
        QCOMPARE(block.raw[f.offset + i], quint8(utf8.at(i)));
    for (int i = int(utf8.size()); i < f.width; ++i)
        QVERIFY2(block.raw[f.offset + i] == 0, f.name);
    QCOMPARE(get(block), euro);
    // A full field is cut at a whole letter: three bytes each, the rest zero.
    set(block, QString(f.width, QChar(0x51B7)));
    // A field of 17 has room for 16 bytes, so five letters of three bytes fit and the last two
    // bytes have to be zero. Cutting at byte 16 would leave the start of a sixth letter behind.
    const int letters = (f.width - 1) / 3;
    QCOMPARE(get(block), QString(letters, QChar(0x51B7)));
    for (int i = 3 * letters; i < f.width; ++i)
        QVERIFY2(block.raw[f.offset + i] == 0, f.name);
}

// The type is given explicitly because a lambda cannot be matched to a std::function parameter to
// deduce it. The lambdas hide the setter and getter names, so one helper serves all text fields.
#define TEXT(B, name, off, width, Setter, Getter)                                                \
    CheckText<B>(TextField { name, off, width },                                                 \
                 [](B& b, const QString& s) { b.Setter(s); }, [](const B& b) { return b.Getter(); })

// Password field: scrambled bytes; no password when the first byte is 0 or 0xFF.
template <typename B>
void CheckPassword(int offset)
{
    // The braces zero the block, so the first password byte is 0 and counts as no password.
    B block {};
    QVERIFY(!block.HasPassword());
    // The letter behind 0xFF shows that the first byte alone decides.
    block.raw[offset] = 0xFF;
    block.raw[offset + 1] = 'a';
    QVERIFY(!block.HasPassword());
    QVERIFY(block.PasswordBytes().isEmpty());

    // Twenty bytes are cut to sixteen, and the seventeenth byte of the field has to be the closing
    // zero.
    block.SetPasswordBytes(QByteArray(20, 'k'));
    QVERIFY(block.HasPassword());
    QCOMPARE(block.PasswordBytes(), QByteArray(16, 'k'));
    QCOMPARE(block.raw[offset + 16], quint8(0));

    // A short password goes over a long one. The zero after its second byte has to end it, or the
    // remaining old bytes would be returned as part of it. Both bytes lie above 0x7F and must come
    // back unchanged.
    block.SetPasswordBytes(QByteArray("\x81\x92", 2));
    QCOMPARE(block.PasswordBytes(), QByteArray("\x81\x92", 2));
    QCOMPARE(block.raw[offset + 2], quint8(0));
}

} // namespace

class TestLayouts : public QObject
{
    Q_OBJECT

private slots:
    // --- the model of a device name: every name a logger of each model writes in its header,
    // and names that come close to one without being it.
    void modelOfDeviceName_data()
    {
        // 0 stands for a name that belongs to no model. The model is kept as an int so that the
        // enum need not be registered as a metatype for the data table.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("model");
        const struct { const char* name; int model; } cases[] = {
            { "p1Lcd", 17 }, { "p1LcdKi", 17 }, { "p1LcdC", 17 }, { "p1LcdE", 17 },
            { "p1LcdRi", 18 }, { "p1LcdRiH", 18 }, { "p1LcdRiE", 18 }, { "p1LcdRiEL", 18 },
            { "p1LcdRiC", 18 }, { "p1LcdRiL", 18 }, { "p1LcdRiT1", 18 },
            { "p1", 16 }, { "p1Ri", 16 }, { "p1RiH", 16 }, { "p1RiV5", 16 }, { "p1RiHV5", 16 },
            { "p1HT", 16 }, { "p1HTx", 16 },
            { "Tuvo", 33 }, { "Rilo", 33 }, { "Rilo36", 33 },
            // Near misses: another case, a prefix of a name, a name with a blank before it, the
            // second brand's names that several families share, the p2 and nothing.
            { "p1lcd", 0 }, { "P1Lcd", 0 }, { "p1ht", 0 }, { "p1X", 0 }, { "p1L", 0 }, { "p", 0 },
            { " p1Ri", 0 }, { "p1 ", 0 }, { "Tuv", 0 }, { "rilo", 0 }, { "Vintor", 0 },
            { "VintorRi", 0 }, { "nano K", 0 }, { "p2", 0 }, { "", 0 },
        };
        // The name itself is the row's tag, so a failure shows which name was misread. The empty
        // name gets a readable tag instead.
        for (const auto& c : cases)
            QTest::newRow(c.name[0] ? c.name : "(empty)") << QString::fromLatin1(c.name) << c.model;
    }
    void modelOfDeviceName()
    {
        QFETCH(QString, name);
        QFETCH(int, model);
        QCOMPARE(int(ModelNames::ModelOfDeviceName(name)), model);
    }

    // --- clock and duration codecs

    void bcdEncode_data()
    {
        // The bytes are year, an unused one, day, month, hour, weekday, seconds and minutes, each
        // as two decimal digits. Seconds come before minutes: 14:07:09 on Tuesday 5 March 2024
        // ends in 14 02 09 07. Saturday 1 January 2000 has weekday 06.
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("tuesday") << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)) << QByteArray("2400050314020907");
        QTest::newRow("first") << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)) << QByteArray("0000010100060000");
        QTest::newRow("last") << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)) << QByteArray("9900311223045959");
        // The clock fields are stored as they stand, without conversion to local time, so the same
        // fields give the same bytes as in the first row.
        QTest::newRow("utc fields kept") << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC)
                                         << QByteArray("2400050314020907");
    }
    void bcdEncode()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QByteArray, bytes);
        const BcdDateTime bcd = CBcdDateTime::DateTime2Bcd(dateTime);
        QCOMPARE(bcd, FromBytes(bytes));
        // The expected value is rebuilt from date and time alone because the decoded value is in
        // local time. For the UTC row the original would be a different moment.
        QCOMPARE(CBcdDateTime::Bcd2DateTime(bcd), QDateTime(dateTime.date(), dateTime.time()));
    }

    void bcdEncodeOutsideTheCentury()
    {
        // Two decimal digits hold only the years 2000 to 2099. A date outside them gives kErased
        // instead of wrapping into the wrong century, and so does an invalid date.
        QCOMPARE(CBcdDateTime::DateTime2Bcd(QDateTime(QDate(1999, 12, 31), QTime(23, 59))), CBcdDateTime::kErased);
        QCOMPARE(CBcdDateTime::DateTime2Bcd(QDateTime(QDate(2100, 1, 1), QTime(0, 0))), CBcdDateTime::kErased);
        QCOMPARE(CBcdDateTime::DateTime2Bcd(QDateTime()), CBcdDateTime::kErased);
    }

    void bcdDecode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QDateTime>("expected");
        // The valid reference for the next rows. They change one byte at a time and thereby
        // separate the bytes that are ignored from those that make the whole date invalid.
        const QDateTime tuesday(QDate(2024, 3, 5), QTime(14, 7, 9));
        QTest::newRow("wrong weekday ignored") << QByteArray("2400050314070907") << tuesday;
        QTest::newRow("byte 1 ignored") << QByteArray("2455050314020907") << tuesday;
        // All bytes zero would mean day 0 and month 0, so an empty field reads as no date and not
        // as 1 January 2000.
        QTest::newRow("new configuration") << QByteArray("0000000000000000") << QDateTime();
        QTest::newRow("erased memory") << QByteArray("ffffffffffffffff") << QDateTime();
        QTest::newRow("30 February") << QByteArray("2400300214020907") << QDateTime();
        QTest::newRow("month 13") << QByteArray("2400051314020907") << QDateTime();
        QTest::newRow("hex digit") << QByteArray("2400050314020a07") << QDateTime();
        QTest::newRow("hour 24") << QByteArray("2400050324020907") << QDateTime();
        QTest::newRow("minute 60") << QByteArray("2400050314020960") << QDateTime();
        QTest::newRow("leap day") << QByteArray("2400290200040000") << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
        // The tests run in Europe/Zurich, whose clocks skip 02:00-03:00 on 2024-03-31.
        QTest::newRow("spring gap") << QByteArray("2400310302070030") << QDateTime(QDate(2024, 3, 31), QTime(3, 30));
        QTest::newRow("gap edge") << QByteArray("2400310302075959") << QDateTime(QDate(2024, 3, 31), QTime(3, 59, 59));
        QTest::newRow("after the gap") << QByteArray("2400310303070030") << QDateTime(QDate(2024, 3, 31), QTime(3, 30));
        // On 2024-10-27 its clocks go back from 03:00 to 02:00: 02:06 comes twice, first in
        // summer time (00:06 UTC).
        QTest::newRow("repeated hour") << QByteArray("2400271002070006")
                                       << QDateTime(QDate(2024, 10, 27), QTime(0, 6), Qt::UTC);
        QTest::newRow("repeated hour's end") << QByteArray("2400271002075959")
                                             << QDateTime(QDate(2024, 10, 27), QTime(0, 59, 59), Qt::UTC);
        QTest::newRow("after the repeated hour") << QByteArray("2400271003070000")
                                                 << QDateTime(QDate(2024, 10, 27), QTime(2, 0), Qt::UTC);
    }
    void bcdDecode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QDateTime, expected);
        // Read after a winter time and after a summer time has been converted: what the system's
        // conversion gave before changes nothing.
        for (const QDate& before : { QDate(2024, 12, 1), QDate(2024, 7, 1) }) {
            // Converts a date in winter or summer time first, so that any state the system keeps
            // between conversions is set one way and then the other. The decoding has to give the
            // same result both times.
            QVERIFY(QDateTime(before, QTime(2, 6)).isValid());
            const QDateTime decoded = CBcdDateTime::Bcd2DateTime(FromBytes(bytes));
            QCOMPARE(decoded.isValid(), expected.isValid());
            if (expected.isValid()) {
                // Two QDateTime values are equal when they name the same moment, which lets the
                // rows for the repeated hour give their expectation in UTC. The time spec is
                // checked separately, because this comparison would not notice a result in UTC.
                QCOMPARE(decoded, expected);
                QCOMPARE(decoded.timeSpec(), Qt::LocalTime);
            }
        }
    }

    void durations_data()
    {
        // A duration is kept as a date: the days are added to the year 2000, and the rest becomes
        // the time of day. One day, one hour, one minute and one second is therefore 2001-01-01
        // 01:01:01.
        QTest::addColumn<qint32>("seconds");
        QTest::addColumn<QDateTime>("duration");
        QTest::addColumn<qint32>("back");
        QTest::newRow("zero") << 0 << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << 0;
        const qint32 dhms = 86400 + 3600 + 60 + 1;
        QTest::newRow("d h m s") << dhms << QDateTime(QDate(2001, 1, 1), QTime(1, 1, 1)) << dhms;
        const qint32 longest = 999 * 86400 + 86399;
        QTest::newRow("999 days") << longest << QDateTime(QDate(2999, 1, 1), QTime(23, 59, 59)) << longest;
        // The way back counts the days as the year modulo 1000. Year 3000 gives 0 days, so only
        // the 10 seconds remain.
        QTest::newRow("1000 days wrap") << 1000 * 86400 + 10 << QDateTime(QDate(3000, 1, 1), QTime(0, 0, 10)) << 10;
        // The day count stays 0 and the seconds wrap within the day: 86400 - 10 = 86390, or
        // 23:59:50. A negative duration does not survive the round trip.
        QTest::newRow("negative") << -10 << QDateTime(QDate(2000, 1, 1), QTime(23, 59, 50)) << 86390;
    }
    void durations()
    {
        QFETCH(qint32, seconds);
        QFETCH(QDateTime, duration);
        QFETCH(qint32, back);
        QCOMPARE(CBcdDateTime::Sec2Duration(seconds), duration);
        QCOMPARE(CBcdDateTime::Duration2Sec(duration), back);
    }

    void durationIgnoresMonthDayAndMilliseconds()
    {
        // Only the year and the time of day count: 2002 gives two days whatever the month and day,
        // and 999 milliseconds are dropped, not rounded up. An invalid date gives 0.
        QCOMPARE(CBcdDateTime::Duration2Sec(QDateTime(QDate(2002, 7, 19), QTime(0, 0, 3, 999))), 2 * 86400 + 3);
        QCOMPARE(CBcdDateTime::Duration2Sec(QDateTime()), 0);
    }

    void rtcCodec()
    {
        const QDateTime tuesday(QDate(2024, 3, 5), QTime(14, 7, 9));
        // This form keeps the byte order of the other codec but stores plain binary numbers: year
        // 24 is 0x18 and hour 14 is 0x0e.
        const RtcDateTime rtc = CP2ConfigFile::DateTime2Rtc(tuesday);
        QCOMPARE(rtc, FromBytes("180005030e020907"));
        QCOMPARE(CP2ConfigFile::Rtc2DateTime(rtc), tuesday);
        // The lowest byte is the year less 2000, so 2255 is the last year that fits.
        QCOMPARE(CP2ConfigFile::DateTime2Rtc(QDateTime(QDate(2255, 12, 31), QTime(1, 2, 3))) & 0xFF, quint64(255));
        // A zero field has day 0 and month 0 and therefore has to read as no date.
        QVERIFY(!CP2ConfigFile::Rtc2DateTime(0).isValid());
        // Years just outside 2000 to 2255 have to come back invalid instead of wrapped into the
        // range, and the same holds for 1999 below.
        QVERIFY(!CP2ConfigFile::Rtc2DateTime(CP2ConfigFile::DateTime2Rtc(QDateTime(QDate(2256, 1, 1), QTime(0, 0)))).isValid());
        QVERIFY(!CP2ConfigFile::Rtc2DateTime(CP2ConfigFile::DateTime2Rtc(QDateTime(QDate(1999, 1, 1), QTime(0, 0)))).isValid());
        QVERIFY(!CP2ConfigFile::Rtc2DateTime(FromBytes("1800050318020907")).isValid()); // hour 24
        // A clock time in the spring gap of the tests' zone (Europe/Zurich) is moved past it.
        QVERIFY(!QDateTime(QDate(2024, 3, 31), QTime(2, 30)).isValid());
        // The bytes say day 31, month 3, hour 2 and minute 30. That time does not exist on the
        // day, and the decoded time is one hour later.
        QCOMPARE(CP2ConfigFile::Rtc2DateTime(FromBytes("18001f030207001e")), QDateTime(QDate(2024, 3, 31), QTime(3, 30)));

        // Here the days are the year modulo 100, while the other codec uses modulo 1000. 2099
        // gives 99 days and 2100 gives none, so durations of one codec must not be read with the
        // other.
        QCOMPARE(CP2ConfigFile::Duration2Sec(QDateTime(QDate(2099, 1, 1), QTime(0, 0, 5))), 99 * 86400 + 5);
        QCOMPARE(CP2ConfigFile::Duration2Sec(QDateTime(QDate(2100, 1, 1), QTime(0, 0, 5))), 5);
        QCOMPARE(CP2ConfigFile::Duration2Sec(QDateTime(QDate(2001, 1, 1), QTime(2, 0))), 93600);
    }

    // --- header layouts

    void p1LcdFields()
    {
        using B = P1LcdConfigBlock;
        // Adds this model's own fields to the shared ones. Arrays are again checked at both ends:
        // seven coefficients from 120 put the last at 120 + 6 * 4 = 144, and eight bookmarks from
        // 292 put the last at 306.
        CheckFields<B>(Concat(HeadFields<B>(), {
            FIELD("startTime", 24, 8, quint64, b.SetStartTime(x), b.StartTime()),
            FIELD("stopTime", 32, 8, quint64, b.SetStopTime(x), b.StopTime()),
            FIELD("config68", 68, 4, quint32, b.SetConfig68(x), b.Config68()),
            FIELD("calibCoef0", 120, 4, float, b.SetCalibCoef(0, x), b.CalibCoef(0)),
            FIELD("calibCoef6", 144, 4, float, b.SetCalibCoef(6, x), b.CalibCoef(6)),
            FIELD("lcdMenu", 148, 2, quint16, b.SetLcdMenu(x), b.LcdMenu()),
            FIELD("startButtonDelay", 150, 1, quint8, b.SetStartButtonDelay(x), b.StartButtonDelay()),
            FIELD("language", 151, 1, quint8, b.SetLanguage(x), b.Language()),
            FIELD("decimalChar", 152, 1, char, b.SetDecimalChar(x), b.DecimalChar()),
            FIELD("separatorChar", 159, 1, char, b.SetSeparatorChar(x), b.SeparatorChar()),
            FIELD("pdfFileSize", 160, 4, quint32, b.SetPdfFileSize(x), b.PdfFileSize()),
            FIELD("status2", 276, 4, quint32, b.SetStatus2(x), b.Status2()),
            FIELD("reassessmentStart", 280, 2, quint16, b.SetReassessmentStart(x), b.ReassessmentStart()),
            FIELD("reassessmentStop", 282, 2, quint16, b.SetReassessmentStop(x), b.ReassessmentStop()),
            FIELD("firmwareRevision", 286, 1, char, b.SetFirmwareRevision(x), b.FirmwareRevision()),
            FIELD("gmtCode", 287, 1, quint8, b.SetGmtCode(x), b.GmtCode()),
            FIELD("vBatt", 288, 2, quint16, b.SetVBatt(x), b.VBatt()),
            FIELD("config290", 290, 1, quint8, b.SetConfig290(x), b.Config290()),
            FIELD("nbBookmarks", 291, 1, quint8, b.SetNbBookmarks(x), b.NbBookmarks()),
            FIELD("bookmark0", 292, 2, quint16, b.SetBookmark(0, x), b.Bookmark(0)),
            FIELD("bookmark7", 306, 2, quint16, b.SetBookmark(7, x), b.Bookmark(7)),
            FIELD("config308", 308, 1, quint8, b.SetConfig308(x), b.Config308()),
            FIELD("graphHeight", 318, 2, quint16, b.SetGraphHeight(x), b.GraphHeight()),
        }));
        // The texts and the password lie back to back: 164 + 17 = 181, then 198, then 231, and the
        // password's 17 bytes lead to 248. One byte too many in any of them would damage the next.
        TEXT(B, "strDeviceName", 164, 17, SetDeviceName, DeviceName);
        TEXT(B, "strSerial", 181, 17, SetSerial, Serial);
        TEXT(B, "strDeviceDescription", 198, 33, SetDescription, Description);
        TEXT(B, "strName1", 248, 11, SetName1, Name1);
        CheckPassword<B>(231);

        B b {};
        // A short date is day, month and year less 2000 in plain binary, so 2025 is stored as
        // 0x19.
        b.SetCalDate(QDate(2025, 3, 7));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.raw + 153), 3), QByteArray("\x07\x03\x19", 3));
        QCOMPARE(b.CalDate(), QDate(2025, 3, 7));
        // Pdf() gives a pointer into the block and not a copy, so writing through it changes the
        // header.
        QCOMPARE(b.Pdf(), b.raw + 310);
    }

    void p1LcdRiFields()
    {
        using B = P1LcdRiConfigBlock;
        // The humidity channel repeats the shape of the block at 72, starting at 516: its last
        // alarm is at 516 + 20 = 536 and its status at 516 + 47 = 563. The light channel does the
        // same from 596.
        CheckFields<B>(Concat(HeadFields<B>(), {
            FIELD("startTime", 24, 8, quint64, b.SetStartTime(x), b.StartTime()),
            FIELD("stopTime", 32, 8, quint64, b.SetStopTime(x), b.StopTime()),
            FIELD("sensorType", 68, 1, quint8, b.SetSensorType(x), b.SensorType()),
            FIELD("calibCoef0", 120, 4, float, b.SetCalibCoef(0, x), b.CalibCoef(0)),
            FIELD("lcdMenu", 148, 2, quint16, b.SetLcdMenu(x), b.LcdMenu()),
            FIELD("pdfFileSize", 160, 4, quint32, b.SetPdfFileSize(x), b.PdfFileSize()),
            FIELD("status2", 248, 4, quint32, b.SetStatus2(x), b.Status2()),
            FIELD("reassessmentStart", 282, 2, quint16, b.SetReassessmentStart(x), b.ReassessmentStart()),
            FIELD("reassessmentStop", 284, 2, quint16, b.SetReassessmentStop(x), b.ReassessmentStop()),
            FIELD("vBatt", 288, 2, quint16, b.SetVBatt(x), b.VBatt()),
            FIELD("bookmark7", 306, 2, quint16, b.SetBookmark(7, x), b.Bookmark(7)),
            FIELD("config308", 308, 2, quint16, b.SetConfig308(x), b.Config308()),
            FIELD("intHum.sensorType", 512, 1, quint8, b.SetIntHumSensorType(x), b.IntHumSensorType()),
            FIELD("intHum.lastValue", 516, 2, qint16, b.IntHum().SetLastValue(x), b.IntHum().LastValue()),
            FIELD("intHum.alarmLL", 536, 2, qint16, b.IntHum().SetAlarm(3, x), b.IntHum().Alarm(3)),
            FIELD("intHum.alarmStatus", 563, 1, quint8, b.IntHum().SetAlarmStatus(x), b.IntHum().AlarmStatus()),
            FIELD("intHum.calibCoef1", 568, 4, float, b.SetIntHumCalibCoef(1, x), b.IntHumCalibCoef(1)),
            FIELD("intLight.rangeMin", 598, 2, qint16, b.IntLight().SetRangeMin(x), b.IntLight().RangeMin()),
            FIELD("intLight.rangeMax", 600, 2, qint16, b.IntLight().SetRangeMax(x), b.IntLight().RangeMax()),
            FIELD("intLight.alarmHH", 610, 2, qint16, b.IntLight().SetAlarm(0, x), b.IntLight().Alarm(0)),
            FIELD("intLight.alarmConfig", 642, 1, quint8, b.IntLight().SetAlarmConfig(x), b.IntLight().AlarmConfig()),
            FIELD("intLight.alarmStatus", 643, 1, quint8, b.IntLight().SetAlarmStatus(x), b.IntLight().AlarmStatus()),
            FIELD("rtdCount", 672, 2, quint16, b.SetRtdCount(x), b.RtdCount()),
            FIELD("rtdRef31", 736, 2, qint16, b.SetRtdReference(31, x), b.RtdReference(31)),
            FIELD("rtdRaw0", 738, 2, qint16, b.SetRtdRaw(0, x), b.RtdRaw(0)),
            FIELD("nbReset", 874, 1, quint8, b.SetNbReset(x), b.NbReset()),
            FIELD("RtdRef", 876, 4, quint32, b.SetRtdRef(x), b.RtdRef()),
            FIELD("RtdCur", 880, 4, quint32, b.SetRtdCur(x), b.RtdCur()),
            FIELD("recNbLoop", 884, 2, quint16, b.SetRecNbLoop(x), b.RecNbLoop()),
            FIELD("battConsumption", 886, 2, quint16, b.SetBattConsumption(x), b.BattConsumption()),
            FIELD("battLevel", 888, 1, quint8, b.SetBattLevel(x), b.BattLevel()),
            FIELD("nbLoop", 890, 2, quint16, b.SetNbLoop(x), b.NbLoop()),
            FIELD("pdfRangeMax", 898, 2, qint16, b.SetPdfRangeMax(x), b.PdfRangeMax()),
            FIELD("pdfRangeMin", 900, 2, qint16, b.SetPdfRangeMin(x), b.PdfRangeMin()),
        }));
        // Texts and password lie as in P1LcdConfigBlock up to byte 247. Behind them come the four
        // bytes of status2, so strName1 starts at 252 here instead of 248.
        TEXT(B, "strDeviceName", 164, 17, SetDeviceName, DeviceName);
        TEXT(B, "strSerial", 181, 17, SetSerial, Serial);
        TEXT(B, "strDeviceDescription", 198, 33, SetDescription, Description);
        TEXT(B, "strName1", 252, 11, SetName1, Name1);
        TEXT(B, "text267", 267, 15, SetText267, Text267);
        TEXT(B, "profileId", 920, 8, SetProfileId, ProfileId);
        CheckPassword<B>(231);

        B b {};
        QCOMPARE(b.Pdf(), b.raw + 310);
        // Pdf2() starts at byte 672, where the fields checked above begin with rtdCount. Both
        // views use the same bytes, so writing through one changes what the other reads.
        QCOMPARE(b.Pdf2(), b.raw + 672);
        // The date directly follows strName1, which ends at 252 + 11 = 263: the day at 263, the
        // month at 264, the year at 265.
        b.SetConfigDate(QDate(2024, 12, 1));
        QCOMPARE(b.raw[263], quint8(1));
        QCOMPARE(b.raw[265], quint8(24));
    }

    void p1RiFields()
    {
        using B = P1RiConfigBlock;
        // In this model the humidity channel follows the first one closely. It starts at 152, so
        // its last total delay is at 152 + 36 = 188 and its alarm settings are at 152 + 46 = 198.
        // Fields such as language and pdfFileSize therefore lie further back than in the other
        // blocks.
        CheckFields<B>(Concat(HeadFields<B>(), {
            FIELD("startTime", 24, 8, quint64, b.SetStartTime(x), b.StartTime()),
            FIELD("stopTime", 32, 8, quint64, b.SetStopTime(x), b.StopTime()),
            FIELD("sensorType", 68, 1, quint8, b.SetSensorType(x), b.SensorType()),
            FIELD("calibCoef6", 144, 4, float, b.SetCalibCoef(6, x), b.CalibCoef(6)),
            FIELD("intHum.sensorType", 148, 1, quint8, b.SetIntHumSensorType(x), b.IntHumSensorType()),
            FIELD("intHum.lastValue", 152, 2, qint16, b.IntHum().SetLastValue(x), b.IntHum().LastValue()),
            FIELD("intHum.totalDelayLL", 188, 2, quint16, b.IntHum().SetTotalDelay(3, x), b.IntHum().TotalDelay(3)),
            FIELD("intHum.alarmConfig", 198, 1, quint8, b.IntHum().SetAlarmConfig(x), b.IntHum().AlarmConfig()),
            FIELD("intHum.calibCoef0", 200, 4, float, b.SetIntHumCalibCoef(0, x), b.IntHumCalibCoef(0)),
            FIELD("nbReset", 228, 1, quint8, b.SetNbReset(x), b.NbReset()),
            FIELD("startButtonDelay", 230, 1, quint8, b.SetStartButtonDelay(x), b.StartButtonDelay()),
            FIELD("language", 231, 1, quint8, b.SetLanguage(x), b.Language()),
            FIELD("decimalChar", 232, 1, char, b.SetDecimalChar(x), b.DecimalChar()),
            FIELD("separatorChar", 239, 1, char, b.SetSeparatorChar(x), b.SeparatorChar()),
            FIELD("pdfFileSize", 240, 4, quint32, b.SetPdfFileSize(x), b.PdfFileSize()),
            FIELD("firmwareRevision", 328, 1, char, b.SetFirmwareRevision(x), b.FirmwareRevision()),
            FIELD("gmtCode", 329, 1, quint8, b.SetGmtCode(x), b.GmtCode()),
            FIELD("vBatt", 330, 2, quint16, b.SetVBatt(x), b.VBatt()),
            FIELD("config332", 332, 1, quint8, b.SetConfig332(x), b.Config332()),
            FIELD("nbBookmarks", 333, 1, quint8, b.SetNbBookmarks(x), b.NbBookmarks()),
            FIELD("bookmark0", 334, 2, quint16, b.SetBookmark(0, x), b.Bookmark(0)),
            FIELD("battConsumption", 350, 2, quint16, b.SetBattConsumption(x), b.BattConsumption()),
            FIELD("status2", 756, 4, quint32, b.SetStatus2(x), b.Status2()),
            FIELD("reassessmentStart", 760, 2, quint16, b.SetReassessmentStart(x), b.ReassessmentStart()),
            FIELD("reassessmentStop", 762, 2, quint16, b.SetReassessmentStop(x), b.ReassessmentStop()),
            FIELD("battLevel", 782, 2, quint16, b.SetBattLevel(x), b.BattLevel()),
        }));
        // These fields also follow one another without a gap: 244, 261, 278, the password at 311,
        // and then firmwareRevision at 328.
        TEXT(B, "strDeviceName", 244, 17, SetDeviceName, DeviceName);
        TEXT(B, "strSerial", 261, 17, SetSerial, Serial);
        TEXT(B, "strDeviceDescription", 278, 33, SetDescription, Description);
        // This name is one byte wider than in the two blocks above and ends at 776, where the
        // configuration date begins.
        TEXT(B, "strName1", 764, 12, SetName1, Name1);
        CheckPassword<B>(311);

        B b {};
        QCOMPARE(b.Pdf(), b.raw + 352);
        QCOMPARE(b.Pdf2(), b.raw + 554);
        // The calibration date and the due date fill bytes 233 to 238, between decimalChar at 232
        // and separatorChar at 239. The year of the due date is the last of the six.
        b.SetCalDate(QDate(2025, 3, 7));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.raw + 233), 3), QByteArray("\x07\x03\x19", 3));
        b.SetCalDue(QDate(2026, 3, 7));
        QCOMPARE(b.raw[238], quint8(26));
        b.SetConfigDate(QDate(2024, 1, 2));
        QCOMPARE(b.raw[776], quint8(2));
    }

    void tuvoFields()
    {
        using B = TuvoConfigBlock;
        // Four arrays of seven floats lie in a row from 136: each takes 28 bytes, so calRef starts
        // at 164 and calLogg at 192, and the last calNewErr is at 220 + 24 = 244. The second
        // channel has the usual shape from 252.
        CheckFields<B>(Concat(HeadFields<B>(), {
            FIELD("config68", 68, 4, quint32, b.SetConfig68(x), b.Config68()),
            FIELD("calNbPoint", 120, 1, quint8, b.SetCalNbPoint(x), b.CalNbPoint()),
            FIELD("sensorSerialLow", 128, 4, quint32, b.SetSensorSerialLow(x), b.SensorSerialLow()),
            FIELD("sensorSerialHigh", 132, 4, quint32, b.SetSensorSerialHigh(x), b.SensorSerialHigh()),
            FIELD("calCoeff0", 136, 4, float, b.SetCalCoeff(0, x), b.CalCoeff(0)),
            FIELD("calRef0", 164, 4, float, b.SetCalRef(0, x), b.CalRef(0)),
            FIELD("calLogg0", 192, 4, float, b.SetCalLogg(0, x), b.CalLogg(0)),
            FIELD("calNewErr6", 244, 4, float, b.SetCalNewErr(6, x), b.CalNewErr(6)),
            FIELD("config248", 248, 4, quint32, b.SetConfig248(x), b.Config248()),
            FIELD("lastValue2", 252, 2, qint16, b.Channel2().SetLastValue(x), b.Channel2().LastValue()),
            FIELD("rangeMin2", 254, 2, qint16, b.Channel2().SetRangeMin(x), b.Channel2().RangeMin()),
            FIELD("mktValue2", 264, 2, qint16, b.Channel2().SetMktValue(x), b.Channel2().MktValue()),
            FIELD("alarmHH2", 266, 2, qint16, b.Channel2().SetAlarm(0, x), b.Channel2().Alarm(0)),
            FIELD("delayLL2", 280, 2, quint16, b.Channel2().SetDelay(3, x), b.Channel2().Delay(3)),
            FIELD("nbOutLL2", 296, 2, qint16, b.Channel2().SetNbOut(3, x), b.Channel2().NbOut(3)),
            FIELD("alarmConfig2", 298, 1, quint8, b.Channel2().SetAlarmConfig(x), b.Channel2().AlarmConfig()),
            FIELD("alarmStatus2", 299, 1, quint8, b.Channel2().SetAlarmStatus(x), b.Channel2().AlarmStatus()),
            FIELD("decimalChar", 438, 1, char, b.SetDecimalChar(x), b.DecimalChar()),
            FIELD("separatorChar", 439, 1, char, b.SetSeparatorChar(x), b.SeparatorChar()),
            FIELD("pdfFileSize", 440, 4, quint32, b.SetPdfFileSize(x), b.PdfFileSize()),
            FIELD("status2", 528, 4, quint32, b.SetStatus2(x), b.Status2()),
            FIELD("reassessmentStart", 562, 2, quint16, b.SetReassessmentStart(x), b.ReassessmentStart()),
            FIELD("reassessmentStop", 564, 2, quint16, b.SetReassessmentStop(x), b.ReassessmentStop()),
            FIELD("firmwareRevision", 566, 1, char, b.SetFirmwareRevision(x), b.FirmwareRevision()),
            FIELD("gmtCode", 567, 1, quint8, b.SetGmtCode(x), b.GmtCode()),
            FIELD("vBatt", 568, 2, quint16, b.SetVBatt(x), b.VBatt()),
            FIELD("nbBookmarks", 571, 1, quint8, b.SetNbBookmarks(x), b.NbBookmarks()),
            FIELD("bookmark7", 586, 2, quint16, b.SetBookmark(7, x), b.Bookmark(7)),
            FIELD("odometer", 592, 4, quint32, b.SetOdometer(x), b.Odometer()),
        }));
        // The password at 511 ends at 528, where status2 begins.
        TEXT(B, "strDeviceName", 444, 17, SetDeviceName, DeviceName);
        TEXT(B, "strSerial", 461, 17, SetSerial, Serial);
        TEXT(B, "strDeviceDescription", 478, 33, SetDescription, Description);
        CheckPassword<B>(511);

        B b {};
        QCOMPARE(b.Pdf(), b.raw + 596);
        // 2030 is stored as 30, which is 0x1e.
        b.SetCalDue(QDate(2030, 6, 15));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.raw + 124), 3), QByteArray("\x0f\x06\x1e", 3));
        // The low half lies before the high half in the header, but the text puts the high half
        // first. Each half is padded to eight hex digits, otherwise 1A2B would lose its leading
        // zeros and the digits would shift.
        b.SetSensorSerialHigh(0x1A2B);
        b.SetSensorSerialLow(0xDEADBEEF);
        QCOMPARE(b.SensorSerialText(), QStringLiteral("00001A2BDEADBEEF"));
    }

    void tuvoStartAndStopTimeDropSeconds()
    {
        TuvoConfigBlock b {};
        b.SetStartTime(CBcdDateTime::DateTime2Bcd(QDateTime(QDate(2024, 3, 5), QTime(12, 34, 56))));
        b.SetStopTime(CBcdDateTime::DateTime2Bcd(QDateTime(QDate(2024, 3, 6), QTime(1, 2, 3))));
        // Seconds are byte 6 of the eight, so 24 + 6 = 30 for the start and 32 + 6 = 38 for the
        // stop. Hours and minutes have to survive, as the decoded times show.
        QCOMPARE(b.raw[30], quint8(0));
        QCOMPARE(b.raw[38], quint8(0));
        QCOMPARE(CBcdDateTime::Bcd2DateTime(b.StartTime()), QDateTime(QDate(2024, 3, 5), QTime(12, 34, 0)));
        QCOMPARE(CBcdDateTime::Bcd2DateTime(b.StopTime()), QDateTime(QDate(2024, 3, 6), QTime(1, 2, 0)));
    }

    void loggerInternalStructFields()
    {
        using B = LoggerInternalStruct;
        // HeadFields does not apply here: the marker takes two bytes, and alarms are doubles and
        // delays four-byte integers. The alarms run from 88 in steps of 8 to 112. The alarm
        // settings of the three channels are 136 bytes apart, at 168, 304 and 440.
        CheckFields<B>({
            FIELD("marker", 0, 2, quint16, b.SetMarker(x), b.Marker()),
            FIELD("deviceCode", 2, 2, quint16, b.SetDeviceCode(x), b.DeviceCode()),
            FIELD("status", 12, 4, quint32, b.SetStatus(x), b.Status()),
            FIELD("interval", 16, 4, qint32, b.SetInterval(x), b.Interval()),
            FIELD("startDelay", 20, 4, qint32, b.SetStartDelay(x), b.StartDelay()),
            FIELD("stopDelay", 24, 4, qint32, b.SetStopDelay(x), b.StopDelay()),
            FIELD("startTime", 28, 8, quint64, b.SetStartTime(x), b.StartTime()),
            FIELD("stopTime", 36, 8, quint64, b.SetStopTime(x), b.StopTime()),
            FIELD("rangeMin", 70, 2, qint16, b.SetRangeMin(x), b.RangeMin()),
            FIELD("rangeMax", 72, 2, qint16, b.SetRangeMax(x), b.RangeMax()),
            FIELD("alarmHH", 88, 8, double, b.SetAlarm(0, x), b.Alarm(0)),
            FIELD("alarmLL", 112, 8, double, b.SetAlarm(3, x), b.Alarm(3)),
            FIELD("delayHH", 120, 4, qint32, b.SetDelay(0, x), b.Delay(0)),
            FIELD("delayLL", 132, 4, qint32, b.SetDelay(3, x), b.Delay(3)),
            FIELD("totalDelayHH", 136, 4, qint32, b.SetTotalDelay(0, x), b.TotalDelay(0)),
            FIELD("totalDelayLL", 148, 4, qint32, b.SetTotalDelay(3, x), b.TotalDelay(3)),
            FIELD("alarmConfig", 168, 1, quint8, b.SetAlarmConfig(x), b.AlarmConfig()),
            FIELD("alarmStatus", 169, 1, quint8, b.SetAlarmStatus(x), b.AlarmStatus()),
            FIELD("extTemp.alarmConfig", 304, 1, quint8, b.SetExtTempAlarmConfig(x), b.ExtTempAlarmConfig()),
            FIELD("intHum.alarmConfig", 440, 1, quint8, b.SetIntHumAlarmConfig(x), b.IntHumAlarmConfig()),
        });
        // The three texts end the block at byte 760.
        TEXT(B, "strDeviceName", 608, 16, SetDeviceName, DeviceName);
        TEXT(B, "strSerial", 624, 16, SetSerial, Serial);
        TEXT(B, "strDeviceDescription", 640, 120, SetDescription, Description);

        B b {};
        // Both constants are stored low byte first, so the code 32 appears as 20 00.
        // readConfigFile builds its sample file with the same four bytes.
        b.SetMarker(B::kMarkerValue);
        b.SetDeviceCode(B::kModelCode);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.raw), 4), QByteArray("\xa5\xa5\x20\x00", 4));
        // Alarm levels are hundredths here too, although the field is a double: 25.5 degrees is
        // kept as 2550.
        b.SetAlarm(1, 25.5 * 100);
        QCOMPARE(b.Alarm(1), 2550.0);
        // This block keeps its times in the plain binary form of CP2ConfigFile, so hour 14 is 0e.
        // The BCD codec would read these bytes wrongly.
        b.SetStartDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.raw + 28), 8), QByteArray::fromHex("180005030e020907"));
        QCOMPARE(b.StartDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    }

    // Indexes outside an array read 0 and write nothing.
    void arrayIndexesStayInside()
    {
        P1LcdRiConfigBlock b;
        std::memset(b.raw, kSentinel, sizeof b.raw);
        // Each index is just outside its array, where an unchecked write would land in a
        // neighbour: calibration coefficient 7 would hit the LCD menu at 148, bookmark 8 the
        // settings at 308, and delay -1 the last alarm at 92.
        b.SetRtdRaw(32, 1);
        b.SetRtdReference(-1, 1);
        b.SetBookmark(8, 1);
        b.SetCalibCoef(7, 1.0f);
        b.IntHum().SetAlarm(4, 1);
        b.Channel().SetDelay(-1, 1);
        for (quint8 byte : b.raw)
            QCOMPARE(byte, kSentinel);
        // The sentinel is still in all bytes, so a read that went past the array would give 0xEEEE
        // and not 0.
        QCOMPARE(b.RtdRaw(32), qint16(0));
        QCOMPARE(b.Channel().Alarm(4), qint16(0));
        QCOMPARE(b.Bookmark(-1), quint16(0));
    }

    void shortDates_data()
    {
        // Three zero bytes mean no date. They cannot be confused with 1 January 2000, whose year
        // byte is 0 as well, because its day and month are 1.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("2025-03-07") << QDate(2025, 3, 7) << QByteArray("070319");
        QTest::newRow("2000-01-01") << QDate(2000, 1, 1) << QByteArray("010100");
        QTest::newRow("2255-12-31") << QDate(2255, 12, 31) << QByteArray("1f0cff");
        QTest::newRow("before 2000") << QDate(1999, 12, 31) << QByteArray("000000");
        QTest::newRow("after 2255") << QDate(2256, 1, 1) << QByteArray("000000");
        QTest::newRow("invalid") << QDate() << QByteArray("000000");
    }
    void shortDates()
    {
        QFETCH(QDate, date);
        QFETCH(QByteArray, bytes);
        P1LcdConfigBlock b;
        std::memset(b.raw, kSentinel, sizeof b.raw);
        // The sentinel fill proves that a date which does not fit writes zeros. In a zeroed block,
        // a setter that did nothing would pass as well.
        b.SetCalDue(date);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.raw + 156), 3).toHex(), bytes);
        // Byte 159 is the separator character, directly behind the year byte.
        QCOMPARE(b.raw[159], kSentinel);
        QCOMPARE(b.CalDue(), bytes == "000000" ? QDate() : date);
    }

    // --- validity and version rules

    void reassessmentWindow_data()
    {
        // A window counts only when status2 is not all ones, neither end is 0xFFFF, and the start
        // lies below the stop. Equal ends make no window, which also covers a header full of
        // zeros.
        QTest::addColumn<quint32>("status2");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::addColumn<bool>("valid");
        QTest::newRow("window") << 1u << 10 << 20 << true;
        QTest::newRow("status2 never written") << 0xFFFFFFFFu << 10 << 20 << false;
        QTest::newRow("start erased") << 1u << 0xFFFF << 20 << false;
        QTest::newRow("stop erased") << 1u << 0 << 0xFFFF << false;
        QTest::newRow("stop zero") << 0u << 0 << 0 << false;
        QTest::newRow("start equals stop") << 1u << 20 << 20 << false;
        QTest::newRow("start after stop") << 1u << 30 << 20 << false;
    }
    void reassessmentWindow()
    {
        QFETCH(quint32, status2);
        QFETCH(int, start);
        QFETCH(int, stop);
        QFETCH(bool, valid);

        P1LcdConfigBlock lcd;
        std::memset(lcd.raw, kSentinel, sizeof lcd.raw);
        lcd.SetStatus2(status2);
        // The columns are int so that 0xFFFF stays positive in the table. The cast brings it back
        // to the field's width.
        lcd.SetReassessmentStart(quint16(start));
        lcd.SetReassessmentStop(quint16(stop));
        QCOMPARE(lcd.ReassessmentFieldsValid(), valid);
        // Clearing covers eight bytes: status2 at 276 and the two ends at 280 and 282. Zeros read
        // as no window afterwards, and the bytes on either side have to keep the sentinel.
        lcd.ClearReassessment();
        for (int i = 276; i < 284; ++i)
            QCOMPARE(lcd.raw[i], quint8(0));
        QCOMPARE(lcd.raw[275], kSentinel);
        QCOMPARE(lcd.raw[284], kSentinel);

        // The same rules hold for this block, but its fields are apart: status2 is at 528 and the
        // ends are at 562 and 564. Clearing one run of bytes would wipe what lies between.
        TuvoConfigBlock tuvo;
        std::memset(tuvo.raw, kSentinel, sizeof tuvo.raw);
        tuvo.SetStatus2(status2);
        tuvo.SetReassessmentStart(quint16(start));
        tuvo.SetReassessmentStop(quint16(stop));
        QCOMPARE(tuvo.ReassessmentFieldsValid(), valid);
        tuvo.ClearReassessment();
        QCOMPARE(tuvo.Status2(), 0u);
        QCOMPARE(tuvo.ReassessmentStart(), quint16(0));
        QCOMPARE(tuvo.ReassessmentStop(), quint16(0));
        QCOMPARE(tuvo.raw[532], kSentinel); // the unused texts between them stay
        QCOMPARE(tuvo.raw[561], kSentinel);
    }

    void p1RiReadingClearsReassessment()
    {
        P1RiConfigBlock b;
        std::memset(b.raw, kSentinel, sizeof b.raw);
        // The three fields are adjacent here, from 756 to 763. Byte 764 is the first of strName1,
        // so clearing one byte too many would damage the name.
        b.ClearReassessment();
        for (int i = 756; i < 764; ++i)
            QCOMPARE(b.raw[i], quint8(0));
        QCOMPARE(b.raw[755], kSentinel);
        QCOMPARE(b.raw[764], kSentinel);
    }

    void tripsLeft_data()
    {
        // A maximum of 0xFFFF means no limit, even when the current count has reached it.
        // Otherwise the current trip has to be below the maximum. In the last row a signed
        // comparison would see 0x8000 as -32768 and wrongly find trips left.
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("left");
        QTest::newRow("unlimited") << 5 << 0xFFFF << true;
        QTest::newRow("unlimited at the top") << 0xFFFF << 0xFFFF << true;
        QTest::newRow("max zero") << 0 << 0 << false;
        QTest::newRow("used up") << 3 << 3 << false;
        QTest::newRow("one left") << 2 << 3 << true;
        QTest::newRow("unsigned compare") << 0x8000 << 0x7FFF << false;
    }
    void tripsLeft()
    {
        QFETCH(int, current);
        QFETCH(int, max);
        QFETCH(bool, left);
        P1LcdRiConfigBlock b {};
        b.SetCurrentTrip(quint16(current));
        b.SetMaxTrip(quint16(max));
        QCOMPARE(b.TripsLeft(), left);
    }

    void valuesPerRecord_data()
    {
        // A temperature bit, 0x01 or 0x02, means one value per record, whatever else is set.
        // Without it, 0x04 gives two values, and 0x08 adds a third only together with 0x04.
        QTest::addColumn<int>("byte11");
        QTest::addColumn<int>("values");
        QTest::newRow("none") << 0x00 << 0;
        QTest::newRow("internal") << 0x01 << 1;
        QTest::newRow("external only") << 0x02 << 1;
        QTest::newRow("humidity") << 0x04 << 2;
        QTest::newRow("humidity and light") << 0x0C << 3;
        QTest::newRow("temperature wins over humidity") << 0x05 << 1;
        QTest::newRow("light alone") << 0x08 << 1;
        QTest::newRow("other bits ignored") << 0xF2 << 1;
    }
    void valuesPerRecord()
    {
        QFETCH(int, byte11);
        QFETCH(int, values);
        P1LcdRiConfigBlock b {};
        // Byte 11 is the top byte of the little-endian status word at 8, so SetStatus would change
        // it too.
        b.raw[11] = quint8(byte11);
        QCOMPARE(b.ValuesPerRecord(), values);
    }

    void p1LcdRiCalibrationRules()
    {
        P1LcdRiConfigBlock b {};
        // Two conditions have to hold together: bit 0x80 in the alarm status and a first
        // coefficient of at least 100. 150 without the bit is accepted, and with the bit the limit
        // lies between 99.99 and 100.
        b.SetCalibCoef(0, 150.0f);
        QVERIFY(!b.CalibrationInvalid());
        b.Channel().SetAlarmStatus(0x80);
        QVERIFY(b.CalibrationInvalid());
        b.SetCalibCoef(0, 100.0f);
        QVERIFY(b.CalibrationInvalid());
        b.SetCalibCoef(0, 99.99f);
        QVERIFY(!b.CalibrationInvalid());

        b.Channel().SetMinValue(8100);
        QVERIFY(b.AwaitsCalibration());
        // The limit of 250 is inclusive. P1RiConfigBlock has a limit of its own, 270.
        b.SetVBatt(249);
        QVERIFY(!b.BatteryAllowsConfigure());
        b.SetVBatt(250);
        QVERIFY(b.BatteryAllowsConfigure());
    }

    void p1LcdRiVersionRules()
    {
        P1LcdRiConfigBlock b {};
        // Sets both version bytes together, so no check works with a byte left over from the one
        // before.
        auto version = [&b](int hw, int fw) {
            b.SetHardwareVersion(quint8(hw));
            b.SetFirmwareVersion(quint8(fw));
        };
        // VersionWord puts the hardware version in the high byte and the firmware in the low one.
        // From 0x0114 on the samples start at 1024 instead of 512, so a wrong comparison would
        // read them from the wrong place.
        version(1, 0x13);
        QCOMPARE(b.VersionWord(), quint16(0x0113));
        QCOMPARE(b.SampleOffset(), 512);
        version(1, 0x14);
        QCOMPARE(b.SampleOffset(), 1024);
        // These firmware numbers are decimal: 22 is 0x16 and 23 is 0x17. Hardware 1 needs the
        // default polynomial at 22 but not at 15 or 23, so the rule is not a plain upper limit.
        version(1, 22);
        QVERIFY(b.NeedsDefaultPolynomial());
        version(1, 15);
        QVERIFY(!b.NeedsDefaultPolynomial());
        version(1, 23);
        QVERIFY(!b.NeedsDefaultPolynomial());
        version(2, 1);
        QVERIFY(!b.NeedsDefaultPolynomial());
        // This rule has a gap as well: firmware 1 has the button, 2 does not, and 0x18 has it
        // again.
        version(1, 1);
        QVERIFY(b.HasLcdMenuButton());
        version(1, 2);
        QVERIFY(!b.HasLcdMenuButton());
        version(1, 0x18);
        QVERIFY(b.HasLcdMenuButton());
        version(5, 7);
        QVERIFY(b.HasLcdAlwaysOnOption());
        QVERIFY(!b.HasLoopOption());
        // The options come in stages. 5.7 has the always-on option but no loop option, 5.8 adds
        // the loop, and the sensor button comes with hardware 6.
        version(5, 8);
        QVERIFY(b.HasLoopOption());
        QVERIFY(!b.HasSensorButton());
        version(6, 0);
        QVERIFY(b.HasSensorButton());
    }

    void p1LcdVersionRules()
    {
        P1LcdConfigBlock b {};
        auto version = [&b](int hw, int fw) {
            b.SetHardwareVersion(quint8(hw));
            b.SetFirmwareVersion(quint8(fw));
        };
        // In this block the word has the hardware version in the low byte, the other way round
        // from VersionWord in P1LcdRiConfigBlock. Firmware therefore weighs more than hardware.
        version(1, 1); // little-endian word 0x0101 = 257
        QVERIFY(b.NeedsDefaultPolynomial());
        version(2, 1); // 0x0102 = 258
        QVERIFY(!b.NeedsDefaultPolynomial());
        // Hardware 9 with firmware 0 gives only 0x0009 = 9, far below 257, so it still needs the
        // polynomial although its hardware number is higher.
        version(9, 0);
        QVERIFY(b.NeedsDefaultPolynomial());
        version(4, 2);
        QVERIFY(!b.HasLcdMenu());
        version(4, 3);
        QVERIFY(b.HasLcdMenu());
    }

    void p1RiVariantsAndRules()
    {
        P1RiConfigBlock b {};
        const QStringList highTemperature = { QStringLiteral("p1HT"), QStringLiteral("Wd1HT"),
                                              QStringLiteral("VintorHT"), QStringLiteral("KR High T") };
        // The variant is recognised by the device name alone, as the header holds nothing else at
        // this point. Lower case letters or the same letters at the front do not count.
        for (const QString& name : highTemperature) {
            b.SetDeviceName(name);
            QVERIFY2(b.IsHighTemperature(), qPrintable(name));
        }
        for (const QString& name : { QStringLiteral("p1RiH"), QStringLiteral("p1ht"), QStringLiteral("HTp1") }) {
            b.SetDeviceName(name);
            QVERIFY2(!b.IsHighTemperature(), qPrintable(name));
        }
        // The name takes precedence over the version byte: with a high temperature name, hardware
        // 6 no longer counts as such. Code that changes the name therefore changes this answer
        // too.
        b.SetHardwareVersion(6);
        QVERIFY(b.IsHardware6());
        b.SetDeviceName(QStringLiteral("p1HT"));
        QVERIFY(!b.IsHardware6());

        b.SetHardwareVersion(1);
        b.SetFirmwareVersion(0x12);
        QVERIFY(b.NeedsDefaultPolynomial());
        b.SetFirmwareVersion(0x13);
        QVERIFY(!b.NeedsDefaultPolynomial());
        // The firmware byte is set again because the step before left it at 0x13.
        b.SetHardwareVersion(3);
        b.SetFirmwareVersion(1);
        QVERIFY(!b.HasManualAlarmResetOption());
        b.SetFirmwareVersion(2);
        QVERIFY(b.HasManualAlarmResetOption());
        QVERIFY(!b.HasLargeMemory());
        // Firmware 2 is still set from above, so only the hardware number changes between the two
        // answers about memory.
        b.SetHardwareVersion(5);
        QVERIFY(b.HasLargeMemory());

        b.SetVBatt(269);
        QVERIFY(!b.BatteryAllowsConfigure());
        b.SetVBatt(270);
        QVERIFY(b.BatteryAllowsConfigure());

        // The constants are kept as bit patterns so that the exact bytes can be written. QCOMPARE
        // allows floats a small relative difference, so this confirms the values but not their
        // last bit.
        QCOMPARE(FromBits<float>(P1RiConfigBlock::kDefaultPolynomialBits[0]), 130.59874f);
        QCOMPARE(FromBits<float>(P1RiConfigBlock::kDefaultPolynomialBits[1]), -0.02815675f);
    }

    void snapshotComparison()
    {
        P1LcdRiConfigBlock a {};
        P1LcdRiConfigBlock b {};
        // Differences at byte 68 are ignored, otherwise a header read back from the logger would
        // look changed although nobody had altered its settings.
        b.raw[68] = 0x44; // the logger rewrites its sensor byte
        b.raw[700] = 1;   // beyond the compared part
        QVERIFY(a.SameConfigurationAs(b));
        // Byte 511 still counts while byte 700 did not, so the comparison has to reach at least
        // the end of the first 512 bytes.
        b.raw[511] = 1;
        QVERIFY(!a.SameConfigurationAs(b));

        P1RiConfigBlock c {};
        P1RiConfigBlock d {};
        QVERIFY(c.SameConfigurationAs(d));
        // Here byte 783 counts, the high half of the battery level at 782. The compared part is
        // longer than in the other block.
        d.raw[783] = 1;
        QVERIFY(!c.SameConfigurationAs(d));
    }

    void statusWord()
    {
        P1LcdConfigBlock b {};
        b.SetStatusBit(P1LcdConfigBlock::kStatusFahrenheit, true);
        b.SetStatusBit(P1LcdConfigBlock::kStatusStopButton, true);
        b.SetStatusBit(P1LcdConfigBlock::kStatusCryogenic, true);
        // The word is stored low byte first, so the three bits appear in bytes 9 and 11.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.raw + 8), 4), QByteArray("\x00\x01\x00\x28", 4));
        // Clearing one bit may not disturb the others: byte 11 goes from 0x28 to 0x08.
        b.SetStatusBit(P1LcdConfigBlock::kStatusStopButton, false);
        QCOMPARE(b.raw[11], quint8(0x08));
        QVERIFY(b.StatusBit(P1LcdConfigBlock::kStatusFahrenheit));
    }

    void causesAndState_data()
    {
        // Byte 8 holds the state. Byte 10 holds both the start and the stop causes, and several
        // stop bits may be set at once, so the order in which they are tested decides the answer.
        // The enums are kept as int for the data table.
        QTest::addColumn<int>("byte8");
        QTest::addColumn<int>("byte10");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("started");
        QTest::addColumn<int>("stopped");
        using B = P1LcdConfigBlock;
        QTest::newRow("low battery") << 0x40 << 0x23 << int(B::State::Stopped) << int(B::StartCause::Manual)
                                     << int(B::StopCause::LowBattery);
        QTest::newRow("manual before full") << 0x40 << 0x49 << int(B::State::Stopped) << int(B::StartCause::Timer)
                                            << int(B::StopCause::Manual);
        // 0x8A contains the bit 0x02, which alone means that the number of records was reached, as
        // the next row shows. Full memory is reported first.
        QTest::newRow("full before records") << 0x41 << 0x8A << int(B::State::Recording)
                                             << int(B::StartCause::Temperature) << int(B::StopCause::MemoryFull);
        QTest::newRow("records") << 0x81 << 0x02 << int(B::State::InStartDelay) << int(B::StartCause::Unknown)
                                 << int(B::StopCause::RecordsReached);
        // 0x14 contains the bit 0x04, which alone gives Timer, but the reset takes precedence over
        // it.
        QTest::newRow("reset before timer") << 0xA0 << 0x14 << int(B::State::Ready) << int(B::StartCause::Unknown)
                                            << int(B::StopCause::Reset);
        QTest::newRow("timer") << 0x00 << 0x04 << int(B::State::Unknown) << int(B::StartCause::Unknown)
                               << int(B::StopCause::Timer);
        QTest::newRow("nothing") << 0x00 << 0x00 << int(B::State::Unknown) << int(B::StartCause::Unknown)
                                 << int(B::StopCause::Unknown);
    }
    void causesAndState()
    {
        QFETCH(int, byte8);
        QFETCH(int, byte10);
        QFETCH(int, state);
        QFETCH(int, started);
        QFETCH(int, stopped);
        P1LcdConfigBlock b {};
        b.raw[8] = quint8(byte8);
        b.raw[10] = quint8(byte10);
        QCOMPARE(int(b.ShownState()), state);
        QCOMPARE(int(b.StartedBy()), started);
        QCOMPARE(int(b.StoppedBy()), stopped);
    }

    void calibrationSizeCode()
    {
        P1RiConfigBlock b {};
        // The channel object is a view into b and no copy: what is set through it shows up in
        // b.raw at the end of the test.
        ChannelConfigBlock channel = b.Channel();
        channel.SetAlarmConfig(0x8F);
        channel.SetAlarmStatus(0x8F);
        // The code has three bits in two different bytes. Its highest bit is 0x40 in the alarm
        // settings and its lower two are 0x30 in the alarm status. Code 4 is binary 100, so 0x8F
        // becomes 0xCF and the status stays as it was.
        channel.SetCalibrationSizeCode(4);
        QCOMPARE(channel.AlarmConfig(), quint8(0xCF));
        QCOMPARE(channel.AlarmStatus(), quint8(0x8F));
        QCOMPARE(channel.CalibrationSizeCode(), 4);
        // Code 3 is binary 011: the bit in the settings has to be cleared again, and both bits in
        // the status are set, from 0x8F to 0xBF. Old bits left in place would give code 7.
        channel.SetCalibrationSizeCode(3);
        QCOMPARE(channel.AlarmConfig(), quint8(0x8F));
        QCOMPARE(channel.AlarmStatus(), quint8(0xBF));
        QCOMPARE(channel.CalibrationSizeCode(), 3);
        // Alarm bits share these bytes with the code. Disabling alarm 0 clears only bit 0, from
        // 0x8F to 0x8E, and resetting alarm 2 turns 0xBF into 0xBB.
        channel.SetAlarmEnabled(ChannelConfigBlock::HH, false);
        QVERIFY(!channel.AlarmEnabled(0));
        QVERIFY(channel.AlarmEnabled(3));
        channel.SetAlarmTriggered(2, false);
        QCOMPARE(channel.AlarmStatus(), quint8(0xBB));
        QCOMPARE(b.raw[118], quint8(0x8E));
    }

    // --- p2 configuration file

    void readConfigFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file object goes out of scope when the lambda returns, which writes out and closes
        // the file before the path is used. An empty path tells that the writing failed.
        auto write = [&dir](const char* name, const QByteArray& data) {
            const QString path = dir.filePath(QLatin1String(name));
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
                return QString();
            return path;
        };

        // Longer than the block's 760 bytes, so the first reading shows that the surplus is left
        // out.
        QByteArray full(800, '\0');
        // 13 is odd, so 256 bytes in a row are all different once cut to one byte. A block read
        // from a wrong position would not match.
        for (int i = 0; i < full.size(); ++i)
            full[i] = char(i * 13 + 1);
        full[0] = char(0xA5);
        full[1] = char(0xA5);
        full[2] = 0x20;
        full[3] = 0x00;

        LoggerInternalStruct block;
        std::memset(block.raw, kSentinel, sizeof block.raw);
        QVERIFY(CP2ConfigFile::ReadConfigFile(write("long.cfg", full), block));
        QCOMPARE(block.ToByteArray(), full.left(760));
        QCOMPARE(block.DeviceCode(), quint16(32));
        QCOMPARE(block.Marker(), LoggerInternalStruct::kMarkerValue);

        // The sentinel is filled in again so that the 750 zeros expected behind a file of ten
        // bytes must come from the reading itself and not from the step before.
        std::memset(block.raw, kSentinel, sizeof block.raw);
        QVERIFY(CP2ConfigFile::ReadConfigFile(write("short.cfg", full.left(10)), block));
        QCOMPARE(block.ToByteArray().left(10), full.left(10));
        QCOMPARE(block.ToByteArray().mid(10), QByteArray(750, '\0'));

        std::memset(block.raw, kSentinel, sizeof block.raw);
        // Neither a missing file nor a directory can be read. On failure the block has to stay as
        // it was, so a caller keeps its former contents and must look at the result before using
        // it.
        QVERIFY(!CP2ConfigFile::ReadConfigFile(dir.filePath(QStringLiteral("missing.cfg")), block));
        QVERIFY(!CP2ConfigFile::ReadConfigFile(dir.path(), block));
        for (quint8 byte : block.raw)
            QCOMPARE(byte, kSentinel);
    }
};

// Starts the slots without a GUI application. The time zone is not set here but comes from the
// environment: under UTC, for instance, the rows about the spring gap and the repeated hour would
// fail.
QTEST_GUILESS_MAIN(TestLayouts)
#include "tst_layouts.moc"
