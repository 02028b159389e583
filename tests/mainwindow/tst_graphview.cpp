// The graph page of a real window: the graph of the selection, its menu and view options, the
// exports, the tracer, annotations and the record's note, and the reassessment window.
#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "settings/cfile.h"
#include "settings/language.h"
#include "app/cmainapp.h"
#include "server/serverlinkstate.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "presentation/widgets/cplot.h"
#include "tests/fixtures/startlanguage.h"
#include "tests/fixtures/calibrationserver.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/graphdesk.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/windowlogin.h"
#include "tests/fixtures/handfile.h"
#include "app/cuseradmin.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>
#include <algorithm>
#include <utility>

using Model = CDataFileBuilder::Model;

namespace {
const QDateTime Now(QDate(2026, 3, 2), QTime(14, 5, 9), QTimeZone::utc());
const QDateTime RecStart(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());
const QString Deg = QStringLiteral("\u00b0");

CDataFileBuilder Logger(const QString& serial, const QList<double>& values = { 21.0, 22.0, 23.45, 22.5, 21.5, 21.0 },
                        Model model = Model::P1Lcd, const QString& deviceName = QString())
{
    CDataFileBuilder builder(model, deviceName);
    builder.SetSerial(serial);
    builder.SetRecStart(RecStart);
    builder.SetInterval(60);
    builder.SetValues(values);
    return builder;
}

// The header window of a record's model.
struct WindowFields
{
    bool enabled = false;
    quint16 start = 0;
    quint16 stop = 0;
};
template <class Header>
WindowFields FieldsOf(const Header& h)
{
    return { bool(h.Status2() & 1u), h.ReassessmentStart(), h.ReassessmentStop() };
}
WindowFields FieldsOf(const LoggerEntry& record)
{
    if (record.ModelAs<Cp1Lcd>())
        return FieldsOf(record.ModelAs<Cp1Lcd>()->Pemto);
    return FieldsOf(record.ModelAs<Cp1LcdRi>()->Pemto);
}
WindowFields FieldsOfFile(const QString& path)
{
    Cp1Lcd model(nullptr);
    if (!model.LoadPmdFile(path, true))
        return { false, 0xFFFF, 0xFFFF };
    return FieldsOf(model.Pemto);
}

void Send(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::NoButton,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

class TestGraphView : public QObject
{
    Q_OBJECT

    struct Desk : GraphDesk
    {
        Desk()
        {
            // Each logger on its own time axis.
            settings().dataStatus &= ~quint16(0x10);
            Show();
        }
        void Run(const char* slot) { QVERIFY(QMetaObject::invokeMethod(&window, slot)); }
        // Enters the reassessment mode as the user's toggle of the action does.
        void EnterReassessment()
        {
            ui->m_actionReassessment->setEnabled(true);
            ui->m_actionReassessment->setChecked(false);
            ui->m_actionReassessment->trigger();
            QVERIFY(ui->m_actionReassessment->isChecked());
        }
        void SelectAll()
        {
            ui->m_treeWidgetLogger->selectAll();
            window.TreeSelectionChanged();
            window.ShowSelection(window.App()->m_selection, true);
            plot()->replot();
        }
        // Pixel of a sample of a curve.
        QPoint PixelOf(double key, double value) const
        {
            return QPoint(int(plot()->xAxis->coordToPixel(key)), int(plot()->yAxis->coordToPixel(value)));
        }
        void Move(const QPoint& pos)
        {
            Send(plot(), QEvent::MouseMove, pos);
        }
        QString Status() const { return window.statusBar()->currentMessage(); }

    };

private slots:
    void init()
    {
        TestEnv::ResetSettings();
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
        CClock::SetNow(Now);
    }
    void cleanup() { CClock::Reset(); }

    void selectionIsShown()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))) });
        QVERIFY(desk.graph());
        QCOMPARE(desk.plot()->graphCount(), 1);
        QCOMPARE(desk.plot()->graph(0)->dataCount(), 6);
        QCOMPARE(desk.plot()->xAxis->range().lower, desk.records().at(0).m_times.at(0).first());

        // Another selection replaces the graph object: one at a time.
        desk.Open({ desk.File(QStringLiteral("b.pmd"), Logger(QStringLiteral("B1"))) });
        desk.SelectAll();
        QCOMPARE(desk.plot()->graphCount(), 2);

        // A rebuild without a current record leaves no graph. The next one's view is what its
        // axes show, also where they show what they showed before (no axis signal tells it) and
        // a kept rectangle says otherwise.
        desk.window.App()->m_currentIndex = -1;
        desk.window.RebuildGraph();
        QVERIFY(!desk.graph());
        QCOMPARE(desk.plot()->graphCount(), 0);
        QRect kept;
        kept.setCoords(int(RecStart.toSecsSinceEpoch()) + 5, 40, int(RecStart.toSecsSinceEpoch()) + 200, 10);
        desk.window.m_viewRect = kept;
        desk.window.App()->m_currentIndex = 0;
        desk.window.RebuildGraph();
        QVERIFY(desk.graph());
        const QCPRange x = desk.plot()->xAxis->range();
        QCOMPARE(desk.graph()->m_viewRect.left(), int(std::ceil(x.lower)));
        QCOMPARE(desk.graph()->m_viewRect.right(), int(std::floor(x.upper)));
        QCOMPARE(desk.graph()->m_viewRect.right(), int(desk.records().at(0).m_times.at(0).last()));
    }

    // Selecting many files at once, as Ctrl+A in the tree does, draws the graph once with every
    // one of them, the window's deferred work included.
    void selectingManyFilesDrawsTheGraphOnce()
    {
        Desk desk;
        QStringList paths;
        for (int i = 0; i < 12; ++i)
            paths << desk.File(QStringLiteral("f%1.pmd").arg(i), Logger(QStringLiteral("F%1").arg(100 + i)));
        desk.Open(paths);
        QTreeWidget* tree = desk.ui->m_treeWidgetLogger;
        tree->clearSelection();
        while (desk.window.FastTimerRunning())
            desk.window.Timer();
        QCoreApplication::processEvents();
        int draws = 0;
        connect(desk.plot(), &QCustomPlot::beforeReplot, this, [&draws] { ++draws; });
        {
            // Only the selection is counted: the window's periodic refresh, which a slow machine
            // can reach in between, waits (the fast timer's work is run here by hand).
            const auto held = TestEnv::HoldTimers({ &desk.window, desk.window.App() });
            tree->selectAll();
            while (desk.window.FastTimerRunning())
                desk.window.Timer();
            QCoreApplication::processEvents();
        }
        QCOMPARE(desk.window.App()->m_selection.size(), 12);
        QCOMPARE(desk.plot()->graphCount(), 12);
        QCOMPARE(draws, 1);
    }

    // A calibration file arriving from the server has the graph built anew from the record as
    // it is now, not left as it was drawn before.
    void calibrationFileRebuildsTheGraph()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))) });
        QCOMPARE(desk.plot()->graph(0)->dataCount(), 6);
        QCOMPARE(desk.plot()->graph(0)->data()->at(2)->value, 23.45);
        // The record changed since the graph was drawn (as a reload changes it).
        LoggerEntry& record = desk.records()[0];
        record.m_values[0] = { 20.0, 20.5, 30.0, 20.5 };
        record.m_times[0] = record.m_times[0].mid(0, 4);

        desk.window.App()->m_serverFlags = ServerCalFilePending;
        desk.window.App()->ReadFromServer(QString::fromUtf8(CalibrationServer::Ini(desk.records().at(0).m_serial)));
        QCOMPARE(desk.window.App()->m_serverFlags & ServerCalFilePending, 0u);
        QCOMPARE(desk.plot()->graph(0)->dataCount(), 4);
        QCOMPARE(desk.plot()->graph(0)->data()->at(2)->value, 30.0);
    }

    void contextMenu_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("reassessment");
        QTest::addColumn<int>("entries");
        QTest::newRow("p1Lcd connected") << int(Model::P1Lcd) << "" << true << false << 7;
        QTest::newRow("p1Lcd file") << int(Model::P1Lcd) << "" << false << false << 8;
        QTest::newRow("p1LcdRi humidity connected") << int(Model::P1LcdRi) << "p1LcdRiH" << true << false << 9;
        QTest::newRow("p1LcdRi humidity file") << int(Model::P1LcdRi) << "p1LcdRiH" << false << false << 10;
        QTest::newRow("file in reassessment") << int(Model::P1LcdRi) << "p1LcdRiH" << false << true << 12;
    }
    void contextMenu()
    {
        QFETCH(int, model);
        QFETCH(QString, deviceName);
        QFETCH(bool, connected);
        QFETCH(bool, reassessment);
        QFETCH(int, entries);
        Desk desk;
        const QList<double> values = model == int(Model::P1LcdRi) ? QList<double> { 21, 40, 22, 41, 23, 42 } : QList<double> { 21, 22, 23 };
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"), values, Model(model), deviceName)) });
        desk.records()[0].m_connected = connected;
        desk.ui->m_actionReassessment->setChecked(reassessment);
        QMenu* menu = desk.window.GraphContextMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), entries);
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Zoom Fit to Screen"));
        QCOMPARE(menu->actions().at(6)->text(), QStringLiteral("Capture Graph"));
        if (entries == 12) {
            QCOMPARE(menu->actions().at(9)->text(), QStringLiteral("Set Graph's range to Humidity PDF"));
            QCOMPARE(menu->actions().at(11)->text(), QStringLiteral("Set Report Stop"));
        }
        delete menu;

        // Without a graph there is no menu.
        desk.window.App()->m_currentIndex = -1;
        desk.window.RebuildGraph();
        QVERIFY(!desk.window.GraphContextMenu());
    }

    // A record without samples shows an empty graph of its own: no curve, legend, axis label or
    // tick of the record shown before it.
    void recordWithoutSamplesShowsItsOwnEmptyGraph()
    {
        Desk desk;
        desk.settings().showLegends = true;
        desk.Open({ desk.File(QStringLiteral("h.pmd"),
                              Logger(QStringLiteral("H1"), { 21, 40, 22, 41, 23, 42 }, Model::P1LcdRi, QStringLiteral("p1LcdRiH"))) });
        QCOMPARE(desk.plot()->graphCount(), 2);
        QVERIFY(desk.plot()->legend->visible());
        QCOMPARE(desk.plot()->yAxis->label(), "Temperature (" + Deg + "C) / Humidity (%RH)");

        desk.Open({ desk.File(QStringLiteral("empty.pmd"), Logger(QStringLiteral("E1"), {})) });
        QCOMPARE(desk.window.App()->m_currentIndex, 1);
        QCOMPARE(desk.records().at(1).m_recordCount, 0u);
        QCOMPARE(desk.plot()->graphCount(), 0);
        QVERIFY(!desk.plot()->legend->visible());
        QCOMPARE(desk.plot()->xAxis->label(), QStringLiteral("Date & Time"));
        QCOMPARE(desk.plot()->yAxis->label(), "Temperature (" + Deg + "C)");
        for (QCPAxis* axis : { desk.plot()->xAxis, desk.plot()->yAxis }) {
            QVERIFY(!axis->tickLabels());
            QVERIFY(!axis->ticks());
            QVERIFY(!axis->grid()->visible());
        }

        // Back on the first record, everything of its own is there again.
        desk.ui->m_treeWidgetLogger->topLevelItem(0)->setSelected(true);
        desk.ui->m_treeWidgetLogger->topLevelItem(1)->setSelected(false);
        desk.window.TreeSelectionChanged();
        QCOMPARE(desk.plot()->graphCount(), 2);
        QVERIFY(desk.plot()->legend->visible());
        QVERIFY(desk.plot()->xAxis->tickLabels());
    }

    // The legend in its first place (a fraction of the axis rectangle that reaches past it) is
    // drawn whole, inside the rectangle; the place kept in the settings stays.
    void legendIsNotCutByTheEdge()
    {
        Desk desk;
        desk.settings().showLegends = true;
        desk.Open({ desk.File(QStringLiteral("h.pmd"),
                              Logger(QStringLiteral("H1"), { 21, 40, 22, 41, 23, 42 }, Model::P1LcdRi, QStringLiteral("p1LcdRiH"))) });
        desk.plot()->replot();
        QCOMPARE(desk.settings().plotLegendPosition, QRectF(0.8, 0.0, 1.2, 0.4));
        const QRect area = desk.plot()->axisRect()->rect();
        const QRect legend = desk.plot()->legend->outerRect();
        QVERIFY(!legend.isEmpty());
        QVERIFY2(area.contains(legend), qPrintable(QStringLiteral("legend %1,%2 %3x%4 in %5,%6 %7x%8")
                                                       .arg(legend.x()).arg(legend.y()).arg(legend.width()).arg(legend.height())
                                                       .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
        // Where the stored place would have it, it would reach past the right edge; it is moved
        // left just as far as it must.
        QVERIFY(area.left() + 0.8 * area.width() + legend.width() > area.right());
        QVERIFY(legend.left() < area.left() + 0.8 * area.width());
        QVERIFY(legend.right() > area.right() - 20);
        QCOMPARE(desk.settings().plotLegendPosition, QRectF(0.8, 0.0, 1.2, 0.4));
    }

    // Wherever the legend was put, at the window's first size it covers none of the Max, Min
    // and Avg texts (it goes below them), stays inside the graph, and has no empty row.
    // In every language, with the fonts its texts are drawn in: the legend where it was put, or
    // below the Min, Avg and Max texts where it would cover one, never touching one of them.
    void legendNeverHidesAStatistic_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QRectF>("place");
        QTest::addColumn<bool>("twoLoggers");
        // The first place in every language; the other places in English.
        for (int language = 0; language <= 11; ++language) {
            const QString code = Language::ResourceFor(language).section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
            QTest::addRow("%s first place, over Max", code.isEmpty() ? "en" : qPrintable(code))
                << language << QRectF(0.8, 0.0, 1.2, 0.4) << false;
        }
        QTest::newRow("en top left, over Min") << 3 << QRectF(0.0, 0.0, 0.3, 0.2) << false;
        QTest::newRow("en top middle") << 3 << QRectF(0.38, 0.0, 0.3, 0.2) << false;
        QTest::newRow("en two loggers without a description") << 3 << QRectF(0.8, 0.0, 1.2, 0.4) << true;
    }
    void legendNeverHidesAStatistic()
    {
        QFETCH(int, language);
        QFETCH(QRectF, place);
        QFETCH(bool, twoLoggers);
        // A Chinese or Japanese desktop has fontconfig prefer its language's faces, so the
        // graph's "Helvetica" is drawn in another face there: those rows run with the faces such
        // a user has.
        if (StartLanguageFixture::RanWithDesktopFaces(language, "legendNeverHidesAStatistic"))
            return;
        if (!StartLanguageFixture::DesktopFontLanguage(language).isEmpty()) {
            // The face such a user's graph has: one with the language's glyphs.
            const QString face = QFontInfo(QFont(QStringLiteral("Helvetica"), 13)).family();
            QVERIFY2(face.contains(QLatin1String("CJK")), qPrintable(face));
        }
        QTranslator translator;
        QCOMPARE(Language::InstallTranslation(translator, language), language != 3);
        const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        Desk desk;
        // Measured at the size set here: the window's placing in its first seconds, which a slow
        // machine reaches while the file opens, waits.
        const auto held = TestEnv::HoldTimers({ &desk.window, desk.window.App() });
        desk.settings().language = language;
        // The size the window starts with on a laptop's screen, its smallest.
        desk.window.resize(1366, 700);
        desk.settings().showLegends = true;
        desk.settings().showLegendSerial = false;
        desk.settings().showStatistics = true;
        desk.settings().plotLegendPosition = place;
        desk.settings().legendPlaced = 0;
        if (twoLoggers) {
            desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1")).SetDescription(QString())),
                        desk.File(QStringLiteral("b.pmd"), Logger(QStringLiteral("B2")).SetDescription(QString())) });
            desk.SelectAll();
        } else {
            desk.Open({ desk.File(QStringLiteral("h.pmd"), Logger(QStringLiteral("H1"), { 21, 40, 22, 41, 23.45, 42, 22.5, 43 },
                                                                 Model::P1LcdRi, QStringLiteral("p1LcdRiH"))) });
        }
        desk.plot()->replot();
        const QRect area = desk.plot()->axisRect()->rect();
        const QRect legend = desk.plot()->legend->outerRect();
        QVERIFY(desk.plot()->legend->visible());
        QVERIFY(area.contains(legend));
        int labels = 0;
        for (int i = 0; i < desk.plot()->itemCount(); ++i) {
            auto* text = qobject_cast<QCPItemText*>(desk.plot()->item(i));
            if (!text || !text->property(CPlot::kStatisticsLabel).toBool())
                continue;
            ++labels;
            // Apart, with a clear gap of at least 4 pixels between the frame and the text's box.
            const QRectF label = QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition()).normalized();
            QVERIFY2(!QRectF(legend).adjusted(-4, -4, 4, 4).intersects(label),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5; legend at %6,%7 %8x%9")
                                    .arg(text->text()).arg(label.x()).arg(label.y()).arg(label.width())
                                    .arg(label.height()).arg(legend.x()).arg(legend.y()).arg(legend.width())
                                    .arg(legend.height())));
        }
        QCOMPARE(labels, twoLoggers ? 0 : 3);
        QCOMPARE(desk.plot()->legend->itemCount(), 2);
        for (int i = 0; i < desk.plot()->legend->itemCount(); ++i) {
            auto* item = qobject_cast<QCPPlottableLegendItem*>(desk.plot()->legend->item(i));
            QVERIFY(item && !item->plottable()->name().isEmpty());
        }
        if (twoLoggers)
            QCOMPARE(QStringList({ desk.plot()->graph(0)->name(), desk.plot()->graph(1)->name() }),
                     QStringList({ "A1", "B2" }));
    }

    void viewOptionsAreStored()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))) });
        const bool fit = desk.settings().zoomFitToScreen;
        const bool title = desk.settings().showTitle;
        desk.window.on_fitToScreen();
        QCOMPARE(desk.settings().zoomFitToScreen, !fit);
        AppSettings stored;
        CFile().LoadSettings(stored);
        QCOMPARE(stored.zoomFitToScreen, fit);

        desk.window.on_showTitle();
        CFile().LoadSettings(stored);
        QCOMPARE(stored.showTitle, !title);
        QCOMPARE(stored.zoomFitToScreen, !fit);

        for (auto [slot, option] : { std::pair { &MainWindow::on_showStatistics, &AppSettings::showStatistics },
                                     std::pair { &MainWindow::on_showLegends, &AppSettings::showLegends },
                                     std::pair { &MainWindow::on_showStatisticsTable, &AppSettings::showStatisticsTable } }) {
            const bool before = desk.settings().*option;
            (desk.window.*slot)();
            CFile().LoadSettings(stored);
            QCOMPARE(stored.*option, !before);
        }
        QVERIFY(desk.graph());
    }

    void jpgExport_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::newRow("small") << QSize(300, 200);
        QTest::newRow("large") << QSize(1600, 900);
    }
    void jpgExport()
    {
        QFETCH(QSize, widget);
        Desk desk;
        const QString jpg = desk.home.filePath(QStringLiteral("graph.jpg"));
        QVERIFY(!desk.window.SaveGraphJpg(jpg)); // nothing open, no graph
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))) });
        desk.plot()->setMinimumSize(widget);
        desk.plot()->resize(widget);
        QVERIFY(desk.window.SaveGraphJpg(jpg));
        QImageReader reader(jpg);
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(1024, 768));
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 96);
        QVERIFY(!desk.window.SaveGraphJpg(desk.home.filePath(QStringLiteral("missing/graph.jpg"))));
        QVERIFY(!QFile::exists(desk.home.filePath(QStringLiteral("missing/graph.jpg"))));
    }

    void captureGraph()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))) });
        QApplication::clipboard()->clear();
        desk.window.ScreenShot();
        const QPixmap copied = QApplication::clipboard()->pixmap();
        QVERIFY(!copied.isNull());
        QCOMPARE(copied.size(), desk.plot()->size());
        QCOMPARE(desk.plot()->palette().brush(QPalette::Inactive, QPalette::Window).color(), QColor(Qt::white));
        QCOMPARE(desk.Status(), QStringLiteral("Copy Graph to Clipboard."));
    }

    void recordUnderThePixel()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))) });
        const LoggerEntry& record = desk.records().at(0);
        const double first = record.m_times.at(0).first();
        const int left = int(desk.plot()->xAxis->coordToPixel(first - 600));
        const int right = int(desk.plot()->xAxis->coordToPixel(record.m_times.at(0).last() + 600));
        QCOMPARE(desk.graph()->PixelToRecordIndex(left, desk.plot(), record, false), 0);
        QCOMPARE(desk.graph()->PixelToRecordIndex(right, desk.plot(), record, false), 5);
        const int third = int(desk.plot()->xAxis->coordToPixel(first + 2 * 60 + 10));
        QCOMPARE(desk.graph()->PixelToRecordIndex(third, desk.plot(), record, false), 2);
    }

    void pdfRangeFromAViewBeforeTheRecording()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"), { 21, 40, 22, 41, 23, 42 }, Model::P1LcdRi, QStringLiteral("p1LcdRiH"))) });
        const LoggerEntry& record = desk.records().at(0);
        const double first = record.m_times.at(0).first();
        desk.plot()->xAxis->setRange(first - 300, first + 120);
        desk.plot()->yAxis->setRange(-200, 300);
        desk.window.SetGraphTempRange2PDF();
        desk.window.SetGraphHumRange2PDF();
        const Cp1LcdRi& model = *record.ModelAs<Cp1LcdRi>();
        QCOMPARE(model.m_graphRangeOn, quint8(1));
        QVERIFY(model.m_graphTimeFrom < record.m_startTime);
        // The values are held inside the measuring ranges.
        QCOMPARE(model.m_graphRangeMax, double(record.m_rangeHigh));
        QCOMPARE(model.m_graphRangeMin, double(record.m_rangeLow));
        QCOMPARE(model.m_humGraphRangeOn, quint8(1));
        QVERIFY(model.m_humGraphRangeMax <= 100);
        QVERIFY(model.m_humGraphTimeFrom < record.m_startTime);
    }

    void zoomStatistics()
    {
        Desk desk;
        desk.settings().showStatistics = true;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))) });
        const LoggerEntry& record = desk.records().at(0);
        const double first = record.m_times.at(0).first();
        // Records 1 to 3 in view.
        desk.plot()->xAxis->setRange(first + 50, first + 190);
        desk.window.Timer();
        QCOMPARE(desk.window.m_viewRect, desk.graph()->m_viewRect);
        QCOMPARE(record.m_extremeIndex[0].maximum, 2);
        QCOMPARE(record.m_extremeIndex[0].minimum, 1);
        QVERIFY(desk.graph()->m_maxText && desk.graph()->m_avgText);
        const double average = record.m_stats[0].average;
        QCOMPARE(average, (22.0 + 23.45 + 22.5) / 3);

        // A view without samples: indices -1, no items, and the figures keep a number.
        desk.plot()->xAxis->setRange(first + 100000, first + 200000);
        desk.window.Timer();
        QCOMPARE(record.m_extremeIndex[0].maximum, -1);
        QCOMPARE(record.m_extremeIndex[0].minimum, -1);
        QVERIFY(!std::isnan(record.m_stats[0].average));
        QVERIFY(!std::isnan(record.m_stats[0].mkt));
        QVERIFY(!desk.graph()->m_maxText && !desk.graph()->m_avgText && !desk.graph()->m_avgLine);
    }

    // The hand file's figures on the graph page, as decoded, after the tracer's statistics of
    // the default (whole) view and after the deferred zoom statistics of the whole view: the
    // statistics items, the statistics table beside the graph and the bookmark line, in both
    // units. Every way shows the same figures: every sample counts, the last one too, and
    // nothing is converted twice.
    void handFileFigures_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("path"); // 0 as decoded, 1 tracer over the default view, 2 zoom statistics
        for (const bool celsius : { true, false }) {
            const char* unit = celsius ? "C" : "F";
            QTest::addRow("%s as decoded", unit) << celsius << 0;
            QTest::addRow("%s tracer over the default view", unit) << celsius << 1;
            QTest::addRow("%s zoom statistics of the whole view", unit) << celsius << 2;
        }
    }
    void handFileFigures()
    {
        QFETCH(bool, celsius);
        QFETCH(int, path);
        Desk desk;
        desk.settings().modeCelsius = celsius;
        desk.settings().showStatistics = true;
        desk.settings().showStatisticsTable = true;
        desk.settings().mktActivationEvergy = HandFile::kActivationEnergy;
        desk.Open({ desk.File(QStringLiteral("hand.pmd"), HandFile::Builder()) });
        desk.plot()->replot();
        const LoggerEntry& record = desk.records().at(0);
        if (path == 1) {
            desk.Move(desk.PixelOf(record.m_times.at(0).at(5), record.m_values.at(0).at(5)));
            QVERIFY(desk.graph()->m_tracer);
        } else if (path == 2) {
            desk.graph()->m_statisticsDue = true;
            desk.window.Timer();
            // A rebuild refills the table and draws the items from what the record now holds.
            desk.window.RebuildGraph();
        }

        const HandFile::Figures f = HandFile::Expected(celsius);
        const QString unit = Deg + (celsius ? "C" : "F");
        CPlot* graph = desk.graph();
        QVERIFY(graph->m_maxText && graph->m_minText && graph->m_avgText);
        QCOMPARE(graph->m_maxText->text(), "Max:10:08:00 " + f.maximum + unit);
        QCOMPARE(graph->m_minText->text(), "Min:10:09:00 " + f.minimum + unit);
        QCOMPARE(graph->m_avgText->text(), "Avg: " + f.average + unit);
        const QTableWidget* table = desk.ui->m_tableWidgetMultiStat;
        QCOMPARE(table->rowCount(), 1);
        const QStringList cells { table->item(0, 1)->text(), table->item(0, 2)->text(), table->item(0, 3)->text(),
                                  table->item(0, 4)->text() };
        QCOMPARE(cells, (QStringList { f.maximum, f.minimum, f.average, f.mkt }));
        // The bookmark on its sample: 10:04:00, a line from the range's low to its high end.
        QVERIFY(graph->m_bookmarkLines[0]);
        const double bookmark = double(HandFile::Start().addSecs(60 * HandFile::kBookmark).toSecsSinceEpoch());
        QCOMPARE(graph->m_bookmarkLines[0]->start->key(), bookmark);
        QCOMPARE(QString::number(record.m_values.at(0).at(HandFile::kBookmark), 'f', 2), f.bookmark);
    }

    void tracerOneLogger_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("unit");
        QTest::newRow("celsius") << true << QString(Deg + "C ");
        QTest::newRow("fahrenheit") << false << QString(Deg + "F ");
    }
    void tracerOneLogger()
    {
        QFETCH(bool, celsius);
        QFETCH(QString, unit);
        Desk desk;
        desk.settings().modeCelsius = celsius;
        // Flat around the third sample, so the interpolated reading is the sample's.
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"), { 21.0, 23.45, 23.45, 23.45, 21.5, 21.0 })) });
        const LoggerEntry& record = desk.records().at(0);
        const double key = record.m_times.at(0).at(2);
        const double value = record.m_values.at(0).at(2);
        desk.Move(desk.PixelOf(key, value));
        CPlot* graph = desk.graph();
        QVERIFY(graph->m_tracer && graph->m_tracerText);
        const double at = graph->m_tracer->position->key();
        QVERIFY(qAbs(at - key) <= 2);
        const QString expected = QDateTime::fromSecsSinceEpoch(qint64(at)).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss: "))
            + QString::number(value, 'f', 2) + unit;
        QCOMPARE(graph->m_tracerText->text(), expected);
        QVERIFY(graph->m_tracer->visible());
        QVERIFY(desk.window.m_requestTracerClear);

        // Outside the axis rectangle the tracer goes.
        desk.Move(QPoint(0, 0));
        QVERIFY(!graph->m_tracer);
        QVERIFY(!graph->m_tracerText);
    }

    // A move of the tracer repaints its own layer: the curves are not drawn again (no replot of
    // the widget), yet the widget shows the tracer at its new place with its new text. Leaving
    // the graph takes both away and draws the graph again (the window's one-second refresh may
    // draw it once more on a busy machine, so that count is not fixed).
    void tracerMoveRepaintsOnlyItsLayer()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"), { 21.0, 22.0, 23.0, 24.0, 25.0, 26.0 })) });
        const LoggerEntry& record = desk.records().at(0);
        // The mouse stays over the graph page: the tracer is not taken away between the moves.
        desk.ui->m_graph->setAttribute(Qt::WA_UnderMouse, true);
        int replots = 0;
        connect(desk.plot(), &QCustomPlot::afterReplot, this, [&] { ++replots; });
        desk.Move(desk.PixelOf(record.m_times.at(0).at(1), 22.0));
        QCoreApplication::processEvents();
        const QString first = desk.graph()->m_tracerText->text();
        const QImage before = desk.plot()->grab().toImage();
        replots = 0;
        {
            // Only the move is counted: the window's periodic refresh, which a slow machine can
            // reach in between, waits.
            const auto held = TestEnv::HoldTimers({ &desk.window, desk.window.App() });
            desk.Move(desk.PixelOf(record.m_times.at(0).at(4), 25.0));
            QCoreApplication::processEvents();
        }
        QCOMPARE(replots, 0);
        QVERIFY(desk.graph()->m_tracerText->text() != first);
        QVERIFY(qAbs(desk.graph()->m_tracer->position->key() - record.m_times.at(0).at(4)) < 30);
        QVERIFY(desk.plot()->grab().toImage() != before);
        desk.Move(QPoint(0, 0));
        QCoreApplication::processEvents();
        QVERIFY(replots >= 1);
        QVERIFY(!desk.graph()->m_tracer);
    }

    void tracerHiddenAtAnInvalidSample()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))) });
        for (int k : { 1, 2, 3 })
            desk.records()[0].m_values[0][k] = -300;
        desk.window.ShowSelection(desk.window.App()->m_selection, true);
        desk.plot()->replot();
        const LoggerEntry& record = desk.records().at(0);
        desk.Move(desk.PixelOf(record.m_times.at(0).at(2), 20));
        QVERIFY(desk.graph()->m_tracer && desk.graph()->m_tracerText);
        QVERIFY(!desk.graph()->m_tracer->visible());
        QVERIFY(!desk.graph()->m_tracerText->visible());
    }

    void tracerSeveralLoggers()
    {
        Desk desk;
        QStringList paths;
        for (int i = 0; i < 11; ++i)
            paths << desk.File(QStringLiteral("f%1.pmd").arg(i), Logger(QStringLiteral("S%1").arg(i), { 20.0 + i, 21.0 + i, 22.0 + i }));
        desk.Open(paths);
        desk.SelectAll();
        QCOMPARE(desk.window.App()->m_selection.size(), 11);
        const LoggerEntry& record = desk.records().at(0);
        const QPoint at = desk.PixelOf(record.m_times.at(0).at(1), 25);
        desk.Move(at);
        QVERIFY(!desk.graph()->m_tracerText); // more than 10 loggers: no tracer

        // Two of them: one line each, the nearest marked, the spread last.
        desk.window.App()->m_selection = { 0, 5 };
        desk.window.ShowSelection(desk.window.App()->m_selection, true);
        desk.plot()->replot();
        desk.Move(desk.PixelOf(record.m_times.at(0).at(1), 21));
        QVERIFY(desk.graph()->m_tracerText);
        const QStringList lines = desk.graph()->m_tracerText->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).startsWith(QLatin1String("S5 ")));
        QVERIFY(lines.at(1).startsWith(QLatin1String(">S0 ")));
        QCOMPARE(lines.at(2), "deltaT: 5.00" + Deg + "C");
    }

    // The statistics of the visible range are summed once per range: moving between two curves
    // changes the nearest one at every move and leaves the figures alone; a zoom sums again.
    void tracerStatisticsOncePerRange()
    {
        Desk desk;
        desk.settings().showStatisticsTable = true;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"), { 20.0, 21.0, 22.0, 23.0 })),
                    desk.File(QStringLiteral("b.pmd"), Logger(QStringLiteral("B1"), { 30.0, 31.0, 32.0, 33.0 })) });
        desk.SelectAll();
        LoggerEntry& a = desk.records()[0];
        const QList<double> times = a.m_times.at(0);
        // The first move onto another curve sums the visible range.
        desk.Move(desk.PixelOf(times.at(1), 21));
        desk.Move(desk.PixelOf(times.at(1), 31));
        QCOMPARE(a.m_stats[0].minimum, 20.0);

        // What a second sum would overwrite.
        a.m_stats[0].maximum = 99;
        for (double level : { 31.0, 21.0, 31.0 })
            desk.Move(desk.PixelOf(times.at(1), level));
        QCOMPARE(a.m_stats[0].maximum, 99.0);

        // The view narrows to the first two samples: the next move sums them.
        desk.plot()->xAxis->setRange(times.at(0) - 1, times.at(1) + 1);
        desk.plot()->replot();
        desk.Move(desk.PixelOf(times.at(1), 31));
        QCOMPARE(a.m_stats[0].maximum, 21.0);
        QCOMPARE(a.m_stats[0].minimum, 20.0);
    }

    void annotations()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"),
                              Logger(QStringLiteral("A1"), { 21, 40, 22, 41, 23, 42 }, Model::P1LcdRi, QStringLiteral("p1LcdRiH"))) });
        const LoggerEntry& record = desk.records().at(0);
        const QPoint at = desk.PixelOf(record.m_times.at(0).at(1), 30);
        Send(desk.plot(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::ShiftModifier);
        Send(desk.plot(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::ShiftModifier);
        CPlot* graph = desk.graph();
        QCOMPARE(graph->m_annotations.size(), 1);
        QCPItemText* note = graph->m_annotations.first();
        QCOMPARE(note->text(), QStringLiteral(">--TEXT--<"));
        QVERIFY(desk.window.m_annotationSelected);
        QVERIFY(!desk.plot()->interactions().testFlag(QCP::iRangeDrag));

        QTest::keyClick(&desk.window, Qt::Key_A);
        QCOMPARE(note->text(), QStringLiteral("a|"));
        QTest::keyClick(&desk.window, Qt::Key_Escape);
        QCOMPARE(note->text(), QStringLiteral(">--TEXT--<"));
        QVERIFY(!desk.window.m_annotationSelected);

        // Typing, then a click elsewhere: the text from before the edit comes back.
        note->setSelected(true);
        desk.window.m_annotationSelected = true;
        QTest::keyClick(&desk.window, Qt::Key_B);
        QTest::keyClick(&desk.window, Qt::Key_Bar, Qt::ShiftModifier);
        QCOMPARE(note->text(), QStringLiteral("b||"));
        QTest::keyClick(&desk.window, Qt::Key_C);
        QCOMPARE(note->text(), QStringLiteral("bc|"));
        const QPoint elsewhere = desk.PixelOf(record.m_times.at(0).at(2), 10);
        Send(desk.plot(), QEvent::MouseButtonPress, elsewhere, Qt::LeftButton);
        Send(desk.plot(), QEvent::MouseButtonRelease, elsewhere, Qt::LeftButton);
        desk.window.Timer();
        QCOMPARE(note->text(), QStringLiteral(">--TEXT--<"));
        QVERIFY(!desk.window.m_annotationSelected);
        QCOMPARE(record.ModelAs<Cp1LcdRi>()->m_graphNoteCount, 1);

        // Return keeps the text, and the note copy takes it into the record's graph notes.
        note->setSelected(true);
        desk.window.m_annotationSelected = true;
        QTest::keyClick(&desk.window, Qt::Key_X);
        QTest::keyClick(&desk.window, Qt::Key_Return);
        QCOMPARE(note->text(), QStringLiteral("x"));
        QVERIFY(desk.window.m_requestNotesCopy);
        desk.window.Timer();
        QCOMPARE(record.ModelAs<Cp1LcdRi>()->m_graphNoteTexts, QStringList { QStringLiteral("x") });

        // Shift + Delete removes it: one graph note less after the next copy.
        note->setSelected(true);
        desk.window.m_annotationSelected = true;
        QTest::keyClick(&desk.window, Qt::Key_Delete, Qt::ShiftModifier);
        QVERIFY(graph->m_annotations.isEmpty());
        desk.window.m_requestNotesCopy = true;
        desk.window.Timer();
        QCOMPARE(record.ModelAs<Cp1LcdRi>()->m_graphNoteCount, 0);
    }

    void noteDoneSavesTheFiles()
    {
        Desk desk;
        const QString a = desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1")));
        const QString b = desk.File(QStringLiteral("b.pmd"), Logger(QStringLiteral("B1")));
        const QString drive = desk.File(QStringLiteral("LOGGER.PMD"), Logger(QStringLiteral("C1")));
        const QByteArray driveBytes = TestEnv::ReadFile(drive);
        desk.Open({ a, b, drive });
        desk.records()[2].m_connected = true; // a logger read from its drive
        desk.SelectAll();
        desk.window.App()->m_currentIndex = 0;
        QStringList shown;
        connect(desk.window.statusBar(), &QStatusBar::messageChanged, this, [&](const QString& text) {
            if (!text.isEmpty())
                shown << text;
        });
        desk.window.AddEditText2Graph();
        QVERIFY(desk.window.m_textEditMode);
        desk.ui->m_lineEditAddEditText2Graph->setText(QStringLiteral("Checked by QA"));
        desk.Run("on_m_pushButtonAddEditText2Graph_clicked");
        QVERIFY(!desk.window.m_textEditMode);
        QCOMPARE(shown.filter(QStringLiteral("Saved:")), QStringList({ "Saved: " + a, "Saved: " + b }));
        for (const QString& path : { a, b }) {
            Cp1Lcd model(nullptr);
            QVERIFY(model.LoadPmdFile(path, true));
            QCOMPARE(model.m_note, QStringLiteral("Checked by QA"));
        }
        QCOMPARE(TestEnv::ReadFile(drive), driveBytes);
        QVERIFY(desk.graph());
    }

    void noteDoneChecksTheRights()
    {
        Desk desk;
        const QString a = desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1")));
        const QByteArray before = TestEnv::ReadFile(a);
        desk.Open({ a });
        // A user who may configure loggers, nothing else, must not take the data away.
        QVERIFY(WindowLogin::LogIn(desk.window, QStringLiteral("conf"), UserEntry::Configure));
        desk.ui->m_lineEditAddEditText2Graph->setText(QStringLiteral("note"));
        desk.Run("on_m_pushButtonAddEditText2Graph_clicked");
        QCOMPARE(TestEnv::ReadFile(a), before);
        QVERIFY(desk.dialogs.MessageTexts().contains(QStringLiteral("You are not allowed to save or export data files.")));
    }

    void reassessmentBoxes()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))) });
        desk.EnterReassessment();
        QCOMPARE(desk.ui->m_tabWidget->currentWidget(), desk.ui->m_graph);
        LoggerEntry& record = desk.records()[0];

        // "Stop" without a stored stop proposes the last record.
        desk.ui->m_checkBoxReassessmentStop->click();
        QCOMPARE(FieldsOf(record).stop, quint16(5));
        QVERIFY(FieldsOf(record).enabled);
        QCOMPARE(desk.ui->m_dateTimeEditReassessmentStop->dateTime(), record.m_startTime.addSecs(5 * 60));
        // "Start" with a stored start of 0 shows the recording start.
        desk.ui->m_checkBoxReassessmentStart->click();
        QCOMPARE(desk.ui->m_dateTimeEditReassessmentStart->dateTime(), record.m_startTime);
        QVERIFY(desk.ui->m_dateTimeEditReassessmentStart->isEnabled());
        // The edit moves the start, in whole records.
        desk.ui->m_dateTimeEditReassessmentStart->setDateTime(record.m_startTime.addSecs(2 * 60 + 30));
        QCOMPARE(FieldsOf(record).start, quint16(2));
        // Unchecking "Start" while "Stop" is checked: start 0, window still on.
        desk.ui->m_checkBoxReassessmentStart->click();
        QCOMPARE(FieldsOf(record).start, quint16(0));
        QVERIFY(FieldsOf(record).enabled);
        // Both off: the window is off.
        desk.ui->m_checkBoxReassessmentStop->click();
        QCOMPARE(FieldsOf(record).stop, quint16(0));
        QVERIFY(!FieldsOf(record).enabled);

        // Without a sampling interval the edits give index 0, not a division by zero.
        record.m_interval = 0;
        desk.ui->m_checkBoxReassessmentStart->click();
        desk.ui->m_dateTimeEditReassessmentStart->setDateTime(record.m_startTime.addSecs(600));
        QCOMPARE(FieldsOf(record).start, quint16(0));
    }

    // Records of a temperature and a light word lie two intervals apart: the window's editors
    // show the times the graph gives its records, and a time goes back to its record.
    void reassessmentEditorsAtTheRecordsTimes()
    {
        Desk desk;
        const CDataFileBuilder light = Logger(QStringLiteral("L1"), { 20, 300, 21, 310, 22, 320, 23, 330, 24, 340 },
                                              Model::P1LcdRi, QStringLiteral("p1LcdRiL"));
        desk.Open({ desk.File(QStringLiteral("l.pmd"), light) });
        const LoggerEntry& record = desk.records().at(0);
        // Five records drawn from 10:00:00 to 10:08:00.
        const QList<double> times = record.m_times.value(0);
        QCOMPARE(times.size(), 5);
        QCOMPARE(times.last() - times.first(), 480.0);
        desk.EnterReassessment();
        QDateTimeEdit* start = desk.ui->m_dateTimeEditReassessmentStart;
        QDateTimeEdit* stop = desk.ui->m_dateTimeEditReassessmentStop;
        // "Stop" proposes the last record, at 10:08:00 (not 10:04:00).
        desk.ui->m_checkBoxReassessmentStop->click();
        QCOMPARE(FieldsOf(record).stop, quint16(4));
        QCOMPARE(stop->dateTime().toSecsSinceEpoch(), qint64(times.last()));
        desk.window.UpdateWindow();
        QCOMPARE(stop->dateTime().toSecsSinceEpoch(), qint64(times.last()));
        // 10:04:40 lies in record 2 (10:04:00 to 10:06:00).
        desk.ui->m_checkBoxReassessmentStart->click();
        start->setDateTime(QDateTime::fromSecsSinceEpoch(qint64(times.first()) + 280));
        QCOMPARE(FieldsOf(record).start, quint16(2));
        desk.window.UpdateWindow();
        QCOMPARE(start->dateTime().toSecsSinceEpoch(), qint64(times.at(2)));
    }

    void reassessmentStopOfAnEmptyRecording()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"), {})) });
        desk.ui->m_actionReassessment->setChecked(true);
        desk.ui->m_checkBoxReassessmentStop->click();
        QCOMPARE(FieldsOf(desk.records().at(0)).stop, quint16(0));
    }

    void reassessmentFromTheGraph()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))) });
        desk.EnterReassessment();
        const LoggerEntry& record = desk.records().at(0);
        desk.window.m_lastMousePos = QPoint(int(desk.plot()->xAxis->coordToPixel(record.m_times.at(0).first() - 600)), 100);
        desk.window.SetReassessmentStart();
        QCOMPARE(FieldsOf(desk.records().at(0)).start, quint16(0));
        QVERIFY(FieldsOf(desk.records().at(0)).enabled);
        desk.window.m_lastMousePos = QPoint(int(desk.plot()->xAxis->coordToPixel(record.m_times.at(0).last() + 600)), 100);
        desk.window.SetReassessmentStop();
        QCOMPARE(FieldsOf(desk.records().at(0)).stop, quint16(5));
        QVERIFY(desk.ui->m_checkBoxReassessmentStop->isChecked());
        desk.window.m_lastMousePos = QPoint(int(desk.plot()->xAxis->coordToPixel(record.m_times.at(0).at(1) + 5)), 100);
        desk.window.SetReassessmentStart();
        QCOMPARE(FieldsOf(desk.records().at(0)).start, quint16(1));
    }

    void leavingReassessment_data()
    {
        QTest::addColumn<bool>("byAction");
        QTest::addColumn<int>("records");
        QTest::newRow("the action reloads the current record") << true << 3;
        QTest::newRow("OK reloads nothing") << false << 6;
    }
    void leavingReassessment()
    {
        QFETCH(bool, byAction);
        QFETCH(int, records);
        Desk desk;
        // A file that holds a window of records 1 to 3.
        CDataFileBuilder windowed = Logger(QStringLiteral("A1"));
        windowed.P1Lcd().SetStatus2(1);
        windowed.P1Lcd().SetReassessmentStart(1);
        windowed.P1Lcd().SetReassessmentStop(3);
        desk.Open({ desk.File(QStringLiteral("a.pmd"), windowed) });
        desk.EnterReassessment();
        QCOMPARE(desk.records().at(0).m_times.at(0).size(), 6);
        if (byAction)
            desk.ui->m_actionReassessment->trigger();
        else
            desk.Run("on_m_pushButtonReassessmentOK_clicked");
        QVERIFY(!desk.ui->m_actionReassessment->isChecked());
        QVERIFY(!desk.ui->m_groupBoxReassessment->isVisible());
        QCOMPARE(desk.records().at(0).m_times.at(0).size(), records);
    }

    void saveAndUpdateWithOnlyAStart()
    {
        Desk desk;
        const QString a = desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1")));
        desk.Open({ a });
        desk.EnterReassessment();
        desk.ui->m_checkBoxReassessmentStart->click();
        desk.ui->m_dateTimeEditReassessmentStart->setDateTime(desk.records().at(0).m_startTime.addSecs(2 * 60));
        // A click while one runs is ignored.
        desk.window.m_reassessing = true;
        desk.Run("on_m_pushButtonReassessmentUpdateData_clicked");
        QCOMPARE(desk.records().at(0).m_filePath, a);
        desk.window.m_reassessing = false;

        desk.Run("on_m_pushButtonReassessmentUpdateData_clicked");
        const LoggerEntry& record = desk.records().at(0);
        QVERIFY(record.m_filePath != a);
        QVERIFY(record.m_filePath.startsWith(desk.home.path()));
        const WindowFields saved = FieldsOfFile(record.m_filePath);
        QVERIFY(saved.enabled);
        QCOMPARE(saved.start, quint16(2));
        QCOMPARE(saved.stop, quint16(5));
        QCOMPARE(record.m_times.at(0).size(), 4);
        QVERIFY(!desk.ui->m_actionReassessment->isChecked());
        QCOMPARE(desk.window.ProgressBar()->format(), QStringLiteral("Reassessment: 1/1"));
        QCOMPARE(desk.Status(), "Saved: " + record.m_filePath);
    }

    // The start and stop edits set a window on records of the recording: a start before it is
    // its first record, a stop after it its last. The saved copy holds the window and, loaded,
    // exactly the recording's values and their statistics.
    void saveAndUpdateKeepsTheWindowOnTheRecording_data()
    {
        QTest::addColumn<int>("startMinutes");
        QTest::addColumn<int>("stopMinutes");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("start before the recording") << -10 << 3 << 0 << 3 << QList<double> { 21.0, 22.0, 23.45, 22.5 };
        QTest::newRow("stop after the recording") << 2 << 100 << 2 << 5 << QList<double> { 23.45, 22.5, 21.5, 21.0 };
        QTest::newRow("both outside") << -1000 << 1000 << 0 << 5
                                      << QList<double> { 21.0, 22.0, 23.45, 22.5, 21.5, 21.0 };
    }
    void saveAndUpdateKeepsTheWindowOnTheRecording()
    {
        QFETCH(int, startMinutes);
        QFETCH(int, stopMinutes);
        QFETCH(int, start);
        QFETCH(int, stop);
        QFETCH(QList<double>, values);
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))) });
        desk.EnterReassessment();
        const QDateTime recording = desk.records().at(0).m_startTime;
        desk.ui->m_checkBoxReassessmentStart->click();
        desk.ui->m_dateTimeEditReassessmentStart->setDateTime(recording.addSecs(startMinutes * 60));
        desk.ui->m_checkBoxReassessmentStop->click();
        desk.ui->m_dateTimeEditReassessmentStop->setDateTime(recording.addSecs(stopMinutes * 60));
        QCOMPARE(FieldsOf(desk.records().at(0)).start, quint16(start));
        QCOMPARE(FieldsOf(desk.records().at(0)).stop, quint16(stop));

        desk.Run("on_m_pushButtonReassessmentUpdateData_clicked");
        const LoggerEntry& record = desk.records().at(0);
        const WindowFields saved = FieldsOfFile(record.m_filePath);
        QVERIFY(saved.enabled);
        QCOMPARE(int(saved.start), start);
        QCOMPARE(int(saved.stop), stop);
        QCOMPARE(record.m_values.value(0), values);
        QCOMPARE(record.m_stats[0].maximum, *std::max_element(values.begin(), values.end()));
        QCOMPARE(record.m_stats[0].minimum, *std::min_element(values.begin(), values.end()));
    }

    void saveAndUpdateSkipsARecordNotSaved()
    {
        Desk desk;
        const QString a = desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1")));
        desk.Open({ a });
        desk.EnterReassessment();
        desk.ui->m_checkBoxReassessmentStart->click();
        // The data folder cannot be made: nothing is saved, so nothing is reloaded either.
        TestEnv::WriteFile(desk.home.filePath(QStringLiteral("file")), "x");
        desk.settings().HomePath = desk.home.filePath(QStringLiteral("file/data"));
        desk.Run("on_m_pushButtonReassessmentUpdateData_clicked");
        QCOMPARE(desk.records().at(0).m_filePath, a);
        QVERIFY(desk.ui->m_actionReassessment->isChecked());
        QCOMPARE(desk.records().at(0).m_times.at(0).size(), 6);
        QCOMPARE(desk.window.ProgressBar()->format(), QStringLiteral("Reassessment: 1/1"));
    }

    void applyToAll()
    {
        Desk desk;
        QStringList paths;
        for (const char* serial : { "A1", "B1", "C1" })
            paths << desk.File(QStringLiteral("%1.pmd").arg(QLatin1String(serial)), Logger(QLatin1String(serial)));
        desk.Open(paths);
        desk.SelectAll();
        desk.window.UpdateWindow();
        // With several records selected it cannot tell whose window to apply, and says so.
        QVERIFY(!desk.ui->m_pushButtonReassessmentApplyToAll->isEnabled());
        QCOMPARE(desk.ui->m_pushButtonReassessmentApplyToAll->toolTip(),
                 QStringLiteral("Select one record: its reassessment window is then applied to every open record."));
        desk.window.App()->m_currentIndex = 0;
        desk.window.App()->m_selection = { 0 };
        desk.ui->m_actionReassessment->setChecked(true);
        desk.ui->m_checkBoxReassessmentStart->click();
        desk.ui->m_dateTimeEditReassessmentStart->setDateTime(desk.records().at(0).m_startTime.addSecs(60));
        desk.ui->m_checkBoxReassessmentStop->click();
        desk.ui->m_dateTimeEditReassessmentStop->setDateTime(desk.records().at(0).m_startTime.addSecs(4 * 60));
        desk.window.App()->m_selection = { 0 };
        desk.Run("on_m_pushButtonReassessmentApplyToAll_clicked");

        QStringList written;
        for (const LoggerEntry& record : desk.records()) {
            QVERIFY(!paths.contains(record.m_filePath));
            written << record.m_filePath;
            const WindowFields saved = FieldsOfFile(record.m_filePath);
            QCOMPARE(saved.start, quint16(1));
            QCOMPARE(saved.stop, quint16(4));
        }
        written.removeDuplicates();
        QCOMPARE(written.size(), 3);
    }

    // The graph page with its statistics table, after the last logger left it by each way a
    // logger leaves: unplugged, its file closed, every file closed. The page is then empty, the
    // table too: no serial and no figure of the logger that left.
    void emptyGraphPageAfterTheLastLogger_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : { "unplugged", "closed", "all closed" })
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void emptyGraphPageAfterTheLastLogger()
    {
        QFETCH(QString, way);
        Desk desk;
        desk.settings().showStatisticsTable = true;
        if (way == QLatin1String("unplugged")) {
            desk.Plug(QStringLiteral("p1Lcd"), Logger(QStringLiteral("GONE42")).Build());
            desk.ShowPlugged();
        } else {
            desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("GONE42"))) });
        }
        const QTableWidget* table = desk.ui->m_tableWidgetMultiStat;
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("GONE42"));

        if (way == QLatin1String("unplugged")) {
            desk.drive->Unplug();
            desk.app()->Timer1Sec();
        } else {
            desk.Run(way == QLatin1String("closed") ? "on_m_actionCloseCurrentFile_triggered"
                                                    : "on_m_actionCloseAllFiles_triggered");
        }
        desk.window.Timer();
        QVERIFY(desk.records().isEmpty());
        QCOMPARE(desk.plot()->graphCount(), 0);
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->columnCount(), 0);
        QVERIFY(table->findItems(QStringLiteral("GONE42"), Qt::MatchContains).isEmpty());
    }

    // The statistics table is as wide as its columns, within its frame and beside the scroll bar
    // that many loggers give it: every column shows whole (the table does not scroll sideways).
    void statisticsTableShowsEveryColumn_data()
    {
        QTest::addColumn<int>("loggers");
        QTest::newRow("one") << 1;
        QTest::newRow("nine, the table scrolls") << 9;
    }
    void statisticsTableShowsEveryColumn()
    {
        QFETCH(int, loggers);
        Desk desk;
        desk.settings().showStatisticsTable = true;
        QStringList paths;
        for (int i = 0; i < loggers; ++i)
            paths << desk.File(QStringLiteral("%1.pmd").arg(i), Logger(QStringLiteral("S%1").arg(i)));
        desk.Open(paths);
        desk.SelectAll();
        QApplication::processEvents();
        const QTableWidget* table = desk.ui->m_tableWidgetMultiStat;
        QCOMPARE(table->rowCount(), loggers);
        QCOMPARE(table->verticalScrollBar()->isVisible(), loggers > 1);
        QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 px of columns in a view of %2 px")
                                .arg(table->horizontalHeader()->length())
                                .arg(table->viewport()->width())));
    }

    void recoverModeReassess()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))) });
        desk.records()[0].m_connected = true;
        desk.Run("on_m_pushButtonRecoverModeReassess_clicked");
        QVERIFY(!desk.records().at(0).m_connected);
        QCOMPARE(desk.records().at(0).m_serial, QStringLiteral("A1"));
    }
};

QTEST_MAIN(TestGraphView)
#include "tst_graphview.moc"
