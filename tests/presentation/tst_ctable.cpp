/*
 * Fills Qt table widgets through CTable and checks cells, spans, fonts and colours against fixed
 * expectations. Each test opens built data files in an OpenLoggers object; CTable gets pointers to
 * its settings and records, so a change to them shows at the next fill. For the report table
 * PrepareTable runs first and FillTable follows with the same selection, which the Filled helper
 * does in its constructor. The tests also read the lists CTable keeps, such as m_dataRows and
 * m_summaryEntries. The last test takes the same route through a whole MainWindow.
 */
#include "mainwindow/widgets/ui_mainwindow.h"
#include "app/cmainapp.h"
#include "presentation/reporttable.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "presentation/widgets/ctable.h"
#include "tests/fixtures/openloggers.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

using Model = CDataFileBuilder::Model;

namespace {
// Has to equal the start time CDataFileBuilder uses by default: dataSection sets no start of its
// own, yet expects its Time cells to count from here.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0, 0));

QString TextAt(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// Every column needs a header item, since the pointer is used unchecked.
QStringList HeaderLabels(const QTableWidget& table)
{
    QStringList labels;
    for (int c = 0; c < table.columnCount(); ++c)
        labels << table.horizontalHeaderItem(c)->text();
    return labels;
}

// The cell must hold an item; unlike TextAt, a missing one is not caught here.
bool Bold(const QTableWidget& table, int row, int column)
{
    return table.item(row, column)->font().bold();
}

// The report table of a selection, prepared and filled as the window does it.
struct Filled
{
    // Both calls get the same selection, and the fill is over when the constructor returns.
    // Settings must therefore be changed before a Filled is made, and the loggers must outlive it
    // because the table points into them.
    Filled(OpenLoggers& loggers, const QList<int>& selection)
        : table(&loggers.settings, &loggers.records)
    {
        table.PrepareTable(&widget, selection);
        table.FillTable(&widget, selection);
    }
    CTable table;
    QTableWidget widget;
};
} // namespace

class TestCTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the first test, so the switch is already off when windowFillsItsTable
        // builds a real MainWindow.
        CDriveProvider::SetSystemDrivesEnabled(false);
    }

    void dataSection()
    {
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd), { { 20.0, 21.5, 23.0 } });
        Filled f(l, l.All());
        const QTableWidget& t = f.widget;

        QCOMPARE(HeaderLabels(t), QStringList({ "#", "Elapsed", "Time", "Internal T.\u00b0C" }));
        QCOMPARE(t.columnWidth(0), 65);
        QCOMPARE(t.columnWidth(1), 120);
        QCOMPARE(t.columnWidth(2), 160);
        QCOMPARE(t.columnWidth(3), 135);
        QCOMPARE(t.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(t.font().family(), QStringLiteral("Courier New"));
        QCOMPARE(t.font().pointSize(), 9);
        QCOMPARE(t.verticalHeader()->defaultSectionSize(), 18);

        // Title: one cell spanning the logger's columns, grey on light grey, large bold.
        QCOMPARE(t.rowCount(), 4);
        const QTableWidgetItem* title = t.item(0, 0);
        QCOMPARE(title->text(), QStringLiteral("Data"));
        QCOMPARE(title->font().pointSize(), 12);
        QVERIFY(title->font().bold());
        QCOMPARE(title->foreground().color(), QColor(128, 128, 128));
        QCOMPARE(title->background().color(), QColor(230, 230, 230));
        // 0x81 is Qt::AlignVCenter (0x80) with Qt::AlignLeft (0x01); the 0x84 of the value cells
        // below replaces left by Qt::AlignHCenter (0x04).
        QCOMPARE(title->textAlignment(), 0x81);
        QCOMPARE(t.columnSpan(0, 0), 4);

        // The title takes row 0, so sample r stands on row r + 1. For r = 2 that is row 3 with
        // number "3", elapsed "000 00:02:00" and time 10:02:00, one minute per sample.
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(TextAt(t, r + 1, 0), QString::number(r + 1));
            QCOMPARE(TextAt(t, r + 1, 1), QStringLiteral("000 00:0%1:00").arg(r));
            QCOMPARE(TextAt(t, r + 1, 2), kStart.addSecs(60 * r).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
            QCOMPARE(t.item(r + 1, 3)->textAlignment(), 0x84);
            QVERIFY(!Bold(t, r + 1, 0));
        }
        // Values are written with two decimals: the second sample, 21.5, becomes "21.50".
        QCOMPARE(TextAt(t, 2, 3), QStringLiteral("21.50"));
        // Only samples count as data rows: 3 here against the widget's 4 rows, which include the
        // title.
        QCOMPARE(f.table.m_dataRows.size(), 3);
        QCOMPARE(f.table.m_dataRows.first().labels, HeaderLabels(t));
        QCOMPARE(f.table.m_series.first().channel0.size(), 3);
    }

    void dataSectionNotListed()
    {
        OpenLoggers l;
        // With no section bit set the widget stays without rows, not even a title.
        l.settings.dataStatus = 0;
        l.Add(CDataFileBuilder(Model::P1Lcd), { { 20.0, 21.0 } });
        Filled f(l, l.All());
        QCOMPARE(f.widget.rowCount(), 0);
        QVERIFY(f.table.m_dataRows.isEmpty());
        // The cells are still collected for the reports.
        QCOMPARE(f.table.m_series.first().channel0.size(), 2);
    }

    void bookmarkedRowIsBold()
    {
        OpenLoggers l;
        CDataFileBuilder b(Model::P1Lcd);
        b.P1Lcd().SetNbBookmarks(1);
        // Slot 0 marks record 1, counted from zero. That is the second sample, 21.0, which stands
        // on row 2 below the title; row 3 must stay plain.
        b.P1Lcd().SetBookmark(0, 1);
        l.Add(b, { { 20.0, 21.0, 22.0 } });
        Filled f(l, l.All());
        QCOMPARE(TextAt(f.widget, 2, 3), QStringLiteral("--> 21.00 <--"));
        for (int c = 0; c < 4; ++c) {
            QVERIFY(Bold(f.widget, 2, c));
            QVERIFY(!Bold(f.widget, 3, c));
        }
    }

    // An invalid QColor stands for "no brush set on the cell". In the text colour mode the plain
    // value is expected to carry an explicit black, while in the background mode it carries no
    // brush at all.
    void colourModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("plainForeground"); // of a value without alarm
        QTest::newRow("none") << 0x20 << QColor() << QColor() << QColor();
        QTest::newRow("text colour") << 0x40 << QColor(255, 128, 0) << QColor() << QColor(Qt::black);
        QTest::newRow("background") << 0x80 << QColor(Qt::white) << QColor(255, 128, 0) << QColor();
    }
    void colourModes()
    {
        QFETCH(int, mode);
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(QColor, plainForeground);
        OpenLoggers l;
        // 0x08 keeps the Data section listed next to the colour mode under test; without it the
        // cells read below would not exist.
        l.settings.dataStatus = quint16(0x08 | mode);
        CDataFileBuilder b(Model::P1Lcd);
        b.P1Lcd().Channel().SetAlarmConfig(0x8F); // high at 30 °C
        // 30.0 lies exactly on the limit and must already count as an alarm; 25.0 is the plain
        // value to compare with.
        l.Add(b, { { 30.0, 25.0 } });
        Filled f(l, l.All());
        const QTableWidgetItem* alarm = f.widget.item(1, 3);
        const QTableWidgetItem* plain = f.widget.item(2, 3);
        // Reads the raw role instead of calling foreground(): an unset brush also reports black as
        // its colour, so the "none" case could not be told from the explicit black of the text
        // colour mode.
        const auto colour = [](const QTableWidgetItem* item, int role) {
            const QVariant v = item->data(role);
            return v.isValid() ? v.value<QBrush>().color() : QColor();
        };
        QCOMPARE(colour(alarm, Qt::ForegroundRole), foreground);
        QCOMPARE(colour(alarm, Qt::BackgroundRole), background);
        QCOMPARE(colour(plain, Qt::ForegroundRole), plainForeground);
        QCOMPARE(colour(plain, Qt::BackgroundRole), QColor());
    }

    void twoLoggers()
    {
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd).SetSerial("A"), { { 20.0, 21.0 } });
        CDataFileBuilder later(Model::P1Lcd);
        // Half a minute later than A, so no two samples share a time and each one needs a row of
        // its own.
        later.SetSerial("B").SetRecStart(kStart.addSecs(30));
        l.Add(later, { { 30.0, 31.0, 32.0 } });
        {
            // Merged by time: A has samples at 0 and 60 seconds, B at 30, 90 and 150. That makes
            // five rows and the title, six in all. Row 2 is the moment at 30 seconds, where A has
            // nothing and shows the dash.
            Filled f(l, l.All());
            QCOMPARE(HeaderLabels(f.widget), QStringList({ "#", "Elapsed", "Time", "A T.\u00b0C", "B T.\u00b0C" }));
            QCOMPARE(f.widget.rowCount(), 6);
            QCOMPARE(TextAt(f.widget, 2, 1), QStringLiteral("000 00:00:30"));
            QCOMPARE(TextAt(f.widget, 2, 3), QStringLiteral("  -  "));
            QCOMPARE(TextAt(f.widget, 2, 4), QStringLiteral("30.00"));
            QCOMPARE(f.widget.columnSpan(0, 0), 5);
        }
        // By record number the samples pair up by position, so the longer logger decides: three
        // rows and the title. A has no third record and shows the dash, and the Time column is
        // blank because the samples on one row were taken at different moments.
        l.settings.dataStatus |= ReportTable::ByRecordNumber;
        Filled f(l, l.All());
        QCOMPARE(f.widget.rowCount(), 4);
        QCOMPARE(TextAt(f.widget, 3, 3), QStringLiteral("  -  "));
        QCOMPARE(TextAt(f.widget, 3, 4), QStringLiteral("32.00"));
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(TextAt(f.widget, r, 2), QString());
    }

    void configSection()
    {
        OpenLoggers l;
        // 0x09 asks for the configuration and the data, which lets the second half of the test
        // check where one section ends and the next begins.
        l.settings.dataStatus = 0x09;
        l.Add(CDataFileBuilder(Model::P1Lcd), { Ramp(2) });
        CTable table(&l.settings, &l.records);
        QTableWidget widget;
        table.PrepareTable(&widget, l.All());
        // Called directly with start row 0. One title, 15 entries and one blank row make 17, which
        // is also the row where the next section begins.
        QCOMPARE(table.AddConfigSection(&widget, l.All(), 0), 17);
        QCOMPARE(widget.rowCount(), 17);
        QCOMPARE(TextAt(widget, 0, 0), QStringLiteral("Specification & Configuration"));
        QCOMPARE(widget.columnSpan(0, 0), 4);
        QCOMPARE(TextAt(widget, 1, 0), QStringLiteral("Device Name:"));
        QCOMPARE(widget.item(1, 0)->font().family(), QStringLiteral("Helvetica"));
        // The label covers the three leading columns (#, Elapsed, Time), which leaves column 3 for
        // the logger's value.
        QCOMPARE(widget.columnSpan(1, 0), 3);
        QCOMPARE(TextAt(widget, 1, 3), QStringLiteral("p1Lcd"));
        QCOMPARE(widget.item(1, 3)->textAlignment(), 0x81);
        QCOMPARE(TextAt(widget, 16, 0), QString());
        QCOMPARE(widget.columnSpan(16, 0), 4);
        QCOMPARE(table.m_configEntries.size(), 15);

        // The Data section follows the blank row.
        table.PrepareTable(&widget, l.All());
        // Preparing and filling again must replace the 17 rows written above, not add to them: 17
        // of configuration, one title and two samples give 20.
        table.FillTable(&widget, l.All());
        QCOMPARE(TextAt(widget, 17, 0), QStringLiteral("Data"));
        QCOMPARE(TextAt(widget, 18, 3), QStringLiteral("20.00"));
        QCOMPARE(widget.rowCount(), 20);
    }

    void configSpans()
    {
        OpenLoggers l;
        l.settings.dataStatus = 0x01;
        // A logger with two value columns, 3 and 4. An entry with one value for the whole logger
        // spans both and leaves no item in column 4; only the two unit rows, 8 and 9, carry a
        // separate text per channel.
        l.Add(CDataFileBuilder(Model::P1LcdRi, "p1LcdRiH"));
        {
            Filled f(l, l.All());
            QCOMPARE(f.widget.columnCount(), 5);
            for (int row = 1; row <= 16; ++row) {
                const bool unitRows = row == 8 || row == 9;
                QCOMPARE(f.widget.columnSpan(row, 3), unitRows ? 1 : 2);
                QCOMPARE(f.widget.item(row, 4) != nullptr, unitRows);
            }
            QCOMPARE(TextAt(f.widget, 8, 0), QStringLiteral("Temp. Unit: / Hum. Unit:"));
            QCOMPARE(TextAt(f.widget, 8, 4), QStringLiteral("%R.H."));
            QCOMPARE(TextAt(f.widget, 9, 4), QStringLiteral("0 to 100%R.H."));
            QCOMPARE(f.widget.columnSpan(17, 0), 5);
        }

        OpenLoggers boxes;
        boxes.settings.dataStatus = 0x01;
        // Each Tuvo takes two value columns, so T1 starts at column 3 and T2 at column 5.
        boxes.Add(CDataFileBuilder(Model::Tuvo).SetSerial("T1"));
        boxes.Add(CDataFileBuilder(Model::Tuvo).SetSerial("T2"));
        Filled f(boxes, boxes.All());
        QCOMPARE(TextAt(f.widget, 2, 3), QStringLiteral("T1"));
        QCOMPARE(TextAt(f.widget, 2, 5), QStringLiteral("T2"));
        QCOMPARE(f.widget.columnSpan(2, 3), 2);
        QCOMPARE(f.widget.columnSpan(2, 5), 2);
        QCOMPARE(f.widget.columnSpan(0, 0), 6);
    }

    void emptySelection()
    {
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd), { { 20.0 } });
        CTable table(&l.settings, &l.records);
        QTableWidget widget;
        // A real fill comes first, so that the empty selections below have rows, columns and
        // m_dataRows to clear.
        table.PrepareTable(&widget, l.All());
        table.FillTable(&widget, l.All());
        QCOMPARE(table.m_dataRows.size(), 1);
        // No index at all and an index that matches no logger must give the same result, a table
        // without rows and columns.
        for (const QList<int>& none : { QList<int>(), QList<int>({ -1 }) }) {
            table.PrepareTable(&widget, none);
            table.FillTable(&widget, none);
            QCOMPARE(widget.rowCount(), 0);
            QCOMPARE(widget.columnCount(), 0);
            QVERIFY(table.m_dataRows.isEmpty());
        }
    }

    void alarmAndSummarySections()
    {
        OpenLoggers l;
        l.settings.dataStatus = 0x0F | 0x40;
        CDataFileBuilder b(Model::P1Lcd);
        b.P1Lcd().Channel().SetAlarmConfig(0x8F);
        b.P1Lcd().Channel().SetAlarmStatus(0x01);
        // Slot 0 counts two samples outside the limit; at one sample a minute this gives the
        // "00:02:00" expected further down.
        b.P1Lcd().Channel().SetNbOut(0, 2);
        // Three samples: two readings above HH last two minutes.
        l.Add(b, { { 20.0, 21.0, 22.0 } });
        Filled f(l, l.All());
        const QTableWidget& t = f.widget;

        // Configuration (15 entries and two rows), alarms (18 rows), summary (15 rows), data.
        const int alarms = 17;
        QCOMPARE(TextAt(t, alarms, 0), QStringLiteral("Alarms (Time above / below Alarms)"));
        // The title stops after three columns and leaves column 3 free for the alarm picture that
        // alarmLeds examines.
        QCOMPARE(t.columnSpan(alarms, 0), 3);
        QCOMPARE(TextAt(t, alarms + 1, 0), QStringLiteral("Extra High Alarm:"));
        QCOMPARE(t.columnSpan(alarms + 1, 0), 3);
        QCOMPARE(t.item(alarms + 1, 0)->font().family(), QStringLiteral("Helvetica"));
        QCOMPARE(TextAt(t, alarms + 1, 3), QStringLiteral("+32.00\u00b0C"));
        const QTableWidgetItem* out = t.item(alarms + 4, 3);
        QCOMPARE(out->text(), QStringLiteral("00:02:00"));
        QCOMPARE(out->foreground().color(), l.settings.alarmHHColor);
        QCOMPARE(out->background().color(), QColor(Qt::white));
        // Qt::NoBrush is 0, so a false style means that no colour was ever set on the cell.
        QVERIFY(!t.item(alarms + 8, 3)->foreground().style()); // H not reached: empty, no colour

        // Row 17 + 18 = 35. The summary's title and 14 entries fill 15 rows, which puts the Data
        // title on row 50 and the first sample on row 51.
        const int summary = alarms + 18;
        QCOMPARE(TextAt(t, summary, 0), QStringLiteral("Summary / Statistics"));
        QCOMPARE(t.item(summary, 0)->font().pointSize(), 12);
        QCOMPARE(TextAt(t, summary + 13, 0), QStringLiteral("Memory Used:"));
        // Three of 20216 is about 0.015 percent, hence "0%" although samples exist.
        QCOMPARE(TextAt(t, summary + 13, 3), QStringLiteral("0% 3/20216"));
        // The Summary entries are what the list holds after the fill.
        QCOMPARE(f.table.m_summaryEntries.size(), 14);
        QCOMPARE(f.table.m_summaryEntries.first().label, QStringLiteral("Maximum Temperature:"));
        // The Data section follows the summary's last row.
        QCOMPARE(TextAt(t, summary + 15, 0), QStringLiteral("Data"));
        QCOMPARE(TextAt(t, summary + 16, 3), QStringLiteral("20.00"));
    }

    void alarmLeds_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QList<int>>("lit"); // -1 blue, 0 off, 1 green, 2 red, from the left
        // The green middle lamp is expected only while no alarm is reached; a single alarm puts it
        // out.
        QTest::newRow("nothing reached") << 0 << QList<int>({ 0, 0, 1, 0, 0 });
        QTest::newRow("extra high") << 0x01 << QList<int>({ 0, 0, 0, 0, 2 });
        QTest::newRow("low and high") << 0x06 << QList<int>({ 0, -1, 0, 2, 0 });
    }
    void alarmLeds()
    {
        QFETCH(int, state);
        QFETCH(QList<int>, lit);
        OpenLoggers l;
        // Only the alarm section is asked for, so its title is row 0 and the picture sits beside
        // it in column 3.
        l.settings.dataStatus = 0x02;
        CDataFileBuilder b(Model::P1Lcd);
        b.P1Lcd().Channel().SetAlarmStatus(quint8(state));
        l.Add(b, { { 20.0 } });
        Filled f(l, l.All());
        const QVariant decoration = f.widget.item(0, 3)->data(Qt::DecorationRole);
        QVERIFY(decoration.canConvert<QPixmap>());
        const QImage picture = decoration.value<QPixmap>().toImage();
        QCOMPARE(picture.size(), QSize(75, 15));
        for (int i = 0; i < 5; ++i) {
            // Five lamps of 15 pixels make the 75 pixel width; the sample is taken at each centre,
            // x = 7, 22, 37, 52 and 67.
            const QColor c = picture.pixelColor(i * 15 + 7, 7);
            // A colour counts when it outweighs others by a clear margin, so the exact shade of a
            // lamp may change. An even grey such as 128, 128, 128 passes none of the comparisons
            // and reads as off.
            const int kind = c.blue() > c.red() + 40 && c.blue() > c.green() ? -1
                : c.green() > c.red() + 40 && c.green() > c.blue() + 40    ? 1
                : c.red() > c.green() + 40 && c.red() > c.blue() + 40      ? 2
                                                                           : 0;
            QCOMPARE(kind, lit.at(i));
        }
    }

    void statisticsTable()
    {
        OpenLoggers l;
        l.settings.showStatisticsTable = true;
        // Kept as an index, not a reference: the loggers added later make the records list grow,
        // which may move its elements.
        const int a = l.Add(CDataFileBuilder(Model::P1Lcd).SetSerial("A"), { { 20.0, 23.45, -5.1 } });
        // Positions of the highest and lowest value of the first channel: 1 points at 23.45 and 2
        // at -5.1. The maximum and minimum cells depend on them.
        l.records[a].m_extremeIndex[0] = { 1, 2 };
        CTable table(&l.settings, &l.records);
        QTableWidget widget;
        table.FillStatisticsTable(&widget, { a });

        QCOMPARE(widget.columnCount(), 8);
        QCOMPARE(widget.rowCount(), 1);
        QCOMPARE(HeaderLabels(widget), QStringList({ "#", "Max.T.\u00b0C", "Min.T.\u00b0C", "Avg.T.\u00b0C",
                                                     "MKT\u00b0C", "Max.H.%", "Min.H.%", "Avg.H.%" }));
        QCOMPARE(widget.font().family(), QStringLiteral("Courier New"));
        QCOMPARE(widget.font().pointSize(), 9);
        QVERIFY(widget.font().bold());
        QCOMPARE(widget.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(widget.verticalHeader()->defaultSectionSize(), 18);
        QCOMPARE(TextAt(widget, 0, 0), QStringLiteral("A"));
        QCOMPARE(widget.item(0, 0)->textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(TextAt(widget, 0, 1), QStringLiteral("23.45"));
        QCOMPARE(widget.item(0, 1)->foreground().color(), QColor(Qt::red));
        QCOMPARE(TextAt(widget, 0, 2), QStringLiteral("-5.10"));
        QCOMPARE(widget.item(0, 2)->foreground().color(), QColor(Qt::blue));
        // The humidity columns exist for every logger, but one without humidity gets no item
        // there.
        QVERIFY(!widget.item(0, 5));
        QCOMPARE(widget.height(), qMin(widget.horizontalHeader()->height() + widget.verticalHeader()->length() + 2, 128));
        QCOMPARE(widget.minimumWidth(), widget.maximumWidth());
        QCOMPARE(table.m_tempStatistics.highestSerial, QStringLiteral("A"));
        QCOMPARE(table.m_tempStatistics.lowestPosition, 0);

        // Many loggers: never taller than 128 pixels.
        QList<int> many;
        // Twelve rows of 18 pixels alone need 216, so the cap of 128 has to take effect.
        for (int i = 0; i < 12; ++i) {
            many << l.Add(CDataFileBuilder(Model::P1Lcd).SetSerial(QString::number(i)), { { 20.0 } });
        }
        table.FillStatisticsTable(&widget, many);
        QCOMPARE(widget.rowCount(), 12);
        QCOMPARE(widget.height(), 128);

        // A zoom without samples: the logger's row with empty cells, never the figures shown
        // before.
        l.records[a].m_extremeIndex[0] = { -1, -1 };
        table.FillStatisticsTable(&widget, { a });
        QCOMPARE(widget.rowCount(), 1);
        QCOMPARE(TextAt(widget, 0, 0), QStringLiteral("A"));
        QVERIFY(!widget.item(0, 1));

        // Hidden table: nothing rebuilt, the entries the report table wrote stay.
        l.records[a].m_extremeIndex[0] = { 1, 2 };
        l.settings.showStatisticsTable = false;
        // A planted entry: if the hidden table were still processed, this list would not keep its
        // single element. The maximum cell must stay missing too, although the positions are valid
        // again.
        table.m_summaryEntries = { SectionEntry { QStringLiteral("Summary"), {}, {}, {}, {}, {}, 0 } };
        table.FillStatisticsTable(&widget, { a });
        QCOMPARE(widget.rowCount(), 1);
        QVERIFY(!widget.item(0, 1));
        QCOMPARE(table.m_summaryEntries.size(), 1);
    }

    void viewHearsOfTheWrittenRows()
    {
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd), { Ramp(50) });
        CTable table(&l.settings, &l.records);
        QTableWidget widget;
        table.PrepareTable(&widget, l.All());
        // Created after PrepareTable, so that only signals sent during the fill are counted.
        QSignalSpy changed(widget.model(), &QAbstractItemModel::dataChanged);
        table.FillTable(&widget, l.All());
        // The cells' own signals are held back; one signal then covers every written row.
        QVERIFY(!widget.model()->signalsBlocked());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), widget.model()->index(0, 0));
        // Title on row 0 and 50 samples on rows 1 to 50, so the announced range has to end at row
        // 50.
        QCOMPARE(changed.first().at(1).toModelIndex(), widget.model()->index(50, widget.columnCount() - 1));
    }

    void windowFillsItsTable()
    {
        OpenLoggers l; // outlives the window, whose list points at its models
        MainWindow window;
        l.Add(CDataFileBuilder(Model::P1Lcd), { { 20.0, 21.0 } });
        CMainApp* app = window.App();
        app->m_loggers = l.records;
        // Set explicitly so that the expected row count, one title and two samples, does not
        // depend on the settings the application starts with.
        app->m_settings.dataStatus = 0x08;
        app->m_selection = { 0 };
        window.FillDataTable();
        const QTableWidget& t = *window.Form()->m_tableWidgetTable;
        QCOMPARE(t.rowCount(), 3);
        QCOMPARE(TextAt(t, 2, 3), QStringLiteral("21.00"));
        QCOMPARE(window.m_table->m_dataRows.size(), 2);
        // Drops the entries while the models they point at still exist; the window is destroyed
        // after this, and the fixture last.
        app->m_loggers.clear();
    }
};

// The widgets need a full QApplication, which this macro creates. The test class is declared in a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestCTable)
#include "tst_ctable.moc"
