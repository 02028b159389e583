// The Configure page's fields and what reaches the logger: start and stop, intervals and
// durations, levels, identity texts, time zones, templates and profiles, one record at a time.
#include "tests/mainwindow/configurebench.h"
#include "loggers/models/recordmodel.h"
#include "loggers/widgets/modelform.h"

class TestConfigureLogger : public QObject, ConfigureTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { InitCase(); }
    void cleanupTestCase() { CleanupCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    void startStop_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("command");
        QTest::newRow("recording") << (kRecording | kReady) << ".0E00";
        QTest::newRow("ready") << kReady << ".0E01";
        QTest::newRow("stopped") << kStopped << ".0E01";
    }

    void startStop()
    {
        QFETCH(quint32, status);
        QFETCH(QString, command);
        CDataFileBuilder builder = Logger(Model::P1LcdRi);
        builder.SetStatus(status);
        Bench bench(builder);
        bench.window.App()->m_reloadCountdown = 0;
        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonStartStopLogger_clicked");
        QCOMPARE(bench.drive->CommandHistory(), QStringList { command });
        QCOMPARE(bench.window.App()->m_reloadCountdown, 1);
    }

    // The box logger takes no command from the button but is read again all the same.
    void startStopOnTuvoReloadsOnly()
    {
        Bench bench(Logger(Model::Tuvo));
        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonStartStopLogger_clicked");
        QVERIFY(bench.drive->CommandHistory().isEmpty());
        QCOMPARE(bench.window.App()->m_reloadCountdown, 1);
    }

    void durationsFollowTheInterval_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("expectedDelay");
        QTest::addColumn<int>("expectedTotal");
        QTest::newRow("1m29s at 60 s") << 60 << 89 << 120 << 60 << 120;
        QTest::newRow("1m30s at 60 s") << 60 << 90 << 120 << 120 << 120;
        QTest::newRow("both zero at 60 s") << 60 << 0 << 0 << 0 << 60;
        QTest::newRow("zero delay, total kept") << 60 << 0 << 180 << 0 << 180;
        QTest::newRow("both zero at 1 s") << 1 << 0 << 0 << 1 << 1;
    }

    void durationsFollowTheInterval()
    {
        QFETCH(int, interval);
        QFETCH(int, delay);
        QFETCH(int, total);
        QFETCH(int, expectedDelay);
        QFETCH(int, expectedTotal);
        Bench bench(Logger(Model::P1LcdRi));
        const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0));
        bench.Filling([&] {
            bench.ui->m_dateTimeEditConfInterval->setDateTime(zero.addSecs(interval));
            bench.ui->m_timeEditConfAlarmDelayIntTempH->setDateTime(zero.addSecs(delay));
            bench.ui->m_timeEditConfAlarmTotalIntTempH->setDateTime(zero.addSecs(total));
        });
        bench.window.CheckConfDateTimes();
        QCOMPARE(zero.secsTo(bench.ui->m_timeEditConfAlarmDelayIntTempH->dateTime()), qint64(expectedDelay));
        QCOMPARE(zero.secsTo(bench.ui->m_timeEditConfAlarmTotalIntTempH->dateTime()), qint64(expectedTotal));
    }

    void slidersKeepTheOrder()
    {
        Bench bench(Logger(Model::P1LcdRi));
        Ui_MainWindow* ui = bench.ui;
        bench.Filling([&] {
            ui->m_checkBoxConfAlarm_IT_HH->setChecked(true);
            ui->m_checkBoxConfAlarm_IT_H->setChecked(true);
            ui->m_spinBoxConfAlarm_IT_H->setValue(25.4);
            ui->m_spinBoxConfAlarm_IT_HH->setValue(35);
            ui->m_horizontalSlider_IT_HH->setValue(35);
        });
        ui->m_horizontalSlider_IT_HH->setValue(25);
        QCOMPARE(ui->m_horizontalSlider_IT_HH->value(), 26);
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->value(), 26.0);

        bench.Filling([&] {
            ui->m_spinBoxConfAlarm_IT_HH->setValue(30);
            ui->m_horizontalSlider_IT_H->setValue(20);
        });
        ui->m_horizontalSlider_IT_H->setValue(30);
        QCOMPARE(ui->m_horizontalSlider_IT_H->value(), 29);
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_H->value(), 29.0);

        // With HH off, H may pass it.
        bench.Filling([&] { ui->m_checkBoxConfAlarm_IT_HH->setChecked(false); });
        ui->m_horizontalSlider_IT_H->setValue(31);
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_H->value(), 31.0);
    }

    // A typed external value goes through the slider's ordering; an internal one is kept as
    // typed, with its slider at the whole part, and stored.
    void typedLevels()
    {
        Bench bench(Logger(Model::P1LcdRi));
        Ui_MainWindow* ui = bench.ui;
        bench.Filling([&] {
            for (QCheckBox* box : { ui->m_checkBoxConfAlarm_ET_HH, ui->m_checkBoxConfAlarm_ET_H,
                                    ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H }) {
                box->setChecked(true);
            }
            ui->m_spinBoxConfAlarm_ET_H->setRange(-100, 200);
            ui->m_horizontalSlider_ET_H->setRange(-100, 200);
            ui->m_spinBoxConfAlarm_ET_HH->setValue(40);
            ui->m_horizontalSlider_ET_H->setValue(25);
            ui->m_spinBoxConfAlarm_IT_HH->setValue(40);
            ui->m_horizontalSlider_IT_H->setValue(25);
        });
        ui->m_spinBoxConfAlarm_ET_H->setValue(27.5);
        QMetaObject::invokeMethod(&bench.window, "on_m_spinBoxConfAlarm_ET_H_editingFinished");
        QCOMPARE(ui->m_spinBoxConfAlarm_ET_H->value(), 27.0);
        QCOMPARE(ui->m_horizontalSlider_ET_H->value(), 27);

        ui->m_spinBoxConfAlarm_IT_H->setValue(27.5);
        QMetaObject::invokeMethod(&bench.window, "on_m_spinBoxConfAlarm_IT_H_editingFinished");
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_H->value(), 27.5);
        QCOMPARE(ui->m_horizontalSlider_IT_H->value(), 27);
        QCOMPARE(bench.Record().ModelAs<Cp1LcdRi>()->Pemto.Channel().Alarm(1), qint16(2750));
    }

    // The outer level of a pair cannot stay on without the inner one.
    void levelPairs()
    {
        Bench bench(Logger(Model::P1LcdRi));
        Ui_MainWindow* ui = bench.ui;
        bench.Filling([&] {
            ui->m_checkBoxConfAlarm_IT_H->setChecked(false);
            ui->m_checkBoxConfAlarm_IT_L->setChecked(true);
            ui->m_checkBoxConfAlarm_IT_LL->setChecked(true);
        });
        ui->m_checkBoxConfAlarm_IT_HH->setChecked(true);
        QMetaObject::invokeMethod(&bench.window, "on_m_checkBoxConfAlarm_IT_HH_clicked");
        QVERIFY(!ui->m_checkBoxConfAlarm_IT_HH->isChecked());
        ui->m_checkBoxConfAlarm_IT_L->setChecked(false);
        QMetaObject::invokeMethod(&bench.window, "on_m_checkBoxConfAlarm_IT_L_clicked");
        QVERIFY(!ui->m_checkBoxConfAlarm_IT_LL->isChecked());
    }

    // One start option always stays; exactly one stop option is chosen.
    void startAndStopOptions()
    {
        Bench bench(Logger(Model::P1Lcd));
        Ui_MainWindow* ui = bench.ui;
        bench.Filling([&] {
            ui->m_checkBoxConfStartDelay->setChecked(true);
            ui->m_checkBoxConfStartTime->setChecked(false);
            ui->m_checkBoxConfStartTemp->setChecked(false);
            ui->m_checkBoxConfStopTime->setChecked(false);
            ui->m_checkBoxConfStopDelay->setChecked(true);
        });
        ui->m_checkBoxConfStartDelay->setChecked(false);
        QMetaObject::invokeMethod(&bench.window, "on_m_checkBoxConfStartDelay_clicked");
        QVERIFY(ui->m_checkBoxConfStartDelay->isChecked());

        ui->m_checkBoxConfStopDelay->setChecked(false);
        QMetaObject::invokeMethod(&bench.window, "on_m_checkBoxConfStopDelay_clicked");
        QVERIFY(ui->m_checkBoxConfStopTime->isChecked());
        QVERIFY(!ui->m_checkBoxConfStopDelay->isChecked());
    }

    // Configure while the button offers a restart reads the logger again five seconds later.
    void restartReloadsLater()
    {
        CDataFileBuilder builder = Logger(Model::P1Lcd);
        builder.SetStatus(kStopped);
        Bench bench(builder);
        QCOMPARE(bench.ui->m_pushButtonStartStopLogger->text(), QStringLiteral("Restart"));
        bench.window.App()->m_reloadCountdown = 0;
        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonConfigureLogger_clicked");
        QCOMPARE(bench.window.App()->m_reloadCountdown, 5);
    }

    void interval_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("typed");
        QTest::addColumn<qint64>("kept");
        const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0));
        QTest::newRow("zero") << 18 << QString() << zero << qint64(5);
        QTest::newRow("one day and one second") << 18 << QString() << QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1)) << qint64(86400);
        QTest::newRow("30 s p1Lcd") << 17 << QString() << zero.addSecs(30) << qint64(60);
        QTest::newRow("30 s p1LcdRi") << 18 << QString() << zero.addSecs(30) << qint64(30);
        QTest::newRow("30 s p1Ri HT") << 16 << QStringLiteral("p1HT") << zero.addSecs(30) << qint64(30);
        QTest::newRow("30 s p1Ri") << 16 << QString() << zero.addSecs(30) << qint64(60);
    }

    void interval()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(QDateTime, typed);
        QFETCH(qint64, kept);
        Bench bench(Logger(Model(model), name));
        bench.Filling([&] { bench.ui->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 2))); });
        bench.ui->m_dateTimeEditConfInterval->setDateTime(typed);
        const QDateTime shown = bench.ui->m_dateTimeEditConfInterval->dateTime();
        QCOMPARE((shown.date().year() - 2000) * 86400LL + shown.time().msecsSinceStartOfDay() / 1000, kept);
    }

    void maxDuration_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("text");
        QTest::newRow("60 s x 16,000 / 2") << 60 << "005d 13h20m00s";
        QTest::newRow("above 365 days") << 86400 << "365d 00h00m00s";
    }

    void maxDuration()
    {
        QFETCH(int, interval);
        QFETCH(QString, text);
        CDataFileBuilder builder = Logger(Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
        builder.P1LcdRi().SetNbRecordsMax(16000);
        Bench bench(builder);
        QCOMPARE(bench.Record().m_channelCount, 2u);
        bench.Filling([&] {
            bench.ui->m_dateTimeEditConfInterval->setDateTime(ConfigConversions::DurationDateTime(interval));
        });
        QMetaObject::invokeMethod(&bench.window, "on_m_pushButtonConfMax_clicked");
        QCOMPARE(bench.ui->m_dateTimeEditConfStopDelay->text(), text);
    }

    void identityTexts()
    {
        Bench bench(Logger(Model::P1Lcd));
        Ui_MainWindow* ui = bench.ui;
        ui->m_lineEditConfMaxTrip->setText(QStringLiteral("70000"));
        QCOMPARE(ui->m_lineEditConfMaxTrip->text(), QStringLiteral("65535"));
        QCOMPARE(bench.Record().ModelAs<Cp1Lcd>()->Pemto.MaxTrip(), quint16(65535));

        ui->m_lineEditConfDeviceDescription->setText(QString(40, QLatin1Char('d')));
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text().size(), 32);
        QCOMPARE(bench.Record().ModelAs<Cp1Lcd>()->Pemto.Description(), QString(32, QLatin1Char('d')));

        ui->m_lineEditConfDeviceName->setText(QString(20, QLatin1Char('n')));
        QMetaObject::invokeMethod(&bench.window, "on_m_lineEditConfDeviceName_editingFinished");
        QCOMPARE(bench.Record().ModelAs<Cp1Lcd>()->Pemto.DeviceName(), QString(16, QLatin1Char('n')));
        QCOMPARE(ui->m_lineEditConfPassword->maxLength(), 16);

        // Letters that Latin-1 lacks are kept whole, as many as the field's bytes hold (three
        // each for these ideographs, two for the Polish letters), and the tab shows what is kept.
        ui->m_lineEditConfDeviceDescription->setText(QString::fromUtf8("冷库三号仓冷库三号仓冷库三号仓"));
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text(), QString::fromUtf8("冷库三号仓冷库三号仓"));
        QCOMPARE(bench.Record().ModelAs<Cp1Lcd>()->Pemto.Description(), QString::fromUtf8("冷库三号仓冷库三号仓"));
        ui->m_lineEditConfDeviceName->setText(QString::fromUtf8("Mroźnia Łódź 12"));
        QMetaObject::invokeMethod(&bench.window, "on_m_lineEditConfDeviceName_editingFinished");
        QCOMPARE(ui->m_lineEditConfDeviceName->text(), QString::fromUtf8("Mroźnia Łódź"));
        QCOMPARE(bench.Record().ModelAs<Cp1Lcd>()->Pemto.DeviceName(), QString::fromUtf8("Mroźnia Łódź"));
        QCOMPARE(bench.Record().m_deviceName, QString::fromUtf8("Mroźnia Łódź"));
    }

    // Every field of every model's page as typed reaches the logger, whatever refreshed the page
    // between typing and Configure: the header written is compared with hand figures.
    void typedFieldsReachTheLogger_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("action");
        const QList<QPair<const char*, PageAction>> actions {
            { "typed last", PageAction::None },           { "start time", PageAction::StartTime },
            { "start at time", PageAction::StartAtTime }, { "current trip", PageAction::CurrentTrip },
            { "maximum trip", PageAction::MaxTrip },      { "password dialog", PageAction::Password },
            { "refresh", PageAction::Refresh },           { "logger read again", PageAction::Reload },
            { "another record shown", PageAction::Selection }, { "language", PageAction::Language },
            { "unit", PageAction::Unit },
        };
        for (const int model : { 17, 18, 16, 33 })
            for (const auto& [name, action] : actions)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(ModelName(model), QLatin1String(name))))
                    << model << int(action);
    }

    void typedFieldsReachTheLogger()
    {
        QFETCH(int, model);
        QFETCH(int, action);
        // Five seconds past a whole minute: a start "now" that a Tuvo keeps without its seconds
        // is not past yet.
        CClock::SetNow(QDateTime(QDate(2026, 3, 2), QTime(12, 0, 5), QTimeZone::utc()));
        Bench bench(Logger(Model(model)));
        Ui_MainWindow* ui = bench.ui;
        MainWindow& window = bench.window;

        // Typed as the user types: the interval first (it sets the longest trip), then the rest.
        ui->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 2)));
        ui->m_checkBoxConfStopDelay->setChecked(true);
        ui->m_dateTimeEditConfStopDelay->setDateTime(ConfigConversions::TripEditorDateTime(2 * 86400));
        ui->m_dateTimeEditConfStartDelay->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(1, 30)));
        ui->m_spinBoxConfStartTemp->setValue(12.5);
        ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(1, 15));
        // The other direction than the logger's: ">=" (index 0) is the header's bit.
        const bool above = ui->m_comboBoxConfStartTemp->currentIndex() != 0;
        ui->m_comboBoxConfStartTemp->setCurrentIndex(above ? 0 : 1);
        ui->m_spinBoxConfAlarm_IT_H->setValue(7.5);
        ui->m_timeEditConfAlarmDelayIntTempHH->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 10)));
        ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Cold room 4"));
        // The calibration dates come from the server into their (hidden) editors.
        ui->m_dateEditConfCalDate->setDate(QDate(2026, 2, 1));
        ui->m_dateEditConfCalDue->setDate(QDate(2027, 2, 1));

        const QDateTime start(QDate(2026, 3, 3), QTime(9, 30), QTimeZone::utc());
        switch (PageAction(action)) {
        case PageAction::None: break;
        case PageAction::StartTime:
            ui->m_dateTimeEditConfStartTime->setDateTime(start);
            break;
        case PageAction::StartAtTime:
            ui->m_checkBoxConfStartTime->click();
            break;
        case PageAction::CurrentTrip: ui->m_lineEditConfCurrentTrip->setText(QStringLiteral("3")); break;
        case PageAction::MaxTrip: ui->m_lineEditConfMaxTrip->setText(QStringLiteral("5")); break;
        case PageAction::Password:
            bench.dialogs.dialogUser = [](QObject* dialog) {
                dialog->findChild<QRadioButton*>(QStringLiteral("m_radioButtonPass"))->click();
                dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditPass1"))->setText(QStringLiteral("pw1"));
                dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditPass2"))->setText(QStringLiteral("pw1"));
                QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                ok->click();
            };
            ui->m_pushButtonConfPassword->click();
            QCOMPARE(bench.dialogs.dialogs, QStringList { QStringLiteral("CPass") });
            QCOMPARE(ui->m_lineEditConfPassword->text(), QStringLiteral("pw1"));
            break;
        case PageAction::Refresh:
            window.m_requestRefresh = true;
            window.Timer();
            break;
        case PageAction::Reload:
            window.App()->ReloadLogger();
            window.Timer();
            break;
        case PageAction::Selection: {
            // Another logger's file, opened beside it, is shown and then this one again.
            CDataFileBuilder other = Logger(model == 33 ? Model::P1Ri : Model::Tuvo);
            other.SetInterval(600);
            const QByteArray bytes = other.Build();
            LoggerEntry entry;
            bool read = true;
            auto load = [&](auto* m) {
                read = m->ReadLoggerFile(bytes) && read;
                m->FillLoggerEntry(entry);
                return m;
            };
            if (model == 33)
                entry.SetModel(load(new Cp1Ri(window.App())));
            else
                entry.SetModel(load(new CTuvo(window.App())));
            QVERIFY(read);
            entry.m_connected = false;
            window.App()->m_loggers.append(entry);
            window.UpdateWindow();
            QTreeWidget* tree = ui->m_treeWidgetLogger;
            tree->setCurrentItem(tree->topLevelItem(1));
            QCOMPARE(window.App()->m_currentIndex, 1);
            tree->setCurrentItem(tree->topLevelItem(0));
            QCOMPARE(window.App()->m_currentIndex, 0);
            break;
        }
        case PageAction::Language:
        case PageAction::Unit: {
            const bool unit = PageAction(action) == PageAction::Unit;
            CMainApp* app = window.App();
            bench.dialogs.dialogHandler = [app, unit](QObject*) {
                if (unit)
                    app->m_settings.modeCelsius = false;
                else
                    app->m_settings.language = 2;
                return int(QDialog::Accepted);
            };
            ui->m_actionPreferences->trigger();
            // The one-second loop runs before Configure, as it does for a user: a plugged-in
            // logger is read again in the new unit, and stays the record the page shows.
            for (int tick = 0; tick < 3; ++tick) {
                app->Timer1Sec();
                window.Timer();
            }
            QCOMPARE(app->m_loggers.size(), 1);
            QCOMPARE(app->m_currentIndex, 0);
            break;
        }
        }

        QVERIFY(window.ConfigureLogger(true));
        QCOMPARE(bench.drive->ConfigWrites(), 1);
        ReadWritten(bench, [&](const auto& h, const LoggerEntry& written) {
            QCOMPARE(h.Interval(), 120u);
            QCOMPARE(h.StopDelay(), 2u * 86400 / 120);
            QCOMPARE(h.StartDelay(), 5400u);
            QCOMPARE(h.StartTemp(), qint16(1250));
            QCOMPARE(h.StartTempDelay(), quint16(75));
            QCOMPARE(h.StatusBit(std::decay_t<decltype(h)>::kStatusStartTempAbove), above);
            QCOMPARE(h.Channel().Alarm(1), qint16(750));
            QCOMPARE(h.Channel().Delay(0), quint16(600 / 120));
            QCOMPARE(h.Description(), QStringLiteral("Cold room 4"));
            if constexpr (!std::is_same_v<std::decay_t<decltype(h)>, TuvoConfigBlock>) {
                QCOMPARE(h.CalDate(), QDate(2026, 2, 1));
                QCOMPARE(h.CalDue(), QDate(2027, 2, 1));
            }
            const QDateTime writtenStart = CBcdDateTime::Bcd2DateTime(h.StartTime());
            if (PageAction(action) == PageAction::StartTime)
                QCOMPARE(writtenStart, QDateTime(start.date(), start.time()));
            if (PageAction(action) == PageAction::StartAtTime) {
                QVERIFY(h.StatusBit(std::decay_t<decltype(h)>::kStatusStartTimeMode));
                QCOMPARE(writtenStart.date(), QDate(2026, 3, 2));
                QCOMPARE(writtenStart.time().hour(), 12);
            }
            QCOMPARE(written.m_password, PageAction(action) == PageAction::Password ? QStringLiteral("pw1") : QString());
        });
    }

    // A logger runs on the stored zone, here Paris on a computer in New York: the clock it is
    // set to, the start time written, the check that the start is not past and the zone code
    // are all taken in Paris at the moment of configuring, whatever the preferences copied when
    // they were last opened.
    void oneZoneForALogger_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("copiedCode"); // the zone code the preferences stored
        QTest::addColumn<QTime>("start");    // on the logger's clock, the day of now in Paris
        QTest::addColumn<int>("waited");     // minutes between typing and Configure
        QTest::addColumn<bool>("past");
        QTest::addColumn<int>("zoneCode");   // +1 h, 0x08 with daylight saving
        QTest::addColumn<QString>("clockHour");
        const auto utc = [](int month, int day, int hour, int minute) {
            return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone::utc());
        };
        // 12:00 in Paris, 06:00 in New York.
        // The start is typed at now; Configure runs waited minutes later.
        QTest::newRow("summer, start ahead") << utc(4, 15, 10, 0) << 0x10 << QTime(12, 30) << 0 << false << 0x18 << "0C";
        QTest::newRow("summer, start past in Paris") << utc(4, 15, 10, 0) << 0x10 << QTime(12, 30) << 40 << true << 0x18 << "0C";
        // 11:00 in Paris: no daylight saving, though the preferences were opened in summer.
        QTest::newRow("winter") << utc(1, 15, 10, 0) << 0x18 << QTime(11, 30) << 0 << false << 0x10 << "0B";
        // 03:10 in Paris, just after the clocks went forward (21:10 the day before in New York).
        QTest::newRow("after the spring change, ahead") << utc(3, 29, 1, 10) << 0x10 << QTime(3, 30) << 0 << false << 0x18 << "03";
        QTest::newRow("after the spring change, past") << utc(3, 29, 1, 10) << 0x10 << QTime(3, 30) << 25 << true << 0x18 << "03";
    }

    void oneZoneForALogger()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, copiedCode);
        QFETCH(QTime, start);
        QFETCH(int, waited);
        QFETCH(bool, past);
        QFETCH(int, zoneCode);
        QFETCH(QString, clockHour);
        const QTimeZone paris("Europe/Paris");
        CClock::SetLocalZone(QTimeZone("America/New_York"));
        CClock::SetNow(now);
        Bench bench(Logger(Model::P1Lcd));
        AppSettings& settings = bench.window.App()->m_settings;
        settings.timeZone = QStringLiteral("Europe/Paris");
        settings.GMT = copiedCode;
        const QDate day = now.toTimeZone(paris).date();
        bench.ui->m_checkBoxConfStartTime->click();
        bench.ui->m_dateTimeEditConfStartTime->setDateTime(QDateTime(day, start, Qt::UTC));
        QCOMPARE(bench.ui->m_dateTimeEditConfStartTime->time(), start);
        CClock::Advance(qint64(waited) * 60000);

        const bool configured = bench.window.ConfigureLogger(true);
        if (past) {
            QVERIFY(!configured);
            QCOMPARE(bench.dialogs.MessageTexts(), QStringList { QStringLiteral("The autostart timer is past.") });
            QCOMPARE(bench.drive->ConfigWrites(), 0);
            return;
        }
        QVERIFY(configured);
        QCOMPARE(bench.Bar()->format(), QStringLiteral("Ready, please disconnect logger: SN-42"));
        const QStringList clock = bench.drive->CommandHistory().filter(QRegularExpression(QStringLiteral("^\\.31")));
        QCOMPARE(clock.size(), 1);
        QCOMPARE(clock.first().mid(3, 2), clockHour);
        ReadWritten(bench, [&](const auto& h, const LoggerEntry&) {
            using Block = std::decay_t<decltype(h)>;
            QCOMPARE(int(h.template U8<Block::kGmtCode>()), zoneCode);
            QCOMPARE(CBcdDateTime::Bcd2DateTime(h.StartTime()), QDateTime(day, start));
        });
    }

    // A template loaded or a profile chosen after typing replaces what it holds: the page as
    // typed never goes over it. The description typed is the template's too.
    void templateWinsOverTheTypedPage_data()
    {
        QTest::addColumn<bool>("profile");
        QTest::newRow("template") << false;
        QTest::newRow("profile") << true;
    }

    void templateWinsOverTheTypedPage()
    {
        QFETCH(bool, profile);
        QTemporaryDir dir;
        CDataFileBuilder templateBuilder = Logger(Model::P1LcdRi);
        templateBuilder.SetInterval(600);
        templateBuilder.SetDescription(QStringLiteral("From the template"));
        const QString templatePath = TestEnv::WriteFile(dir.filePath(QStringLiteral("t.pmd")), templateBuilder.Build());

        Bench bench(Logger(Model::P1LcdRi));
        Ui_MainWindow* ui = bench.ui;
        ui->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 2)));
        ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Typed"));
        if (profile) {
            ProfileEntry entry;
            entry.name = QStringLiteral("Fridge");
            entry.id = QStringLiteral("FR01");
            entry.templateFile = templatePath;
            bench.window.App()->m_settings.profiles = { entry };
            bench.window.App()->m_settings.modeProfilesEnable = 1;
            bench.window.FillProfileCombo();
            ui->m_comboBoxConfProfile->setCurrentIndex(1);
        } else {
            bench.dialogs.fileAnswers << templatePath;
            ui->m_actionLoadTemplate->trigger();
        }
        bench.window.Timer();
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text(), QStringLiteral("From the template"));
        QVERIFY(bench.window.ConfigureLogger(true));
        ReadWritten(bench, [&](const auto& h, const LoggerEntry&) {
            QCOMPARE(h.Interval(), 600u);
            QCOMPARE(h.Description(), QStringLiteral("From the template"));
        });
    }

    void formRoundTrip_data()
    {
        QTest::addColumn<int>("model");
        // The document links the tab shows for the serial.
        QTest::addColumn<QStringList>("links");
        const QString quality = QStringLiteral("quality report");
        const QString calibration = QStringLiteral("calibration certificate");
        QTest::newRow("p1Lcd") << 17 << QStringList { quality, calibration };
        QTest::newRow("p1LcdRi") << 18 << QStringList { calibration };
        QTest::newRow("p1Ri") << 16 << QStringList { quality, calibration };
        QTest::newRow("Tuvo") << 33 << QStringList();
        QTest::newRow("p2") << kP2 << QStringList();
    }

    // Every model's tab through its one form, on a record the window opened from a real file:
    // shown and stored back, the header keeps every byte; a level typed on the tab reaches the
    // header in hundredths of a degree (30.5 C is 3050); the serial's document links are those
    // the model has.
    void formRoundTrip()
    {
        QFETCH(int, model);
        QFETCH(QStringList, links);
        QByteArray bytes;
        if (model == kP2) {
            // A block as the program writes it.
            LoggerInternalStruct block;
            block.SetMarker(LoggerInternalStruct::kMarkerValue);
            block.SetDeviceCode(LoggerInternalStruct::kModelCode);
            block.SetDeviceName(QStringLiteral("Cold room"));
            block.SetSerial(QStringLiteral("P2-7"));
            block.SetStatus(LoggerInternalStruct::kStatusIntTemp | LoggerInternalStruct::kStatusStartDelayMode);
            block.SetRangeMin(-40);
            block.SetRangeMax(85);
            block.SetInterval(300);
            block.SetAlarmConfig(0x83);
            for (int level = 0; level < 4; ++level) {
                block.SetAlarm(level, 2500.0 - 500 * level);
                block.SetDelay(level, 600);
                block.SetTotalDelay(level, 1200);
            }
            bytes = QByteArray(reinterpret_cast<const char*>(block.raw), LoggerInternalStruct::kSize);
        } else {
            CDataFileBuilder builder = Logger(Model(model));
            builder.SetInterval(300);
            // Not typed on the page: the header keeps it.
            builder.SetPassword(QStringLiteral("pw1"));
            // A box logger's record is the internal then the external reading.
            if (model == int(Model::Tuvo))
                builder.SetValues({ 21.0, 5.0, 21.5, 6.0 });
            bytes = builder.Build();
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("logger.pmd"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        CFakeDialogService dialogs;
        MainWindow window;
        QStringList failures;
        window.LoadFiles({ path }, &failures);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
        QCOMPARE(window.App()->m_loggers.size(), 1);
        window.UpdateWindow();
        LoggerEntry& record = window.App()->m_loggers[0];
        Ui_MainWindow& ui = *window.Form();
        const CModelForm& form = ModelFormOf(record);
        QVERIFY(form.HasTab());
        QCOMPARE(form.TakesEachEdit(), model != kP2);
        const auto header = [&record] {
            const CLoggerModel* m = RecordModel::ModelOf(record);
            return m ? m->HeaderBytes()
                     : QByteArray(reinterpret_cast<const char*>(record.m_loggerInternalStruct.raw),
                                  LoggerInternalStruct::kSize);
        };
        const QByteArray before = header();
        QVERIFY(!before.isEmpty());

        form.Config2Ui(ui, record);
        form.Ui2Config(ui, record);
        const QByteArray after = header();
        QCOMPARE(after.size(), before.size());
        QStringList differences;
        for (int i = 0; i < before.size(); ++i)
            if (after.at(i) != before.at(i))
                differences << QStringLiteral("byte %1: %2 instead of %3")
                                   .arg(i).arg(quint8(after.at(i))).arg(quint8(before.at(i)));
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));

        window.m_filling = true;
        ui.m_spinBoxConfAlarm_IT_HH->setValue(30.5);
        window.m_filling = false;
        form.Ui2Config(ui, record);
        double stored = record.m_loggerInternalStruct.Alarm(0);
        RecordModel::With(record, [&stored](auto& m) { stored = m.Pemto.Channel().Alarm(0); });
        QCOMPARE(stored, 3050.0);

        ui.m_labelQualityReport->hide();
        ui.m_labelCalCert->hide();
        form.ShowDocumentLinks(ui, record);
        QStringList shown;
        if (!ui.m_labelQualityReport->isHidden())
            shown << QStringLiteral("quality report");
        if (!ui.m_labelCalCert->isHidden())
            shown << QStringLiteral("calibration certificate");
        QCOMPARE(shown, links);
    }

    // Whatever record the page showed before, it shows only the selected record's values.
    void pageShowsOnlyItsRecord_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("shown");
        for (const int before : { 17, 18, 16, 33, kP2 })
            for (const int shown : { 17, 18, 16, 33, kP2, kNoRecord })
                QTest::newRow(qPrintable(ModelName(before) + QStringLiteral(" then ") + ModelName(shown)))
                    << before << shown;
    }

    // Every field of the Configure page shows the record it shows and nothing of the record shown
    // before, whatever kind either is: the page of a record opened alone, and with no record the
    // page of a window that never showed one.
    void pageShowsOnlyItsRecord()
    {
        QFETCH(int, before);
        QFETCH(int, shown);
        // The record shown before holds values of its own everywhere the page has a field.
        CDataFileBuilder first = before == kP2 ? CDataFileBuilder(Model::P1Lcd) : Logger(Model(before));
        first.SetInterval(300);
        first.SetStatus(0xFFFFFFFFu & ~0x40u);
        LoggerInternalStruct firstP2;
        firstP2.SetDeviceName(QStringLiteral("Before"));
        firstP2.SetSerial(QStringLiteral("B-1"));
        firstP2.SetDescription(QStringLiteral("Shown before"));
        firstP2.SetInterval(300);
        firstP2.SetStatus(LoggerInternalStruct::kStatusIntTemp | LoggerInternalStruct::kStatusStartDelayMode);
        firstP2.SetAlarmConfig(0x8F);
        for (int level = 0; level < 4; ++level) {
            firstP2.SetAlarm(level, 2500.0 - 500 * level);
            firstP2.SetDelay(level, 600);
            firstP2.SetTotalDelay(level, 1200);
        }
        LoggerInternalStruct shownP2;
        shownP2.SetDeviceName(QStringLiteral("Shown"));
        shownP2.SetSerial(QStringLiteral("S-2"));
        shownP2.SetStatus(LoggerInternalStruct::kStatusIntTemp);
        shownP2.SetInterval(60);
        shownP2.SetAlarmConfig(0x80);

        auto open = [](MainWindow& window, int code, const CDataFileBuilder& builder, const LoggerInternalStruct& p2) {
            LoggerEntry entry;
            CMainApp* app = window.App();
            if (code == kP2) {
                // As a p2 configuration file is opened: its block in the record.
                std::memcpy(entry.m_loggerInternalStruct.raw, p2.raw, LoggerInternalStruct::kSize);
                entry.m_loggerInternalStruct.SetMarker(LoggerInternalStruct::kMarkerValue);
                entry.m_loggerInternalStruct.SetDeviceCode(LoggerInternalStruct::kModelCode);
                entry.SetModel(new CP2(app));
                entry.m_modelCode = CP2::kModelCode;
                app->m_loggers.append(entry);
                return;
            }
            const QByteArray bytes = builder.Build();
            bool read = true;
            auto load = [&](auto* m) {
                read = m->ReadLoggerFile(bytes) && read;
                m->FillLoggerEntry(entry);
                return m;
            };
            switch (code) {
            case 17: entry.SetModel(load(new Cp1Lcd(app))); break;
            case 18: entry.SetModel(load(new Cp1LcdRi(app))); break;
            case 16: entry.SetModel(load(new Cp1Ri(app))); break;
            default: entry.SetModel(load(new CTuvo(app))); break;
            }
            QVERIFY(read);
            app->m_loggers.append(entry);
        };
        CFakeDialogService dialogs;
        const CDataFileBuilder shownFile = shown == kNoRecord || shown == kP2 ? Logger(Model::P1Lcd) : Logger(Model(shown));
        // The page of the shown kind opened alone, once per kind.
        static QMap<int, QMap<QString, QString>> alonePages;
        if (!alonePages.contains(shown)) {
            MainWindow alone;
            if (shown != kNoRecord) {
                open(alone, shown, shownFile, shownP2);
                alone.App()->m_currentIndex = 0;
            }
            alone.UpdateWindow();
            alonePages.insert(shown, PageState(alone.Form()));
        }

        MainWindow after;
        open(after, before, first, firstP2);
        after.App()->m_currentIndex = 0;
        after.UpdateWindow();
        QTreeWidget* tree = after.Form()->m_treeWidgetLogger;
        if (shown == kNoRecord) {
            // The last record leaves.
            after.Form()->m_actionCloseAllFiles->trigger();
            after.Timer();
            QCOMPARE(after.App()->m_loggers.size(), 0);
        } else {
            open(after, shown, shownFile, shownP2);
            after.UpdateWindow();
            tree->setCurrentItem(tree->topLevelItem(1));
            QCOMPARE(after.App()->m_currentIndex, 1);
        }

        const QMap<QString, QString> expected = alonePages.value(shown);
        const QMap<QString, QString> seen = PageState(after.Form());
        QStringList differences;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (seen.value(it.key()) != it.value())
                differences << QStringLiteral("%1: %2 instead of %3").arg(it.key(), seen.value(it.key()), it.value());
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
        if (shown == kP2) {
            // Configure stores the page into the p2's block: what it showed, nothing of before.
            QVERIFY(!after.ConfigureLogger(true));
            const LoggerInternalStruct& block = after.App()->m_loggers[1].m_loggerInternalStruct;
            QCOMPARE(block.DeviceName(), QStringLiteral("Shown"));
            QCOMPARE(block.Serial(), QStringLiteral("S-2"));
            QCOMPARE(block.Description(), QString());
            QCOMPARE(block.Interval(), 60);
            QCOMPARE(int(block.AlarmConfig()), 0x80);
        }
    }

    void lettersTheLoggersPdfCannotDraw_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");        // in the logger's header
        QTest::addColumn<QString>("description"); // typed on the page
        QTest::addColumn<QString>("said");        // the lines of the question, empty for none
        QTest::addColumn<bool>("configureAnyway");
        const QString turkish = QStringLiteral("So\u011fuk Depo \u0130zmir");
        const QString greek = QStringLiteral("\u03a8\u03c5\u03b3\u03b5\u03af\u03bf");
        QTest::newRow("Turkish description, kept back") << int(Model::P1Lcd) << QString() << turkish
            << QStringLiteral("Description \"So\u011fuk Depo \u0130zmir\": \u011f, \u0130") << false;
        QTest::newRow("Turkish description, configured") << int(Model::P1Lcd) << QString() << turkish
            << QStringLiteral("Description \"So\u011fuk Depo \u0130zmir\": \u011f, \u0130") << true;
        QTest::newRow("Romanian name") << int(Model::P1LcdRi) << QStringLiteral("Frigider \u0218t") << QStringLiteral("Rafturi")
            << QStringLiteral("Device Name \"Frigider \u0218t\": \u0218") << true;
        QTest::newRow("Greek description") << int(Model::P1Ri) << QString() << greek
            << QStringLiteral("Description \"\u03a8\u03c5\u03b3\u03b5\u03af\u03bf\": \u03af") << false;
        QTest::newRow("Greek name and Turkish description") << int(Model::Tuvo) << greek << turkish
            << QStringLiteral("Device Name \"\u03a8\u03c5\u03b3\u03b5\u03af\u03bf\": \u03af\n"
                              "Description \"So\u011fuk Depo \u0130zmir\": \u011f, \u0130") << true;
        // Letters a face of the template holds are drawn: nothing to say.
        QTest::newRow("Polish, Cyrillic, Chinese") << int(Model::P1Lcd) << QStringLiteral("\u0141\u00f3d\u017a")
            << QStringLiteral("\u0421\u043a\u043b\u0430\u0434 \u51b7\u5e93") << QString() << true;
        // A backslash, a bar and a mark are drawn as typed: only the letter no face has is said.
        const QString typed = QStringLiteral("Rack|7 [B] \\ \u00e9 \u0141\u00f3d\u017a Bra\u0219ov");
        for (const Model m : { Model::P1Lcd, Model::P1LcdRi, Model::P1Ri, Model::Tuvo })
            QTest::addRow("backslash, bar, mark, %s", qPrintable(PluggedLogger::Label(CDataFileBuilder(m).ModelCode()))) << int(m) << QString() << typed
                << QStringLiteral("Description \"%1\": \u0219").arg(typed) << true;
    }

    // A letter of the logger's own texts that its PDF template cannot draw is said at Configure,
    // with the field and its letters, before anything is written; the user keeps the logger as
    // it was, or configures it with the texts as typed (the PDF prints "?" for those letters).
    void lettersTheLoggersPdfCannotDraw()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, said);
        QFETCH(bool, configureAnyway);
        CDataFileBuilder builder = Logger(Model(model));
        if (!name.isEmpty())
            builder.SetDeviceName(name);
        // The logger's own PDF written by the PDF engine, as the program writes it.
        MainWindow::SetLoggerTemplateWriter(nullptr);
        const auto smallAgain = qScopeGuard([] { MainWindow::SetLoggerTemplateWriter(WriteSmallTemplate); });
        Bench bench(builder);
        bench.ui->m_lineEditConfDeviceDescription->setText(description);
        bench.dialogs.answers << (configureAnyway ? CDialogService::Yes : CDialogService::No);
        const bool configured = bench.window.ConfigureLogger(true);
        if (said.isEmpty()) {
            QVERIFY(configured);
            QCOMPARE(bench.dialogs.MessageTexts(), QStringList());
        } else {
            QCOMPARE(bench.dialogs.MessageTexts().size(), 1);
            const QString question = bench.dialogs.MessageTexts().first();
            QVERIFY2(question.contains(QLatin1String("\n\n") + said + QLatin1String("\n\n")), qPrintable(question));
            QCOMPARE(configured, configureAnyway);
        }
        if (!configured) {
            // Nothing written; the page keeps what was typed.
            QCOMPARE(bench.drive->DataFile(), bench.dataBefore);
            QCOMPARE(bench.drive->ConfigWrites(), 0);
            QCOMPARE(bench.ui->m_lineEditConfDeviceDescription->text(), description);
            return;
        }
        // The texts went onto the logger as typed, not as "?".
        ReadWritten(bench, [&](const auto& h, const LoggerEntry&) {
            QCOMPARE(h.Description(), description);
            if (!name.isEmpty())
                QCOMPARE(h.DeviceName(), name);
        });
        // The logger's own PDF prints the description as typed, "?" for each letter said.
        if (name.isEmpty()) {
            QString printed = description;
            if (!said.isEmpty())
                for (const QString& letter : said.mid(said.lastIndexOf(QLatin1String(": ")) + 2).split(QLatin1String(", ")))
                    printed.replace(letter, QStringLiteral("?"));
            const QString pdf = bench.drive->FilePath(bench.drive->PdfFileName());
            const QString text = PdfProbe::Text(pdf);
            QVERIFY2(text.contains(printed), qPrintable(printed + QStringLiteral(" is not in:\n") + text));
        }
    }

    // A p2 configuration's start time is the logger's clock in the stored zone: the page shows
    // it in that zone, and Configure checks it there. Paris is six hours ahead of the computer.
    void p2TimesInOneZone()
    {
        CClock::SetLocalZone(QTimeZone("America/New_York"));
        CClock::SetNow(QDateTime(QDate(2026, 4, 15), QTime(10, 0), QTimeZone::utc())); // 12:00 in Paris
        CFakeDialogService dialogs;
        MainWindow window;
        window.App()->m_settings.timeZone = QStringLiteral("Europe/Paris");
        LoggerEntry entry;
        LoggerInternalStruct& block = entry.m_loggerInternalStruct;
        block.SetMarker(LoggerInternalStruct::kMarkerValue);
        block.SetDeviceCode(LoggerInternalStruct::kModelCode);
        block.SetStatus(LoggerInternalStruct::kStatusIntTemp | LoggerInternalStruct::kStatusStartTimeMode);
        block.SetInterval(60);
        entry.SetModel(new CP2(window.App()));
        entry.m_modelCode = CP2::kModelCode;
        window.App()->m_loggers.append(entry);
        window.App()->m_currentIndex = 0;
        window.UpdateWindow();
        Ui_MainWindow* ui = window.Form();
        // No start time stored yet: the logger's clock now.
        QCOMPARE(ui->m_dateTimeEditConfStartTime->time(), QTime(12, 0));
        ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        const QDateTime start(QDate(2026, 4, 15), QTime(14, 0), Qt::UTC);
        ui->m_dateTimeEditConfStartTime->setDateTime(start);
        window.ConfigureLogger(true);
        QCOMPARE(dialogs.MessageTexts(), QStringList());
        QCOMPARE(window.App()->m_loggers[0].m_loggerInternalStruct.StartDateTime().time(), QTime(14, 0));
    }

    void profileOfAnotherModel()
    {
        QTemporaryDir dir;
        const QString templatePath = dir.filePath(QStringLiteral("ri.pmd"));
        QFile file(templatePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Logger(Model::P1Ri).Build());
        file.close();

        Bench bench(Logger(Model::P1Lcd));
        ProfileEntry profile;
        profile.name = QStringLiteral("Fridge");
        profile.id = QStringLiteral("FR01");
        profile.templateFile = templatePath;
        bench.window.App()->m_settings.profiles = { profile };
        bench.window.App()->m_settings.modeProfilesEnable = 1;
        bench.window.FillProfileCombo();
        const QByteArray header = bench.Record().ModelAs<Cp1Lcd>()->Pemto.ToByteArray();
        bench.ui->m_comboBoxConfProfile->setCurrentIndex(1);
        QCOMPARE(bench.dialogs.MessageTexts(),
                 QStringList { QStringLiteral("The selected template doesn't match the curent device: 11 - 10") });
        QCOMPARE(bench.Record().ModelAs<Cp1Lcd>()->Pemto.ToByteArray(), header);
    }

    // The header stores the profile's identifier in 7 bytes of UTF-8: identifiers with letters
    // of two bytes are stored whole, and the list names the profile the logger was configured
    // with, not the first one whose identifier begins the same.
    void profileIdWithMultiByteLetters()
    {
        Bench bench(Logger(Model::P1LcdRi));
        QList<ProfileEntry> profiles;
        for (const char* id : { "K\u00fchlr1", "K\u00fchlr2" }) {
            ProfileEntry profile;
            profile.id = QString::fromUtf8(id);
            profile.name = QStringLiteral("Room ") + profile.id.right(1);
            profiles << profile;
        }
        bench.window.App()->m_settings.profiles = profiles;
        bench.window.App()->m_settings.modeProfilesEnable = 1;
        bench.window.FillProfileCombo();
        bench.ui->m_comboBoxConfProfile->setCurrentIndex(2);
        const P1LcdRiConfigBlock& h = bench.Record().ModelAs<Cp1LcdRi>()->Pemto;
        QCOMPARE((h.TextBytes<P1LcdRiConfigBlock::kProfileId, P1LcdRiConfigBlock::kProfileIdWidth>()),
                 QByteArray("K\xc3\xbchlr2"));
        bench.window.FillProfileCombo();
        QCOMPARE(bench.ui->m_comboBoxConfProfile->currentIndex(), 2);
        QCOMPARE(bench.ui->m_comboBoxConfProfile->currentText(), QStringLiteral("Room 2"));
    }
};

QTEST_MAIN(TestConfigureLogger)
#include "tst_configurelogger.moc"
