/*
 * Checks what a start of the program reads from the stored settings, what a main window sets up
 * from them, and what it leaves behind once destroyed. The tests share one thing, the persistent
 * settings: init() resets them, Store() or a first window fills them, and the code under test then
 * reads them. Tests that look at stored results give the window its own block, so that its
 * destructor has run before the store is read. The remaining tests cover translation files, copies
 * of logger records and the network lookup.
 */
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/language.h"
#include "app/loggerentry.h"
#include "mainwindow/mainwindow.h"
#include "tests/fixtures/testenv.h"

#include <QSettings>
#include <QTranslator>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private:
    // An invalid QVariant leaves its key out, so a row can tell "never stored" from a stored 0.
    // The local QSettings writes its changes out when it is destroyed on return.
    static void Store(const QVariant& version, const QVariant& language)
    {
        QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        store.beginGroup(QStringLiteral("Settings"));
        if (version.isValid())
            store.setValue(QStringLiteral("appVersion"), version);
        if (language.isValid())
            store.setValue(QStringLiteral("language"), language);
    }

private slots:
    // Qt Test runs this before each data row too, so a row that stores nothing really starts
    // empty.
    void init() { TestEnv::ResetSettings(); }

    void languageSetting_data()
    {
        QTest::addColumn<QVariant>("version");
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<int>("expected");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << 3;
        // Without a stored version the language is ignored: 2 goes in, 3 comes out.
        QTest::newRow("first run with a language") << QVariant() << QVariant(2) << 3;
        QTest::newRow("current version") << QVariant(QStringLiteral("1.26.02")) << QVariant(4) << 4;
        // A known version without a language falls back to 0, not to the 3 of a first run.
        QTest::newRow("current version, no language") << QVariant(QStringLiteral("1.26.02")) << QVariant() << 0;
        // Version 1.04.79 numbered its languages differently, so its codes are translated: 0
        // becomes 3, 9 becomes 0, 4 becomes 1. A code such as 11 passes through unchanged.
        QTest::newRow("1.04.79 code 0 is English") << QVariant(QStringLiteral("1.04.79")) << QVariant(0) << 3;
        QTest::newRow("1.04.79 code 9 is Chinese") << QVariant(QStringLiteral("1.04.79")) << QVariant(9) << 0;
        QTest::newRow("1.04.79 code 4 is Danish") << QVariant(QStringLiteral("1.04.79")) << QVariant(4) << 1;
        QTest::newRow("1.04.79 code 11 stays") << QVariant(QStringLiteral("1.04.79")) << QVariant(11) << 11;
        // The trailing space makes this another version, so code 0 is taken as it is instead of
        // becoming 3.
        QTest::newRow("version compare is exact") << QVariant(QStringLiteral("1.04.79 ")) << QVariant(0) << 0;
    }

    void languageSetting()
    {
        QFETCH(QVariant, version);
        QFETCH(QVariant, language);
        QFETCH(int, expected);
        Store(version, language);
        QCOMPARE(Language::ReadLanguageSetting(), expected);
    }

    void translationResources()
    {
        // Code 3 lies inside the range 0 to 11 but has no translation file; the others lie outside
        // it. Both cases must give an empty path and a failed load.
        for (int code : { 3, 12, -1, 99 }) {
            QTranslator translator;
            QVERIFY2(!Language::LoadTranslation(translator, code), qPrintable(QString::number(code)));
            QVERIFY(Language::ResourceFor(code).isEmpty());
        }
        QCOMPARE(Language::ResourceFor(0), QStringLiteral(":/Lang/PemtoManager_cn.qm"));
        QCOMPARE(Language::ResourceFor(9), QStringLiteral(":/Lang/PemtoManager_jp.qm"));
        for (int code = 0; code <= 11; ++code) {
            if (code == 3)
                continue;
            QTranslator translator;
            QVERIFY2(Language::LoadTranslation(translator, code), qPrintable(Language::ResourceFor(code)));
        }
        // Looking up one text shows that the right content was loaded, which a successful load
        // alone does not. The key is the context plus the source text, including its ampersand.
        QTranslator german;
        QVERIFY(Language::LoadTranslation(german, 2));
        QCOMPARE(german.translate("MainWindow", "&File"), QStringLiteral("&Datei"));
    }

    void constructorDefaults()
    {
        MainWindow window;
        CMainApp* app = window.App();
        QVERIFY(app);
        QCOMPARE(app->m_currentIndex, -1);
        QCOMPARE(app->m_templateIndex, -1);
        QCOMPARE(app->m_settings.templateButtons.size(), 30);
        QCOMPARE(app->m_settings.HomePath, QDir::homePath());
        QCOMPARE(app->m_settings.timeZone, QStringLiteral("America/New_York"));
        QCOMPARE(app->m_settings.UserAdminLogoutTime, 3);
        QCOMPARE(app->m_updateCountdown, 5);
        QVERIFY(app->m_settings.modeCelsius);
        QCOMPARE(app->m_settings.startButtonDelay, 12);
        // QRectF takes left, top, width and height, so this one reaches from 0.8 to 2.0 across.
        QCOMPARE(app->m_settings.plotLegendPosition, QRectF(0.8, 0.0, 1.2, 0.4));
        QVERIFY(app->m_timer1Sec->isActive());
        QCOMPARE(app->m_timer1Sec->interval(), 1000);
    }

    void logoutTimeBelowOneBecomesThree_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero") << 0 << 3;
        QTest::newRow("negative") << -5 << 3;
        QTest::newRow("kept") << 7 << 7;
    }

    void logoutTimeBelowOneBecomesThree()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        // With a version and a language stored, the window does not start as on a first run.
        Store(QStringLiteral("1.26.02"), 3);
        QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        store.setValue(QStringLiteral("Settings/HomePath"), QStringLiteral("/data"));
        store.setValue(QStringLiteral("Settings/UserAdminLogoutTime"), stored);
        // The store object stays open while the window is built, so its values are written out
        // here, not left to its destructor.
        store.sync();
        MainWindow window;
        QCOMPARE(window.App()->m_settings.UserAdminLogoutTime, expected);
        // The default logout time is 3 as well, so the rows expecting 3 would pass even if nothing
        // were loaded. The home path shows that the stored values were read.
        QCOMPARE(window.App()->m_settings.HomePath, QStringLiteral("/data"));
    }

    void firstRunStoresDefaults()
    {
        {
            MainWindow window;
        }
        QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        QVERIFY(!store.value(QStringLiteral("Settings/appVersion")).toString().isEmpty());
        QVERIFY(store.contains(QStringLiteral("Settings/curveColor")));
    }

    void legendSavedAtExitOnlyWhenMoved()
    {
        {
            MainWindow window; // the first run stores the defaults
        }
        const QString path = QSettings(QStringLiteral("Pemto"), QStringLiteral("PemtoManager")).fileName();
        // Reads the file anew at each call and returns an empty array if it cannot be opened. The
        // check that the first reading is not empty keeps two failed readings from passing as
        // equal.
        auto content = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = content();
        QVERIFY(!before.isEmpty());
        {
            MainWindow window;
        }
        QCOMPARE(content(), before); // nothing saved at exit

        {
            MainWindow window;
            // Only the live rectangle is changed; the window's end has to carry it over into the
            // stored plotLegendPosition.
            window.App()->m_settings.plotLegendPositionLive = QRectF(0.1, 0.2, 1.0, 0.5);
        }
        QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        QCOMPARE(store.value(QStringLiteral("Settings/plotLegendPosition")).toRectF(), QRectF(0.1, 0.2, 1.0, 0.5));
    }

    void commandLineArgumentIsHandedToTheWindow()
    {
        MainWindow window;
        QVERIFY(window.PendingOpenPath().isEmpty());
        window.OpenFileFromArgument(QStringLiteral("/data/Ä.pmd"));
        QCOMPARE(window.PendingOpenPath(), QStringLiteral("/data/Ä.pmd"));
    }

    void loggerEntryCopiesShareListsAndPointers()
    {
        LoggerEntry a;
        QCOMPARE(a.m_extremeIndex[0].maximum, -1);
        QCOMPARE(a.m_selectedChild, -1);
        QVERIFY(!a.m_p1Lcd && !a.m_Tuvo);
        a.m_values = { { 1.0, 2.0, 3.0 } };
        a.m_times = { { 10.0, 20.0, 30.0 } };
        a.m_serial = QStringLiteral("1S123");
        a.m_p1Lcd = reinterpret_cast<Cp1Lcd*>(&a); // any address: the record never dereferences it
        a.m_loggerInternalStruct.raw[100] = 0x5A;

        LoggerEntry b = a;
        QVERIFY(b.m_values.isSharedWith(a.m_values));
        QCOMPARE(b.m_p1Lcd, a.m_p1Lcd);
        QCOMPARE(b.m_loggerInternalStruct.raw[100], quint8(0x5A));
        // The non-const access detaches the outer list and then the inner one, so a keeps its 1.0
        // while b holds 99.0.
        b.m_values[0][0] = 99.0; // detaches
        QCOMPARE(a.m_values[0][0], 1.0);
        QVERIFY(!b.m_values.isSharedWith(a.m_values));

        // The move takes over b's list, leaving b empty, but the plain pointer is simply copied.
        LoggerEntry c = std::move(b);
        QVERIFY(b.m_values.isEmpty());
        QCOMPARE(c.m_values[0][0], 99.0);
        QCOMPARE(c.m_p1Lcd, a.m_p1Lcd);

        // The list destroys its copies while a lives on. As copies share m_p1Lcd, a record must
        // not own it: a destructor deleting it would free an address on the stack here.
        QList<LoggerEntry> list { a, c };
        list.removeFirst();
        QCOMPARE(list.first().m_values[0][0], 99.0);
        QCOMPARE(a.m_serial, QStringLiteral("1S123"));
    }

    void networkIdentityLeavesTextsWhenNothingFound()
    {
        MainWindow window;
        CMainApp* app = window.App();
        app->m_networkName = QStringLiteral("before");
        // The outcome depends on the machine running the test, so both are accepted: a failed
        // lookup must keep the old name, a successful one must give a dotted address and a MAC
        // that is not all zeros.
        if (!app->GetNetworkIdentity()) {
            QCOMPARE(app->m_networkName, QStringLiteral("before"));
        } else {
            QVERIFY(app->m_networkAddress.contains(QLatin1Char('.')));
            QVERIFY(app->m_networkMac != QLatin1String("00:00:00:00:00:00"));
        }
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
