/*
 * Checks the layout of a saved logger file and the reading of its trailer. Build puts together the
 * header, a 0xFF gap up to the first sample, the samples, and a trailer with download time, note
 * and optional graph notes; the tests then look at the bytes directly or hand them to ReadTrailer
 * with the trailer's offset. A Layout of three numbers stands in for the logger model, so no model
 * class is needed. The functions ending in _data supply the rows for the test of the same name.
 * Only the last test writes to disk.
 */
#include "loggers/files/savedfile.h"

#include <QtTest>

namespace {
const QDateTime kDownload(QDate(2024, 3, 5), QTime(10, 30, 0));

SavedFile::Layout P1Lcd() { return { 512, 512, 2 }; }

// Each byte is 7 more than the one before it, modulo 256, so a copy that lands one byte or one
// word off does not compare equal.
QByteArray Raw(int size)
{
    QByteArray raw(size, '\0');
    for (int i = 0; i < size; ++i)
        raw[i] = char(i * 7);
    return raw;
}
} // namespace

class TestSavedFile : public QObject
{
    Q_OBJECT
private slots:
    // trailerAt is sampleStart + count * bytesPerValue, worked out by hand: 512 + 100 * 2 = 712,
    // 1024 + 3 * 4 = 1036, 1024 + 5 * 2 = 1034, 512 + 4 * 2 = 520. Being literals, they check
    // TrailerPosition independently of its own arithmetic.
    void layout_data()
    {
        QTest::addColumn<int>("headerSize");
        QTest::addColumn<int>("sampleStart");
        QTest::addColumn<int>("bytesPerValue");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("trailerAt");
        QTest::newRow("p1Lcd, 100 values") << 512 << 512 << 2 << 100 << 712;
        QTest::newRow("Tuvo, 3 records") << 796 << 1024 << 4 << 3 << 1036;
        QTest::newRow("p1Ri, fill to 1024") << 784 << 1024 << 2 << 5 << 1034;
        QTest::newRow("old p1LcdRi, samples at 512") << 512 << 512 << 2 << 4 << 520;
    }
    void layout()
    {
        QFETCH(int, headerSize);
        QFETCH(int, sampleStart);
        QFETCH(int, bytesPerValue);
        QFETCH(int, count);
        QFETCH(int, trailerAt);
        const SavedFile::Layout layout { headerSize, sampleStart, bytesPerValue };
        const QByteArray raw = Raw(4096);
        SavedFile::Trailer trailer;
        trailer.downloadTime = kDownload;
        trailer.note = QStringLiteral("abc");
        const QByteArray file = SavedFile::Build(raw, raw, layout, quint32(count), 0, false, trailer);
        QCOMPARE(SavedFile::TrailerPosition(layout, quint32(count)), trailerAt);
        QCOMPARE(file.left(headerSize), raw.left(headerSize));
        // The gap must hold 0xFF and not the bytes of raw: 1024 - 796 = 228 bytes for the Tuvo.
        // Where the samples follow the header directly, both sides are empty.
        QCOMPARE(file.mid(headerSize, sampleStart - headerSize),
                 QByteArray(sampleStart - headerSize, char(0xFF)));
        // Samples byte for byte at the positions they have in the logger's file.
        QCOMPARE(file.mid(sampleStart, trailerAt - sampleStart),
                 raw.mid(sampleStart, trailerAt - sampleStart));
        SavedFile::Trailer back;
        QVERIFY(SavedFile::ReadTrailer(file, trailerAt, false, &back, nullptr));
        QCOMPARE(back.downloadTime, kDownload);
        QCOMPARE(back.note, QStringLiteral("abc"));
    }

    void emptyNotes_data()
    {
        QTest::addColumn<bool>("graphNotes");
        QTest::addColumn<QByteArray>("noteBytes");
        // Without graph notes the note is a byte string whose length counts the closing zero, so
        // an empty note is length 1 and one zero byte. With graph notes it is a QString, here of
        // length 0, not the 0xFFFFFFFF that QDataStream writes for a null string.
        QTest::newRow("byte string with its zero") << false << QByteArray::fromHex("0000000100");
        QTest::newRow("empty string") << true << QByteArray::fromHex("00000000");
    }
    void emptyNotes()
    {
        QFETCH(bool, graphNotes);
        QFETCH(QByteArray, noteBytes);
        SavedFile::Trailer trailer;
        trailer.hasGraphNotes = graphNotes;
        const QByteArray file = SavedFile::Build({}, {}, P1Lcd(), 0, 0, false, trailer);
        QByteArray invalidTime;
        // The size of a serialised time is taken from QDataStream itself, so the offset of the
        // note bytes needs no fixed number.
        QDataStream timeOut(&invalidTime, QIODevice::WriteOnly);
        timeOut << QDateTime();
        QCOMPARE(file.mid(512, noteBytes.size() + invalidTime.size()), invalidTime + noteBytes);
        SavedFile::Trailer back;
        // A leftover value shows that reading an empty note overwrites what the target held.
        back.note = QStringLiteral("stale");
        QVERIFY(SavedFile::ReadTrailer(file, 512, graphNotes, &back, nullptr));
        QVERIFY(!back.downloadTime.isValid());
        QVERIFY(back.note.isEmpty());
        QVERIFY(back.graphNoteTexts.isEmpty());
    }

