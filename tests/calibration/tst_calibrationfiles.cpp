/*
 * Tests how calibration settings travel between INI files and AppSettings: what the general and
 * the ambient reader take, what makes them refuse a file, and what the writer puts on disk. The
 * reading tests write a small file, preset fields with recognisable values, run a reader and
 * compare. The refusal tests fill the calibration with Open(), expect an error message and then
 * check with CompareWithOpen() that nothing changed. The saving tests use a temporary folder of
 * their own, and where the file name or the moment matters they set CClock first; cleanup() resets
 * that clock so that no test passes its time on to the next.
 */
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "settings/cfile.h"
#include "calibration/calibrationfile.h"
#include "tests/fixtures/calibrationserver.h"
#include "tests/fixtures/testenv.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <iterator>

// Calibration files: the two readers and the writer, on real INI files in a temporary folder.
class TestCalibrationFiles : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests that read files; the folder and its contents go when the test object is
    // destroyed. Saving tests make their own folder instead, because they check which files are in
    // it.
    QTemporaryDir m_dir;
    // One object serves all tests. The calibration itself is in the AppSettings given to each
    // call, which each test creates anew.
    CFile m_file;

    // Number put before the next file name by Write(); it only grows, so two data rows using the
    // same name still get two files.
    int m_written = 0;

    // Every write goes to a new file: a rewrite of the same size within the file-time granularity
    // could be served from the settings reader's cache of the previous contents.
    QString Write(const QString& name, const QByteArray& content)
    {
        // The counter is raised before use: if the first call asks for "hum.ini", it gets
        // "1_hum.ini", and a later one with the same name gets another number.
        return TestEnv::WriteFile(m_dir.filePath(QString::number(++m_written) + u'_' + name), content);
    }

    // A file with all seven points of every temperature array: value = 100 * array + index + 0.5.
    static QByteArray TemperatureKeys()
    {
        // The value tells where it came from: calCoeff3 has a = 2 and i = 3, so it is 203.5. A
        // reader that mixes up two arrays or shifts an index gives a visibly wrong number, and
        // halves are exact in binary, so comparisons need no tolerance.
        QByteArray text;
        // The order fixes the hundreds the tests expect: calRef 0, calLogg 100, up to calNewVal
        // 500. Reordering this list breaks the checks in readsAllSevenPointsWhateverTheCount() and
        // ambientReader().
        const char* arrays[] = { "calRef", "calLogg", "calCoeff", "calAdj", "calNewErr", "calNewVal" };
        for (int a = 0; a < 6; ++a)
            for (int i = 0; i < 7; ++i)
                text += QByteArray(arrays[a]) + QByteArray::number(i) + '=' + QByteArray::number(100 * a + i + 0.5) + '\n';
        return text;
    }

    // Sorted, so that two files can be compared whatever order their keys are in. A group that
    // does not exist gives an empty list, which readThenSave() uses to show that no "calTable" was
    // written.
    static QStringList Keys(const QString& path, const QString& group)
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.beginGroup(group);
        QStringList keys = ini.childKeys();
        keys.sort();
        return keys;
    }

