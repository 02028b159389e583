// The production documents: the configuration table and the quality results as strings, the
// statements' tables, serial lines and certificates, and the saved PDFs (heat-treatment protocol,
// quality report, statements) read back with the poppler tools, from their inflated contents and
// as pixels.
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "settings/cappconfig.h"
#include "base/cclock.h"
#include "loggers/headers/cbcddatetime.h"
#include "pdf/cpdf.h"
#include "pdf/productionrows.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/openloggers.h"
#include "tests/fixtures/summaryreportprobe.h"

#include <QSettings>
#include <QtTest>

#include <functional>

#include <unistd.h>

using PdfProbe::TextRun;
using namespace SummaryReportProbe;
using Model = CDataFileBuilder::Model;

namespace {

// Each test starts with these values, handed over by init(). The server base is expected at the
// front of the certificate links, while the cleaning address stands outside it, so the tests can
// tell the two kinds of link apart.
const QString ServerBase = QStringLiteral("https://docs.example:8443");
const QString CleaningAddress = QStringLiteral("https://health.example/flu/cleaning.pdf");
const QString FooterLine = QStringLiteral("Pemto Instruments, 1 Example Way, Testtown");
// The day, month and two-digit year differ, so a swapped order shows up in the text: this moment
// must appear as 26/03/05 14:07:09 in the reports.
const QDateTime DocumentClock(QDate(2026, 3, 5), QTime(14, 7, 9));
// A second moment, used for the loggers' start and stop times. With the 7th as its day it cannot
// be mistaken for the document's own time on the 5th.
const QDateTime ClockSetting(QDate(2026, 3, 7), QTime(8, 30));

// Replaces both production keys in the configuration file. init() calls it with the default
// values, and a test that needs others calls it again before it makes its CPdf.
void WriteProductionConfig(const QString& cleaning, const QString& footer)
{
    QSettings config(CAppConfig::FilePath(), QSettings::IniFormat);
    config.setValue(QStringLiteral("Production/cleaningDocument"), cleaning);
    config.setValue(QStringLiteral("Production/statementFooter"), footer);
    // Writes the values to the file at once, so whatever opens the file after this call finds
    // them.
    config.sync();
}

// Header fields a case sets by name: tripLimit, tripsUsed, vbatt, rangeLow, humidity (the sensor
// bit) and clock (start and stop time set at ClockSetting).
template <class Block>
void ApplyFields(Block& h, const QVariantMap& fields)
{
    // The contains() tests keep the builder's own value when a case doesn't name a field. Without
    // them a missing key would convert to 0 and overwrite the block with it.
    if (fields.contains(QStringLiteral("tripLimit")))
        h.SetMaxTrip(quint16(fields.value(QStringLiteral("tripLimit")).toInt()));
    if (fields.contains(QStringLiteral("tripsUsed")))
        h.SetCurrentTrip(quint16(fields.value(QStringLiteral("tripsUsed")).toInt()));
    if (fields.contains(QStringLiteral("vbatt")))
        h.SetVBatt(quint16(fields.value(QStringLiteral("vbatt")).toInt()));
    // The value goes through qint16, so a negative limit such as -1 keeps its sign.
    if (fields.contains(QStringLiteral("rangeLow")))
        h.Channel().SetRangeMin(qint16(fields.value(QStringLiteral("rangeLow")).toInt()));
    // A key that is present with false clears the bit, which differs from leaving the key out. The
    // device type cases use this to state a logger without humidity explicitly.
    if (fields.contains(QStringLiteral("humidity")))
        h.SetStatusBit(Block::kStatusIntHum, fields.value(QStringLiteral("humidity")).toBool());
    // No contains() test is needed here, since a missing key reads as false and the block is
    // skipped.
    if (fields.value(QStringLiteral("clock")).toBool()) {
        // Both mode bits are set together with the two times. The stop time is one day after the
        // start, so 26/03/07 08:30 pairs with 26/03/08 08:30 in the expected rows.
        h.SetStatusBit(Block::kStatusStartTimeMode | Block::kStatusStopTimeMode, true);
        h.SetStartTime(CBcdDateTime::DateTime2Bcd(ClockSetting));
        h.SetStopTime(CBcdDateTime::DateTime2Bcd(ClockSetting.addDays(1)));
    }
}

// Makes the data file that the tests read back as a record. Serial, description and recording stop
// are fixed, so expected texts can name them; the fields add what one case needs.
CDataFileBuilder Builder(Model model, const QString& name, const QVariantMap& fields = {})
{
    CDataFileBuilder builder(model, name);
    builder.SetSerial(QStringLiteral("LSG26001"));
    builder.SetDescription(QStringLiteral("Batch 12"));
    builder.SetRecStop(QDateTime(QDate(2024, 3, 5), QTime(10, 9)));
    // The three p1 models are reached through separate accessors of the builder, which is why the
    // shared settings go through the ApplyFields template and the range is repeated in each
    // branch.
    switch (model) {
    case Model::P1Lcd:
        // The default range has to be set before ApplyFields runs, because a case with rangeLow
        // replaces the lower limit. In the reverse order -40 would overwrite it.
        builder.P1Lcd().Channel().SetRangeMin(-40);
        builder.P1Lcd().Channel().SetRangeMax(80);
        ApplyFields(builder.P1Lcd(), fields);
        break;
    case Model::P1LcdRi:
        builder.P1LcdRi().Channel().SetRangeMin(-40);
        builder.P1LcdRi().Channel().SetRangeMax(80);
        ApplyFields(builder.P1LcdRi(), fields);
        break;
    case Model::P1Ri:
        builder.P1Ri().Channel().SetRangeMin(-40);
        builder.P1Ri().Channel().SetRangeMax(80);
        ApplyFields(builder.P1Ri(), fields);
        break;
    // This model gets just the common values above; fields passed for it are ignored.
    case Model::Tuvo:
        break;
    }
    return builder;
}

// Opens a record of the model with samples values in each of its channels (channels lists).
int Open(OpenLoggers& loggers, Model model, const QString& name, const QVariantMap& fields = {}, int samples = 10,
         int channels = 1)
{
    // The result is the position of the new record in loggers.records, which callers use to fetch
    // it. With two channels both receive the same ramp of values.
    return loggers.Add(Builder(model, name, fields), QList<QList<double>>(channels, Ramp(samples, 21.5, 0.01)));
}

// The value cell of the row whose label cell is label; a null text when there is no such row.
QString ValueOf(const QStringList& rows, const QString& label)
{
    // The label must match the whole trimmed first cell, and the first such row wins. The text
    // returned is everything after the first bar, so for a row of four cells it still holds three,
    // and qualityRows() cuts it once more.
    for (const QString& row : rows)
        if (row.section(QLatin1Char('|'), 0, 0).trimmed() == label)
            return row.section(QLatin1Char('|'), 1).trimmed();
    return QString();
}

// A production-log row as the log writes it, with the result and success columns given.
QString LogRow(const QString& results, const QString& success, const QString& description = QStringLiteral("Batch 12"))
{
    // Builds fifteen comma-separated columns: the readings are the twelfth and the success word is
    // the last. The description is inserted as given, so a caller whose text contains a comma has
    // to supply the quotes itself.
    return QStringList { QStringLiteral("14:07:09 05/03/2026"), QStringLiteral("p1LcdRiH"), QStringLiteral("LSG26001"),
                         description, QStringLiteral("5.13a"), QStringLiteral("/a/b/t.pmd"), QStringLiteral("Yes"),
                         QStringLiteral("-"), QStringLiteral("Yes"), QStringLiteral("-"),
                         QStringLiteral("14:06:58 05/03/2026"), results, QStringLiteral("2.95"),
                         QString::fromLatin1(PemtoVersion), success }
        .join(QLatin1Char(','));
}

QStringList Serials(int count)
{
    QStringList serials;
    // The number is padded to four digits, so thirty serials run from LSC20000 to LSC20029. Each
    // is eight characters long, and the C in third place decides which certificate a series
    // statement links to.
    for (int i = 0; i < count; ++i)
        serials << QStringLiteral("LSC2%1").arg(i, 4, 10, QLatin1Char('0'));
    return serials;
}

bool HasFont(const QList<PdfProbe::Font>& fonts, const QString& name)
{
    for (const PdfProbe::Font& font : fonts)
        if (font.name == name)
            return true;
    return false;
}

} // namespace

