#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "app/cmainapp.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "loggers/files/savedfilecheck.h"
#include "loggers/models/recordmodel.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtEndian>
#include <QtTest>

#include <cstring>

using Model = CDataFileBuilder::Model;

namespace {
const QDateTime Now(QDate(2026, 3, 2), QTime(14, 5, 9), QTimeZone::utc());
// The recording start as the logger clock has it, in local time.
const QDateTime Start(QDate(2024, 3, 5), QTime(10, 0, 0));

// How a copy of the current record is made.
enum class Way { AutoSave, Save, SaveAs, PdfThenAutoSave, TripAlone, SaveAndUpdate };

// One recording: its builder file, and what the window must show of it, worked out by hand:
// the value lists in the order recorded and the time of the first value.
struct Recording
{
    CDataFileBuilder builder { Model::P1Lcd };
    QList<QList<double>> values;
    QDateTime firstTime = Start;
    // The trip shown when one trip is saved alone (-1: the recording has none).
    int trip = -1;
};

// The builder with the readings of the channels (the values of one record together), an
// erased password and text fields that hold old bytes after their end.
Recording Make(Model model, const QString& name, const QList<QList<double>>& channels)
{
    Recording r;
    r.builder = CDataFileBuilder(model, name);
    r.builder.SetSerial(QStringLiteral("RT000001")).SetDescription(QStringLiteral("Cold room"));
    r.builder.SetRecStart(Start).SetInterval(60).ErasePassword().SetTextTails('#');
    QList<double> words;
    for (qsizetype i = 0; i < channels.first().size(); ++i)
        for (const QList<double>& channel : channels)
            words.append(channel.at(i));
    r.builder.SetValues(words);
    r.values = channels;
    return r;
}

QList<double> Ramp(int count, double start, double step)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values.append(start + i * step);
    return values;
}

// Everything of a record the comparison looks at.
struct Shown
{
    QByteArray header;
    QList<QList<double>> values;
    QList<QList<double>> times;
    QList<ChannelStats> stats;
    QList<qint32> extremes;
    quint32 recordCount = 0;
};

// The statistics fields of a header's channel blocks, which the decoding and a reassessment work
// out from the samples (last value, minimum, average, maximum, mean kinetic temperature, the
// four counters and the alarms triggered), set to zero.
template <class Block>
QByteArray WithoutStatistics(Block header, std::initializer_list<int> channels)
{
    for (const int block : channels) {
        for (const int field : { ChannelConfigBlock::kLastValue, ChannelConfigBlock::kMinValue, ChannelConfigBlock::kAvgValue,
                                 ChannelConfigBlock::kMaxValue, ChannelConfigBlock::kMktValue })
            qToLittleEndian<quint16>(0, header.raw + block + field);
        std::memset(header.raw + block + ChannelConfigBlock::kNbOut, 0, 8);
        header.raw[block + ChannelConfigBlock::kAlarmStatus] &= 0xF0;
    }
    // What a copy holds of the header: an old p1LcdRi's ends at its samples.
    return header.ToByteArray().left(SavedFile::LayoutOf(header).headerSize);
}

QByteArray Compared(const Cp1Lcd& m) { return WithoutStatistics(m.Pemto, { P1LcdConfigBlock::kChannel }); }
QByteArray Compared(const Cp1LcdRi& m)
{
    return WithoutStatistics(m.Pemto, { P1LcdRiConfigBlock::kChannel, P1LcdRiConfigBlock::kIntHumChannel });
}
QByteArray Compared(const Cp1Ri& m) { return WithoutStatistics(m.Pemto, { P1RiConfigBlock::kChannel, P1RiConfigBlock::kIntHumChannel }); }
QByteArray Compared(const CTuvo& m) { return WithoutStatistics(m.Pemto, { TuvoConfigBlock::kChannel, TuvoConfigBlock::kChannel2 }); }

Shown Take(LoggerEntry& record)
{
    Shown s;
    RecordModel::With(record, [&](auto& model) { s.header = Compared(model); });
    if (record.m_modelCode == CP2::kModelCode)
        s.header = QByteArray(reinterpret_cast<const char*>(&record.m_loggerInternalStruct),
                              int(sizeof record.m_loggerInternalStruct));
    s.values = record.m_values;
    s.times = record.m_times;
    for (const ChannelStats& c : record.m_stats)
        s.stats.append(c);
    for (const ExtremeIndex& e : record.m_extremeIndex)
        s.extremes << e.maximum << e.minimum;
    s.recordCount = record.m_recordCount;
    return s;
}

