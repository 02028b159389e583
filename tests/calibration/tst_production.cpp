/*
 * Checks a production run as it moves through its numbered states, and the serial numbers and
 * yearly log rows it depends on. Line replaces the application with plain members: a test sets
 * option bits, plugs in a record, starts with Process(1) and calls Tick until the run rests in
 * state 0 or 1010. PassEverything or a test's own function does the work of a step by setting the
 * next state. The start clears some options, so several tests set theirs after Process(1). The
 * serial and log tests work on strings and temporary folders, under a clock that init sets to a
 * fixed time.
 */
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/headers/loggerentry.h"
#include "calibration/productionlog.h"
#include "calibration/productionoptions.h"
#include "calibration/productionprocedure.h"
#include "calibration/productionserials.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/ctuvo.h"
#include "tests/fixtures/testenv.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using PO = ProductionOptions;

namespace {
// The procedure with a list of records in place of the application and a log of what it asks
// of the window. Step work is a function the test sets; none leaves the run waiting.
class Line : public ProductionProcedure
{
public:
    // The base class is built before the member settings, so at this point it may keep the address
    // but must not read through it.
    Line() : ProductionProcedure(&settings)
    {
        settings.csvSepIndex = 1; // ";" keeps the expected rows readable
    }

    AppSettings settings;
    QList<LoggerEntry> records;
    // An index into records; -1 means that no logger is there, and CurrentRecord then returns
    // null.
    int current = -1;
    // With -1 a finished run goes back to state 0. With a template index it waits in 1010 for the
    // logger to be unplugged, as templateCycle shows.
    int selectedTemplate = -1;
    QStringList info;
    QList<int> templateTabs;
    int calPositions = 0;
    int saves = 0;
    QString saveError; // a store that cannot be written
    int refreshes = 0;
    std::function<void(Line&, LoggerEntry*)> work;

