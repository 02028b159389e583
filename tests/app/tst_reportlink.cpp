// Links to documents on the maker's server.
#include "loggers/creportlink.h"
#include "tests/fixtures/testenv.h"

#include <QtTest>

// Each test that calls CReportLink writes a server configuration first, because the static
// functions take no address and answer from the configuration in force at the call. The tests
// therefore do not depend on their order.
class TestReportLink : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, also when one fails.
    void cleanup() { TestEnv::ResetSettings(); }
    void noServerNoLink();
    void plainHttpIsNoServer();
    void segments_data();
    void segments();
    void basePathIsKept();
};

void TestReportLink::noServerNoLink()
{
    TestEnv::WriteServerConfig(QString());
    QVERIFY(CReportLink::Home().isEmpty());
    QVERIFY(CReportLink::Document({ QStringLiteral("Pemto"), QStringLiteral("a.pdf") }).isEmpty());
    QVERIFY(CReportLink::HostText().isEmpty());
}

void TestReportLink::plainHttpIsNoServer()
{
    // The http address counts like the empty one in noServerNoLink(): no home and no document
    // link.
    TestEnv::WriteServerConfig(QStringLiteral("http://docs.example"));
    QVERIFY(CReportLink::Home().isEmpty());
    QVERIFY(CReportLink::Document({ QStringLiteral("a.pdf") }).isEmpty());
}

void TestReportLink::segments_data()
{
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QString>("expected"); // empty: no link

    QTest::newRow("certificate") << QStringList { "Pemto", "calCert", "CalCert_LS8A0001_Latest.pdf" }
                                 << "https://docs.example:8443/Pemto/calCert/CalCert_LS8A0001_Latest.pdf";
    // The slashes inside the segment become %2F, so the serial stays one path segment and its ".."
    // cannot climb.
    QTest::newRow("separator in serial") << QStringList { "Pemto", "CalCert_a/../b_Latest.pdf" }
                                         << "https://docs.example:8443/Pemto/CalCert_a%2F..%2Fb_Latest.pdf";
    QTest::newRow("query and fragment") << QStringList { "x?y=1#z" }
                                        << "https://docs.example:8443/x%3Fy%3D1%23z";
    QTest::newRow("blank and non-ASCII") << QStringList { QString::fromUtf8("Zertifikat Nr ä.pdf") }
                                         << "https://docs.example:8443/Zertifikat%20Nr%20%C3%A4.pdf";
    // Percent-encoding leaves dots as they are, so a segment that is only ".." would still climb;
    // the whole link is refused instead.
    QTest::newRow("dot-dot segment") << QStringList { "Pemto", ".." } << QString();
    QTest::newRow("empty segment") << QStringList { "Pemto", "" } << QString();
}

void TestReportLink::segments()
{
    QFETCH(QStringList, segments);
    QFETCH(QString, expected);
    TestEnv::WriteServerConfig(QStringLiteral("https://docs.example:8443"));
    QCOMPARE(CReportLink::HostText(), QStringLiteral("docs.example"));
    QCOMPARE(CReportLink::Home().toString(), QStringLiteral("https://docs.example:8443"));
    const QUrl url = CReportLink::Document(segments);
    // A refused link is an empty QUrl, whose text is empty and equals the null QString of the last
    // two rows.
    QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
    if (!expected.isEmpty())
        QCOMPARE(url.host(), QStringLiteral("docs.example"));
}

void TestReportLink::basePathIsKept()
{
    // The base has a path of its own and ends in a slash: "files" has to stay, and the join must
    // not double the slash.
    TestEnv::WriteServerConfig(QStringLiteral("https://docs.example/files/"));
    QCOMPARE(CReportLink::Document({ QStringLiteral("a.pdf") }).toString(QUrl::FullyEncoded),
             QStringLiteral("https://docs.example/files/a.pdf"));
}

QTEST_GUILESS_MAIN(TestReportLink)
#include "tst_reportlink.moc"
