/*
 * Checks how a logger drive is found by its label and data file name, and how the file on it is
 * read into a model. The files come from CDataFileBuilder and lie on a CSimLoggerDrive; a model,
 * used directly or through AnyModel, searches the plugged drives. Finding and reading are separate
 * steps: FindLogger() sets m_dataFilePath, while ReadLoggerFile() takes the path it is given and
 * fills m_raw, the header and m_downloadTime. IsExpectedDataFile() then checks the file that
 * m_dataFilePath leads to, on the drive and not in memory.
 */
#include "loggers/headers/cbcddatetime.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/loggermodels.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using Model = CDataFileBuilder::Model;

class TestLoggerDetection : public QObject
{
    Q_OBJECT

private:
    static QByteArray ValidFile(int modelCode)
    {
        // The number is cast straight to the builder's enumeration, so its enumerators must have
        // the model codes as values, such as 17 for Cp1Lcd and 33 for CTuvo.
        return CDataFileBuilder(Model(modelCode)).SetValues({ 21.5, 22.0, 22.5 }).Build();
    }

private slots:
    // Runs before each data row as well. Without it a logger really plugged into the machine, or a
    // drive left over from another test, could be found in place of the simulated one.
    void init()
    {
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
    }

    // The file content fits the model in each row, so the label and the file name alone decide. In
    // these rows labels starting with wd1 or Wd1 go with .RMD and the others with .PMD; a right
    // label with the other extension is not found.
    void findsLoggerByLabel_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("found");

