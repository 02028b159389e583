/*
 * Drives the main window through its slots, as menu and button clicks would, and checks the PDF,
 * CSV and other files that result. Each test builds its own Desk, a window with temporary folders
 * and a fake dialog service, then loads built data files or plugs in a simulated logger drive,
 * runs a slot and reads back the home folder, the status bar and the messages. The clock is set
 * before each test, so time stamps in file names are known beforehand. Addresses the program asks
 * to open are caught by a handler and kept in a list that is emptied before each test.
 */
#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "app/cmainapp.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "platform/curlopener.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/testenv.h"
#include "app/cuseradmin.h"

#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using Model = CDataFileBuilder::Model;

namespace {
// Thursday 5 March 2026, 14:07:09 local time (the tests run the clock in UTC).
const QDateTime Now(QDate(2026, 3, 5), QTime(14, 7, 9), QTimeZone::utc());
// The same moment as Now, written as date and time. The two must change together, or every
// expected name that carries the stamp is wrong.
const QString Stamp = QStringLiteral("_20260305_140709");

// Returns the builder and not the bytes, so a test can still change it, for instance by setting a
// description, before Build() is called.
CDataFileBuilder Logger(Model model, const QString& serial, const QList<double>& values = { 21.0, 21.5, 22.0, 22.5 },
                        const QString& deviceName = QString())
{
    CDataFileBuilder builder(model, deviceName);
    builder.SetSerial(serial);
    builder.SetValues(values);
    return builder;
}
} // namespace

class TestPdfReports : public QObject
{
    Q_OBJECT

    struct Desk
    {
        // The home folder sits one level below the temporary root, so a test can look beside it
        // for files that escaped. Its name can be chosen to try out blanks or a .pdf ending.
        explicit Desk(const QString& homeName = QStringLiteral("home"))
        {
            QDir(root.path()).mkpath(homeName);
            home = QDir(root.path()).filePath(homeName);
            settings().HomePath = home;
            ui = window.Form();
        }
        // These hand out references into the running application, so a test's changes take effect
        // at once and no settings file is involved.
        AppSettings& settings() { return window.App()->m_settings; }
        QList<LoggerEntry>& records() { return window.App()->m_loggers; }
        CMainApp* app() { return window.App(); }
        // The name may hold a subfolder: for x/a.pmd the folder x is made first. A plain name has
        // the path ".", which exists already.
        QString File(const QString& name, const CDataFileBuilder& builder)
        {
            QDir(files.path()).mkpath(QFileInfo(name).path());
            return TestEnv::WriteFile(files.filePath(name), builder.Build());
        }
        // Does by direct calls what the window needs after loading: the records are read, the
        // window is refreshed, and the tree's selection is then passed on to the application. The
        // refresh has to come before the selection is read.
        void Open(const QStringList& paths)
        {
            window.LoadFiles(paths);
            window.UpdateWindow();
            window.TreeSelectionChanged();
        }
        // Sets the selection in the application alone and leaves the tree widget as it is. Call it
        // after Open, which ends by handling the tree's own selection.
        void Select(const QList<int>& selection, int current)
        {
            app()->m_selection = selection;
            app()->m_currentIndex = current;
        }
        // Runs the slot and waits for the long work it may have started, as a user waits.
        void Run(const char* slot)
        {
            // The slot is looked up by name at run time, so a renamed slot fails here and not at
            // compile time. A failing QVERIFY leaves only this helper; the calling test goes on to
            // its own checks.
            QVERIFY(QMetaObject::invokeMethod(&window, slot));
            window.WaitForLongWork();
        }
        QString Home(const QString& relative) const { return QDir(home).filePath(relative); }
        QString Status() const { return window.statusBar()->currentMessage(); }
        // Every file below the home folder, relative to it.
        QStringList HomeFiles() const
        {
            QStringList found;
            QDirIterator it(home, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                found << QDir(home).relativeFilePath(it.next());
            // The order in which a folder lists its files is not fixed. Sorting lets the tests
            // compare whole lists and take the first or last entry.
            found.sort();
            return found;
        }

        // Members are built in this order and destroyed in reverse. The dialog service and the
        // folders come before the window, so they exist when it is made and are still there while
        // it is torn down.
        CFakeDialogService dialogs;
        QTemporaryDir root;
        QTemporaryDir files;
        QString home;
        MainWindow window;
        Ui_MainWindow* ui = nullptr;
    };

