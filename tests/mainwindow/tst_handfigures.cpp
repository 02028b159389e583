// The hand files' figures on every surface of a real window, decoded from the files through the
// real decoder and shown through the window's own paths: the graph's Min/Avg/Max labels, the
// statistics table beside the graph, the report table, the summary PDF and the multi-selection
// report. Each surface is checked with the recording as opened (two missing readings, in both
// units), a zoom into part of it, a change of the selection and a record cut by "Save and Update
// Data"; the graph's surfaces also after Reset Zoom and a rebuild. The figures are the ones worked
// out by hand in tests/fixtures/handfile.h.
#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "app/cmainapp.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "presentation/widgets/cplot.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/graphdesk.h"
#include "tests/fixtures/handfile.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
const QDateTime Now(QDate(2026, 3, 5), QTime(14, 7, 9), QTimeZone::utc());
const QString Deg = QStringLiteral("\u00b0");

// How the window came to show the hand file.
enum class Scenario {
    Opened,           // opened, the whole recording in view
    Zoomed,           // the view narrowed to 10:04:00 - 10:08:00, no mouse move after it
    ZoomReset,        // narrowed, then "Reset Zoom"
    Rebuilt,          // narrowed, then the graph rebuilt
    SelectionChanged, // another record selected in the tree, then the hand file again
    Cut,              // cut to its records 2 to 6 with "Save and Update Data"
};

// A second p1LcdRi file beside the hand file, with figures of its own.
CDataFileBuilder Other(const QString& serial = QStringLiteral("O0000002"))
{
    CDataFileBuilder builder(CDataFileBuilder::Model::P1LcdRi, QStringLiteral("p1LcdRiC"));
    builder.SetSerial(serial);
    builder.SetRecStart(HandFileGaps::Start()).SetInterval(60);
    builder.SetValues({ 5.00, 6.00, 7.00, 8.00 });
    return builder;
}
} // namespace

class TestHandFigures : public QObject
{
    Q_OBJECT

    struct Desk : GraphDesk
    {
        explicit Desk(bool celsius)
        {
            settings().modeCelsius = celsius;
            settings().mktActivationEvergy = HandFileGaps::kActivationEnergy;
            settings().showStatistics = true;
            settings().showStatisticsTable = true;
            // Specification, alarms, summary and data; each logger on its own time axis.
            settings().dataStatus = 0x0F;
            // The multi-selection report with its MKT column, no data pages.
            settings().pdfstatus = 0x04;
            Show();
        }
        // Selects the records of the logger tree at the given rows, as the user's clicks do.
        void SelectRows(const QList<int>& rows)
        {
            QTreeWidget* tree = ui->m_treeWidgetLogger;
            tree->clearSelection();
            for (int row : rows)
                tree->topLevelItem(row)->setSelected(true);
            window.TreeSelectionChanged();
        }
        // The recording's time of minute m.
        double Minute(int m) const { return double(HandFileGaps::Start().addSecs(60 * m).toSecsSinceEpoch()); }

        // Puts the window into the scenario with the hand file (and, for several, the other
        // file after it) shown. The hand file is record 0.
        void Arrange(Scenario scenario, bool withOther)
        {
            QStringList paths { File(QStringLiteral("hand.pmd"), HandFileGaps::Builder()) };
            if (withOther || scenario == Scenario::SelectionChanged)
                paths << File(QStringLiteral("other.pmd"), Other());
            Open(paths);
            SelectRows(withOther ? QList<int> { 0, 1 } : QList<int> { 0 });
            switch (scenario) {
            case Scenario::Opened:
                break;
            case Scenario::Zoomed:
            case Scenario::ZoomReset:
            case Scenario::Rebuilt:
                // What a wheel or a drag leaves: the axis's new range, then the fast timer.
                plot()->xAxis->setRange(Minute(4), Minute(8));
                window.Timer();
                if (scenario == Scenario::ZoomReset)
                    window.on_resetZoom();
                else if (scenario == Scenario::Rebuilt)
                    window.RebuildGraph();
                break;
            case Scenario::SelectionChanged:
                SelectRows({ 1 });
                SelectRows(withOther ? QList<int> { 0, 1 } : QList<int> { 0 });
                break;
            case Scenario::Cut: {
                SelectRows({ 0 });
                ui->m_actionReassessment->setEnabled(true);
                ui->m_actionReassessment->setChecked(false);
                ui->m_actionReassessment->trigger();
                const QDateTime start = HandFileGaps::Start();
                ui->m_checkBoxReassessmentStart->click();
                ui->m_dateTimeEditReassessmentStart->setDateTime(start.addSecs(60 * HandFileGaps::kCutStart));
                ui->m_checkBoxReassessmentStop->click();
                ui->m_dateTimeEditReassessmentStop->setDateTime(start.addSecs(60 * HandFileGaps::kCutStop));
                Run("on_m_pushButtonReassessmentUpdateData_clicked");
                QVERIFY(!ui->m_actionReassessment->isChecked());
                if (withOther)
                    SelectRows({ 0, 1 });
                break;
            }
            }
            // The fast timer's follow-ups of whatever the graph did, as the running window has
            // them (the statistics of a view that changed among them).
            window.Timer();
        }

