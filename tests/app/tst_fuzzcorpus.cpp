// Runs every fuzz target over its seeds, over damaged copies of every seed (cut short, bytes
// changed, words set to their extremes) and over the corpus kept in the repository (an input
// per finding), in every build, the sanitizer build among them: the long fuzzing runs
// (scripts/fuzz.sh) are kept out of the regular test run. The inputs a run starts from must
// reach the parsing of the reader they are for, not stop at a choice byte or a size check.
#include "base/parsereach.h"
#include "fuzz/fuzzseeds.h"
#include "fuzz/fuzztarget.h"
#include "platform/cfilewriter.h"
#include "platform/settingsformat.h"
#include "tests/fixtures/settingsfilebuilder.h"

#include <QDir>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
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

// Bytes as a failure shows them: a byte that is no printable ASCII as an escape.
QString Printable(const QByteArray& bytes)
{
    QString text;
    for (const char c : bytes)
        text += c == '\n' || (c >= ' ' && c < 127) ? QString(QLatin1Char(c))
                                                    : QStringLiteral("\\x%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
    return text;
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

    // The settings files a run starts from as they are written back are taken for that check.
    void writtenBackSeedsReachTheRoundTrip()
    {
        int seeds = 0;
        for (const auto& [name, bytes] : FuzzSeeds(QStringLiteral("settings"))) {
            if (!FuzzSeedMadeForSlowCheck(name))
                continue;
            ++seeds;
            QVERIFY2(Fuzz::InSample(bytes, Fuzz::SettingsRoundTrip), qPrintable(name));
        }
        QVERIFY(seeds > 0);
    }

    // A run takes inputs as long as its readers take files: every input it starts from fits, a
    // settings file as long as the settings target's inputs is read and one byte more is
    // refused for its size; and it starts from values nested as deep as the settings reader
    // takes them, and one deeper.
    void inputsAsLongAndDeepAsTheReadersTake()
    {
        for (const Fuzz::Target& target : Fuzz::Targets()) {
            const QString name = QLatin1String(target.name);
            QVERIFY2(target.maxInput > 0, target.name);
            FuzzSeedList inputs = FuzzSeeds(name);
            inputs += FuzzKeptCorpus(QStringLiteral(PEMTO_FUZZ_CORPUS), name);
            for (const auto& [file, bytes] : inputs)
                QVERIFY2(bytes.size() <= target.maxInput, qPrintable(name + QLatin1Char('/') + file));
        }
        QByteArray longest = "[Settings]\nappVersion=1.26.02\n";
        longest += QByteArray(Find(QStringLiteral("settings"))->maxInput - longest.size() - 1, ';') + '\n';
        SettingsFormat::Values values;
        QCOMPARE(SettingsFormat::Parse(longest, &values), QString());
        QCOMPARE(values.value(QStringLiteral("Settings/appVersion")), QVariant(QStringLiteral("1.26.02")));
        QCOMPARE(SettingsFormat::Parse(longest + ';', &values),
                 QStringLiteral("It is larger than 1024 kB, far more than a settings file holds."));

        for (const QString& target : { QStringLiteral("settings"), QStringLiteral("calibration") }) {
            QStringList found;
            for (const auto& [name, bytes] : FuzzSeeds(target)) {
                const QString problem = SettingsFormat::Parse(Fuzz::Split(bytes, 3).constFirst(), &values);
                if (name.endsWith(QLatin1String("nested-limit")) || name.endsWith(QLatin1String("nested-doubled")))
                    QVERIFY2(problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + problem));
                else if (name.endsWith(QLatin1String("nested-past")))
                    QCOMPARE(problem, QStringLiteral("It holds serialized values nested too deeply."));
                else
                    continue;
                found << name.section(QLatin1Char('-'), -2);
            }
            found.sort();
            QCOMPARE(found, QStringList({ QStringLiteral("nested-doubled"), QStringLiteral("nested-limit"),
                                          QStringLiteral("nested-past") }));
        }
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

    // The settings readers take a file's bytes as the settings class reads the file: sections
    // (named twice, "General", escaped, unclosed), keys (escaped, UTF-8, empty, with '\\'),
    // values (quoted, escaped, lists, marked, empty, cut short) and lines that are neither. The
    // seeds of the targets that read such files are compared in the same way.
    void settingsValuesAsTheClassReadsThem_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("refused");
        const QByteArray rect = QByteArray("@Variant(\0\0\0\x13\0\0\0\x01\0\0\0\x02\0\0\0\x03\0\0\0\x04)", 29);
        // A list of texts that claims two thousand million of them, marked as it is, within a
        // list, behind an escape and cut by quotes: refused alike by the reader and the check.
        const QByteArray over = QByteArray("Variant(\0\0\0\x0b\0\x7f\xff\xff\xff)", 18);
        const QList<QByteArray> files {
            "[a]\nk=\nj=x\n", "[a] \nk=1", "[a]x\nk=1", "[a\nk=1", "k\n[a]\nk=1", "\xEF\xBB\xBF[a]\nk=1\n",
            "[a]\nk=1\n[b]\nk=2\n[a]\nk=3\n", "[b]\nk=1\n[General]\nb\\k=2\n", "[general]\nk=1\n[%general]\nk=2\n",
            "[a%2Fb]\nk=1\n[a\\c]\nk=2\n", "k\xC3\xA9%U00e9%e9%zz%=1\n", "=x\n[a]\n=y\na\\\\b=1\n\\a=2\na\\=3\n",
            "k=,x\nl=x,\nm=,\nn=\"\",\"\"\no=a,,b\np= , \n", "k=\"a;b\" ; comment\n; k=2\nl=\"x\ny\"\nm=a\\\nb\n",
            "k=\\x41\\101\\t\\q\\u0041\n", "k=a\\x4g\\xFFFFF\nl=\\8\\1777\\17", "k=@Invalid()\nl=@@x\nm=@Rect(1 2 3 4)\nn=@Size(5 6)\no=@Point(7 8)\np=@Rect(1)\n",
            "k=@ByteArray(\\0x)\nl=@String(s)\nm=a,@@b,\nn=@@,\no=a,@Rect(1 2 3 4)\np=@ByteArray(x\n",
            "[Settings]\nplotLegendPosition=" + rect + "\nx=1\n", "[Settings]\r\nk=1\r\n\r\n[calTable]\r\ncalNbPoint=2\r\n",
            "k=\"unclosed\n[a]\nl=1\n", "[a]\nk=1\n[b", "",
            // One name from two sections, in the order of their names and against it.
            "[a]\nb\\k=1\n[a\\b]\nk=2\n", "[a\\b]\nk=2\n[a]\nb\\k=1\n", "[a]\nk=1\n[a]\nk=2\n[b]\nk=3\n",
            "Settings\\z=7\nSettings\\a=1\nSettings\\b\\c=2\n[Settings]\na=3\n[%53ettings]\nd=4\n[Settings\\e]\nf=5\n[Settings%2F]\ng=6\n",
            // A doubled mark beside a marked element keeps its element a text, one '@' dropped,
            // however deep the value it spells.
            "k=@@Rect(1 2 3 4),@x\nl=@@@,@\nm=@@String(s),@x\nn=@@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\0\\0\\0\\x7),@x\n",
            "[Settings]\nk=" + SettingsFileBuilder::NestedLists(40000, true) + "\n",
            // A byte order mark stays in the first key's bytes, and the key's decoding drops one.
            "\xEF\xBB\xBF k=1\n", "\xEF\xBB\xBF\xEF\xBB\xBFk=1\n", "\xEF\xBB\xBF\tk=1\n[Settings]\nk=2\n", "\xEF\xBB\xBF=1\n",
            // Keys of the group written at the top level.
            "Settings\\curveWidth=5\n[Settings]\nappVersion=1.26.02\n",
            // Nested as deep as the reader takes a value.
            "[Settings]\nk=" + SettingsFileBuilder::NestedLists(SettingsFormat::MaxDepth + 1) + "\n",
        };
        // Named by their beginnings, which files nested alike share: numbered too.
        int row = 0;
        const auto tag = [&row](const QByteArray& file) {
            return QByteArray::number(++row) + ' ' + file.left(24).toPercentEncoding(" =[]@,\"");
        };
        for (const QByteArray& file : files)
            QTest::newRow(tag(file).constData()) << file << false;
        const QList<QByteArray> refused {
            "k=@" + over + "\n", "k=a, @" + over + "\n", "k=\\x40" + over + "\n", "k=\"@Var\"\"" + over.mid(3) + "\"\n",
            "[a]\nk=1\n[b]\nl=x,\"@" + over + "\"\n",
            // Nested one deeper than the reader takes, and far deeper.
            "[Settings]\nk=" + SettingsFileBuilder::NestedLists(SettingsFormat::MaxDepth + 2) + "\n",
            "[Settings]\nk=" + SettingsFileBuilder::NestedLists(40000) + "\n",
        };
        for (const QByteArray& file : refused)
            QTest::newRow(tag(file).constData()) << file << true;
    }

    void settingsValuesAsTheClassReadsThem()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, refused);
        QCOMPARE(!Fuzz::CheckSettingsValues(file), refused);
    }

    // The reader against the settings class over the settings files the fuzzing starts from
    // (the seeds, their damaged copies and the kept corpus of both readers of the format) and a
    // few thousand files made from tricky pieces: what the reader takes, it reads as the class
    // does; what it refuses is never handed to the class. The long fuzzing run compares many
    // more (scripts/fuzz.sh --each).
    void settingsFilesAsTheClassReadsThem()
    {
        QList<QByteArray> files;
        for (const QString& target : { QStringLiteral("settings"), QStringLiteral("calibration") }) {
            // A calibration input holds the file first, then the runs of a merge.
            const auto file = [&](const QByteArray& input) {
                return target == QLatin1String("settings") ? input : Fuzz::Split(input, 3).constFirst();
            };
            for (const auto& [name, bytes] : FuzzSeeds(target)) {
                files << file(bytes);
                for (const QByteArray& damaged : FuzzDamagedCopies(bytes))
                    files << file(damaged);
            }
            for (const auto& [name, bytes] : FuzzKeptCorpus(QStringLiteral(PEMTO_FUZZ_CORPUS), target))
                files << file(bytes);
        }
        const int kept = int(files.size());
        SettingsFileBuilder::Tricky tricky(2024);
        for (int i = 0; i < 3000; ++i)
            files << tricky.Next();
        int read = 0;
        int trickyRead = 0;
        for (int i = 0; i < files.size(); ++i) {
            if (Fuzz::CheckSettingsValues(files.at(i))) {
                ++read;
                trickyRead += i >= kept;
            }
        }
        // Most files are read: the comparison is not one of refusals.
        QVERIFY2(trickyRead > 2000, qPrintable(QStringLiteral("%1 of 3000 made files read").arg(trickyRead)));
        QVERIFY(read > trickyRead + kept / 2);
    }

    // Read once, write back always, over the same files: every file the reader takes is saved
    // over by the one writer with a value changed, one added and one typed that the format
    // cannot carry as it is, and the file saved reads back with those and every other key as it
    // was, by the reader and by the settings class alike.
    void settingsFilesTheReaderTakesAreSavedBack()
    {
        // The seeds as they are (their damaged copies are what the files made from tricky pieces
        // make more of, at a tenth of the cost).
        QList<QByteArray> files;
        for (const auto& [name, bytes] : FuzzSeeds(QStringLiteral("settings")))
            files << bytes;
        SettingsFileBuilder::Tricky tricky(2025);
        for (int i = 0; i < 3000; ++i)
            files << tricky.Next();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.ini"));
        const QString typed = QChar(0xFEFF) + QStringLiteral("typed ") + QChar(0xDC00);
        int taken = 0;
        for (const QByteArray& file : std::as_const(files)) {
            SettingsFormat::Values expected;
            if (!SettingsFormat::Parse(file, &expected).isEmpty())
                continue;
            ++taken;
            expected.insert(QStringLiteral("Settings/curveWidth"), QStringLiteral("7"));
            expected.insert(QStringLiteral("Settings/added"), QStringLiteral("new"));
            expected.insert(QStringLiteral("Settings/typed"), typed);
            QString error;
            const bool saved = CFileWriter::WriteSettings(path, file, [&](QSettings& store) {
                store.setValue(QStringLiteral("Settings/curveWidth"), 7);
                store.setValue(QStringLiteral("Settings/added"), QStringLiteral("new"));
                store.setValue(QStringLiteral("Settings/typed"), typed);
            }, &error);
            if (!saved)
                QFAIL(qPrintable(error + QStringLiteral("\n----\n") + Printable(file)));
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            const QByteArray back = written.readAll();
            SettingsFormat::Values read;
            QVERIFY(SettingsFormat::Parse(back, &read).isEmpty());
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                if (!read.contains(it.key()) || read.value(it.key()) != it.value())
                    QFAIL(qPrintable(it.key() + QStringLiteral("\n----\n") + Printable(file) + QStringLiteral("\n----\n")
                                     + Printable(back)));
            }
            QCOMPARE(read.size(), expected.size());
            QVERIFY(Fuzz::CheckSettingsValues(back));
        }
        QVERIFY2(taken > 2000, qPrintable(QStringLiteral("%1 files taken").arg(taken)));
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
