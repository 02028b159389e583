/*
 * Checks the report table that CTable writes into a QTableWidget, from whole layouts down to
 * fonts, spans and colours. Each test puts built data files and sample values into an OpenLoggers,
 * sets dataStatus where the default does not suit, and then lets CTable prepare and fill a widget.
 * The results are read back from the widget's cells and from the rows, series and configuration
 * entries that CTable keeps. Settings and loggers must be complete before the fill, since the
 * table is not updated afterwards. The last test takes the same path through the main window.
 */
#include "../mainwindow/ui_mainwindow.h"
#include "app/cmainapp.h"
#include "app/reporttable.h"
#include "mainwindow/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "presentation/ctable.h"
#include "tests/openloggers.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

using Model = CDataFileBuilder::Model;

namespace {
// The start of a recording when a test sets none: dataSection expects its first sample at this
// time.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0, 0));

QString TextAt(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// Needs a header item in every column, as the pointer is not checked.
QStringList HeaderLabels(const QTableWidget& table)
{
    QStringList labels;
    for (int c = 0; c < table.columnCount(); ++c)
        labels << table.horizontalHeaderItem(c)->text();
    return labels;
}

// The cell must exist. Unlike TextAt, this does not allow for a missing item.
bool Bold(const QTableWidget& table, int row, int column)
{
    return table.item(row, column)->font().bold();
}

// The report table of a selection, prepared and filled as the window does it.
struct Filled
{
    // The table gets the addresses of the settings and records, so the OpenLoggers must outlive
    // this object. PrepareTable comes first because it sets up the columns that FillTable writes
    // to.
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
    // Runs once before the first test, so the switch also holds for the MainWindow built in the
    // last one.
    void initTestCase()
    {
        CDriveProvider::SetSystemDrivesEnabled(false);
    }

    // One logger with three samples a minute apart gives a title in row 0 and the samples in rows
    // 1 to 3.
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
        // 0x81 is Qt::AlignLeft with Qt::AlignVCenter; the value cells below use 0x84, which is
        // centred both ways.
        QCOMPARE(title->textAlignment(), 0x81);
        QCOMPARE(t.columnSpan(0, 0), 4);

        for (int r = 0; r < 3; ++r) {
            QCOMPARE(TextAt(t, r + 1, 0), QString::number(r + 1));
            // The day count has three digits here. The pattern inserts r as a single minute digit,
            // so it holds for r below 10.
            QCOMPARE(TextAt(t, r + 1, 1), QStringLiteral("000 00:0%1:00").arg(r));
            QCOMPARE(TextAt(t, r + 1, 2), kStart.addSecs(60 * r).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
            QCOMPARE(t.item(r + 1, 3)->textAlignment(), 0x84);
            QVERIFY(!Bold(t, r + 1, 0));
        }
        QCOMPARE(TextAt(t, 2, 3), QStringLiteral("21.50"));
        // The kept rows leave out the title: 3 against the widget's 4.
        QCOMPARE(f.table.m_dataRows.size(), 3);
        QCOMPARE(f.table.m_dataRows.first().labels, HeaderLabels(t));
        QCOMPARE(f.table.m_series.first().channel0.size(), 3);
    }

    void dataSectionNotListed()
    {
        OpenLoggers l;
        // Must be set before Filled is built, because its constructor already fills the table.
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
        // Bookmark 0 points at sample index 1, the value 21.0, which stands in row 2 below the
        // title.
        b.P1Lcd().SetBookmark(0, 1);
        l.Add(b, { { 20.0, 21.0, 22.0 } });
        Filled f(l, l.All());
        QCOMPARE(TextAt(f.widget, 2, 3), QStringLiteral("--> 21.00 <--"));
        // The bookmark makes the whole row bold, not just the marked value, and leaves the next
        // row plain.
        for (int c = 0; c < 4; ++c) {
            QVERIFY(Bold(f.widget, 2, c));
            QVERIFY(!Bold(f.widget, 3, c));
        }
    }

    void colourModes_data()
    {
        // In these rows an invalid QColor() means that the cell has no brush of its own for the
        // role.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("plainForeground"); // of a value without alarm
        QTest::newRow("none") << 0x20 << QColor() << QColor() << QColor();
        // Text colour mode sets black explicitly on values without alarm, while background mode
        // leaves them unset.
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
        // 0x08 lists the Data section and the mode bit is added to it. Without 0x08 there would be
        // no cells to look at.
        l.settings.dataStatus = quint16(0x08 | mode);
        CDataFileBuilder b(Model::P1Lcd);
        b.P1Lcd().Channel().SetAlarmConfig(0x8F); // high at 30 °C
        // 30.0 lies exactly on the limit and must already count as an alarm; 25.0 is the plain
        // value.
        l.Add(b, { { 30.0, 25.0 } });
        Filled f(l, l.All());
        const QTableWidgetItem* alarm = f.widget.item(1, 3);
        const QTableWidgetItem* plain = f.widget.item(2, 3);
        // Reads the raw role, since foreground() returns a default brush when none is set, and its
        // colour is black. An unset cell would then look the same as one set to black.
        const auto colour = [](const QTableWidgetItem* item, int role) {
            const QVariant v = item->data(role);
            return v.isValid() ? v.value<QBrush>().color() : QColor();
        };
        QCOMPARE(colour(alarm, Qt::ForegroundRole), foreground);
        QCOMPARE(colour(alarm, Qt::BackgroundRole), background);
        QCOMPARE(colour(plain, Qt::ForegroundRole), plainForeground);
        QCOMPARE(colour(plain, Qt::BackgroundRole), QColor());
    }

    // By time, A has samples at 0 and 60 s and B at 30, 90 and 150 s. No times coincide, so the
    // merged list has 5 rows plus the title. By record number the rows pair up by position, and
    // the longer series gives 3 rows plus the title.
    void twoLoggers()
    {
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd).SetSerial("A"), { { 20.0, 21.0 } });
        CDataFileBuilder later(Model::P1Lcd);
        later.SetSerial("B").SetRecStart(kStart.addSecs(30));
        l.Add(later, { { 30.0, 31.0, 32.0 } });
        {
            Filled f(l, l.All());
            QCOMPARE(HeaderLabels(f.widget), QStringList({ "#", "Elapsed", "Time", "A", "B" }));
            QCOMPARE(f.widget.rowCount(), 6);
            QCOMPARE(TextAt(f.widget, 2, 1), QStringLiteral("000 00:00:30"));
            // A has no sample at 30 s, so its column shows a dash placeholder instead of staying
            // empty.
            QCOMPARE(TextAt(f.widget, 2, 3), QStringLiteral("  -  "));
            QCOMPARE(TextAt(f.widget, 2, 4), QStringLiteral("30.00"));
            QCOMPARE(f.widget.columnSpan(0, 0), 5);
        }
        l.settings.dataStatus |= ReportTable::ByRecordNumber;
        Filled f(l, l.All());
        QCOMPARE(f.widget.rowCount(), 4);
        QCOMPARE(TextAt(f.widget, 3, 3), QStringLiteral("  -  "));
        QCOMPARE(TextAt(f.widget, 3, 4), QStringLiteral("32.00"));
        // A row by record number joins samples taken at different times, so its Time cell exists
        // but is empty.
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(TextAt(f.widget, r, 2), QString());
    }