// The tests come in two groups: the first compares the string tables from ProductionRows directly,
// the second saves PDFs through CPdf and reads them back. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row.
class TestProductionDocuments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void configurationRows_data();
    void configurationRows();
    void qualityRows_data();
    void qualityRows();
    void statementTables_data();
    void statementTables();
    void serialLines_data();
    void serialLines();
    void certificates_data();
    void certificates();

    void heatTreatProtocol_data();
    void heatTreatProtocol();
    void noCleaningLinkWithoutAddress();
    void qualityReport_data();
    void qualityReport();
    void statement();
    void seriesStatement();
    void saving_data();
    void saving();

private:
    // Shared by the tests for as long as the object lives, so a later row may overwrite a file of
    // the same name. The folder is deleted on destruction, which needs write permission in its
    // subfolders.
    QTemporaryDir m_dir;
};

// Qt Test calls this before each test function and again before each data row, so a test that
// rewrites the production configuration doesn't affect the next one.
void TestProductionDocuments::init()
{
    BeginReportTest(DocumentClock, ServerBase);
    WriteProductionConfig(CleaningAddress, FooterLine);
}

void TestProductionDocuments::cleanup()
{
    EndReportTest();
}

// Each row states one label and the value expected beside it, so a case checks a single line of
// the table. Model and name are separate columns because the device type depends on letters in the
// name as well as on the model.
void TestProductionDocuments::configurationRows_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<int>("channels");  // the record's channel count; -1 as read
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value"); // null: the record has no rows at all

    const int lcd = int(Model::P1Lcd), lcdRi = int(Model::P1LcdRi), ri = int(Model::P1Ri);
    // A limit of 5 with 2 used leaves 3. With a limit of 2 and 3 used the result must be -1,
    // neither held at 0 nor wrapped round as an unsigned number.
    const QVariantMap trips { { "tripLimit", 5 }, { "tripsUsed", 2 } };
    const QVariantMap overused { { "tripLimit", 2 }, { "tripsUsed", 3 } };
    // The largest 16-bit value means no limit, so the row must read Multiple and not 65533, which
    // plain subtraction would give.
    const QVariantMap unlimited { { "tripLimit", 0xFFFF }, { "tripsUsed", 2 } };
    QTest::newRow("trips used") << lcd << "p1Lcd" << trips << -1 << 3 << true << "Trip Number:" << "2";
    QTest::newRow("trips remaining") << lcd << "p1Lcd" << trips << -1 << 3 << true << "Trips Remaining:" << "3";
    QTest::newRow("more trips than the limit") << lcdRi << "p1LcdRi" << overused << -1 << 3 << true
                                               << "Trips Remaining:" << "-1";
    QTest::newRow("no limit") << lcd << "p1Lcd" << unlimited << -1 << 3 << true << "Trips Remaining:" << "Multiple";
    QTest::newRow("no limit p1Ri") << ri << "p1Ri" << unlimited << -1 << 3 << true << "Trips Remaining:" << "Multiple";

    // The header holds hundredths of a volt, so 265 is shown as 2.65V. The percentages fit a
    // straight line ending at 3.00 V: for p1Lcd and p1Ri from 2.60 V, where 5 of 40 steps is 12.5
    // and is cut to 12; for p1LcdRi from 2.30 V, where 35 of 70 is 50.
    const auto battery = [](int v) { return QVariantMap { { "vbatt", v } }; };
    QTest::newRow("battery 265 p1Lcd") << lcd << "p1Lcd" << battery(265) << -1 << 3 << true << "Battery:" << "2.65V - 12%";
    QTest::newRow("battery 265 p1Ri") << ri << "p1Ri" << battery(265) << -1 << 3 << true << "Battery:" << "2.65V - 12%";
    QTest::newRow("battery 265 p1LcdRi") << lcdRi << "p1LcdRi" << battery(265) << -1 << 3 << true << "Battery:"
                                         << "2.65V - 50%";
    // Below the lower end the percentage stays at 0 instead of going negative, while the voltage
    // is still shown as measured. The 3.20 V case checks the same at the upper end, where it stays
    // at 100.
    QTest::newRow("battery 259") << lcd << "p1Lcd" << battery(259) << -1 << 3 << true << "Battery:" << "2.59V - 0%";
    QTest::newRow("battery 231 p1LcdRi") << lcdRi << "p1LcdRi" << battery(231) << -1 << 3 << true << "Battery:"
                                         << "2.31V - 1%";
    QTest::newRow("battery 300") << ri << "p1Ri" << battery(300) << -1 << 3 << true << "Battery:" << "3.00V - 100%";
    QTest::newRow("battery above full") << lcd << "p1Lcd" << battery(320) << -1 << 3 << true << "Battery:"
                                        << "3.20V - 100%";

    // For a name ending in H the test opens two channels of 500 values, 1000 in total. Divided by
    // a channel count of 2 this gives the expected 500.
    const QVariantMap humidity { { "humidity", true } };
    QTest::newRow("records per channel") << lcdRi << "p1LcdRiH" << humidity << 2 << 3 << true << "Total Records:" << "500";
    // A channel count of 0 can't be divided by, so the value is expected to be blank while the row
    // itself stays in the table.
    QTest::newRow("no channel count") << lcdRi << "p1LcdRiH" << humidity << 0 << 3 << true << "Total Records:" << "";
    // The same count of 0 has no effect on p1Lcd, whose total is the plain number of values.
    QTest::newRow("p1Lcd counts values") << lcd << "p1Lcd" << QVariantMap() << 0 << 3 << true << "Total Records:"
                                         << "1000";

    // With language 9 the year comes first for p1LcdRi, while p1Lcd and p1Ri keep the day first.
    // The rows hold this difference between the models in place.
    const QVariantMap clock { { "clock", true } };
    QTest::newRow("p1LcdRi Japanese start") << lcdRi << "p1LcdRi" << clock << -1 << 9 << true << "Start Time:"
                                            << "26/03/07 08:30";
    QTest::newRow("p1LcdRi Japanese stop") << lcdRi << "p1LcdRi" << clock << -1 << 9 << true << "Stop Time:"
                                           << "26/03/08 08:30";
    QTest::newRow("p1Lcd Japanese start") << lcd << "p1Lcd" << clock << -1 << 9 << true << "Start Time:"
                                          << "07/03/26 08:30";
    QTest::newRow("p1Ri Japanese stop") << ri << "p1Ri" << clock << -1 << 9 << true << "Stop Time:" << "08/03/26 08:30";
    // No field sets the start time mode here, so a fixed text must stand in place of a date.
    QTest::newRow("start not set") << lcd << "p1Lcd" << QVariantMap() << -1 << 3 << true << "Start Time:"
                                   << "Parameter not set";

    // Together these rows check how model, name and humidity bit combine: HT and E in the name
    // pick the high-temperature and external types, the bit adds humidity, and a p1Ri record whose
    // name lacks Ri counts as single use.
    const QVariantMap dry { { "humidity", false } };
    QTest::newRow("p1Ri HT") << ri << "p1RiHT" << dry << -1 << 3 << true << "Device Type:" << "Multi-use High Temp.";
    QTest::newRow("p1Ri humidity") << ri << "p1RiH" << humidity << -1 << 3 << true << "Device Type:"
                                   << "Multi-use Int.Temp/Hum";
    QTest::newRow("p1Ri without Ri") << ri << "p1Logger" << dry << -1 << 3 << true << "Device Type:"
                                     << "Single use Int.Temp.";
    QTest::newRow("p1LcdRi humidity") << lcdRi << "p1LcdRiH" << humidity << -1 << 3 << true << "Device Type:"
                                      << "Multi-use Temp/Hum";
    QTest::newRow("p1LcdRi external") << lcdRi << "p1LcdRiE" << dry << -1 << 3 << true << "Device Type:"
                                      << "Multi-use Ext.Temp.";
    QTest::newRow("p1Lcd type") << lcd << "p1Lcd" << QVariantMap() << -1 << 3 << true << "Device Type:"
                                << "Single use Int.Temp.";

    QTest::newRow("range Celsius") << lcd << "p1Lcd" << QVariantMap() << -1 << 3 << true << "Temp. Range:"
                                   << "-40 to +80\u00b0C";
    // -1 degrees Celsius is 30.2 degrees Fahrenheit and is shown as 30 without decimals; the upper
    // limit of 80 converts to exactly 176.
    QTest::newRow("range Fahrenheit cut toward zero") << lcd << "p1Lcd" << QVariantMap { { "rangeLow", -1 } } << -1 << 3
                                                      << false << "Temp. Range:" << "30 to +176\u00b0F";
    QTest::newRow("serial") << lcdRi << "p1LcdRi" << QVariantMap() << -1 << 3 << true << "Serial Number:" << "LSG26001";
    // The null value marks a record for which the table must be empty; the label isn't used in
    // that case.
    QTest::newRow("Tuvo has no rows") << int(Model::Tuvo) << "Tuvo" << QVariantMap() << -1 << 3 << true << ""
                                      << QString();
}