        // The statistics table's row of a logger: maximum, minimum, average, MKT.
        QStringList StatisticsRow(int row) const
        {
            const QTableWidget* t = ui->m_tableWidgetMultiStat;
            QStringList cells;
            for (int column = 1; column <= 4; ++column) {
                const QTableWidgetItem* item = row < t->rowCount() ? t->item(row, column) : nullptr;
                cells << (item ? item->text() : QString());
            }
            return cells;
        }
        // The report the window wrote last into its data folder.
        QString LastPdf() const
        {
            QString found;
            QDirIterator it(home.path(), { QStringLiteral("*.pdf") }, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                found = it.next();
            return found;
        }

    };

    // The scenarios of every surface; the graph's own ones only where the graph is the surface.
    static void ScenarioRows(bool graphOnly)
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<bool>("celsius");
        QTest::newRow("missing readings") << int(Scenario::Opened) << true;
        QTest::newRow("missing readings in Fahrenheit") << int(Scenario::Opened) << false;
        QTest::newRow("sub-range zoom") << int(Scenario::Zoomed) << true;
        QTest::newRow("sub-range zoom in Fahrenheit") << int(Scenario::Zoomed) << false;
        if (graphOnly) {
            QTest::newRow("zoom reset") << int(Scenario::ZoomReset) << true;
            QTest::newRow("rebuilt after a zoom") << int(Scenario::Rebuilt) << true;
        }
        QTest::newRow("selection change") << int(Scenario::SelectionChanged) << true;
        QTest::newRow("cut record") << int(Scenario::Cut) << true;
    }
    // What the graph and the statistics table show: the view's figures.
    static HandFileGaps::Figures InView(Scenario scenario, bool celsius)
    {
        switch (scenario) {
        case Scenario::Zoomed: return HandFileGaps::View(celsius);
        case Scenario::Cut: return HandFileGaps::Cut(celsius);
        default: return HandFileGaps::Whole(celsius);
        }
    }
    // What the reports show: the recording's, whatever the view.
    static HandFileGaps::Figures OfRecording(Scenario scenario, bool celsius)
    {
        return scenario == Scenario::Cut ? HandFileGaps::Cut(celsius) : HandFileGaps::Whole(celsius);
    }

private slots:
    void init()
    {
        TestEnv::ResetSettings();
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
        CClock::SetNow(Now);
    }
    void cleanup() { CClock::Reset(); }

    void graphItems_data() { ScenarioRows(true); }
    void graphItems()
    {
        QFETCH(int, scenario);
        QFETCH(bool, celsius);
        Desk desk(celsius);
        desk.Arrange(Scenario(scenario), false);
        const HandFileGaps::Figures f = InView(Scenario(scenario), celsius);
        const QString unit = Deg + (celsius ? "C" : "F");
        const CPlot* graph = desk.graph();
        QVERIFY(graph && graph->m_maxText && graph->m_minText && graph->m_avgText);
        QCOMPARE(graph->m_maxText->text(), "Max:" + f.maximumTime + " " + f.maximum + unit);
        QCOMPARE(graph->m_minText->text(), "Min:" + f.minimumTime + " " + f.minimum + unit);
        QCOMPARE(graph->m_avgText->text(), "Avg: " + f.average + unit);
        QCOMPARE(graph->m_avgLine->start->value(), f.average.toDouble());
        // The curve is drawn in pieces between the marks, in either unit.
        QVERIFY(!desk.plot()->graph(0)->visible());
    }