    void On(int bit) { settings.prodStatus |= PO::Mask(bit); }
    bool IsOn(int bit) const { return PO::IsSet(settings.prodStatus, bit); }
    // The newest record becomes the current one. CurrentRecord hands out a pointer into the list,
    // so a pointer taken earlier must not be used after Plug or Unplug.
    void Plug(LoggerEntry entry)
    {
        records.append(entry);
        current = int(records.size()) - 1;
    }
    void Unplug()
    {
        records.clear();
        current = -1;
    }
    QString LastInfo() const { return info.isEmpty() ? QString() : info.last(); }
    // Ticks until the run leaves the state or maxTicks pass.
    void RunUntilIdle(int maxTicks = 200)
    {
        // State 0 is idle and 1010 waits for the logger to go; ticking on in either brings nothing
        // while the logger stays. The limit ends runs that wait in a step for good, as in modeOff.
        // Reaching it is not reported, so the caller has to check the state or the result.
        for (int i = 0; i < maxTicks && m_state != 0 && m_state != 1010; ++i)
            Tick();
    }

protected:
    int LoggerCount() const override { return int(records.size()); }
    LoggerEntry* CurrentRecord() override { return current >= 0 ? &records[current] : nullptr; }
    int SelectedTemplate() const override { return selectedTemplate; }
    void SetProdInfo(const QString& text) override { info << text; }
    void UpdateTemplateTab(int index) override { templateTabs << index; }
    void NextProdCalPosition() override { ++calPositions; }
    void ConfigurationDone(bool) override {}
    void RequestRefresh() override { ++refreshes; }
    bool SaveSettings(QString* error) override
    {
        // Counted before the outcome is decided, so a failed save shows up in saves as well.
        ++saves;
        if (!saveError.isEmpty() && error)
            *error = saveError;
        return saveError.isEmpty();
    }
    void RunStepWork(LoggerEntry* record) override
    {
        if (work)
            work(*this, record);
    }
};

// Every step that acts passes on as if its work had succeeded.
void PassEverything(Line& line, LoggerEntry*)
{
    // Maps the state of a step to the one that follows its success. The list has gaps: 750 is
    // entered by no other entry, and 900 is missing, so the function leaves a run in 900 where it
    // is.
    static const QMap<int, int> next = { { 10, 100 }, { 100, 110 }, { 200, 205 }, { 205, 210 }, { 210, 250 },
                                         { 250, 300 }, { 300, 400 }, { 400, 500 }, { 500, 550 }, { 550, 600 },
                                         { 600, 700 }, { 700, 710 }, { 710, 720 }, { 720, 760 }, { 750, 760 },
                                         { 800, 810 }, { 810, 812 }, { 812, 814 }, { 814, 850 }, { 850, 860 },
                                         { 901, 930 }, { 930, 940 }, { 940, 1000 } };
    // Moving on is not enough for these two steps. Their results have to be marked as good as
    // well, before the state changes, since the end of the run judges the flags.
    if (line.m_state == 901)
        line.m_results.doubleCheckOk = true;
    if (line.m_state == 940)
        line.m_results.historyOk = true;
    // The second argument is the default, so a state that is not in the map is kept.
    line.m_state = next.value(line.m_state, line.m_state);
}

// Keeps the model alive for its entry. The entry gets a plain pointer through SetModel, while the
// unique_ptr owns the object, so a Logger must live as long as a run uses a copy of its entry.
struct Logger
{
    std::unique_ptr<CLoggerModel> model;
    LoggerEntry entry;
};

// Builds a logger whose values can be recognised in a log row: 5, 3 and 'b' appear as "5.03b", and
// the battery value 302 as "3.02". Its device name ends in H, unlike the device type in the
// settings, so the two cannot be mixed up unnoticed.
Logger P1LcdRiLogger(const QString& serial)
{
    Logger l;
    auto* m = new Cp1LcdRi(nullptr);
    m->Pemto.SetDeviceName(QStringLiteral("p1LcdRiH"));
    m->Pemto.SetSerial(serial);
    m->Pemto.SetDescription(QStringLiteral("Lab a"));
    m->Pemto.SetHardwareVersion(5);
    m->Pemto.SetFirmwareVersion(3);
    m->Pemto.SetFirmwareRevision('b');
    m->Pemto.SetVBatt(302);
    l.model.reset(m);
    l.entry.m_modelCode = Cp1LcdRi::kModelCode;
    l.entry.SetModel(m);
    // This lies 55 seconds before the time set in init. A row stamped 14:31:00 therefore has the
    // time of the clock and not that of the download.
    l.entry.m_downloadTime = QDateTime(QDate(2026, 3, 12), QTime(14, 30, 5));
    return l;
}

// Returns the lines of one year's log, or an empty list if the file cannot be opened. Each line
// ends in CR LF, so "a\r\nb\r\n" splits into "a", "b" and an empty piece, which is dropped to
// leave two lines.
QStringList LogLines(const QString& folder, int year = 2026)
{
    QFile file(ProductionLog::FileName(folder, year));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

class TestProduction : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The year of this date selects the log file that LogLines opens by default, and its time
        // is the one expected at the start of each row.
        CClock::SetNow(QDateTime(QDate(2026, 3, 12), QTime(14, 31, 0)));
    }
    void cleanup() { CClock::Reset(); }