// The header bytes that differ, as "offset: was -> is" lines.
QString Differences(const QByteArray& was, const QByteArray& is)
{
    QStringList lines;
    const auto at = [](const QByteArray& bytes, int i) { return i < bytes.size() ? quint8(bytes.at(i)) : quint8(0); };
    for (int i = 0; i < qMax(was.size(), is.size()); ++i) {
        if (at(was, i) != at(is, i))
            lines << QStringLiteral("%1: %2 -> %3").arg(i).arg(at(was, i), 2, 16, QLatin1Char('0'))
                         .arg(at(is, i), 2, 16, QLatin1Char('0'));
    }
    return lines.join(QLatin1Char('\n'));
}

bool SameStats(const QList<ChannelStats>& a, const QList<ChannelStats>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].maximum != b[i].maximum || a[i].minimum != b[i].minimum || a[i].average != b[i].average
            || a[i].mkt != b[i].mkt)
            return false;
    }
    return true;
}
} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Recording)

// Every copy of a recording, however it is made, opens through the window as the recording
// itself did: every header byte, every value and time, and the statistics.
class TestCopyRoundTrip : public QObject
{
    Q_OBJECT

    struct Desk
    {
        Desk()
        {
            window.App()->m_settings.HomePath = home.path();
            // The logger tree lists the trips of a trip recording.
            window.App()->m_settings.modeWYNEnable = 1;
            window.App()->m_timer1Sec->stop();
            ui = window.Form();
        }
        QList<LoggerEntry>& records() { return window.App()->m_loggers; }
        void Open(const QString& path)
        {
            window.LoadFiles({ path });
            window.UpdateWindow();
            window.TreeSelectionChanged();
        }
        void Run(const char* slot) { QVERIFY(QMetaObject::invokeMethod(&window, slot)); }
        // The data copies in the home folder.
        QStringList Copies() const
        {
            QStringList found;
            QDirIterator it(home.path(), { QStringLiteral("*.pmd") }, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                found << it.next();
            found.sort();
            return found;
        }

        CFakeDialogService dialogs;
        QTemporaryDir home;
        QTemporaryDir files;
        MainWindow window;
        Ui_MainWindow* ui = nullptr;
    };

    // Makes the copy of record 0 the way says; the original as the window showed it when the
    // copy was made goes into *original.
    static void MakeCopy(Desk& desk, Way way, int trip, Shown* original)
    {
        CMainApp& app = *desk.window.App();
        app.m_settings.automtion = 0;
        switch (way) {
        case Way::AutoSave:
            app.m_settings.automtion = 0x0002;
            app.AutoSave();
            break;
        case Way::Save: desk.Run("on_m_actionSave_triggered"); break;
        case Way::SaveAs:
            desk.dialogs.fileAnswers << QDir(desk.home.path()).filePath(QStringLiteral("chosen.pmd"));
            desk.Run("on_m_actionSave_As_triggered");
            break;
        case Way::PdfThenAutoSave: {
            const QByteArray before = Take(desk.records()[0]).header;
            desk.Run("on_m_actionSavePdfFile_triggered");
            desk.window.WaitForLongWork();
            // The report leaves the record as it was.
            const QByteArray after = Take(desk.records()[0]).header;
            QVERIFY2(after == before, qPrintable(Differences(before, after)));
            app.m_settings.automtion = 0x0002;
            app.AutoSave();
            break;
        }
        case Way::TripAlone: {
            QTreeWidget* tree = desk.ui->m_treeWidgetLogger;
            tree->clearSelection();
            QVERIFY(tree->topLevelItem(0) && tree->topLevelItem(0)->childCount() > trip);
            tree->topLevelItem(0)->child(trip)->setSelected(true);
            desk.window.TreeSelectionChanged();
            *original = Take(desk.records()[0]);
            desk.Run("on_m_actionSave_triggered");
            break;
        }
        case Way::SaveAndUpdate: desk.Run("on_m_pushButtonReassessmentUpdateData_clicked"); break;
        }
    }

private slots:
    void init()
    {
        TestEnv::StartDeskTest(Now);
    }
    void cleanup() { CClock::Reset(); }