void TestProductionDocuments::configurationRows()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(QVariantMap, fields);
    QFETCH(int, channels);
    QFETCH(int, language);
    QFETCH(bool, celsius);
    QFETCH(QString, label);
    QFETCH(QString, value);

    OpenLoggers loggers;
    // The ending H decides the channel count and, with it, the samples per channel, so the record
    // holds 1000 values in either case.
    const bool twoChannels = name.endsWith(QLatin1Char('H'));
    const int index = Open(loggers, Model(model), name, fields, twoChannels ? 500 : 1000, twoChannels ? 2 : 1);
    LoggerEntry& record = loggers.records[index];
    // The count is changed in the opened record itself, after reading, so a case can pair real
    // data with a count that the file would not give.
    if (channels >= 0)
        record.m_channelCount = quint32(channels);

    const QStringList rows = ProductionRows::ConfigurationRows(record, celsius, language);
    // isNull() and not isEmpty(), because an empty text is a valid expectation: the case without a
    // channel count needs its row to be present with a blank value.
    if (value.isNull()) {
        QVERIFY(rows.isEmpty());
        return;
    }
    // The number of rows is the same for the three p1 models, whatever their fields. A value that
    // isn't available leaves a blank or a fixed text, not a missing row.
    QCOMPARE(rows.size(), 16);
    QCOMPARE(ValueOf(rows, label), value);
}