    // Filled by the handler set in initTestCase and shared by all the tests, which is why init()
    // empties it.
    QList<QUrl> m_opened;

private slots:
    void initTestCase()
    {
        // Returning true reports the address as opened, so no viewer starts during the tests. The
        // handler captures this object and has to be taken out again in cleanupTestCase.
        CUrlOpener::SetHandler([this](const QUrl& url) {
            m_opened << url;
            return true;
        });
    }
    void cleanupTestCase() { CUrlOpener::SetHandler(nullptr); }
    void init()
    {
        TestEnv::StartDeskTest(Now);
        m_opened.clear();
    }
    void cleanup() { CClock::Reset(); }

    // Bit 0x2 of pdfStatus asks for the saved report to be opened. A description of the form
    // folder|name decides where the report goes, unless a production folder is given, which wins
    // over it.
    void savePdfSingleLogger_data()
    {
        QTest::addColumn<bool>("productionFolder");
        QTest::addColumn<int>("pdfStatus");
        QTest::addColumn<QString>("description");
        QTest::newRow("data folder, opened") << false << 0x2 << "";
        QTest::newRow("data folder, not opened") << false << 0x0 << "";
        QTest::newRow("description rule") << false << 0x0 << "Truck 12|Load 5";
        QTest::newRow("production folder, no description rule") << true << 0x2 << "Truck 12|Load 5";
    }
    void savePdfSingleLogger()
    {
        QFETCH(bool, productionFolder);
        QFETCH(int, pdfStatus);
        QFETCH(QString, description);
        Desk desk;
        desk.settings().pdfstatus = quint16(pdfStatus);
        // With this setting "Truck 12|Load 5" becomes the file Load 5.pdf in the folder Truck 12,
        // without a time stamp. An empty description falls back to the serial number and the
        // stamp.
        desk.settings().subFolder = 0x18;
        CDataFileBuilder builder = Logger(Model::P1Lcd, QStringLiteral("A1234567"));
        builder.SetDescription(description);
        desk.Open({ desk.File(QStringLiteral("in.pmd"), builder) });

        QString expected;
        if (productionFolder) {
            // This folder is deleted at the end of the block, so the report has to be read inside
            // it. The checks after the block use the path only as text.
            QTemporaryDir production;
            expected = QDir(production.path()).filePath("A1234567" + Stamp + ".pdf");
            // Called directly and without waiting for long work: the report has to be on disk when
            // the call returns.
            desk.window.SavePdfFile(production.path());
            QVERIFY2(QFileInfo::exists(expected), qPrintable(desk.Status()));
            QVERIFY(desk.HomeFiles().isEmpty());
            QVERIFY(PdfProbe::Text(expected).contains(QLatin1String("A1234567")));
        } else {
            expected = description.isEmpty() ? desk.Home("A1234567" + Stamp + ".pdf") : desk.Home(QStringLiteral("Truck 12/Load 5.pdf"));
            desk.Run("on_m_actionSavePdfFile_triggered");
            QVERIFY2(QFileInfo::exists(expected), qPrintable(desk.Status()));
            const PdfProbe::Info info = PdfProbe::ReadInfo(expected);
            QVERIFY(info.ok);
            QCOMPARE(info.pages, 1);
            QVERIFY(PdfProbe::Text(expected).contains(QLatin1String("A1234567")));
        }
        QCOMPARE(desk.Status(), "Saved: " + expected);
        QVERIFY(desk.dialogs.messages.isEmpty());
        QCOMPARE(m_opened, (pdfStatus & 0x2) ? QList<QUrl> { QUrl::fromLocalFile(expected) } : QList<QUrl> {});
    }