    void configSection()
    {
        OpenLoggers l;
        // Both sections are on: 0x01 lists the configuration and 0x08 the data.
        l.settings.dataStatus = 0x09;
        l.Add(CDataFileBuilder(Model::P1Lcd), { Ramp(2) });
        CTable table(&l.settings, &l.records);
        QTableWidget widget;
        table.PrepareTable(&widget, l.All());
        // The return value is the next free row: title in row 0, 15 entries in rows 1 to 15 and a
        // blank row 16 give 17.
        QCOMPARE(table.AddConfigSection(&widget, l.All(), 0), 17);
        QCOMPARE(widget.rowCount(), 17);
        QCOMPARE(TextAt(widget, 0, 0), QStringLiteral("Specification & Configuration"));
        QCOMPARE(widget.columnSpan(0, 0), 4);
        QCOMPARE(TextAt(widget, 1, 0), QStringLiteral("Device Name:"));
        QCOMPARE(widget.item(1, 0)->font().family(), QStringLiteral("Helvetica"));
        // The caption covers the #, Elapsed and Time columns, which leaves column 3 for the
        // logger's value.
        QCOMPARE(widget.columnSpan(1, 0), 3);
        QCOMPARE(TextAt(widget, 1, 3), QStringLiteral("p1Lcd"));
        QCOMPARE(widget.item(1, 3)->textAlignment(), 0x81);
        QCOMPARE(TextAt(widget, 16, 0), QString());
        QCOMPARE(widget.columnSpan(16, 0), 4);
        QCOMPARE(table.m_configEntries.size(), 15);

        // The Data section follows the blank row.
        table.PrepareTable(&widget, l.All());
        // Filling again does not add to the section written directly above: 17 rows, the Data
        // title and 2 samples make 20.
        table.FillTable(&widget, l.All());
        QCOMPARE(TextAt(widget, 17, 0), QStringLiteral("Data"));
        QCOMPARE(TextAt(widget, 18, 3), QStringLiteral("20.00"));
        QCOMPARE(widget.rowCount(), 20);
    }