// The expected list has six entries for two channels, five when the humidity row must be absent,
// and none when the log row yields no table.
void TestProductionDocuments::qualityRows_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("expected"); // date, time, template, check, temperature row, humidity row

    const QString full = LogRow(QStringLiteral("T=23.50 H=45.00 OFF"), QStringLiteral("YES"));
    // The log's first column, 14:07:09 05/03/2026, is split into date and time, the template path
    // is reduced to its file name, and YES becomes Pass.
    const QStringList good { "05/03/2026", "14:07:09", "t.pmd", "Pass", "23.50\u00b0C", "45.00%RH" };
    QTest::newRow("two channels") << full << 2 << good;
    QTest::newRow("one channel, no humidity row") << full << 1 << good.mid(0, 5);
    // With two channels the humidity row stays even when the log has no H= reading, and then shows
    // the bare unit.
    QTest::newRow("no humidity reading") << LogRow(QStringLiteral("T=23.50 OFF"), QStringLiteral("YES")) << 2
                                         << QStringList { good.mid(0, 4) << "23.50\u00b0C" << "%RH" };
    // No space follows the last reading here, so its value has to run to the end of the column.
    QTest::newRow("reading at the end of the result") << LogRow(QStringLiteral("Done... T=21.5 H=40"), "YES") << 2
                                                      << QStringList { good.mid(0, 4) << "21.5\u00b0C" << "40%RH" };
    QTest::newRow("no reading") << LogRow(QStringLiteral("Done... OFF"), "YES") << 2
                                << QStringList { good.mid(0, 4) << "\u00b0C" << "%RH" };
    // Spare empty columns and a line end after the success word must not be taken for the result.
    QTest::newRow("commas and line end") << full + QStringLiteral(",,\r\n") << 2 << good;
    // A success word other than YES is passed on as it stands, so the report shows the log's own
    // text.
    QTest::newRow("failed run") << LogRow(QStringLiteral("T=23.50 H=45.00 OFF"), QStringLiteral("ERROR")) << 2
                                << QStringList { good.mid(0, 3) << "ERROR" << good.mid(4) };
    // Cut after the thirteenth column, the row has lost the success word but still gives a table,
    // with n/a as the result. One column fewer, in the case with twelve, gives no table at all.
    QTest::newRow("no success column") << full.section(QLatin1Char(','), 0, 12) << 2
                                       << QStringList { good.mid(0, 3) << "n/a" << good.mid(4) };
    // The quoted description contains a comma and doubled quotes. Split at each comma, it would
    // push the later columns one place on and put wrong texts under template, time and readings.
    QTest::newRow("quoted description") << LogRow(QStringLiteral("T=23.50 H=45.00 OFF"), "YES", "\"Cold, room \"\"4\"\"\"")
                                        << 2 << good;
    // This text has no path in it and must appear whole. replace() changes the string it is called
    // on, hence the copy of full.
    QTest::newRow("template not set") << QString(full).replace(QStringLiteral("/a/b/t.pmd"), "Configuration not set")
                                      << 2 << QStringList { good.mid(0, 2) << "Configuration not set" << good.mid(3) };
    QTest::newRow("12 columns") << full.section(QLatin1Char(','), 0, 11) << 2 << QStringList();
    QTest::newRow("empty") << QString() << 2 << QStringList();
}

void TestProductionDocuments::qualityRows()
{
    QFETCH(QString, record);
    QFETCH(int, channels);
    QFETCH(QStringList, expected);

    const QStringList rows = ProductionRows::QualityRows(record, quint32(channels));
    if (expected.isEmpty()) {
        QVERIFY(rows.isEmpty());
        return;
    }
    // Eight rows carry the checks and one the temperature; humidity adds the tenth.
    QCOMPARE(rows.size(), expected.size() == 6 ? 10 : 9);
    // ValueOf returns the value together with the check name and its result, so the second
    // section() keeps just the value cell.
    QCOMPARE(ValueOf(rows, "Test Date:").section(QLatin1Char('|'), 0, 0).trimmed(), expected.at(0));
    QCOMPARE(ValueOf(rows, "Test Time:").section(QLatin1Char('|'), 0, 0).trimmed(), expected.at(1));
    QCOMPARE(ValueOf(rows, "Template:").section(QLatin1Char('|'), 0, 0).trimmed(), expected.at(2));
    // This answer doesn't come from the word OFF among the readings: the case with the reading at
    // the end of the result has no OFF and still expects Yes.
    QCOMPARE(ValueOf(rows, "Turn OFF:").section(QLatin1Char('|'), 0, 0).trimmed(), QStringLiteral("Yes"));
    QCOMPARE(ValueOf(rows, "Logger's time:").section(QLatin1Char('|'), 0, 0).trimmed(),
             QStringLiteral("14:06:58 05/03/2026"));
    // The fourth cell of the first eight rows holds the result of a check, and a single success
    // word from the log fills them all.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(rows.at(i).section(QLatin1Char('|'), 3).trimmed(), expected.at(3));
    // The reading rows leave the first two cells empty, which places them under the check columns.
    // The comparison includes the tabs, so a change in cell padding fails here.
    QCOMPARE(rows.at(8), QStringLiteral("\t|\t|\tTemperature:\t|\t") + expected.at(4));
    if (expected.size() == 6)
        QCOMPARE(rows.at(9), QStringLiteral("\t|\t|\tHumidity:\t|\t") + expected.at(5));
}