    void graphNotesRoundTrip()
    {
        SavedFile::Trailer trailer;
        trailer.hasGraphNotes = true;
        trailer.downloadTime = kDownload;
        trailer.note = QStringLiteral("Lager 3 \u00B0C");
        trailer.graphNoteTexts = { QStringLiteral("door open"), QStringLiteral("truck") };
        // These coordinates are exact in binary floating point, so the lists can be compared for
        // equality after the round trip.
        trailer.graphNoteX = { 10.5, 200 };
        trailer.graphNoteY = { 3, 4.25 };
        const QByteArray file = SavedFile::Build({}, {}, P1Lcd(), 0, 0, false, trailer);
        SavedFile::Trailer back;
        QVERIFY(SavedFile::ReadTrailer(file, 512, true, &back, nullptr));
        QCOMPARE(back.note, trailer.note);
        QCOMPARE(back.graphNoteTexts, trailer.graphNoteTexts);
        QCOMPARE(back.graphNoteX, trailer.graphNoteX);
        QCOMPARE(back.graphNoteY, trailer.graphNoteY);
    }

    // An implausible count is not an error: the trailer still loads, with its time and without
    // graph notes.
    void graphNoteCountOutOfRange_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::newRow("40") << 40;
        QTest::newRow("negative") << -1;
    }
    void graphNoteCountOutOfRange()
    {
        QFETCH(qint32, count);
        QByteArray tail;
        QDataStream out(&tail, QIODevice::WriteOnly);
        out << kDownload << QString() << count;
        SavedFile::Trailer back;
        QVERIFY(SavedFile::ReadTrailer(QByteArray(512, '\0') + tail, 512, true, &back, nullptr));
        QVERIFY(back.graphNoteTexts.isEmpty());
        QCOMPARE(back.downloadTime, kDownload);
    }

    void damagedTrailers_data()
    {
        // What follows the time is damaged: a length of 10 with 3 bytes behind it, a length near 2
        // GB, a UTF-16 string of 3 bytes, a graph note that ends right after its text, and 2 bytes
        // of a 4-byte length.
        QTest::addColumn<bool>("graphNotes");
        QTest::addColumn<QByteArray>("tail"); // after a valid download time
        QTest::newRow("note cut short") << false << QByteArray::fromHex("0000000A616263");
        QTest::newRow("note size absurd") << false << QByteArray::fromHex("7FFFFFFF00");
        QTest::newRow("string of odd size") << true << QByteArray::fromHex("0000000300410000");
        QTest::newRow("graph note cut short")
            << true << QByteArray::fromHex("00000000" "00000001" "00000002" "0041");
        QTest::newRow("length word cut short") << false << QByteArray::fromHex("0000");
    }
    void damagedTrailers()
    {
        QFETCH(bool, graphNotes);
        QFETCH(QByteArray, tail);
        QByteArray time;
        QDataStream timeOut(&time, QIODevice::WriteOnly);
        timeOut << kDownload;
        SavedFile::Trailer back;
        QString error;
        QVERIFY(!SavedFile::ReadTrailer(QByteArray(512, '\0') + time + tail, 512, graphNotes,
                                        &back, &error));
        QVERIFY(!error.isEmpty());
        // A time cut short is refused too.
        QVERIFY(!SavedFile::ReadTrailer(QByteArray(512, '\0') + time.left(5), 512, graphNotes,
                                        &back, nullptr));
    }

    void fewerValuesThanCounted()
    {
        // Header says 100 values; the file ends inside the samples.
        QVERIFY(!SavedFile::ReadTrailer(QByteArray(600, '\0'), 712, false, nullptr, nullptr));
        // A file that ends where its trailer would start has none: loads with nothing in it.
        SavedFile::Trailer back;
        // 712 is 512 + 100 * 2, the exact end of the samples, so this is the shortest file that is
        // accepted.
        QVERIFY(SavedFile::ReadTrailer(QByteArray(712, '\0'), 712, false, &back, nullptr));
        QVERIFY(!back.downloadTime.isValid());
    }

    void oneTripWithBit15Cleared()
    {
        QByteArray raw(512 + 2 * 8, '\0');
        for (int i = 0; i < 8; ++i) {
            // Word i is 0x8000 + i * 0x0101, so word 4 is 0x8404: bit 15 is set, and the rest
            // tells which word it is.
            raw[512 + 2 * i] = char(0x80 | i);
            raw[512 + 2 * i + 1] = char(i);
        }
        // Three values from index 4: 0x8404, 0x8505 and 0x8606 lose bit 15 and become 0x0404,
        // 0x0505 and 0x0606. The second call starts at 7, the last word, and leaves bit 15 alone,
        // so 0x8707 stays.
        const QByteArray file = SavedFile::Build(raw, raw, P1Lcd(), 3, 4, true, {});
        QCOMPARE(file.mid(512, 6), QByteArray::fromHex("040405050606"));
        // Values past the raw contents are never read: they come out as 0xFFFF.
        const QByteArray past = SavedFile::Build(raw, raw, P1Lcd(), 2, 7, false, {});
        QCOMPARE(past.mid(512, 4), QByteArray::fromHex("8707FFFF"));
    }

    void writeKeepsTheOldFileOnFailure()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("A.pmd"));
        QString error;
        QVERIFY(SavedFile::WriteFile(path, "good", &error));
        // WriteFile does not create the missing folder; it fails and fills in the error text.
        QVERIFY(!SavedFile::WriteFile(dir.filePath(QStringLiteral("missing/B.pmd")), "x", &error));
        QVERIFY(!error.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("good"));
    }
};

// Runs under QCoreApplication, without a display. The .moc include below it supplies the
// meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSavedFile)
#include "tst_savedfile.moc"