    void everyCopyReopensAsItWas_data()
    {
        QTest::addColumn<Recording>("recording");
        QTest::addColumn<Way>("way");

        QList<QPair<const char*, Recording>> recordings;
        recordings.append({ "p1Lcd", Make(Model::P1Lcd, QStringLiteral("p1Lcd"), { Ramp(24, 20.5, 0.25) }) });
        recordings.append({ "p1LcdRi humidity",
                            Make(Model::P1LcdRi, QStringLiteral("p1LcdRiH"), { Ramp(20, 21, -0.5), Ramp(20, 40, 1.5) }) });
        recordings.append({ "p1LcdRi light",
                            Make(Model::P1LcdRi, QStringLiteral("p1LcdRiL"), { Ramp(16, 18, 0.75), Ramp(16, 300, 10) }) });
        {
            // Records 4 to 9 and 14 to 17 recorded inside trips.
            Recording r = Make(Model::P1LcdRi, QStringLiteral("p1LcdRi"), { Ramp(20, 22, 0.5) });
            r.builder.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
            r.builder.MarkTrip(4, 9).MarkTrip(14, 17);
            r.trip = 1;
            recordings.append({ "p1LcdRi trips", r });
        }
        {
            // A memory of 30 values wrapped once and 7 values into its second pass: the first
            // value held is that many intervals after the start.
            Recording r = Make(Model::P1LcdRi, QStringLiteral("p1LcdRi"), { Ramp(30, 10, 0.5) });
            r.builder.SetVersion(5, 10).SetWrappedLoop(1, 7);
            r.firstTime = Start.addSecs((30 + 7) * 60);
            recordings.append({ "p1LcdRi wrapped loop", r });
        }
        {
            Recording r = Make(Model::P1LcdRi, QStringLiteral("p1LcdRi"), { Ramp(30, 5, -0.25) });
            r.builder.SetVersion(1, 0x13);
            recordings.append({ "p1LcdRi old header", r });
        }
        recordings.append({ "p1Ri two channels",
                            Make(Model::P1Ri, QStringLiteral("p1RiH"), { Ramp(18, 3.5, 0.5), Ramp(18, 55, -1) }) });
        recordings.append({ "Tuvo internal and external",
                            Make(Model::Tuvo, QStringLiteral("Tuvo"), { Ramp(12, 4, 0.25), Ramp(12, -18, -0.5) }) });

        const QList<QPair<const char*, Way>> ways { { "automatic save", Way::AutoSave },
                                                    { "Save", Way::Save },
                                                    { "Save As", Way::SaveAs },
                                                    { "Save PDF, automatic save", Way::PdfThenAutoSave },
                                                    { "trip alone", Way::TripAlone },
                                                    { "Save and Update Data", Way::SaveAndUpdate } };
        for (const auto& [name, recording] : recordings) {
            for (const auto& [wayName, way] : ways) {
                if (way == Way::TripAlone && recording.trip < 0)
                    continue;
                QTest::addRow("%s, %s", name, wayName) << recording << way;
            }
        }
    }
    void everyCopyReopensAsItWas()
    {
        QFETCH(Recording, recording);
        QFETCH(Way, way);
        Desk desk;
        const QString path = TestEnv::WriteFile(desk.files.filePath(QStringLiteral("REC.PMD")), recording.builder.Build());
        desk.Open(path);
        QCOMPARE(desk.records().size(), 1);
        Shown original = Take(desk.records()[0]);
        // The recording shows the readings as recorded, from the time worked out.
        QCOMPARE(original.values.mid(0, recording.values.size()), recording.values);
        QCOMPARE(original.times.value(0).value(0), double(recording.firstTime.toSecsSinceEpoch()));

        MakeCopy(desk, way, recording.trip, &original);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(desk.dialogs.messages.isEmpty(), qPrintable(desk.dialogs.MessageTexts().join(QLatin1Char('\n'))));
        const QStringList copies = desk.Copies();
        QCOMPARE(copies.size(), 1);

        desk.Open(copies.first());
        QCOMPARE(desk.records().size(), 2);
        const Shown copy = Take(desk.records()[1]);
        // A trip saved alone is an ordinary recording of the trip's records.
        if (way == Way::TripAlone)
            original.header[P1LcdRiConfigBlock::kStatus2] = char(original.header[P1LcdRiConfigBlock::kStatus2] & ~0x20);
        QVERIFY2(copy.header == original.header, qPrintable(Differences(original.header, copy.header)));
        QCOMPARE(copy.values, original.values);
        QCOMPARE(copy.times, original.times);
        QVERIFY(SameStats(copy.stats, original.stats));
        QCOMPARE(copy.extremes, original.extremes);
        QCOMPARE(copy.recordCount, original.recordCount);
    }