// The geometry follows from the rows: the height is 40 for each row with the head included, so
// three rows make 120 and two make 80. The table starts at 115 when it needs the note about the
// missing probe, otherwise at 135.
void TestProductionDocuments::statementTables_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("version"); // -1: the statement of a series
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("withoutProbe");

    // The [B] mark in front of a head cell asks for bold type; statement() finds such a cell set
    // in Courier-Bold in the saved page.
    const QString full = QStringLiteral("[B]Full Range\t|\t[B]Temp./Hum. Range\t|\t[B]Accuracy");
    const QString range = QStringLiteral("[B]Range\t|\t[B]Operating condition\t|\t[B]Accuracy");
    const QString t03 = QStringLiteral("-40\u00b0C to +80\u00b0C\t|\t-40\u00b0C to +80\u00b0C\t|\t\u00b10.3\u00b0C");
    const QString t02 = QStringLiteral("-40\u00b0C to +80\u00b0C\t|\t-40\u00b0C to +80\u00b0C\t|\t\u00b10.2\u00b0C");
    const QString h20 = QStringLiteral("0%RH to 90%RH\t|\t10%RH to 90%RH\t|\t\u00b12.0%RH");
    const QString h18 = QStringLiteral("0%RH to 100%RH\t|\t0%RH to 100%RH\t|\t\u00b11.8%RH");
    const QString outside = QStringLiteral("outside\t|\t-40\u00b0C to +80\u00b0C\t|\t\u00b10.5\u00b0C *");
    const QString probeC = QStringLiteral("-200\u00b0C to +200\u00b0C\t|\t-40\u00b0C to +80\u00b0C\t|\t\u00b10.5\u00b0C");
    const QList<int> even { 200, 200, 200 };
    // The wider middle column goes with the Operating condition head of the single statements for
    // probes B and C. It brings the table to 620 points, the width that statement() measures in
    // pixels.
    const QList<int> wide { 200, 220, 200 };

    QTest::newRow("humidity, older sensor") << "p1LcdRiH" << 0x0513 << QStringList { full, t03, h20 } << even << 135
                                            << 120 << false;
    // From version 0x0513 to 0x0600 the same name moves from 0.3 to 0.2 degrees and from 2.0 to
    // 1.8 %RH, and its humidity range widens. The next case shows that nano KH takes the better
    // temperature figure but keeps the older humidity row.
    QTest::newRow("humidity, newer sensor") << "p1LcdRiH" << 0x0600 << QStringList { full, t02, h18 } << even << 135
                                            << 120 << false;
    QTest::newRow("small logger humidity keeps 2.0") << "nano KH" << 0x0600 << QStringList { full, t02, h20 } << even
                                                     << 135 << 120 << false;
    QTest::newRow("probe B") << "p1LcdRiTB" << 0x0513
                             << QStringList { range, "-10\u00b0C to +130\u00b0C\t|\t-40\u00b0C to +80\u00b0C\t|\t\u00b10.3\u00b0C *",
                                              outside }
                             << wide << 115 << 120 << true;
    QTest::newRow("probe C") << "p1LcdRiTC" << 0x0513 << QStringList { range, probeC } << wide << 135 << 80 << false;
    QTest::newRow("cryogenic probe")
        << "p1RiC" << 0x0513
        << QStringList { full, "-200\u00b0C to +130\u00b0C\t|\t-200\u00b0C to +130\u00b0C\t|\t\u00b10.5\u00b0C" } << even
        << 135 << 80 << false;
    QTest::newRow("high temperature")
        << "p1RiHT" << 0x0513
        << QStringList { full, "-40\u00b0C to +125\u00b0C\t|\t-40\u00b0C to +125\u00b0C\t|\t\u00b10.2\u00b0C" } << even
        << 135 << 80 << false;
    // The name alone earns the 0.2 degree row here, although the version is the one that gives
    // p1LcdRiH 0.3.
    QTest::newRow("p1LcdRi by name") << "p1LcdRi" << 0x0513 << QStringList { full, t02 } << even << 135 << 80 << false;
    QTest::newRow("plain") << "p1Lcd" << 0x0513 << QStringList { full, t03 } << even << 135 << 80 << false;

    // A series has no version to go by, so its rows depend on the name alone. They keep the Full
    // Range head even for probes, and nano KH gets 3.0 %RH where the single statement says 2.0.
    QTest::newRow("series humidity") << "p1LcdRiH" << -1 << QStringList { full, t03, h20 } << even << 135 << 120 << false;
    QTest::newRow("series small humidity")
        << "nano KH" << -1 << QStringList { full, t03, "0%RH to 90%RH\t|\t10%RH to 90%RH\t|\t\u00b13.0%RH" } << even << 135
        << 120 << false;
    QTest::newRow("series probe B") << "p1LcdRiTB" << -1 << QStringList { full, t03, outside } << even << 115 << 120
                                    << true;
    QTest::newRow("series probe C draws its third row") << "p1LcdRiTC" << -1 << QStringList { full, t03, probeC } << even
                                                        << 135 << 120 << false;
    QTest::newRow("series plain") << "p1Lcd" << -1 << QStringList { full, t03 } << even << 135 << 80 << false;
}

void TestProductionDocuments::statementTables()
{
    QFETCH(QString, name);
    QFETCH(int, version);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, widths);
    QFETCH(int, x);
    QFETCH(int, height);
    QFETCH(bool, withoutProbe);

    // The sign of the version picks the function; the cast to quint16 happens in the single branch
    // alone, so -1 never reaches it as a version.
    const ProductionRows::StatementTable table = version < 0
        ? ProductionRows::SeriesStatementTable(name)
        : ProductionRows::SingleStatementTable(name, quint16(version));
    QCOMPARE(table.rows, rows);
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE((QList<int> { table.widths[0], table.widths[1], table.widths[2] }), widths);
    QCOMPARE(table.x, x);
    QCOMPARE(table.height, height);
    QCOMPARE(table.withoutProbe, withoutProbe);
}

// The first line holds 12 serials because it starts to the right of its label; the following ones
// start at the margin and hold up to 17. Thirty serials therefore break into 12, 17 and 1.
void TestProductionDocuments::serialLines_data()
{
    QTest::addColumn<QString>("serials");
    QTest::addColumn<QList<int>>("counts"); // serials per line

    QTest::newRow("30") << Serials(30).join(QLatin1Char(',')) << QList<int> { 12, 17, 1 };
    QTest::newRow("30 with a trailing comma") << Serials(30).join(QLatin1Char(',')) + "," << QList<int> { 12, 17, 1 };
    // Exactly 12 serials and a trailing comma must not open a second, empty line.
    QTest::newRow("12") << Serials(12).join(QLatin1Char(',')) + "," << QList<int> { 12 };
    QTest::newRow("13") << Serials(13).join(QLatin1Char(',')) << QList<int> { 12, 1 };
    QTest::newRow("one") << "LSC20001," << QList<int> { 1 };
    QTest::newRow("empty") << "" << QList<int> {};
    QTest::newRow("comma alone") << "," << QList<int> {};
}

