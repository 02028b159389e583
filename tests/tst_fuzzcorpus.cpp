// Runs the fuzz target over its seed corpus and over damaged copies of every seed (cut short,
// bytes changed, words set to their extremes) in every build, the sanitizer build among them:
// the long fuzzing run (scripts/fuzz.sh) is kept out of the regular test run.
#include "fuzz/fuzzseeds.h"

#include <QRandomGenerator>
#include <QtTest>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Feed(const QByteArray& bytes)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

} // namespace

class TestFuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LLVMFuzzerInitialize(nullptr, nullptr); }

    void seedAndDamagedCopies_data()
    {
        QTest::addColumn<QByteArray>("seed");
        for (const auto& [name, bytes] : FuzzSeeds())
            QTest::newRow(qPrintable(name)) << bytes;
    }

    // Nothing to compare: the target aborts on a broken record, the sanitizers on a bad access.
    void seedAndDamagedCopies()
    {
        QFETCH(QByteArray, seed);
        Feed(seed);
        // Cut at the header's end, inside the header, inside the samples and one byte short.
        for (qsizetype cut : { qsizetype(0), qsizetype(1), qsizetype(100), qsizetype(511),
                               qsizetype(513), qsizetype(1023), qsizetype(1025), seed.size() - 1 }) {
            if (cut >= 0 && cut < seed.size())
                Feed(seed.left(cut));
        }
        QRandomGenerator random(0x5eed + quint32(seed.size()));
        for (int round = 0; round < 40; ++round) {
            QByteArray damaged = seed;
            const int changes = 1 + random.bounded(8);
            for (int c = 0; c < changes && !damaged.isEmpty(); ++c) {
                const qsizetype at = random.bounded(int(damaged.size()));
                // Extremes find the edge cases (counts, loop passes, intervals) more often.
                const char values[] = { char(0x00), char(0xFF), char(0x7F), char(0x80),
                                        char(random.bounded(256)) };
                damaged[at] = values[random.bounded(5)];
            }
            Feed(damaged);
        }
    }
};

QTEST_GUILESS_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