    // A p2 configuration opens byte for byte; no copy is made of it, and saving leaves it so.
    void p2ConfigurationStaysAsOpened()
    {
        CDataFileBuilder p2(LoggerInternalStruct::kSize);
        p2.SetU16LE(LoggerInternalStruct::kMarker, LoggerInternalStruct::kMarkerValue);
        p2.SetU16LE(LoggerInternalStruct::kDeviceCode, LoggerInternalStruct::kModelCode);
        p2.SetU32LE(LoggerInternalStruct::kInterval, 120);
        p2.SetText(LoggerInternalStruct::kDeviceName, LoggerInternalStruct::kDeviceNameWidth, "p2");
        p2.SetText(LoggerInternalStruct::kSerial, LoggerInternalStruct::kSerialWidth, "P2000042");
        const QByteArray file = p2.Build(LoggerInternalStruct::kSize);
        Desk desk;
        desk.Open(TestEnv::WriteFile(desk.files.filePath(QStringLiteral("CONF.PMD")), file));
        QCOMPARE(desk.records().size(), 1);
        QCOMPARE(Take(desk.records()[0]).header.toHex(), file.toHex());
        desk.window.App()->m_settings.automtion = 0x0002;
        desk.window.App()->AutoSave();
        desk.Run("on_m_actionSave_triggered");
        QVERIFY(desk.Copies().isEmpty());
        QCOMPARE(Take(desk.records()[0]).header.toHex(), file.toHex());
    }

    // Text fields that erased memory left (every byte 0xFF) show empty and stay erased, byte for
    // byte, in a copy made through the configuration tab and in a copy of that copy.
    void erasedTextsStayErasedInCopiesOfCopies_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("p1Lcd") << int(Model::P1Lcd);
        QTest::newRow("p1LcdRi") << int(Model::P1LcdRi);
        QTest::newRow("p1Ri") << int(Model::P1Ri);
        QTest::newRow("Tuvo") << int(Model::Tuvo);
    }
    void erasedTextsStayErasedInCopiesOfCopies()
    {
        QFETCH(int, model);
        Recording r = Make(Model(model), QStringLiteral("x"), { Ramp(10, 20, 0.5) });
        r.builder.EraseTexts();
        const auto fields = [model](const QByteArray& file) {
            const auto of = [&](auto block) {
                using Block = decltype(block);
                return QList<QByteArray> { file.mid(Block::kDeviceName, Block::kDeviceNameWidth),
                                           file.mid(Block::kSerial, Block::kSerialWidth),
                                           file.mid(Block::kDescription, Block::kDescriptionWidth) };
            };
            switch (Model(model)) {
            case Model::P1Lcd: return of(P1LcdConfigBlock {});
            case Model::P1LcdRi: return of(P1LcdRiConfigBlock {});
            case Model::P1Ri: return of(P1RiConfigBlock {});
            default: return of(TuvoConfigBlock {});
            }
        };
        const QByteArray original = r.builder.Build();
        const QList<QByteArray> erased = fields(original);
        for (const QByteArray& field : erased)
            QCOMPARE(field, QByteArray(field.size(), char(0xFF)));
        Desk desk;
        QString path = TestEnv::WriteFile(desk.files.filePath(QStringLiteral("REC.PMD")), original);
        for (int generation = 1; generation <= 2; ++generation) {
            desk.Open(path);
            QCOMPARE(desk.ui->m_lineEditConfDeviceName->text(), QString());
            QCOMPARE(desk.ui->m_lineEditConfDeviceSerial->text(), QString());
            QCOMPARE(desk.ui->m_lineEditConfDeviceDescription->text(), QString());
            path = QDir(desk.home.path()).filePath(QStringLiteral("copy%1.pmd").arg(generation));
            desk.dialogs.fileAnswers << path;
            desk.Run("on_m_actionSave_As_triggered");
            QVERIFY2(desk.dialogs.messages.isEmpty(), qPrintable(desk.dialogs.MessageTexts().join(QLatin1Char('\n'))));
            QCOMPARE(fields(TestEnv::ReadFile(path)), erased);
        }
    }

