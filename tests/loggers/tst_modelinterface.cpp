// What the one model interface answers for a real data file of every logger model, the p2
// included: each row asks the same questions through CLoggerModel alone.
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/cp2.h"
#include "loggers/models/ctuvo.h"
#include "loggers/files/cfirmwareimage.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/hexbuilder.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using Model = CDataFileBuilder::Model;
using MakeModel = std::function<CLoggerModel*()>;
using Layout = CFirmwareImage::Layout;
using CommandAnswer = CLoggerModel::CommandAnswer;
Q_DECLARE_METATYPE(MakeModel)
Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(CommandAnswer)

namespace {
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0, 0));
constexpr qint32 kUntouched = -7;

AppSettings Celsius()
{
    AppSettings s;
    s.modeCelsius = true;
    return s;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class TestModelInterface : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    AppSettings m_settings = Celsius();

    // A model as the caller holds it: through the interface only.
    std::unique_ptr<CLoggerModel> Make(const MakeModel& make)
    {
        std::unique_ptr<CLoggerModel> model(make());
        model->SetSettings(&m_settings);
        return model;
    }

private slots:
    void answers_data()
    {
        QTest::addColumn<MakeModel>("make");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        // Readings in file order (a Tuvo record is the internal then the external reading), and
        // what list 0 holds once decoded; empty for a model without data files.
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<double>>("list0");

        const QList<double> one { 20.0, 25.0, 30.0 };
        QTest::newRow("p1Lcd") << MakeModel([] { return new Cp1Lcd(nullptr); }) << 17 << "p1Lcd" << one << one;
        QTest::newRow("p1LcdRi") << MakeModel([] { return new Cp1LcdRi(nullptr); }) << 18 << "p1LcdRi" << one
                                 << one;
        QTest::newRow("p1Ri") << MakeModel([] { return new Cp1Ri(nullptr); }) << 16 << "p1Ri" << one << one;
        QTest::newRow("Tuvo") << MakeModel([] { return new CTuvo(nullptr); }) << 33 << "Tuvo"
                              << QList<double> { 20.0, 5.0, 25.0, 6.0, 30.0, 7.0 } << one;
        QTest::newRow("p2") << MakeModel([] { return new CP2(nullptr); }) << 32 << QString() << QList<double>()
                            << QList<double>();
    }

    void answers()
    {
        QFETCH(MakeModel, make);
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QList<double>, values);
        QFETCH(QList<double>, list0);
        const bool dataFiles = code != CP2::kModelCode;

        const QString path = m_dir.filePath(QStringLiteral("%1.PMD").arg(code));
        if (dataFiles) {
            CDataFileBuilder builder(Model(code), name);
            builder.SetValues(values);
            // Stopped after its third record, as the logger writes it.
            builder.SetRecStop(kStart.addSecs(120));
            QVERIFY(WriteBytes(path, builder.Build()));
        }

        // Read and describe.
        std::unique_ptr<CLoggerModel> model = Make(make);
        QCOMPARE(model->ModelCode(), quint16(code));
        QCOMPARE(model->ReadLoggerFile(path), dataFiles);
        LoggerEntry entry;
        model->FillLoggerEntry(entry);
        QCOMPARE(entry.m_deviceName, name);
        const QByteArray header = model->HeaderBytes();
        QCOMPARE(header.isEmpty(), !dataFiles);
        if (dataFiles)
            QCOMPARE(quint8(header.at(1)), quint8(code));

        // Decode, then cut the first record off.
        model->DecodeSamples(entry, false);
        QCOMPARE(entry.m_values.value(0), list0);
        model->ShowCut(entry, RecordingCut::Range { 1, 3 });
        QCOMPARE(entry.m_values.value(0), dataFiles ? list0.mid(1) : QList<double>());
        model->ShowCut(entry, RecordingCut::Whole(3));
        QCOMPARE(entry.m_values.value(0), list0);

        // The time axis of the report graph: the recording's start and, at tick 12, its last
        // record two intervals of 60 s later.
        QCOMPARE(model->GetGraphTimeTick(0, 0), dataFiles ? kStart : QDateTime());
        QCOMPARE(model->GetGraphTimeTick(12, 0), dataFiles ? kStart.addSecs(120) : QDateTime());

        // A column of a record that holds no reading (not decoded) draws no point: every model
        // leaves the point as it was. (The one-channel forms of p1Lcd and Tuvo answer 0, a point
        // on the axis's foot, which the interface does not.)
        model->SetGraphTempRange(0, &entry);
        qint32 yMin = kUntouched;
        qint32 yMax = kUntouched;
        model->GetGraphPointY(LoggerEntry(), 0, 0, yMin, yMax);
        QCOMPARE(yMin, kUntouched);
        QCOMPARE(yMax, kUntouched);
        // A column of one reading: its lowest and highest point are the same, the first column's
        // (20.0) below the last column's (30.0), which stands where the level 30.00 stands.
        model->GetGraphPointY(entry, 0, 0, yMin, yMax);
        qint32 lastMin = kUntouched;
        qint32 lastMax = kUntouched;
        model->GetGraphPointY(entry, 599, 0, lastMin, lastMax);
        if (dataFiles) {
            QCOMPARE(yMin, yMax);
            QCOMPARE(lastMin, lastMax);
            QVERIFY2(yMax < lastMax, qPrintable(QStringLiteral("%1 / %2").arg(yMax).arg(lastMax)));
            QCOMPARE(lastMax, model->Value2GraphY(3000));
        } else {
            QCOMPARE(yMax, kUntouched);
            QCOMPARE(lastMax, kUntouched);
        }

        // The program's own copy, read back whole into a new model of the same kind: the same
        // header and the same readings.
        const QByteArray saved = model->SavedFileBytes(-1);
        QCOMPARE(saved.isEmpty(), !dataFiles);
        std::unique_ptr<CLoggerModel> copy = Make(make);
        QCOMPARE(copy->LoadPmdFile(saved, true), dataFiles);
        LoggerEntry reloaded;
        copy->FillLoggerEntry(reloaded);
        copy->DecodeSamples(reloaded, true);
        QCOMPARE(reloaded.m_deviceName, name);
        QCOMPARE(reloaded.m_values.value(0), list0);
        QCOMPARE(copy->SavedTrip(reloaded), -1);
    }

    // The questions whose answers only some models have, asked of every model alike: the
    // recording's F0, the logger's current answer in its command file, the header's firmware
    // versions and a firmware image loaded for the logger. Readings 121, 121 and 131 degrees
    // 60 s apart: lethal rates 1, 1 and 10, so F0 = (1 + 1) / 2 x 60 + (1 + 10) / 2 x 60 = 390 s
    // where the model works one out.
    void modelQuestions_data()
    {
        QTest::addColumn<MakeModel>("make");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("f0");
        // What reading the command file answers with an answer there.
        QTest::addColumn<CommandAnswer>("answer");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("humidity");
        // The header's versions (hardware, firmware 3) and an image named for the logger.
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QString>("headerVersion"); // empty: no answer
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("imageHardware");
        QTest::addColumn<QString>("imageVersion"); // empty: not loaded
        // The longest recording at 1,200 s (the builder's memories: p1Lcd 20,216 records,
        // p1LcdRi 44,543, p1Ri 45,568 shared by its two channels, Tuvo 16,000 holding both of its
        // channels each), at most a year; -1: none offered.
        QTest::addColumn<qint64>("longest");

        // The cryogenic, "C" and hardware-6 forms store readings above 81.91 degrees.
        const QList<double> hot { 121.0, 121.0, 131.0 };
        const QString t = QStringLiteral("+23.45°C");
        const QString h = QStringLiteral("45.60%");
        QTest::newRow("p1Lcd") << MakeModel([] { return new Cp1Lcd(nullptr); }) << 17 << "p1LcdC" << hot << 0.0
                               << CommandAnswer::Read << t << QString() << 5 << "5.03" << Layout::Large << 5
                               << "5.03b" << qint64(1200) * 20216;
        QTest::newRow("p1LcdRi") << MakeModel([] { return new Cp1LcdRi(nullptr); }) << 18 << "p1LcdRiC" << hot
                                 << 390.0 << CommandAnswer::Read << t << h << 3 << "3.03" << Layout::Large << 3
                                 << "3.03b" << qint64(365) * 86400;
        // A p1Ri of hardware 6 with humidity: temperature, then humidity; the builder stamps a
        // p1Ri's revision letter 'A'.
        QTest::newRow("p1Ri") << MakeModel([] { return new Cp1Ri(nullptr); }) << 16 << "p1RiH"
                              << QList<double> { 121.0, 40.0, 121.0, 40.0, 131.0, 40.0 } << 390.0
                              << CommandAnswer::Read << t << h << 6 << "6.03A" << Layout::RiLarge << 6 << "6.03b"
                              << qint64(1200) * 45568 / 2;
        // A Tuvo image is made for no hardware version: one for hardware 2 is taken by a logger
        // whose header says 1.
        QTest::newRow("Tuvo") << MakeModel([] { return new CTuvo(nullptr); }) << 33 << "Tuvo"
                              << QList<double> { 20.0, 5.0, 25.0, 6.0, 30.0, 7.0 } << 0.0 << CommandAnswer::None
                              << QString() << QString() << 1 << "1.03" << Layout::Tuvo << 2 << "2.03b"
                              << qint64(1200) * 16000;
        QTest::newRow("p2") << MakeModel([] { return new CP2(nullptr); }) << 32 << QString() << QList<double>() << 0.0
                            << CommandAnswer::None << QString() << QString() << 0 << QString() << Layout::Large << 5
                            << QString() << qint64(-1);
    }

    void modelQuestions()
    {
        QFETCH(MakeModel, make);
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QList<double>, values);
        QFETCH(double, f0);
        QFETCH(CommandAnswer, answer);
        QFETCH(QString, temperature);
        QFETCH(QString, humidity);
        QFETCH(int, hardware);
        QFETCH(QString, headerVersion);
        QFETCH(Layout, layout);
        QFETCH(int, imageHardware);
        QFETCH(QString, imageVersion);
        QFETCH(qint64, longest);
        const bool dataFiles = code != CP2::kModelCode;

        // The logger's drive: its data file, and the folder its command file goes into.
        QTemporaryDir drive;
        const QString path = drive.filePath(QStringLiteral("DATA.PMD"));
        if (dataFiles) {
            CDataFileBuilder builder(Model(code), name);
            builder.SetVersion(quint8(hardware), 3).SetValues(values);
            QVERIFY(WriteBytes(path, builder.Build()));
        }
        std::unique_ptr<CLoggerModel> model = Make(make);
        QCOMPARE(model->ReadLoggerFile(path), dataFiles);
        model->m_dataFilePath = path;
        LoggerEntry entry;
        model->FillLoggerEntry(entry);
        model->DecodeSamples(entry, true);
        QVERIFY2(qAbs(model->F0Seconds() - f0) < 1e-9, qPrintable(QString::number(model->F0Seconds())));
        QCOMPARE(model->LongestRecordingSeconds(1200, int(entry.m_channelCount)), longest);

        // The p1 firmware answers with its reading and clock; once the answer is gone the
        // readings stay as they were.
        const QString answerPath = drive.filePath(QStringLiteral("CMD.TXT"));
        QVERIFY(WriteBytes(answerPath, "+23.45\\260C45.6%\t12/03/24 10:11:12"));
        QCOMPARE(model->ReadCommandAnswer(), answer);
        QCOMPARE(model->CurrentTemperatureText(), temperature);
        QCOMPARE(model->CurrentHumidityText(), humidity);
        QVERIFY(QFile::remove(answerPath));
        QCOMPARE(model->ReadCommandAnswer(), answer == CommandAnswer::None ? answer : CommandAnswer::Unread);
        QCOMPARE(model->CurrentTemperatureText(), temperature);

        FirmwareInfo version;
        QCOMPARE(model->HeaderFirmware(&version), !headerVersion.isEmpty());
        if (!headerVersion.isEmpty())
            QCOMPARE(version.VersionText(), headerVersion);

        const QByteArray image = CHexBuilder::MakeImage(layout, quint8(imageHardware), 3, 'b');
        const QString imagePath = drive.filePath(QStringLiteral("%1_%2_03b.pmf")
                                                     .arg(CFirmwareImage::ModelName(quint16(code), name))
                                                     .arg(imageHardware));
        QVERIFY(CHexBuilder::WriteFile(imagePath, image));
        FirmwareInfo info;
        QString error;
        QCOMPARE(model->LoadLoggerFirmware(imagePath, &info, &error), !imageVersion.isEmpty());
        if (!imageVersion.isEmpty()) {
            QCOMPARE(info.VersionText(), imageVersion);
            QCOMPARE(model->m_firmware, image);
        }
    }

    // The time a recording ends, as the header and the copy the program keeps hold it: the
    // logger's own stop when it stopped and stamped it, else the time of its last record (start
    // + interval x records), however the file came in; a box logger read while it records ends
    // at the moment it was read (stop left invalid here). The report graph's time axis ends at
    // the last record, as every text of the report does, whatever stop lies after it. Three
    // records, 60 s apart.
    void stopTime_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<QDateTime>("stampedStop"); // invalid: erased, as never written
        QTest::addColumn<QDateTime>("stop");

        const QList<double> one { 20.0, 25.0, 30.0 };
        const QList<QPair<int, QList<double>>> models {
            { Cp1Lcd::kModelCode, one },
            { Cp1LcdRi::kModelCode, one },
            { Cp1Ri::kModelCode, one },
            { CTuvo::kModelCode, { 20.0, 5.0, 25.0, 6.0, 30.0, 7.0 } },
        };
        const QDateTime last = kStart.addSecs(120);
        for (const auto& model : models) {
            // Named copies: a lambda may not capture a structured binding in C++17.
            const int code = model.first;
            const QList<double>& values = model.second;
            const auto row = [&](const char* state) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(code).arg(QLatin1String(state))));
            };
            const QDateTime recordingEnd = code == CTuvo::kModelCode ? QDateTime() : last;
            *row("read while recording") << code << values << true << QDateTime() << recordingEnd;
            // A stop left from the mission before says nothing of this one.
            *row("recording, old stop") << code << values << true << kStart.addDays(-3) << recordingEnd;
            *row("stopped, no stop stamped") << code << values << false << QDateTime() << last;
            // Stopped by its button half a minute after the last record.
            *row("stopped, stamped") << code << values << false << last.addSecs(30) << last.addSecs(30);
        }
    }

    void stopTime()
    {
        QFETCH(int, code);
        QFETCH(QList<double>, values);
        QFETCH(bool, recording);
        QFETCH(QDateTime, stampedStop);
        QFETCH(QDateTime, stop);

        CDataFileBuilder builder { Model(code) };
        builder.SetValues(values).SetRecStop(stampedStop);
        if (recording)
            builder.SetRecording();
        const QString path = m_dir.filePath(QStringLiteral("stop%1.PMD").arg(code));
        QVERIFY(WriteBytes(path, builder.Build()));

        const auto make = [code]() -> CLoggerModel* {
            switch (code) {
            case Cp1Lcd::kModelCode: return new Cp1Lcd(nullptr);
            case Cp1LcdRi::kModelCode: return new Cp1LcdRi(nullptr);
            case Cp1Ri::kModelCode: return new Cp1Ri(nullptr);
            default: return new CTuvo(nullptr);
            }
        };
        // The end the header holds, and the axis's ticks: the start, the middle of the
        // recording and its last record.
        const auto checkTicks = [&](CLoggerModel& model, const QDateTime& end) {
            LoggerEntry entry;
            model.FillLoggerEntry(entry);
            model.DecodeSamples(entry, true);
            QCOMPARE(model.m_fullStop, end);
            QCOMPARE(model.GetGraphTimeTick(0, 0), kStart);
            QCOMPARE(model.GetGraphTimeTick(6, 0), kStart.addSecs(60));
            QCOMPARE(model.GetGraphTimeTick(12, 0), kStart.addSecs(120));
            // The report's period ends on the last record, whatever the logger stamped.
            QCOMPARE(entry.m_times.value(0).value(2), double(kStart.addSecs(120).toSecsSinceEpoch()));
        };

        // Read off the logger's drive.
        std::unique_ptr<CLoggerModel> model = Make(make);
        QVERIFY(model->ReadLoggerFile(path));
        const QDateTime read = model->m_downloadTime.addMSecs(-model->m_downloadTime.time().msec());
        const QDateTime end = stop.isValid() ? stop : read;
        checkTicks(*model, end);
        if (QTest::currentTestFailed())
            return;

        // The program's copy holds the same end.
        QByteArray saved = model->SavedFileBytes(-1);
        std::unique_ptr<CLoggerModel> copy = Make(make);
        QVERIFY(copy->LoadPmdFile(saved, true));
        checkTicks(*copy, end);
        if (QTest::currentTestFailed())
            return;

        // A copy kept without a stop time (as one saved from such a file before) ends on its
        // last record too.
        saved.replace(56, 8, QByteArray(8, char(0xFF)));
        std::unique_ptr<CLoggerModel> unstamped = Make(make);
        QVERIFY(unstamped->LoadPmdFile(saved, true));
        checkTicks(*unstamped, kStart.addSecs(120));
    }
};

QTEST_GUILESS_MAIN(TestModelInterface)
#include "tst_modelinterface.moc"
