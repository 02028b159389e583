// An attempt to configure a logger: the questions asked first, a configuration accepted, and
// every way it fails or is refused, each with what the user sees and what the logger keeps.
#include "tests/mainwindow/configurebench.h"

class TestConfigureAttempt : public QObject, ConfigureTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { InitCase(); }
    void cleanupTestCase() { CleanupCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // A start time ten seconds before now is past; nine seconds before is not.
    void pastStartTime_data()
    {
        QTest::addColumn<int>("nowSecond");
        QTest::addColumn<bool>("stopTime");
        QTest::addColumn<bool>("past");
        QTest::newRow("start 10 s before now") << 10 << false << true;
        QTest::newRow("start 9 s before now") << 9 << false << false;
        QTest::newRow("stop 10 s before now") << 10 << true << true;
    }

    void pastStartTime()
    {
        QFETCH(int, nowSecond);
        QFETCH(bool, stopTime);
        QFETCH(bool, past);
        CClock::SetNow(QDateTime(QDate(2026, 3, 2), QTime(12, 0, nowSecond), QTimeZone::utc()));
        Bench bench(Logger(Model::P1Lcd));
        const QDateTime time(QDate(2026, 3, 2), QTime(12, 0, 0), QTimeZone::utc());
        bench.Filling([&] {
            QCheckBox* box = stopTime ? bench.ui->m_checkBoxConfStopTime : bench.ui->m_checkBoxConfStartTime;
            QDateTimeEdit* edit = stopTime ? bench.ui->m_dateTimeEditConfStopTime : bench.ui->m_dateTimeEditConfStartTime;
            bench.ui->m_checkBoxConfStartTime->setChecked(false);
            bench.ui->m_checkBoxConfStopTime->setChecked(false);
            box->setChecked(true);
            edit->setDateTime(time.toLocalTime());
        });
        bench.window.ConfigureLogger(true);
        if (past) {
            QCOMPARE(bench.dialogs.MessageTexts(),
                     QStringList { stopTime ? QStringLiteral("The autostop timer is past.")
                                            : QStringLiteral("The autostart timer is past.") });
            QCOMPARE(bench.drive->ConfigWrites(), 0);
            QVERIFY(bench.drive->CommandHistory().isEmpty());
        } else {
            QVERIFY(bench.dialogs.MessageTexts().isEmpty());
            QCOMPARE(bench.drive->ConfigWrites(), 1);
        }
    }

    // The user is asked before the logger's memory is erased; Cancel writes nothing.
    void eraseQuestion()
    {
        Bench bench(Logger(Model::P1Lcd));
        bench.ui->m_checkBoxTemplateNoPrompt->setChecked(false);
        bench.dialogs.answers << CDialogService::Cancel;
        bench.window.ConfigureLogger(true);
        QCOMPARE(bench.dialogs.MessageTexts(),
                 QStringList { QStringLiteral("This will configure the logger.\nAll data in the logger's memory will be erased. Do you want to proceed?") });
        QCOMPARE(bench.dialogs.messages.first().defaultButton, int(CDialogService::Cancel));
        QCOMPARE(bench.drive->ConfigWrites(), 0);
    }

    void accepted_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("p1Lcd") << 17;
        QTest::newRow("p1LcdRi") << 18;
        QTest::newRow("p1Ri") << 16;
    }

    // Verified at once: green, the ready text, the memory shown empty.
    void accepted()
    {
        QFETCH(int, model);
        Bench bench(Logger(Model(model)));
        QVERIFY(bench.Record().m_recordCount > 0);
        bench.window.ConfigureLogger(true);
        QCOMPARE(bench.Bar()->value(), 100);
        QVERIFY(IsGreen(bench.Bar()));
        QCOMPARE(bench.Bar()->format(), QStringLiteral("Ready, please disconnect logger: SN-42"));
        QCOMPARE(bench.Record().m_recordCount, 0u);
        QCOMPARE(bench.drive->ConfigWrites(), 1);
        QVERIFY(bench.drive->Pdf().startsWith(kTemplate));
        QVERIFY(!QFile::exists(MainWindow::LoggerTemplatePath()));
        QVERIFY(!bench.ModelObject()->m_busy);
    }

    // The drive goes while the logger is configured: a message that stays until it is read names
    // the drive and says the configuration was not verified; it outlasts the record, which the
    // loop drops with its drive. Its text stands on the progress bar, never under it.
    void driveGoneLeavesALastingMessage_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("whole");
        QTest::newRow("p1Lcd, gone before the read-back") << int(Model::P1Lcd) << true;
        QTest::newRow("p1Lcd, gone while its data file is written") << int(Model::P1Lcd) << false;
        QTest::newRow("Tuvo, gone before the read-back") << int(Model::Tuvo) << true;
    }

    void driveGoneLeavesALastingMessage()
    {
        QFETCH(int, model);
        QFETCH(bool, whole);
        Bench bench(Logger(Model(model)));
        CSimLoggerDrive::Behaviour b;
        (whole ? b.goneAfterWriteOf : b.goneDuringWriteOf) = bench.drive->DataFileName();
        bench.drive->PlayFirmware(Model(model) == Model::Tuvo ? Firmware::Tuvo : Firmware::P1, b);

        QVERIFY(!bench.window.ConfigureLogger(true));

        const QString text = QStringLiteral("Configuration not verified, Logger: SN-42 (its drive \"%1\" (%2) went away "
                                            "during the configuration)")
                                 .arg(bench.drive->Label(), bench.drive->RootPath());
        QCOMPARE(bench.dialogs.MessageTexts(), QStringList { text });
        QCOMPARE(bench.Bar()->format(), text);
        QVERIFY(!bench.Bar()->format().contains(QLatin1String("differs")));
        QVERIFY(bench.window.statusBar()->currentMessage().isEmpty());
        bench.window.App()->Timer1Sec();
        bench.window.Timer();
        QVERIFY(bench.window.App()->m_loggers.isEmpty());
        QCOMPARE(bench.dialogs.MessageTexts(), QStringList { text });
    }

    void verificationFails_data()
    {
        QTest::addColumn<bool>("reject");
        QTest::addColumn<int>("clockError");
        QTest::addColumn<QString>("why");
        // The refused header comes back as the logger held it: stopped, where the header written
        // is ready for its mission, so the state word's first byte is the first to differ.
        QTest::newRow("header rejected") << true << 0 << QStringLiteral("header byte %1 differs from what was written").arg(P1LcdConfigBlock::kStatus);
        QTest::newRow("wrong clock") << false << 5 << QStringLiteral("the logger clock is 5 s ahead");
    }

    // The failure stays on the bar after the countdown; the logger is not turned off; what was
    // downloaded is still there to be saved.
    void verificationFails()
    {
        QFETCH(bool, reject);
        QFETCH(int, clockError);
        QFETCH(QString, why);
        Bench bench(Logger(Model::P1Lcd));
        CSimLoggerDrive::Behaviour b;
        b.configReply = reject ? CSimLoggerDrive::ConfigReply::Reject : CSimLoggerDrive::ConfigReply::Accept;
        b.clockErrorSecs = clockError;
        bench.drive->PlayFirmware(Firmware::P1, b);
        bench.ui->m_checkBoxConfTurnOff->setChecked(true);
        const quint32 count = bench.Record().m_recordCount;
        const QByteArray downloaded = bench.ModelObject()->m_raw;

        bench.window.ConfigureLogger(true);
        bench.RunOutCountdown();

        // What failed is named; the narrow bar carries the whole text in its tool tip too.
        const QString text = QStringLiteral("Verification Failed, Logger: SN-42 (%1)").arg(why);
        QCOMPARE(bench.Bar()->format(), text);
        QCOMPARE(bench.Bar()->toolTip(), text);
        QVERIFY(IsDarkRed(bench.Bar()));
        QCOMPARE(bench.Bar()->value(), 100);
        QVERIFY(bench.drive->WaitForFirmware());
        QVERIFY(!bench.drive->CommandHistory().contains(QStringLiteral(".04")));
        QCOMPARE(bench.Record().m_recordCount, count);
        QCOMPARE(bench.ModelObject()->m_raw, downloaded);
        QVERIFY(!QFile::exists(MainWindow::LoggerTemplatePath()));
    }

    // Without the read-back the bar waits at 75 % in red and turns green when the countdown
    // ends, but only when every write reached the logger.
    void doubleCheckOff_data()
    {
        QTest::addColumn<QString>("goneDuring");
        QTest::newRow("all written") << QString();
        QTest::newRow("drive gone while the data file is written") << QStringLiteral("LOGGER.PMD");
    }

    void doubleCheckOff()
    {
        QFETCH(QString, goneDuring);
        Bench bench(Logger(Model::P1Ri));
        bench.window.App()->m_settings.automtion |= CConfigWriter::kSkipVerification;
        CSimLoggerDrive::Behaviour b;
        b.goneDuringWriteOf = goneDuring;
        bench.drive->PlayFirmware(Firmware::P1, b);
        const quint32 count = bench.Record().m_recordCount;

        bench.window.ConfigureLogger(true);
        if (goneDuring.isEmpty()) {
            QCOMPARE(bench.Bar()->value(), 75);
            QVERIFY(bench.Bar()->styleSheet().contains(QLatin1String("red")));
            QVERIFY(bench.window.ConfigDoneCountdown() > 0);
            bench.RunOutCountdown();
            QVERIFY(IsGreen(bench.Bar()));
            QCOMPARE(bench.Bar()->format(), QStringLiteral("Ready, please disconnect logger: SN-42"));
            QCOMPARE(bench.Record().m_recordCount, 0u);
        } else {
            bench.RunOutCountdown();
            QVERIFY(IsDarkRed(bench.Bar()));
            QCOMPARE(bench.Bar()->format(), QStringLiteral("Configuration not verified, Logger: SN-42 (its drive \"%1\" (%2) "
                                                            "went away during the configuration)")
                                                 .arg(bench.drive->Label(), bench.drive->RootPath()));
            QCOMPARE(bench.window.App()->m_loggers.size(), 1);
            QCOMPARE(bench.Record().m_recordCount, count);
        }
    }

    // Records that are not a connected logger's: nothing goes beside their file.
    void fileRecordIsRefused()
    {
        Bench bench(Logger(Model::P1Lcd), false);
        bench.window.ConfigureLogger(true);
        QCOMPARE(bench.dialogs.messages.size(), 1);
        QCOMPARE(bench.dialogs.MessageTexts().first(),
                 QStringLiteral("The record of serial number SN-42 is not a connected logger: nothing is written."));
        QCOMPARE(bench.drive->DataFile(), bench.dataBefore);
        QVERIFY(!QFile::exists(bench.drive->FilePath(QStringLiteral("CMD.TXT"))));
        QVERIFY(bench.drive->Pdf().isEmpty());
        QVERIFY(!bench.Bar()->format().startsWith(QLatin1String("Configure Logger")));

        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonStartStopLogger_clicked");
        QVERIFY(!QFile::exists(bench.drive->FilePath(QStringLiteral("CMD.TXT"))));
    }

    // Under user administration a logger is programmed only once the trail holds its entry: on
    // a full disk (room for the folder's lock, not for the day's chain) nothing is written to the logger,
    // and the user is told why. With the trail writable the same configuration goes through.
    void configureRefusedUnaudited_data()
    {
        QTest::addColumn<bool>("trailWritable");
        QTest::newRow("trail on a full disk") << false;
        QTest::newRow("trail writable") << true;
    }

    void configureRefusedUnaudited()
    {
        QFETCH(bool, trailWritable);
        Bench bench(Logger(Model::P1Lcd));
        QVERIFY(bench.LogIn(UserEntry::Configure));
        CUserAdmin* users = bench.window.App()->m_userAdmin;
        const QString day = users->AuditFilePath(CClock::Today());
        QFile::remove(day);
        bench.window.UpdateWindow();
        std::optional<FileSizeLimit> disk;
        if (!trailWritable) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(FileSizeLimit::Reason()));
            disk.emplace(CFolderLock::Contents().size() + 8);
        }
        QCOMPARE(bench.window.ConfigureLogger(true), trailWritable);
        disk.reset();
        if (trailWritable) {
            QCOMPARE(bench.drive->ConfigWrites(), 1);
            QVERIFY(users->ReadAuditTrail(CClock::Today()).contains(QStringLiteral("Una User\nConfigure: SN-42\n")));
            QVERIFY(bench.dialogs.messages.isEmpty());
            return;
        }
        QCOMPARE(bench.dialogs.messages.size(), 1);
        const QString text = bench.dialogs.MessageTexts().first();
        QVERIFY2(text.startsWith(QStringLiteral("The audit trail could not be written, so this was not done:\nConfigure: SN-42\n\n")), qPrintable(text));
        QVERIFY2(text.contains(FileSizeLimit::Reason()), qPrintable(text));
        QCOMPARE(bench.drive->ConfigWrites(), 0);
        QCOMPARE(bench.drive->DataFile(), bench.dataBefore);
        QVERIFY(!QFile::exists(bench.drive->FilePath(QStringLiteral("CMD.TXT"))));
        QVERIFY(bench.drive->Pdf().isEmpty());
        QVERIFY(!bench.Bar()->format().startsWith(QLatin1String("Configure Logger")));
        QVERIFY(bench.Record().m_recordCount > 0);
        // The day made for the entry went again with it.
        QVERIFY(!QFileInfo::exists(day));
    }

    // A logger pulled out while its record is still shown: the message names the missing drive,
    // and nothing is written.
    void missingDriveIsNamed()
    {
        Bench bench(Logger(Model::P1Lcd));
        bench.drive->Unplug();
        bench.window.ConfigureLogger(true);
        QCOMPARE(bench.dialogs.MessageTexts(),
                 QStringList { QStringLiteral("Nothing is written to the logger SN-42: the logger's drive is not there (%1).")
                                   .arg(bench.drive->DataFilePath()) });
        QVERIFY(bench.drive->CommandHistory().isEmpty());
        QCOMPARE(bench.drive->DataFile(), bench.dataBefore);
    }

    // The bar of a failed configuration tells of that attempt only: it goes when another record
    // is shown, and when the logger comes back after being pulled out.
    void failureBarBelongsToItsAttempt_data()
    {
        QTest::addColumn<bool>("replug");
        QTest::newRow("another record shown") << false;
        QTest::newRow("logger plugged in again") << true;
    }

    void failureBarBelongsToItsAttempt()
    {
        QFETCH(bool, replug);
        CFakeDialogService dialogs;
        MainWindow window;
        CMainApp* app = window.App();
        app->m_timer1Sec->stop();
        app->m_settings.automtion = 0;
        // Found by the window's own detection loop, as a user plugs it in.
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        drive.SetDataFile(Logger(Model::P1Lcd).Build());
        CSimLoggerDrive::Behaviour refuse;
        refuse.configReply = CSimLoggerDrive::ConfigReply::Reject;
        drive.PlayFirmware(Firmware::P1, refuse);
        app->Timer1Sec();
        window.Timer();
        QCOMPARE(app->m_loggers.size(), 1);
        window.Form()->m_checkBoxTemplateNoPrompt->setChecked(true);
        QProgressBar* bar = window.ProgressBar();

        window.ConfigureLogger(true);
        QVERIFY(bar->format().startsWith(QLatin1String("Verification Failed, Logger: SN-42 (")));
        window.UpdateWindow();
        QVERIFY(IsDarkRed(bar));
        QVERIFY(bar->format().startsWith(QLatin1String("Verification Failed")));

        if (replug) {
            drive.Unplug();
            app->Timer1Sec();
            QVERIFY(app->m_loggers.isEmpty());
            drive.PlayFirmware(Firmware::P1);
            drive.Plug();
            app->Timer1Sec();
        } else {
            QTemporaryDir folder;
            const QString file = TestEnv::WriteFile(folder.filePath(QStringLiteral("b.pmd")), Logger(Model::P1Lcd).Build());
            window.LoadFiles({ file });
        }
        window.Timer();
        QCOMPARE(app->m_loggers.size(), replug ? 1 : 2);
        QCOMPARE(bar->format(), QString());
        QCOMPARE(bar->toolTip(), QString());
        QCOMPARE(bar->value(), 0);
        QVERIFY(!IsDarkRed(bar));
    }

    // A user who edits the tab and meets a failure keeps the edits: neither the refresh nor the
    // reload that a restart asks for brings back what the logger held.
    void editsSurviveAFailure_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("start time past") << false;
        QTest::newRow("logger refuses the configuration") << true;
    }

    void editsSurviveAFailure()
    {
        QFETCH(bool, refused);
        CDataFileBuilder builder = Logger(Model::P1Lcd);
        builder.SetStatus(kStopped | P1LcdConfigBlock::kStatusStartDelayMode);
        builder.SetDescription(QStringLiteral("Cold room"));
        Bench bench(builder);
        QCOMPARE(bench.ui->m_pushButtonStartStopLogger->text(), QStringLiteral("Restart"));
        if (refused) {
            CSimLoggerDrive::Behaviour b;
            b.configReply = CSimLoggerDrive::ConfigReply::Reject;
            bench.drive->PlayFirmware(Firmware::P1, b);
        }
        const QDateTime start = CClock::Now().addSecs(refused ? 3600 : -60);
        // Typed, as a user does: the widgets change, nothing is stored yet.
        bench.Filling([&] {
            bench.ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Truck 12"));
            bench.ui->m_checkBoxConfStartTime->setChecked(true);
            bench.ui->m_dateTimeEditConfStartTime->setDateTime(start);
        });

        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonConfigureLogger_clicked");
        QCOMPARE(bench.dialogs.MessageTexts(),
                 refused ? QStringList() : QStringList { QStringLiteral("The autostart timer is past.") });
        // Time passes: the one-second loop runs, the window refreshes.
        for (int i = 0; i < 6; ++i)
            bench.window.App()->Timer1Sec();
        bench.window.Timer();
        bench.window.UpdateWindow();

        QCOMPARE(bench.ui->m_lineEditConfDeviceDescription->text(), QStringLiteral("Truck 12"));
        QVERIFY(bench.ui->m_checkBoxConfStartTime->isChecked());
        QCOMPARE(bench.ui->m_dateTimeEditConfStartTime->dateTime(), start);
        // What was downloaded is still there to be saved.
        QVERIFY(bench.Record().m_recordCount > 0);
    }

    // A disabled Configure button (and the Start/Stop button beside it) says why in its tool
    // tip; an enabled one has none.
    void disabledConfigureButtonsSayWhy_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("battery");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("startModes");
        const quint32 startDelay = P1LcdConfigBlock::kStatusStartDelayMode;
        QTest::newRow("no start mode chosen") << kStopped << 300 << true << "logger"
                                              << "Choose how the logger starts first: \"Auto Start Time\", "
                                                 "\"Manual Start with delay\" or \"Auto Start with Temp.\"."
                                              << true;
        QTest::newRow("start mode chosen") << (kStopped | startDelay) << 300 << true << "logger" << "" << true;
        QTest::newRow("battery low") << (kStopped | startDelay) << 260 << true << "logger"
                                     << "The logger's battery is too low to configure it." << true;
        QTest::newRow("user may not configure") << (kStopped | startDelay) << 300 << false << "logger"
                                                << "You are not allowed to configure loggers." << false;
        // Opened from a folder, the file keeps the start modes it recorded with.
        QTest::newRow("data file") << (kStopped | startDelay) << 300 << true << "file"
                                   << "This record is a data file, not a logger: only a connected logger can be configured."
                                   << false;
        QTest::newRow("data file, user may not configure") << (kStopped | startDelay) << 300 << false << "file"
                                   << "This record is a data file, not a logger: only a connected logger can be configured."
                                   << false;
        // A New record prepares a configuration: its start modes may be chosen.
        QTest::newRow("new record") << (kStopped | startDelay) << 300 << true << "new"
                                    << "This new record is not a logger: only a connected logger can be configured."
                                    << true;
    }

    void disabledConfigureButtonsSayWhy()
    {
        QFETCH(quint32, status);
        QFETCH(int, battery);
        QFETCH(bool, allowed);
        QFETCH(QString, record);
        QFETCH(QString, tip);
        QFETCH(bool, startModes);
        CDataFileBuilder builder = Logger(Model::P1Lcd);
        builder.SetStatus(status);
        builder.SetU16LE(P1LcdConfigBlock::kVBatt, quint16(battery));
        Bench bench(builder, record == QLatin1String("logger"));
        bench.Record().m_filePath = record == QLatin1String("new") ? QString() : bench.drive->DataFilePath();
        if (!allowed)
            QVERIFY(bench.LogIn(UserEntry::Viewer));
        bench.window.UpdateWindow();
        for (QPushButton* button : { bench.ui->m_pushButtonConfigureLogger, bench.ui->m_pushButtonStartStopLogger }) {
            QCOMPARE(button->isEnabled(), tip.isEmpty());
            QCOMPARE(button->toolTip(), tip);
        }
        QCOMPARE(bench.ui->m_actionProgramLogger->isEnabled(), tip.isEmpty());
        for (QCheckBox* box : { bench.ui->m_checkBoxConfStartTime, bench.ui->m_checkBoxConfStartDelay,
                                bench.ui->m_checkBoxConfStartTemp }) {
            QCOMPARE(box->isEnabled(), startModes);
            QCOMPARE(box->toolTip().isEmpty(), startModes);
            if (!startModes)
                QCOMPARE(box->toolTip(), tip);
        }
    }

    // A data file whose suffix is not the logger's own case has no PDF beside it that could be
    // told apart from the data file: nothing is written over it.
    void lowerCaseDataFileIsNotWrittenOver()
    {
        CDataFileBuilder builder = Logger(Model::P1Lcd);
        Bench bench(builder);
        const QByteArray data = builder.Build();
        QVERIFY(bench.drive->SetDataFile(data, QStringLiteral("logger.pmd")));
        bench.ModelObject()->m_dataFilePath = bench.drive->DataFilePath();
        bench.Record().m_filePath = bench.drive->DataFilePath();
        bench.window.ConfigureLogger(true);
        QCOMPARE(bench.drive->DataFile(), data);
        QVERIFY(!bench.Bar()->format().startsWith(QLatin1String("Ready")));
        bench.RunOutCountdown();
        QVERIFY(!bench.Bar()->format().startsWith(QLatin1String("Ready")));
    }

    // A p2 record keeps the tab in its configuration record and is never called ready.
    void p2NothingWritten()
    {
        CFakeDialogService dialogs;
        MainWindow window;
        CMainApp* app = window.App();
        LoggerEntry p2;
        p2.m_modelCode = 32;
        p2.m_serial = QStringLiteral("P2-7");
        app->m_loggers.append(p2);
        app->m_currentIndex = 0;
        window.Form()->m_checkBoxTemplateNoPrompt->setChecked(true);
        window.ConfigureLogger(true);
        for (int i = 0; i < 10 && window.ConfigDoneCountdown() > 0; ++i)
            window.ConfigurationDone(false);
        QCOMPARE(window.ProgressBar()->format(), QStringLiteral("Configuration stored, nothing written to a logger: P2-7"));
        QVERIFY(!window.ProgressBar()->format().contains(QLatin1String("Ready")));
    }

    // A logger PDF template that cannot be written: the procedure stops before any write.
    void noTemplateStopsBeforeWriting()
    {
        MainWindow::SetLoggerTemplateWriter([](CMainApp*, LoggerEntry&, const QString&, QString*) { return false; });
        Bench bench(Logger(Model::Tuvo));
        bench.window.ConfigureLogger(true);
        MainWindow::SetLoggerTemplateWriter(WriteSmallTemplate);
        QCOMPARE(bench.drive->DataFile(), bench.dataBefore);
        QVERIFY(bench.drive->CommandHistory().isEmpty());
        QVERIFY(IsDarkRed(bench.Bar()));
        QCOMPARE(bench.Bar()->format(), QStringLiteral("Configuration Failed, Logger: SN-42"));
        QCOMPARE(bench.dialogs.messages.size(), 1);
        bench.RunOutCountdown();
        QVERIFY(!bench.Bar()->format().startsWith(QLatin1String("Ready")));
    }

    // The real template of a p1Lcd: drawn by the PDF engine, post-processed by the model and
    // copied onto the logger, whose header tells the firmware where each of its fields lies.
    void realP1LcdTemplate()
    {
        MainWindow::SetLoggerTemplateWriter(nullptr);
        Bench bench(Logger(Model::P1Lcd));
        bench.window.ConfigureLogger(true);
        MainWindow::SetLoggerTemplateWriter(WriteSmallTemplate);
        QCOMPARE(bench.Bar()->format(), QStringLiteral("Ready, please disconnect logger: SN-42"));
        QVERIFY(bench.dialogs.messages.isEmpty());

        const QByteArray pdf = bench.drive->Pdf();
        P1LcdConfigBlock header;
        header.FromByteArray(bench.drive->DataFile().left(Cp1Lcd::kHeaderSize));
        const PdfFieldRecord record(header.Pdf(), P1LcdConfigBlock::kPdfSize, PdfFieldRecord::Layout::Standard);
        const QStringList faults = TemplateChecker::CheckProcessed(
            pdf, record, Cp1Lcd::PdfTemplateLookUps(header.MaxTrip() != P1LcdConfigBlock::kUnlimitedTrips),
            { "404", { "403", "402", "401", "400" }, "-60", "130 399" });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QTemporaryDir dir;
        const QString copy = TestEnv::WriteFile(dir.filePath(QStringLiteral("logger.pdf")), pdf);
        const PdfProbe::Info info = PdfProbe::ReadInfo(copy);
        QVERIFY(info.ok);
        QCOMPARE(info.producer, (ProgramTitle() + QStringLiteral("       ")));
        QVERIFY(!QFile::exists(MainWindow::LoggerTemplatePath()));
    }

    void realTwoChannelTemplate_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pages");
        QTest::newRow("p1LcdRi humidity") << int(Model::P1LcdRi) << "p1LcdRiH" << 2;
        QTest::newRow("p1Ri") << int(Model::P1Ri) << "p1Ri" << 1;
        QTest::newRow("p1Ri humidity") << int(Model::P1Ri) << "p1RiH" << 2;
    }

    // The two-channel templates go through Configure Logger too: on the drive, each page's fields
    // where the header that reached the logger says.
    void realTwoChannelTemplate()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(int, pages);
        MainWindow::SetLoggerTemplateWriter(nullptr);
        Bench bench(Logger(Model(model), name));
        bench.window.ConfigureLogger(true);
        MainWindow::SetLoggerTemplateWriter(WriteSmallTemplate);
        QCOMPARE(bench.Bar()->format(), QStringLiteral("Ready, please disconnect logger: SN-42"));
        QVERIFY(bench.dialogs.messages.isEmpty());

        const QByteArray pdf = bench.drive->Pdf();
        const QList<TemplateChecker::Span> spans = TemplateChecker::PageSpans(pdf);
        QCOMPARE(spans.size(), pages);
        const QByteArray data = bench.drive->DataFile();
        QList<QByteArray> records;
        QList<QList<CPdfTemplate::LookUp>> lookUps;
        QStringList curves;
        const LoggerEntry& record = bench.Record();
        if (Model(model) == Model::P1LcdRi) {
            P1LcdRiConfigBlock header {};
            header.FromByteArray(data.left(Cp1LcdRi::kHeaderSize));
            const bool limit = header.MaxTrip() != P1LcdRiConfigBlock::kUnlimitedTrips;
            records << data.mid(P1LcdRiConfigBlock::kPdf, 202) << data.mid(P1LcdRiConfigBlock::kPdf2, 202);
            lookUps << PdfTemplateLookUps::P1LcdRi(limit, false) << PdfTemplateLookUps::P1LcdRi(limit, true);
            curves << record.ModelAs<Cp1LcdRi>()->graphCurveText << record.ModelAs<Cp1LcdRi>()->graphCurve2Text;
        } else {
            P1RiConfigBlock header {};
            header.FromByteArray(data.left(Cp1Ri::kHeaderSize));
            const bool limit = header.MaxTrip() != P1RiConfigBlock::kUnlimitedTrips;
            records << data.mid(P1RiConfigBlock::kPdf, 202) << data.mid(P1RiConfigBlock::kPdf2, 202);
            lookUps << PdfTemplateLookUps::P1Ri(limit, false, true) << PdfTemplateLookUps::P1Ri(limit, true, true);
            curves << record.ModelAs<Cp1Ri>()->graphCurveText << record.ModelAs<Cp1Ri>()->graphCurve2Text;
        }
        for (int page = 0; page < pages; ++page) {
            const int y = CPdfTemplate::PartValue(CPdfTemplate::Parts(curves.at(page)), 1);
            TemplateChecker::Graph graph { QByteArray::number(y), {}, "-60", "130 " + QByteArray::number(y - 5) };
            for (int k = 1; k <= 4; ++k)
                graph.alarmY << QByteArray::number(y - k);
            const PdfFieldRecord fields(reinterpret_cast<quint8*>(records[page].data()), 202,
                                        PdfFieldRecord::Layout::Standard);
            const QStringList faults = TemplateChecker::CheckProcessed(pdf, fields, lookUps.at(page), graph, spans.at(page));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
        QVERIFY(!QFile::exists(MainWindow::LoggerTemplatePath()));
    }

    // A device name that the firmware would take for one of its labels: the template is refused,
    // the field named, and nothing reaches the logger.
    void templateRefusalStopsConfiguration()
    {
        MainWindow::SetLoggerTemplateWriter(nullptr);
        Bench bench(Logger(Model::P1Lcd));
        bench.Filling([&] { bench.ui->m_lineEditConfDeviceName->setText(QStringLiteral("TH:1")); });
        bench.window.ConfigureLogger(true);
        MainWindow::SetLoggerTemplateWriter(WriteSmallTemplate);
        QCOMPARE(bench.Bar()->format(), QStringLiteral("Configuration Failed, Logger: SN-42"));
        QCOMPARE(bench.drive->DataFile(), bench.dataBefore);
        QCOMPARE(bench.drive->ConfigWrites(), 0);
        QCOMPARE(bench.dialogs.messages.size(), 1);
        QVERIFY(bench.dialogs.MessageTexts().first().contains(QLatin1String("Device Name:")));
    }

    // The raw-data switch reaches bit 7 of byte 119 only on firmware before 1.19.
    void p1RiFirmwareRule_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("bit7");
        QTest::newRow("1.18") << 0x12 << false;
        QTest::newRow("1.19") << 0x13 << true;
    }

    void p1RiFirmwareRule()
    {
        QFETCH(int, firmware);
        QFETCH(bool, bit7);
        CDataFileBuilder builder = Logger(Model::P1Ri);
        builder.SetVersion(1, quint8(firmware));
        builder.P1Ri().SetU8<119>(0x80);
        Bench bench(builder);
        bench.window.App()->m_settings.rawDataMode = true;
        bench.window.App()->m_settings.automtion |= CConfigWriter::kSkipVerification;
        bench.window.ConfigureLogger(true);
        const quint8 written = quint8(bench.drive->DataFile().at(119));
        QVERIFY(written & 0x40);
        QCOMPARE(bool(written & 0x80), bit7);
    }

    void configureRefusedWithoutPassword()
    {
        CDataFileBuilder builder = Logger(Model::P1Lcd);
        builder.SetPassword(QStringLiteral("secret"));
        Bench bench(builder);
        bench.Filling([&] { bench.ui->m_lineEditConfPassword->setText(QStringLiteral("wrong")); });
        bench.window.ConfigureLogger(true);
        QCOMPARE(bench.dialogs.MessageTexts(), QStringList { QStringLiteral("Enter the logger's password first.") });
        QCOMPARE(bench.drive->ConfigWrites(), 0);
        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonStartStopLogger_clicked");
        QVERIFY(bench.drive->CommandHistory().isEmpty());
    }

    // ---- The tab
};

QTEST_MAIN(TestConfigureAttempt)
#include "tst_configureattempt.moc"
