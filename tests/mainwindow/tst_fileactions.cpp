/*
 * Drives the window's file actions end to end and checks what they leave behind: opening,
 * dropping, saving, exporting, closing, the automatic save, and how user rights and the audit
 * trail bear on them. A test usually builds data files in memory, writes them to a temporary
 * folder, loads them through a Desk, invokes a slot by name, and then compares the files on disk,
 * the record list, the status bar and the recorded dialogs. Chooser answers have to be queued
 * before the slot that asks for them runs. The clock is set before each test, so names and
 * headings that carry the time can be compared literally. Functions whose names end in _data
 * supply the rows for the function of the same name.
 */
#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "app/cmainapp.h"
#include "base/codecs.h"
#include "settings/cfile.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "loggers/models/cp1lcd.h"
#include "mainwindow/widgets/mainwindow.h"
#include "app/cuseradmin.h"
#include "platform/cdriveprovider.h"
#include "presentation/reportexport.h"
#include "presentation/widgets/ctable.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/userlogindesk.h"
#include "tests/fixtures/windowlogin.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTabBar>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <functional>

#include <sys/stat.h>

using Model = CDataFileBuilder::Model;

namespace {
// The tests' fixed "now", in UTC. Month, day, minute of the hour and second include single digits,
// so the texts made from it also show zero padding: 2 March 2026, 14:05:09 becomes
// _20260302_140509 in file names and 02/03/26 14:05:09 in the text export that autoSave reads.
const QDateTime Now(QDate(2026, 3, 2), QTime(14, 5, 9), QTimeZone::utc());
// Has to agree with Now: changing one without the other breaks the tests that expect a stamped
// name.
const QString Stamp = QStringLiteral("_20260302_140509");

// Prepares a small data file with four readings; the caller may still change the returned builder
// before its bytes are built. Serial and trip decide the name of a saved copy, so Logger("A1")
// with the default trip is expected back as A1_0003.pmd.
CDataFileBuilder Logger(const QString& serial, quint16 trip = 3, const QString& description = QString(),
                        Model model = Model::P1Lcd)
{
    CDataFileBuilder builder(model);
    builder.SetSerial(serial);
    builder.SetDescription(description);
    builder.SetValues({ 21.0, 21.5, 22.0, 22.5 });
    // The trip goes in through the header view of this one model, so for the other models the trip
    // argument has no effect.
    if (model == Model::P1Lcd)
        builder.P1Lcd().SetCurrentTrip(trip);
    return builder;
}

// The window with its drop handler reachable, as the toolkit's drag manager reaches it.
class DropWindow : public MainWindow
{
public:
    // dropEvent is protected in the toolkit, so this forwards to it from inside the class. The
    // call is direct: when it returns the drop has been handled, and an event and mime data on the
    // caller's stack live long enough.
    void Drop(QDropEvent* event) { dropEvent(event); }
};

// Answers the Save As chooser after running something of the test's own first (the user
// working in the window while the dialog is open).
class ChooserDuringDialog : public CFakeDialogService
{
public:
    // Unset by default, which makes this class behave like its base. When set, it runs before the
    // answer is given, so whatever it changes in the window is already changed when the asking
    // slot gets its file name.
    std::function<void()> duringDialog;

protected:
    QString DoChooseSaveFile(const FileRequest& request) override
    {
        // Calling an empty std::function throws, hence the test first.
        if (duringDialog)
            duringDialog();
        return CFakeDialogService::DoChooseSaveFile(request);
    }
};
} // namespace

// QtTest runs the private slots as tests and calls init and cleanup around each data row, so rows
// do not share a Desk or a clock setting.
class TestFileActions : public QObject
{
    Q_OBJECT

    // The window of a test: a home folder of its own, a set clock.
    struct Desk
    {
        // The members are complete before this body runs, so the window already exists and the
        // temporary home has its path. The home path is set before a test can save, which keeps
        // the copies inside the temporary folder.
        Desk()
        {
            settings().HomePath = home.path();
            ui = window.Form();
        }
        // A reference to the live settings, so a test changes what the window's application object
        // reads, at whatever point of the test it likes.
        AppSettings& settings() { return window.App()->m_settings; }
        // The live list, not a copy. An entry reference taken from it must not be held across an
        // Open or a close, because adding or removing entries can move them.
        QList<LoggerEntry>& records() { return window.App()->m_loggers; }
        // A data file written into the files folder under name; its path.
        QString File(const QString& name, const CDataFileBuilder& builder)
        {
            // Input files go to the files folder and not to the home folder. What a test finds in
            // the home folder was therefore written by the window or by the test's own explicit
            // call.
            return TestEnv::WriteFile(files.filePath(name), builder.Build());
        }
        // Opens the files and lets the refresh run, as the deferred tick would.
        void Open(const QStringList& paths)
        {
            // Adds to the records already open: a second Open leaves the earlier ones in place,
            // and the new file is found after them. The refresh and the selection change are
            // called by hand in this order, so the editors, the table and the current record are
            // up to date on return without waiting for a timer.
            window.LoadFiles(paths);
            window.UpdateWindow();
            window.TreeSelectionChanged();
        }
        // Runs the slot and waits for the long work it may have started, as a user waits.
        void Run(const char* slot)
        {
            // Calls the slot directly on this thread; a misspelt slot name makes invokeMethod
            // return false and fails the test. QVERIFY returns from Run and not from the test that
            // called it, so after a failure here the caller still carries on with its next line.
            QVERIFY(QMetaObject::invokeMethod(&window, slot));
            window.WaitForLongWork();
        }
        // The relative path may contain folders, as in "Truck 12/Load 5.pmd"; nothing is created
        // on disk.
        QString Home(const QString& relative) const { return QDir(home.path()).filePath(relative); }
        // The temporary message shown at this moment, or an empty string when there is none. A
        // later message replaces it, so it has to be read right after the action.
        QString Status() const { return window.statusBar()->currentMessage(); }

        // The order of these members matters. They are built from top to bottom and destroyed from
        // bottom to top, so the window goes first while the temporary folders and the fake dialogs
        // still exist.
        ChooserDuringDialog dialogs;
        QTemporaryDir home;
        QTemporaryDir files;
        DropWindow window;
        // Borrowed from the window and not deleted here.
        Ui_MainWindow* ui = nullptr;
    };

private slots:
    void init()
    {
        // Runs before each row and comes before the Desk is built, so the window starts with the
        // clock already at Now.
        TestEnv::StartDeskTest(Now);
    }
    // Gives the clock back after each row, so a set time does not leak into the next test.
    void cleanup() { CClock::Reset(); }

