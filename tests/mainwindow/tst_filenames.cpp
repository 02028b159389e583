/*
 * Checks the file name cleaning, identifier and folder containment rules, and the replaceable
 * clock. Qt Test runs each function ending in _data first, then calls its partner once per row,
 * which fetches the columns by name, so the names and types in both must match. The clock test
 * sets state held by CClock itself rather than by a test object, and therefore ends by resetting
 * it.
 */
#include "base/cclock.h"
#include "base/cfilenamesanitizer.h"

#include <QTemporaryDir>
#include <QtTest>

// Names from outside data never leave the chosen folder; the clock is pinnable for tests.
class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    void sanitize_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("out");
        QTest::newRow("plain") << "A1234567" << 120 << "A1234567";
        QTest::newRow("blanks kept inside") << "Truck 12" << 120 << "Truck 12";
        QTest::newRow("separators") << "a/b\\c:d" << 120 << "a_b_c_d";
        QTest::newRow("parent") << ".." << 120 << "";
        // Both slashes become underscores, but only the dots at the front are dropped; the inner
        // pair stays because without a separator it is no longer a path step.
        QTest::newRow("parent path") << "../../etc" << 120 << "_.._etc";
        QTest::newRow("leading dots") << "...hidden" << 120 << "hidden";
        QTest::newRow("control") << QString("a\nb\tc") << 120 << "a_b_c";
        QTest::newRow("windows refused") << "a*b?c\"d<e>f|g" << 120 << "a_b_c_d_e_f_g";
        // The blank and the dot must both go, so removing only trailing dots would stop at the
        // blank.
        QTest::newRow("trailing dot") << "name. " << 120 << "name";
        QTest::newRow("cap") << "abcdefgh" << 5 << "abcde";
        QTest::newRow("accents kept") << QString::fromUtf8("Prüfung") << 120 << QString::fromUtf8("Prüfung");
        // The emoji takes two UTF-16 units, so the text has four; cutting at 3 would leave half a
        // pair, hence a result shorter than the cap.
        QTest::newRow("surrogate not split") << QString::fromUtf8("ab\xF0\x9F\x98\x80") << 3 << "ab";
    }

    void sanitize()
    {
        QFETCH(QString, in);
        QFETCH(int, max);
        QFETCH(QString, out);
        QCOMPARE(CFileNameSanitizer::Sanitize(in, max), out);
    }

    void identifiers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("serial") << "ABC123" << true;
        QTest::newRow("dash underscore") << "a_b-c" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "a b" << false;
        QTest::newRow("path") << "../x" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("umlaut") << QString::fromUtf8("ü") << false;
        QTest::newRow("32") << QString(32, u'a') << true;
        QTest::newRow("33") << QString(33, u'a') << false;
    }

    void identifiers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(CFileNameSanitizer::IsSafeIdentifier(text), ok);
    }

    void inside()
    {
        QTemporaryDir dir;
        const QString home = dir.path();
        QVERIFY(CFileNameSanitizer::IsInside(home, home + "/a.pmd"));
        QVERIFY(CFileNameSanitizer::IsInside(home, home + "/x/../a.pmd"));
        QVERIFY(!CFileNameSanitizer::IsInside(home, home + "/../a.pmd"));
        QVERIFY(!CFileNameSanitizer::IsInside(home, home));
        // A sibling folder whose name merely starts with the home path; a bare prefix comparison
        // would accept it.
        QVERIFY(!CFileNameSanitizer::IsInside(home, home + "x/a.pmd"));
        QVERIFY(!CFileNameSanitizer::IsInside(QString(), home + "/a.pmd"));
    }

    void clockPinsAndAdvances()
    {
        const QDateTime t(QDate(2026, 3, 5), QTime(14, 7, 9));
        CClock::SetNow(t);
        QVERIFY(CClock::IsPinned());
        QCOMPARE(CClock::Now(), t);
        CClock::Advance(1500);
        QCOMPARE(CClock::Now(), t.addMSecs(1500));
        QCOMPARE(CClock::Today(), QDate(2026, 3, 5));
        CClock::Reset();
        QVERIFY(!CClock::IsPinned());
        // Real time moves between the two reads, so a few seconds of difference are allowed.
        QVERIFY(qAbs(CClock::Now().secsTo(QDateTime::currentDateTime())) < 5);
    }
};

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
