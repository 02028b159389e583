// A logout ends the session whole: whatever an administrator had open when the automatic or the
// manual logout came is closed, and nothing of it is completed by the user who logs in next.
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "loggers/models/cp1lcd.h"
#include "settings/settingsrules.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/userlogindesk.h"
#include "app/cuseradmin.h"

#include <QCheckBox>
#include <QTemporaryDir>

using namespace LoginDesk;

namespace {
const QString AdminPassword = QStringLiteral("Admin-pass1");
const QString CarlPassword = QStringLiteral("Carls-pass1");

QVariant StoredSetting(const QString& key)
{
    QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
    return store.value(QStringLiteral("Settings/") + key);
}
} // namespace

class TestSessionEnd : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        CClock::Reset();
    }

    // Every dialog and chooser an administrator can open, each with what finishing it would do,
    // × the automatic and the manual logout coming while it is open; then a viewer logs in and
    // answers it as the administrator would have. Nothing of it is done, the viewer is told
    // what was closed, and the trail says it.
    void openDialogsEndWithTheSession_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("closed"); // as the notice names it
        QTest::addColumn<bool>("automatic");
        const QList<QPair<const char*, const char*>> actions {
            { "Preferences", "Preferences" },
            { "About", "About" },
            { "Template button", "Template button" },
            { "User / Admin Backup", "PemtoManager Backup Destination Path" },
            { "User / Admin Restore", "PemtoManager Restore Path" },
            { "Open", "PemtoManager File Open" },
            { "Save As", "PemtoManager File Save As..." },
            { "Production home path", "PemtoManager Home Path" },
        };
        for (const auto& [action, closed] : actions)
            for (const bool automatic : { true, false })
                QTest::addRow("%s, %s logout", action, automatic ? "automatic" : "manual")
                    << QString::fromLatin1(action) << QString::fromLatin1(closed) << automatic;
    }

    void openDialogsEndWithTheSession()
    {
        QFETCH(QString, action);
        QFETCH(QString, closed);
        QFETCH(bool, automatic);
        Prepare(true, 3);
        WriteUsers({ User("admin", AdminPassword, UserEntry::Administrator, "0"), User("carl", CarlPassword, UserEntry::Viewer, "2") });
        QTemporaryDir place;
        // What finishing the action would bring: a backup to restore, a data file to open.
        const QString backup = place.filePath(QStringLiteral("backup"));
        QVERIFY(QDir().mkpath(backup));
        {
            CUserStore store;
            store.OpenFolder(CUserStore::LocalFolder(), false);
            QVERIFY(store.Backup(backup));
        }
        const QString dataFile = place.filePath(QStringLiteral("A1234567.pmd"));
        TestEnv::WriteFile(dataFile, CDataFileBuilder(CDataFileBuilder::Model::P1Lcd, QStringLiteral("p1Lcd")).Build());
        const QString target = place.filePath(QStringLiteral("target"));
        QVERIFY(QDir().mkpath(target));

        Desk desk;
        desk.Login("admin", AdminPassword);
        MainWindow window;
        CUserAdmin* users = window.App()->m_userAdmin;
        QCOMPARE(users->GetCurrentUserName(), QStringLiteral("admin"));
        AddRecord(window);
        window.App()->m_currentIndex = 0;
        window.App()->m_selection = { 0 };
        window.App()->m_templateIndex = 0;
        const AppSettings settingsBefore = window.App()->m_settings;
        const QByteArray usersBefore = TestEnv::ReadFile(LoginDesk::UsersFile());

        // The logout comes while the administrator works in the dialog; the viewer who logs in
        // next then finishes it.
        bool loginInside = false;
        const auto logout = [&] {
            if (automatic) {
                users->m_logoutCountdown = 1;
                QVERIFY(users->TickLogoutCountdown());
            } else {
                window.Form()->m_actionUserAdminLogout->trigger();
            }
            QVERIFY(users->m_logoutRequested);
            window.Timer(); // the window's timer runs inside the dialog's own loop
            loginInside = users->m_currentUser >= 0;
        };
        const bool chooser = closed.startsWith(QLatin1String("PemtoManager "));
        if (!chooser)
            desk.steps << [&](QDialog* dialog) {
                if (auto* savePmd = dialog->findChild<QCheckBox*>(QStringLiteral("m_checkBoxAutoPmd")))
                    savePmd->click();
                if (auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditText")))
                    text->setText(QStringLiteral("Viewer's button"));
                logout();
                return int(QDialog::Accepted);
            };
        desk.dialogs.chooserUser = [&](const CDialogService::FileRequest&) { logout(); };
        const QString answer = action == QLatin1String("User / Admin Restore") ? backup
            : action == QLatin1String("Open")                                  ? dataFile
            : action == QLatin1String("Save As")                               ? place.filePath(QStringLiteral("target/saved.pmd"))
                                                                               : target;
        desk.dialogs.fileAnswers << answer;
        desk.Login("carl", CarlPassword);

        const QMap<QString, const char*> slotOf {
            { QStringLiteral("Preferences"), "on_m_actionPreferences_triggered" },
            { QStringLiteral("About"), "on_m_actionAbout_triggered" },
            { QStringLiteral("Template button"), "on_m_pushButtonTemplateButtonEdit_clicked" },
            { QStringLiteral("User / Admin Backup"), "on_m_actionUserAdminBackup_triggered" },
            { QStringLiteral("User / Admin Restore"), "on_m_actionUserAdminRestore_triggered" },
            { QStringLiteral("Open"), "on_m_actionOpen_triggered" },
            { QStringLiteral("Save As"), "on_m_actionSave_As_triggered" },
            { QStringLiteral("Production home path"), "on_m_pushButtonProdPath_clicked" },
        };
        QVERIFY(QMetaObject::invokeMethod(&window, slotOf.value(action), Qt::DirectConnection));
        QVERIFY2(!loginInside, "the next login came while the dialog was still open");
        QCOMPARE(users->m_currentUser, -1);
        window.Timer(); // the dialog has closed: the login comes now
        QCOMPARE(users->GetCurrentUserName(), QStringLiteral("carl"));
        QVERIFY(window.isVisible());

        // Nothing of the administrator's action was done, in memory or on the disk.
        const AppSettings& settings = window.App()->m_settings;
        QCOMPARE(settings.automtion, settingsBefore.automtion);
        QCOMPARE(StoredSetting(QStringLiteral("automtion")).toInt() & SettingsRules::AutoSavePmd, 0);
        QCOMPARE(settings.templateButtons.value(0).text, settingsBefore.templateButtons.value(0).text);
        QCOMPARE(settings.prodPath, settingsBefore.prodPath);
        QVERIFY(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        QCOMPARE(TestEnv::ReadFile(LoginDesk::UsersFile()), usersBefore);
        QVERIFY(window.App()->m_loggers.isEmpty());
        QVERIFY(!AuditTexts().filter(QStringLiteral("Refused, no right")).size());

        // Said to the next user, and in the trail.
        const QString notice = QStringLiteral("The logout of admin closed what was still open: %1. What had not been saved "
                                              "there was dropped.").arg(closed);
        QVERIFY2(desk.dialogs.MessageTexts().contains(notice), qPrintable(desk.dialogs.MessageTexts().join(QLatin1Char('|'))));
        QVERIFY(AuditTexts().contains(QStringLiteral("Closed at logout, not saved: ") + closed));
        QCOMPARE(AuditTexts().last(), QStringLiteral("Login"));
    }
};

QTEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
