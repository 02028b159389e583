/*
 * Checks the one-line commands written to a logger's drive, the answers read back from the same
 * file, and the wall-clock and time zone arithmetic behind the clock command. A typical test plugs
 * a simulated logger, sends through the model class in its entry, then compares the bytes or
 * command history on the drive. Tests of the dialogue let the drive play the firmware and wait for
 * it, because command and answer share one file. The simulated drives and the substitute clock are
 * shared by the whole process, so they are reset around every test row.
 */
#include "base/cclock.h"
#include "loggers/files/ccommandfile.h"
#include "loggers/files/cloggerclock.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/machinemounts.h"
#include "tests/fixtures/pluggedlogger.h"

#include <QDir>
#include <QtTest>

using Family = CCommandFile::Family;
using Firmware = CSimLoggerDrive::Firmware;

// Lets the enum travel through QVariant, which is how addColumn and QFETCH carry the family column
// of the answers table.
Q_DECLARE_METATYPE(CCommandFile::Family)

namespace {
// Plays the computer's own zone in the clock tests. It is far from the configured zones used
// there, so a mix-up of the two changes the hour that is sent.
const QTimeZone kNewYork("America/New_York");
const QTimeZone kParis("Europe/Paris");

// Sends one command by the name of its sender, as the buttons and procedures do.
bool Send(PluggedLogger& logger, const QString& sender)
{
    // The sender text selects the method, and for the commands shared by the p1 models the entry's
    // model class selects the object. The last choice, Cp1Ri, is taken without a test, so those
    // two senders suit model codes 16, 17 and 18 only.
    LoggerEntry& e = logger.entry;
    if (sender == QLatin1String("SendCmd2000"))
        return e.ModelAs<Cp1Lcd>() ? e.ModelAs<Cp1Lcd>()->SendCmd2000(e) : e.ModelAs<Cp1LcdRi>() ? e.ModelAs<Cp1LcdRi>()->SendCmd2000(e)
                                                                   : e.ModelAs<Cp1Ri>()->SendCmd2000(e);
    if (sender == QLatin1String("SendCmd04"))
        return e.ModelAs<Cp1Lcd>() ? e.ModelAs<Cp1Lcd>()->SendCmd04(e) : e.ModelAs<Cp1LcdRi>() ? e.ModelAs<Cp1LcdRi>()->SendCmd04(e)
                                                                 : e.ModelAs<Cp1Ri>()->SendCmd04(e);
    if (sender == QLatin1String("SetAdminMode on"))
        return e.ModelAs<Cp1LcdRi>()->SetAdminMode(e, true);
    if (sender == QLatin1String("SetAdminMode off"))
        return e.ModelAs<Cp1LcdRi>()->SetAdminMode(e, false);
    if (sender == QLatin1String("SendCmd39"))
        return e.ModelAs<Cp1LcdRi>()->SendCmd39(e);
    // The last character is the selector: "CalcRtdCal 1" passes 1. A selector of two characters or
    // with a sign does not fit this form, which is why the out-of-range values are tried by direct
    // calls in a test of their own.
    if (sender.startsWith(QLatin1String("CalcRtdCal ")))
        return e.ModelAs<Cp1LcdRi>()->CalcRtdCal(e, sender.right(1).toInt());
    if (sender.startsWith(QLatin1String("ClearRtdCal ")))
        return e.ModelAs<Cp1LcdRi>()->ClearRtdCal(e, sender.right(1).toInt());
    // Dropping the five characters of "Tuvo " leaves the command itself, for example ".0C". The
    // CMD.TXT text that the table expects in front of it is not added here but has to come from
    // the model's sending code.
    if (sender.startsWith(QLatin1String("Tuvo ")))
        return e.ModelAs<CTuvo>()->SendCmd(e, sender.mid(5) + QStringLiteral("\r\n"));
    // The static writer gets the data file's path and the model code instead of the entry. The
    // format gives two upper-case hex digits for each value, so 0x0E and 0x01 become ".0E01".
    if (sender == QLatin1String("WriteCmd start"))
        return Cp1Lcd::WriteCmd(e.m_filePath, QString::asprintf(".%02X%02X\r\n", 0x0E, 0x01), e.m_modelCode);
    // A misspelt sender in a table row ends here and fails the row's QVERIFY, instead of passing
    // without having sent anything.
    return false;
}

// Any code other than 16, 17 and 18 is treated as a Tuvo, so a new model needs its own case before
// its row can work.
bool SyncClock(PluggedLogger& logger)
{
    LoggerEntry& e = logger.entry;
    switch (e.m_modelCode) {
    case 16: return e.ModelAs<Cp1Ri>()->SyncLoggerRTC(e);
    case 17: return e.ModelAs<Cp1Lcd>()->SyncLoggerRTC(e);
    case 18: return e.ModelAs<Cp1LcdRi>()->SyncLoggerRTC(e);
    default: return e.ModelAs<CTuvo>()->SyncLoggerRTC(e);
    }
}

// Unlike SyncClock there is no Tuvo branch: any code but 16 and 17 is taken as Cp1LcdRi. Call it
// for p1 loggers only, as the clock check's rows do.
bool CheckClock(PluggedLogger& logger)
{
    LoggerEntry& e = logger.entry;
    switch (e.m_modelCode) {
    case 16: return e.ModelAs<Cp1Ri>()->CheckLoggerRTC();
    case 17: return e.ModelAs<Cp1Lcd>()->CheckLoggerRTC();
    default: return e.ModelAs<Cp1LcdRi>()->CheckLoggerRTC();
    }
}
} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data, and runs it once for
// every row that one adds. A slot without such a partner runs once.
class TestCommandFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<MachineMounts> m_mounts;