    // A copy holding one trip has a name of its own: saving trip 1, then trip 2, then the
    // whole recording leaves three files, automatic or not. A trip's header names the trip as its
    // trip number, as its report does.
    void tripCopiesKeepTheirOwnNames_data()
    {
        QTest::addColumn<int>("automation");
        QTest::addColumn<int>("subFolder");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Save") << 0 << 0 << "Cold room"
                              << QStringList { "RT000001_0000.pmd", "RT000001_0001_trip1.pmd", "RT000001_0002_trip2.pmd" };
        QTest::newRow("with the time") << 0x80 << 0 << "Cold room"
                                       << QStringList { "RT000001_0000_20260302_140509.pmd",
                                                        "RT000001_0001_20260302_140509_trip1.pmd",
                                                        "RT000001_0002_20260302_140509_trip2.pmd" };
        QTest::newRow("description's name") << 0 << 0x18 << "Line4|Freezer2"
                                            << QStringList { "Line4/Freezer2.pmd", "Line4/Freezer2_trip1.pmd",
                                                             "Line4/Freezer2_trip2.pmd" };
    }
    void tripCopiesKeepTheirOwnNames()
    {
        QFETCH(int, automation);
        QFETCH(int, subFolder);
        QFETCH(QString, description);
        QFETCH(QStringList, names);
        Recording r = Make(Model::P1LcdRi, QStringLiteral("p1LcdRi"), { Ramp(20, 22, 0.5) });
        r.builder.SetDescription(description);
        r.builder.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
        r.builder.MarkTrip(4, 9).MarkTrip(14, 17);
        Desk desk;
        CMainApp& app = *desk.window.App();
        app.m_settings.modeWYNEnable = 1;
        app.m_settings.automtion = quint16(automation);
        app.m_settings.subFolder = quint8(subFolder);
        desk.Open(TestEnv::WriteFile(desk.files.filePath(QStringLiteral("TRIPS.PMD")), r.builder.Build()));
        QTreeWidget* tree = desk.ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
        const auto select = [&](int trip) {
            tree->clearSelection();
            (trip < 0 ? tree->topLevelItem(0) : tree->topLevelItem(0)->child(trip))->setSelected(true);
            desk.window.TreeSelectionChanged();
        };
        select(0);
        desk.Run("on_m_actionSave_triggered");
        select(1);
        app.m_settings.automtion = quint16(automation | 0x0002);
        app.AutoSave();
        app.m_settings.automtion = quint16(automation);
        select(-1);
        desk.Run("on_m_actionSave_triggered");
        QVERIFY(desk.dialogs.messages.isEmpty());

        QStringList expected;
        for (const QString& name : names)
            expected << QDir(desk.home.path()).filePath(name);
        QCOMPARE(desk.Copies(), expected);
        // Each holds what its name says: the whole recording's 20 values, the trips' 6 and 4.
        const QList<int> counts { 20, 6, 4 };
        for (int i = 0; i < names.size(); ++i) {
            P1LcdRiConfigBlock header {};
            header.FromByteArray(TestEnv::ReadFile(expected.at(i)));
            QCOMPARE(int(header.NbRecords()), counts.at(i));
        }
    }

