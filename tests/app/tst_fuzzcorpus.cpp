// Runs every fuzz target over its seeds, over damaged copies of every seed (cut short, bytes
// changed, words set to their extremes) and over the corpus kept in the repository (an input
// per finding), in every build, the sanitizer build among them: the long fuzzing runs
// (scripts/fuzz.sh) are kept out of the regular test run. The inputs a run starts from must
// reach the parsing of the reader they are for, not stop at a choice byte or a size check.
#include "app/parsereach.h"
#include "fuzz/fuzzseeds.h"
#include "fuzz/fuzztarget.h"

#include <QDir>
#include <QSet>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

const Fuzz::Target* Find(const QString& name)
{
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        if (name == QLatin1String(target.name))
            return &target;
    }
    return nullptr;
}

// The input in a buffer of exactly its size, as libFuzzer passes it, so that the sanitizer
// build sees a read past its end.
void Feed(const Fuzz::Target& target, const QByteArray& bytes)
{
    const std::unique_ptr<char[]> exact(new char[size_t(qMax<qsizetype>(bytes.size(), 1))]);
    std::memcpy(exact.get(), bytes.constData(), size_t(bytes.size()));
    target.run(QByteArray::fromRawData(exact.get(), bytes.size()));
}

} // namespace

class TestFuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fuzz::InitializeProcess();
        // The checks a fuzzing run makes on a share of its inputs, on every input replayed here.
        Fuzz::CheckEveryInput();
        QVERIFY(!Fuzz::Targets().isEmpty());
        for (const Fuzz::Target& target : Fuzz::Targets()) {
            if (target.initialize)
                target.initialize();
        }
    }

    // Every target has seeds of its own.
    void everyTargetHasSeeds()
    {
        for (const Fuzz::Target& target : Fuzz::Targets())
            QVERIFY2(!FuzzSeeds(QLatin1String(target.name)).isEmpty(), target.name);
    }

    // Each seed gets past its reader's size and form checks into the parsing (counted inside
    // the reader, not by the target), and every reader a target is for is reached by the inputs
    // a run starts from: its seeds and its kept corpus.
    void inputsReachTheirReaders()
    {
        QStringList missed;
        for (const Fuzz::Target& target : Fuzz::Targets()) {
            const QString name = QLatin1String(target.name);
            if (target.readers.isEmpty())
                missed << name + QStringLiteral(": names no reader");
            QSet<int> reached;
            // The readers of the target that one input entered.
            const auto entered = [&target](const QByteArray& bytes) {
                QList<quint64> before;
                for (ParseReach::Reader reader : target.readers)
                    before << ParseReach::Entries(reader);
                Feed(target, bytes);
                QSet<int> readers;
                for (int i = 0; i < target.readers.size(); ++i) {
                    if (ParseReach::Entries(target.readers.at(i)) > before.at(i))
                        readers.insert(int(target.readers.at(i)));
                }
                return readers;
            };
            for (const auto& [seedName, bytes] : FuzzSeeds(name)) {
                const QSet<int> readers = entered(bytes);
                if (readers.isEmpty())
                    missed << name + QLatin1Char('/') + seedName + QStringLiteral(": stops before its reader");
                reached += readers;
            }
            for (const auto& [fileName, bytes] : FuzzKeptCorpus(QStringLiteral(PEMTO_FUZZ_CORPUS), name))
                reached += entered(bytes);
            for (ParseReach::Reader reader : target.readers) {
                if (!reached.contains(int(reader)))
                    missed << name + QStringLiteral(": reader %1 never reached").arg(int(reader));
            }
        }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1Char('\n'))));
    }

    void seedAndDamagedCopies_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("seed");
        for (const Fuzz::Target& target : Fuzz::Targets()) {
            const QString name = QLatin1String(target.name);
            for (const auto& [seedName, bytes] : FuzzSeeds(name))
                QTest::newRow(qPrintable(name + QLatin1Char('/') + seedName)) << name << bytes;
        }
    }

    // Nothing to compare: a target aborts on a broken invariant, the sanitizers on a bad access.
    void seedAndDamagedCopies()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, seed);
        const Fuzz::Target& t = *Find(target);
        Feed(t, seed);
        for (const QByteArray& damaged : FuzzDamagedCopies(seed))
            Feed(t, damaged);
    }

    void corpus_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        const QDir root(QStringLiteral(PEMTO_FUZZ_CORPUS));
        for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QDir folder(root.filePath(name));
            for (const QString& file : folder.entryList(QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(name + QLatin1Char('/') + file)) << name << folder.filePath(file);
        }
    }

    // The inputs that once broke a reader, and those that reach far into one.
    void corpus()
    {
        if (!QTest::currentDataTag())
            QSKIP("no corpus kept yet");
        QFETCH(QString, target);
        QFETCH(QString, path);
        const Fuzz::Target* t = Find(target);
        QVERIFY2(t, qPrintable(QStringLiteral("no fuzz target %1").arg(target)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        Feed(*t, file.readAll());
    }
};

QTEST_GUILESS_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