void TestProductionDocuments::serialLines()
{
    QFETCH(QString, serials);
    QFETCH(QList<int>, counts);

    const QStringList lines = ProductionRows::SerialLines(serials);
    QCOMPARE(lines.size(), counts.size());
    QStringList all;
    for (int i = 0; i < lines.size(); ++i) {
        const bool last = i == lines.size() - 1;
        // A comma at the end of a line shows that the list goes on, so the last line must not have
        // one even when the input ended with it.
        QCOMPARE(lines.at(i).endsWith(QLatin1Char(',')), !last);
        const QStringList parts = lines.at(i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QCOMPARE(parts.size(), counts.at(i));
        all << parts;
    }
    QString expected = serials;
    if (expected.endsWith(QLatin1Char(',')))
        expected.chop(1);
    // Joining the parts again proves that no serial was lost, repeated or moved at a line break. A
    // comma alone becomes an empty text on both sides.
    QCOMPARE(all.join(QLatin1Char(',')), expected);
}

// The third character of the serial selects the document. Letters without an entry of their own,
// and serials too short to have a third character, get the newest one. The file names are compared
// letter by letter, with their differing spellings.
void TestProductionDocuments::certificates_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("file");

    QTest::newRow("8") << "LS80001" << "PemtoHerrveld120818.pdf";
    QTest::newRow("9") << "LS90001" << "PemtoHerrveld122719.pdf";
    QTest::newRow("A") << "LSA0001" << "PemtoHerrveld033020.pdf";
    QTest::newRow("B") << "LSB0001" << "PemtoHerrveld032921.pdf";
    QTest::newRow("C shares B's") << "LSC0001" << "PemtoHerrveld032921.pdf";
    QTest::newRow("D") << "LSD0001" << "PemtoHerrveld033023.pdf";
    QTest::newRow("E") << "LSE0001" << "PemotHerrveld040524.pdf";
    QTest::newRow("later") << "LSG0001" << "PemotHerrveld050125.pdf";
    QTest::newRow("two characters") << "AB" << "PemotHerrveld050125.pdf";
    QTest::newRow("empty") << "" << "PemotHerrveld050125.pdf";
}

void TestProductionDocuments::certificates()
{
    QFETCH(QString, serial);
    QFETCH(QString, file);
    // The result is a folder and a file name; in the saved statement they follow the server base
    // as path parts of the link.
    QCOMPARE(ProductionRows::CertificateDocument(serial), (QStringList { QStringLiteral("Pemto"), file }));
}

// The last column tells whether the record has configuration rows and a captioned graph. The Tuvo
// record has neither, but its protocol must still be saved with the rest of the text.
void TestProductionDocuments::heatTreatProtocol_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("configuration");

    QTest::newRow("p1Lcd") << int(Model::P1Lcd) << "p1Lcd" << true;
    QTest::newRow("p1LcdRi") << int(Model::P1LcdRi) << "p1LcdRiH" << true;
    QTest::newRow("p1Ri") << int(Model::P1Ri) << "p1Ri" << true;
    QTest::newRow("Tuvo") << int(Model::Tuvo) << "Tuvo" << false;
}

void TestProductionDocuments::heatTreatProtocol()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(bool, configuration);

    OpenLoggers loggers;
    const int channels = name.endsWith(QLatin1Char('H')) ? 2 : 1;
    const LoggerEntry& record = loggers.records.at(Open(loggers, Model(model), name, {}, 20, channels));
    // The device name is part of the file name, so the four rows don't write over each other.
    const QString path = m_dir.filePath(QStringLiteral("heat-%1.pdf").arg(name));
    CPdf pdf(&loggers.settings, nullptr);
    QVERIFY(pdf.CreateHeatTreatProtocol(record, QString(), path));

    const QString text = PdfProbe::Text(path);
    QVERIFY(text.contains(QStringLiteral("Specification & Configuration")));
    // Compared with the flag instead of just required, so the test also fails if the table turns
    // up for a model that should not have it.
    QCOMPARE(text.contains(QStringLiteral("Device Name:")), configuration);
    QCOMPARE(text.contains(QStringLiteral("Description: Batch 12")), configuration); // the graph's caption
    QVERIFY(PdfProbe::ContainsPhrase(text, "Pemto Virus Heat Treat Protocol File Created: 26/03/05 14:07:09"));
    QVERIFY(PdfProbe::ContainsPhrase(text, "This " + record.m_deviceName + " with an accuracy of +/-0.3\u00b0C"));
    QVERIFY(text.contains(QStringLiteral("(p.1)")));

    // The fifteen lines of the protocol, the seventh empty, and the blue link line in its place.
    const int W = 792, H = 612;
    // PDF heights count upwards from the bottom edge, so places are written as the page height
    // minus a distance from the top. The first line stands at 612 - 40 - 20 + 2 = 554, and the
    // other sentence eight steps of 14 lower, at 442.
    const TextRun first = OneRun(path, "We are conscious of the global hardships this pandemic has caused and so we have");
    const TextRun last = OneRun(path, "Heat Treatment has been performed for the affirmed batch of loggers.");
    QCOMPARE(first.y, H - 40 - 20 + 2.0);
    QCOMPARE(last.y, first.y - 14 * 8);
    // The link text has its own place at 361 and 506, off the 14-point grid of the other lines, so
    // it must be moved separately if the text block moves.
    const TextRun link = OneRun(path, "Cleaning to Prevent the Flu");
    QCOMPARE(QPointF(link.x, link.y), QPointF(W - 431, H - 106));
    QCOMPARE(QList<double>({ link.red, link.green, link.blue }), QList<double>({ 0, 0, 1 }));
    QCOMPARE(link.font, QStringLiteral("Courier"));
    QVERIFY(PdfProbe::Links(path).contains(CleaningAddress));

    const QList<PdfProbe::Font> fonts = PdfProbe::Fonts(path);
    for (const char* face : { "Courier", "Courier-Bold", "Times-Italic" })
        QVERIFY2(HasFont(fonts, QString::fromLatin1(face)), face);
    // Compressed: the words are not in the file's bytes.
    QVERIFY(!PdfProbe::ContainsRaw(path, "Specification"));
}

void TestProductionDocuments::noCleaningLinkWithoutAddress()
{
    // This address uses http where the default one uses https, and the footer is empty. The file
    // has to be rewritten before the document is made.
    WriteProductionConfig(QStringLiteral("http://health.example/flu.pdf"), QString());
    OpenLoggers loggers;
    const LoggerEntry& record = loggers.records.at(Open(loggers, Model::P1Lcd, "p1Lcd"));
    const QString path = m_dir.filePath(QStringLiteral("heat.pdf"));
    CPdf pdf(&loggers.settings, nullptr);
    QVERIFY(pdf.CreateHeatTreatProtocol(record, QString(), path));
    QVERIFY(PdfProbe::Text(path).contains(QStringLiteral("Cleaning to Prevent the Flu")));
    // The words stay on the page, but no link may leave the server base. Other links are allowed,
    // so the loop looks at where each one leads and doesn't count them.
    for (const QString& target : PdfProbe::Links(path))
        QVERIFY2(target.startsWith(ServerBase), qPrintable(target));
}

void TestProductionDocuments::qualityReport_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("check"); // empty: no result rows

    QTest::newRow("passed") << LogRow(QStringLiteral("T=23.50 H=45.00 OFF"), QStringLiteral("YES")) << "Pass";
    QTest::newRow("failed") << LogRow(QStringLiteral("T=23.50 H=45.00 OFF"), QStringLiteral("ERROR")) << "ERROR";
    QTest::newRow("no production record") << QString() << QString();
}

