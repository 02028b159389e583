/*
 * Tests the way of a firmware image from a HEX file or a ".pmf" to the drive of a simulated
 * logger. The first tests turn HEX text into image bytes and check where records land, what the
 * check words cover and where the version is read. The next load files for a given model and
 * refuse those whose name, form or contents do not fit. The last ones upload to a plugged drive
 * and compare the writes a WriteLog saw with what the drive received. A slot ending in "_data"
 * supplies the rows for the slot it is named after, and each row runs between init() and
 * cleanup(), while m_dir and its files last for the whole run.
 */
#include "loggers/files/cfirmwareimage.h"
#include "loggers/files/cfirmwareupload.h"
#include "platform/cdriveprovider.h"
#include "platform/cdrivewriter.h"
#include "tests/fixtures/hexbuilder.h"
#include "tests/fixtures/machinemounts.h"
#include "tests/fixtures/pluggedlogger.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using Layout = CFirmwareImage::Layout;
using Firmware = CSimLoggerDrive::Firmware;
using Model = CDataFileBuilder::Model;

// Lets a Layout travel through addColumn, the row data and QFETCH, which store values as meta
// types. It has to stand at global scope and before the first use in the test class.
Q_DECLARE_METATYPE(CFirmwareImage::Layout)

namespace {
// A record from raw bytes (count, address, type, data) with a checksum that makes them add up
// to zero, whatever the count says.
QByteArray RawRecord(const QByteArray& bytes)
{
    // Eight bits on purpose: the sum wraps at 256, which is the arithmetic a record checksum is
    // defined in.
    quint8 sum = 0;
    for (const char b : bytes)
        sum = quint8(sum + quint8(b));
    // The negated sum completes the record to zero modulo 256. The bytes 05 00 10 00 01 02 03 04
    // add up to 0x1F, so E1 is appended. No line end is added; callers append "\r\n" themselves.
    return ':' + (bytes + char(quint8(-sum))).toHex().toUpper();
}

// Reads a word with its high byte first. The casts to quint8 matter: where char is signed, a byte
// such as 0xFE would otherwise extend its sign over the high byte. The caller must keep at + 1
// inside the image.
quint16 WordAt(const QByteArray& image, int at)
{
    return quint16(quint8(image[at]) << 8 | quint8(image[at + 1]));
}

// Every write that reaches a drive, in order: commands by their text, other files by name and
// size.
struct WriteLog : CDriveWriter::Observer
{
    QStringList entries;
    QList<int> sizes;
    WriteLog() { CDriveWriter::AddObserver(this); }
    ~WriteLog() override { CDriveWriter::RemoveObserver(this); }
    void BeforeWrite(const QString&, const QByteArray&) override {}
    // Entries are made after a write, so a write that breaks off leaves none;
    // driveGoneDuringUpload() relies on this.
    void AfterWrite(const QString& path, const QByteArray& data) override
    {
        const QString name = QFileInfo(path).fileName();
        // A command is told from other files by the file name, and the list then holds the text
        // without its line end, such as ".FD". Other files appear as name and size, such as
        // "LOGGER.TXT 64512".
        if (name == QLatin1String("CMD.TXT")) {
            entries << QString::fromLatin1(data).trimmed();
            return;
        }
        entries << QStringLiteral("%1 %2").arg(name).arg(data.size());
        sizes << int(data.size());
    }
};

// Picks the concrete class by model code, because LoadFirmwareFile is called on the concrete types
// here and not through CLoggerModel. The static_cast is valid only while the code matches the real
// type of the object. The Tuvo call takes no hardware version, so that argument is dropped for it.
bool LoadFirmware(CLoggerModel* model, const QString& path, quint8 hardware, FirmwareInfo* info,
                  QString* error)
{
    switch (model->ModelCode()) {
    case 16: return static_cast<Cp1Ri*>(model)->LoadFirmwareFile(path, info, hardware, error);
    case 17: return static_cast<Cp1Lcd*>(model)->LoadFirmwareFile(path, info, hardware, error);
    case 18: return static_cast<Cp1LcdRi*>(model)->LoadFirmwareFile(path, info, hardware, error);
    default: return static_cast<CTuvo*>(model)->LoadFirmwareFile(path, info, error);
    }
}

// The same choice for a plugged logger. The version passed on is the hardware version the image is
// meant to name, which may differ from the one the logger has now; Tuvo takes none.
bool Upgrade(LoggerEntry& e, const QString& path, quint8 version, QString* error)
{
    switch (e.m_modelCode) {
    case 16: return e.ModelAs<Cp1Ri>()->UpgradeFirmware(path, version, error);
    case 17: return e.ModelAs<Cp1Lcd>()->UpgradeFirmware(path, version, error);
    case 18: return e.ModelAs<Cp1LcdRi>()->UpgradeFirmware(path, version, error);
    default: return e.ModelAs<CTuvo>()->UpgradeFirmware(path, error);
    }
}

// Position of the revision letter in the data file header. It differs by model, unlike the
// hardware and firmware versions, which upload() and tuvoUpload() read at bytes 2 and 3.
int RevisionOffset(int modelCode)
{
    switch (modelCode) {
    case 16: return P1RiConfigBlock::kFirmwareRevision;
    case 17: return P1LcdConfigBlock::kFirmwareRevision;
    case 18: return P1LcdRiConfigBlock::kFirmwareRevision;
    default: return TuvoConfigBlock::kFirmwareRevision;
    }
}

// Builds a data file for the model, plugs a drive holding it and sets which firmware the drive
// plays. The caller owns the returned object and has to put it into a unique_ptr.
PluggedLogger* Plug(int modelCode, int hardware)
{
    // The model codes used in these tests (16, 17, 18 and 33) are cast straight to the builder's
    // enum, so both have to keep the same numbers.
    CDataFileBuilder builder { Model(modelCode) };
    // Version 10 is none of the firmware versions the upload tests send (7 and 5), so finding one
    // of those in the header later shows that the upgrade took place.
    builder.SetVersion(quint8(hardware), 10).SetValues({ 20.0, 21.0 });
    auto* logger = new PluggedLogger(builder);
    logger->drive->PlayFirmware(modelCode == 33 ? Firmware::Tuvo : Firmware::P1);
    return logger;
}
} // namespace

class TestFirmware : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Held by pointer so that it can be taken down and set up anew around each test row.
    std::unique_ptr<MachineMounts> m_mounts;
    // One folder serves all tests, so files of earlier rows are still there. A test that counts
    // files, or expects none beside its own, uses a QTemporaryDir of its own.
    QString File(const QString& name) const { return m_dir.filePath(name); }
    // A file named for the model, as firmware files must be ("p1Lcd-load.pmf").
    QString File(int model, const QString& name) const
    {
        // The name check has to pass for a test to reach the later checks. With the model in
        // front, a damaged or wrongly sized image is refused for that reason and not for its name.
        return File(CFirmwareImage::ModelName(quint16(model), QString()) + QLatin1Char('-') + name);
    }