    void statisticsTable_data() { ScenarioRows(true); }
    void statisticsTable()
    {
        QFETCH(int, scenario);
        QFETCH(bool, celsius);
        Desk desk(celsius);
        desk.Arrange(Scenario(scenario), false);
        const HandFileGaps::Figures f = InView(Scenario(scenario), celsius);
        QCOMPARE(desk.ui->m_tableWidgetMultiStat->rowCount(), 1);
        QCOMPARE(desk.StatisticsRow(0), (QStringList { f.maximum, f.minimum, f.average, f.mkt }));
    }

    // Several loggers: each row the figures of its own logger's view, the hand file's readings
    // only; and a record without samples gets an empty row, not the figures shown before it.
    void statisticsTableOfSeveralLoggers()
    {
        Desk desk(true);
        desk.Arrange(Scenario::Zoomed, true);
        QCOMPARE(desk.ui->m_tableWidgetMultiStat->rowCount(), 2);
        const HandFileGaps::Figures f = HandFileGaps::View(true);
        QCOMPARE(desk.StatisticsRow(0), (QStringList { f.maximum, f.minimum, f.average, f.mkt }));
        // The other file ends at 10:03:00: nothing of it in view.
        QCOMPARE(desk.StatisticsRow(1), (QStringList { "", "", "", "" }));

        desk.Open({ desk.File(QStringLiteral("empty.pmd"), Other(QStringLiteral("E0000003")).SetValues({})) });
        desk.SelectRows({ 2 });
        QCOMPARE(desk.ui->m_tableWidgetMultiStat->rowCount(), 1);
        QCOMPARE(desk.ui->m_tableWidgetMultiStat->item(0, 0)->text(), QStringLiteral("E0000003"));
        QCOMPARE(desk.StatisticsRow(0), (QStringList { "", "", "", "" }));
    }

    void reportTable_data() { ScenarioRows(false); }
    void reportTable()
    {
        QFETCH(int, scenario);
        QFETCH(bool, celsius);
        Desk desk(celsius);
        desk.Arrange(Scenario(scenario), false);
        desk.window.FillDataTable();
        const bool cut = Scenario(scenario) == Scenario::Cut;
        const HandFileGaps::Figures f = OfRecording(Scenario(scenario), celsius);
        const QString unit = Deg + (celsius ? "C" : "F");
        const QStringList shown { desk.TableValue("Maximum Temperature:"), desk.TableValue("Minimum Temperature:"),
                                  desk.TableValue("Average Temperature:"), desk.TableValue("Mean Kinetic Temperature:") };
        QCOMPARE(shown, (QStringList { "+" + f.maximum + unit, "+" + f.minimum + unit, "+" + f.average + unit,
                                       "+" + f.mkt + unit }));
        QCOMPARE(desk.TableValue("High Out of Specification:"), HandFileGaps::HighTime());
        QCOMPARE(desk.TableValue("Low Out of Specification:"), HandFileGaps::LowTime());
        QCOMPARE(desk.TableValue("Extra Low Out of Specification:"), QString());
        QCOMPARE(desk.TableValue("Trip Duration:"), HandFileGaps::TripDuration(cut));
        QCOMPARE(desk.TableValue("Recording Duration:"),
                 cut ? QStringLiteral("000d 00h04m00s") : QStringLiteral("000d 00h09m00s"));
        QCOMPARE(desk.TableValue("Time within Specifications:"), HandFileGaps::WithinLimits(cut));
        QCOMPARE(desk.TableValue("Total Records:"), cut ? QStringLiteral("5") : QStringLiteral("10"));
        QCOMPARE(desk.TableValue("Started Time:"), cut ? QStringLiteral("05/03/24 10:02:00") : QStringLiteral("05/03/24 10:00:00"));
        QCOMPARE(desk.TableValue("Active Bookmarks:"), cut ? QStringLiteral("1") : QStringLiteral("2"));
        // The Data section lists the first mark (10:03:00) as no reading, in either unit.
        QCOMPARE(desk.TableValue(cut ? QStringLiteral("2") : QStringLiteral("4")), QStringLiteral("-----"));
    }

