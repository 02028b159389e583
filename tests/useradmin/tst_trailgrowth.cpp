// The check over all days of the audit trail grows with the days, not faster: what a login and
// every audited action wait for, in a lab that keeps years of trail.
#include "base/cclock.h"
#include "settings/appsettings.h"
#include "settings/cfile.h"
#include "platform/csecretstore.h"
#include "tests/fixtures/testenv.h"
#include "tests/fixtures/trailyears.h"
#include "useradmin/cuserstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <limits>

#include <time.h>

#include <sys/stat.h>

namespace {
const QDate First(2020, 1, 1);

// The processor time of one check on this thread, in microseconds, with the check it made. The
// check runs on the calling thread; its processor time is what the check costs, whatever else the
// machine runs beside the test (wall time doubled under a build beside it).
qint64 CheckTime(const QString& folder, CUserStore::TrailCheck* check)
{
    CUserStore store;
    store.OpenFolder(folder, true);
    timespec start {};
    timespec end {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    *check = store.CheckAuditTrail();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return (qint64(end.tv_sec) - start.tv_sec) * 1000000 + (end.tv_nsec - start.tv_nsec) / 1000;
}
// The secrets file of this computer.
QString SecretsFile()
{
    return CSecretStore::Folder() + QStringLiteral("/PemtoSecrets.ini");
}

// Years of anchors of another trail folder, one a day from 2000 on: enough, with the ones of the
// folder under test, to take the secrets file past 1 MiB. Each anchor is told apart by its count
// and its link (a SHA-256, as every link).
QMap<QDate, AuditChain::Anchor> OtherFolderYears()
{
    QMap<QDate, AuditChain::Anchor> anchors;
    const QDate first(2000, 1, 1);
    for (int i = 0; i < 5500; ++i)
        anchors.insert(first.addDays(i), { 1 + i % 7, QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Sha256) });
    return anchors;
}

// The names an earlier version gave a folder's anchors in the store: a prefix made from the
// folder's absolute path.
QString OtherPrefix(const QString& folder)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return QStringLiteral("userAdminAnchor_")
        + QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(24))
        + QLatin1Char('_');
}