private slots:
    // Qt Test calls this after each row, also when the row failed, so no mounts are carried over
    // into the next init().
    void cleanup() { m_mounts.reset(); }
    void init()
    {
        // The machine's own mounts stay in the drive list, as on a user's computer.
        m_mounts = std::make_unique<MachineMounts>();
        // Drops what an earlier row may have left, so that each row starts with no simulated drive
        // but those it plugs itself.
        CDriveProvider::ClearSimulatedDrives();
    }

    // Erased memory alone: the covered 0xFF bytes decide the words.
    void emptyImageCheckWords_data()
    {
        // Column "at" is the position of the word in the image, "word" the value expected there.
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("word");

        // The word is the negated 16-bit sum of the covered bytes. Here 0xFBFE bytes of 0xFF add
        // up to 0x0202 modulo 0x10000, and the negative of that is 0xFDFE.
        QTest::newRow("0xFC00") << Layout::Small << 0xFBFE << 0xFDFE;
        QTest::newRow("0x1F800") << Layout::LcdRiSmall << 0x1F7FE << 0xF9FE;
        // Of the 0x54FFC bytes before the word, three in four count: 0x3FBFD bytes of 0xFF add up
        // to 0x0103, which gives 0xFEFD. Counting all of them would give another value.
        QTest::newRow("0x55000, every fourth byte left out") << Layout::Large << 0x54FFC << 0xFEFD;
        // This form has two words with separate sums. The first covers 0x1FFFE bytes from the
        // start, the second only the 0x7FE bytes from 0x20000 up to 0x207FE, so each part gets its
        // own row.
        QTest::newRow("0x20800 program part") << Layout::RiLarge << 0x1FFFE << 0x01FE;
        QTest::newRow("0x20800 boot part") << Layout::RiLarge << 0x207FE << 0x09FE;
        QTest::newRow("0x2A800") << Layout::Tuvo << 0x2A7FC << 0xABFC;
    }

    void emptyImageCheckWords()
    {
        QFETCH(Layout, layout);
        QFETCH(int, at);
        QFETCH(int, word);

        QByteArray image;
        QString error;
        // A HEX text with nothing but the end record is accepted: the image starts out as 0xFF
        // throughout and conversion then stores the check words.
        QVERIFY2(CFirmwareImage::FromHex(layout, CHexBuilder(layout).End().Build(), &image, &error),
                 qPrintable(error));
        QCOMPARE(image.size(), CFirmwareImage::Size(layout));
        QCOMPARE(WordAt(image, at), quint16(word));
        // Check() has to agree with the words that FromHex() stored, so that a converted image
        // passes when it is loaded again.
        QVERIFY(CFirmwareImage::Check(layout, image));
    }

    // A file that covers part of the image: 0xFF everywhere else, and the word covers both.
    void partialImage()
    {
        QByteArray image;
        const QByteArray hex = CHexBuilder(Layout::Small).Image(0x100, "\x01\x02\x03\x04").End().Build();
        QVERIFY(CFirmwareImage::FromHex(Layout::Small, hex, &image));
        QCOMPARE(image.mid(0x100, 4), QByteArray("\x01\x02\x03\x04"));
        QCOMPARE(image.left(0x100), QByteArray(0x100, char(0xFF)));
        // The comparison stops at 0xFBFE, because the two bytes from there on hold the check word
        // and no longer 0xFF.
        QCOMPARE(image.mid(0x104, 0xFBFE - 0x104), QByteArray(0xFBFE - 0x104, char(0xFF)));
        // Four covered bytes went from 0xFF to 1, 2, 3 and 4, which lowers the sum by 1020 - 10 =
        // 1010. The negated sum rises by as much: 0xFDFE + 0x03F2 = 0x101F0, kept as 0x01F0.
        QCOMPARE(WordAt(image, 0xFBFE), quint16(0x01F0));

        // In the large image a changed byte at a position 3 modulo 4 is not covered.
        QByteArray a;
        // Two images with the same byte one place apart: 0x203 is 3 modulo 4 and leaves the word
        // of the empty image, 0x202 is 2 modulo 4 and changes it, by 0xFF - 0x11 = 0xEE, to
        // 0xFFEB.
        QByteArray b;
        QVERIFY(CFirmwareImage::FromHex(Layout::Large, CHexBuilder(Layout::Large).Image(0x203, "\x11").End().Build(), &a));
        QVERIFY(CFirmwareImage::FromHex(Layout::Large, CHexBuilder(Layout::Large).Image(0x202, "\x11").End().Build(), &b));
        QCOMPARE(WordAt(a, 0x54FFC), quint16(0xFEFD));
        QVERIFY(WordAt(b, 0x54FFC) != 0xFEFD);
    }

    // Positions of the version bytes for each image form. They are written out as numbers here,
    // not asked from CHexBuilder::VersionPositions, so the test does not depend on the helper that
    // builds the other images.
    void versionInfo_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("infoAt");
        QTest::addColumn<int>("hardwareAt");
        QTest::addColumn<int>("firmwareAt");
        QTest::addColumn<int>("letterAt");
        QTest::addColumn<int>("wordAt");

        QTest::newRow("0xFC00") << Layout::Small << 0xFBFA << 0xFBFB << 0xFBFC << 0xFBFD << 0xFBFE;
        QTest::newRow("0x1F800") << Layout::LcdRiSmall << 0x1F7FA << 0x1F7FB << 0x1F7FC << 0x1F7FD << 0x1F7FE;
        // In this form and in 0x2A800 the four version bytes are not adjacent: two stand at the
        // start of one group of four and two at the start of the next.
        QTest::newRow("0x55000") << Layout::Large << 0x54FF0 << 0x54FF1 << 0x54FF4 << 0x54FF5 << 0x54FFC;
        QTest::newRow("0x20800") << Layout::RiLarge << 0x1FFF8 << 0x1FFF9 << 0x1FFFA << 0x1FFFB << 0x1FFFC;
        QTest::newRow("0x2A800") << Layout::Tuvo << 0x2A7F4 << 0x2A7F5 << 0x2A7F8 << 0x2A7F9 << 0x2A7FC;
    }

    void versionInfo()
    {
        QFETCH(Layout, layout);
        QFETCH(int, infoAt);
        QFETCH(int, hardwareAt);
        QFETCH(int, firmwareAt);
        QFETCH(int, letterAt);
        QFETCH(int, wordAt);

        // The bytes are set by hand and no check word is computed. Info() reads positions only, so
        // it gives a result for an image that Check() has not seen; callers have to check first.
        QByteArray image(CFirmwareImage::Size(layout), char(0xFF));
        // A value above 0x7F, to show that the byte comes out as 156 and not as a negative number.
        // All the values set here differ, so two positions exchanged would be noticed.
        image[infoAt] = char(0x9C);
        image[hardwareAt] = 5;
        image[firmwareAt] = 3;
        image[letterAt] = 'b';
        image[wordAt] = char(0x12);
        image[wordAt + 1] = char(0x34);
        const FirmwareInfo info = CFirmwareImage::Info(layout, image);
        QCOMPARE(info.infoByte, 0x9C);
        QCOMPARE(info.hardwareVersion, 5);
        QCOMPARE(info.firmwareVersion, 3);
        QCOMPARE(info.revisionLetter, 'b');
        QCOMPARE(info.checkWord, 0x1234);
        // The firmware number is padded to two digits, 3 becoming "03", and the letter follows
        // without a space.
        QCOMPARE(info.VersionText(), QStringLiteral("5.03b"));
    }

    // Apart from the accepted rows at the end, each text breaks one rule and is otherwise well
    // formed, so the row fails if just that rule is dropped. Several rules depend on the layout,
    // so the layout in a row is part of the case.
    void hexRefused_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<bool>("accepted");

        const QByteArray data = "\x01\x02\x03\x04";
        const QByteArray end = CFirmwareImage::kEndRecord;
        // RecordText gives a complete record; mid(1) takes off the colon and leaves the rest,
        // including a correct checksum.
        QTest::newRow("record without ':'")
            << Layout::Small << CHexBuilder::RecordText(0, 0x10, data).mid(1) + "\r\n" + end << false;
        QTest::newRow("data record checksum wrong")
            << Layout::Small << CHexBuilder(Layout::Small).Record(0, 0x10, data, true).End().Build() << false;
        // The length 2 is needed because the data begins with a zero byte, where a plain string
        // literal would end. The last argument asks the builder for a wrong checksum.
        QTest::newRow("extended address checksum wrong")
            << Layout::LcdRiSmall
            << CHexBuilder(Layout::LcdRiSmall).Record(4, 0, QByteArray("\x00\x01", 2), true).End().Build() << false;
        // The checksum E5 would be right if "0G" were read as 0: 04 + 10 + 01 + 02 + 00 + 04 = 1B.
        // A reader that takes unknown digits as zero would accept this line, so the digits
        // themselves have to be checked.
        QTest::newRow("not hexadecimal")
            << Layout::Large << QByteArray(":0400100001020G04E5\r\n") + end << false;
        // The count says 5 and four data bytes follow, yet the checksum E1 makes the record add
        // up. Only a comparison of the count with the length of the line finds this.
        QTest::newRow("count says more than the record holds")
            << Layout::Small << RawRecord(QByteArray("\x05\x00\x10\x00", 4) + data) + "\r\n" + end << false;
        // Count and checksum are right; the record fails because an extended linear address needs
        // two data bytes.
        QTest::newRow("extended address with one byte")
            << Layout::Tuvo << RawRecord(QByteArray("\x01\x00\x00\x04\x01", 5)) + "\r\n" + end << false;
        QTest::newRow("end record missing")
            << Layout::Small << CHexBuilder(Layout::Small).Image(0x10, data).Build() << false;
        QTest::newRow("records after the end")
            << Layout::LcdRiSmall << CHexBuilder(Layout::LcdRiSmall).End().Image(0x10, data).Build() << false;
        // The large forms allow nothing after the end record, not even an empty line, while 0xFC00
        // below accepts the same ending. The rows pin this difference between the forms.
        QTest::newRow("0x55000: empty line after the end")
            << Layout::Large << CHexBuilder(Layout::Large).Image(0x10, data).End().Line("").Build() << false;
        QTest::newRow("0x2A800: empty line after the end")
            << Layout::Tuvo << CHexBuilder(Layout::Tuvo).End().Line("").Build() << false;
        // The end record is compared as text in this form, so "ff" does not count as "FF", though
        // both spell the same byte.
        QTest::newRow("0x55000: end record in lower case")
            << Layout::Large << QByteArray(":00000001ff\r\n") << false;
        QTest::newRow("0xFC00: empty line after the end")
            << Layout::Small << CHexBuilder(Layout::Small).End().Line("").Build() << true;
        QTest::newRow("0x55000: end record without line end")
            << Layout::Large << end << true;
        // 255 is the most that the one-byte count of a record can express, so this is the longest
        // record possible.
        QTest::newRow("255 data bytes in one record")
            << Layout::Small << CHexBuilder(Layout::Small).Record(0, 0, QByteArray(255, 'x')).End().Build() << true;
    }

    void hexRefused()
    {
        QFETCH(Layout, layout);
        QFETCH(QByteArray, hex);
        QFETCH(bool, accepted);

        QByteArray image;
        QString error;
        QCOMPARE(CFirmwareImage::FromHex(layout, hex, &image, &error), accepted);
        // Both directions count: a refusal comes with a message, and a success leaves the message
        // empty.
        QCOMPARE(error.isEmpty(), accepted);
    }

    // Where a record lands after an extended linear address record, per image form.
    void extendedAddress_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("addressField");
        QTest::addColumn<int>("lands");

        // The record holds the upper 16 bits of the address: 1 gives 0x10000, and the data record
        // at 0x100 then lands at 0x10100.
        QTest::newRow("0x55000") << Layout::Large << 1 << 0 << 0x10100;
        // For this form and for 0x2A800 an address record counts only if its own address field is
        // 0000. Otherwise it is passed over without an error, and the data lands at 0x100 as if no
        // such record stood there.
        QTest::newRow("0x55000, address field not 0000: ignored") << Layout::Large << 1 << 0x10 << 0x100;
        QTest::newRow("0x2A800, address field not 0000: ignored") << Layout::Tuvo << 2 << 1 << 0x100;
        QTest::newRow("0x2A800") << Layout::Tuvo << 2 << 0 << 0x20100;
        QTest::newRow("0x1F800, any address field") << Layout::LcdRiSmall << 1 << 0x10 << 0x10100;
        // The image ends below 0x10000, and the upper part is left out of the address instead of
        // pushing the data beyond the end.
        QTest::newRow("0xFC00: 16-bit addresses only") << Layout::Small << 1 << 0 << 0x100;
    }

    void extendedAddress()
    {
        QFETCH(Layout, layout);
        QFETCH(int, upper);
        QFETCH(int, addressField);
        QFETCH(int, lands);

        const QByteArray hex = CHexBuilder(layout).Upper(quint16(upper), quint16(addressField))
                                   .Record(0, 0x100, "\x5A\xA5").End().Build();
        QByteArray image;
        QVERIFY(CFirmwareImage::FromHex(layout, hex, &image));
        QCOMPARE(image.mid(lands, 2), QByteArray("\x5A\xA5"));
        // Finding the bytes at the right place is not enough: this shows that they were not stored
        // at the other candidate address as well.
        QCOMPARE(image.count("\x5A\xA5"), 1);
    }

    // p1Ri program memory (0x1D00, 0x1D01) and boot memory (0x1FC0) in one image.
    void riMemoryMap()
    {
        // Upper addresses choose the part of the image: 0x1D00 starts at 0, 0x1D01 and 0x0001 at
        // 0x10000, and 0x1FC0 and 0x1E00 at 0x20000. Each record has its own low address and fill
        // byte, so a record in the wrong place is told from the others.
        const QByteArray hex = CHexBuilder(Layout::RiLarge)
                                   .Upper(0x1D00).Record(0, 0x0010, "\x11\x11")
                                   .Upper(0x1D01).Record(0, 0x0020, "\x22\x22")
                                   .Upper(0x1FC0).Record(0, 0x0030, "\x33\x33")
                                   .Upper(0x0001).Record(0, 0x0040, "\x44\x44")
                                   .Upper(0x1E00).Record(0, 0x0050, "\x55\x55")
                                   .Upper(0x2000).Record(0, 0x0060, "\x66\x66")
                                   // a program record at the end of program memory stops there
                                   .Upper(0x1D01).Record(0, 0xFFF0, QByteArray(32, 'w'))
                                   .End().Build();
        QByteArray image;
        QVERIFY(CFirmwareImage::FromHex(Layout::RiLarge, hex, &image));
        QCOMPARE(image.mid(0x00010, 2), QByteArray("\x11\x11"));
        QCOMPARE(image.mid(0x10020, 2), QByteArray("\x22\x22"));
        QCOMPARE(image.mid(0x20030, 2), QByteArray("\x33\x33"));
        QCOMPARE(image.mid(0x10040, 2), QByteArray("\x44\x44"));
        QCOMPARE(image.mid(0x20050, 2), QByteArray("\x55\x55"));
        // The record under 0x2000 belongs to neither memory. It is dropped, and the conversion
        // still succeeds.
        QCOMPARE(image.count("\x66\x66"), 0);
        // The last record begins at 0x1FFF0 and is 32 bytes long, so half of it would reach past
        // 0x20000. Only its first eight bytes are compared, since the end of program memory also
        // holds the check word.
        QCOMPARE(image.mid(0x1FFF0, 8), QByteArray(8, 'w'));
        // The boot part follows program memory directly in the image. Still being 0xFF shows that
        // the long record was cut at the border and did not run on into the boot part.
        QCOMPARE(image.mid(0x20000, 16), QByteArray(16, char(0xFF)));
        QVERIFY(CFirmwareImage::Check(Layout::RiLarge, image));
    }

    // Addresses beyond the image, also where 32-bit arithmetic would wrap round to the start.
    void nothingStoredOutsideImage()
    {
        QByteArray image;
        // The record starts at 0xFFFFFFFF. In 32 bits its second byte would come to address 0,
        // inside the image, so the comparison with the image size has to be made on a value that
        // cannot wrap.
        QVERIFY(CFirmwareImage::FromHex(
            Layout::LcdRiSmall,
            CHexBuilder(Layout::LcdRiSmall).Upper(0xFFFF).Record(0, 0xFFFF, "\x5A\x5A\x5A\x5A").End().Build(),
            &image));
        QCOMPARE(image.count(char(0x5A)), 0);

        // The record begins at 0x54FF0, 16 bytes before the end, and is 32 long. The part that
        // fits is stored and the rest dropped; the image must not grow to make room for it.
        QVERIFY(CFirmwareImage::FromHex(
            Layout::Large,
            CHexBuilder(Layout::Large).Upper(0x0005).Record(0, 0x4FF0, QByteArray(32, char(0x5A))).End().Build(),
            &image));
        QCOMPARE(image.size(), 0x55000);
        QCOMPARE(image.mid(0x54FF0, 4), QByteArray(4, char(0x5A)));

        // The same at the end of the smallest form: 0xFBF0 plus 32 is 0xFC10, 16 bytes past the
        // end.
        QVERIFY(CFirmwareImage::FromHex(
            Layout::Small, CHexBuilder(Layout::Small).Record(0, 0xFBF0, QByteArray(32, char(0x5A))).End().Build(),
            &image));
        QCOMPARE(image.size(), 0xFC00);
    }

    // The ".pmf" lies beside the HEX file; only the suffix changes.
    void pmfBesideHexFile()
    {
        // The folder name contains ".hex" and the file name has a dot in its version. Replacing
        // the first ".hex", or cutting at the first dot, would give a wrong path.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("fw.hex.d")));
        const QString hexPath = File(QStringLiteral("fw.hex.d/p1Lcd-5.03b.hex"));
        const QByteArray image = CHexBuilder::MakeImage(Layout::Large, 5, 3, 'b');
        QVERIFY(CHexBuilder(Layout::Large).WholeImage(image).End().WriteTo(hexPath));

        QCOMPARE(CFirmwareImage::PmfPath(hexPath), File(QStringLiteral("fw.hex.d/p1Lcd-5.03b.pmf")));
        QByteArray converted;
        QVERIFY(CFirmwareImage::ConvertHexFile(Layout::Large, hexPath, &converted));
        // The image from MakeImage comes back unchanged, so its version bytes survive and its
        // check words agree with those the conversion computes.
        QCOMPARE(converted, image);
        QFile pmf(CFirmwareImage::PmfPath(hexPath));
        QVERIFY(pmf.open(QIODevice::ReadOnly));
        QCOMPARE(pmf.readAll(), image);

        // A file that fails writes no ".pmf".
        const QString bad = File(QStringLiteral("bad.hex"));
        // The extra empty line after the end record makes this form refuse the file, though all of
        // its data is good.
        QVERIFY(CHexBuilder(Layout::Large).WholeImage(image).End().Line("").WriteTo(bad));
        QVERIFY(!CFirmwareImage::ConvertHexFile(Layout::Large, bad, &converted));
        QVERIFY(!QFileInfo::exists(File(QStringLiteral("bad.pmf"))));
    }

    void loadForLogger_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("loggerHardware");
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("imageHardware");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("version"); // empty: refused

        // The image has to be in the form that fits the model and the logger's hardware. For p1Lcd
        // that is Small at 4 and Large at 5; for p1LcdRi it is LcdRiSmall at 1 and Large at 2; for
        // p1Ri it is Small at 3 and RiLarge at 6.
        QTest::newRow("p1Lcd 5, HEX") << 17 << 5 << Layout::Large << 5 << true << "5.03b";
        QTest::newRow("p1Lcd 4, image") << 17 << 4 << Layout::Small << 4 << false << "4.03b";
        QTest::newRow("p1LcdRi 1, HEX") << 18 << 1 << Layout::LcdRiSmall << 1 << true << "1.03b";
        // The hardware in the image need not equal the logger's. Version 3 is taken by a logger of
        // version 2, because both use the same form.
        QTest::newRow("p1LcdRi 2, image") << 18 << 2 << Layout::Large << 3 << false << "3.03b";
        QTest::newRow("p1Ri 6, image") << 16 << 6 << Layout::RiLarge << 6 << false << "6.03b";
        QTest::newRow("p1Ri 3, HEX") << 16 << 3 << Layout::Small << 4 << true << "4.03b";
        QTest::newRow("Tuvo, HEX") << 33 << 0 << Layout::Tuvo << 2 << true << "2.03b";
        QTest::newRow("Tuvo, image") << 33 << 0 << Layout::Tuvo << 2 << false << "2.03b";
        // The size is right here but the version bytes name hardware 4, which uses the small form.
        // Form and named hardware have to agree with each other, not just with the logger.
        QTest::newRow("large image naming a small hardware")
            << 17 << 5 << Layout::Large << 4 << false << QString();
        QTest::newRow("small image for a large hardware")
            << 17 << 5 << Layout::Small << 4 << false << QString();
        // The file gets a p1Ri name from File(), so the name passes and it is the form that does
        // not fit.
        QTest::newRow("p1Lcd image for p1Ri 5") << 16 << 5 << Layout::Large << 5 << false << QString();
        QTest::newRow("p1LcdRi 2: image naming hardware 1")
            << 18 << 2 << Layout::Large << 1 << true << QString();
    }

    void loadForLogger()
    {
        QFETCH(int, model);
        QFETCH(int, loggerHardware);
        QFETCH(Layout, layout);
        QFETCH(int, imageHardware);
        QFETCH(bool, hex);
        QFETCH(QString, version);

        const QByteArray image = CHexBuilder::MakeImage(layout, quint8(imageHardware), 3, 'b');
        const QString path = File(model, hex ? QStringLiteral("load.hex") : QStringLiteral("load.pmf"));
        QVERIFY(hex ? CHexBuilder(layout).WholeImage(image).End().WriteTo(path)
                    : CHexBuilder::WriteFile(path, image));

        AnyModel m = AnyModel::Make(model);
        FirmwareInfo info;
        // A value no image here carries, so that a refused load which still touched the info would
        // be noticed.
        info.hardwareVersion = 99;
        QString error;
        const bool loaded = LoadFirmware(m.object.get(), path, quint8(loggerHardware), &info, &error);
        QCOMPARE(loaded, !version.isEmpty());
        if (loaded) {
            QCOMPARE(info.VersionText(), version);
            // The logger model keeps the image bytes themselves; after a HEX file these are the
            // converted bytes, not the text.
            QCOMPARE(m->m_firmware, image);
        } else {
            QVERIFY(!error.isEmpty());
            QCOMPARE(info.hardwareVersion, 99); // left as it was
            QVERIFY(m->m_firmware.isEmpty());
        }
    }

    // Images carry no model: an image is taken only when its name gives the logger's model and
    // its own bytes the logger's image form. Every model's image against every model's logger,
    // as a HEX file and as an image; a refused HEX file leaves no ".pmf" beside it.
    void everyModelAgainstEveryModel_data()
    {
        struct Kind
        {
            const char* tag;
            int code;
            const char* device;
            int hardware;
            Layout layout;
        };
        // Some kinds differ in one respect only, which makes them the telling ones. p1Lcd 5 and
        // p1LcdRi 5 share layout and hardware and are told apart by name, while p1Lcd 4 and p1Lcd
        // 5 share the model and are told apart by form.
        const Kind kinds[] = {
            { "p1Lcd 4", 17, "p1LcdKi", 4, Layout::Small },       { "p1Lcd 5", 17, "p1LcdKi", 5, Layout::Large },
            { "p1LcdRi 1", 18, "p1LcdRi", 1, Layout::LcdRiSmall }, { "p1LcdRi 5", 18, "p1LcdRi", 5, Layout::Large },
            { "p1Ri 4", 16, "p1Ri", 4, Layout::Small },            { "p1Ri 6", 16, "p1RiH", 6, Layout::RiLarge },
            { "p1HT 5", 16, "p1HT", 5, Layout::RiLarge },          { "Tuvo", 33, "Rilo", 2, Layout::Tuvo },
        };
        QTest::addColumn<int>("imageCode");
        QTest::addColumn<QString>("imageDevice");
        QTest::addColumn<int>("imageHardware");
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("loggerCode");
        QTest::addColumn<QString>("loggerDevice");
        QTest::addColumn<int>("loggerHardware");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<bool>("taken");
        for (const Kind& image : kinds) {
            for (const Kind& logger : kinds) {
                for (const bool hex : { false, true }) {
                    // Comparing addresses works because both loops run by reference over the same
                    // array. Each kind accepts itself alone, so of the 8 x 8 x 2 = 128 rows 16 are
                    // taken.
                    const bool taken = &image == &logger;
                    QTest::addRow("%s on %s, %s", image.tag, logger.tag, hex ? "HEX" : "image")
                        << image.code << QString::fromLatin1(image.device) << image.hardware << image.layout
                        << logger.code << QString::fromLatin1(logger.device) << (logger.code == 33 ? 0 : logger.hardware)
                        << hex << taken;
                }
            }
        }
    }

    void everyModelAgainstEveryModel()
    {
        QFETCH(int, imageCode);
        QFETCH(QString, imageDevice);
        QFETCH(int, imageHardware);
        QFETCH(Layout, layout);
        QFETCH(int, loggerCode);
        QFETCH(QString, loggerDevice);
        QFETCH(int, loggerHardware);
        QFETCH(bool, hex);
        QFETCH(bool, taken);
        // A folder per row, because the test lists all files in it afterwards.
        QTemporaryDir dir;
        const QByteArray image = CHexBuilder::MakeImage(layout, quint8(imageHardware), 3, 'a');
        const QString name = QStringLiteral("%1_%2_03a.%3")
                                 .arg(CFirmwareImage::ModelName(quint16(imageCode), imageDevice))
                                 .arg(imageHardware)
                                 .arg(hex ? QStringLiteral("hex") : QStringLiteral("pmf"));
        const QString path = dir.filePath(name);
        QVERIFY(hex ? CHexBuilder(layout).WholeImage(image).End().WriteTo(path) : CHexBuilder::WriteFile(path, image));

        // Filled beforehand, so a refusal can be shown to leave the caller's image as it was.
        QByteArray loaded("before");
        FirmwareInfo info;
        info.hardwareVersion = 99;
        QString error;
        const bool result = CFirmwareImage::LoadForLogger(quint16(loggerCode), loggerDevice, quint8(loggerHardware),
                                                          path, &loaded, &info, &error);
        QCOMPARE(result, taken);
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        if (taken) {
            QCOMPARE(loaded, image);
            QCOMPARE(info.VersionText(), QStringLiteral("%1.03a").arg(imageHardware));
            // Taking a HEX file also writes the converted ".pmf". The list comes sorted by name,
            // which puts "hex" before "pmf".
            if (hex)
                QCOMPARE(files, (QStringList { name, CFirmwareImage::PmfPath(name) }));
            return;
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(loaded, QByteArray("before"));
        QCOMPARE(info.hardwareVersion, 99);
        QCOMPARE(files, QStringList { name }); // nothing written beside it
    }

    // The name is read as the model first and the version it may carry; a version it names
    // must be the one the image holds.
    void imageNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("error");
        // The image under test always holds 5.03a for a p1Lcd, so just the file name decides these
        // rows.
        QTest::newRow("server form") << "p1Lcd_5_03a.pmf" << true << QString();
        QTest::newRow("without version") << "p1Lcd.pmf" << true << QString();
        QTest::newRow("dash form, any case") << "P1LCD-5.03a-release.pmf" << true << QString();
        // A part of the version that the name leaves out is not compared: without a letter, 5 and
        // 03 are enough.
        QTest::newRow("without letter") << "p1Lcd_5_03.hex" << true << QString();
        QTest::newRow("no model") << "firmware.pmf" << false
                                  << "The firmware file firmware.pmf is not for this logger: the name of a p1Lcd firmware "
                                     "file begins with \"p1Lcd\"";
        // The name does begin with "p1Lcd", but the model has to end there. Without that rule a
        // p1LcdRi image of the same form and hardware would be taken for a p1Lcd.
        QTest::newRow("longer model") << "p1LcdRi_5_03a.pmf" << false << "the name of a p1Lcd firmware file";
        QTest::newRow("model inside a word") << "p1LcdX_5_03a.pmf" << false << "the name of a p1Lcd firmware file";
        QTest::newRow("other firmware version") << "p1Lcd_5_04a.hex" << false
                                                << "The firmware file p1Lcd_5_04a.hex is named for version 5.04a but "
                                                   "holds version 5.03a";
        QTest::newRow("other letter") << "p1Lcd_5_03b.pmf" << false << "named for version 5.03b";
        // Hardware 6 alone would not rule the file out for this logger; it is refused because the
        // image names 5.
        QTest::newRow("other hardware") << "p1Lcd_6_03a.pmf" << false << "named for version 6.03a";
    }

    void imageNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QByteArray image = CHexBuilder::MakeImage(Layout::Large, 5, 3, 'a');
        const QString path = dir.filePath(name);
        QVERIFY(CFirmwareImage::IsHexPath(path) ? CHexBuilder(Layout::Large).WholeImage(image).End().WriteTo(path)
                                                : CHexBuilder::WriteFile(path, image));
        QByteArray loaded;
        FirmwareInfo info;
        QString why;
        QCOMPARE(CFirmwareImage::LoadForLogger(17, QStringLiteral("p1LcdKi"), 5, path, &loaded, &info, &why), taken);
        // Rows give either the whole message or a typical part of it, so the message is searched
        // and not compared. On failure the real text is printed.
        QVERIFY2(why.contains(error), qPrintable(why));
        // A HEX file that is taken leaves two files, itself and the ".pmf"; in all other cases
        // there is one. "p1Lcd_5_04a.hex" is thus refused before anything is written.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), CFirmwareImage::IsHexPath(path) && taken ? 2 : 1);
    }

    // The size limit of small images tells an image file from a larger one: a ".pmf" at or
    // above it is refused, not taken as loaded. A HEX file spells its image in text and may be
    // far larger; its image is checked when it is converted.
    void smallFileLimits_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<bool>("loaded");

        // The limit is 307200 bytes for p1Lcd and p1LcdRi and 204800 for p1Ri. The HEX rows stand
        // just below, at and well above it and all load, while the ".pmf" rows at the limit are
        // refused.
        QTest::newRow("p1Lcd HEX below") << 17 << 4 << "hex" << 307199 << true;
        QTest::newRow("p1Lcd HEX 400,000 bytes") << 17 << 4 << "hex" << 400000 << true;
        QTest::newRow("p1LcdRi HEX at the limit") << 18 << 1 << "hex" << 307200 << true;
        QTest::newRow("p1Ri HEX at the limit") << 16 << 4 << "hex" << 204800 << true;
        QTest::newRow("p1Lcd image at the limit") << 17 << 4 << "pmf" << 307200 << false;
        QTest::newRow("p1LcdRi image at the limit") << 18 << 1 << "pmf" << 307200 << false;
        QTest::newRow("p1Ri image at the limit") << 16 << 4 << "pmf" << 204800 << false;
    }

    void smallFileLimits()
    {
        QFETCH(int, model);
        QFETCH(int, hardware);
        QFETCH(QString, suffix);
        QFETCH(int, fileSize);
        QFETCH(bool, loaded);

        Layout layout {};
        // The layout comes from the same function the loader's rules are built around, so a row
        // needs only model and hardware.
        QVERIFY(CFirmwareImage::ForLogger(quint16(model), quint8(hardware), &layout));
        const QByteArray image = CHexBuilder::MakeImage(layout, quint8(hardware), 1, 'a');
        QByteArray text;
        if (suffix == QLatin1String("hex")) {
            // Built without its end record, so that the padding goes in front of it. Data after
            // the end record can make a file invalid, whereas empty lines before it are skipped.
            const QByteArray body = CHexBuilder(layout).WholeImage(image).Build();
            const QByteArray end = QByteArray(CFirmwareImage::kEndRecord) + "\r\n";
            // Empty lines pad the file to the size wanted.
            text = body + QByteArray(fileSize - body.size() - end.size(), '\n') + end;
        } else {
            text = image + QByteArray(fileSize - image.size(), char(0xFF));
        }
        // Guards the padding: if the records alone were longer than the size wanted, nothing could
        // be padded and the row would test another size than it says.
        QCOMPARE(text.size(), fileSize);
        const QString path = File(model, QStringLiteral("padded.") + suffix);
        QVERIFY(CHexBuilder::WriteFile(path, text));

        AnyModel m = AnyModel::Make(model);
        FirmwareInfo info;
        QString error;
        QCOMPARE(LoadFirmware(m.object.get(), path, quint8(hardware), &info, &error), loaded);
        QCOMPARE(error.isEmpty(), loaded);
        if (loaded)
            QCOMPARE(m->m_firmware, image);
    }

    // A complete p1LcdRi image of hardware 0 or 1, every byte written, makes a HEX file of
    // about 360 kB: it loads, converts and gives back the very image.
    void denseSmallImageFromHex_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::newRow("hardware 0") << 0;
        QTest::newRow("hardware 1") << 1;
    }
    void denseSmallImageFromHex()
    {
        QFETCH(int, hardware);
        const Layout layout = Layout::LcdRiSmall;
        QByteArray image(CFirmwareImage::Size(layout), Qt::Uninitialized);
        for (int i = 0; i < image.size(); ++i)
            image[i] = char((i * 7 + i / 251) % 255); // never 0xFF: every byte is in a record
        // The version bytes replace the pattern at the places this form reads them from.
        int hw = 0;
        int fw = 0;
        int letter = 0;
        CHexBuilder::VersionPositions(layout, &hw, &fw, &letter);
        image[hw] = char(hardware);
        image[fw] = char(0x21);
        image[letter] = 'c';
        // Has to come after the version bytes are set, because the sum covers them too. Stored
        // earlier, the words would no longer fit and the comparison with the converted image would
        // fail.
        CFirmwareImage::StoreCheckWords(layout, &image);
        const QString path = File(18, QStringLiteral("dense.hex"));
        QVERIFY(CHexBuilder(layout).WholeImage(image).End().WriteTo(path));
        // Makes sure the file really exceeds the limit; otherwise the test would pass without
        // showing that the limit is not applied to HEX files.
        QVERIFY2(QFileInfo(path).size() > CFirmwareImage::kSmallFileLimit, qPrintable(QString::number(QFileInfo(path).size())));

        AnyModel m = AnyModel::Make(18);
        FirmwareInfo info;
        QString error;
        QVERIFY2(LoadFirmware(m.object.get(), path, quint8(hardware), &info, &error), qPrintable(error));
        QCOMPARE(m->m_firmware, image);
        // The firmware byte 0x21 is shown as a decimal number, 33, not as its hexadecimal digits.
        QCOMPARE(info.VersionText(), QStringLiteral("%1.33c").arg(hardware));
        QFile pmf(CFirmwareImage::PmfPath(path));
        QVERIFY(pmf.open(QIODevice::ReadOnly));
        QCOMPARE(pmf.readAll(), image);
    }

    void damagedImageRefused_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QString>("damage");

        // Size, contents and check word are each damaged in turn. The p1Ri row changes a byte in
        // the boot part, which the word of the program part does not cover, so it passes only if
        // both words are checked.
        QTest::newRow("one byte short") << Layout::Small << 17 << 4 << "short";
        QTest::newRow("one byte too many") << Layout::Large << 18 << 2 << "long";
        QTest::newRow("program byte changed") << Layout::Tuvo << 33 << 0 << "byte:0x100";
        QTest::newRow("p1Ri boot part changed") << Layout::RiLarge << 16 << 5 << "byte:0x20100";
        QTest::newRow("check word changed") << Layout::LcdRiSmall << 18 << 1 << "byte:0x1F7FF";
        QTest::newRow("empty file") << Layout::Small << 16 << 1 << "empty";
    }

    void damagedImageRefused()
    {
        QFETCH(Layout, layout);
        QFETCH(int, model);
        QFETCH(int, hardware);
        QFETCH(QString, damage);

        QByteArray image = CHexBuilder::MakeImage(layout, quint8(hardware), 1, 'a');
        // Shows that the image was good before the damage, so the refusal below comes from the
        // damage alone.
        QVERIFY(CFirmwareImage::Check(layout, image));
        if (damage == QLatin1String("short"))
            image.chop(1);
        else if (damage == QLatin1String("long"))
            image.append(char(0xFF));
        else if (damage == QLatin1String("empty"))
            image.clear();
        else
            image[damage.mid(5).toInt(nullptr, 0)] ^= 0x01;
        const QString path = File(model, QStringLiteral("damaged.pmf"));
        QVERIFY(CHexBuilder::WriteFile(path, image));

        AnyModel m = AnyModel::Make(model);
        FirmwareInfo info;
        QString error;
        QVERIFY(!LoadFirmware(m.object.get(), path, quint8(hardware), &info, &error));
        QVERIFY(!error.isEmpty());
        // The file does not exist here. Its name is right for the model, so it is the failed read
        // that is reported.
        QVERIFY(!LoadFirmware(m.object.get(), File(model, QStringLiteral("missing.pmf")), quint8(hardware), &info, &error));
        // Neither a HEX file nor an image.
        QVERIFY(CHexBuilder::WriteFile(File(model, QStringLiteral("image.bin")), CHexBuilder::MakeImage(layout, quint8(hardware), 1, 'a')));
        // The contents are a valid image and the name begins with the model; the suffix alone
        // makes it refused.
        QVERIFY(!LoadFirmware(m.object.get(), File(model, QStringLiteral("image.bin")), quint8(hardware), &info, &error));
    }

    void smallImageTarget_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("target");

        // A ".PMD" at the very end becomes ".TXT", and any other path is returned as it is. Case
        // counts, and a ".PMD" inside a folder name is left alone.
        QTest::newRow("data file") << "E:/LOGGER.PMD" << "E:/LOGGER.TXT";
        QTest::newRow("mounted drive") << "/media/lab/p1Lcd/LOGGER.PMD" << "/media/lab/p1Lcd/LOGGER.TXT";
        QTest::newRow("second brand: the data file itself") << "/media/lab/wd1/LOGGER.RMD" << "/media/lab/wd1/LOGGER.RMD";
        QTest::newRow("folder named .PMD") << "/media/X.PMD/LOGGER.RMD" << "/media/X.PMD/LOGGER.RMD";
        QTest::newRow("lower case") << "/media/lab/LOGGER.pmd" << "/media/lab/LOGGER.pmd";
    }

    void smallImageTarget()
    {
        QFETCH(QString, data);
        QFETCH(QString, target);
        QCOMPARE(CFirmwareUpload::SmallImageTarget(data), target);
    }

    void joinPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("joined");

        // Everything up to the last slash is kept and the relative path put behind it, so a file
        // in the root gives "/SYSTEM/CMD.TXT".
        QTest::newRow("folder") << "/media/lab/Tuvo/LOGGER.PMD" << "/media/lab/Tuvo/SYSTEM/CMD.TXT";
        QTest::newRow("root") << "/LOGGER.PMD" << "/SYSTEM/CMD.TXT";
        // The result is empty and not the bare relative path, which would point into the current
        // folder of the program. tuvoPathWithoutSlash() shows what follows from this for an
        // upload.
        QTest::newRow("no slash") << "LOGGER.PMD" << "";
        QTest::newRow("empty") << "" << "";
    }

    void joinPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, joined);
        QCOMPARE(CTuvo::JoinPath(path, QStringLiteral("SYSTEM/CMD.TXT")), joined);
    }

    // The upload as the firmware sees it, and the logger back with the new version.
    void upload_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QList<int>>("writes");

        // The large image goes out in pieces of 64 kB: five times 65536 and a rest of 20480 make
        // 348160, which is 0x55000.
        const QList<int> chunks { 65536, 65536, 65536, 65536, 65536, 20480 };
        // The image names hardware 6 while the logger has 5, so the version in the header
        // afterwards must come from the image. The p1Ri 5 row does the same.
        QTest::newRow("p1Lcd 5: six pieces") << 17 << 5 << Layout::Large << 6 << "LOGGER.PMD" << chunks;
        QTest::newRow("p1LcdRi 2: six pieces") << 18 << 2 << Layout::Large << 2 << "LOGGER.PMD" << chunks;
        // Small images are not written over the data file but beside it, under the name
        // SmallImageTarget() gives, and in one write.
        QTest::newRow("p1Lcd 4: beside") << 17 << 4 << Layout::Small << 4 << "LOGGER.TXT" << QList<int> { 0xFC00 };
        QTest::newRow("p1LcdRi 1: beside") << 18 << 1 << Layout::LcdRiSmall << 1 << "LOGGER.TXT" << QList<int> { 0x1F800 };
        // The 0x20800 form goes to the data file like the large one, but whole instead of in
        // pieces.
        QTest::newRow("p1Ri 5: whole") << 16 << 5 << Layout::RiLarge << 6 << "LOGGER.PMD" << QList<int> { 0x20800 };
        QTest::newRow("p1Ri 4: beside") << 16 << 4 << Layout::Small << 4 << "LOGGER.TXT" << QList<int> { 0xFC00 };
    }

    void upload()
    {
        QFETCH(int, model);
        QFETCH(int, hardware);
        QFETCH(Layout, layout);
        QFETCH(int, version);
        QFETCH(QString, target);
        QFETCH(QList<int>, writes);

        std::unique_ptr<PluggedLogger> logger(Plug(model, hardware));
        QVERIFY(logger->found);
        const QByteArray image = CHexBuilder::MakeImage(layout, quint8(version), 7, 'c');
        // The name has no model in it: the upload goes by the contents and the version passed in,
        // while the name is a matter for loading.
        const QString path = File(QStringLiteral("upload.pmf"));
        QVERIFY(CHexBuilder::WriteFile(path, image));

        WriteLog log;
        QString error;
        QVERIFY2(Upgrade(logger->entry, path, quint8(version), &error), qPrintable(error));
        // The announcement has to come before the first piece. Since the whole list is compared, a
        // missing, repeated or reordered write also fails.
        QStringList expected { QStringLiteral(".FD") };
        for (const int size : writes)
            expected << QStringLiteral("%1 %2").arg(target).arg(size);
        QCOMPARE(log.entries, expected);
        QCOMPARE(logger->drive->ImageWrites(), writes);
        // The sizes alone would not show a piece sent twice or from the wrong offset; the bytes
        // put together on the drive do.
        QCOMPARE(logger->drive->ReceivedImage(), image);

        // The new data file is read only after the firmware has finished and the logger is back;
        // until then the header need not show the new version.
        QVERIFY(logger->drive->WaitForFirmware());
        QCOMPARE(logger->drive->Upgrades(), 1);
        QVERIFY(logger->drive->IsPlugged());
        const QByteArray header = logger->drive->DataFile();
        QCOMPARE(int(header[2]), version);
        QCOMPARE(int(header[3]), 7);
        QCOMPARE(header[RevisionOffset(model)], 'c');
    }

    // Nothing reaches the logger, not even the announcement, unless everything is right.
    void uploadRefused_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("imageHardware");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("damage");

        // The logger is a p1Lcd 5 in all rows. Image, version argument and data file are varied
        // one against the other, so that each check before the first write is needed by some row.
        QTest::newRow("check word wrong") << 5 << Layout::Large << 5 << 5 << "byte";
        QTest::newRow("image cut short") << 5 << Layout::Large << 5 << 5 << "short";
        QTest::newRow("small image for a large logger") << 5 << Layout::Small << 4 << 4 << "";
        QTest::newRow("image naming another hardware") << 5 << Layout::Large << 4 << 5 << "";
        QTest::newRow("small image as large") << 5 << Layout::Small << 4 << 5 << "";
        QTest::newRow("not this logger's data file") << 5 << Layout::Large << 5 << 5 << "foreign";
        QTest::newRow("a HEX file instead of the image") << 5 << Layout::Large << 5 << 5 << "hex";
    }

    void uploadRefused()
    {
        QFETCH(int, hardware);
        QFETCH(Layout, layout);
        QFETCH(int, imageHardware);
        QFETCH(int, version);
        QFETCH(QString, damage);

        std::unique_ptr<PluggedLogger> logger(Plug(17, hardware));
        QByteArray image = CHexBuilder::MakeImage(layout, quint8(imageHardware), 1, 'a');
        if (damage == QLatin1String("byte"))
            image[0x200] = char(image[0x200] ^ 0x40);
        else if (damage == QLatin1String("short"))
            image.chop(0x5000);
        else if (damage == QLatin1String("hex"))
            image = CHexBuilder(layout).WholeImage(image).End().Build();
        else if (damage == QLatin1String("foreign"))
            logger->drive->SetDataFile(CDataFileBuilder(Model::P1Ri).Build());
        // Taken after the "foreign" case has replaced the file, so that the comparison at the end
        // is with what the upload found.
        const QByteArray dataFile = logger->drive->DataFile();
        const QString path = File(QStringLiteral("refused.pmf"));
        QVERIFY(CHexBuilder::WriteFile(path, image));

        WriteLog log;
        QString error;
        QVERIFY(!Upgrade(logger->entry, path, quint8(version), &error));
        QVERIFY(!error.isEmpty());
        // Checked on both sides: no write was made, and the drive saw no command.
        QVERIFY(log.entries.isEmpty());
        QVERIFY(logger->drive->CommandHistory().isEmpty());
        QCOMPARE(logger->drive->DataFile(), dataFile);
    }

    // The box logger: announcement, the image beside the data file, then the two commands that
    // make it take the image, each after the logger took the one before.
    void tuvoUpload()
    {
        std::unique_ptr<PluggedLogger> logger(Plug(33, 1));
        const QByteArray image = CHexBuilder::MakeImage(Layout::Tuvo, 2, 5, 'd');
        const QString path = File(QStringLiteral("tuvo.pmf"));
        QVERIFY(CHexBuilder::WriteFile(path, image));

        WriteLog log;
        QString error;
        QVERIFY2(logger->entry.ModelAs<CTuvo>()->UpgradeFirmware(path, &error), qPrintable(error));
        // 174080 is 0x2A800, the whole image in one write. The list is compared before waiting for
        // the firmware, so it holds the upload's own writes in their order.
        QCOMPARE(log.entries, QStringList({ QStringLiteral("CMD.TXT.0B01"), QStringLiteral("FIRMWARE.PMD 174080"),
                                            QStringLiteral("CMD.TXT.08"), QStringLiteral("CMD.TXT.26") }));
        // The drive reports two commands as taken at this point, while the third appears only
        // among the writes above.
        QCOMPARE(logger->drive->TakenCommands(), QStringList({ QStringLiteral(".0B01"), QStringLiteral(".08") }));

        QVERIFY(logger->drive->WaitForFirmware());
        QCOMPARE(logger->drive->Upgrades(), 1);
        QVERIFY(logger->drive->IsPlugged());
        const QByteArray header = logger->drive->DataFile();
        QCOMPARE(int(header[2]), 2);
        QCOMPARE(int(header[3]), 5);
        QCOMPARE(header[TuvoConfigBlock::kFirmwareRevision], 'd');
        // After the upgrade the image file is gone from the drive, leaving the logger as it is in
        // normal use.
        QVERIFY(!QFileInfo::exists(logger->drive->FilePath(QStringLiteral("FIRMWARE.PMD"))));
    }

    // A data path without "/" has no folder to write into: nothing is written anywhere.
    void tuvoPathWithoutSlash()
    {
        const QString path = File(QStringLiteral("tuvo.pmf"));
        QVERIFY(CHexBuilder::WriteFile(path, CHexBuilder::MakeImage(Layout::Tuvo, 2, 5, 'd')));
        QTemporaryDir work;
        const QString before = QDir::currentPath();
        // The relative path "LOGGER.PMD" is resolved against the current folder, so a scratch
        // folder is made current and a real data file put there. The upload then cannot fail
        // merely because the data file is missing.
        QDir::setCurrent(work.path());
        QVERIFY(CHexBuilder::WriteFile(QStringLiteral("LOGGER.PMD"), CDataFileBuilder(Model::Tuvo).Build()));
        CTuvo tuvo(nullptr);
        tuvo.m_dataFilePath = QStringLiteral("LOGGER.PMD");
        WriteLog log;
        QString error;
        const bool uploaded = tuvo.UpgradeFirmware(path, &error);
        // Restored before the checks, because a failing QVERIFY returns at once and the following
        // tests would run in a folder that has been deleted.
        QDir::setCurrent(before);
        QVERIFY(!uploaded);
        QVERIFY(!error.isEmpty());
        QVERIFY(log.entries.isEmpty());
    }

    // The drive goes away during the first piece: the upload stops and says so.
    void driveGoneDuringUpload()
    {
        std::unique_ptr<PluggedLogger> logger(Plug(17, 5));
        // The announcement goes to another file and still succeeds; the drive vanishes with the
        // first of the six pieces.
        logger->drive->FirmwareBehaviour().goneDuringWriteOf = QStringLiteral("LOGGER.PMD");
        const QString path = File(QStringLiteral("gone.pmf"));
        QVERIFY(CHexBuilder::WriteFile(path, CHexBuilder::MakeImage(Layout::Large, 5, 1, 'a')));

        WriteLog log;
        QString error;
        QVERIFY(!logger->entry.ModelAs<Cp1Lcd>()->UpgradeFirmware(path, 5, &error));
        QVERIFY(!error.isEmpty());
        // The broken write has no entry and no further piece was tried. An upload that ignored the
        // failure would go on to the next piece and report success at the end.
        QCOMPARE(log.entries, QStringList { QStringLiteral(".FD") });
        QCOMPARE(logger->drive->Upgrades(), 0);
    }
};

// These tests need no windows, so the main function creates a QCoreApplication and runs without a
// display. The ".moc" below has to be included because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestFirmware)
#include "tst_firmware.moc"