void TestProductionDocuments::qualityReport()
{
    QFETCH(QString, record);
    QFETCH(QString, check);

    OpenLoggers loggers;
    // Two channels are needed for the humidity reading to get its row in the report.
    const LoggerEntry& entry = loggers.records.at(Open(loggers, Model::P1LcdRi, "p1LcdRiH", {}, 20, 2));
    const QString path = m_dir.filePath(QStringLiteral("quality.pdf"));
    CPdf pdf(&loggers.settings, nullptr);
    QVERIFY(pdf.CreateQualityReport(entry, record, path));

    const QString text = PdfProbe::Text(path);
    QVERIFY(PdfProbe::ContainsPhrase(text, "Quality Report File Created at: 26/03/05 14:07:09"));
    QVERIFY(text.contains(QStringLiteral("Device Name:")));
    // This report shares the configuration table with the heat-treatment protocol but must carry
    // neither its cleaning line nor the link behind it.
    QVERIFY(!text.contains(QStringLiteral("Cleaning to Prevent the Flu")));
    QVERIFY(!PdfProbe::Links(path).contains(CleaningAddress));
    QVERIFY(!PdfProbe::ContainsRaw(path, "Quality"));
    // Without a log row the report is still saved, just without results, so the checks on their
    // positions don't apply.
    if (check.isEmpty()) {
        QVERIFY(!text.contains(QStringLiteral("Test Date:")));
        return;
    }
    // Labels, values, check names and results stand 4, 114, 224 and 314 points into the box.
    const double left = 792 - 435;
    const TextRun date = OneRun(path, "05/03/2026");
    // With the box starting at 792 - 435 = 357, the four columns stand at 361, 471, 581 and 671.
    QCOMPARE(OneRun(path, "Test Date:").x, left + 4);
    QCOMPARE(QPointF(date.x, date.y), QPointF(left + 114, OneRun(path, "Test Date:").y));
    QCOMPARE(OneRun(path, "LCD:").x, left + 224);
    QCOMPARE(OneRun(path, "14:07:09").y, OneRun(path, "Test Time:").y);
    // Eight runs match the eight check rows that qualityRows() expects. A ninth or a missing one
    // means the result column and the table no longer agree.
    const QList<TextRun> checks = PdfProbe::FindRuns(path, check);
    QCOMPARE(checks.size(), 8);
    for (const TextRun& run : checks)
        QCOMPARE(run.x, left + 314);
    // The readings have no check of their own, so their values stand in the column of the results.
    QCOMPARE(OneRun(path, "23.50\u00b0C").x, left + 314);
    QCOMPARE(OneRun(path, "45.00%RH").x, left + 314);
}

void TestProductionDocuments::statement()
{
    const QString path = m_dir.filePath(QStringLiteral("statement.pdf"));
    // Neither statement test needs an open logger: name, serial, date and version come in as
    // arguments, so both pointers may be null here.
    CPdf pdf(nullptr, nullptr);
    QVERIFY(pdf.CreateStatementOfAccuracy("p1LcdRiTB", "LSB26001", "05/03/2026", path, 0x0600));

    const QString text = PdfProbe::Text(path);
    // Unlike the heat-treatment protocol, a statement carries no page number.
    QVERIFY(!text.contains(QStringLiteral("(p.1)")));
    QVERIFY(PdfProbe::ContainsPhrase(text, "This certificate is valid for 2 years from the date of purchase."));
    QVERIFY(!PdfProbe::ContainsRaw(path, "Statement"));
    const QList<PdfProbe::Font> fonts = PdfProbe::Fonts(path);
    for (const char* face : { "Helvetica-Bold", "Helvetica", "Courier", "Courier-Bold" })
        QVERIFY2(HasFont(fonts, QString::fromLatin1(face)), face);

    const TextRun title = OneRun(path, "Statement of Accuracy");
    QCOMPARE(QPointF(title.x, title.y), QPointF(205, 530));
    QCOMPARE(title.font, QStringLiteral("Helvetica-Bold"));
    QCOMPARE(title.size, 48.0);
    // The lines below the title stand 29 points apart: name at 430, serial at 401 and, two steps
    // further down, the first sentence at 343.
    QCOMPARE(OneRun(path, "Device Name: p1LcdRiTB").y, 430.0);
    QCOMPARE(OneRun(path, "Serial:      LSB26001").y, 401.0);
    QCOMPARE(OneRun(path, "Date:        05/03/2026").font, QStringLiteral("Courier"));
    // The name is drawn a second time, as a run of its own at the start of the sentence, apart
    // from the one in the Device Name line.
    const TextRun name = OneRun(path, "p1LcdRiTB");
    QCOMPARE(QPointF(name.x, name.y), QPointF(35, 343));
    const TextRun here = OneRun(path, "here.");
    QCOMPARE(here.y, 313.0);
    QCOMPARE(QList<double>({ here.red, here.green, here.blue }), QList<double>({ 0, 0, 1 }));
    // The filter leaves just the certificate links, and the comparison demands exactly one. The B
    // in third place of LSB26001 selects this file.
    QCOMPARE(PdfProbe::Links(path).filter(QStringLiteral("Herrveld")),
             QStringList { ServerBase + "/Pemto/PemtoHerrveld032921.pdf" });

    // Head cells bold and white on the dark band; the probe table starts at x 115, 263 high up.
    const TextRun head = OneRun(path, "Operating condition");
    QCOMPARE(head.font, QStringLiteral("Courier-Bold"));
    QCOMPARE(QList<double>({ head.red, head.green, head.blue }), QList<double>({ 1, 1, 1 }));
    QCOMPARE(OneRun(path, "outside").font, QStringLiteral("Courier"));
    QVERIFY(text.contains(QStringLiteral("\u00b10.3\u00b0C *")));
    QVERIFY(text.contains(QStringLiteral("* without probe")));
    QVERIFY(PdfProbe::ContainsPhrase(text, FooterLine));
    const QImage page = Render(path);
    // Image rows count downwards, so height 260 in the page is row 612 - 260. The three points
    // along it lie 3 inside the left edge at 115, 3 outside it, and 3 inside the right edge at 115
    // + 620.
    QVERIFY(Near(page.pixel(118, 612 - 260), 0, 18, 128));
    QVERIFY(Near(page.pixel(112, 612 - 260), 255, 255, 255));
    QVERIFY(Near(page.pixel(115 + 620 - 3, 612 - 260), 0, 18, 128));
    QVERIFY(Near(page.pixel(118, 612 - 263 - 45), 255, 255, 255)); // below the band (40 high)
}