private slots:
    // Runs before every row, not just once for the class, so no simulated drive or clock setting
    // from one row can be found by the next.
    void init()
    {
        // The machine's own mounts stay in the drive list, as on a user's computer.
        m_mounts = std::make_unique<MachineMounts>();
        CDriveProvider::ClearSimulatedDrives();
        CClock::Reset();
    }
    // Qt Test calls this even when a check has failed and left the test early. Tests may therefore
    // set the time and the local zone without undoing it themselves.
    void cleanup()
    {
        CClock::Reset();
        m_mounts.reset();
    }

    // The content column is the whole file byte for byte, line end included. The p1 models take
    // the command in CMD.TXT at the top of the drive; the Tuvo takes it in the SYSTEM folder, with
    // the text CMD.TXT in front of the command.
    void commandLines_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");

        QTest::newRow("p1Lcd stop") << 17 << "SendCmd2000" << "CMD.TXT" << QByteArray(".2000\r\n");
        QTest::newRow("p1Lcd turn off") << 17 << "SendCmd04" << "CMD.TXT" << QByteArray(".04\r\n");
        QTest::newRow("p1Lcd start") << 17 << "WriteCmd start" << "CMD.TXT" << QByteArray(".0E01\r\n");
        QTest::newRow("p1Ri stop") << 16 << "SendCmd2000" << "CMD.TXT" << QByteArray(".2000\r\n");
        QTest::newRow("p1Ri turn off") << 16 << "SendCmd04" << "CMD.TXT" << QByteArray(".04\r\n");
        QTest::newRow("p1LcdRi stop") << 18 << "SendCmd2000" << "CMD.TXT" << QByteArray(".2000\r\n");
        QTest::newRow("admin on") << 18 << "SetAdminMode on" << "CMD.TXT" << QByteArray(".3701\r\n");
        QTest::newRow("admin off") << 18 << "SetAdminMode off" << "CMD.TXT" << QByteArray(".3700\r\n");
        QTest::newRow("refresh") << 18 << "SendCmd39" << "CMD.TXT" << QByteArray(".39\r\n");
        QTest::newRow("RTD current") << 18 << "CalcRtdCal 0" << "CMD.TXT" << QByteArray(".5200\r\n");
        QTest::newRow("RTD reference") << 18 << "CalcRtdCal 1" << "CMD.TXT" << QByteArray(".5201\r\n");
        QTest::newRow("clear RTD current") << 18 << "ClearRtdCal 0" << "CMD.TXT" << QByteArray(".5300\r\n");
        QTest::newRow("clear RTD reference") << 18 << "ClearRtdCal 1" << "CMD.TXT" << QByteArray(".5301\r\n");
        QTest::newRow("Tuvo take configuration") << 33 << "Tuvo .0C" << "SYSTEM/CMD.TXT" << QByteArray("CMD.TXT.0C\r\n");
        QTest::newRow("Tuvo upgrade mode") << 33 << "Tuvo .0B01" << "SYSTEM/CMD.TXT" << QByteArray("CMD.TXT.0B01\r\n");
    }

    void commandLines()
    {
        QFETCH(int, modelCode);
        QFETCH(QString, sender);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);

        PluggedLogger logger(modelCode);
        QVERIFY(logger.found);
        QVERIFY(Send(logger, sender));
        QCOMPARE(logger.drive->ReadFile(file), content);
        // Nothing may stay behind in the drive writer's stage folder once the command has reached
        // the drive.
        QVERIFY(QDir(CDriveWriter::StageFolder()).entryList(QDir::Files).isEmpty());
    }

    // The values 2 and -1 lie just outside and well below the accepted 0 and 1. The refusal has to
    // come before any write, so the file must not even exist afterwards.
    void unknownRtdSelectorSendsNothing()
    {
        PluggedLogger logger(18);
        QVERIFY(!logger.entry.ModelAs<Cp1LcdRi>()->CalcRtdCal(logger.entry, 2));
        QVERIFY(!logger.entry.ModelAs<Cp1LcdRi>()->ClearRtdCal(logger.entry, -1));
        QVERIFY(!QFile::exists(logger.drive->FilePath(QStringLiteral("CMD.TXT"))));
    }

    // A line is a dot, the command byte, the parameter bytes and CR LF, each byte as two
    // upper-case hex digits. A parameter of zero is still written: 0x0E with 0x00 gives ".0E00",
    // which differs from 0x0E with no parameter.
    void lineFormat()
    {
        QCOMPARE(CCommandFile::Line(0x39), QStringLiteral(".39\r\n"));
        QCOMPARE(CCommandFile::Line(0xFD), QStringLiteral(".FD\r\n"));
        QCOMPARE(CCommandFile::Line(0x0E, { 0x00 }), QStringLiteral(".0E00\r\n"));
        QCOMPARE(CCommandFile::Line(0x31, { 0xAB, 0x0c, 0xff }), QStringLiteral(".31AB0CFF\r\n"));
    }

    // Every write replaces the file; the next command waits for the firmware to take the one
    // before (here nobody does, so it replaces it after the time-out).
    void nextCommandReplacesThePrevious()
    {
        PluggedLogger logger(17);
        QVERIFY(Send(logger, QStringLiteral("SendCmd2000")));
        QVERIFY(Send(logger, QStringLiteral("SendCmd04")));
        QCOMPARE(logger.drive->CommandLines(), QStringList { QStringLiteral(".04") });
    }

    // A relative data path has no drive in it, so the path functions return an empty string.
    // Otherwise the command would be written into whatever folder the program happens to run in.
    void commandsBesideAbsoluteDataPathOnly()
    {
        QCOMPARE(CCommandFile::P1Path(QStringLiteral("/media/x/LOG.PMD")), QStringLiteral("/media/x/CMD.TXT"));
        QCOMPARE(CCommandFile::TuvoPath(QStringLiteral("/media/x/LOG.PMD")), QStringLiteral("/media/x/SYSTEM/CMD.TXT"));
        QCOMPARE(CCommandFile::P1Path(QStringLiteral("LOG.PMD")), QString());
        QCOMPARE(CCommandFile::P1Path(QStringLiteral("x/LOG.PMD")), QString());
        QCOMPARE(CCommandFile::TuvoPath(QStringLiteral("LOG.PMD")), QString());

        QTemporaryDir work;
        const QString before = QDir::currentPath();
        QDir::setCurrent(work.path());
        const bool p1 = Cp1Lcd::WriteCmd(QStringLiteral("LOG.PMD"), QStringLiteral(".04\r\n"), Cp1Lcd::kModelCode);
        const bool tuvo = CTuvo::WriteCmd(QStringLiteral("CMD.TXT"), QStringLiteral(".0C\r\n"));
        // The working directory belongs to the whole process, so it is restored before the first
        // QVERIFY. A failing QVERIFY returns at once and would leave later tests in a folder that
        // QTemporaryDir removes.
        QDir::setCurrent(before);
        QVERIFY(!p1);
        QVERIFY(!tuvo);
        QVERIFY(QDir(work.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // A command meant for one logger never lands beside another model's data file.
    void sendersRefuseAnotherModelsFile()
    {
        PluggedLogger logger(17);
        // The file is swapped after the logger was found, so the entry still holds a Cp1Lcd with
        // code 17. The senders can only notice the change by looking at the data file on the drive
        // when they send.
        logger.drive->SetDataFile(CDataFileBuilder(CDataFileBuilder::Model::P1Ri).Build());
        QVERIFY(!Send(logger, QStringLiteral("SendCmd04")));
        QVERIFY(!SyncClock(logger));
        QVERIFY(!QFile::exists(logger.drive->FilePath(QStringLiteral("CMD.TXT"))));
    }

    void answers_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<QString>("temperatureText");
        QTest::addColumn<QString>("humidityText");
        QTest::addColumn<bool>("hasClock");
        QTest::addColumn<QDateTime>("clock");

        const QDateTime at(QDate(2024, 3, 12), QTime(10, 11, 12));
        // Two kinds of row expect this invalid time: those with no clock field, where hasClock is
        // false, and those whose clock field cannot be read as a date and time, where hasClock is
        // true.
        const QDateTime invalid;
        // The double backslash puts the characters \260 into the answer as text, not one degree
        // byte. The date is day, month, year: 12/03/24 is 12 March 2024.
        QTest::newRow("p1Lcd example") << Family::P1Lcd << true << QByteArray("+23.45\\260C\t12/03/24 10:11:12\r\n")
                                       << true << 23.45 << "+23.45°C" << "" << true << at;
        QTest::newRow("p1Lcd blanks after C") << Family::P1Lcd << true << QByteArray("+23.45C  12/03/24 10:11:12")
                                              << true << 23.45 << "+23.45°C" << "" << true << at;
        QTest::newRow("negative reading") << Family::P1Lcd << true << QByteArray("-5.2\\260C\t12/03/24 10:11:12")
                                          << true << -5.2 << "-5.20°C" << "" << true << at;
        // The celsius flag changes the text only: 20.00 × 1.8 + 32 gives 68.00, while the
        // temperature itself stays 20.0 in Celsius. The next row goes the other way, with 68.00
        // answered in Fahrenheit stored as (68 - 32) / 1.8 = 20.
        QTest::newRow("shown in Fahrenheit") << Family::P1Ri << false << QByteArray("+20.00\\260C\t\t12/03/24 10:11:12")
                                             << true << 20.0 << "+68.00°F" << "" << true << at;
        QTest::newRow("answered in Fahrenheit") << Family::P1Lcd << true << QByteArray("+68.00\\260F\t12/03/24 10:11:12")
                                                << true << 20.0 << "+20.00°C" << "" << true << at;
        QTest::newRow("humidity") << Family::P1Ri << true << QByteArray("+23.45\\260C45.6%\t12/03/24 10:11:12")
                                  << true << 23.45 << "+23.45°C" << "45.60%" << true << at;
        QTest::newRow("LcdRi plus-minus") << Family::P1LcdRi << true << QByteArray("+-5.20\\260C 45.6%\t12/03/24 10:11:12")
                                          << true << -5.2 << "-5.20°C" << "45.60%" << true << at;
        QTest::newRow("empty humidity field") << Family::P1LcdRi << true << QByteArray("+23.45\\260C\t\t12/03/24 10:11:12")
                                              << true << 23.45 << "+23.45°C" << "" << true << at;
        QTest::newRow("temperature only") << Family::P1LcdRi << true << QByteArray("+23.45\\260C")
                                          << true << 23.45 << "+23.45°C" << "" << false << invalid;
        QTest::newRow("clock without slash") << Family::P1Lcd << true << QByteArray("+23.45\\260C\t10:11:12")
                                             << true << 23.45 << "+23.45°C" << "" << true << invalid;
        // Text that is no number reads as zero and the answer still counts, with its clock. This
        // differs from nan and infinity below, which make the whole answer refused.
        QTest::newRow("not a number") << Family::P1Lcd << true << QByteArray("abc\\260C\t12/03/24 10:11:12")
                                      << true << 0.0 << "+0.00°C" << "" << true << at;
        // A reading that is no number would pass every range check it meets: no answer.
        QTest::newRow("reading nan") << Family::P1Lcd << true << QByteArray("nan\\260C\t12/03/24 10:11:12")
                                     << false << 0.0 << "" << "" << false << invalid;
        QTest::newRow("reading infinite") << Family::P1Ri << true << QByteArray("+1e999\\260C\t\t12/03/24 10:11:12")
                                          << false << 0.0 << "" << "" << false << invalid;
        QTest::newRow("humidity nan") << Family::P1Ri << true << QByteArray("+23.45\\260Cnan%\t12/03/24 10:11:12")
                                      << false << 0.0 << "" << "" << false << invalid;
        QTest::newRow("no mark") << Family::P1Lcd << true << QByteArray("23.45 12/03/24 10:11:12")
                                 << false << 0.0 << "" << "" << false << invalid;
        QTest::newRow("p1Lcd needs more than C") << Family::P1Lcd << true << QByteArray("+23.45C 12/03/24 10:11:12")
                                                 << false << 0.0 << "" << "" << false << invalid;
        // The file still holds the program's own clock command. Its hour byte 0C contains a letter
        // C, which must not be mistaken for the unit of a temperature.
        QTest::newRow("command not taken") << Family::P1LcdRi << true << QByteArray(".310C0509030D0318\r\n")
                                           << false << 0.0 << "" << "" << false << invalid;
        QTest::newRow("not UTF-8") << Family::P1Ri << true << QByteArray("\xff\xfe\\260C\x80")
                                   << true << 0.0 << "+0.00°C" << "0.00%" << true << invalid;
    }

    void answers()
    {
        QFETCH(Family, family);
        QFETCH(bool, celsius);
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(double, temperature);
        QFETCH(QString, temperatureText);
        QFETCH(QString, humidityText);
        QFETCH(bool, hasClock);
        QFETCH(QDateTime, clock);

        const CCommandFile::Answer a = CCommandFile::ParseAnswer(answer, family, celsius);
        QCOMPARE(a.accepted, accepted);
        // QCOMPARE allows doubles a tiny relative difference, which absorbs rounding in the
        // Fahrenheit conversion. Against an expected 0.0 it allows none, so a refused answer must
        // hold exactly zero.
        QCOMPARE(a.temperature, temperature);
        QCOMPARE(a.temperatureText, temperatureText);
        QCOMPARE(a.humidityText, humidityText);
        QCOMPARE(a.hasClock, hasClock);
        QCOMPARE(a.clock.isValid(), clock.isValid());
        // Date and time are compared separately, so the zone attached to the parsed clock plays no
        // part in the result.
        if (clock.isValid()) {
            QCOMPARE(a.clock.date(), clock.date());
            QCOMPARE(a.clock.time(), clock.time());
        }
    }

    // The members change only with an answer that says something about them.
    void readCmdFileKeepsWhatTheAnswerLacks()
    {
        PluggedLogger logger(18);
        Cp1LcdRi& m = *logger.entry.ModelAs<Cp1LcdRi>();
        const QString path = logger.DataPath();
        logger.drive->WriteFile(QStringLiteral("CMD.TXT"), "+23.45\\260C45.6%\t12/03/24 10:11:12");
        QVERIFY(m.ReadCmdFile(path));
        QCOMPARE(m.m_currentH, 45.6);
        QCOMPARE(m.m_currentHText, QStringLiteral("45.60%"));
        const QDateTime clock = m.m_loggerDateTime;
        QCOMPARE(clock.time(), QTime(10, 11, 12));

        // This answer has neither humidity nor clock. The temperature moves to 20.5, the humidity
        // number and the clock stay from the first answer, but the humidity text is emptied. The
        // text, not the number, therefore tells whether the last answer had a humidity.
        logger.drive->WriteFile(QStringLiteral("CMD.TXT"), "+20.5\\260C");
        QVERIFY(m.ReadCmdFile(path));
        QCOMPARE(m.m_currentT, 20.5);
        QCOMPARE(m.m_currentH, 45.6);
        QCOMPARE(m.m_currentHText, QString());
        QCOMPARE(m.m_loggerDateTime, clock);

        // The return value says that the file could be read, not that it held a usable answer:
        // this one gives true and leaves the temperature text alone. Only the missing file further
        // down gives false.
        logger.drive->WriteFile(QStringLiteral("CMD.TXT"), "nothing here");
        QVERIFY(m.ReadCmdFile(path));
        QCOMPARE(m.m_currentTText, QStringLiteral("+20.50°C"));

        logger.drive->RemoveFile(QStringLiteral("CMD.TXT"));
        QVERIFY(!m.ReadCmdFile(path));
        QCOMPARE(m.m_currentT, 20.5);
        QCOMPARE(m.m_loggerDateTime, clock);
    }

    void clockCommand_data()
    {
        QTest::addColumn<QDateTime>("wallClock");
        QTest::addColumn<QString>("line");

        // After command 31 come hour, minute, second, weekday, day, month and year less 2000, in
        // hex. So 14:05:09 on Wednesday 13 March 2024 is 0E 05 09 03 0D 03 18. Weekdays run from 1
        // for Monday to 7 for Sunday, as the next row shows.
        QTest::newRow("Wednesday") << QDateTime(QDate(2024, 3, 13), QTime(14, 5, 9)) << ".310E0509030D0318\r\n";
        QTest::newRow("Sunday") << QDateTime(QDate(2024, 3, 17), QTime(0, 0, 0)) << ".31000000071103" "18\r\n";
        QTest::newRow("end of year") << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)) << ".31173B3B041F0C63\r\n";
    }

    void clockCommand()
    {
        QFETCH(QDateTime, wallClock);
        QFETCH(QString, line);
        QCOMPARE(CLoggerClock::CommandLine(wallClock), line);
    }

    // The p1 loggers are set to the wall clock of the configured zone, the box loggers to the
    // computer's; "now" and the computer's zone are CClock's.
    void clockSetInConfiguredZone_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");

        // 08:00 on Wednesday 10 January 2024 in New York is 14:00 in Paris.
        QTest::newRow("Paris") << 17 << "Europe/Paris" << "CMD.TXT" << QByteArray(".310E0000030A0118\r\n");
        QTest::newRow("Paris, p1Ri") << 16 << "Europe/Paris" << "CMD.TXT" << QByteArray(".310E0000030A0118\r\n");
        // 08:00 in New York in January is 13:00 UTC and 22:00 in Tokyo, which is 16 in hex. The
        // two rows after it expect 08, the computer's own hour, when the stored zone is unknown or
        // empty.
        QTest::newRow("Tokyo") << 18 << "Asia/Tokyo" << "CMD.TXT" << QByteArray(".31160000030A0118\r\n");
        QTest::newRow("unknown zone: local") << 17 << "Mars/Olympus" << "CMD.TXT" << QByteArray(".3108000003" "0A0118\r\n");
        QTest::newRow("no zone: local") << 18 << "" << "CMD.TXT" << QByteArray(".31080000030A0118\r\n");
        // A box logger runs on the stored zone too, in which its zone code is written.
        QTest::newRow("Tuvo, Paris") << 33 << "Europe/Paris" << "SYSTEM/CMD.TXT"
                                     << QByteArray("CMD.TXT.310E0000030A0118\r\n");
    }

    void clockSetInConfiguredZone()
    {
        QFETCH(int, modelCode);
        QFETCH(QString, zone);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);

        CClock::SetLocalZone(kNewYork);
        CClock::SetNow(QDateTime(QDate(2024, 1, 10), QTime(8, 0, 0), kNewYork));
        PluggedLogger logger(modelCode);
        // The zone is stored after the logger was plugged in, so the sync has to read the setting
        // when it sends.
        logger.settings.timeZone = zone;
        QVERIFY(SyncClock(logger));
        QCOMPARE(logger.drive->ReadFile(file), content);
    }

    // The clock is set through the firmware, which then answers its clock with an error; the
    // check passes within 2 seconds only.
    void clockCheck_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("errorSecs");
        QTest::addColumn<bool>("passes");

        // Each p1 model is tried on the limit and one second past it, in both directions: 2
        // seconds pass, 3 fail.
        for (int code : { 17, 18, 16 }) {
            const QByteArray model = PluggedLogger::Label(code).toLatin1();
            QTest::newRow((model + " exact").constData()) << code << "Europe/Paris" << 0 << true;
            QTest::newRow((model + " 2 s behind").constData()) << code << "Europe/Paris" << -2 << true;
            QTest::newRow((model + " 2 s ahead").constData()) << code << "Europe/Paris" << 2 << true;
            QTest::newRow((model + " 3 s behind").constData()) << code << "Europe/Paris" << -3 << false;
            QTest::newRow((model + " 3 s ahead").constData()) << code << "Europe/Paris" << 3 << false;
        }
        QTest::newRow("unknown zone, local clock") << 17 << "Mars/Olympus" << 1 << true;
        QTest::newRow("an hour off") << 17 << "Europe/Paris" << 3600 << false;
    }

    void clockCheck()
    {
        QFETCH(int, modelCode);
        QFETCH(QString, zone);
        QFETCH(int, errorSecs);
        QFETCH(bool, passes);

        CClock::SetLocalZone(kNewYork);
        // One second before midnight makes the date matter. In the row that falls back to local
        // time with an error of 1 second, the logger answers 00:00:00 on 2 July, which must still
        // count as one second away.
        CClock::SetNow(QDateTime(QDate(2024, 7, 1), QTime(23, 59, 59), kNewYork));
        PluggedLogger logger(modelCode);
        logger.settings.timeZone = zone;
        CSimLoggerDrive::Behaviour behaviour;
        behaviour.clockErrorSecs = errorSecs;
        behaviour.reactionDelayMsecs = 1;
        logger.drive->PlayFirmware(Firmware::P1, behaviour);
        QVERIFY(SyncClock(logger));
        // The answer replaces the command in the same file, so a check made before the firmware
        // has reacted would read the command just sent.
        QVERIFY(logger.drive->WaitForFirmware());
        QCOMPARE(CheckClock(logger), passes);
    }

    // A clock read earlier, or an answer that is not there, proves nothing about the clock now.
    void clockCheckNeedsAFreshAnswer()
    {
        CClock::SetNow(QDateTime(QDate(2024, 3, 12), QTime(10, 11, 12)));
        PluggedLogger logger(17);
        Cp1Lcd& m = *logger.entry.ModelAs<Cp1Lcd>();
        logger.drive->PlayFirmware(Firmware::P1);
        logger.drive->WriteAnswer();
        QVERIFY(m.CheckLoggerRTC());
        QVERIFY(m.m_loggerDateTime.isValid());

        // This untaken command encodes 10:11:12 on 12 March 2024, exactly the time set above, and
        // the clock member is still valid from the first check. Neither may make the check pass.
        // The last case fails because 31 February does not exist.
        logger.drive->WriteFile(QStringLiteral("CMD.TXT"), ".310A0B0C020C0318\r\n");
        QVERIFY(!m.CheckLoggerRTC());
        logger.drive->RemoveFile(QStringLiteral("CMD.TXT"));
        QVERIFY(!m.CheckLoggerRTC());
        logger.drive->WriteFile(QStringLiteral("CMD.TXT"), "+21.50\\260C\t31/02/24 10:11:12");
        QVERIFY(!m.CheckLoggerRTC());
    }

    // Daylight-saving changes: a skipped or doubled wall-clock time takes the offset before.
    void wallClockInZone_data()
    {
        QTest::addColumn<QDateTime>("fields");
        QTest::addColumn<QDateTime>("utc");

        QTest::newRow("winter") << QDateTime(QDate(2024, 1, 10), QTime(14, 0)) << QDateTime(QDate(2024, 1, 10), QTime(13, 0), Qt::UTC);
        // Paris jumps from 02:00 to 03:00 that night. With the winter offset of one hour 02:30
        // becomes 01:30 UTC. The doubled 02:30 in October takes the summer offset of two hours and
        // becomes 00:30 UTC, its first occurrence.
        QTest::newRow("skipped hour") << QDateTime(QDate(2024, 3, 31), QTime(2, 30)) << QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC);
        QTest::newRow("just after the change") << QDateTime(QDate(2024, 3, 31), QTime(10, 0)) << QDateTime(QDate(2024, 3, 31), QTime(8, 0), Qt::UTC);
        QTest::newRow("doubled hour") << QDateTime(QDate(2024, 10, 27), QTime(2, 30)) << QDateTime(QDate(2024, 10, 27), QTime(0, 30), Qt::UTC);
        QTest::newRow("day before the change") << QDateTime(QDate(2024, 10, 26), QTime(3, 30)) << QDateTime(QDate(2024, 10, 26), QTime(1, 30), Qt::UTC);
    }

    void wallClockInZone()
    {
        QFETCH(QDateTime, fields);
        QFETCH(QDateTime, utc);
        QCOMPARE(CLoggerClock::InZone(fields.date(), fields.time(), kParis).toUTC(), utc);
        // A default-constructed zone is invalid and gives an invalid time, not one in local time.
        QVERIFY(!CLoggerClock::InZone(fields.date(), fields.time(), QTimeZone()).isValid());
    }

    // The box logger's commands follow each other only once the firmware has taken the one
    // before; otherwise they would overwrite each other in the one file.
    void backToBackCommandsAreAllTaken()
    {
        PluggedLogger logger(33);
        logger.drive->PlayFirmware(Firmware::Tuvo);
        CTuvo& m = *logger.entry.ModelAs<CTuvo>();
        QVERIFY(m.SyncLoggerRTC(logger.entry));
        QVERIFY(m.SendCmd(logger.entry, CCommandFile::Line(0x0C)));
        QVERIFY(m.SendCmd(logger.entry, CCommandFile::Line(0x0B, { 0x00 })));
        QVERIFY(logger.drive->WaitForFirmware());
        const QStringList taken = logger.drive->TakenCommands();
        // The count is compared first because a failing QCOMPARE leaves the test, so the indexing
        // below never meets a shorter list.
        QCOMPARE(taken.size(), 3);
        // No time is set in this test, so the digits after .31 depend on when it runs and only the
        // command number can be compared.
        QVERIFY(taken[0].startsWith(QLatin1String(".31")));
        QCOMPARE(taken.mid(1), (QStringList { QStringLiteral(".0C"), QStringLiteral(".0B00") }));
    }

    void firmwarePlaysStopStartAndTurnOff()
    {
        PluggedLogger logger(17);
        logger.drive->PlayFirmware(Firmware::P1);
        // Status bits 0 and 6. Masking with both shows that stopping clears one and sets the
        // other, and that starting reverses this, whatever the remaining bits hold.
        const quint32 recording = 1u << 0, stopped = 1u << 6;
        logger.drive->SetDataFileStatus(recording);
        QVERIFY(Send(logger, QStringLiteral("SendCmd2000")));
        QVERIFY(logger.drive->WaitForFirmware());
        QCOMPARE(logger.drive->DataFileStatus() & (recording | stopped), stopped);
        QVERIFY(Send(logger, QStringLiteral("WriteCmd start")));
        QVERIFY(logger.drive->WaitForFirmware());
        QCOMPARE(logger.drive->DataFileStatus() & (recording | stopped), recording);
        // After the start the file holds the firmware's answer with its temperature mark, no
        // longer the command.
        QVERIFY(logger.drive->CommandLines().first().contains(QLatin1String("\\260C")));
        QVERIFY(Send(logger, QStringLiteral("SendCmd04")));
        QVERIFY(logger.drive->WaitForFirmware());
        QVERIFY(logger.drive->IsTurnedOff());
        QVERIFY(!logger.drive->IsPlugged());
        // The history is read from the simulated drive object, so it can be checked after the
        // turn-off has unplugged the logger. It also fixes the order of the three commands.
        QCOMPARE(logger.drive->CommandHistory(),
                 (QStringList { QStringLiteral(".2000"), QStringLiteral(".0E01"), QStringLiteral(".04") }));
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display. The moc include
// follows because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCommandFile)
#include "tst_commandfile.moc"