    // A field the user edits on the configuration tab is written anew; the others keep every
    // byte, those after their text's end included. "Save PDF" shows the edit in its report but
    // leaves the record as it was.
    void editedFieldIsWrittenTheOthersKeepTheirBytes()
    {
        Recording r = Make(Model::P1LcdRi, QStringLiteral("p1LcdRiH"), { Ramp(20, 21, -0.5), Ramp(20, 40, 1.5) });
        Desk desk;
        desk.Open(TestEnv::WriteFile(desk.files.filePath(QStringLiteral("REC.PMD")), r.builder.Build()));
        const Cp1LcdRi& model = *desk.records()[0].ModelAs<Cp1LcdRi>();
        const QByteArray opened = model.Pemto.ToByteArray();
        desk.ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Freezer 2"));
        const QByteArray before = model.Pemto.ToByteArray();
        desk.Run("on_m_actionSavePdfFile_triggered");
        desk.window.WaitForLongWork();
        QVERIFY2(model.Pemto.ToByteArray() == before, qPrintable(Differences(before, model.Pemto.ToByteArray())));
        desk.Run("on_m_actionSave_triggered");
        QVERIFY(desk.dialogs.messages.isEmpty());

        const QByteArray saved = TestEnv::ReadFile(desk.Copies().value(0)).left(P1LcdRiConfigBlock::kSize);
        using Block = P1LcdRiConfigBlock;
        QByteArray description("Freezer 2");
        description.append(Block::kDescriptionWidth - description.size(), '\0');
        QCOMPARE(saved.mid(Block::kDescription, Block::kDescriptionWidth), description);
        QCOMPARE(saved.left(Block::kDescription).toHex(), opened.left(Block::kDescription).toHex());
        const int behind = Block::kDescription + Block::kDescriptionWidth;
        QCOMPARE(saved.mid(behind).toHex(), opened.mid(behind).toHex());
        // The serial's old bytes and the erased password are there.
        QCOMPARE(saved.mid(Block::kSerial + 9, 8), QByteArray(8, '#'));
        QCOMPARE(saved.mid(Block::kPassword, Block::kPasswordWidth), QByteArray(Block::kPasswordWidth, char(0xFF)));
    }

    // A file is opened only as what all it carries says it is; anything else is refused with
    // the reason and adds no record, whichever way the window opens it.
    void fileReadOnlyAsWhatItIs_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        const auto copyOf = [](CDataFileBuilder builder) {
            Cp1LcdRi model(nullptr);
            if (!model.ReadLoggerFile(builder.Build()))
                qFatal("builder file not read");
            return model.SavedFileBytes();
        };
        CDataFileBuilder ri(Model::P1LcdRi, QStringLiteral("p1LcdRi"));
        ri.SetRecStart(Start).SetValues(Ramp(40, 21, 0.5));
        const QByteArray riCopy = copyOf(ri);
        QByteArray asP1Lcd = riCopy;
        asP1Lcd[1] = char(17);
        CDataFileBuilder other(Model::P1LcdRi, QStringLiteral("duraZi"));
        other.SetRecStart(Start).SetValues(Ramp(40, 21, 0.5));
        QByteArray unnamedAsP1Lcd = copyOf(other);
        unnamedAsP1Lcd[1] = char(17);
        CDataFileBuilder erasedStart(Model::P1Lcd);
        erasedStart.SetValues(Ramp(10, 20, 1));
        erasedStart.SetU32LE(P1LcdConfigBlock::kRecStartTime, 0xFFFFFFFF);
        erasedStart.SetU32LE(P1LcdConfigBlock::kRecStartTime + 4, 0xFFFFFFFF);
        CDataFileBuilder noInterval(Model::Tuvo);
        noInterval.SetInterval(0).SetValues(Ramp(10, 20, 1));
        CDataFileBuilder p2(LoggerInternalStruct::kSize);
        p2.SetU16LE(LoggerInternalStruct::kMarker, LoggerInternalStruct::kMarkerValue);
        p2.SetU16LE(LoggerInternalStruct::kDeviceCode, LoggerInternalStruct::kModelCode);
        QByteArray cutP1Ri = CDataFileBuilder(Model::P1Ri).SetValues(Ramp(10, 5, 1)).Build();
        cutP1Ri.chop(3);

        const QString damaged = QStringLiteral("Its contents are damaged or incomplete.");
        QTest::newRow("p1LcdRi copy with the p1Lcd model byte")
            << asP1Lcd << "Its header names a logger of another model than its model byte: it is not read as either.";
        QTest::newRow("copy of a name of no model, other model byte: its trailer is not where that model ends")
            << unnamedAsP1Lcd << damaged;
        QTest::newRow("start that is no date")
            << erasedStart.Build() << "Its header gives its readings no valid time: the start is no date, or the interval is 0.";
        QTest::newRow("interval of 0")
            << noInterval.Build() << "Its header gives its readings no valid time: the start is no date, or the interval is 0.";
        QTest::newRow("p2 shorter than its block") << p2.Build(LoggerInternalStruct::kSize).left(700)
                                                   << "It is shorter than a p2 configuration (760 bytes).";
        QTest::newRow("p1Ri cut inside its samples") << cutP1Ri << damaged;
        QTest::newRow("larger than any data file")
            << riCopy + QByteArray(8 * 1024 * 1024, char(0xFF)) << "It is too large to be a logger's data file (more than 8 MB).";