        QTest::newRow("p1Lcd") << 17 << "p1Lcd" << "LOG.PMD" << true;
        QTest::newRow("label differs in case") << 17 << "p1lcd" << "LOG.PMD" << false;
        QTest::newRow("lower-case file name") << 17 << "p1Lcd" << "log.pmd" << false;
        QTest::newRow("mixed-case pattern match") << 17 << "p1Lcd" << "Log.PMD" << true;
        QTest::newRow("wd1Lcd needs .RMD") << 17 << "wd1Lcd" << "LOG.PMD" << false;
        QTest::newRow("wd1Lcd with .RMD") << 17 << "wd1Lcd" << "LOG.RMD" << true;
        QTest::newRow("Wd1LcdKi") << 17 << "Wd1LcdKi" << "LOG.RMD" << true;
        QTest::newRow("Vintor") << 17 << "Vintor" << "LOG.PMD" << true;
        QTest::newRow("p1LcdRi") << 18 << "p1LcdRi" << "LOG.PMD" << true;
        QTest::newRow("duraZi") << 18 << "duraZi" << "LOG.PMD" << true;
        QTest::newRow("wd1LcdRi") << 18 << "wd1LcdRi" << "LOG.RMD" << true;
        QTest::newRow("Vintor-R") << 18 << "Vintor-R" << "LOG.PMD" << true;
        QTest::newRow("Vintor-R with .RMD") << 18 << "Vintor-R" << "LOG.RMD" << false;
        QTest::newRow("p1Ri") << 16 << "p1Ri" << "LOG.PMD" << true;
        QTest::newRow("Wd1Ri") << 16 << "Wd1Ri" << "LOG.RMD" << true;
        QTest::newRow("p1HT") << 16 << "p1HT" << "LOG.PMD" << true;
        QTest::newRow("wd1HT") << 16 << "wd1HT" << "LOG.RMD" << true;
        QTest::newRow("VintorHT") << 16 << "VintorHT" << "LOG.PMD" << true;
        QTest::newRow("Tuvo") << 33 << "Tuvo" << "LOG.PMD" << true;
        QTest::newRow("Rilo") << 33 << "Rilo" << "LOG.PMD" << true;
        // The file is a good one for model 17, but the label belongs to model 18. The next row
        // shows that a label is compared whole: Vintor is not enough where Vintor-R is wanted.
        QTest::newRow("another family's label") << 17 << "p1LcdRi" << "LOG.PMD" << false;
        QTest::newRow("Vintor is not Vintor-R") << 18 << "Vintor" << "LOG.PMD" << false;
        // The drive's own name, not one the toolkit takes for a resource path.
        QTest::newRow("name starting with a colon") << 17 << "p1Lcd" << ":LOG.PMD" << true;
    }

    void findsLoggerByLabel()
    {
        QFETCH(int, modelCode);
        QFETCH(QString, label);
        QFETCH(QString, fileName);
        QFETCH(bool, found);

        CSimLoggerDrive drive(label);
        QVERIFY(drive.SetDataFile(ValidFile(modelCode), fileName));
        AnyModel model = AnyModel::Make(modelCode);
        QCOMPARE(model.findLogger(), found);
        QCOMPARE(model->m_dataFilePath, found ? drive.DataFilePath() : QString());
        if (found) {
            // The row with the colon depends on this: Qt reads a path starting with a colon as a
            // resource path, while an absolute path starts with the drive's root.
            QVERIFY(QFileInfo(model->m_dataFilePath).isAbsolute());
            QVERIFY(QFileInfo::exists(model->m_dataFilePath));
        }
    }

    void lowerRootIsFoundFirst()
    {
        // Declared before the drives, so it is destroyed after them and their roots exist as long
        // as they do.
        QTemporaryDir parent;
        // Plugged in the reverse order: the list order, not the plug order, decides.
        CSimLoggerDrive second(QStringLiteral("p1Lcd"), parent.filePath(QStringLiteral("F")));
        CSimLoggerDrive first(QStringLiteral("p1Lcd"), parent.filePath(QStringLiteral("E")));
        QVERIFY(second.SetDataFile(ValidFile(17)));
        QVERIFY(first.SetDataFile(ValidFile(17)));

        Cp1Lcd model(nullptr);
        QVERIFY(model.FindLogger());
        QCOMPARE(model.m_dataFilePath, first.DataFilePath());

        first.Unplug();
        // The same model searches again: with E gone the earlier hit is not reused, and the path
        // moves to F.
        QVERIFY(model.FindLogger());
        QCOMPARE(model.m_dataFilePath, second.DataFilePath());
    }

    void onlyTheFirstMatchingEntryCounts()
    {
        QTemporaryDir parent;
        CSimLoggerDrive a(QStringLiteral("p1Lcd"), parent.filePath(QStringLiteral("A")));
        CSimLoggerDrive b(QStringLiteral("p1Lcd"), parent.filePath(QStringLiteral("B")));
        // A.TXT is not listed at all, so B.PMD is the first entry.
        QVERIFY(a.WriteFile(QStringLiteral("A.TXT"), "text"));
        QVERIFY(a.SetDataFile(ValidFile(17), QStringLiteral("B.PMD")));

        Cp1Lcd model(nullptr);
        QVERIFY(model.FindLogger());
        QCOMPARE(model.m_dataFilePath, a.FilePath(QStringLiteral("B.PMD")));

        // A lower-case entry sorted first spoils the drive, even with an upper-case one behind it.
        QVERIFY(a.WriteFile(QStringLiteral("a.pmd"), ValidFile(17)));
        // B.PMD is still on drive a at this point. That the search ends on C.PMD shows that a is
        // given up as a whole once its first entry does not fit, instead of the next entry being
        // tried.
        QVERIFY(b.SetDataFile(ValidFile(17), QStringLiteral("C.PMD")));
        QVERIFY(model.FindLogger());
        QCOMPARE(model.m_dataFilePath, b.FilePath(QStringLiteral("C.PMD")));
    }

    // Side files that other systems leave ("._NAME") are hidden entries, never the data file.
    void hiddenEntriesAreNoCandidates()
    {
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        // The side file has the right extension, and in a plain name order the dot (0x2E) comes
        // before L (0x4C), so it would be the first entry if it were listed.
        QVERIFY(drive.WriteFile(QStringLiteral("._LOGGER.PMD"), QByteArray(4096, '\0')));
        QVERIFY(drive.SetDataFile(ValidFile(17), QStringLiteral("LOGGER.PMD")));
        Cp1Lcd model(nullptr);
        QVERIFY(model.FindLogger());
        QCOMPARE(model.m_dataFilePath, drive.FilePath(QStringLiteral("LOGGER.PMD")));
    }

    // What a read keeps in memory follows the size of the file, not the largest file allowed.
    void readMemoryFollowsTheFile_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::newRow("p1Lcd") << 17;
        QTest::newRow("Tuvo") << 33;
    }

    void readMemoryFollowsTheFile()
    {
        QFETCH(int, modelCode);
        CDataFileBuilder builder{ Model(modelCode) };
        const QByteArray file = builder.SetValues({ 20.0, 20.5, 21.0, 21.5, 22.0, 22.5 }).Build();
        QVERIFY(file.size() < 1100);
        CSimLoggerDrive drive(QStringLiteral("any"));
        QVERIFY(drive.SetDataFile(file));
        AnyModel model = AnyModel::Make(modelCode);
        QVERIFY(model.readLoggerFile(drive.DataFilePath()));
        QCOMPARE(model->m_raw, file);
        // capacity() is asked, not size(): a buffer reserved large and then cut to the file's
        // length would have the right size and still hold the memory.
        QVERIFY2(model->m_raw.capacity() < 128 * 1024, qPrintable(QString::number(model->m_raw.capacity())));
    }

    void driveWithoutLoggerIsNotFound()
    {
        CSimLoggerDrive stick(QStringLiteral("USBSTICK"));
        QVERIFY(stick.SetDataFile(ValidFile(17)));
        CSimLoggerDrive empty(QStringLiteral("p1Lcd"));
        QVERIFY(empty.WriteFile(QStringLiteral("README.TXT"), "no data file"));

        for (int code : { 17, 18, 16, 33 }) {
            AnyModel model = AnyModel::Make(code);
            // A failed search leaves the earlier path in place, so callers have to go by the
            // return value and not by whether m_dataFilePath is empty.
            model->m_dataFilePath = QStringLiteral("/earlier/path");
            QVERIFY(!model.findLogger());
            QCOMPARE(model->m_dataFilePath, QStringLiteral("/earlier/path"));
        }
    }

    void unpluggedDriveIsNotFoundUntilPluggedAgain()
    {
        CSimLoggerDrive drive(QStringLiteral("Tuvo"));
        QVERIFY(drive.SetDataFile(ValidFile(33)));
        CTuvo model(nullptr);
        QVERIFY(model.FindLogger());
        drive.Unplug();
        QVERIFY(!model.FindLogger());
        drive.Plug();
        QVERIFY(model.FindLogger());
        QVERIFY(model.ReadLoggerFile(model.m_dataFilePath));
    }

    void readsWholeFileAndHeader_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::newRow("p1Lcd") << 17;
        QTest::newRow("p1LcdRi") << 18;
        QTest::newRow("p1Ri") << 16;
        QTest::newRow("Tuvo") << 33;
    }

    void readsWholeFileAndHeader()
    {
        QFETCH(int, modelCode);
        CDataFileBuilder builder{ Model(modelCode) };
        // Four samples need far less than 65520 bytes; the rest must arrive in m_raw as well, so
        // reading goes by the size of the file and not by the number of samples.
        builder.SetValues({ 20.0, 20.5, 21.0, 21.5 }).SetFileSize(65520);
        const QByteArray file = builder.Build();
        CSimLoggerDrive drive(QStringLiteral("any"));
        QVERIFY(drive.SetDataFile(file));

        AnyModel model = AnyModel::Make(modelCode);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(model.readLoggerFile(drive.DataFilePath()));
        QCOMPARE(model->m_raw, file);
        // Reading corrects fields of the header in memory, so just its first 48 bytes are
        // compared, while m_raw has to equal the file throughout.
        QCOMPARE(model.header().left(48), file.left(48)); // identity and timing as read
        QVERIFY(model->m_downloadTime >= before);
        QVERIFY(model->IsExpectedDataFile() == false); // no data-file path was found
        model->m_dataFilePath = drive.DataFilePath();
        QVERIFY(model->IsExpectedDataFile());
    }

    void readingClearsTheReassessmentWindow()
    {
        CDataFileBuilder p1Lcd(Model::P1Lcd);
        p1Lcd.P1Lcd().SetStatus2(1);
        p1Lcd.P1Lcd().SetReassessmentStart(3);
        p1Lcd.P1Lcd().SetReassessmentStop(9);
        CDataFileBuilder p1LcdRi(Model::P1LcdRi);
        p1LcdRi.P1LcdRi().SetStatus2(P1LcdRiConfigBlock::kStatus2LoopMode | P1LcdRiConfigBlock::kStatus2Reassessment);
        p1LcdRi.P1LcdRi().SetReassessmentStart(3);
        p1LcdRi.P1LcdRi().SetReassessmentStop(9);
        CDataFileBuilder p1Ri(Model::P1Ri);
        p1Ri.P1Ri().SetStatus2(1);
        p1Ri.P1Ri().SetReassessmentStart(3);
        p1Ri.P1Ri().SetReassessmentStop(9);
        CDataFileBuilder tuvo(Model::Tuvo);
        tuvo.Tuvo().SetStatus2(0xFFFFFFFF);
        tuvo.Tuvo().SetReassessmentStart(3);
        tuvo.Tuvo().SetReassessmentStop(9);

        CSimLoggerDrive drive(QStringLiteral("any"));
        Cp1Lcd lcd(nullptr);
        // One drive serves the four models in turn. The left side of && puts the new file in place
        // before the right side reads it, so DataFilePath() leads to the new content.
        QVERIFY(drive.SetDataFile(p1Lcd.Build()) && lcd.ReadLoggerFile(drive.DataFilePath()));
        QCOMPARE(lcd.Pemto.Status2(), 0u);
        QCOMPARE(lcd.Pemto.ReassessmentStart(), 0);
        QCOMPARE(lcd.Pemto.ReassessmentStop(), 0);

        // The p1LcdRi keeps its state word: only the window goes.
        Cp1LcdRi lcdRi(nullptr);
        QVERIFY(drive.SetDataFile(p1LcdRi.Build()) && lcdRi.ReadLoggerFile(drive.DataFilePath()));
        QCOMPARE(lcdRi.Pemto.Status2(), P1LcdRiConfigBlock::kStatus2LoopMode | P1LcdRiConfigBlock::kStatus2Reassessment);
        QCOMPARE(lcdRi.Pemto.ReassessmentStart(), 0);
        QCOMPARE(lcdRi.Pemto.ReassessmentStop(), 0);

        Cp1Ri ri(nullptr);
        QVERIFY(drive.SetDataFile(p1Ri.Build()) && ri.ReadLoggerFile(drive.DataFilePath()));
        QCOMPARE(ri.Pemto.Status2(), 0u);
        QCOMPARE(ri.Pemto.ReassessmentStart(), 0);
        QCOMPARE(ri.Pemto.ReassessmentStop(), 0);

        CTuvo box(nullptr);
        QVERIFY(drive.SetDataFile(tuvo.Build()) && box.ReadLoggerFile(drive.DataFilePath()));
        QCOMPARE(box.Pemto.Status2(), 0u);
        QCOMPARE(box.Pemto.ReassessmentStart(), 0);
        QCOMPARE(box.Pemto.ReassessmentStop(), 0);
    }

    // The limit between readable and not is the header: a file with less than a whole header is
    // refused, one with a whole header is taken even if samples are missing or the bytes make no
    // sense.
    void brokenFilesFailCleanly_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readable");

        for (int code : { 17, 18, 16, 33 }) {
            const QByteArray valid = ValidFile(code);
            const int headerSize = CDataFileBuilder(Model(code)).HeaderSize();
            const QByteArray name = QByteArray::number(code);
            QTest::newRow((name + " empty").constData()) << code << QByteArray() << false;
            QTest::newRow((name + " ten bytes").constData()) << code << valid.left(10) << false;
            QTest::newRow((name + " header cut short").constData()) << code << valid.left(headerSize - 1) << false;
            QTest::newRow((name + " samples cut short").constData()) << code << valid.left(valid.size() - 1) << true;

            QByteArray random(65520, Qt::Uninitialized);
            // Seeded with the model code, so each run gets the same bytes and a failure can be
            // repeated.
            QRandomGenerator generator { quint32(code) };
            for (char& c : random)
                c = char(generator.bounded(256));
            // Chance could put the valid marker here; 0x55 differs from the 0xAA that a good file
            // starts with, so IsExpectedDataFile() has to answer false for this row.
            random[0] = char(0x55);
            QTest::newRow((name + " random").constData()) << code << random << true;
        }
    }

    void brokenFilesFailCleanly()
    {
        QFETCH(int, modelCode);
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);

        CSimLoggerDrive drive(QStringLiteral("any"));
        AnyModel model = AnyModel::Make(modelCode);
        // A good read first: a failed read must leave it as it was.
        QVERIFY(drive.SetDataFile(ValidFile(modelCode), QStringLiteral("GOOD.PMD")));
        QVERIFY(model.readLoggerFile(drive.DataFilePath()));
        const QByteArray raw = model->m_raw;
        const QByteArray header = model.header();
        const QDateTime downloaded = model->m_downloadTime;

        QVERIFY(drive.SetDataFile(content, QStringLiteral("BAD.PMD")));
        // Set even for a failed read, since IsExpectedDataFile() below looks at this file on the
        // drive. It goes by the first two bytes: ten bytes of a valid file still pass, an empty
        // file and the random one do not.
        model->m_dataFilePath = drive.DataFilePath();
        QCOMPARE(model.readLoggerFile(drive.DataFilePath()), readable);
        if (!readable) {
            QCOMPARE(model->m_raw, raw);
            QCOMPARE(model.header(), header);
            QCOMPARE(model->m_downloadTime, downloaded);
        } else {
            QCOMPARE(model->m_raw, content);
        }
        LoggerEntry entry;
        model.fillLoggerEntry(entry); // bounded whatever the header holds
        QCOMPARE(entry.m_modelCode, quint16(modelCode));
        // Nothing may ever be written next to a file that is not this model's data file.
        QCOMPARE(model->IsExpectedDataFile(), content.size() >= 2 && content.startsWith(ValidFile(modelCode).left(2)));
    }

    void unreadableOrMissingFileFails()
    {
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        QVERIFY(QDir(drive.RootPath()).mkdir(QStringLiteral("DIR.PMD")));
        for (int code : { 17, 18, 16, 33 }) {
            AnyModel model = AnyModel::Make(code);
            QVERIFY(!model.readLoggerFile(drive.FilePath(QStringLiteral("DIR.PMD"))));
            QVERIFY(!model.readLoggerFile(drive.FilePath(QStringLiteral("MISSING.PMD"))));
            QVERIFY(model->m_raw.isEmpty());
            QVERIFY(!model->m_downloadTime.isValid());
        }
    }

    // Walks one model through the answers: no path, right file, another model's file, marker gone,
    // file gone. m_dataFilePath stays the same from FindLogger() on, so what changes is the drive.
    void expectedDataFileCheck()
    {
        CSimLoggerDrive drive(QStringLiteral("p1Ri"));
        QVERIFY(drive.SetDataFile(ValidFile(16)));
        Cp1Ri model(nullptr);
        QVERIFY(!model.IsExpectedDataFile()); // nothing found yet
        QVERIFY(model.FindLogger());
        QVERIFY(model.IsExpectedDataFile());
        // The check reads the drive afresh: a file replaced meanwhile is caught.
        QVERIFY(drive.SetDataFile(ValidFile(17)));
        QVERIFY(!model.IsExpectedDataFile());
        QByteArray noMarker = ValidFile(16);
        // The model code stays right here and the first byte is wrong: both have to match.
        noMarker[0] = 0;
        QVERIFY(drive.SetDataFile(noMarker));
        QVERIFY(!model.IsExpectedDataFile());
        QVERIFY(drive.RemoveFile(drive.DataFileName()));
        QVERIFY(!model.IsExpectedDataFile());
    }
};

// Runs with QCoreApplication, so no display is needed. The .moc file is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestLoggerDetection)
#include "tst_loggerdetection.moc"
