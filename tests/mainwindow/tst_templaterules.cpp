/*
 * Checks, mostly with tables of fixed cases, how template status words are armed and disarmed, how
 * model codes turn into texts, when a template button is visible, and which addresses the home
 * page yields or hands to the browser. Each _data method fills the rows, and Qt Test runs the
 * method of the same name once per row, which fetches the columns by name and type. The override
 * and server tests also write files, and there the checks for the empty state must come before the
 * write.
 */
#include "settings/appsettings.h"
#include "settings/cappconfig.h"
#include "mainwindow/homepage.h"
#include "mainwindow/templaterules.h"
#include "tests/fixtures/testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

class TestTemplateRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() again for each data row, not just once per test method.
    void init() { TestEnv::ResetSettings(); }

    void armedStatus_data()
    {
        QTest::addColumn<quint32>("before");
        QTest::addColumn<quint32>("armed");
        QTest::addColumn<quint32>("disarmed");
        // Armed: 1-7 and 10-17 off, 0 and 8 on; 9 and 18-31 as they were.
        QTest::newRow("nothing set") << 0u << 0x00000101u << 0u;
        // Arming clears 0xFE (bits 1-7) and 0x3FC00 (bits 10-17), together 0x0003FCFE. From all
        // ones that leaves 0xFFFC0301, where bits 0 and 8 were on already. Disarming takes away
        // bit 0 alone.
        QTest::newRow("everything set") << 0xFFFFFFFFu << 0xFFFC0301u << 0xFFFFFFFEu;
        QTest::newRow("kept bits only") << 0xF0FC0200u << 0xF0FC0301u << 0xF0FC0200u;
        // The starting value is exactly the mask that arming clears, so only the two bits it sets
        // remain, while disarming leaves the word as it was.
        QTest::newRow("cleared bits only") << 0x0003FCFEu << 0x00000101u << 0x0003FCFEu;
    }
    // Disarming does not undo arming: the bits that arming cleared stay cleared. With every bit
    // set at first, arming and then disarming gives 0xFFFC0300, not 0xFFFFFFFE.
    void armedStatus()
    {
        QFETCH(quint32, before);
        QFETCH(quint32, armed);
        QFETCH(quint32, disarmed);
        QCOMPARE(TemplateRules::ArmedStatus(before), armed);
        QCOMPARE(TemplateRules::DisarmedStatus(before), disarmed);
        // Disarming an armed template leaves "Configure the Logger" on.
        QCOMPARE(TemplateRules::DisarmedStatus(armed), armed & ~1u);
    }

    void modelCodeTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("readyText");
        QTest::newRow("p1Lcd") << 17 << "p1Lcd" << "Ready: Connect a p1LcdKi...";
        QTest::newRow("p1LcdRi") << 18 << "p1LcdRi" << "Ready: Connect a p1LcdRi...";
        QTest::newRow("p1Ri") << 16 << "p1Ri" << "Ready: Connect a p1Ri...";
        // The two lookups fall back separately: 33 has a device name of its own but shares the
        // general ready text with unknown codes.
        QTest::newRow("Tuvo") << 33 << "Tuvo" << "Ready: Connect a logger...";
        // Codes without an entry, here 0 and 15, give the name p1LcdRi and the general ready text.
        QTest::newRow("unreadable") << 0 << "p1LcdRi" << "Ready: Connect a logger...";
        QTest::newRow("plain p1 file") << 15 << "p1LcdRi" << "Ready: Connect a logger...";
    }
    void modelCodeTable()
    {
        QFETCH(int, code);
        QFETCH(QString, deviceName);
        QFETCH(QString, readyText);
        QCOMPARE(TemplateRules::DeviceName(code), deviceName);
        QCOMPARE(TemplateRules::ReadyText(code), readyText);
    }

    void buttonFace_data()
    {
        QTest::addColumn<int>("enabled");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("showsPicture");
        QTest::newRow("in use, user") << 1 << "a.png" << false << true << true;
        QTest::newRow("in use, admin") << 1 << "a.png" << true << true << true;
        QTest::newRow("disabled, user") << 0 << "a.png" << false << false << false;
        // An administrator sees a disabled button, but without its picture. Visibility needs
        // enabled or admin, whereas the picture depends on the entry alone.
        QTest::newRow("disabled, admin: blank face") << 0 << "a.png" << true << true << false;
        QTest::newRow("in use without picture") << 1 << "" << false << true << false;
    }
    void buttonFace()
    {
        QFETCH(int, enabled);
        QFETCH(QString, picture);
        QFETCH(bool, admin);
        QFETCH(bool, visible);
        QFETCH(bool, showsPicture);
        TemplateButtonEntry entry;
        entry.enabled = enabled;
        entry.picture = picture;
        QCOMPARE(TemplateRules::ButtonVisible(entry, admin), visible);
        QCOMPARE(TemplateRules::ButtonShowsPicture(entry), showsPicture);
    }

    void homeOverride_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        // The file ends in a newline that must not become part of the address.
        QTest::newRow("https address") << QByteArray("https://intranet.example/home\n") << "https://intranet.example/home";
        QTest::newRow("plain http") << QByteArray("http://intranet.example/") << "";
        QTest::newRow("local file") << QByteArray("file:///etc/passwd") << "";
        QTest::newRow("script") << QByteArray("javascript:alert(1)") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void homeOverride()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        const QString path = HomePage::OverrideFilePath();
        // Beside the settings, whatever the working folder is.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(CAppConfig::FilePath()).absolutePath());
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Must run before the file is written: without an override file the address is empty. This
        // also catches a file left over from an earlier row.
        QVERIFY(HomePage::OverrideAddress().isEmpty());
        TestEnv::WriteFile(path, content);
        QCOMPARE(HomePage::OverrideAddress(), QUrl(expected));
        // The next row starts by expecting no override, so the file has to go.
        QFile::remove(path);
    }

    void serverAddresses()
    {
        // No server: nothing to load or open.
        QVERIFY(HomePage::DefaultAddress().isEmpty());
        QVERIFY(HomePage::DocumentAddress(QStringLiteral("PemtoManagerUserGuideEn.pdf")).isEmpty());
        // From here on a server is configured. Its address ends in a slash, and the expected
        // results show that joining the path does not double it.
        TestEnv::WriteServerConfig(QStringLiteral("https://127.0.0.1:8443/"));
        QCOMPARE(HomePage::DefaultAddress(), QUrl(QStringLiteral("https://127.0.0.1:8443/pemtomanager-hp-dorwanth")));
        QCOMPARE(HomePage::DocumentAddress(QStringLiteral("p1LcdRiC_V5_RTD.pdf")),
                 QUrl(QStringLiteral("https://127.0.0.1:8443/doc/p1LcdRiC_V5_RTD.pdf")));
    }

    void browserSchemes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://example.org/a" << true;
        QTest::newRow("http") << "http://example.org/a" << true;
        // QUrl turns the scheme into lower case when it parses, so this row counts as https.
        QTest::newRow("upper-case scheme") << "HTTPS://example.org/" << true;
        QTest::newRow("file") << "file:///home/user/.ssh/id_rsa" << false;
        QTest::newRow("javascript") << "javascript:void(0)" << false;
        QTest::newRow("mail") << "mailto:someone@example.org" << false;
        QTest::newRow("custom handler") << "ms-settings:display" << false;
    }
    void browserSchemes()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        QCOMPARE(HomePage::OpensInBrowser(QUrl(url)), opens);
    }
};

// The guiless main creates only a QCoreApplication, so these tests need no display, and nothing
// here may create a widget. The moc file is included because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TestTemplateRules)
#include "tst_templaterules.moc"
