// The check over all days of the audit trail grows with the days, not faster: what a login and
// every audited action wait for, in a lab that keeps years of trail.
#include "app/cclock.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/trailyears.h"
#include "useradmin/cuserstore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
const QDate First(2020, 1, 1);

// The least time of three checks, in microseconds, with the check it made.
qint64 CheckTime(const QString& folder, CUserStore::TrailCheck* check)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        CUserStore store;
        store.OpenFolder(folder, true);
        QElapsedTimer timer;
        timer.start();
        *check = store.CheckAuditTrail();
        best = std::min(best, timer.nsecsElapsed() / 1000);
    }
    return best;
}
} // namespace

class TestTrailGrowth : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnv::ResetSettings();
        CClock::SetNow(QDateTime(First.addDays(1500), QTime(12, 0)));
    }
    void cleanup() { CClock::Reset(); }

    void fourTimesTheDaysAtMostEightTimesTheTime()
    {
        QTemporaryDir tmp;
        const QString shorter = tmp.path() + QStringLiteral("/short");
        const QString longer = tmp.path() + QStringLiteral("/long");
        QVERIFY(TrailYears::Write(shorter, First, 365));
        QVERIFY(TrailYears::Write(longer, First, 1460));
        CUserStore::TrailCheck check;
        const qint64 shortTime = CheckTime(shorter, &check);
        QCOMPARE(check.days, 365);
        QVERIFY(check.IsClean());
        const qint64 longTime = CheckTime(longer, &check);
        QCOMPARE(check.days, 1460);
        QVERIFY(check.IsClean());
        qInfo("365 days: %lld us, 1460 days: %lld us", shortTime, longTime);
        QVERIFY2(longTime <= 8 * std::max<qint64>(shortTime, 1),
                 qPrintable(QStringLiteral("365 days %1 us, 1460 days %2 us").arg(shortTime).arg(longTime)));
    }

    // Each day is still held to this computer's anchor of it, read with all the others at once.
    void everyAnchorStillHolds_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("broken");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("untouched") << QString() << QStringList() << QStringList();
        QTest::newRow("last day cut with its link") << "cut last" << QStringList{ "2020-02-09" } << QStringList();
        QTest::newRow("first day cut with its link") << "cut first" << QStringList{ "2020-01-01" } << QStringList();
        QTest::newRow("last day removed") << "remove last" << QStringList() << QStringList{ "2020-02-09" };
    }
    void everyAnchorStillHolds()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, broken);
        QFETCH(QStringList, missing);
        QTemporaryDir tmp;
        const QString folder = tmp.path() + QStringLiteral("/ua");
        QVERIFY(TrailYears::Write(folder, First, 40));
        CUserStore store;
        store.OpenFolder(folder, true);
        const QDate day = change.endsWith(QLatin1String("first")) ? First : First.addDays(39);
        if (change.startsWith(QLatin1String("cut"))) {
            // The day's last entry and its line go together: only the anchor shows it.
            QFile chain(store.AuditChainPath(day));
            QVERIFY(chain.open(QIODevice::ReadOnly));
            QByteArray lines = chain.readAll();
            chain.close();
            lines.chop(1);
            lines = lines.left(lines.lastIndexOf('\n') + 1);
            TestEnv::WriteFile(store.AuditChainPath(day), lines);
            const QByteArray text = TestEnv::ReadFile(store.AuditFilePath(day));
            TestEnv::WriteFile(store.AuditFilePath(day), text.left(text.lastIndexOf("\n\n", text.size() - 3) + 2));
        } else if (change.startsWith(QLatin1String("remove"))) {
            QVERIFY(QFile::remove(store.AuditChainPath(day)));
            QVERIFY(QFile::remove(store.AuditFilePath(day)));
        }
        const CUserStore::TrailCheck check = store.CheckAuditTrail();
        const auto texts = [](const QList<QDate>& days) {
            QStringList out;
            for (const QDate& d : days)
                out << d.toString(Qt::ISODate);
            return out;
        };
        QCOMPARE(texts(check.broken), broken);
        QCOMPARE(texts(check.missing), missing);
    }
};

QTEST_MAIN(TestTrailGrowth)
#include "tst_trailgrowth.moc"