bool SameAnchors(const QMap<QDate, AuditChain::Anchor>& a, const QMap<QDate, AuditChain::Anchor>& b)
{
    if (a.keys() != b.keys())
        return false;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (it->count != b.value(it.key()).count || it->link != b.value(it.key()).link)
            return false;
    }
    return true;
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
        // The least of three runs of each, taken in turns, so that a slow spell of the machine
        // falls on both sizes alike.
        qint64 shortTime = std::numeric_limits<qint64>::max();
        qint64 longTime = shortTime;
        for (int run = 0; run < 3; ++run) {
            CUserStore::TrailCheck check;
            shortTime = std::min(shortTime, CheckTime(shorter, &check));
            QCOMPARE(check.days, 365);
            QVERIFY(check.IsClean());
            longTime = std::min(longTime, CheckTime(longer, &check));
            QCOMPARE(check.days, 1460);
            QVERIFY(check.IsClean());
        }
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

    // A lab that keeps its trail for years, or keeps several trail folders, holds more anchors
    // than an ordinary settings file holds: each is kept with its month, apart from the store, so
    // the store stays small, a month's part holds at most a month, and every path that reads or
    // writes anchors still works. Anchors an earlier version kept in the store itself move into
    // their months the first time they are looked at, and still hold.
    void anchorsKeptByMonth_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("audited action") << "action";
        QTest::newRow("check over all days") << "check";
        QTest::newRow("one secret stored and loaded") << "store";
        QTest::newRow("many anchors stored at once") << "store all";
        QTest::newRow("anchors kept in the store by an earlier version") << "earlier";
    }
    void anchorsKeptByMonth()
    {
        QFETCH(QString, path);
        QTemporaryDir tmp;
        const QString folder = tmp.path() + QStringLiteral("/ua");
        const QDate today = First.addDays(40);
        CClock::SetNow(QDateTime(today, QTime(9, 0)));
        QVERIFY(TrailYears::Write(folder, First, 40));
        CUserAdminAnchors other(tmp.path() + QStringLiteral("/other"));
        QMap<QDate, AuditChain::Anchor> years = OtherFolderYears();
        if (path == QLatin1String("earlier")) {
            // As an earlier version kept them: every day in the store itself.
            const QString prefix = OtherPrefix(tmp.path() + QStringLiteral("/other"));
            QMap<QString, QString> secrets;
            for (auto it = years.cbegin(); it != years.cend(); ++it)
                secrets.insert(prefix + it.key().toString(QStringLiteral("yyyyMMdd")),
                               QString::fromLatin1(AuditChain::AnchorText(it.value())));
            QVERIFY(CSecretStore::StoreAll(secrets));
            QVERIFY(QFileInfo(SecretsFile()).size() > 1024 * 1024);
        } else {
            QVERIFY(other.SetDays(years));
        }

        CUserStore store;
        store.OpenFolder(folder, true);
        const CUserAdminAnchors anchors(folder);
        int days = 40;
        if (path == QLatin1String("action")) {
            QString reason;
            QVERIFY2(store.AddAuditTrail(QStringLiteral("Settings changed"), &reason), qPrintable(reason));
            QCOMPARE(anchors.Day(today).count, 1);
            QCOMPARE(store.VerifyAuditTrail(today).state, AuditChain::Result::Intact);
            QVERIFY(store.ReadAuditTrail(today).contains(QLatin1String("Settings changed")));
            days = 41;
        } else if (path == QLatin1String("store")) {
            QString error;
            QVERIFY2(CSecretStore::Store(QStringLiteral("calCertFtpPass"), QStringLiteral("s3cret"), &error), qPrintable(error));
            QCOMPARE(CSecretStore::Load(QStringLiteral("calCertFtpPass")), QStringLiteral("s3cret"));
        } else if (path == QLatin1String("store all")) {
            const QMap<QDate, AuditChain::Anchor> more{ { QDate(2016, 1, 1), { 3, QByteArray(32, 'f') } },
                                                         { QDate(2016, 1, 2), { 4, QByteArray(32, 'e') } } };
            QVERIFY(other.SetDays(more));
            years.insert(more);
        }
        QVERIFY(SameAnchors(other.AllDays(), years));
        QCOMPARE(other.Days(), years.keys());
        QCOMPARE(other.LastDayBefore(QDate(2001, 1, 1))->first, QDate(2000, 12, 31));
        QVERIFY(!other.LastDayBefore(QDate(2000, 1, 1)));
        QCOMPARE(anchors.Days().size(), days);
        const CUserStore::TrailCheck check = store.CheckAuditTrail();
        QCOMPARE(check.days, days);
        QVERIFY(check.IsClean());
        // The store keeps no day, and no part more than a month.
        QVERIFY2(QFileInfo(SecretsFile()).size() < 64 * 1024, qPrintable(QString::number(QFileInfo(SecretsFile()).size())));
        QVERIFY(CSecretStore::Names(QStringLiteral("userAdminAnchor_")).size() < 16);
        for (const QString& part : CSecretStore::Parts(QStringLiteral("userAdminAnchor_")))
            QVERIFY2(CSecretStore::LoadPart(part).size() <= 31, qPrintable(part));
    }

    // The same bytes in the place of an ordinary settings file are refused, as a huge foreign
    // file is: its limit stays that of a settings file. The secrets file has a limit of its own,
    // and a file past it, or a named pipe in its place, is refused with its reason and left as it
    // was.
    void oversizedFilesStillRefused()
    {
        QMap<QString, QString> many;
        for (int i = 0; i < 5500; ++i)
            many.insert(QStringLiteral("filler%1").arg(i), QString(200, QLatin1Char('x')));
        QVERIFY(CSecretStore::StoreAll(many));
        const QByteArray secrets = TestEnv::ReadFile(SecretsFile());
        QVERIFY(secrets.size() > 1024 * 1024);

        const QString settings = QSettings(QStringLiteral("Pemto"), QStringLiteral("PemtoManager")).fileName();
        TestEnv::WriteFile(settings, secrets);
        CFile::TakeNotices();
        AppSettings s;
        CFile().LoadSettings(s);
        const QList<CFile::Notice> notices = CFile::TakeNotices();
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].text.contains(QLatin1String(": It is larger than 1024 kB, far more than a settings file holds. "
                                                        "The program starts with its default settings.")),
                 qPrintable(notices[0].text));
        QVERIFY(!QFileInfo::exists(settings));

        // Past the secrets file's own limit (a sparse file: nothing of it is read).
        QFile file(SecretsFile());
        QVERIFY(file.resize(64 * 1024 * 1024 + 1));
        QString error;
        QVERIFY(!CSecretStore::Store(QStringLiteral("calCertFtpPass"), QStringLiteral("s3cret"), &error));
        QCOMPARE(error, QStringLiteral("It is larger than 65536 kB, far more than a settings file holds."));
        QCOMPARE(file.size(), 64 * 1024 * 1024 + 1);
        QVERIFY(CSecretStore::Load(QStringLiteral("calCertFtpPass")).isEmpty());
        QVERIFY(file.remove());

        // A named pipe in its place is refused by the same read, not waited on.
        QCOMPARE(::mkfifo(QFile::encodeName(SecretsFile()).constData(), 0600), 0);
        QVERIFY(!CSecretStore::Store(QStringLiteral("calCertFtpPass"), QStringLiteral("s3cret"), &error));
        QCOMPARE(error, QStringLiteral("It is a named pipe, not a file."));
        QVERIFY(CSecretStore::Load(QStringLiteral("calCertFtpPass")).isEmpty());
        QVERIFY(QFile::remove(SecretsFile()));
    }
};

QTEST_MAIN(TestTrailGrowth)
#include "tst_trailgrowth.moc"