    // A logger with two channels has two value columns. An entry that concerns the whole logger
    // spans both, and one that differs by channel has a cell in each.
    void configSpans()
    {
        OpenLoggers l;
        l.settings.dataStatus = 0x01;
        l.Add(CDataFileBuilder(Model::P1LcdRi, "p1LcdRiH"));
        {
            Filled f(l, l.All());
            QCOMPARE(f.widget.columnCount(), 5);
            for (int row = 1; row <= 16; ++row) {
                // Rows 8 and 9 hold the unit and the range, which differ between temperature and
                // humidity. In the other rows column 4 lies under the span and has no item.
                const bool unitRows = row == 8 || row == 9;
                QCOMPARE(f.widget.columnSpan(row, 3), unitRows ? 1 : 2);
                QCOMPARE(f.widget.item(row, 4) != nullptr, unitRows);
            }
            QCOMPARE(TextAt(f.widget, 8, 0), QStringLiteral("Temp. Unit: / Hum. Unit:"));
            QCOMPARE(TextAt(f.widget, 8, 4), QStringLiteral("%R.H."));
            QCOMPARE(TextAt(f.widget, 9, 4), QStringLiteral("0 to 100%R.H."));
            // This model has one entry more than the single-channel one, so the blank row moves
            // from 16 to 17.
            QCOMPARE(f.widget.columnSpan(17, 0), 5);
        }

        OpenLoggers boxes;
        boxes.settings.dataStatus = 0x01;
        boxes.Add(CDataFileBuilder(Model::Tuvo).SetSerial("T1"));
        boxes.Add(CDataFileBuilder(Model::Tuvo).SetSerial("T2"));
        Filled f(boxes, boxes.All());
        QCOMPARE(TextAt(f.widget, 2, 3), QStringLiteral("T1"));
        // The first logger takes columns 3 and 4, so the second one starts at 5.
        QCOMPARE(TextAt(f.widget, 2, 5), QStringLiteral("T2"));
        QCOMPARE(f.widget.columnSpan(2, 3), 2);
        QCOMPARE(f.widget.columnSpan(2, 5), 2);
        QCOMPARE(f.widget.columnSpan(0, 0), 6);
    }

    // The table is first filled with a real logger, so the later checks show that old rows and
    // columns are removed and not just absent from the start.
    void emptySelection()
    {
        OpenLoggers l;
        l.Add(CDataFileBuilder(Model::P1Lcd), { { 20.0 } });
        CTable table(&l.settings, &l.records);
        QTableWidget widget;
        table.PrepareTable(&widget, l.All());
        table.FillTable(&widget, l.All());
        QCOMPARE(table.m_dataRows.size(), 1);
        // An index of -1 refers to no record and must act like an empty list.
        for (const QList<int>& none : { QList<int>(), QList<int>({ -1 }) }) {
            table.PrepareTable(&widget, none);
            table.FillTable(&widget, none);
            QCOMPARE(widget.rowCount(), 0);
            QCOMPARE(widget.columnCount(), 0);
            QVERIFY(table.m_dataRows.isEmpty());
        }
    }

    void windowFillsItsTable()
    {
        OpenLoggers l; // outlives the window, whose list points at its models
        MainWindow window;
        l.Add(CDataFileBuilder(Model::P1Lcd), { { 20.0, 21.0 } });
        CMainApp* app = window.App();
        // The window's own list takes the entries, and the selection below refers to them by
        // index.
        app->m_loggers = l.records;
        app->m_settings.dataStatus = 0x08;
        app->m_selection = { 0 };
        window.FillDataTable();
        const QTableWidget& t = *window.Form()->m_tableWidgetTable;
        QCOMPARE(t.rowCount(), 3);
        QCOMPARE(TextAt(t, 2, 3), QStringLiteral("21.00"));
        QCOMPARE(app->m_table->m_dataRows.size(), 2);
        // The window is destroyed before l, and its entries point at models held there. Emptying
        // the list first leaves its teardown no loggers to deal with.
        app->m_loggers.clear();
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestCTable)
#include "tst_ctable.moc"