    void summaryPdf_data() { ScenarioRows(false); }
    void summaryPdf()
    {
        QFETCH(int, scenario);
        QFETCH(bool, celsius);
        Desk desk(celsius);
        desk.Arrange(Scenario(scenario), false);
        desk.Run("on_m_actionSavePdfFile_triggered");
        const QString path = desk.LastPdf();
        QVERIFY(!path.isEmpty());
        const bool cut = Scenario(scenario) == Scenario::Cut;
        const HandFileGaps::Figures f = OfRecording(Scenario(scenario), celsius);
        const QString unit = Deg + (celsius ? "C" : "F");
        const QString page = PdfProbe::Text(path, 1, 1);
        const QStringList phrases {
            "Maximum Temperature: +" + f.maximum + unit,
            "Minimum Temperature: +" + f.minimum + unit,
            "Average Temperature: +" + f.average + unit,
            "Mean Kinetic Temp: +" + f.mkt + unit,
            "Trip Duration: " + HandFileGaps::TripDuration(cut),
            "Time within Spec: " + HandFileGaps::WithinLimits(cut),
            "Active Bookmarks: " + QString(cut ? "1" : "2"),
            "Total Records: " + QString(cut ? "5" : "10"),
        };
        for (const QString& phrase : phrases)
            QVERIFY2(PdfProbe::ContainsPhrase(page, phrase), qPrintable(phrase + "\n" + page));
        // The alarms box: level, delays, time out (no extra low time: the marks are none).
        QCOMPARE(PdfProbe::RowOf(path, "H:"), "H: +" + QString(celsius ? "19.00" : "66.20") + unit + " 00:01:00 00:01:00 "
                                        + HandFileGaps::HighTime());
        QCOMPARE(PdfProbe::RowOf(path, "L:"), "L: +" + QString(celsius ? "15.20" : "59.36") + unit + " 00:01:00 00:01:00 "
                                        + HandFileGaps::LowTime());
        QCOMPARE(PdfProbe::RowOf(path, "EL:"), "EL: +" + QString(celsius ? "10.00" : "50.00") + unit + " 00:01:00 00:01:00 00:00:00");
    }

    void multiSelection_data() { ScenarioRows(false); }
    void multiSelection()
    {
        QFETCH(int, scenario);
        QFETCH(bool, celsius);
        Desk desk(celsius);
        desk.Arrange(Scenario(scenario), true);
        desk.Run("on_m_actionSavePdfFile_triggered");
        const QString path = desk.LastPdf();
        QVERIFY(!path.isEmpty());
        const HandFileGaps::Figures f = OfRecording(Scenario(scenario), celsius);
        const QString text = PdfProbe::Text(path);
        // The hand file's statistics row (its coldest reading is no spot: the other file's is
        // lower), the other file's, and the hottest reading as the hot spot.
        const QString hand = "1 H0000018 " + f.maximum + " " + f.minimum + " " + f.average + " " + f.mkt;
        QVERIFY2(PdfProbe::ContainsPhrase(text, hand), qPrintable(hand + "\n" + text));
        const QString other = celsius ? QStringLiteral("2 O0000002 8.00 5.00 6.50") : QStringLiteral("2 O0000002 46.40 41.00 43.70");
        QVERIFY2(PdfProbe::ContainsPhrase(text, other), qPrintable(other + "\n" + text));
        const QString hot = "Highest: H0000018 +" + f.maximum + Deg + (celsius ? "C" : "F");
        QVERIFY2(PdfProbe::ContainsPhrase(text, hot), qPrintable(hot + "\n" + text));
        QVERIFY(!text.contains(QLatin1String("-300.00")) && !text.contains(QLatin1String("-508.00")));
    }
};

QTEST_MAIN(TestHandFigures)
#include "tst_handfigures.moc"