    void savePdfTakesTheConfigurationTab()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("in.pmd"), Logger(Model::P1Lcd, QStringLiteral("A1234567"))) });
        // The text is typed into the field and never applied or saved, yet the report must show
        // it.
        desk.ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Cold room 4"));
        desk.Run("on_m_actionSavePdfFile_triggered");
        const QString path = desk.Home("A1234567" + Stamp + ".pdf");
        QVERIFY(PdfProbe::Text(path).contains(QLatin1String("Cold room 4")));
    }

    // The two records hold constant, clearly different readings, so a number in the text tells
    // which record it came from. With both selected and the second current, the report must hold
    // the second one's data alone.
    void singleReportShowsTheCurrentRecordsOwnData()
    {
        Desk desk;
        desk.settings().pdfstatus = 0x1; // with the data listing
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(Model::P1Ri, QStringLiteral("R0000001"), { 11.25, 11.25, 11.25 })),
                    desk.File(QStringLiteral("b.pmd"), Logger(Model::P1Ri, QStringLiteral("R0000002"), { 33.75, 33.75, 33.75 })) });
        desk.Select({ 0, 1 }, 1);
        desk.Run("on_m_actionSavePdfFile_triggered");
        const QString text = PdfProbe::Text(desk.Home("R0000002" + Stamp + ".pdf"));
        // Either form will do, since the listing may show 33.75 in full or rounded to one decimal.
        QVERIFY2(text.contains(QLatin1String("33.75")) || text.contains(QLatin1String("33.8")), qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("11.2")));
        QVERIFY(!text.contains(QLatin1String("R0000001")));
        // The window shows both selected records again.
        QCOMPARE(desk.app()->m_selection, (QList<int> { 0, 1 }));
    }

    // The rows put blanks and a .pdf ending where careless text handling would go wrong. Blanks
    // leave the file name but stay in the folder name, and a home folder called data.pdf must not
    // be mistaken for the report.
    void multiSelection_data()
    {
        QTest::addColumn<QString>("homeName");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("device name") << "home" << "p1LcdRi" << "p1LcdRi" + Stamp + ".pdf";
        QTest::newRow("blank in name and home") << "my home" << "p1 LcdRi" << "p1LcdRi" + Stamp + ".pdf";
        QTest::newRow("home named .pdf") << "data.pdf" << "p1LcdRi" << "p1LcdRi" + Stamp + ".pdf";
    }
    void multiSelection()
    {
        QFETCH(QString, homeName);
        QFETCH(QString, deviceName);
        QFETCH(QString, expected);
        Desk desk(homeName);
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(Model::P1LcdRi, QStringLiteral("B1"))),
                    desk.File(QStringLiteral("b.pmd"), Logger(Model::P1LcdRi, QStringLiteral("B2"))) });
        // Changed in the loaded record, which is also the current one chosen on the next line.
        desk.records()[1].m_deviceName = deviceName;
        desk.Select({ 0, 1 }, 1);
        desk.Run("on_m_actionSavePdfFile_triggered");

        const QString pdf = desk.Home(expected);
        // The suffix is replaced before the home folder is put in front, so a folder named
        // data.pdf keeps its name.
        const QString csv = desk.Home(QString(expected).replace(QLatin1String(".pdf"), QLatin1String(".csv")));
        QVERIFY(QFileInfo(desk.home).isDir());
        // Both outcomes are accepted, but nothing in between: report and CSV together without a
        // message, or neither of them and one message. The sorted list has .csv before .pdf.
        if (QFileInfo::exists(pdf)) {
            QCOMPARE(desk.HomeFiles(), (QStringList { QFileInfo(csv).fileName(), expected }));
            QVERIFY(desk.dialogs.messages.isEmpty());
        } else {
            // The report could not be written: the box names the report and why; no raw data.
            QCOMPARE(desk.dialogs.messages.size(), 1);
            QVERIFY(desk.dialogs.messages.first().text.contains(pdf));
            QVERIFY(desk.dialogs.messages.first().text.count(QLatin1Char('\n')) >= 1);
            QVERIFY(desk.HomeFiles().isEmpty());
        }
    }

    // The report and its raw data are written off the window's thread: an event posted once the
    // user has asked for them is handled while they are still being written, and Cancel then
    // leaves the files that were there as they were.
    void multiSelectionLeavesTheWindowFree()
    {
        Desk desk;
        desk.settings().pdfstatus = 0x01; // with the merged data pages
        QStringList paths;
        // Six records of 20000 readings make 120000 in all, enough work for it to be still running
        // when the queued event below is handled.
        for (int i = 0; i < 6; ++i)
            paths << desk.File(QStringLiteral("%1.pmd").arg(i),
                               Logger(Model::P1LcdRi, QStringLiteral("B%1").arg(i), QList<double>(20000, 21.5 + i)));
        desk.Open(paths);
        // The refresh that opening asks for has run (the test ran it above).
        desk.window.m_requestRefresh = false;
        // Cleared as well, so that no request for an automatic save is waiting when events are
        // processed below.
        desk.window.m_requestAutoSave = false;
        // Here the selection goes through the tree, unlike in Select(): the widget selects
        // everything and TreeSelectionChanged carries it into the application.
        desk.ui->m_treeWidgetLogger->selectAll();
        desk.window.TreeSelectionChanged();
        QCOMPARE(desk.app()->m_selection.size(), 6);
        const QString pdf = desk.Home("p1LcdRi" + Stamp + ".pdf");
        const QString csv = desk.Home("p1LcdRi" + Stamp + ".csv");
        // Files of the same names are put in place first. Cancelling must leave their content
        // alone, and the later full run must replace it.
        TestEnv::WriteFile(pdf, "old report");
        TestEnv::WriteFile(csv, "old data");

        // Run() is not used here because it waits for the work to end, which would leave nothing
        // to cancel.
        QVERIFY(QMetaObject::invokeMethod(&desk.window, "on_m_actionSavePdfFile_triggered"));
        bool handled = false;
        bool stillWriting = false;
        // A queued call waits for the event loop even within one thread. Without it the function
        // would run on the spot and show nothing about the window staying free.
        QMetaObject::invokeMethod(
            &desk.window,
            [&] {
                // Both flags are set before the first check. A QVERIFY that fails in here leaves
                // only this function, so the test itself looks at the flags afterwards.
                handled = true;
                stillWriting = desk.window.LongWorkRunning();
                QVERIFY(!desk.window.LongWorkCancelButton()->isHidden());
                desk.window.LongWorkCancelButton()->click();
            },
            Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QVERIFY(handled);
        QVERIFY(stillWriting);
        // Cancel is only a request, so the files are compared after the work has really ended.
        desk.window.WaitForLongWork();
        QVERIFY(!desk.window.LongWorkRunning());
        QVERIFY(desk.window.LongWorkCancelButton()->isHidden());
        QCOMPARE(PdfProbe::Raw(pdf), QByteArray("old report"));
        QCOMPARE(PdfProbe::Raw(csv), QByteArray("old data"));
        // The list must hold the two old files alone, so a half-written or temporary file left
        // behind would show up here.
        QCOMPARE(desk.HomeFiles(), (QStringList { QFileInfo(csv).fileName(), QFileInfo(pdf).fileName() }));
        QVERIFY2(desk.Status().startsWith(QLatin1String("Cancelled:")), qPrintable(desk.Status()));
        QVERIFY(desk.dialogs.messages.isEmpty());

        // Asked again and left to run, both files are replaced.
        QCOMPARE(desk.app()->m_selection.size(), 6);
        QCOMPARE(desk.app()->m_currentIndex, 5);
        // The same names come out again because the clock has not moved, so this run meets the old
        // files and has to replace them.
        desk.Run("on_m_actionSavePdfFile_triggered");
        QVERIFY2(desk.dialogs.messages.isEmpty(), qPrintable(desk.dialogs.messages.value(0).text));
        QCOMPARE(desk.Status(), "Saved: " + pdf);
        QVERIFY(PdfProbe::Raw(pdf).startsWith("%PDF"));
        QVERIFY(PdfProbe::Raw(csv).startsWith("File Created at: "));
    }

    // Nothing is written without a selection or for a p2 record, and the user reads why.
    void nothingForAnEmptySelectionOrAp2()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(Model::P1LcdRi, QStringLiteral("B1"))) });
        // The current index still points at a record, so this shows that a current record without
        // a selection is not enough for a report.
        desk.Select({}, 0);
        // This includes bit 0x2, which opens a finished report. The empty m_opened at the end
        // therefore means that there was nothing to open.
        desk.settings().pdfstatus = 0x3;
        desk.Run("on_m_actionSavePdfFile_triggered");
        // A p2 record: the current record is of a model without a report.
        desk.Select({ 0 }, 0);
        // The model code is changed in the loaded record, which spares the test a p2 data file.
        desk.records()[0].m_modelCode = 32;
        desk.Run("on_m_actionSavePdfFile_triggered");
        desk.records()[0].m_modelCode = 18;
        QVERIFY(desk.HomeFiles().isEmpty());
        QCOMPARE(desk.dialogs.MessageTexts(),
                 (QStringList { QStringLiteral("No record is selected: the report would show nothing."),
                                QStringLiteral("A p2 configuration holds no readings: it is not saved or exported as a data file.") }));
        QVERIFY(desk.Status().isEmpty());
        QVERIFY(m_opened.isEmpty());
    }

    // Each report goes beside its own data file and takes its name, with the last suffix replaced:
    // c.1.pmd becomes c.1.pdf. The failure is placed in the middle so that the test can see the
    // batch carry on to the third record.
    void exportBatchPdf()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("x/a.pmd"), Logger(Model::P1Lcd, QStringLiteral("A"))),
                    desk.File(QStringLiteral("y/b.pmd"), Logger(Model::P1Ri, QStringLiteral("B"))),
                    desk.File(QStringLiteral("z/c.1.pmd"), Logger(Model::Tuvo, QStringLiteral("C"))) });
        QDir files(desk.files.path());
        // The second record's folder can no longer take a file.
        QVERIFY(QDir(files.filePath(QStringLiteral("y"))).removeRecursively());
        // A plain file now has the folder's name, so y/b.pdf cannot be created. The record was
        // loaded before and is still in memory.
        TestEnv::WriteFile(files.filePath(QStringLiteral("y")), "not a folder");
        desk.Select({ 0, 1, 2 }, 2);
        desk.Run("on_m_actionExportBatchPdf_triggered");

        QVERIFY(PdfProbe::ReadInfo(files.filePath(QStringLiteral("x/a.pdf"))).ok);
        QVERIFY(PdfProbe::Text(files.filePath(QStringLiteral("x/a.pdf"))).contains(QLatin1String("A")));
        QVERIFY(PdfProbe::ReadInfo(files.filePath(QStringLiteral("z/c.1.pdf"))).ok);
        QCOMPARE(desk.dialogs.messages.size(), 1);
        QVERIFY(desk.dialogs.messages.first().text.contains(files.filePath(QStringLiteral("y/b.pdf"))));
        // The status bar names the last report that was saved, while the failed one is named in
        // the message.
        QCOMPARE(desk.Status(), "Saved: " + files.filePath(QStringLiteral("z/c.1.pdf")));
        QCOMPARE(desk.app()->m_selection, (QList<int> { 0, 1, 2 }));
        QVERIFY(desk.HomeFiles().isEmpty());
        QVERIFY(m_opened.isEmpty());
    }

    // The path queued in fileAnswers is what the fake file dialog returns. Its upper-case .PDF
    // must still select the PDF format, and the file keeps the name exactly as chosen.
    void saveAsPdfAndAutoSave()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("in.pmd"), Logger(Model::P1LcdRi, QStringLiteral("B1234567"))) });
        const QString chosen = desk.Home(QStringLiteral("copy.PDF"));
        desk.dialogs.fileAnswers << chosen;
        desk.Run("on_m_actionSave_As_triggered");
        QVERIFY(PdfProbe::ReadInfo(chosen).ok);
        QVERIFY(PdfProbe::Text(chosen).contains(QLatin1String("B1234567")));
        QCOMPARE(desk.Status(), "Saved: " + chosen);
    }

    // The first row writes one PDF without a time stamp and opens it. The second writes five
    // stamped files and opens none. They are listed in alphabetical order because HomeFiles()
    // sorts.
    void autoSavePdf_data()
    {
        QTest::addColumn<int>("automation");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("opened");
        QTest::newRow("PDF, opened") << 0x0050 << QStringList { "A1B2C3_0000.pdf" } << true;
        QTest::newRow("every copy") << 0x00BE
                                    << QStringList { "A1B2C3_0000" + Stamp + ".csv", "A1B2C3_0000" + Stamp + ".jpg",
                                                     "A1B2C3_0000" + Stamp + ".pdf", "A1B2C3_0000" + Stamp + ".pmd",
                                                     "A1B2C3_0000" + Stamp + ".txt" }
                                    << false;
    }
    void autoSavePdf()
    {
        QFETCH(int, automation);
        QFETCH(QStringList, expected);
        QFETCH(bool, opened);
        Desk desk;
        desk.settings().automtion = quint16(automation);
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        drive.SetDataFile(Logger(Model::P1Lcd, QStringLiteral("A1B2C3")).Build());
        // Timer1Sec finds the simulated drive and adds its record; the window's Timer then saves
        // it. The other way round there would be no record to save yet.
        desk.app()->Timer1Sec();
        QCOMPARE(desk.records().size(), 1);
        desk.window.Timer();

        QCOMPARE(desk.HomeFiles(), expected);
        // The result of the search is used without comparing it with the end, so each row must
        // list a name ending in .pdf.
        const QString pdf = desk.Home(*std::find_if(expected.begin(), expected.end(),
                                                     [](const QString& name) { return name.endsWith(QLatin1String(".pdf")); }));
        QVERIFY(PdfProbe::Text(pdf).contains(QLatin1String("A1B2C3")));
        QVERIFY(!desk.Status().startsWith(QLatin1String("Not saved")));
        // Written in the order data copy, TXT, CSV, PDF, JPG.
        QDateTime previous;
        // The other paths are derived from the PDF's by swapping the suffix. Copies the row does
        // not ask for are skipped, so the row with a PDF alone has nothing to compare. Equal times
        // pass, because files written in quick succession can carry the same one.
        for (const char* suffix : { ".pmd", ".txt", ".csv", ".pdf", ".jpg" }) {
            const QString path = QString(pdf).replace(QLatin1String(".pdf"), QLatin1String(suffix));
            if (!QFileInfo::exists(path))
                continue;
            const QDateTime written = QFileInfo(path).lastModified();
            QVERIFY(!previous.isValid() || previous <= written);
            previous = written;
        }
        // Bit 0x20 stands for the JPG copy: it is set in 0x00BE and not in 0x0050. Loading the
        // image shows that it is a readable picture and not merely a file.
        if (automation & 0x20)
            QVERIFY(!QImage(QString(pdf).replace(QLatin1String(".pdf"), QLatin1String(".jpg"))).isNull());
        QCOMPARE(m_opened, opened ? QList<QUrl> { QUrl::fromLocalFile(pdf) } : QList<QUrl> {});
    }

    // --- the debug page ----------------------------------------------------------------

    void debugShowAndSyncTime()
    {
        Desk desk;
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        drive.SetDataFile(Logger(Model::P1Lcd, QStringLiteral("A1")).Build());
        desk.app()->Timer1Sec();
        QCOMPARE(desk.records().size(), 1);
        desk.window.Timer();

        desk.Run("on_m_pushButtonDebugShow_clicked");
        QCOMPARE(desk.ui->m_listWidgetDebugInfo->count(), 1);
        QCOMPARE(desk.ui->m_listWidgetDebugInfo->item(0)->text(), QStringLiteral("loggerInternalStruct:760"));

        desk.Run("on_m_pushButtonDebugSyncTime_clicked");
        // The command carries the clock's fields as two-digit hexadecimal numbers: 0E 07 09 is
        // 14:07:09, and the closing 05 03 1A is day 5, month 3, year 26.
        QCOMPARE(drive.ReadFile(QStringLiteral("CMD.TXT")), QByteArray(".310E07090405031A\r\n"));
        // Still a single line: the command has replaced what the Show button listed before.
        QCOMPARE(desk.ui->m_listWidgetDebugInfo->count(), 1);
        QVERIFY(desk.ui->m_listWidgetDebugInfo->item(0)->text().startsWith(QLatin1String(".310E07090405031A")));
    }

    // The file has the name used on a logger but lies in an ordinary folder, with no drive
    // present. Both buttons must refuse with a message each and add nothing to that folder,
    // neither a command file nor a PDF.
    void debugWritesOnlyToAConnectedLogger()
    {
        Desk desk;
        const QString path = desk.File(QStringLiteral("LOGGER.PMD"), Logger(Model::P1Lcd, QStringLiteral("A1")));
        desk.Open({ path });
        // With a report already made, the save button cannot stop merely because there is nothing
        // to copy.
        TestEnv::WriteFile(desk.Home(QStringLiteral("abcd.pdf")), "%PDF-1.3 test");
        desk.Run("on_m_pushButtonDebugSyncTime_clicked");
        desk.Run("on_m_pushButtonDebugSavePDF_clicked");
        QCOMPARE(QDir(desk.files.path()).entryList(QDir::Files), QStringList { "LOGGER.PMD" });
        QCOMPARE(desk.dialogs.messages.size(), 2);
    }

    // The PDF takes the base name of the data file in the case found on the drive, followed by an
    // upper-case .PDF.
    void debugCreateAndSavePdf_data()
    {
        QTest::addColumn<QString>("dataFileName");
        QTest::addColumn<QString>("pdfName");
        QTest::newRow("firmware's name") << "LOGGER.PMD" << "LOGGER.PDF";
        // A drive mounted with lower-case short names.
        QTest::newRow("lower-case name") << "logger.pmd" << "logger.PDF";
    }
    void debugCreateAndSavePdf()
    {
        QFETCH(QString, dataFileName);
        QFETCH(QString, pdfName);
        Desk desk;
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        const QByteArray data = Logger(Model::P1Lcd, QStringLiteral("A1")).Build();
        drive.SetDataFile(data);
        desk.app()->Timer1Sec();
        QCOMPARE(desk.records().size(), 1);
        desk.window.Timer();
        // The record was loaded under the first name, so after the rename its path has to be
        // corrected by hand. Otherwise it would point to a file that is gone.
        if (dataFileName != drive.DataFileName()) {
            QVERIFY(QFile::rename(drive.DataFilePath(), drive.FilePath(dataFileName)));
            desk.records()[0].m_filePath = drive.FilePath(dataFileName);
        }

        // Nothing made yet: nothing copied, and the logger's clock is left alone.
        desk.Run("on_m_pushButtonDebugSavePDF_clicked");
        QVERIFY(desk.Status().startsWith(QLatin1String("Nothing was copied")));
        QVERIFY(!QFileInfo::exists(drive.FilePath(pdfName)));
        QVERIFY(!QFileInfo::exists(drive.FilePath(QStringLiteral("CMD.TXT"))));

        desk.Run("on_m_pushButtonDebugCreatePDF_clicked");
        const QString made = desk.Home(QStringLiteral("abcd.pdf"));
        QVERIFY2(PdfProbe::ReadInfo(made).ok, qPrintable(desk.Status()));
        QCOMPARE(m_opened, QList<QUrl> { QUrl::fromLocalFile(made) });

        // The copy must match the report byte for byte. This time the clock command is sent as
        // well, and the logger's data file must come through unchanged.
        desk.Run("on_m_pushButtonDebugSavePDF_clicked");
        QCOMPARE(TestEnv::ReadFile(drive.FilePath(pdfName)), TestEnv::ReadFile(made));
        QVERIFY(drive.ReadFile(QStringLiteral("CMD.TXT")).startsWith(".31"));
        QCOMPARE(TestEnv::ReadFile(drive.FilePath(dataFileName)), data);
    }

    // Covers the documents made from the serial and number fields, then those made for the loaded
    // loggers. Wherever a document may fail to be written, the test accepts that, provided the
    // status bar names it.
    void debugStatements()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(Model::P1LcdRi, QStringLiteral("S1"))),
                    desk.File(QStringLiteral("b.pmd"), Logger(Model::P1LcdRi, QStringLiteral("S2"))) });
        desk.ui->m_lineEditDebugStatementBatchName->setText(QStringLiteral("p1LcdRi"));
        desk.ui->m_lineEditDebugStatementBatchSerial->setText(QStringLiteral("AB12XY0007"));
        // A count of 0 gives no serials, so neither a file nor a status text may appear.
        desk.ui->m_lineEditDebugStatementBatchNumber->setText(QStringLiteral("0"));
        desk.Run("on_m_pushButtonDebugCreateStatementBatch_clicked");
        QVERIFY(desk.HomeFiles().isEmpty());
        QVERIFY(desk.Status().isEmpty());

        desk.ui->m_lineEditDebugStatementBatchNumber->setText(QStringLiteral("3"));
        desk.Run("on_m_pushButtonDebugCreateStatementBatch_clicked");
        // AB12XY0007 is cut to AB12 and 0007 and counted up three times. The document for the lot,
        // further down, uses the typed text in full.
        const QStringList serials { "AB120007", "AB120008", "AB120009" };
        for (const QString& serial : serials) {
            const QString path = desk.Home("PemtoStatementOfAccuracy_" + serial + ".pdf");
            QVERIFY2(QFileInfo::exists(path) || desk.Status().contains(serial), qPrintable(desk.Status()));
            if (QFileInfo::exists(path))
                QVERIFY(PdfProbe::Text(path).contains(serial));
        }

        desk.Run("on_m_pushButtonDebugCreateStatementForLot_clicked");
        const QString lot = desk.Home(QStringLiteral("PemtoStatementOfAccuracy_AB12XY0007.pdf"));
        // The lot's document lists the serials of the loaded loggers, S1 and S2, and not the one
        // typed into the field.
        QVERIFY(QFileInfo::exists(lot) ? PdfProbe::Text(lot).contains(QLatin1String("S1,S2")) : desk.Status().contains(lot));

        // Three loggers, three heat-treatment protocols in the current logger's data folder.
        desk.Open({ desk.File(QStringLiteral("c.pmd"), Logger(Model::P1LcdRi, QStringLiteral("S3"))) });
        desk.Run("on_m_pushButtonDebugCreateHeatReport_clicked");
        const QString last = desk.Home(QStringLiteral("PemtoVirusHeatTreatProtocolReport_S3.pdf"));
        QVERIFY(QFileInfo::exists(last) || desk.Status().contains(last));
        // The three protocols must share one outcome: if the last was written the other two exist
        // as well, and if not, neither does.
        for (const char* serial : { "S1", "S2" })
            QCOMPARE(QFileInfo::exists(desk.Home(QStringLiteral("PemtoVirusHeatTreatProtocolReport_%1.pdf").arg(QLatin1String(serial)))),
                     QFileInfo::exists(last));
    }

    void debugDocumentNamesStayInTheHomeFolder()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(Model::P1Lcd, QStringLiteral("A1"))) });
        // The typed text becomes part of a file name. Its slashes turn into underscores, while the
        // dots stay because they are not at the start of the name.
        desk.ui->m_lineEditDebugStatementBatchSerial->setText(QStringLiteral("../../x"));
        desk.Run("on_m_pushButtonDebugCreateStatementForLot_clicked");
        const QString expected = desk.Home(QStringLiteral("PemtoStatementOfAccuracy_.._.._x.pdf"));
        QVERIFY2(QFileInfo::exists(expected) || desk.Status().contains(expected), qPrintable(desk.Status()));
        // The root may hold the home folder and nothing else, so a file written one level too high
        // is caught.
        QCOMPARE(QDir(desk.root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList { "home" });
    }

    void debugSaveAllFiles()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(Model::P1Lcd, QStringLiteral("A1"))),
                    desk.File(QStringLiteral("b.pmd"), Logger(Model::P1Ri, QStringLiteral("B2"))) });
        desk.Run("on_m_pushButtonDebugSaveAllFiles_clicked");
        const QStringList saved = desk.HomeFiles();
        QCOMPARE(saved.size(), 2);
        // The names begin with each record's serial number, so in the sorted list A1 comes before
        // B2.
        QVERIFY(saved.first().startsWith(QLatin1String("A1_")));
        QVERIFY(saved.last().startsWith(QLatin1String("B2_")));
        QCOMPARE(desk.app()->m_currentIndex, 1);
    }

    void debugWritesNeedTheConfigureRight()
    {
        Desk desk;
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        drive.SetDataFile(Logger(Model::P1Lcd, QStringLiteral("A1")).Build());
        // The logger is loaded before the user changes, so the refusals below cannot come from a
        // missing record or drive.
        desk.app()->Timer1Sec();
        desk.window.Timer();
        QCOMPARE(desk.records().size(), 1);
        // A user who may only look at and export data.
        desk.settings().modeUAEnable = 1;
        CUserAdmin* users = desk.app()->m_userAdmin;
        users->m_enabled = true;
        UserEntry user;
        user.userName = QStringLiteral("viewer");
        user.password = QStringLiteral("stored");
        // The account is active but has no other right, so it can be made current and still may
        // not configure.
        user.flags = UserEntry::Active;
        users->m_users.append(user);
        // The new user was appended, so its index is the size of the list less one.
        QVERIFY(users->SetCurrentUser(int(users->m_users.size()) - 1));
        // Valid entries, which would otherwise give AB120001 and AB120002. An empty result must
        // then come from the missing right and not from empty fields.
        desk.ui->m_lineEditDebugStatementBatchNumber->setText(QStringLiteral("2"));
        desk.ui->m_lineEditDebugStatementBatchSerial->setText(QStringLiteral("AB120001"));
        for (const char* slot : { "on_m_pushButtonDebugSyncTime_clicked", "on_m_pushButtonDebugCreatePDF_clicked",
                                  "on_m_pushButtonDebugSavePDF_clicked", "on_m_pushButtonDebugCreateStatement_clicked",
                                  "on_m_pushButtonDebugCreateStatementBatch_clicked",
                                  "on_m_pushButtonDebugCreateStatementFromPmd_clicked",
                                  "on_m_pushButtonDebugCreateStatementForLot_clicked",
                                  "on_m_pushButtonDebugCreateHeatReport_clicked",
                                  "on_m_pushButtonDebugCreateQualityReport_clicked" })
            desk.Run(slot);
        QVERIFY(desk.HomeFiles().isEmpty());
        QVERIFY(drive.CommandHistory().isEmpty());
        // One message for each of the nine slots above; a slot added to that list raises this
        // number. The empty command history shows that no command reached the logger either.
        QCOMPARE(desk.dialogs.messages.size(), 9);
    }
};

// The window needs a full application object with widget support, which this macro creates before
// the tests run.
QTEST_MAIN(TestPdfReports)
#include "tst_pdfreports.moc"