    void nextSerial_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("next");
        // The last four digits are the running number, so 0041 becomes 0042. After 9999 the result
        // is empty instead of starting over, which would give serials twice. A bare prefix starts
        // at 0001, and digits that cannot be read count as zero, so "LSE3AB12" gives "LSE30001".
        QTest::newRow("plain") << "LSE30041" << "LSE30042";
        QTest::newRow("used up") << "LSE39999" << "";
        QTest::newRow("bare prefix") << "LS" << "LS0001";
        QTest::newRow("not a number") << "LSE3AB12" << "LSE30001";
    }
    void nextSerial()
    {
        QFETCH(QString, serial);
        QFETCH(QString, next);
        QCOMPARE(ProductionSerials::Next(serial), next);
    }

    void yearDigit()
    {
        // The digit stands for the year minus 2010, counted on into the letters: 2025 gives 15,
        // which is F, and 2026 gives 16, which is G. Z is 35 and belongs to 2045, so 2046 has no
        // digit and gives a null character.
        QCOMPARE(ProductionSerials::YearDigit(2025), QChar('F'));
        QCOMPARE(ProductionSerials::YearDigit(2026), QChar('G'));
        QCOMPARE(ProductionSerials::YearDigit(2045), QChar('Z'));
        QCOMPARE(ProductionSerials::YearDigit(2046), QChar());
        QCOMPARE(ProductionSerials::YearDigitValue(QChar('G')), 16);
    }

    void lastSerial_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("last");
        // Every serial given counts: a running number from 9000 or the year digit F left out
        // would give a serial again.
        QTest::newRow("year F counts") << QStringList { "/p/LSE30041.pmd", "/p/x/LSF10009.pmd", "/p/LSE39003.pmd" }
                                       << "LSF10009";
        QTest::newRow("9000s count") << QStringList { "/p/LSE30041.pmd", "/p/LSE39003.pmd", "/p/LSE38999.pmd" }
                                     << "LSE39003";
        // The list may mix bare serials and file paths. The time stamp after the underscore is not
        // part of the serial.
        QTest::newRow("serials as well as paths") << QStringList { "LSG10007", "/p/LSG10005_20260312_143100.pmd" }
                                                  << "LSG10007";
        QTest::newRow("a year past F wins") << QStringList { "/p/LSE30041.pmd", "/p/LSG10002.pmd" } << "LSG10002";
        // The character after the year digit ranks next, and letters come after digits there, so A
        // with 0001 is later than 3 with 0999.
        QTest::newRow("later month wins") << QStringList { "/p/LSE30999.pmd", "/p/LSEA0001.pmd" } << "LSEA0001";
        // Without a match the prefix itself comes back, which ProductionSerials::Next turns into
        // "LS0001".
        QTest::newRow("none") << QStringList {} << "LS";
    }
    void lastSerial()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, last);
        QCOMPARE(ProductionSerials::LastSerial(QStringLiteral("LS"), files), last);
    }

    void searchRoot_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("root");
        // The path is cut after the year folder, so the lots of one year are searched together and
        // a serial given in another lot is found. Without a year the path stays as it is.
        QTest::newRow("below the year") << "/d/prod/2026/lot1" << "/d/prod/2026";
        QTest::newRow("the year last") << "/d/prod/2026" << "/d/prod/2026";
        QTest::newRow("no year") << "/d/prod" << "/d/prod";
        QTest::newRow("empty") << "" << "";
        // The top of the file system gives an empty string, so it is not offered as a folder to
        // search.
        QTest::newRow("root") << "/" << "";
    }
    void searchRoot()
    {
        QFETCH(QString, path);
        QFETCH(QString, root);
        QCOMPARE(ProductionSerials::SearchRoot(path), root);
    }

    void descriptionNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("overflow");
        // The number keeps its width where it can: 0099 plus 1 is 0100, still four digits. In the
        // next row 99 becomes 100, one digit more than before, and that is reported as overflow.
        QTest::newRow("padded") << "Lot-0099" << "Lot-0100" << false;
        QTest::newRow("digit added") << "A99" << "A100" << true;
        QTest::newRow("no number") << "Lot" << "Lot" << false;
        // A number too large for 32 bits is left alone and not reported, just like a text without
        // a number.
        QTest::newRow("beyond 32 bits") << "X9999999999" << "X9999999999" << false;
    }
    void descriptionNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, next);
        QFETCH(bool, overflow);
        bool added = false;
        QCOMPARE(ProductionSerials::IncrementDescriptionNumber(text, &added), next);
        QCOMPARE(added, overflow);
    }

    // The prefix comes from the normalised device type, the series from the files of the year
    // folder (all of them); a type without a series key keeps the serial.
    void generateSerial()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("prod/2026/lot1"));
        QDir(dir.path()).mkpath(QStringLiteral("prod/2026/lot0"));
        // The files lie in the lot of the run, in a lot beside it and in the year folder itself.
        // The latest serial is LSF10009, so the stored LSE30001 must lose against it.
        for (const char* name : { "prod/2026/lot0/LSE30041.pmd", "prod/2026/lot1/LSF10009.pmd", "prod/2026/LSE39003.pmd" })
            TestEnv::WriteFile(dir.filePath(QLatin1String(name)), "x");
        Line line;
        line.settings.prodPath = dir.filePath(QStringLiteral("prod/2026/lot1"));
        line.settings.prodDeviceName = QStringLiteral("Wd1LcdKi");
        line.settings.latestProdSerialLS = QStringLiteral("LSE30001");
        QCOMPARE(line.FindLastSerial(QStringLiteral("LS")), QStringLiteral("LSF10009"));
        QCOMPARE(line.GenerateSerial(line.settings), QStringLiteral("LSF10010"));
        // The normalised device type is written back to the settings, not just used to choose the
        // prefix.
        QCOMPARE(line.settings.prodDeviceName, QStringLiteral("p1LcdKi"));
        // One save for the new serial; looking up the last serial two lines earlier must not save
        // anything.
        QCOMPARE(line.saves, 1);

        for (const char* type : { "Rilo", "p1LcdRi" }) { // no key; an empty key
            // Set again for each type, so that an unchanged value shows that the type made no new
            // serial.
            line.settings.prodSerial = QStringLiteral("KEEP");
            line.settings.prodDeviceName = QLatin1String(type);
            QCOMPARE(line.GenerateSerial(line.settings), QStringLiteral("KEEP"));
        }
    }

    // After a restart the next serial is rebuilt from everything that tells a serial given: the
    // yearly logs (whatever their separator, also rows of runs that failed), the production
    // files and the stored latest serial; the highest wins.
    void serialRebuiltFromLogsFilesAndStore_data()
    {
        QTest::addColumn<int>("separator");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("last");
        // The first four rows expect the serial of the failed run, LSG30052: it is later than
        // 30050 from the run that passed, 30020 from the settings and 30010 from the file.
        // LMG30099 is higher but has another prefix and does not count.
        QTest::newRow("log, tab") << 0 << "LSG30020" << "LSG30052";
        QTest::newRow("log, semicolon") << 1 << "LSG30020" << "LSG30052";
        QTest::newRow("log, comma") << 2 << "LSG30020" << "LSG30052";
        QTest::newRow("log, blank") << 3 << "LSG30020" << "LSG30052";
        // Here the stored 30077 lies above everything in the logs and files, so it has to win.
        QTest::newRow("stored is highest") << 1 << "LSG30077" << "LSG30077";
    }

    void serialRebuiltFromLogsFilesAndStore()
    {
        QFETCH(int, separator);
        QFETCH(QString, stored);
        QFETCH(QString, last);
        QTemporaryDir dir;
        const QString lot = dir.filePath(QStringLiteral("prod/2026/lot2"));
        QVERIFY(QDir().mkpath(lot));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("prod/2026/lot1"))));
        // The serial is taken from the file name alone; the content "x" is no valid logger file.
        TestEnv::WriteFile(dir.filePath(QStringLiteral("prod/2026/lot1/LSG30010_20260301_100000.pmd")), "x");
        // The log of an earlier lot: a run that passed, one that failed after its configuration,
        // one of another series and one whose name holds the separator.
        const QDateTime now(QDate(2026, 3, 12), QTime(14, 31, 0));
        // An empty serial also leaves matched unset, which stands for a run that ended without a
        // logger it could name.
        const auto row = [](const QString& serial, const QString& name, const QString& results) {
            ProductionLog::Row r;
            r.matched = !serial.isEmpty();
            r.serial = serial;
            r.name = name;
            r.results = results;
            return r;
        };
        // Written to lot1 while the run works in lot2, so the log is found only if the search goes
        // through the whole year folder.
        const QString lot1 = dir.filePath(QStringLiteral("prod/2026/lot1"));
        for (const ProductionLog::Row& r : { row(QStringLiteral("LSG30050"), QStringLiteral("a;b, c\td"), QStringLiteral("Done...")),
                                            row(QStringLiteral("LSG30052"), QStringLiteral("Lab"), QStringLiteral("Double Check: ERROR")),
                                            row(QStringLiteral("LMG30099"), QStringLiteral("Lab"), QStringLiteral("Done...")),
                                            row(QString(), QString(), QStringLiteral("ERROR...")) })
            QVERIFY(ProductionLog::Append(lot1, r, now, QString::fromLatin1(PemtoVersion), separator));
        Line line;
        line.settings.prodPath = lot;
        line.settings.prodDeviceName = QStringLiteral("p1LcdKi");
        line.settings.latestProdSerialLS = stored;
        QCOMPARE(line.FindLastSerial(QStringLiteral("LS")), last);
        // GenerateSerial must come to the same last serial by itself and step on from it, for
        // example from LSG30052 to LSG30053.
        QCOMPARE(line.GenerateSerial(line.settings), ProductionSerials::Next(last));
    }

    void logSerials()
    {
        // The header shows which column holds the serial. The name in the first row contains the
        // separator and a doubled quote inside quotes, and must not shift the columns after it.
        // The row with an empty serial adds nothing, and the quotes around LSG2 are removed.
        QCOMPARE(ProductionLog::Serials("Date;Name;Serial;Description\r\n12:00 01/01/2026;\"x;\"\"y\";LSG1;d\r\n"
                                        "12:00 01/01/2026;;;;\r\n12:00 01/01/2026;n;\"LSG2\";\r\n"),
                 (QStringList { "LSG1", "LSG2" }));
        // Without the header line the column is unknown, so nothing is taken, even though the
        // second line looks like serials.
        QVERIFY(ProductionLog::Serials("no header\r\nLSG1;LSG2;LSG3\r\n").isEmpty());
        QVERIFY(ProductionLog::Serials(QByteArray()).isEmpty());
    }

    // A store that cannot be written is said on the status line; the serial still moves on in
    // memory, and the logs keep what was given.
    void failedSaveOfTheSerialIsSaid()
    {
        Line line;
        line.settings.prodSerial = QStringLiteral("LSG30041");
        line.saveError = QStringLiteral("the disk is full");
        // False means that the save failed and not that the serial stayed: going back to 30041
        // would give the same serial to two loggers.
        QVERIFY(!line.NextSerial());
        QCOMPARE(line.settings.prodSerial, QStringLiteral("LSG30042"));
        QCOMPARE(line.LastInfo(), QStringLiteral("ERROR: production settings not saved: the disk is full"));

        // At the end of a run that passed, the same is said after the result.
        line.info.clear();
        line.settings.prodDeviceName = QStringLiteral("p1LcdRi");
        line.On(PO::StressTestEnable);
        line.work = PassEverything;
        Logger logger = P1LcdRiLogger(QStringLiteral("LSG30042"));
        line.Plug(logger.entry);
        line.Process(1);
        line.RunUntilIdle();
        // The result of the run stands first and the save error is added to it, which is why only
        // the end of the text is compared.
        QVERIFY2(line.LastInfo().endsWith(QLatin1String(" ERROR: production settings not saved: the disk is full")),
                 qPrintable(line.LastInfo()));
        QCOMPARE(line.settings.prodSerial, QStringLiteral("LSG30043"));
    }

    void logSeparators_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("separator");
        QTest::newRow("0") << 0 << "\t";
        QTest::newRow("1") << 1 << ";";
        QTest::newRow("2") << 2 << ",";
        QTest::newRow("3") << 3 << " ";
        // An index outside the known ones falls back to the semicolon.
        QTest::newRow("7") << 7 << ";";
    }
    void logSeparators()
    {
        QFETCH(int, index);
        QFETCH(QString, separator);
        QCOMPARE(ProductionLog::Separator(index), separator);
    }

    // The header once a year; every row the header's columns; fields from outside quoted or
    // kept from being formulas; Success by the result alone.
    void logRows()
    {
        QTemporaryDir dir;
        // A row with matched and configured left unset: name, serial, description and firmware
        // stay empty, the configuration is named as not set, and its four options become dashes.
        ProductionLog::Row tuvo;
        tuvo.results = QStringLiteral("Done...");
        tuvo.loggerTime = QDateTime(QDate(2026, 3, 12), QTime(9, 0, 0));
        const QDateTime now(QDate(2026, 3, 12), QTime(14, 31, 0));
        QVERIFY(ProductionLog::Append(dir.path(), tuvo, now, QString::fromLatin1(PemtoVersion), 1));

        ProductionLog::Row row;
        row.matched = true;
        // The separator inside the name forces quotes around the field, and the quote in the
        // serial below is doubled as well as quoted.
        row.name = QStringLiteral("a;b");
        row.serial = QStringLiteral("LM\"1");
        // The leading "=" gets an apostrophe, so a spreadsheet shows text instead of calculating.
        // The word ERROR in it must not turn the Success column away from YES.
        row.description = QStringLiteral("=1+1 ERROR x");
        row.firmware = QStringLiteral("5.03b");
        row.vBatt = 302;
        row.configured = true;
        row.templatePath = QStringLiteral("/t/p.pmd");
        row.turnOff = true;
        // The comma becomes a blank, and with the blank that follows it the log shows two of them
        // between T=21.5 and H=40.
        row.results = QStringLiteral("Done... T=21.5, H=40");
        // Adds the second description as one more field behind the Success column, where "-5" gets
        // an apostrophe like the "=" above.
        row.withDescription = true;
        row.description2 = QStringLiteral("-5");
        QVERIFY(ProductionLog::Append(dir.path(), row, now, QString::fromLatin1(PemtoVersion), 1));

        const QStringList lines = LogLines(dir.path());
        // Two calls to Append give three lines: the first call writes the header, and the second
        // finds it there.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), ProductionLog::HeaderFields().join(';'));
        QCOMPARE(lines.at(1),
                 (QStringLiteral("14:31:00 12/03/2026;;;;;Configuration not set;-;-;-;-;09:00:00 12/03/2026;Done...;;") + QString::fromLatin1(PemtoVersion) + QStringLiteral(";YES")));
        QCOMPARE(lines.at(1).split(';').size(), 15);
        QCOMPARE(lines.at(2),
                 QStringLiteral("14:31:00 12/03/2026;\"a;b\";\"LM\"\"1\";'=1+1 ERROR x;5.03b;/t/p.pmd;Yes;-;-;-;;"
                                "Done... T=21.5  H=40;3.02;")
                     + QString::fromLatin1(PemtoVersion) + QStringLiteral(";YES;'-5"));
    }

    void modeOff()
    {
        Line line;
        line.Plug({});
        // Without the StressTestEnable bit a logger that is plugged in starts nothing and leaves
        // the status line untouched.
        line.Process(1);
        QCOMPARE(line.m_state, 0);
        QVERIFY(line.info.isEmpty());

        line.On(PO::StressTestEnable);
        line.On(PO::SerialNumber);
        line.On(PO::StopLogger); // the run waits in the stop step
        line.Process(1);
        // No step work is set, so the run cannot leave state 100 and the limit of 20 ticks ends
        // the loop.
        line.RunUntilIdle(20);
        QCOMPARE(line.m_state, 100);
        // Switching the options off in the middle of a run must end it within two ticks, with a
        // single empty text to clear the status line.
        line.settings.prodStatus = 0;
        line.info.clear();
        line.Tick();
        line.Tick();
        QCOMPARE(line.m_state, 0);
        QCOMPARE(line.info, QStringList { QString() });
    }

    void barcodeSerial_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("7") << "LSE3004" << false;
        QTest::newRow("8") << "LSE30041" << true;
        QTest::newRow("9") << "LSE300412" << false;
    }
    void barcodeSerial()
    {
        QFETCH(QString, serial);
        QFETCH(bool, goesOn);
        Line line;
        line.On(PO::StressTestEnable);
        line.On(PO::BarcodeReader);
        line.On(PO::StopLogger);
        line.Plug({});
        line.Process(1);
        QCOMPARE(line.LastInfo(), QStringLiteral("Wait for Barcode Serial #"));
        // The start empties the serial, so one left from the run before cannot pass for a scanned
        // one.
        QVERIFY(line.settings.prodSerial.isEmpty());
        line.settings.prodSerial = serial;
        // The state stays at 2 or below while the run waits for a serial. Exactly eight characters
        // let it go on; seven or nine keep it waiting.
        line.Tick();
        line.Tick();
        QCOMPARE(line.m_state > 2, goesOn);
    }

    void startClearsOneRunOptions()
    {
        Line line;
        // With all bits set, each bit that the start clears shows up, and so does any bit it
        // clears without being listed below.
        line.settings.prodStatus = 0xFFFFFFFFu;
        line.m_results.error = line.m_results.versionError = line.m_results.lowBattery = true;
        line.m_results.resetCount = 4;
        line.Plug({});
        line.Process(1);
        quint32 expected = 0xFFFFFFFFu;
        // The gaps matter as much as the entries: bit 22, for example, lies between two cleared
        // bits and has to survive.
        for (int bit : { 2, 3, 4, 5, 6, 7, 13, 20, 21, 23, 24, 25 })
            expected &= ~(1u << bit);
        QCOMPARE(line.settings.prodStatus, expected);
        QVERIFY(!line.m_results.error && !line.m_results.versionError && !line.m_results.lowBattery);
        QCOMPARE(line.m_results.resetCount, 0);
        QCOMPARE(line.m_state, 2);
        QVERIFY(line.refreshes > 0);
    }

    // A successful p1LcdRi run: next serial, next description number and position, the
    // reading in the result, a log row.
    void successfulRun()
    {
        QTemporaryDir dir;
        Line line;
        line.settings.prodPath = dir.path();
        line.settings.prodDeviceName = QStringLiteral("p1LcdRi");
        line.settings.prodSerial = QStringLiteral("LME30041");
        line.settings.prodDescriptionNumber = QStringLiteral("Lot-0099");
        line.work = PassEverything;
        Logger logger = P1LcdRiLogger(QStringLiteral("LME30041"));
        line.Plug(logger.entry);
        for (int bit : { PO::StressTestEnable, PO::SerialNumber, PO::IncDescriptionNumber, PO::CalPos })
            line.On(bit);
        // Set before the start and expected in the final text, so the start must leave the
        // readings alone although it clears the errors and the reset count.
        line.m_results.temperature = 21.5;
        line.m_results.humidity = 40;
        line.Process(1);
        // Switched on after Process(1), because the start clears part of the options.
        line.On(PO::ReadSensor);
        line.RunUntilIdle();
        QCOMPARE(line.m_state, 0);
        // Success moves both counters on: the serial from 30041 to 30042 and the description from
        // 0099 to 0100, which keeps its four digits.
        QCOMPARE(line.settings.prodSerial, QStringLiteral("LME30042"));
        QCOMPARE(line.settings.prodDescriptionNumber, QStringLiteral("Lot-0100"));
        QCOMPARE(line.calPositions, 1);
        QCOMPARE(line.LastInfo(), QStringLiteral("Done... T=21.5 H=40"));
        const QStringList lines = LogLines(dir.path());
        QCOMPARE(lines.size(), 2);
        // The row holds the logger's own name and the serial this run gave, 30041, although the
        // settings have already moved on to 30042.
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("14:31:00 12/03/2026;p1LcdRiH;LME30041;Lab a;5.03b;")),
                 qPrintable(lines.at(1)));
        QVERIFY(lines.at(1).endsWith((QStringLiteral(";3.02;") + QString::fromLatin1(PemtoVersion) + QStringLiteral(";YES"))));
    }

    void resultTexts_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("text");
        QTest::newRow("version") << 0 << "Firmware version: ERROR ";
        QTest::newRow("clock") << 1 << "ERROR... 14:20:00, 660s";
        QTest::newRow("history") << 2 << "ERROR... His:Error";
    }
    void resultTexts()
    {
        QFETCH(int, failure);
        QFETCH(QString, text);
        Line line;
        line.settings.prodDeviceName = QStringLiteral("p1LcdRi");
        line.settings.prodSerial = QStringLiteral("LME30041");
        Logger logger = P1LcdRiLogger(QStringLiteral("LME30041"));
        line.Plug(logger.entry);
        line.On(PO::StressTestEnable);
        line.On(PO::SerialNumber);
        // Fails in one chosen step and passes the others. The failing step records its finding
        // first and then jumps to 999, while PassEverything ends at 1000.
        line.work = [failure](Line& l, LoggerEntry* r) {
            if (failure == 0 && l.m_state == 720) {
                l.m_results.versionError = true;
                l.m_state = 999;
            } else if (failure == 1 && l.m_state == 710) {
                l.m_results.clockError = true;
                // The clock of the test stands at 14:31:00, which is 11 minutes or 660 seconds
                // after this time.
                l.m_timeText = QStringLiteral("14:20:00, 660s");
                l.m_state = 999;
            } else if (failure == 2 && l.m_state == 940) {
                l.m_results.historyOk = false;
                l.m_state = 999;
            } else {
                PassEverything(l, r);
            }
        };
        line.Process(1);
        // Turns on just the check that is to fail, after the start, so that the start cannot clear
        // it again.
        line.On(failure == 0 ? PO::CheckVersion : failure == 1 ? PO::CheckTime : PO::CheckHistory);
        line.RunUntilIdle();
        QCOMPARE(line.LastInfo(), text);
        // A failed run keeps its serial, so the number is still free for the next try.
        QCOMPARE(line.settings.prodSerial, QStringLiteral("LME30041"));
    }

    // With a template selected the run waits for the logger to go, then arms the same
    // template again.
    void templateCycle()
    {
        Line line;
        line.selectedTemplate = 6;
        line.settings.prodDeviceName = QStringLiteral("p1LcdKi");
        line.On(PO::StressTestEnable);
        line.On(PO::SerialNumber);
        LoggerEntry tuvo;
        tuvo.m_modelCode = CTuvo::kModelCode;
        line.Plug(tuvo);
        line.Process(1);
        line.RunUntilIdle();
        QCOMPARE(line.m_state, 1010);
        // A tick with the logger still connected changes nothing. The template is armed again only
        // after Unplug and one more tick.
        line.Tick();
        QCOMPARE(line.m_state, 1010);
        QVERIFY(line.templateTabs.isEmpty());
        line.Unplug();
        line.Tick();
        QCOMPARE(line.templateTabs, QList<int> { 6 });
        QCOMPARE(line.m_state, 0);
    }

    // A tick while a step waits in a box (a nested event loop) does not run the step again; a
    // logger found meanwhile restarts the run once the step is over.
    void reentrantTick()
    {
        Line line;
        line.On(PO::StressTestEnable);
        line.On(PO::SerialNumber);
        line.On(PO::StopLogger);
        line.Plug({});
        int calls = 0;
        // Calls Tick and Process from inside the step, as a nested event loop would. The two ticks
        // take the wait from 3 down to 1, so time goes on counting while the step itself is not
        // entered again.
        line.work = [&calls](Line& l, LoggerEntry*) {
            ++calls;
            l.m_wait = 3;
            l.Tick();
            l.Tick();
            l.Process(1);
            l.m_state = 200;
        };
        line.Process(1);
        for (int i = 0; i < 3; ++i)
            line.Tick();
        QCOMPARE(calls, 1);
        QCOMPARE(line.m_wait, 1);
        // The step set state 200 last, but the restart asked for by the inner Process(1) is
        // applied after the step and wins.
        QCOMPARE(line.m_state, 1);
    }

    // The logger went after its configuration: the run ends failed, with its log row.
    void unpluggedDuringChecks()
    {
        QTemporaryDir dir;
        Line line;
        line.settings.prodPath = dir.path();
        line.settings.prodDeviceName = QStringLiteral("p1LcdRi");
        Logger logger = P1LcdRiLogger(QStringLiteral("LME30041"));
        line.Plug(logger.entry);
        line.On(PO::StressTestEnable);
        line.On(PO::SerialNumber);
        line.On(PO::DoubleCheck);
        line.work = PassEverything;
        line.Process(1);
        // Stops in state 900 on purpose: RunUntilIdle would tick on, and the logger has to
        // disappear while the checks are still ahead.
        for (int i = 0; i < 100 && line.m_state != 900; ++i)
            line.Tick();
        QCOMPARE(line.m_state, 900);
        line.Unplug();
        line.RunUntilIdle();
        QCOMPARE(line.m_state, 0);
        QCOMPARE(line.LastInfo(), QStringLiteral("ERROR..."));
        const QStringList lines = LogLines(dir.path());
        QCOMPARE(lines.size(), 2);
        // The row keeps its 15 fields although the record is gone by the time it is written.
        QCOMPARE(lines.at(1).split(';').size(), 15);
        QVERIFY(lines.at(1).endsWith(QStringLiteral(";ERROR")));
    }

    void serialUsedUp()
    {
        Line line;
        line.settings.prodSerial = QStringLiteral("LSE39999");
        // The next serial after 9999 is empty, and that empty text must not replace the stored
        // one. Nothing has changed, so nothing is saved either.
        QVERIFY(!line.NextSerial());
        QCOMPARE(line.settings.prodSerial, QStringLiteral("LSE39999"));
        QCOMPARE(line.LastInfo(), QStringLiteral("ERROR: no serial left after LSE39999"));
        QCOMPARE(line.saves, 0);
    }
};

// Runs without a GUI application, since Line stands in for the window. The moc include below
// belongs to the class declared in this source file.
QTEST_GUILESS_MAIN(TestProduction)
#include "tst_production.moc"
