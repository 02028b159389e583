/*
 * Checks the rules behind the preferences without opening a dialog: bit changes in the settings
 * words, time zone texts, language codes, number and unit conversion, and the JSON exchange of
 * profiles. Where a test has a partner ending in _data, Qt Test runs that one first and then the
 * test once per row, with QFETCH reading the row by column name. The import tests start from the
 * list Kept, so a replaced list can be told from an untouched one. A failing QCOMPARE or QVERIFY
 * leaves its function at once, so later lines may rely on earlier checks.
 */
#include "base/temperatureunit.h"
#include "mainwindow/profileexchange.h"
#include "settings/settingsrules.h"
#include "tests/fixtures/testenv.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace SettingsRules;

namespace {
ProfileEntry Profile(const QString& name, const QString& id, const QColor& color, const QString& file)
{
    ProfileEntry p;
    p.name = name;
    p.id = id;
    p.color = color;
    p.templateFile = file;
    return p;
}

// The round-trip and refusal tests see a difference only in these four fields; a further field of
// ProfileEntry would have to be compared here too.
bool Same(const ProfileEntry& a, const ProfileEntry& b)
{
    return a.name == b.name && a.id == b.id && a.color == b.color && a.templateFile == b.templateFile;
}

// The starting content for imports: an accepted file must replace this entry, not add to it, and a
// refused file must leave it in place.
const QList<ProfileEntry> Kept = { Profile(QStringLiteral("Kept"), QStringLiteral("K1"), Qt::red, QString()) };
} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT
private slots:
    void subFolderKindKeepsTheNameFlag_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("after");
        QTest::newRow("none to date") << 0x00 << int(SubFolderDate) << 0x01;
        // The kind sits in the low bits and the file-name flag is 0x10. Going from 0x14 to 0x18
        // swaps kind 0x04 for 0x08 and keeps 0x10.
        QTest::newRow("serial to description, flag kept") << 0x14 << int(SubFolderDescription) << 0x18;
        QTest::newRow("description to none, flag kept") << 0x18 << int(SubFolderNone) << 0x10;
    }
    void subFolderKindKeepsTheNameFlag()
    {
        QFETCH(int, before);
        QFETCH(int, kind);
        QFETCH(int, after);
        QCOMPARE(int(WithSubFolderKind(quint8(before), quint8(kind))), after);
    }

    void dataSectionsKeepOneOn_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("after");
        // Bit 0x80 is no section, so in 0x81 the bit 0x01 is the last section on. Clearing it is
        // refused and the word comes back unchanged.
        QTest::newRow("only section unchecked stays") << 0x81 << int(DataSpec) << false << 0x81;
        QTest::newRow("one of two unchecked") << 0x09 << int(DataSpec) << false << 0x08;
        QTest::newRow("checked") << 0x01 << int(DataValues) << true << 0x09;
        // 0xF3 loses just 0x02 and becomes 0xF1. Section 0x01 is still on, so the change is
        // allowed, and the high four bits pass through.
        QTest::newRow("other bits untouched") << 0xF3 << int(DataAlarms) << false << 0xF1;
    }
    void dataSectionsKeepOneOn()
    {
        QFETCH(int, before);
        QFETCH(int, section);
        QFETCH(bool, checked);
        QFETCH(int, after);
        QCOMPARE(int(WithDataSection(quint16(before), quint16(section), checked)), after);
    }

    void dataColouringIsExclusive()
    {
        // The colouring takes one of the bits 0x20, 0x40 and 0x80. In 0xAF both 0x80 and 0x20 are
        // cleared before 0x40 is set, which gives 0x4F; the low five bits stay.
        QCOMPARE(int(WithDataColouring(0xAF, DataColouredText)), 0x4F);
        QCOMPARE(int(WithDataColouring(0x5F, DataColoursOff)), 0x3F);
        // The double check is stored inverted: checking the box clears the bit.
        QCOMPARE(int(WithBits<quint16>(0xC001, NoDoubleCheck, !true)), 0x8001);
        QCOMPARE(int(WithBits<quint16>(0x8001, NoDoubleCheck, !false)), 0xC001);
    }

    void gmtTexts_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<bool>("daylight");
        const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime summer(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
        // The rows show how the code is built: hours in the high four bits, then 0x08 for daylight
        // time, 0x04 for a negative offset and 0x02 for the half hour. Rome in winter is 1 hour,
        // so 0x10.
        QTest::newRow("Rome winter") << QByteArray("Europe/Rome") << winter << 0x10 << "+1:00" << false;
        QTest::newRow("Rome summer") << QByteArray("Europe/Rome") << summer << 0x18 << "+1:00 Daylight" << true;
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << summer << 0x52 << "+5:30" << false;
        // The offset is the zone's standard one even in summer: New York is at -4:00 in July but
        // is given as -5:00 with the daylight mark. The code is 0x50 + 0x08 + 0x04 = 0x5C.
        QTest::newRow("New York summer") << QByteArray("America/New_York") << summer << 0x5C << "-5:00 Daylight" << true;
        QTest::newRow("St Johns winter") << QByteArray("America/St_Johns") << winter << 0x36 << "-3:30" << false;
    }
    void gmtTexts()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, at);
        QFETCH(int, code);
        QFETCH(QString, offset);
        QFETCH(bool, daylight);
        const QTimeZone tz(zone);
        // An unknown zone name gives an invalid QTimeZone; stopping here keeps a system without
        // the zone data from looking like a wrong offset.
        QVERIFY(tz.isValid());
        const GmtInfo info = Gmt(tz, at);
        QCOMPARE(info.code, code);
        QCOMPARE(info.offsetText, offset);
        const QString description = ZoneDescription(tz, at, EnglishLanguage);
        QVERIFY2(description.startsWith(QStringLiteral("Location: ") + QString::fromLatin1(zone)), qPrintable(description));
        QVERIFY(description.contains(QStringLiteral("GMT:%1 ").arg(offset)));
        // Compared in both directions, because "GMT:+1:00 " is also found in a text that goes on
        // with "Daylight"; a winter text must not end in daylight time.
        QCOMPARE(description.endsWith(QStringLiteral("Daylight time")), daylight);
    }

    void zoneClockShowsTheWallTimeThere()
    {
        // Unlike the offset text, the clock uses the offset in force: 12:00:05 UTC in July is
        // 08:00:05 in New York, four hours back.
        const QDateTime at(QDate(2026, 7, 15), QTime(12, 0, 5), Qt::UTC);
        QCOMPARE(ZoneClockText(QTimeZone("America/New_York"), at),
                 QStringLiteral("Current Time at specified location: 15/07/2026 08:00:05"));
    }

    void languageCodes()
    {
        QCOMPARE(LanguageNames().size(), 12);
        QCOMPARE(LanguageCode(QStringLiteral("Deutsch")), 2);
        QCOMPARE(LanguageCode(QString::fromUtf8("Tiếng Việt")), 11);
        QCOMPARE(LanguageCode(QString::fromUtf8("日本語")), 9);
        // Names are matched with their case, and a name that is not found falls back to English
        // instead of failing.
        QCOMPARE(LanguageCode(QStringLiteral("deutsch")), EnglishLanguage);
    }

    void activationEnergy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("value");
        QTest::newRow("number") << "83.1447" << true << 83.1447;
        QTest::newRow("spaces") << " 100 " << true << 100.0;
        QTest::newRow("letters") << "abc" << false << 50.0;
        // The decimal sign is a point whatever separator the user's language has; a comma makes
        // the whole text unreadable, not 83.
        QTest::newRow("decimal comma") << "83,14" << false << 50.0;
        QTest::newRow("zero") << "0" << false << 50.0;
        QTest::newRow("negative") << "-5" << false << 50.0;
        QTest::newRow("empty") << "" << false << 50.0;
        // 1e999 is beyond the largest double, so it would be read as infinity. The result has to
        // be finite and above zero.
        QTest::newRow("infinite") << "1e999" << false << 50.0;
    }
    void activationEnergy()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QFETCH(double, value);
        // Starts at 50.0 so that the refused rows can prove the output is left alone.
        double energy = 50.0;
        QCOMPARE(ReadActivationEnergy(text, &energy), taken);
        QCOMPARE(energy, value);
    }

    void temperatureUnits()
    {
        QCOMPARE(TemperatureUnit::Shown(85, false), 185.0);
        // Both scales meet at -40, so this row catches a missing offset of 32, while 85 * 9 / 5 +
        // 32 = 185 covers the usual case.
        QCOMPARE(TemperatureUnit::Shown(-40, false), -40.0);
        QCOMPARE(TemperatureUnit::FromShown(185, false), 85.0);
        QCOMPARE(TemperatureUnit::FromShown(25, true), 25.0);
        QCOMPARE(WithTemperatureUnit(QStringLiteral("Y Max (°C)"), false), QStringLiteral("Y Max (°F)"));
        QCOMPARE(WithTemperatureUnit(QStringLiteral("Y Max (°F)"), true), QStringLiteral("Y Max (°C)"));
        // A label without a temperature unit passes through unchanged, so the humidity labels can
        // go through the same call.
        QCOMPARE(WithTemperatureUnit(QStringLiteral("Y Min (%R.H.)"), false), QStringLiteral("Y Min (%R.H.)"));
    }

    // Export writes every member as text, the colour with its alpha; import gives the same
    // list back in the same order.
    void exportAndImportRoundTrip()
    {
        const QList<ProfileEntry> profiles = {
            Profile(QStringLiteral("Fridge"), QStringLiteral("FR01"), QColor(10, 20, 30, 128), QStringLiteral("/t/a.pmd")),
            Profile(QStringLiteral("Truck"), QString(), QColor(255, 255, 255), QString()),
        };
        const QJsonDocument doc = QJsonDocument::fromJson(ProfileExchange::ToDocument(profiles));
        QVERIFY(doc.isArray());
        QCOMPARE(doc.array().size(), 2);
        const QJsonObject first = doc.array().at(0).toObject();
        // QJsonObject keeps its keys sorted, so this order says nothing about the order in which
        // the members were written.
        QCOMPARE(first.keys(), QStringList({ "color", "id", "name", "templateFile" }));
        // The text is alpha first, then red, green and blue: 128, 10, 20 and 30 become 80, 0a, 14
        // and 1e.
        QCOMPARE(first.value("color").toString(), QStringLiteral("#800a141e"));
        QCOMPARE(first.value("templateFile").toString(), QStringLiteral("/t/a.pmd"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("profiles.json"));
        QString error;
        QVERIFY(ProfileExchange::WriteFile(path, profiles, &error));
        QList<ProfileEntry> back;
        QVERIFY2(ProfileExchange::ReadFile(path, &back, &error), qPrintable(error));
        QCOMPARE(back.size(), 2);
        QVERIFY(Same(back.at(0), profiles.at(0)));
        QVERIFY(Same(back.at(1), profiles.at(1)));
    }

    void importAccepts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("colours");
        // An element that is no object is skipped without an error. An empty text in the colours
        // column stands for an invalid colour, here because the member is absent.
        QTest::newRow("objects and a number") << QByteArray("[{\"name\":\"A\"},5,{\"name\":\"B\",\"color\":\"#00ff00\"}]")
                                              << QStringList { "A", "B" } << QStringList { "", "#ff00ff00" };
        QTest::newRow("unknown members ignored") << QByteArray("[{\"name\":\"A\",\"extra\":[1,2],\"id\":\"1234567\"}]")
                                                 << QStringList { "A" } << QStringList { "" };
        // A colour that cannot be read is taken as no colour; the import still succeeds. A
        // readable name gets full alpha, so red comes back as #ffff0000.
        QTest::newRow("colour name and bad colour") << QByteArray("[{\"color\":\"red\"},{\"color\":\"nonsense\"}]")
                                                    << QStringList { "", "" } << QStringList { "#ffff0000", "" };
        QTest::newRow("empty array") << QByteArray("[]") << QStringList {} << QStringList {};
        // The limit for an id counts UTF-8 bytes: K, two bytes for the umlaut, then h, l, r and
        // the digit make 7. The hex escape in the literal ends at h because h is no hex digit; a
        // letter from a to f there would be swallowed.
        QTest::newRow("7 bytes with a two-byte letter") << QByteArray("[{\"name\":\"K\",\"id\":\"K\xc3\xbchlr1\"},"
                                                                      "{\"name\":\"L\",\"id\":\"K\xc3\xbchlr2\"}]")
                                                        << QStringList { "K", "L" } << QStringList { "", "" };
        // Missing and empty ids do not count as duplicates of one another.
        QTest::newRow("several without an id") << QByteArray("[{\"name\":\"A\"},{\"name\":\"B\",\"id\":\"\"}]")
                                               << QStringList { "A", "B" } << QStringList { "", "" };
    }
    void importAccepts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, names);
        QFETCH(QStringList, colours);
        QList<ProfileEntry> profiles = Kept;
        QString error;
        QVERIFY2(ProfileExchange::Parse(json, &profiles, &error), qPrintable(error));
        // Beyond the length of the row, this shows that Kept is gone; the empty array has to give
        // an empty list.
        QCOMPARE(profiles.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(profiles.at(i).name, names.at(i));
            QCOMPARE(profiles.at(i).color.isValid() ? profiles.at(i).color.name(QColor::HexArgb) : QString(), colours.at(i));
        }
    }

    // A refused file leaves the list as it was and says why.
    void importRefuses_data()
    {
        QTest::addColumn<QByteArray>("json");
        QByteArray many = "[";
        // Runs up to and including MaxProfiles, so the array holds one object more than allowed.
        // Empty objects are valid in themselves, which leaves the count as the sole reason for
        // refusal.
        for (int i = 0; i <= ProfileExchange::MaxProfiles; ++i)
            many += i ? ",{}" : "{}";
        many += "]";
        // The name alone fills MaxFileSize, so the text around it pushes valid JSON over the
        // limit.
        QByteArray large = "[{\"name\":\"" + QByteArray(ProfileExchange::MaxFileSize, 'x') + "\"}]";
        QTest::newRow("not JSON") << QByteArray("name=A\n");
        QTest::newRow("root object") << QByteArray("{\"name\":\"A\"}");
        QTest::newRow("over 1 MiB") << large;
        QTest::newRow("too many profiles") << many;
        QTest::newRow("name a number") << QByteArray("[{\"name\":1}]");
        QTest::newRow("colour an array") << QByteArray("[{\"color\":[255,0,0]}]");
        QTest::newRow("template null") << QByteArray("[{\"templateFile\":null}]");
        // The bad id comes after a good profile, so a parser that filled the list as it went would
        // lose Kept.
        QTest::newRow("8-character id") << QByteArray("[{\"name\":\"A\"},{\"id\":\"12345678\"}]");
        // The doubled backslash leaves a JSON escape in the text; the control character appears
        // only once the JSON has been decoded.
        QTest::newRow("control character in id") << QByteArray("[{\"id\":\"AB\\u0007\"}]");
        // Seven letters, eight bytes: the header would hold "K\u00fchlra" for it.
        QTest::newRow("7 letters in 8 bytes") << QByteArray("[{\"id\":\"K\xc3\xbchlra1\"}]");
        QTest::newRow("two profiles, one id") << QByteArray("[{\"id\":\"FR01\"},{\"id\":\"X\"},{\"id\":\"FR01\"}]");
    }
    void importRefuses()
    {
        QFETCH(QByteArray, json);
        QList<ProfileEntry> profiles = Kept;
        QString error;
        QVERIFY(!ProfileExchange::Parse(json, &profiles, &error));
        QVERIFY(!error.isEmpty());
        // currentDataTag returns a char pointer, and the QByteArray makes this compare the text,
        // not the address. The message counts profiles from 1.
        if (QByteArray(QTest::currentDataTag()) == "two profiles, one id")
            QCOMPARE(error, QStringLiteral("Profiles 1 and 3 have the same ID \"FR01\"."));
        QCOMPARE(profiles.size(), 1);
        QVERIFY(Same(profiles.first(), Kept.first()));
    }

    void fileErrorsAreReported()
    {
        QTemporaryDir dir;
        QList<ProfileEntry> profiles = Kept;
        QString error;
        QVERIFY(!ProfileExchange::ReadFile(dir.filePath(QStringLiteral("missing.json")), &profiles, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(profiles.size(), 1);

        // A folder cannot be written as a file; an existing good file survives a failed write.
        error.clear();
        QVERIFY(!ProfileExchange::WriteFile(dir.path(), Kept, &error));
        QVERIFY(!error.isEmpty());
        const QString good = TestEnv::WriteFile(dir.filePath(QStringLiteral("good.json")), "[]");
        // Takes the right to create files in the folder while the existing file itself stays
        // writable.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const bool written = ProfileExchange::WriteFile(good, Kept, &error);
        // The right is given back before anything is checked, since a check that failed first
        // would leave a folder that QTemporaryDir cannot empty.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // An administrator account ignores these permissions and the write may succeed, so the
        // result is not demanded; when it is refused, the old content must still be whole.
        if (!written) {
            QFile file(good);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("[]"));
        }
    }
};

// No window system is needed: QColor is a plain value, and no widget is created here.
QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