    // Every save and export action on every kind of record: a record with readings is written
    // and "Saved:" said; with nothing open, or a p2 configuration (which holds no readings),
    // the user reads why nothing was written.
    void saveActionsOfEveryRecordKind_data()
    {
        // The rows are the product of six kinds and five actions, 30 in all. Each one expects
        // either a file with the given extension or the message in "why".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("why"); // empty: written
        const QString nothing = QStringLiteral("Nothing is open: there is no record to save or export.");
        const QString p2 = QStringLiteral("A p2 configuration holds no readings: it is not saved or exported as a data file.");
        const QList<QPair<const char*, const char*>> actions { { "on_m_actionSave_triggered", ".pmd" },
                                                               { "on_m_actionSave_As_triggered", ".pmd" },
                                                               { "on_m_actionSaveTextFile_triggered", ".txt" },
                                                               { "on_m_actionSaveExcelFile_triggered", ".csv" },
                                                               { "on_m_actionSavePdfFile_triggered", ".pdf" } };
        for (const char* kind : { "nothing open", "p1Lcd", "p1LcdRi", "p1Ri", "Tuvo", "p2" }) {
            for (const auto& [slot, extension] : actions) {
                // "why" depends on the kind alone: both kinds without readings give one message
                // for all five actions, and the four loggers leave it empty, which the test reads
                // as "a file is expected".
                const QString why = QLatin1String(kind) == QLatin1String("p2") ? p2
                    : QLatin1String(kind) == QLatin1String("nothing open")      ? nothing
                                                                                 : QString();
                // The C strings are stored as QString by the row operator, matching the column
                // types. The row name combines kind and slot, for example "p2,
                // on_m_actionSave_triggered", which keeps the names unique.
                QTest::addRow("%s, %s", kind, slot) << kind << slot << extension << why;
            }
        }
    }
    void saveActionsOfEveryRecordKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, slot);
        QFETCH(QString, extension);
        QFETCH(QString, why);
        Desk desk;
        // The kinds that are not in this map are the two special ones: "p2" is built from raw
        // fields below, and "nothing open" opens nothing at all.
        const QMap<QString, Model> models { { "p1Lcd", Model::P1Lcd }, { "p1LcdRi", Model::P1LcdRi },
                                            { "p1Ri", Model::P1Ri }, { "Tuvo", Model::Tuvo } };
        if (models.contains(kind)) {
            desk.Open({ desk.File(QStringLiteral("REC.PMD"), Logger(QStringLiteral("A1234567"), 3, QString(), models.value(kind))) });
        } else if (kind == QLatin1String("p2")) {
            // Starts from a raw block of the configuration's size and sets two fields, the marker
            // and the device code. That is enough for it to open as one record, which the count
            // below confirms.
            CDataFileBuilder p2(LoggerInternalStruct::kSize);
            p2.SetU16LE(LoggerInternalStruct::kMarker, LoggerInternalStruct::kMarkerValue);
            p2.SetU16LE(LoggerInternalStruct::kDeviceCode, LoggerInternalStruct::kModelCode);
            desk.Open({ TestEnv::WriteFile(desk.files.filePath(QStringLiteral("CONF.PMD")), p2.Build(LoggerInternalStruct::kSize)) });
        }
        // Makes sure the record really opened. Without this, a file that failed to load would look
        // like an action that rightly wrote nothing.
        QCOMPARE(desk.records().size(), kind == QLatin1String("nothing open") ? 0 : 1);
        // Queued whichever slot runs: a chooser that opens takes it, otherwise it stays unused.
        // The name of the result therefore differs between actions, and the file is searched for
        // by its extension.
        desk.dialogs.fileAnswers << desk.Home(QStringLiteral("chosen") + extension);
        desk.Run(qPrintable(slot));
        desk.window.WaitForLongWork();
        QStringList written;
        // The home folder starts empty, so a match at whatever depth was written by the action
        // under test.
        QDirIterator it(desk.home.path(), { QLatin1Char('*') + extension }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            written << it.next();
        // Success means no dialog, exactly one file, its full path in the status bar and a size
        // above zero. The message texts are put into the failure output, so a refusal explains
        // itself there.
        if (why.isEmpty()) {
            QVERIFY2(desk.dialogs.messages.isEmpty(), qPrintable(desk.dialogs.MessageTexts().join(QLatin1Char('\n'))));
            QCOMPARE(written.size(), 1);
            QCOMPARE(desk.Status(), QStringLiteral("Saved: ") + written.first());
            QVERIFY(QFileInfo(written.first()).size() > 0);
        } else {
            // Compares the whole list, so a second box, or a different reason, fails as well.
            QCOMPARE(desk.dialogs.MessageTexts(), QStringList { why });
            QVERIFY(written.isEmpty());
        }
    }

    void save_data()
    {
        // "automation" and "subFolder" are raw setting values; "expected" is a path relative to
        // the home folder.
        QTest::addColumn<quint16>("trip");
        QTest::addColumn<int>("automation");
        QTest::addColumn<int>("subFolder");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        // The default name is the serial, an underscore and the trip padded to four digits: 3
        // becomes 0003.
        QTest::newRow("default name") << quint16(3) << 0 << 0 << "" << "A1234567_0003.pmd";
        // Padding is a minimum width: the largest 16-bit trip keeps its five digits. The 0x80 bit
        // adds the time to the name.
        QTest::newRow("five-digit trip, time") << quint16(65535) << 0x80 << 0 << "" << "A1234567_65535" + Stamp + ".pmd";
        // With 24 (0x18) the description names the copy: the part before the bar is the folder,
        // the part after it is the file name.
        QTest::newRow("description rule") << quint16(3) << 0 << 24 << "Truck 12|Load 5" << "Truck 12/Load 5.pmd";
        // Without a bar there is no folder and name to take, so the default name is used although
        // the rule is switched on.
        QTest::newRow("description without bar") << quint16(3) << 0 << 24 << "Truck 12" << "A1234567_0003.pmd";
        // Slashes within a part become underscores and the leading dots are dropped: "../a" gives
        // "_a" and "../../b" gives "_.._b". The inner dots are then plain characters of a name and
        // no longer a step up to a parent folder.
        QTest::newRow("climbing description") << quint16(3) << 0 << 24 << "../a|../../b" << "_a/_.._b.pmd";
        // The bar is the one separator that makes a folder. A slash or colon inside a part turns
        // into an underscore, so "x/y|c:d" yields a single folder x_y.
        QTest::newRow("separators in description") << quint16(3) << 0 << 24 << "x/y|c:d" << "x_y/c_d.pmd";
    }
    void save()
    {
        QFETCH(quint16, trip);
        QFETCH(int, automation);
        QFETCH(int, subFolder);
        QFETCH(QString, description);
        QFETCH(QString, expected);
        Desk desk;
        // The columns are int because the rows use plain integer literals; the casts bring them to
        // the width of the settings fields, and the values in the rows fit.
        desk.settings().automtion = quint16(automation);
        desk.settings().subFolder = quint8(subFolder);
        // The opened file is called in.pmd in every row, so a serial and trip in the saved name
        // can only come from the record's contents.
        desk.Open({ desk.File(QStringLiteral("in.pmd"), Logger(QStringLiteral("A1234567"), trip, description)) });
        QCOMPARE(desk.records().size(), 1);

        desk.Run("on_m_actionSave_triggered");
        const QString path = desk.Home(expected);
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QCOMPARE(desk.Status(), "Saved: " + path);
        QVERIFY(desk.dialogs.messages.isEmpty());
        // Nothing is written outside the home folder, whatever the description holds.
        QDir root(desk.home.path());
        // One entry at the top level: either the copy itself, or the one folder that holds it. A
        // second file or a stray folder would raise the count.
        QCOMPARE(root.entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
    }

    // A save that fails in a folder that is there says why, not that the folder is missing.
    void saveFailureSaysWhy()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("in.pmd"), Logger(QStringLiteral("A1"))) });
        // Where the copy goes stands a folder of that name: the file cannot be written.
        const QString path = desk.Home(QStringLiteral("A1_0003.pmd"));
        // A folder cannot be opened for writing as a file, which gives a reliable failure without
        // touching permissions, and those would not stop a test run as root.
        QVERIFY(QDir().mkpath(path));

        desk.Run("on_m_actionSave_triggered");
        // The reason is taken from the system's own text for EISDIR, so the expectation follows
        // the platform's wording. The message names the full path and puts the reason on a line of
        // its own.
        QCOMPARE(desk.dialogs.MessageTexts(), QStringList { QStringLiteral("Not saved: ") + path + QLatin1Char('\n') + qt_error_string(EISDIR) });
    }

    // The file named on the command line is opened once the loggers already plugged in have been
    // read, so that it is the record shown when the start is over; a file that cannot be opened
    // is reported with the reason.
    void commandLineFile_data()
    {
        // Empty content means that no file is created; an empty "why" means that the file is
        // expected to open.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        const QByteArray good = Logger(QStringLiteral("F1")).Build();
        QTest::newRow("logger plugged in") << "asked.pmd" << good << "";
        QTest::newRow("no such file") << "missing.pmd" << QByteArray() << "It cannot be read: No such file or directory.";
        // The bytes are those of a good data file, so it is the name alone that gets it refused.
        QTest::newRow("not a data file") << "asked.txt" << good << "It is not a data file: its name does not end in .pmd.";
        // 300 bytes end inside the 512-byte header that other tests here compare, so not even the
        // header is whole.
        QTest::newRow("cut short") << "short.pmd" << good.left(300) << "Its contents are damaged or incomplete.";
        // 600 bytes are more than a header takes, so the refusal is about the contents and not
        // about the length.
        QTest::newRow("another program's file") << "other.pmd" << QByteArray(600, 'x')
                                                << "It is not the data file of a logger model that this program reads.";
    }
    void commandLineFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        Desk desk;
        CMainApp* app = desk.window.App();
        // Stops the periodic scan: from here on scans and ticks happen exactly where the test
        // calls them, which is what makes the order below checkable.
        app->m_timer1Sec->stop();
        const QString path = desk.files.filePath(name);
        // For the "no such file" row the path is left without a file.
        if (!content.isEmpty())
            TestEnv::WriteFile(path, content);
        // The simulated drive holds serial L1 and the named file F1, so the serial in the window
        // later tells which of the two is shown.
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        drive.SetDataFile(Logger(QStringLiteral("L1")).Build());

        // The request arrives before the first scan, and the tick after it must leave it waiting:
        // opening it now would let the plugged-in logger come later and take its place as the
        // record shown.
        desk.window.OpenFileFromArgument(path);
        desk.window.Timer();
        QVERIFY(desk.records().isEmpty());
        app->Timer1Sec(); // the logger plugged in before the start
        desk.window.Timer();
        // The logger from the drive is in, and the requested file is still held back although a
        // scan has run.
        QCOMPARE(desk.records().size(), 1);
        // A scan that finds nothing new ends the start and releases the waiting request.
        app->Timer1Sec(); // nothing new: the start is over
        // Two ticks, to show that the request is dealt with once: a second opening would give a
        // third record, and a second report would give another message.
        desk.window.Timer();
        desk.window.Timer();

        if (why.isEmpty()) {
            // The logger comes first and the file second, and the file is the current record, with
            // its serial in the configuration tab.
            QCOMPARE(desk.records().size(), 2);
            QCOMPARE(app->m_currentIndex, 1);
            QCOMPARE(desk.records().at(1).m_filePath, path);
            QCOMPARE(desk.ui->m_lineEditConfDeviceSerial->text(), QStringLiteral("F1"));
            QVERIFY(desk.dialogs.messages.isEmpty());
        } else {
            // A refused file leaves the logger's record in place and produces one message with the
            // path and the reason on separate lines.
            QCOMPARE(desk.records().size(), 1);
            QCOMPARE(desk.dialogs.MessageTexts(), QStringList { QStringLiteral("This file could not be opened:\n") + path + QLatin1Char('\n') + why });
        }
    }

    // Only regular files are opened, whichever way the user hands one over: a named pipe
    // (opening it would wait for a writer and hang the window), a folder or a device named like
    // a data file, and a file larger than any logger's, are refused with the reason before
    // anything opens them.
    void specialFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("why");
        // The kind also becomes the file name, with .pmd added, so the name passes as a data file
        // and the refusal has to come from what the path really is.
        const QList<QPair<QString, QString>> kinds = {
            { QStringLiteral("pipe"), QStringLiteral("It is a named pipe, not a file.") },
            { QStringLiteral("folder"), QStringLiteral("It is a folder, not a file.") },
            { QStringLiteral("device"), QStringLiteral("It is a device, not a file.") },
            { QStringLiteral("large"), QStringLiteral("It is too large to be a logger's data file (more than 8 MB).") },
        };
        // Four kinds by five ways, less the one combination skipped below, gives 19 rows. The last
        // branch of the test body handles "load template", so a new way added here needs a branch
        // of its own.
        for (const char* way : { "command line", "open", "drop", "load template", "calibration file" })
            for (const auto& [kind, why] : kinds)
                // A calibration file has no data file's size to keep to.
                if (kind != QLatin1String("large") || qstrcmp(way, "calibration file") != 0)
                    QTest::newRow(qPrintable(kind + QStringLiteral(", ") + QLatin1String(way))) << kind << QString::fromLatin1(way) << why;
    }
    void specialFilesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        QFETCH(QString, why);
        Desk desk;
        const QString path = desk.files.filePath(kind + QStringLiteral(".pmd"));
        // The device is a symbolic link to /dev/zero, so its kind shows only once the link is
        // followed, and reading it would not come to an end. The large file begins with a valid
        // data file and adds 9 MB of filler, which takes it over the 8 MB limit while its
        // beginning stays good.
        if (kind == QLatin1String("pipe"))
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            TestEnv::WriteFile(path, Logger(QStringLiteral("S9")).Build() + QByteArray(9 * 1024 * 1024, '\xFF'));

        // The text for four of the ways; the template branch replaces it with its own wording.
        QString expected = QStringLiteral("This file could not be opened:\n") + path + QLatin1Char('\n') + why;
        if (way == QLatin1String("command line")) {
            // Marks the start as over, so one tick is enough to take up the request without going
            // through the scans that commandLineFile exercises.
            desk.window.App()->m_startupScanDone = true;
            desk.window.OpenFileFromArgument(path);
            desk.window.Timer();
        } else if (way == QLatin1String("open")) {
            desk.dialogs.fileAnswers << path;
            desk.Run("on_m_actionOpen_triggered");
        } else if (way == QLatin1String("drop")) {
            // The event keeps a pointer to this object and does not own it, so it has to outlive
            // the Drop call.
            QMimeData data;
            data.setUrls({ QUrl::fromLocalFile(path) });
            QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            desk.window.Drop(&event);
        } else if (way == QLatin1String("calibration file")) {
            desk.dialogs.fileAnswers << path;
            desk.Run("on_m_pushButtonCalOpen_clicked");
            // The name of a refused file must not stay in the settings as if the calibration had
            // been loaded.
            QVERIFY(desk.settings().calibrationData.calFileName.isEmpty());
        } else {
            // A template is applied to an open record, so one is opened first. Its serial, S1,
            // differs from the S9 in the large file, so a template that was applied would show.
            desk.Open({ desk.File(QStringLiteral("logger.pmd"), Logger(QStringLiteral("S1"))) });
            QCOMPARE(desk.records().size(), 1);
            desk.dialogs.fileAnswers << path;
            desk.Run("on_m_actionLoadTemplate_triggered");
            expected = QStringLiteral("The template could not be read: ") + path + QLatin1Char('\n') + why;
            QCOMPARE(desk.records().at(0).m_serial, QStringLiteral("S1"));
        }
        QCOMPARE(desk.dialogs.MessageTexts(), QStringList({ expected }));
        // Only the template way had a record to begin with, and no way may add one.
        QCOMPARE(desk.records().size(), way == QLatin1String("load template") ? 1 : 0);
    }

    // The round trip: open, save, open the copy, and compare readings, times and header of the two
    // records.
    void saveThenOpenGivesTheSameSamples()
    {
        Desk desk;
        CDataFileBuilder builder = Logger(QStringLiteral("A1"));
        builder.SetPassword(QStringLiteral("secret"));
        desk.Open({ desk.File(QStringLiteral("in.pmd"), builder) });
        // Taken before the save, so a save that altered the record in memory would be noticed and
        // not compared with itself.
        const QByteArray opened = desk.records().at(0).ModelAs<Cp1Lcd>()->Pemto.ToByteArray();
        desk.Run("on_m_actionSave_triggered");
        // The copy is added behind the original: index 0 is the file first opened, index 1 the one
        // just saved.
        desk.Open({ desk.Home(QStringLiteral("A1_0003.pmd")) });
        QCOMPARE(desk.records().size(), 2);
        QCOMPARE(desk.records().at(1).m_values, desk.records().at(0).m_values);
        QCOMPARE(desk.records().at(1).m_times, desk.records().at(0).m_times);
        // Two empty lists would also compare equal; this makes sure that readings were there.
        QVERIFY(!desk.records().at(1).m_values.value(0).isEmpty());
        // The header too, the logger's password with it.
        QCOMPARE(desk.records().at(1).ModelAs<Cp1Lcd>()->Pemto.ToByteArray().toHex(' '), opened.toHex(' '));
        QCOMPARE(desk.records().at(1).m_password, QStringLiteral("secret"));
    }

    // Every copy of one opened file carries the header the file holds: the automatic save, Save,
    // Save As and Save after a PDF report, although the tab holds no password for a file and
    // shows alarm levels to one decimal.
    void savedCopiesKeepTheHeader()
    {
        Desk desk;
        CDataFileBuilder builder = Logger(QStringLiteral("A1"));
        builder.SetPassword(QStringLiteral("secret"));
        // The alarm levels are in hundredths of a degree. They have to be set before the builder's
        // bytes are written to in.pmd further down.
        const auto channel = builder.P1Lcd().Channel();
        channel.SetAlarm(ChannelConfigBlock::HH, 3230); // 32.30 degrees, shown as 32.3
        channel.SetAlarm(ChannelConfigBlock::L, 820);   // 8.20 degrees
        desk.Open({ desk.File(QStringLiteral("in.pmd"), builder) });
        const QByteArray opened = desk.records().at(0).ModelAs<Cp1Lcd>()->Pemto.ToByteArray();

        // 0x0002 asks for the data copy and 0x0080 puts the time in its name, giving
        // A1_0003_20260302_140509.pmd.
        desk.settings().automtion = 0x0082; // the data copy, named with the time
        desk.window.App()->AutoSave();
        // Cleared before Save, which would otherwise put the time into its own name as well and
        // land on the automatic copy.
        desk.settings().automtion = 0;
        desk.Run("on_m_actionSave_triggered");
        desk.dialogs.fileAnswers << desk.Home(QStringLiteral("as.pmd"));
        desk.Run("on_m_actionSave_As_triggered");
        desk.Run("on_m_actionSavePdfFile_triggered");
        QVERIFY(QFileInfo::exists(desk.Home("A1" + Stamp + ".pdf")));
        // Save has already written this name once. Removing it makes sure the file compared below
        // is the one written after the PDF report.
        QFile::remove(desk.Home(QStringLiteral("A1_0003.pmd")));
        desk.Run("on_m_actionSave_triggered");
        QVERIFY(desk.dialogs.messages.isEmpty());

        // The automatic copy, the Save As copy and the Save after the report, in that order. The
        // whole 512-byte header is compared first; the password and an alarm level are then read
        // back as values too.
        for (const QString& name : { "A1_0003" + Stamp + ".pmd", QStringLiteral("as.pmd"), QStringLiteral("A1_0003.pmd") }) {
            const QByteArray header = TestEnv::ReadFile(desk.Home(name)).left(512);
            QVERIFY2(header == opened, qPrintable(name));
            P1LcdConfigBlock saved {};
            saved.FromByteArray(header);
            // The header stores the password scrambled, so it is decoded before the comparison.
            QCOMPARE(Codecs::UnscramblePassword(saved.PasswordBytes()), QStringLiteral("secret"));
            QCOMPARE(saved.Channel().Alarm(ChannelConfigBlock::L), qint16(820));
        }
    }

    // A record whose calibration dates and configured start and stop are not set shows none of
    // the record shown before it, and its saved copy keeps them unset.
    void anotherRecordsDatesStayOut()
    {
        Desk desk;
        const QDateTime start(QDate(2026, 3, 2), QTime(8, 15));
        const QDateTime stop(QDate(2026, 3, 9), QTime(17, 45));
        // The first record has all four dates set. The second keeps the builder's defaults, so
        // whatever of the first turns up in it was carried over by the window.
        CDataFileBuilder dated = Logger(QStringLiteral("A1"));
        dated.P1Lcd().SetCalDate(QDate(2025, 6, 1));
        dated.P1Lcd().SetCalDue(QDate(2026, 6, 1));
        dated.P1Lcd().SetStartTime(CBcdDateTime::DateTime2Bcd(start));
        dated.P1Lcd().SetStopTime(CBcdDateTime::DateTime2Bcd(stop));
        CDataFileBuilder unset = Logger(QStringLiteral("B2"));
        desk.Open({ desk.File(QStringLiteral("a.pmd"), dated) });
        QCOMPARE(desk.ui->m_dateEditConfCalDate->date(), QDate(2025, 6, 1));
        // The editors hold the fields of the logger's clock.
        const auto fields = [](const QDateTimeEdit* edit) { return QDateTime(edit->date(), edit->time()); };
        // The helper rebuilds the value from date and time alone, without the editor's time zone
        // setting; otherwise the same wall-clock time could compare as different.
        QCOMPARE(fields(desk.ui->m_dateTimeEditConfStartTime), start);
        desk.Open({ desk.File(QStringLiteral("b.pmd"), unset) });
        QCOMPARE(desk.window.App()->m_currentIndex, 1);

        // Checks for "not the first record's value" and leaves open what an editor displays for an
        // unset date.
        QVERIFY(desk.ui->m_dateEditConfCalDate->date() != QDate(2025, 6, 1));
        QVERIFY(desk.ui->m_dateEditConfCalDue->date() != QDate(2026, 6, 1));
        QVERIFY(fields(desk.ui->m_dateTimeEditConfStartTime) != start);
        QVERIFY(fields(desk.ui->m_dateTimeEditConfStopTime) != stop);
        desk.Run("on_m_actionSave_triggered");
        // The saved bytes are compared with what the builder produced for the second record: 3
        // bytes for each calibration date and 8 for each of the two times. Hex makes a mismatch
        // readable in the output.
        const QByteArray header = TestEnv::ReadFile(desk.Home(QStringLiteral("B2_0003.pmd"))).left(512);
        const QByteArray before = unset.Build().left(512);
        for (const int at : { P1LcdConfigBlock::kCalDate, P1LcdConfigBlock::kCalDue })
            QCOMPARE(header.mid(at, 3).toHex(), before.mid(at, 3).toHex());
        for (const int at : { P1LcdConfigBlock::kStartTime, P1LcdConfigBlock::kStopTime })
            QCOMPARE(header.mid(at, 8).toHex(), before.mid(at, 8).toHex());

        // An edit by the user is stored.
        desk.ui->m_dateEditConfCalDue->setDate(QDate(2027, 1, 31));
        // Writes the same file again. The edited due date must be stored, while the calibration
        // date that was not touched still reads back as a null date.
        desk.Run("on_m_actionSave_triggered");
        P1LcdConfigBlock saved {};
        saved.FromByteArray(TestEnv::ReadFile(desk.Home(QStringLiteral("B2_0003.pmd"))).left(512));
        QCOMPARE(saved.CalDue(), QDate(2027, 1, 31));
        QCOMPARE(saved.CalDate(), QDate());
    }

    // Hands over seven paths at once and expects three records: a path that cannot be used is
    // passed over and does not stop the ones after it.
    void open()
    {
        Desk desk;
        const CDataFileBuilder logger = Logger(QStringLiteral("S1"));
        // The ending is matched without regard to case, so .PMD opens; the next file ends in .bak
        // and does not, although .pmd occurs in its name.
        const QString upper = desk.File(QStringLiteral("TRUCK.PMD"), logger);
        const QString backup = desk.File(QStringLiteral("truck.pmd.bak"), logger);
        // On this platform a backslash is an ordinary character in a file name. The name must be
        // taken as it stands and not split into folders.
        const QString backslashes = desk.File(QStringLiteral("C:\\data\\truck.pmd"), logger);
        // A 200-byte file that has 17 in its second byte, the same number the opened records
        // report as their model code. It must not become a record all the same.
        CDataFileBuilder plain(200);
        plain.SetU8(0, 0x01);
        plain.SetU8(1, 17);
        plain.SetText(4, 16, "p1");
        const QString p1 = TestEnv::WriteFile(desk.files.filePath(QStringLiteral("plain.pmd")), plain.Build(200));
        // Two bytes, far short of a header, for the shortest input.
        const QString corrupt = TestEnv::WriteFile(desk.files.filePath(QStringLiteral("bad.pmd")), QByteArray("\xAA\x11", 2));

        // The same path stands first and last: opening a file again gives another record and does
        // not bring the earlier one forward.
        desk.Open({ upper, backup, QString(), backslashes, p1, corrupt, upper });
        QCOMPARE(desk.records().size(), 3);
        QCOMPARE(desk.records().at(0).m_filePath, upper);
        QCOMPARE(desk.records().at(1).m_filePath, backslashes);
        QCOMPARE(desk.records().at(2).m_filePath, upper);
        // The last file that opened is the current one.
        QCOMPARE(desk.window.App()->m_currentIndex, 2);
        for (const LoggerEntry& record : desk.records()) {
            QVERIFY(!record.m_connected);
            QCOMPARE(record.m_modelCode, quint16(17));
            QVERIFY(record.ModelAs<Cp1Lcd>());
        }
        // Even two records of one path have separate model objects, so a change to one does not
        // reach the other.
        QVERIFY(desk.records().at(0).ModelAs<Cp1Lcd>() != desk.records().at(2).ModelAs<Cp1Lcd>());
        // A file that did not load leaves no model object behind.
        QCOMPARE(desk.window.App()->findChildren<Cp1Lcd*>().size(), 3);
    }

    void openDialogStartsInTheDataFolder()
    {
        Desk desk;
        const QString path = desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("S1")));
        desk.dialogs.fileAnswers << path;
        desk.Run("on_m_actionOpen_triggered");
        QCOMPARE(desk.records().size(), 1);
        // value(0) gives a default request when no chooser was opened, so the comparison fails
        // cleanly instead of reading past the end of the list.
        QCOMPARE(desk.dialogs.fileRequests.value(0).directory, desk.home.path());
        QCOMPARE(desk.dialogs.fileRequests.value(0).filter, QStringLiteral("*.pmd"));
    }

    // The last row shows that dropping obeys the Open action: with it disabled, files that would
    // otherwise open are ignored.
    void drop_data()
    {
        QTest::addColumn<bool>("webLink");
        QTest::addColumn<bool>("openEnabled");
        QTest::addColumn<int>("records");
        QTest::newRow("three files") << false << true << 3;
        QTest::newRow("web link") << true << true << 0;
        QTest::newRow("Open disabled") << false << false << 0;
    }
    void drop()
    {
        QFETCH(bool, webLink);
        QFETCH(bool, openEnabled);
        QFETCH(int, records);
        Desk desk;
        QList<QUrl> urls;
        if (webLink) {
            urls << QUrl(QStringLiteral("https://example.invalid/a.pmd"));
        } else {
            // The file name doubles as the serial, which makes the three records distinct.
            for (const char* name : { "a.pmd", "b.pmd", "c.pmd" })
                urls << QUrl::fromLocalFile(desk.File(QLatin1String(name), Logger(QLatin1String(name))));
        }
        // The drop follows directly, so the state set here is the one it meets.
        desk.ui->m_actionOpen->setEnabled(openEnabled);
        QMimeData data;
        data.setUrls(urls);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        desk.window.Drop(&event);
        QCOMPARE(desk.records().size(), records);
        if (records > 0) {
            // Dropped files keep the order of the URL list, and the last one becomes the current
            // record.
            QCOMPARE(desk.window.App()->m_currentIndex, records - 1);
            QCOMPARE(desk.records().last().m_filePath, urls.last().toLocalFile());
        }
    }

    void closeCurrentAndAll()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A"))),
                    desk.File(QStringLiteral("b.pmd"), Logger(QStringLiteral("B"))),
                    desk.File(QStringLiteral("c.pmd"), Logger(QStringLiteral("C"))) });
        CMainApp* app = desk.window.App();
        // Opening left the last record current. Choosing the first makes the close remove an entry
        // with others behind it, which then have to move up.
        app->m_currentIndex = 0;
        // A QPointer turns null when its object is destroyed, so it can show later that closing
        // freed the model and did not just drop the list entry.
        const QPointer<Cp1Lcd> closed = desk.records().at(0).ModelAs<Cp1Lcd>();
        desk.Run("on_m_actionCloseCurrentFile_triggered");
        QCOMPARE(desk.records().size(), 2);
        // B moves from index 1 to 0, so the index stays 0 while the record behind it changes.
        QCOMPARE(desk.records().at(0).m_serial, QStringLiteral("B"));
        QCOMPARE(app->m_currentIndex, 0);
        QCOMPARE(app->m_selection, QList<int> { 0 });
        QVERIFY(closed.isNull());
        // The table shows the new selection.
        QVERIFY(desk.ui->m_tableWidgetTable->rowCount() > 0);

        // After the first close, index 1 is record C.
        const QPointer<Cp1Lcd> last = desk.records().at(1).ModelAs<Cp1Lcd>();
        desk.Run("on_m_actionCloseAllFiles_triggered");
        QVERIFY(desk.records().isEmpty());
        // -1 stands for "no current record" once the list is empty.
        QCOMPARE(app->m_currentIndex, -1);
        QVERIFY(app->m_selection.isEmpty());
        QVERIFY(last.isNull());
        QCOMPARE(desk.ui->m_tableWidgetTable->rowCount(), 0);
        // Closing again with nothing open has to be harmless, and the table has no columns left
        // either.
        desk.Run("on_m_actionCloseAllFiles_triggered");
        QCOMPARE(desk.ui->m_tableWidgetTable->columnCount(), 0);
    }

    // "written" says whether the chosen file exists afterwards, "pathTaken" whether the record
    // from then on points to it. A text file is an export, so the record keeps its original path.
    void saveAs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("pathTaken");
        QTest::newRow("upper-case .PMD") << "copy.PMD" << true << true;
        QTest::newRow("text") << "copy.txt" << true << false;
        QTest::newRow("unknown ending") << "copy.doc" << false << false;
        // "blocker" is a regular file, so a path beneath it cannot be created.
        QTest::newRow("write fails") << "blocker/copy.pmd" << false << false;
    }
    void saveAs()
    {
        QFETCH(QString, name);
        QFETCH(bool, written);
        QFETCH(bool, pathTaken);
        Desk desk;
        const QString original = desk.File(QStringLiteral("in.pmd"), Logger(QStringLiteral("A1234567")));
        desk.Open({ original });
        TestEnv::WriteFile(desk.Home(QStringLiteral("blocker")), "not a folder");
        const QString chosen = desk.Home(name);
        desk.dialogs.fileAnswers << chosen;
        desk.Run("on_m_actionSave_As_triggered");

        QCOMPARE(desk.dialogs.fileRequests.size(), 1);
        // The chooser's starting path includes a suggested name, which carries the time although
        // the automation setting does not ask for it.
        QCOMPARE(desk.dialogs.fileRequests.first().directory, desk.Home("A1234567" + Stamp + ".pmd"));
        QCOMPARE(QFileInfo::exists(chosen), written);
        // After a failed or text-only save the record still points to the file it was opened from.
        QCOMPARE(desk.records().first().m_filePath, pathTaken ? chosen : original);
        if (written) {
            QCOMPARE(desk.Status(), "Saved: " + chosen);
            QVERIFY(desk.dialogs.messages.isEmpty());
        } else {
            // A failure gives one message, and the status bar must not claim a save.
            QCOMPARE(desk.dialogs.messages.size(), 1);
            QVERIFY(!desk.Status().startsWith(QLatin1String("Saved:")));
        }
    }

    // While the chooser is open, the record is closed and another takes its index. Writing by
    // index alone would put B2's data into the copy the user asked for from A1; the expected
    // result is no file and one message.
    void saveAsForARecordClosedDuringTheDialog()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("in.pmd"), Logger(QStringLiteral("A1"))) });
        desk.dialogs.fileAnswers << desk.Home(QStringLiteral("copy.pmd"));
        // Runs inside the Save As slot, so both calls to Run are nested. The file answer queued
        // above is still waiting, because neither closing nor loading by path asks for one.
        desk.dialogs.duringDialog = [&] {
            desk.Run("on_m_actionCloseCurrentFile_triggered");
            desk.Open({ desk.File(QStringLiteral("other.pmd"), Logger(QStringLiteral("B2"))) });
        };
        desk.Run("on_m_actionSave_As_triggered");
        QVERIFY(!QFileInfo::exists(desk.Home(QStringLiteral("copy.pmd"))));
        QCOMPARE(desk.records().first().m_serial, QStringLiteral("B2"));
        QCOMPARE(desk.dialogs.messages.size(), 1);
    }

    // A batch text export writes each file beside the record's own data file, with the ending
    // changed. One that fails must not stop those after it.
    void exportBatchText()
    {
        Desk desk;
        QDir files(desk.files.path());
        for (const char* folder : { "x", "y", "z" })
            files.mkpath(QLatin1String(folder));
        desk.Open({ desk.File(QStringLiteral("x/a.pmd"), Logger(QStringLiteral("A"))),
                    desk.File(QStringLiteral("y/b.pmd"), Logger(QStringLiteral("B"))),
                    desk.File(QStringLiteral("z/c.pmd"), Logger(QStringLiteral("C"))) });
        // The second record's folder can no longer take a file.
        QVERIFY(QDir(files.filePath(QStringLiteral("y"))).removeRecursively());
        // The folder had to be removed first, since a file and a folder cannot share a name. With
        // a file in its place, y/b.txt cannot be created, while the record itself is already
        // loaded.
        TestEnv::WriteFile(files.filePath(QStringLiteral("y")), "not a folder");
        CMainApp* app = desk.window.App();
        app->m_selection = { 0, 1, 2 };
        desk.Run("on_m_actionExportBatchText_triggered");

        // The first and third files exist, so the batch went past the failure, and the single
        // message names the file that could not be written.
        QVERIFY(QFileInfo::exists(files.filePath(QStringLiteral("x/a.txt"))));
        QVERIFY(QFileInfo::exists(files.filePath(QStringLiteral("z/c.txt"))));
        QCOMPARE(desk.dialogs.messages.size(), 1);
        QVERIFY(desk.dialogs.messages.first().text.contains(files.filePath(QStringLiteral("y/b.txt"))));
        QCOMPARE(app->m_selection, (QList<int> { 0, 1, 2 }));
        // The last file must hold readings and not the empty-table notice.
        QVERIFY(!TestEnv::ReadFile(files.filePath(QStringLiteral("z/c.txt"))).contains("No data..."));
    }

    // Each batch file holds what the window's table of that record alone exports, for every
    // model and section set, whichever CSV separator and decimal mark are chosen.
    void batchFilesHoldWhatTheTableOfEachRecordExports_data()
    {
        // "dataStatus" is a set of bits choosing the sections. The row names give 0x04 for the
        // summary and 0x08 for the data, and 0x0A, "alarms and data", adds 0x02 for the alarms;
        // 0x0F turns on all four bits.
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("dataStatus");
        QTest::addColumn<int>("sepIndex");
        QTest::addColumn<int>("decIndex");
        QTest::newRow("text, every section") << ".txt" << 0x0F << 0 << 0;
        QTest::newRow("text, alarms and data") << ".txt" << 0x0A << 0 << 0;
        QTest::newRow("csv, summary only") << ".csv" << 0x04 << 1 << 1;
        QTest::newRow("csv, data only") << ".csv" << 0x08 << 2 << 0;
    }
    void batchFilesHoldWhatTheTableOfEachRecordExports()
    {
        QFETCH(QString, extension);
        QFETCH(int, dataStatus);
        QFETCH(int, sepIndex);
        QFETCH(int, decIndex);
        Desk desk;
        desk.settings().dataStatus = quint16(dataStatus);
        desk.settings().csvSepIndex = sepIndex;
        desk.settings().csvDecIndex = decIndex;
        // One record of each of the four models. The readings have fractions, and one is negative,
        // so the chosen decimal mark shows in the CSV files.
        CDataFileBuilder humid(Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
        humid.SetSerial(QStringLiteral("H1")).SetValues({ 21.25, 45.5, 21.5, 46.0, -3.75, 47.25 });
        CDataFileBuilder box(Model::Tuvo);
        box.SetSerial(QStringLiteral("T1")).SetValues({ 4.5, 5.25, 4.75, 5.5 });
        CDataFileBuilder ri(Model::P1Ri, QStringLiteral("p1RiH"));
        ri.SetSerial(QStringLiteral("R1")).SetValues({ 30.5, 60.25, 31.0, 61.0 });
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"))), desk.File(QStringLiteral("b.pmd"), humid),
                    desk.File(QStringLiteral("c.pmd"), box), desk.File(QStringLiteral("d.pmd"), ri) });
        CMainApp* app = desk.window.App();
        QCOMPARE(app->m_loggers.size(), 4);
        app->m_selection = { 0, 1, 2, 3 };
        app->m_currentIndex = 0;
        // The extension decides which batch slot runs; both work on the same selection of four.
        desk.Run(extension == QLatin1String(".txt") ? "on_m_actionExportBatchText_triggered"
                                                    : "on_m_actionExportBatchExcel_triggered");
        QVERIFY2(desk.dialogs.messages.isEmpty(), qPrintable(desk.dialogs.messages.value(0).text));
        // The batch goes through the records one by one, yet the user's selection must come out
        // unchanged.
        QCOMPARE(app->m_selection, (QList<int> { 0, 1, 2, 3 }));

        // The table of each record alone, filled in the window, exported as the batch once did.
        for (int i = 0; i < 4; ++i) {
            // Files were opened as a.pmd to d.pmd in this order, so index 2 belongs to c.txt or
            // c.csv.
            const QString batch = desk.files.filePath(QStringLiteral("%1%2").arg(QChar(u'a' + i)).arg(extension));
            app->m_selection = { i };
            // Reuses the window's own table. The summary entries are cleared on each pass, so
            // those of the record before do not reach this one's export; the table is then
            // prepared before it is filled.
            CTable& table = *desk.window.m_table;
            table.m_summaryEntries.clear();
            table.PrepareTable(desk.ui->m_tableWidgetTable, app->m_selection);
            table.FillTable(desk.ui->m_tableWidgetTable, app->m_selection);
            const QString expected = desk.Home(QStringLiteral("expected%1").arg(extension));
            // Uses the separator and decimal indexes that the batch took from the settings, so
            // differences can only come from the table's contents.
            QVERIFY(ReportExport::ExportText(expected, app->m_selection, table.m_series, table.m_dataRows,
                                             table.m_summaryEntries, sepIndex, decIndex));
            QCOMPARE(TestEnv::ReadFile(batch), TestEnv::ReadFile(expected));
        }
    }

    // Two hundred files exported in a batch: the window goes on answering while they are
    // written (a timer probe ticking every 5 ms sees its longest stall), the progress bar and
    // its Cancel button show the batch, and every file is there at the end.
    void batchExportOfManyFilesLeavesTheWindowFree()
    {
        Desk desk;
        desk.settings().dataStatus = 0x0F;
        // A saw-tooth from 20.00 to 22.99: reading 299 is 22.99 and reading 300 is 20.00 again.
        // 2000 readings by 200 files is enough work for a blocked window to show.
        QList<double> readings;
        for (int k = 0; k < 2000; ++k)
            readings.append(20.0 + (k % 300) / 100.0);
        QStringList paths;
        for (int i = 0; i < 200; ++i) {
            CDataFileBuilder builder(Model::P1Lcd);
            builder.SetSerial(QStringLiteral("S%1").arg(1000 + i)).SetValues(readings);
            paths << desk.File(QStringLiteral("%1.pmd").arg(i), builder);
        }
        desk.window.LoadFiles(paths);
        // The refresh that opening asks for runs before the batch.
        desk.window.Timer();
        // Selection and current index are set by hand after the refresh, replacing whatever that
        // refresh had selected.
        CMainApp* app = desk.window.App();
        QCOMPARE(app->m_loggers.size(), 200);
        app->m_selection.clear();
        for (int i = 0; i < 200; ++i)
            app->m_selection << i;
        app->m_currentIndex = 0;

        // "last" is the time of the previous probe tick and "longest" the widest gap between two
        // ticks.
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer probe;
        probe.setInterval(5);
        // The probe ticks on the window's thread, so a tick can only come while events are being
        // handled. Ticks at 5 ms and 85 ms mean a gap of 80 ms in which the window did not answer.
        connect(&probe, &QTimer::timeout, this, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        probe.start();
        // Invoked directly and not through Run, which would wait for the end and hide the state in
        // between.
        QVERIFY(QMetaObject::invokeMethod(&desk.window, "on_m_actionExportBatchText_triggered"));
        // Read at once, while the batch should still be running, but verified after the loop: a
        // QVERIFY failing here would leave the test with the work unfinished.
        const bool running = desk.window.LongWorkRunning();
        const bool cancelShown = !desk.window.LongWorkCancelButton()->isHidden();
        // The window's own event loop runs until the batch is done (no sleeping between events).
        QEventLoop loop;
        // Polls every 5 ms and ends the loop once the long work is over.
        QTimer until;
        until.setInterval(5);
        connect(&until, &QTimer::timeout, &loop, [&] {
            if (!desk.window.LongWorkRunning())
                loop.quit();
        });
        until.start();
        // An upper limit of two minutes. A batch that hangs then fails the check after the loop
        // instead of blocking the whole test run.
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
        // Stopped before the checks, whose own file reading would otherwise count as a stall.
        probe.stop();
        QVERIFY(!desk.window.LongWorkRunning());
        qInfo("longest stall of the window during the batch: %lld ms", longest);
        QVERIFY(running);
        QVERIFY(cancelShown);
        // Far below the seconds the export takes on the window's thread; room is left for a
        // loaded machine's scheduling. Under AddressSanitizer every event the window handles
        // costs several times as much, and so does its longest one.
#if defined(PEMTO_UNDER_ASAN)
        const qint64 bound = 1000;
#else
        const qint64 bound = 250;
#endif
        QVERIFY2(longest < bound, qPrintable(QStringLiteral("the window stood still for %1 ms").arg(longest)));
        QVERIFY2(desk.dialogs.messages.isEmpty(), qPrintable(desk.dialogs.messages.value(0).text));
        // Looks for a line starting with number 2000, the last reading, so a file that exists but
        // was cut short fails too.
        for (int i = 0; i < 200; ++i)
            QVERIFY(TestEnv::ReadFile(desk.files.filePath(QStringLiteral("%1.txt").arg(i))).contains("\r\n2000\t"));
        // The status bar names the last file of the batch.
        QCOMPARE(desk.Status(), "Saved: " + desk.files.filePath(QStringLiteral("199.txt")));
    }

    // Cancel keeps the files written so far and writes no more.
    void batchExportCancelled()
    {
        Desk desk;
        QList<double> readings;
        for (int k = 0; k < 2000; ++k)
            readings.append(20.0 + (k % 300) / 100.0);
        QStringList paths;
        for (int i = 0; i < 40; ++i) {
            // 40 files of 2000 readings each, so that work is left when Cancel is clicked straight
            // after the start.
            CDataFileBuilder builder = Logger(QStringLiteral("C%1").arg(i));
            builder.SetValues(readings);
            paths << desk.File(QStringLiteral("%1.pmd").arg(i), builder);
        }
        desk.window.LoadFiles(paths);
        CMainApp* app = desk.window.App();
        for (int i = 0; i < 40; ++i)
            app->m_selection << i;
        app->m_currentIndex = 0;
        // Started without waiting, so that the Cancel button can be clicked while the batch is
        // under way.
        QVERIFY(QMetaObject::invokeMethod(&desk.window, "on_m_actionExportBatchExcel_triggered"));
        desk.window.LongWorkCancelButton()->click();
        desk.window.WaitForLongWork();
        QVERIFY(!desk.window.LongWorkRunning());
        // How many files get written depends on timing, so they are counted on disk and the status
        // text is checked against that count: with 3 files it must say "Cancelled after 3 of 40
        // files".
        int written = 0;
        for (int i = 0; i < 40; ++i)
            written += QFileInfo::exists(desk.files.filePath(QStringLiteral("%1.csv").arg(i))) ? 1 : 0;
        // Cancel must have stopped the batch early; a full set of files would mean it came to
        // nothing.
        QVERIFY(written < 40);
        QCOMPARE(desk.Status(), QStringLiteral("Cancelled after %1 of 40 files; the others were not written.").arg(written));
        // Cancelling is the user's own choice and is reported in the status bar, not in a box.
        QVERIFY(desk.dialogs.messages.isEmpty());
    }

    void autoSave_data()
    {
        QTest::addColumn<int>("automation");
        QTest::addColumn<int>("subFolder");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("notSaved");
        // 0x0002 alone gives the data copy, without the time in its name.
        QTest::newRow("data copy") << 0x0002 << 0 << "" << QStringList { "A1B2C3_0007.pmd" } << QStringList {};
        // 0x00BE is 0x80, the time in the name, plus the five bits 0x02 to 0x20, one for each of
        // the five files expected.
        QTest::newRow("everything") << 0x00BE << 0 << ""
                                    << QStringList { "A1B2C3_0007" + Stamp + ".pmd", "A1B2C3_0007" + Stamp + ".txt",
                                                     "A1B2C3_0007" + Stamp + ".csv", "A1B2C3_0007" + Stamp + ".pdf",
                                                     "A1B2C3_0007" + Stamp + ".jpg" }
                                    << QStringList {};
        // 0x000E is 0x02, 0x04 and 0x08: data, text and CSV. 0x18 takes folder and name from the
        // description, so the three files differ in their ending only.
        QTest::newRow("description") << 0x000E << 0x18 << "Line4|Freezer2"
                                     << QStringList { "Line4/Freezer2.pmd", "Line4/Freezer2.txt", "Line4/Freezer2.csv" }
                                     << QStringList {};
        // With no bit set, a logger that is plugged in is read but nothing is written.
        QTest::newRow("nothing") << 0 << 0 << "" << QStringList {} << QStringList {};
    }
    void autoSave()
    {
        QFETCH(int, automation);
        QFETCH(int, subFolder);
        QFETCH(QString, description);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, notSaved);
        Desk desk;
        desk.settings().automtion = quint16(automation);
        desk.settings().subFolder = quint8(subFolder);
        desk.settings().dataStatus = 0x0F;
        // The simulated drive has to be there before the scan below, which is what finds it.
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        drive.SetDataFile(Logger(QStringLiteral("A1B2C3"), 7, description).Build());

        // The road of a plugged-in logger: found by the loop, then the window's deferred tick.
        desk.window.App()->Timer1Sec();
        QCOMPARE(desk.records().size(), 1);
        // A record read from a drive counts as connected, unlike the records opened from files in
        // the open test.
        QVERIFY(desk.records().first().m_connected);
        // The automatic save happens in this tick and not in the scan itself.
        desk.window.Timer();

        // The complete list of files is compared, so an extra file fails as well as one that is
        // absent. Both lists are sorted, because the directory iterator promises no order.
        QStringList found;
        QDirIterator it(desk.home.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(desk.home.path()).relativeFilePath(it.next());
        found.sort();
        // Sorted in a copy: the checks below rely on the row's own order, with the data copy first
        // and the text file second.
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        QCOMPARE(found, sortedExpected);
        if (automation & 0x0002 && notSaved.isEmpty())
            QCOMPARE(desk.Status(), "Files have successfully been saved: " + desk.Home(expected.first()));
        for (const QString& name : notSaved) {
            QVERIFY2(desk.Status().contains(desk.Home(name)), qPrintable(desk.Status()));
        }
        if (notSaved.size() > 1)
            QVERIFY(desk.Status().indexOf(QLatin1String(".pdf")) < desk.Status().indexOf(QLatin1String(".jpg")));
        // The graph's picture of the downloaded logger.
        for (const QString& name : expected)
            if (name.endsWith(QLatin1String(".jpg")))
                QCOMPARE(QImage(desk.Home(name)).size(), QSize(1024, 768));
        // In the rows with more than one file, the second is the text export. Its heading carries
        // the set clock as day, month and two-digit year.
        if (expected.size() > 1)
            QVERIFY(TestEnv::ReadFile(desk.Home(expected.at(1))).startsWith("File Created at:\t02/03/26 14:05:09\r\n"));
        // The logger's drive is left as it was.
        QCOMPARE(drive.DataFile(), Logger(QStringLiteral("A1B2C3"), 7, description).Build());
    }

    void slotsCheckTheRightsThemselves()
    {
        Desk desk;
        const QString path = desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1")));
        // Opened before the login, while it is still allowed, so the save and close slots have a
        // record they could act on.
        desk.Open({ path });
        // A user who may configure loggers, nothing else: the slots refuse whatever the
        // actions' enabled state says.
        QVERIFY(WindowLogin::LogIn(desk.window, QStringLiteral("conf"), UserEntry::Configure));
        desk.ui->m_actionOpen->setEnabled(true);
        // The command line is another way in, so a request is left waiting as well.
        desk.window.OpenFileFromArgument(path);
        // The answers would let Open and Save As go through. That no chooser was opened shows the
        // slots refuse before they ask.
        desk.dialogs.fileAnswers << path << desk.Home(QStringLiteral("copy.pmd"));
        for (const char* slot : { "on_m_actionOpen_triggered", "on_m_actionSave_triggered", "on_m_actionSave_As_triggered",
                                  "on_m_actionSaveTextFile_triggered", "on_m_actionExportBatchText_triggered",
                                  "on_m_actionCloseCurrentFile_triggered", "on_m_actionCloseAllFiles_triggered" })
            desk.Run(slot);
        // Still one record: nothing was opened and nothing was closed.
        QCOMPARE(desk.records().size(), 1);
        QVERIFY(desk.dialogs.fileRequests.isEmpty());
        // Both folders are checked, because the batch export writes beside the opened file and not
        // into the home folder.
        QCOMPARE(QDir(desk.home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {});
        QCOMPARE(QDir(desk.files.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList { "a.pmd" });
    }

    // A viewer sees the configuration tab read-only: every text and number editor read-only,
    // every switch, list, slider and button of the tab disabled and saying why (the alarm pages
    // can still be looked at). Save writes the record as it was read, not as the tab would make
    // it; a tab that holds an edit all the same is not saved: the right is asked for, and the
    // refusal is audited. An administrator finds the tab editable again.
    void viewerSeesTheConfigurationReadOnly()
    {
        Desk desk;
        CDataFileBuilder builder = Logger(QStringLiteral("A1"));
        builder.P1Lcd().SetConfig290(5); // the tab would write 0 here
        const QString path = desk.File(QStringLiteral("a.pmd"), builder);
        desk.Open({ path });
        // The header as it came from the file, with the value 5 in it; both saves below are
        // measured against it.
        const QByteArray asRead = desk.records().at(0).ModelAs<Cp1Lcd>()->Pemto.ToByteArray();
        CUserAdmin* users = desk.window.App()->m_userAdmin;
        QVERIFY(WindowLogin::LogIn(desk.window, QStringLiteral("view"), UserEntry::Viewer));
        // The refresh after the login is what brings the controls in line with the user's rights.
        desk.window.UpdateWindow();

        const QString why = QStringLiteral("You are not allowed to configure loggers.");
        QWidget* page = desk.ui->m_configure;
        // Collects the names of controls that can still be changed, so a failure lists all of them
        // at once.
        QStringList editable;
        // Goes through all descendants of the page, so a control added to the tab later is covered
        // without changing this test.
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->isReadOnly())
                editable << w->objectName();
            // Date and time editors are spin boxes too, so they are covered here.
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(w); spin && !spin->isReadOnly())
                editable << w->objectName();
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w);
            // Widgets without a name are inner parts of other controls. The Configure and
            // Start/Stop buttons are left out of this check, and so is whatever belongs to the
            // alarm tab bar, since its pages stay open to view.
            if (control && !w->objectName().isEmpty() && w->isEnabled() && w != desk.ui->m_pushButtonConfigureLogger
                && w != desk.ui->m_pushButtonStartStopLogger && !desk.ui->m_tabWidgetAlarm->tabBar()->isAncestorOf(w))
                editable << w->objectName();
        }
        QCOMPARE(editable, QStringList());
        QCOMPARE(desk.ui->m_checkBoxConfStopButtonEnable->toolTip(), why);
        QVERIFY(desk.ui->m_tabWidgetAlarm->tabBar()->isEnabled());

        // A viewer may save: the copy must equal the header as read, with no value taken from the
        // tab.
        desk.Run("on_m_actionSave_triggered");
        const QString saved = desk.Home(QStringLiteral("A1_0003.pmd"));
        QCOMPARE(TestEnv::ReadFile(saved).left(512).toHex(' '), asRead.toHex(' '));
        QVERIFY(desk.dialogs.messages.isEmpty());

        // Removed so that its absence after the second save proves the refusal.
        QVERIFY(QFile::remove(saved));
        // Read-only stops typing but not setText, so this puts an edit into the tab that the user
        // could not have typed.
        desk.ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("changed"));
        desk.Run("on_m_actionSave_triggered");
        QVERIFY(!QFileInfo::exists(saved));
        QCOMPARE(desk.dialogs.MessageTexts(), QStringList { why });
        // The audit entry names what was refused and the full path the file would have had.
        QVERIFY(users->ReadAuditTrail(Now.date())
                    .contains(QStringLiteral("Refused, no right: Save with changes of the configuration tab: ") + saved));
        // The refused edit must not have reached the record in memory either.
        QCOMPARE(desk.records().at(0).ModelAs<Cp1Lcd>()->Pemto.ToByteArray(), asRead);

        // Logging in again replaces the viewer, and the refresh must undo both the read-only state
        // and the explaining tooltip.
        QVERIFY(WindowLogin::LogIn(desk.window, QStringLiteral("boss"), UserEntry::Administrator));
        desk.window.UpdateWindow();
        QVERIFY(!desk.ui->m_lineEditConfDeviceDescription->isReadOnly());
        QVERIFY(desk.ui->m_checkBoxConfStopButtonEnable->isEnabled());
        QVERIFY(desk.ui->m_checkBoxConfStopButtonEnable->toolTip() != why);
    }

    // A file named on the command line that the user may not open is refused like any action
    // the user may not take: said, and written to the audit trail.
    void commandLineFileRefusedIsAudited()
    {
        Desk desk;
        CMainApp* app = desk.window.App();
        // As in commandLineFile, scans and ticks are called by hand from here on.
        app->m_timer1Sec->stop();
        const QString path = desk.File(QStringLiteral("asked.pmd"), Logger(QStringLiteral("F1")));
        CUserAdmin* users = app->m_userAdmin;
        // This user may configure loggers but not open data files.
        QVERIFY(WindowLogin::LogIn(desk.window, QStringLiteral("conf"), UserEntry::Configure));
        desk.window.OpenFileFromArgument(path);
        // Two rounds of scan and tick bring the start to its end. The single message expected
        // below shows that the refusal is not repeated with each tick.
        app->Timer1Sec();
        desk.window.Timer();
        app->Timer1Sec();
        desk.window.Timer();
        QVERIFY(desk.records().isEmpty());
        QCOMPARE(desk.dialogs.MessageTexts(),
                 QStringList { QStringLiteral("This file could not be opened:\n") + path + QStringLiteral("\nYou are not allowed to open data files.") });
        QVERIFY(users->ReadAuditTrail(Now.date()).contains(QStringLiteral("Refused, no right: Open ") + path));
    }

    // Every audited save and export path records its entry before it writes, as Configure
    // does: with a trail that cannot take the entry nothing is written, not even beside the
    // file that was opened, and the user is told why.
    void savesAreAuditedFirst_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("several");
        // Save As appears four times because the ending of the chosen name decides the format, and
        // each format is to be audited. The graph text button stands here too, as a slot that has
        // to leave files untouched when the audit fails.
        const QList<QPair<const char*, const char*>> paths {
            { "on_m_actionSave_triggered", ".pmd" },          { "on_m_actionSave_As_triggered", ".pmd" },
            { "on_m_actionSave_As_triggered", ".txt" },       { "on_m_actionSave_As_triggered", ".csv" },
            { "on_m_actionSave_As_triggered", ".pdf" },       { "on_m_actionSaveTextFile_triggered", ".txt" },
            { "on_m_actionSaveExcelFile_triggered", ".csv" }, { "on_m_actionSavePdfFile_triggered", ".pdf" },
            { "on_m_pushButtonAddEditText2Graph_clicked", ".pmd" },
        };
        for (const auto& [slot, extension] : paths)
            QTest::addRow("%s, %s", slot, extension) << slot << extension << false;
        QTest::newRow("on_m_actionSavePdfFile_triggered, a multi-selection report") << "on_m_actionSavePdfFile_triggered" << ".pdf"
                                                                                     << true;
    }

    void savesAreAuditedFirst()
    {
        QFETCH(QString, slot);
        QFETCH(QString, extension);
        QFETCH(bool, several);
        Desk desk;
        // The report over several loggers covers the p1LcdRi model, so the row for it needs two
        // records of that kind.
        const Model model = several ? Model::P1LcdRi : Model::P1Lcd;
        QStringList opened { desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"), 3, QString(), model)) };
        if (several)
            opened << desk.File(QStringLiteral("b.pmd"), Logger(QStringLiteral("B2"), 3, QString(), model));
        desk.Open(opened);
        if (several)
            desk.window.App()->m_selection = { 0, 1 };
        // Kept to show at the end that the opened file itself was not rewritten.
        const QByteArray original = TestEnv::ReadFile(opened.first());
        // An administrator, so a lacking right cannot be the reason for the refusal.
        QVERIFY(WindowLogin::LogIn(desk.window, QStringLiteral("admin"), UserEntry::Administrator));
        CUserAdmin* users = desk.window.App()->m_userAdmin;
        // The day's chain cannot be written: a folder stands in its place.
        QFile::remove(users->AuditChainPath(CClock::Today()));
        // The existing file was removed just before, since a folder cannot take its name. This
        // comes after the login, so the login still finds a chain it can write to.
        QVERIFY(QDir().mkpath(users->AuditChainPath(CClock::Today())));
        // The text that the graph button would store; the other slots run with it in place as
        // well.
        desk.ui->m_lineEditAddEditText2Graph->setText(QStringLiteral("note"));
        desk.dialogs.fileAnswers << desk.Home(QStringLiteral("chosen") + extension);
        desk.Run(qPrintable(slot));
        desk.window.WaitForLongWork();
        QStringList written;
        // Both folders are searched: a copy may go to the home folder or beside the file that was
        // opened.
        for (const QString& folder : { desk.home.path(), desk.files.path() }) {
            QDirIterator it(folder, { QLatin1Char('*') + extension }, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                written << it.next();
        }
        // The input files also match when the extension is .pmd, so they are taken out. With one
        // file opened, value(1) is a null string and removes nothing.
        written.removeAll(opened.value(0));
        written.removeAll(opened.value(1));
        QCOMPARE(written, QStringList());
        QCOMPARE(TestEnv::ReadFile(opened.first()), original);
        const QStringList messages = desk.dialogs.MessageTexts();
        // One message in all: the failed entry ends the action, and no second box about the save
        // follows it.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("The audit trail could not be written, so this was not done:\n"
                                                             "Save file: "))
                     && messages.first().contains(QLatin1String(".chain cannot be written")),
                 qPrintable(messages.first()));
    }

    // The multi-selection report covers the p1LcdRi loggers only; the user is told how many of
    // the selected loggers it left out.
    void multiSelectionReportTellsWhatItLeftOut()
    {
        Desk desk;
        // Two loggers of the model that the report covers and one of another, so the number left
        // out is 3 - 2 = 1.
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A1"), 3, QString(), Model::P1LcdRi)),
                    desk.File(QStringLiteral("b.pmd"), Logger(QStringLiteral("B2"), 3, QString(), Model::P1LcdRi)),
                    desk.File(QStringLiteral("c.pmd"), Logger(QStringLiteral("C3"), 3, QString(), Model::P1Ri)) });
        QCOMPARE(desk.records().size(), 3);
        desk.window.App()->m_selection = { 0, 1, 2 };
        desk.window.App()->m_currentIndex = 0;
        desk.Run("on_m_actionSavePdfFile_triggered");
        desk.window.WaitForLongWork(); // the report is written off the window's thread
        QCOMPARE(desk.dialogs.MessageTexts(),
                 QStringList { QStringLiteral("Selected loggers of another model, left out of the report: 1") });
        // The message is a notice and not a failure: the report is still written. "Saved: " is 7
        // characters long, so mid(7) is the path.
        QVERIFY(desk.Status().startsWith(QLatin1String("Saved:")));
        QVERIFY(QFileInfo::exists(desk.Status().mid(7)));
    }

    // An automatic copy that cannot be written is said in a box that stays until it is read,
    // with the reason; where the user administration is on, the audit trail keeps it too.
    void autoSaveFailureStaysUntilRead_data()
    {
        QTest::addColumn<bool>("userAdmin");
        QTest::newRow("user administration off") << false;
        QTest::newRow("user administration on") << true;
    }
    void autoSaveFailureStaysUntilRead()
    {
        QFETCH(bool, userAdmin);
        // This test does without Desk, because the user administration has to be switched on or
        // off, and the user logged in, before the window is built.
        LoginDesk::Prepare(userAdmin);
        LoginDesk::Desk login;
        if (userAdmin) {
            // The user has to be on file before the login can find her.
            LoginDesk::WriteUsers({ LoginDesk::User(QStringLiteral("ann"), QStringLiteral("Ann-pass1"),
                                                    UserEntry::Administrator, QStringLiteral("1")) });
            login.Login(QStringLiteral("ann"), QStringLiteral("Ann-pass1"));
        }
        QTemporaryDir home;
        QTemporaryDir files;
        MainWindow window;
        // From here the window gets the same treatment as in Desk: timer stopped, home folder set,
        // file loaded, and the refresh and selection change called by hand.
        window.App()->m_timer1Sec->stop();
        window.App()->m_settings.HomePath = home.path();
        window.LoadFiles({ TestEnv::WriteFile(files.filePath(QStringLiteral("a.pmd")), Logger(QStringLiteral("A1")).Build()) });
        window.UpdateWindow();
        window.TreeSelectionChanged();
        // Where the copy goes stands a folder of that name.
        const QString path = QDir(home.path()).filePath(QStringLiteral("A1_0003.pmd"));
        QVERIFY(QDir().mkpath(path));
        // Drops whatever dialogs login and loading may have recorded, so the list below holds
        // those of the automatic save.
        login.dialogs.Clear();

        // Set after the file is loaded. 0x0002 has no time bit, so the copy is bound for
        // A1_0003.pmd, where the folder stands.
        window.App()->m_settings.automtion = 0x0002;
        window.App()->AutoSave();
        const QString said = path + QStringLiteral(" (") + qt_error_string(EISDIR) + QLatin1Char(')');
        QCOMPARE(login.dialogs.MessageTexts(), QStringList { QStringLiteral("The automatic save could not write these files:\n") + said });
        QCOMPARE(login.dialogs.messages.first().icon, CDialogService::Warning);
        const QStringList audit = LoginDesk::AuditTexts();
        // Compared with userAdmin and not simply verified: with the administration off, the entry
        // must be absent.
        QCOMPARE(audit.contains(QStringLiteral("Automatic save failed: ") + said), userAdmin);
    }

    // Save and Update Data saves a record twice, the second time reassessed: a second save
    // that fails is said, with the reason, however well the first went.
    void updateDataSaysWhenItsSecondSaveFails()
    {
        Desk desk;
        desk.Open({ desk.File(QStringLiteral("in.pmd"), Logger(QStringLiteral("A1"))) });
        const QString path = desk.Home(QStringLiteral("A1_0003.pmd"));
        // Once the first copy is reported, a folder takes its place.
        bool replaced = false;
        connect(desk.window.statusBar(), &QStatusBar::messageChanged, this, [&](const QString& text) {
            // Acts once, and on the exact text that reports the first save. The signal is
            // delivered within the call that sets the status text, so the folder is in place
            // before the second save begins.
            if (replaced || text != QStringLiteral("Saved: ") + path)
                return;
            // The copy is removed first and the folder made after it. If either step fails,
            // "replaced" stays false and the check below says so.
            replaced = QFile::remove(path) && QDir().mkpath(path);
        });
        desk.Run("on_m_pushButtonReassessmentUpdateData_clicked");
        // Without this, a status text that did not match would leave both saves undisturbed and
        // the cause of the failure unclear.
        QVERIFY(replaced);
        QCOMPARE(desk.dialogs.MessageTexts(), QStringList { QStringLiteral("Not saved: ") + path + QLatin1Char('\n') + qt_error_string(EISDIR) });
    }

    void missingDataFolderWarnsOnceAndSavesNothing()
    {
        Desk desk;
        // A regular file stands where the data folder's parent would be, so the folder is absent
        // and cannot be created either.
        TestEnv::WriteFile(desk.Home(QStringLiteral("file")), "x");
        desk.settings().HomePath = desk.Home(QStringLiteral("file/data"));
        // Three copies are asked for, data, text and CSV, and still one warning is expected.
        desk.settings().automtion = 0x000E;
        desk.Open({ desk.File(QStringLiteral("a.pmd"), Logger(QStringLiteral("A"))) });
        // The two requests are set by hand, so the next tick goes to the automatic save without a
        // refresh.
        desk.window.m_requestRefresh = false;
        desk.window.m_requestAutoSave = true;
        desk.window.Timer();
        // The second tick shows that the request was used up by the first: the warning is not
        // repeated.
        desk.window.Timer();
        QCOMPARE(desk.dialogs.messages.size(), 1);
        QVERIFY(desk.dialogs.messages.first().text.startsWith(QLatin1String("This home path doesn't exist: ")));
        // The home folder still holds nothing but the test's own file.
        QCOMPARE(QDir(desk.home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList { "file" });
    }
};

// Supplies main with an application object, which the widgets need. The include after it brings in
// the generated meta-object code; it stands at the end because the class with Q_OBJECT is defined
// in this source file and has to be complete by then.
QTEST_MAIN(TestFileActions)
#include "tst_fileactions.moc"