void TestProductionDocuments::seriesStatement()
{
    // An empty footer setting must leave the footer out; the last check of this test looks for its
    // absence.
    WriteProductionConfig(CleaningAddress, QString());
    const QString path = m_dir.filePath(QStringLiteral("series.pdf"));
    CPdf pdf(nullptr, nullptr);
    QVERIFY(pdf.CreateStatementOfAccuracyForSeries("p1LcdRiTC", Serials(30).join(QLatin1Char(',')) + ",",
                                                   "05/03/2026", path));

    // The date takes the place at 401 that the serial has in a single statement, and the serials
    // move below it to 372, where the list has room to run on.
    QCOMPARE(OneRun(path, "Date:        05/03/2026").y, 401.0);
    const TextRun serialLabel = OneRun(path, "Serial:      ");
    QCOMPARE(serialLabel.y, 372.0);
    QList<TextRun> lines;
    // Size 8 in Courier singles out the serial lines, because the label before them is set larger.
    // Another text in that font and size would disturb the count of 3.
    for (const TextRun& run : PdfProbe::TextRuns(path))
        if (run.size == 8.0 && run.font == QLatin1String("Courier"))
            lines << run;
    QCOMPARE(lines.size(), 3);
    // The label has 13 characters of 14.4 points, Courier's advance at 24 points, so the list
    // starts at 222.2. At size 8 a serial with its comma takes 43.2 points: 12 of them end near
    // 741 and 17 from the margin near 769, both within the 792-point page.
    QCOMPARE(QPointF(lines.at(0).x, lines.at(0).y), QPointF(35 + 13 * 14.4, 372));
    QCOMPARE(QPointF(lines.at(1).x, lines.at(1).y), QPointF(35, 362));
    QCOMPARE(QPointF(lines.at(2).x, lines.at(2).y), QPointF(35, 352));
    QCOMPARE(lines.at(2).Text(), QStringLiteral("LSC20029"));
    // The sentences follow the serial lines (the next line would stand at 342); the certificate
    // by the list's third character.
    QCOMPARE(OneRun(path, "p1LcdRiTC").y, 313.0);
    QCOMPARE(OneRun(path, "This certificate is valid for 2 years from the date of purchase.").y, 268.0);
    QCOMPARE(PdfProbe::Links(path).filter(QStringLiteral("Herrveld")),
             QStringList { ServerBase + "/Pemto/PemtoHerrveld032921.pdf" });
    // The probe's third row stands in the third of three rows of a table from 233 down to 113.
    const TextRun probe = OneRun(path, "-200\u00b0C to +200\u00b0C");
    QCOMPARE(probe.font, QStringLiteral("Courier"));
    // With rows 40 high, the third row of this table lies between 153 and 113. A probe row drawn
    // in the second place would stand above 153 and fail.
    QVERIFY2(probe.y > 113 && probe.y < 153, qPrintable(QString::number(probe.y)));
    QVERIFY(!PdfProbe::Text(path).contains(FooterLine));
}

void TestProductionDocuments::saving_data()
{
    QTest::addColumn<QString>("folder"); // below the test folder; "file" names a plain file
    QTest::addColumn<bool>("saved");

    QTest::newRow("non-ASCII folder") << QStringLiteral("Pr\u00fcfung") << true;
    // Saving must not create folders on its own, so a path below a missing folder has to fail.
    QTest::newRow("missing folder") << QStringLiteral("missing/below") << false;
    QTest::newRow("folder is a file") << QStringLiteral("file") << false;
    QTest::newRow("read-only folder") << QStringLiteral("locked") << false;
}

void TestProductionDocuments::saving()
{
    QFETCH(QString, folder);
    QFETCH(bool, saved);

    const QString dir = m_dir.filePath(folder);
    if (folder == QLatin1String("file")) {
        // A plain file now has the name that the documents use as their folder, so no path below
        // it can be opened.
        TestEnv::WriteFile(dir, "x");
    } else if (folder == QLatin1String("locked")) {
        // Permissions don't stop the super-user, so the case could not fail as expected and is
        // skipped before the folder is made.
        if (::geteuid() == 0)
            QSKIP("the super-user writes into read-only folders");
        // The folder has to exist before its write permission is taken away. Read and execute
        // remain, so a lookup inside it still works and can show that no file was left.
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    } else if (saved) {
        // The missing folder deliberately takes none of these branches and stays missing.
        QDir().mkpath(dir);
    }
    OpenLoggers loggers;
    const LoggerEntry& record = loggers.records.at(Open(loggers, Model::P1Lcd, "p1Lcd"));
    CPdf pdf(&loggers.settings, nullptr);
    // The four ways to make a document are put behind one signature, so the loop below holds each
    // of them to the same rules. The functions capture pdf and record by reference, so both must
    // be declared first.
    const struct
    {
        QString file;
        std::function<bool(const QString&)> write;
    } documents[] = {
        { "heat.pdf", [&](const QString& p) { return pdf.CreateHeatTreatProtocol(record, QString(), p); } },
        { "quality.pdf", [&](const QString& p) { return pdf.CreateQualityReport(record, LogRow("T=1 OFF", "YES"), p); } },
        { "single.pdf", [&](const QString& p) { return pdf.CreateStatementOfAccuracy("p1Lcd", "LS1", "x", p, 0); } },
        { "series.pdf", [&](const QString& p) { return pdf.CreateStatementOfAccuracyForSeries("p1Lcd", "A,B", "x", p); } },
    };
    for (const auto& document : documents) {
        const QString path = dir + QLatin1Char('/') + document.file;
        // The return value and the presence of the file must agree: a failed save reports false
        // and leaves nothing behind, not even an empty file.
        QCOMPARE(document.write(path), saved);
        QCOMPARE(QFileInfo::exists(path), saved);
        if (saved)
            QCOMPARE(PdfProbe::ReadInfo(path).pages, 1);
    }
    // Gives the write permission back, so that the temporary folder can be removed at the end.
    if (folder == QLatin1String("locked"))
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Supplies main() and runs the private slots in the order they are declared. The class is defined
// in a .cpp file, so its moc output must be included after it, or the meta-object that Qt Test
// uses to find the slots would be missing at link time.
QTEST_MAIN(TestProductionDocuments)
#include "tst_productiondocuments.moc"