        // Every model's file with every other model code: refused, whichever offset holds its
        // device name (a p1LcdRi's where a p1Ri header ends its password, a p1Ri's where the
        // display loggers keep their password). A p2 code needs the p2 marker.
        const QString otherName = QStringLiteral("Its header names a logger of another model than its model byte: it is not read as either.");
        const QString otherMarker = QStringLiteral("Its marker belongs to another logger family than its model byte: it is not read as either.");
        const QString noModel = QStringLiteral("It is not the data file of a logger model that this program reads.");
        const QList<QPair<const char*, Model>> models { { "p1Ri", Model::P1Ri },
                                                        { "p1Lcd", Model::P1Lcd },
                                                        { "p1LcdRi", Model::P1LcdRi },
                                                        { "Tuvo", Model::Tuvo } };
        const QList<QPair<const char*, int>> codes { { "p1Ri", 16 }, { "p1Lcd", 17 }, { "p1LcdRi", 18 }, { "p2", 32 }, { "Tuvo", 33 } };
        for (const auto& [fileName, model] : models) {
            const QByteArray file = CDataFileBuilder(model).SetRecStart(Start).SetValues(Ramp(6, 21, 0.5)).Build();
            for (const auto& [codeName, code] : codes) {
                if (code == int(model))
                    continue;
                QByteArray claimed = file;
                claimed[1] = char(code);
                QTest::addRow("%s file with the %s model byte", fileName, codeName) << claimed << (code == 32 ? otherMarker : otherName);
            }
        }
        const QByteArray p2File = p2.Build(LoggerInternalStruct::kSize);
        for (const auto& [codeName, code] : codes) {
            if (code == 32)
                continue;
            QByteArray claimed = p2File;
            claimed[LoggerInternalStruct::kDeviceCode] = char(code);
            QTest::addRow("p2 file with the %s model code", codeName) << claimed << noModel;
        }
        QByteArray unmarked = p2File;
        unmarked[0] = 0;
        unmarked[1] = char(LoggerInternalStruct::kModelCode);
        QTest::newRow("p2 code without the p2 marker") << unmarked << noModel;
    }
    void fileReadOnlyAsWhatItIs()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        Desk desk;
        const QString path = TestEnv::WriteFile(desk.files.filePath(QStringLiteral("DAMAGED.PMD")), content);
        QStringList failures;
        desk.window.LoadFiles({ path }, &failures);
        QCOMPARE(failures, QStringList { path + QLatin1Char('\n') + why });
        QVERIFY(desk.records().isEmpty());
        // The file was not changed by its refusal.
        QCOMPARE(TestEnv::ReadFile(path), content);
        // A logger's drive file is checked the same way, but for what lies after its samples.
        const SavedFile::Refusal asCopy = SavedFile::Identify(content).refusal;
        if (asCopy != SavedFile::Refusal::DoesNotEnd && asCopy != SavedFile::Refusal::NoTimeAxis)
            QCOMPARE(int(SavedFile::Identify(content, SavedFile::Origin::Drive).refusal), int(asCopy));
    }

    // The copy of a p1LcdRi recording whose name says nothing of its model opens, and so does
    // the logger's own file copied from the drive with its empty memory behind the samples.
    void loggerFileWithItsEmptyMemoryOpens()
    {
        Desk desk;
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("duraZi"));
        builder.SetRecStart(Start).SetValues(Ramp(40, 21, 0.5)).SetFileSize(1024 + 2 * 200);
        QStringList failures;
        desk.window.LoadFiles({ TestEnv::WriteFile(desk.files.filePath(QStringLiteral("DRIVE.PMD")), builder.Build()) }, &failures);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        QCOMPARE(desk.records().size(), 1);
        QCOMPARE(desk.records()[0].m_values.value(0), Ramp(40, 21, 0.5));
    }
};

QTEST_MAIN(TestCopyRoundTrip)
#include "tst_copyroundtrip.moc"