private slots:
    // Runs once before the tests; if it fails, Qt Test runs none of them, since they would have
    // nowhere to write.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Runs after each test function and each data row, also after a failed one, so a clock set by
    // SetNow() cannot leak into the next.
    void cleanup() { CClock::Reset(); }

    // Each row gives a whole count line or nothing, then the count, reference and coefficient
    // expected after reading. With an absent or zero count the stored count becomes 0 while the
    // points keep their earlier values.
    void humidityOnlyWithCount_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<int>("nbPoint");
        QTest::addColumn<double>("ref0");
        QTest::addColumn<double>("c1");
        // Earlier values: ref0 11, C1 22.
        QTest::newRow("absent") << QByteArray() << 0 << 11.0 << 22.0;
        QTest::newRow("zero") << QByteArray("calNbPointHum=0\n") << 0 << 11.0 << 22.0;
        QTest::newRow("two") << QByteArray("calNbPointHum=2\n") << 2 << 45.5 << 0.98;
        // A count the logger cannot take refuses the file: the earlier values stay.
        QTest::newRow("negative") << QByteArray("calNbPointHum=-1\n") << 5 << 11.0 << 22.0;
    }

    void humidityOnlyWithCount()
    {
        QFETCH(QByteArray, count);
        QFETCH(int, nbPoint);
        QFETCH(double, ref0);
        QFETCH(double, c1);
        // The humidity points are in the file in every row; only the count line differs. So the
        // count alone decides whether they are taken.
        const QString path = Write(QStringLiteral("hum.ini"),
            "[Settings]\n" + count + "calRefHum0=45.5\ncalLoggHum6=70\ncalCoeffHumC0=1.5\ncalCoeffHumC1=0.98\n");
        AppSettings s;
        // 5 is in none of the files, so it separates a count that was read as 0 from one that was
        // left alone: only the refused "negative" row still expects 5.
        s.calibrationData.humidity.nbPoint = 5;
        s.calibrationData.humidity.ref[0] = 11;
        s.calibrationData.humidity.coeff[1] = 22;
        m_file.ReadCalibrationFile(path, s);
        const CalHumSet& h = s.calibrationData.humidity;
        QCOMPARE(h.nbPoint, nbPoint);
        QCOMPARE(h.ref[0], ref0);
        QCOMPARE(h.coeff[1], c1);
        // True for the "two" row only. Entry 6 lies past the count of 2 and is still expected,
        // because a count above 0 switches the channel on and does not limit how many points are
        // read.
        if (ref0 == 45.5 && nbPoint != 0) {
            QCOMPARE(h.logg[6], 70.0);
            QCOMPARE(h.coeff[0], 1.5);
        }
    }

    // The file says 3 points but holds seven, and all seven must arrive in all six arrays. The
    // count is stored as data and does not bound the reading.
    void readsAllSevenPointsWhateverTheCount()
    {
        const QString path = Write(QStringLiteral("seven.ini"),
            "[Settings]\nsensorId=S1\ncalDate=03/15/2025\ncalDue=03/15/2026\ncalNbPoint=3\n" + TemperatureKeys()
                + "calRef7=999\n");
        AppSettings s;
        // A marker in the first slot past the file's entries. The file also holds calRef7=999, so
        // both reading that key and clearing the slot would replace the -1.
        s.calibrationData.temperature.ref[7] = -1;
        m_file.ReadCalibrationFile(path, s);
        const CalibrationData& c = s.calibrationData;
        QCOMPARE(c.sensorId, QStringLiteral("S1"));
        QCOMPARE(c.calDate, QDate(2025, 3, 15));
        QCOMPARE(c.calDue, QDate(2026, 3, 15));
        QCOMPARE(c.temperature.nbPoint, 3);
        for (int i = 0; i < 7; ++i) {
            // The offsets are those of TemperatureKeys(): for i = 2 the reference is 2.5, the
            // logged value 102.5 and the new value 502.5.
            QCOMPARE(c.temperature.ref[i], i + 0.5);
            QCOMPARE(c.temperature.logg[i], 100 + i + 0.5);
            QCOMPARE(c.temperature.coeff[i], 200 + i + 0.5);
            QCOMPARE(c.temperature.adj[i], 300 + i + 0.5);
            QCOMPARE(c.temperature.newErr[i], 400 + i + 0.5);
            QCOMPARE(c.temperature.newVal[i], 500 + i + 0.5);
        }
        QCOMPARE(c.temperature.ref[7], -1.0); // files carry entries 0 to 6 only
        // The general reader fills the temperature set only; temperatureHT belongs to the ambient
        // reader and keeps its initial 0.
        QCOMPARE(c.temperatureHT.ref[0], 0.0);
    }

    // Unlike the temperature points, table entries are limited by the count, and at most 32 are
    // read. Count 40 is stored as 40 although 32 entries arrive, so a loop over what was read must
    // not run to the stored count alone.
    void table_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("entries"); // entries read from the file
        QTest::addColumn<int>("stored");  // the count the calibration holds afterwards
        QTest::newRow("forty") << 40 << 32 << 40;
        QTest::newRow("three") << 3 << 3 << 3;
        QTest::newRow("zero") << 0 << 0 << 0;
        // Refused: the calibration stays as it was.
        QTest::newRow("negative") << -2 << 0 << 0;
    }

    void table()
    {
        QFETCH(int, count);
        QFETCH(int, entries);
        QFETCH(int, stored);
        // The file holds 40 pairs in every row, so a reader that goes past the count finds real
        // values there. calRef0 is 1 and calLogg0 is -1: the sign shows when the two arrays are
        // swapped.
        QByteArray text = "[calTable]\ncalNbPoint=" + QByteArray::number(count) + '\n';
        for (int i = 0; i < 40; ++i)
            text += "calRef" + QByteArray::number(i) + '=' + QByteArray::number(i + 1) + "\ncalLogg" + QByteArray::number(i)
                + '=' + QByteArray::number(-i - 1) + '\n';
        const QString path = Write(QStringLiteral("table.ini"), text);

        // Both readers must treat the table alike, so the same file goes through each, with fresh
        // settings each time.
        for (const bool ambientReader : { false, true }) {
            AppSettings s;
            // 77 is outside the 1 to 40 in the file, so a slot that still holds it was not
            // written.
            std::fill(std::begin(s.calibrationData.calTable.ref), std::end(s.calibrationData.calTable.ref), 77.0);
            if (ambientReader)
                m_file.ReadCalibrationFileAmbient(path, s);
            else
                m_file.ReadCalibrationFile(path, s);
            const CalTable& t = s.calibrationData.calTable;
            QCOMPARE(t.nbPoint, stored);
            for (int i = 0; i < CalTable::Size; ++i) {
                // With count 3, entries 0 to 2 read 1, 2 and 3, and entry 3 onward must still be
                // 77: slots past the entries read are left alone, not cleared.
                QCOMPARE(t.ref[i], i < entries ? double(i + 1) : 77.0);
                if (i < entries)
                    QCOMPARE(t.logg[i], double(-i - 1));
            }
        }
    }

    // The ambient channel follows the rule of the humidity channel: without a count, or with 0,
    // its points are not read even when the file has them.
    void ambientReader_data()
    {
        QTest::addColumn<QByteArray>("ambient");
        QTest::addColumn<bool>("read");
        QTest::newRow("no ambient count") << QByteArray() << false;
        QTest::newRow("ambient count 0") << QByteArray("calNbPointAmbient=0\n") << false;
        QTest::newRow("ambient count 2") << QByteArray("calNbPointAmbient=2\n") << true;
    }

    void ambientReader()
    {
        QFETCH(QByteArray, ambient);
        QFETCH(bool, read);
        // One file with something for each channel: temperature values, humidity values the
        // ambient reader must pass over, ambient values that depend on the count line, and a
        // table.
        const QString path = Write(QStringLiteral("ht.ini"),
            "[Settings]\nsensorId=HT1\ncalNbPoint=4\ncalNbPointHum=3\ncalRefHum0=40\n" + TemperatureKeys() + ambient
                + "calRefAmbient0=21.5\ncalCoeffAmbient6=0.25\ncalNewValAmbient3=-4\n"
                  "calCoeffHumC0=0.5\ncalCoeffHumC1=1.01\n[calTable]\ncalNbPoint=1\ncalRef0=5\ncalLogg0=6\n");
        AppSettings s;
        CalibrationData& c = s.calibrationData;
        // Presets that differ from the file's values, so that each check below can tell read from
        // kept.
        c.ambient.ref[0] = 9;
        c.humidity.nbPoint = 1;
        c.humidity.ref[0] = 8;
        c.humidity.coeff[0] = 7;
        // The file's calNbPoint of 4 must not land here: it goes to temperature.nbPoint and
        // replaces the 99, while this 12 stays.
        c.temperatureHT.nbPoint = 12;
        c.temperatureHT.ref[20] = 123; // past the file's entries: copied all the same
        c.temperature.nbPoint = 99;
        m_file.ReadCalibrationFileAmbient(path, s);

        QCOMPARE(c.sensorId, QStringLiteral("HT1"));
        QCOMPARE(c.temperature.nbPoint, 4);
        QCOMPARE(c.temperatureHT.nbPoint, 12);
        // The temperature keys of the file go to temperatureHT first: calRef3 is 3.5 and
        // calNewVal6 is 506.5.
        QCOMPARE(c.temperatureHT.ref[3], 3.5);
        QCOMPARE(c.temperatureHT.newVal[6], 506.5);
        // The ambient reader leaves both temperature sets with the same arrays. The loop covers
        // the full size, not just the seven entries of a file, so copying only what was read would
        // fail at index 20.
        for (int i = 0; i < CalPointSet::Size; ++i) {
            QCOMPARE(c.temperature.ref[i], c.temperatureHT.ref[i]);
            QCOMPARE(c.temperature.logg[i], c.temperatureHT.logg[i]);
            QCOMPARE(c.temperature.coeff[i], c.temperatureHT.coeff[i]);
            QCOMPARE(c.temperature.adj[i], c.temperatureHT.adj[i]);
            QCOMPARE(c.temperature.newErr[i], c.temperatureHT.newErr[i]);
            QCOMPARE(c.temperature.newVal[i], c.temperatureHT.newVal[i]);
        }
        QCOMPARE(c.temperature.ref[20], 123.0);
        // The humidity channel is not this reader's: count and points stay.
        QCOMPARE(c.humidity.nbPoint, 1);
        QCOMPARE(c.humidity.ref[0], 8.0);
        // The count becomes 0 when it is absent or 0, but the reference keeps its preset 9: a
        // count of 0 does not clear the points.
        QCOMPARE(c.ambient.nbPoint, read ? 2 : 0);
        QCOMPARE(c.ambient.ref[0], read ? 21.5 : 9.0);
        QCOMPARE(c.ambient.coeff[6], read ? 0.25 : 0.0);
        QCOMPARE(c.ambient.newVal[3], read ? -4.0 : 0.0);
        // The humidity coefficients are the exception to the rule above: this reader takes them,
        // but only together with an ambient count above 0. Otherwise the preset 7 stays.
        QCOMPARE(c.humidity.coeff[0], read ? 0.5 : 7.0);
        // The table is read whatever the ambient count is.
        QCOMPARE(c.calTable.nbPoint, 1);
        QCOMPARE(c.calTable.logg[0], 6.0);
    }

    // A calibration with a value in every field a reader fills, to see that a refused file
    // leaves all of it.
    static CalibrationData Open()
    {
        CalibrationData c;
        c.calFileName = QStringLiteral("open");
        c.sensorId = QStringLiteral("old");
        c.calDate = QDate(2020, 1, 1);
        c.calDue = QDate(2021, 1, 1);
        // temperatureHT is left out, so its count keeps the initial value; CompareWithOpen()
        // expects 0 for it and 5 for the others.
        c.temperature.nbPoint = c.humidity.nbPoint = c.ambient.nbPoint = c.calTable.nbPoint = 5;
        // Starting at 1, 2 and 3 keeps the groups apart, and none of the seven entries is 0, so
        // clearing an entry shows as well as overwriting it.
        for (int i = 0; i < 7; ++i) {
            c.temperature.ref[i] = c.temperature.coeff[i] = c.temperature.newVal[i] = 1 + i;
            c.temperatureHT.coeff[i] = c.ambient.coeff[i] = c.humidity.ref[i] = 2 + i;
            c.calTable.ref[i] = c.calTable.logg[i] = 3 + i;
        }
        c.humidity.coeff[0] = 4;
        c.humidity.coeff[1] = 5;
        return c;
    }

    // A failed check returns from this helper only. The test is marked as failed, but the caller
    // goes on, for example with the second reader.
    static void CompareWithOpen(const CalibrationData& c)
    {
        const CalibrationData o = Open();
        QCOMPARE(c.calFileName, o.calFileName);
        QCOMPARE(c.sensorId, o.sensorId);
        QCOMPARE(c.calDate, o.calDate);
        QCOMPARE(c.calDue, o.calDue);
        // The address picks out the one set whose count Open() does not fill.
        for (const auto* set : { &c.temperature, &c.temperatureHT, &c.ambient })
            QCOMPARE(set->nbPoint, set == &c.temperatureHT ? 0 : 5);
        QCOMPARE(c.humidity.nbPoint, 5);
        QCOMPARE(c.calTable.nbPoint, 5);
        // Compares whole arrays, including the entries past the seven that Open() fills, so a
        // write further back is noticed too.
        QVERIFY(std::equal(std::begin(c.temperature.coeff), std::end(c.temperature.coeff), std::begin(o.temperature.coeff)));
        QVERIFY(std::equal(std::begin(c.temperature.ref), std::end(c.temperature.ref), std::begin(o.temperature.ref)));
        QVERIFY(std::equal(std::begin(c.temperature.newVal), std::end(c.temperature.newVal), std::begin(o.temperature.newVal)));
        QVERIFY(std::equal(std::begin(c.temperatureHT.coeff), std::end(c.temperatureHT.coeff), std::begin(o.temperatureHT.coeff)));
        QVERIFY(std::equal(std::begin(c.ambient.coeff), std::end(c.ambient.coeff), std::begin(o.ambient.coeff)));
        QVERIFY(std::equal(std::begin(c.humidity.ref), std::end(c.humidity.ref), std::begin(o.humidity.ref)));
        QCOMPARE(c.humidity.coeff[0], 4.0);
        QCOMPARE(c.humidity.coeff[1], 5.0);
        QVERIFY(std::equal(std::begin(c.calTable.logg), std::end(c.calTable.logg), std::begin(o.calTable.logg)));
    }

    // What cannot be read is refused whole: the calibration open before stays as it was, and
    // the message names the file.
    void unreadableIsRefused_data()
    {
        // Either empty or a name relative to the shared folder; the test makes the full path.
        QTest::addColumn<QString>("path");
        // The expected end of the message. Where it is empty, only the opening words and the path
        // are checked.
        QTest::addColumn<QString>("why");
        QTest::newRow("empty path") << QString() << QStringLiteral("No file was chosen.");
        QTest::newRow("missing file") << QStringLiteral("no-such-file.ini") << QString();
        // Becomes the shared folder itself, a path that exists but is no file.
        QTest::newRow("folder") << QStringLiteral(".") << QString();
        QTest::newRow("empty file") << QStringLiteral("empty.ini") << QStringLiteral("it holds no calibration");
        QTest::newRow("not an INI file") << QStringLiteral("binary.ini") << QStringLiteral("it holds no calibration");
        // The keys are valid, but they are in the group "General" and not in "Settings" or
        // "calTable", so they do not count as a calibration.
        QTest::newRow("other groups only") << QStringLiteral("other.ini") << QStringLiteral("it holds no calibration");
        QTest::newRow("too large") << QStringLiteral("large.ini") << QString();
        // The settings class would size a list of 16,777,216 values for it before reading one.
        QTest::newRow("value claiming more than it holds") << QStringLiteral("claims.ini") << QString();
    }

    void unreadableIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, why);
        TestEnv::WriteFile(m_dir.filePath(QStringLiteral("empty.ini")), QByteArray());
        // The length is given because the content begins with a zero byte; without it QByteArray
        // would stop there and the file would be empty, like the row before.
        TestEnv::WriteFile(m_dir.filePath(QStringLiteral("binary.ini")), QByteArray("\x00\x01\xff[[[=\n", 8));
        TestEnv::WriteFile(m_dir.filePath(QStringLiteral("other.ini")), "[General]\nsensorId=S1\ncalNbPoint=3\n");
        // Valid except for its size: 1100 * 1024 is 1,126,400 bytes of padding, above the limit of
        // 1024 kB (1,048,576 bytes).
        TestEnv::WriteFile(m_dir.filePath(QStringLiteral("large.ini")),
                           "[Settings]\ncalNbPoint=3\nnote=" + QByteArray(1100 * 1024, 'x') + '\n');
        // The readable sensorId and calRef6 come before the bad value and differ from Open(). If a
        // reader stored values as it went along, the comparison would find them.
        TestEnv::WriteFile(m_dir.filePath(QStringLiteral("claims.ini")),
                           "[Settings]\nsensorId=new\ncalNbPoint=3\ncalRef6=1\n"
                           "[calTable]\nnote=@Variant(\\0\\0\\0\\t\\x1\\0\\0\\0)\n");
        // An empty path must reach the reader empty. Joined to the folder, it would name the
        // folder and repeat the "folder" row.
        if (!path.isEmpty())
            path = m_dir.filePath(path);
        for (const bool ambientReader : { false, true }) {
            AppSettings s;
            s.calibrationData = Open();
            QString error;
            // Has to be announced before the call, and once for each reader. It also acts as a
            // check: Qt Test fails the test if the warning does not come.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The calibration file .* is refused: ")));
            const bool read = ambientReader ? m_file.ReadCalibrationFileAmbient(path, s, &error)
                                            : m_file.ReadCalibrationFile(path, s, &error);
            QVERIFY(!read);
            // The message holds the path as it was passed in. For the empty path two blanks meet
            // between "file" and "is", which the pattern above accepts too.
            QVERIFY2(error.startsWith(QStringLiteral("The calibration file %1 is refused: ").arg(path)), qPrintable(error));
            if (!why.isEmpty())
                QVERIFY2(error.endsWith(why), qPrintable(error));
            CompareWithOpen(s.calibrationData);
        }
    }

    // Bytes that come without a file (the server's reply) are held to the size a file is held
    // to; the same reply without its padding is read.
    void replyPastTheSizeOfAFileIsRefused()
    {
        const QByteArray reply = CalibrationServer::Ini(QStringLiteral("1M00042"));
        // Only the padding differs from the reply that is read below, so the size is the only
        // reason left for the refusal.
        const QByteArray padded = reply + "note=" + QByteArray(1100 * 1024, 'x') + '\n';
        CalibrationData c;
        QString error;
        QVERIFY(!CalibrationFile::ReadReply(padded, CalibrationFile::Reader::General, QStringLiteral("1M00042"), &c, &error));
        // No file is involved, so the message has no path and lacks the opening words that the
        // file readers put before the reason.
        QCOMPARE(error, QStringLiteral("It is larger than 1024 kB, far more than a settings file holds."));
        QVERIFY2(CalibrationFile::ReadReply(reply, CalibrationFile::Reader::General, QStringLiteral("1M00042"), &c, &error),
                 qPrintable(error));
        QCOMPARE(c.sensorId, QStringLiteral("1M00042"));
    }

    // A value a reader takes must read as what it says: a number that cannot be read refuses
    // the file, with the key and the text as the file spells them; nothing of it is taken.
    void badValues_data()
    {
        // Lines for the "Settings" group, unless they begin with a group header of their own.
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("ambientReader");
        QTest::addColumn<QString>("why"); // empty: read
        // Filled with the key and the text from the file. The test compares the whole message, so
        // wording changed in the reader must be changed here as well.
        const QString notNumber = QStringLiteral("%1 = \"%2\" is not a number");
        QTest::newRow("good") << QByteArray("calCoeff0=-1.25e-3\ncalNbPoint=2\ncalDate=12/31/2024") << false << QString();
        // QSettings takes an unquoted comma as a list separator and returns a list, yet the
        // message must show 0,02 as one text, as it is in the file.
        QTest::newRow("decimal comma") << QByteArray("calCoeff1=0,02") << false << notNumber.arg("calCoeff1", "0,02");
        QTest::newRow("letter O for a zero") << QByteArray("calRef3=1.0O1") << false << notNumber.arg("calRef3", "1.0O1");
        QTest::newRow("nan") << QByteArray("calCoeff0=nan") << false << notNumber.arg("calCoeff0", "nan");
        QTest::newRow("inf") << QByteArray("calNewErr6=inf") << false << notNumber.arg("calNewErr6", "inf");
        QTest::newRow("minus inf") << QByteArray("calCoeff0=-inf") << false << notNumber.arg("calCoeff0", "-inf");
        QTest::newRow("overflow") << QByteArray("calAdj2=1e999") << false << notNumber.arg("calAdj2", "1e999");
        QTest::newRow("text") << QByteArray("calLogg0=abc") << false << notNumber.arg("calLogg0", "abc");
        // A key with nothing after it is refused, while a missing key reads as 0. Dates differ:
        // readThenSave() has an empty calDue that is accepted.
        QTest::newRow("empty number") << QByteArray("calNewVal5=") << false << notNumber.arg("calNewVal5", "");
        QTest::newRow("count in words") << QByteArray("calNbPoint=three") << false
                                        << QStringLiteral("calNbPoint = \"three\" is not a whole number");
        QTest::newRow("count with a fraction") << QByteArray("calNbPointHum=2.5") << false
                                               << QStringLiteral("calNbPointHum = \"2.5\" is not a whole number");
        QTest::newRow("impossible date") << QByteArray("calDate=13/45/2025") << false
                                         << QStringLiteral("calDate = \"13/45/2025\" is not a date (MM/dd/yyyy)");
        QTest::newRow("other date order") << QByteArray("calDue=2025-03-15") << false
                                          << QStringLiteral("calDue = \"2025-03-15\" is not a date (MM/dd/yyyy)");
        // The count is needed here: without it the humidity values are not read and a bad one goes
        // unnoticed, as the row "humidity without a count" shows.
        QTest::newRow("humidity number") << QByteArray("calNbPointHum=2\ncalCoeffHumC1=0,98") << false
                                         << notNumber.arg("calCoeffHumC1", "0,98");
        // Entry 1 is within the count of 2, so it is read and refused. In the row "table entry
        // past the count" the bad entry 1 lies outside a count of 1 and does no harm.
        QTest::newRow("table number") << QByteArray("[calTable]\ncalNbPoint=2\ncalRef0=1\ncalLogg1=x1") << false
                                      << notNumber.arg("calLogg1", "x1");
        QTest::newRow("ambient number") << QByteArray("calNbPointAmbient=1\ncalCoeffAmbient0=1.0O1") << true
                                        << notNumber.arg("calCoeffAmbient0", "1.0O1");
        // Keys a reader does not take are not its values.
        QTest::newRow("ambient key, general reader") << QByteArray("calNbPointAmbient=1\ncalCoeffAmbient0=1.0O1") << false
                                                     << QString();
        QTest::newRow("humidity without a count") << QByteArray("calRefHum0=0,5") << false << QString();
        QTest::newRow("table entry past the count") << QByteArray("[calTable]\ncalNbPoint=1\ncalRef0=1\ncalRef1=x") << false
                                                    << QString();
        // A logger keeps its numbers as single floats: what they cannot hold refuses the file
        // as an unreadable number does, and the bounds themselves are read.
        const QString tooLarge = QStringLiteral("%1 = \"%2\" is too large for the logger");
        const QString tooSmall = QStringLiteral("%1 = \"%2\" is too small for the logger: it would be stored as 0");
        // Just under the largest float, about 3.40282347e38, and tried with both signs since the
        // limit is on the magnitude.
        QTest::newRow("the largest float") << QByteArray("calCoeff0=3.4028234e38\ncalRef1=-3.4028234e38") << false << QString();
        QTest::newRow("the smallest normal float") << QByteArray("calCoeff0=1.1754944e-38\ncalAdj1=-1.1754944e-38") << false
                                                   << QString();
        QTest::newRow("beyond the float range") << QByteArray("calCoeff1=1e39") << false << tooLarge.arg("calCoeff1", "1e39");
        QTest::newRow("beyond it, negative") << QByteArray("calRef0=-3.5e38") << false << tooLarge.arg("calRef0", "-3.5e38");
        QTest::newRow("humidity beyond it") << QByteArray("calNbPointHum=2\ncalCoeffHumC0=4e38") << false
                                            << tooLarge.arg("calCoeffHumC0", "4e38");
        QTest::newRow("table beyond it") << QByteArray("[calTable]\ncalNbPoint=1\ncalRef0=1e300") << false
                                         << tooLarge.arg("calRef0", "1e300");
        QTest::newRow("flushed to zero") << QByteArray("calCoeff2=1e-50") << false << tooSmall.arg("calCoeff2", "1e-50");
        // A float could hold this as a denormal with fewer digits, but it is refused like 1e-50.
        // The limit is the smallest normal float, about 1.1754944e-38, and not the point where the
        // value turns into 0.
        QTest::newRow("a denormal float") << QByteArray("calNewErr0=-1e-40") << false << tooSmall.arg("calNewErr0", "-1e-40");
        QTest::newRow("ambient flushed to zero") << QByteArray("calNbPointAmbient=1\ncalCoeffAmbient0=1e-45") << true
                                                 << tooSmall.arg("calCoeffAmbient0", "1e-45");
        // Counts the logger can take: 0 to 7 points, a table count of 16 bits.
        const QString outside = QStringLiteral("%1 = %2 is outside %3 to %4");
        // The upper bound itself is accepted; the row with 8 is the first value outside.
        QTest::newRow("seven points") << QByteArray("calNbPoint=7\ncalNbPointHum=7") << false << QString();
        QTest::newRow("minus four points") << QByteArray("calNbPoint=-4") << false << outside.arg("calNbPoint", "-4", "0", "7");
        QTest::newRow("eight points") << QByteArray("calNbPoint=8") << false << outside.arg("calNbPoint", "8", "0", "7");
        QTest::newRow("a hundred points") << QByteArray("calNbPoint=100") << true << outside.arg("calNbPoint", "100", "0", "7");
        QTest::newRow("eight humidity points") << QByteArray("calNbPointHum=8") << false
                                               << outside.arg("calNbPointHum", "8", "0", "7");
        QTest::newRow("minus one ambient point") << QByteArray("calNbPointAmbient=-1") << true
                                                 << outside.arg("calNbPointAmbient", "-1", "0", "7");
        // The same key has two ranges: 0 to 7 under "Settings" and 0 to 65535 under "calTable".
        // The message gives the range of the group the key is in.
        QTest::newRow("negative table count") << QByteArray("[calTable]\ncalNbPoint=-2") << false
                                              << outside.arg("calNbPoint", "-2", "0", "65535");
        // 65536 is 2 to the power of 16, the first count that does not fit in 16 bits.
        QTest::newRow("table count past 16 bits") << QByteArray("[calTable]\ncalNbPoint=65536") << true
                                                  << outside.arg("calNbPoint", "65536", "0", "65535");
    }

    void badValues()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, ambientReader);
        QFETCH(QString, why);
        // Rows for the table bring their own header; the others are put under "Settings".
        const QByteArray text = lines.startsWith('[') ? lines : "[Settings]\n" + lines;
        const QString path = Write(QStringLiteral("bad.ini"), text + '\n');
        AppSettings s;
        s.calibrationData = Open();
        QString error;
        // Only for rows that are refused. Announcing a warning that does not come would fail the
        // rows that are read.
        if (!why.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The calibration file .* is refused: ")));
        const bool read = ambientReader ? m_file.ReadCalibrationFileAmbient(path, s, &error)
                                        : m_file.ReadCalibrationFile(path, s, &error);
        if (why.isEmpty()) {
            QVERIFY2(read, qPrintable(error));
            // The other readable rows only need to be accepted; this one also has values to
            // compare. Open() had coeff[1] at 2, so the 0 shows that a missing key overwrites the
            // earlier value.
            if (QByteArray(QTest::currentDataTag()) == "good") {
                QCOMPARE(s.calibrationData.temperature.coeff[0], -1.25e-3);
                QCOMPARE(s.calibrationData.temperature.coeff[1], 0.0); // a missing key reads as 0
                QCOMPARE(s.calibrationData.temperature.nbPoint, 2);
                QCOMPARE(s.calibrationData.calDate, QDate(2024, 12, 31));
            }
            return;
        }
        QVERIFY(!read);
        // The whole message is compared, so path, key, text and reason must all match.
        QCOMPARE(error, QStringLiteral("The calibration file %1 is refused: %2").arg(path, why));
        CompareWithOpen(s.calibrationData);
    }

    // The name is the sensor ID, with date and time added on request: 15 March 2025, 14:25:30
    // gives _20250315_142530.
    void fileName_data()
    {
        QTest::addColumn<bool>("withTimeStamp");
        QTest::addColumn<QString>("name");
        QTest::newRow("time stamp") << true << QStringLiteral("ABC123_20250315_142530.ini");
        QTest::newRow("plain") << false << QStringLiteral("ABC123.ini");
    }

    void fileName()
    {
        QFETCH(bool, withTimeStamp);
        QFETCH(QString, name);
        // A folder of its own, so that the listing at the end can demand exactly one file.
        QTemporaryDir folder;
        CClock::SetNow(QDateTime(QDate(2025, 3, 15), QTime(14, 25, 30)));
        AppSettings s;
        s.CalHomePath = folder.path();
        s.calibrationData.sensorId = QStringLiteral("ABC123");
        QString written;
        QVERIFY(m_file.SaveCalibrationFile(s, withTimeStamp, &written));
        // The path handed back must be the file actually made, since callers such as
        // readThenSave() open it again.
        QCOMPARE(written, folder.path() + QLatin1Char('/') + name);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { name });
    }

    // Read a full file, save it with the time stamp: the same "Settings" keys and values, less the
    // ambient keys; no "calTable"; the program's version.
    void readThenSave()
    {
        const QString source = Write(QStringLiteral("full.ini"),
            "[Settings]\nappVersion=1.04.79\nsensorId=ABC123\ncalDate=03/15/2025\ncalDue=\ncalNbPoint=3\n" + TemperatureKeys()
                + "calNbPointHum=2\ncalRefHum0=0.1\ncalRefHum1=33.333333333333336\ncalLoggHum0=1\ncalAdjHum2=2\n"
                  "calNewErrHum3=3\ncalNewValHum6=6\ncalCoeffHumC0=-0.5\ncalCoeffHumC1=1.0625\n"
                  "calNbPointAmbient=1\ncalRefAmbient0=5\n[calTable]\ncalNbPoint=1\ncalRef0=1\ncalLogg0=2\n");
        QTemporaryDir folder;
        CClock::SetNow(QDateTime(QDate(2025, 3, 15), QTime(14, 25, 30)));
        AppSettings s;
        // Set to one constant while the saved file is expected to hold another, PemtoVersion; the
        // 1.04.79 of the source file must not be carried over either.
        s.appVersion = QLatin1String(PemtoSettingsVersion);
        s.CalHomePath = folder.path();
        m_file.ReadCalibrationFile(source, s);
        QString saved;
        QVERIFY(m_file.SaveCalibrationFile(s, true, &saved));

        // The expectation is derived from the source file: its keys, less the two ambient ones,
        // plus the humidity points that the source leaves out.
        QStringList expected = Keys(source, QStringLiteral("Settings"));
        expected.removeAll(QStringLiteral("calNbPointAmbient"));
        expected.removeAll(QStringLiteral("calRefAmbient0"));
        // The source has only 6 of the 35 humidity points (5 arrays of 7). With a count above 0
        // the writer puts out all of them, so the rest are added here.
        for (const char* array : { "calRefHum", "calLoggHum", "calAdjHum", "calNewErrHum", "calNewValHum" })
            for (int i = 0; i < 7; ++i)
                if (!expected.contains(QLatin1String(array) + QString::number(i)))
                    expected << QLatin1String(array) + QString::number(i); // every point of a channel is written
        expected.sort();
        QCOMPARE(Keys(saved, QStringLiteral("Settings")), expected);
        QVERIFY(Keys(saved, QStringLiteral("calTable")).isEmpty());

        QSettings in(source, QSettings::IniFormat);
        QSettings out(saved, QSettings::IniFormat);
        QCOMPARE(out.value(QStringLiteral("Settings/appVersion")).toString(), QString::fromLatin1(PemtoVersion));
        QCOMPARE(out.value(QStringLiteral("Settings/calDue")).toString(), QString());
        // The version was checked above, and the humidity points added by the writer have no
        // source value to compare with.
        for (const QString& key : expected) {
            if (key == QLatin1String("appVersion") || !in.contains(QStringLiteral("Settings/") + key))
                continue;
            const QString a = in.value(QStringLiteral("Settings/") + key).toString();
            const QString b = out.value(QStringLiteral("Settings/") + key).toString();
            bool numeric = false;
            const double d = a.toDouble(&numeric);
            // Numbers are compared by value, since their spelling may change, but exactly, since
            // saving must not lose a digit. Dates and the sensor ID must match as text.
            if (numeric)
                QVERIFY2(b.toDouble() == d, qPrintable(key + QLatin1Char(' ') + a + QLatin1String(" -> ") + b));
            else
                QCOMPARE(b, a);
        }

        // Numbers are written in their shortest form that reads back the same.
        QFile raw(saved);
        // Read as plain bytes, because QSettings would return the values without showing a fault
        // in their position or line ending.
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray text = raw.readAll();
        QVERIFY(text.contains("calRefHum0=0.1\n"));
        QVERIFY(text.contains("calRefHum1=33.333333333333336\n"));

        AppSettings back;
        m_file.ReadCalibrationFile(saved, back);
        // 33.333333333333336 is the shortest text that gives back the double 100.0 / 3, so the
        // value survives file, memory and file again without change.
        QCOMPARE(back.calibrationData.humidity.ref[1], 100.0 / 3);
        QCOMPARE(back.calibrationData.temperature.newVal[6], 506.5);
    }

    // Saved twice within one second: the second save merges into the first file.
    void savedTwiceKeepsUnwrittenKeys()
    {
        QTemporaryDir folder;
        CClock::SetNow(QDateTime(QDate(2025, 3, 15), QTime(14, 25, 30)));
        AppSettings s;
        s.CalHomePath = folder.path();
        CalibrationData& c = s.calibrationData;
        c.sensorId = QStringLiteral("ABC123");
        c.temperature.nbPoint = 2;
        c.temperature.ref[0] = 10;
        c.humidity.nbPoint = 3;
        c.humidity.ref[0] = 55;
        c.humidity.coeff[1] = 1.5;
        QString first;
        QVERIFY(m_file.SaveCalibrationFile(s, true, &first));
        {
            // The block ends before the second save so that the destructor of QSettings writes the
            // note to disk; otherwise the merge would not find it.
            QSettings ini(first, QSettings::IniFormat);
            ini.setValue(QStringLiteral("Settings/note"), QStringLiteral("hand-made"));
        }

        // Moves on to 14:25:30.4, still the same second, so the time stamp and with it the file
        // name are the same.
        CClock::Advance(400);
        c.temperature.ref[0] = 20;
        // With a count of 0 the second save writes no humidity points, so whatever the file holds
        // of them afterwards comes from the first save.
        c.humidity.nbPoint = 0;
        QString second;
        QVERIFY(m_file.SaveCalibrationFile(s, true, &second));
        QCOMPARE(second, first);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);

        QSettings ini(second, QSettings::IniFormat);
        // Written keys are replaced (10 becomes 20, count 3 becomes 0), the others stay. The 55
        // and 1.5 left under a count of 0 are not taken by a reader, as humidityOnlyWithCount()
        // shows.
        QCOMPARE(ini.value(QStringLiteral("Settings/calRef0")).toDouble(), 20.0);
        QCOMPARE(ini.value(QStringLiteral("Settings/calNbPointHum")).toInt(), 0);
        QCOMPARE(ini.value(QStringLiteral("Settings/calRefHum0")).toDouble(), 55.0);
        QCOMPARE(ini.value(QStringLiteral("Settings/calCoeffHumC1")).toDouble(), 1.5);
        QCOMPARE(ini.value(QStringLiteral("Settings/note")).toString(), QStringLiteral("hand-made"));
    }

    void savedWithoutHumidityWritesNoHumidityKeys()
    {
        QTemporaryDir folder;
        AppSettings s;
        s.CalHomePath = folder.path();
        s.calibrationData.sensorId = QStringLiteral("H0");
        s.calibrationData.humidity.ref[0] = 12; // kept in memory, but the count is 0
        QString path;
        QVERIFY(m_file.SaveCalibrationFile(s, false, &path));
        const QStringList keys = Keys(path, QStringLiteral("Settings"));
        QVERIFY(keys.contains(QStringLiteral("calNbPointHum")));
        // The count is written even when it is 0, and it is the only key of the channel.
        QCOMPARE(keys.filter(QStringLiteral("Hum")), QStringList { QStringLiteral("calNbPointHum") });
        // Five single keys (appVersion, sensorId, calDate, calDue, calNbPoint), 42 temperature
        // values (6 arrays of 7) and the humidity count: 48.
        QCOMPARE(keys.size(), 5 + 42 + 1);
    }

    // The sensor ID becomes part of the file name, so an ID that could leave the folder or is not
    // a plain name must stop the save.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("sensorId");
        QTest::newRow("empty") << QString();
        QTest::newRow("parent") << QStringLiteral("../x");
        QTest::newRow("separator") << QStringLiteral("a/b");
        QTest::newRow("blank") << QStringLiteral("a b");
        QTest::newRow("33 characters") << QString(33, u'a');
        QTest::newRow("umlaut") << QStringLiteral("\u00fc");
        QTest::newRow("dot dot") << QStringLiteral("..");
    }

    void refusedNames()
    {
        QFETCH(QString, sensorId);
        QTemporaryDir parent;
        // One level below the temporary folder, so that a file written through "../x" would land
        // in parent, where the last check looks.
        const QString folder = parent.filePath(QStringLiteral("cal"));
        QVERIFY(QDir().mkpath(folder));
        AppSettings s;
        s.CalHomePath = folder;
        s.calibrationData.sensorId = sensorId;
        // Both forms are tried because the time stamp changes the name: an empty ID would
        // otherwise give a usable name made of the stamp alone.
        for (const bool withTimeStamp : { false, true })
            QVERIFY(!m_file.SaveCalibrationFile(s, withTimeStamp));
        // Hidden entries are included so that a leftover intermediate file would be found too.
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList { QStringLiteral("cal") });
    }

    void unwritableFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no folder set") << QStringLiteral("empty");
        QTest::newRow("missing folder") << QStringLiteral("missing");
        QTest::newRow("folder is a file") << QStringLiteral("file");
        QTest::newRow("target is a folder") << QStringLiteral("target");
    }

    void unwritableFolder()
    {
        QFETCH(QString, kind);
        QTemporaryDir parent;
        AppSettings s;
        s.calibrationData.sensorId = QStringLiteral("ABC123");
        // "empty" has no branch: CalHomePath keeps its initial value there.
        if (kind == QLatin1String("missing")) {
            s.CalHomePath = parent.filePath(QStringLiteral("gone"));
        } else if (kind == QLatin1String("file")) {
            s.CalHomePath = parent.filePath(QStringLiteral("plain"));
            // Opening for writing creates the file, which then stands where the folder should be.
            QFile f(s.CalHomePath);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("target")) {
            s.CalHomePath = parent.path();
            // Takes the very name the save without a time stamp will use, so the folder is fine
            // and only the target is blocked.
            QVERIFY(QDir(parent.path()).mkdir(QStringLiteral("ABC123.ini")));
        }
        QVERIFY(!m_file.SaveCalibrationFile(s, false));
        // A missing folder is reported as a failure and not created on the way.
        if (kind == QLatin1String("missing"))
            QVERIFY(!QFileInfo::exists(s.CalHomePath));
        if (kind == QLatin1String("target")) {
            // The folder in the way must survive the failed save and not be replaced by a file.
            QVERIFY(QFileInfo(parent.filePath(QStringLiteral("ABC123.ini"))).isDir());
            // No stage file is left behind.
            QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList { QStringLiteral("ABC123.ini") });
        }
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCalibrationFiles)
#include "tst_calibrationfiles.moc"
