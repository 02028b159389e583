/*
 * Tests what the application object inside a MainWindow takes from the stored settings: the label
 * table, the cipher key and the CPdf made from it. Each test starts from reset settings, writes
 * its keys or server configuration and only then creates the window, because the checks look at
 * what start-up has read.
 */
#include "base/programtitle.h"
#include "app/cmainapp.h"
#include "base/cstringcipher.h"
#include "mainwindow/widgets/mainwindow.h"
#include "pdf/cpdf.h"
#include "tests/fixtures/testenv.h"

#include <QSettings>
#include <QtTest>

// What the application object builds for the codecs at start-up: the label table of the
// report language and the cipher with the configured key.
class TestAppCodecs : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnv::ResetSettings(); }

    void labelTableFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("hex");
        QTest::newRow("Chinese") << 0 << 78 << QStringLiteral("D0F2C1D0CC96");
        // A label that is not found gives ">NoStr<". The Japanese table is filled, yet gives the
        // same for this Chinese text.
        QTest::newRow("English") << 3 << 0 << QStringLiteral(">NoStr<");
        QTest::newRow("Japanese") << 9 << 79 << QStringLiteral(">NoStr<");
    }

    void labelTableFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, count);
        QFETCH(QString, hex);
        {
            // The inner scope ends the store, which writes its keys out before the window is
            // created.
            QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
            store.setValue(QStringLiteral("Settings/appVersion"), QString::fromLatin1(PemtoVersion));
            store.setValue(QStringLiteral("Settings/language"), language);
        }
        MainWindow window;
        CMainApp* app = window.App();
        QCOMPARE(app->m_cjkLabels.Labels().size(), count);
        QCOMPARE(app->GetCjkLabelHex(QStringLiteral("序列號")), hex);
    }

    void cipherTakesTheConfiguredKey()
    {
        {
            // Without a server configuration there is no key. This window is gone before the
            // configuration is written, so the next one starts afresh.
            MainWindow window;
            QVERIFY(!window.App()->m_cipher->HasKey());
        }
        TestEnv::WriteServerConfig(QStringLiteral("https://127.0.0.1:1"), QStringLiteral("0123456789ABCDEF"));
        MainWindow window;
        CStringCipher* cipher = window.App()->m_cipher;
        QVERIFY(cipher->HasKey());
        // Deciphering what this cipher made shows that the configured hex text is read as the same
        // 64-bit number.
        CStringCipher reference(Q_UINT64_C(0x0123456789ABCDEF));
        QCOMPARE(cipher->DecryptToString(reference.EncryptToString(QStringLiteral("abc"))),
                 QStringLiteral("abc"));
    }

    // The report writer made from the application object reads its settings record and label table.
    void reportWriterTakesTheApplicationsRecords()
    {
        {
            QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
            store.setValue(QStringLiteral("Settings/appVersion"), QString::fromLatin1(PemtoVersion));
            store.setValue(QStringLiteral("Settings/language"), 0);
        }
        MainWindow window;
        CMainApp* app = window.App();
        // Changed in the record alone, after start-up, so the "°F" below can only come from the
        // shared record and not from the store.
        app->m_settings.modeCelsius = false;
        CPdf pdf(app);
        QCOMPARE(pdf.parent(), app);
        QCOMPARE(&pdf.Settings(), &app->m_settings);
        QCOMPARE(pdf.m_unit, QString::fromUtf8("°F"));
        QVERIFY(pdf.BeginDocument(pdf.LanguageFontSet()));
        QCOMPARE(pdf.EncodeText(QString::fromUtf8("序列號")).toHex().toUpper(), QByteArray("D0F2C1D0CC96"));
    }
};

// A MainWindow needs the application object with widget support that this macro creates.
QTEST_MAIN(TestAppCodecs)
#include "tst_appcodecs.moc"
