/*
 * Checks the base conversions without a window: code-page bytes of Chinese and Japanese labels,
 * hexadecimal text, the password scramble, the mean kinetic temperature and the F0 value. Many
 * tests come in pairs, where a function ending in _data fills a table and its partner runs once
 * for each row. Buffers are filled with 0x55 beforehand, so a byte written past the terminating
 * zero shows up as a difference. Each test builds its own objects, so no test depends on one that
 * ran before it.
 */
#include "base/cf0calculator.h"
#include "base/cjklabeltable.h"
#include "base/cmkt.h"
#include "base/codecs.h"

#include <QtTest>

#include <cmath>

class TestCodecs : public QObject
{
    Q_OBJECT

private:
    static QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

private slots:
    // --- code-page label table

    void labelLookup_data()
    {
        // labelLookup fetches by these names and types, and the values in a row follow the order
        // of the columns. An empty label together with the hex text >NoStr< stands for a text in
        // which no label is found.
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hex");

        QTest::newRow("serial number") << true << QStringLiteral("序列號") << QStringLiteral("序列號")
                                       << QStringLiteral("D0F2C1D0CC96");
        QTest::newRow("label is a prefix of the text")
            << true << QStringLiteral("序列號: 12345") << QStringLiteral("序列號")
            << QStringLiteral("D0F2C1D0CC96");
        QTest::newRow("no label") << true << QStringLiteral("Serial") << QString()
                                  << QStringLiteral(">NoStr<");
        QTest::newRow("empty text") << true << QString() << QString() << QStringLiteral(">NoStr<");
        QTest::newRow("text shorter than the label")
            << true << QStringLiteral("序列") << QString() << QStringLiteral(">NoStr<");
        // The long summary heading stands before the short one; the short text finds its own.
        QTest::newRow("short summary heading")
            << true << QStringLiteral("總結/統計") << QStringLiteral("總結/統計")
            << QStringLiteral("BF82BD592FBD79D38B");
        // The heading's 9 bytes, 31 blanks and 11 closing bytes make 51, below the 63 a label can
        // hold. The blanks belong to the label, so a text with fewer of them no longer begins with
        // it.
        const QString longHeading = QStringLiteral("總結/統計") + QString(31, QLatin1Char(' '))
            + QStringLiteral("文件被建於:");
        QTest::newRow("long summary heading")
            << true << longHeading + QStringLiteral(" 01/02/24") << longHeading
            << QStringLiteral("BF82BD592FBD79D38B") + QStringLiteral("20").repeated(31)
                   + QStringLiteral("CEC4BCFEB1BBBDA8ECB63A");
        QTest::newRow("case-sensitive") << false << QStringLiteral("eh:") << QString()
                                        << QStringLiteral(">NoStr<");
        // Both EH: and EH begin this text, and the one standing earlier in the table wins. A
        // longer label therefore has to be added before its own prefix, or it would not be found.
        QTest::newRow("first of two prefixes wins")
            << false << QStringLiteral("EH: 40.0") << QStringLiteral("EH:") << QStringLiteral("45483A");
        QTest::newRow("shorter label after the longer one")
            << false << QStringLiteral("EH 40.0") << QStringLiteral("EH") << QStringLiteral("4548");
        // Fixed code-page signs in place of the text's own characters.
        QTest::newRow("Fahrenheit in Latin letters")
            << true << QStringLiteral("華氏度 °F") << QStringLiteral("華氏度 °F")
            << QStringLiteral("46616872656E6865697420A1E346");
        QTest::newRow("degree sign for the backslash")
            << true << QStringLiteral("温度 \\C") << QStringLiteral("温度 \\C")
            << QStringLiteral("CEC2B6C820A1E343");
        // The colon in the text is the plain one, yet its bytes are the full-width A3BA. Which
        // colon comes out depends on the label, as the plain 3A two rows further down shows.
        QTest::newRow("full-width colon") << true << QStringLiteral("描述: Freezer 2")
                                          << QStringLiteral("描述:") << QStringLiteral("C3E8CAF6A3BA");
        QTest::newRow("full-width colon, remarks")
            << true << QStringLiteral("備註:") << QStringLiteral("備註:") << QStringLiteral("82E4D45DA3BA");
        QTest::newRow("plain colon elsewhere")
            << true << QStringLiteral("最高温度:") << QStringLiteral("最高温度:")
            << QStringLiteral("D7EEB8DFCEC2B6C83A");
        QTest::newRow("Shift-JIS degree sign")
            << false << QStringLiteral("温度(°C)") << QStringLiteral("温度(°C)")
            << QStringLiteral("89B7937828818B4329");
        QTest::newRow("Shift-JIS summer time") << false << QStringLiteral("サマータイム")
                                               << QStringLiteral("サマータイム")
                                               << QStringLiteral("8354837D815B835E83438380");
    }

    void labelLookup()
    {
        QFETCH(bool, chinese);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(QString, hex);

        CjkLabelTable table;
        // One list is loaded per row, because the code pages differ: 温度 is CEC2B6C8 in the Chinese
        // list and 89B79378 in the Japanese one.
        chinese ? table.LoadChineseLabels() : table.LoadJapaneseLabels();
        QCOMPARE(table.GetCjkLabelHex(text), hex);

        QByteArray buffer(128, char(0x55));
        QCOMPARE(table.GetCjkLabelBytes(text, &buffer), label);
        // Without a label the buffer must come back untouched, with no terminating zero at its
        // start either.
        if (label.isEmpty()) {
            QCOMPARE(buffer, QByteArray(128, char(0x55)));
        } else {
            const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
            // One byte more than the label is compared, to include the terminating zero. For the
            // serial number that makes 7 bytes, and the byte at index 7 must still be 0x55.
            QCOMPARE(buffer.left(bytes.size() + 1), bytes + '\0');
            QCOMPARE(buffer.at(bytes.size() + 1), char(0x55));
            QCOMPARE(CjkLabelTable::CjkLabelLength(buffer), bytes.size());
        }
    }

    // Pins the size of each list and the labels at its two ends. The lookup takes the first match,
    // so an added or moved label can change what a text finds, and these checks make some of those
    // changes visible.
    void labelLists()
    {
        CjkLabelTable chinese;
        chinese.LoadChineseLabels();
        QCOMPARE(chinese.Labels().size(), 78);
        QCOMPARE(chinese.Labels().constFirst().text, QStringLiteral("參數 & 配置"));
        QCOMPARE(chinese.Labels().constLast().text, QStringLiteral("正在記錄"));

        CjkLabelTable japanese;
        japanese.LoadJapaneseLabels();
        QCOMPARE(japanese.Labels().size(), 79);
        QCOMPARE(japanese.Labels().constFirst().text, QStringLiteral("仕様及び設定"));
        QCOMPARE(japanese.Labels().constLast().text, QStringLiteral("サマータイム"));

        // Every label fits its 64-byte field with the terminating zero and holds no zero.
        for (const CjkLabelTable* table : {&chinese, &japanese}) {
            for (const CjkLabel& label : table->Labels()) {
                QVERIFY2(!label.bytes.isEmpty() && label.bytes.size() <= CjkLabel::MaxBytes,
                         qPrintable(label.text));
                // A zero inside would end the label early for CjkLabelLength, which counts up to
                // the first one.
                QVERIFY(!label.bytes.contains('\0'));
            }
        }
        // The longest one: the Japanese summary heading with its 28 blanks.
        QCOMPARE(japanese.Labels().at(27).bytes.size(), 62);
    }

    void addLabelAndBufferLimits()
    {
        CjkLabelTable table;
        table.AddCjkLabel(QStringLiteral("A"), QStringLiteral("41 42 43"));
        table.AddCjkLabel(QStringLiteral("Z"), QStringLiteral("5A 00 5B"));            // ends at the zero
        table.AddCjkLabel(QStringLiteral("L"), QStringLiteral("4C ").repeated(100));   // cut to 63
        QCOMPARE(table.GetCjkLabelHex(QStringLiteral("A1")), QStringLiteral("414243"));
        QCOMPARE(table.GetCjkLabelHex(QStringLiteral("Z")), QStringLiteral("5A"));
        // The 100 bytes are cut when the label is added, not when it is looked up, so the stored
        // bytes already have the length MaxBytes.
        QCOMPARE(table.Labels().at(2).bytes, QByteArray(CjkLabel::MaxBytes, 'L'));

        // A buffer too small for the label is filled up to its end, the zero kept.
        QByteArray small(3, char(0x55));
        // The returned label does not tell whether its bytes fitted: 43 is dropped here to make
        // room for the zero, and the answer is still A.
        QCOMPARE(table.GetCjkLabelBytes(QStringLiteral("A"), &small), QStringLiteral("A"));
        QCOMPARE(small, QByteArray("AB\0", 3));
        QByteArray none;
        QCOMPARE(table.GetCjkLabelBytes(QStringLiteral("A"), &none), QStringLiteral("A"));
        QVERIFY(none.isEmpty());
        QCOMPARE(table.GetCjkLabelBytes(QStringLiteral("A"), nullptr), QStringLiteral("A"));
    }

    void labelLength_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("length");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("zero first") << QByteArray("\0AB", 3) << 0;
        QTest::newRow("zero inside") << QByteArray("AB\0CD", 5) << 2;
        QTest::newRow("no zero, short") << QByteArray("ABC") << 3;
        // Without a zero the count stops at 128, the size of the buffer in labelLookup.
        QTest::newRow("no zero, long") << QByteArray(300, 'x') << 128;
    }

    void labelLength()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, length);
        QCOMPARE(CjkLabelTable::CjkLabelLength(bytes), length);
    }

    // --- hexadecimal text

    void textToHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("letter") << QStringLiteral("A") << QStringLiteral("41");
        QTest::newRow("two digits always") << QStringLiteral("\t\u00e9") << QStringLiteral("09E9");
        QTest::newRow("outside Latin-1") << QStringLiteral("a\u4e2d") << QStringLiteral("613F");
    }

    void textToHex()
    {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(Codecs::TextToHex(text), hex);
    }

    void hexToText_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("letters") << QStringLiteral("414243") << QStringLiteral("ABC");
        QTest::newRow("lower case") << QStringLiteral("e9") << QStringLiteral("\u00e9");
        // The unreadable pair becomes a zero character and keeps its place, so B stays third. The
        // expected text needs its length given, because a zero stands in its middle.
        QTest::newRow("unreadable pair") << QStringLiteral("41ZZ42") << QStringView(u"A\0B", 3).toString();
        QTest::newRow("odd length") << QStringLiteral("414") << QStringLiteral("A\u0004");
    }

    void hexToText()
    {
        QFETCH(QString, hex);
        QFETCH(QString, text);
        QCOMPARE(Codecs::HexToText(hex), text);
    }

    void hexRoundTrip()
    {
        QString all;
        for (int c = 0; c < 256; ++c)
            all.append(QChar(c));
        QCOMPARE(Codecs::HexToText(Codecs::TextToHex(all)), all);
    }

    // The two expected columns can differ: buffer is the whole field after the call, while result
    // is the returned text, which ends at the first zero and is not cut to the buffer's size.
    void spacedHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QString>("result");

        // The empty part after the last blank gives one more zero byte.
        QTest::newRow("trailing blank") << QStringLiteral("41 42 43 ") << 8
                                        << QByteArray("ABC\0\0\x55\x55\x55", 8) << QStringLiteral("ABC");
        QTest::newRow("no trailing blank")
            << QStringLiteral("41 42 43") << 8 << QByteArray("ABC\0\x55\x55\x55\x55", 8)
            << QStringLiteral("ABC");
        // The two blanks enclose an empty part, which is stored as zero. The B behind it reaches
        // the buffer, but the returned text has already ended.
        QTest::newRow("double blank keeps an empty part")
            << QStringLiteral("41  42") << 8 << QByteArray("A\0B\0\x55\x55\x55\x55", 8) << QStringLiteral("A");
        QTest::newRow("unreadable part") << QStringLiteral("41 G 42") << 8
                                         << QByteArray("A\0B\0\x55\x55\x55\x55", 8) << QStringLiteral("A");
        QTest::newRow("wide number keeps its low byte")
            << QStringLiteral("141 42") << 8 << QByteArray("AB\0\x55\x55\x55\x55\x55", 8) << QStringLiteral("AB");
        QTest::newRow("cut to the buffer") << QStringLiteral("41 42 43 44") << 3
                                           << QByteArray("AB\0", 3) << QStringLiteral("ABCD");
        QTest::newRow("one-byte buffer") << QStringLiteral("41") << 1 << QByteArray("\0", 1)
                                         << QStringLiteral("A");
        QTest::newRow("no buffer") << QStringLiteral("41") << 0 << QByteArray() << QStringLiteral("A");
        // The returned text is decoded as UTF-8, so two bytes become one character, whereas
        // HexToText makes one character of each pair.
        QTest::newRow("UTF-8 result") << QStringLiteral("C3 A9") << 4 << QByteArray("\xC3\xA9\0\x55", 4)
                                      << QStringLiteral("\u00e9");
    }

    void spacedHex()
    {
        QFETCH(QString, text);
        QFETCH(int, bufferSize);
        QFETCH(QByteArray, buffer);
        QFETCH(QString, result);
        QByteArray field(bufferSize, char(0x55));
        QCOMPARE(Codecs::SpacedHexToBytes(text, &field), result);
        QCOMPARE(field, buffer);
    }

    void textToSpacedHex()
    {
        // Each character adds two digits and a blank, so the text ends with a blank. As in the
        // trailing blank row of spacedHex, that leaves a second zero in the field.
        QByteArray field(8, char(0x55));
        QCOMPARE(Codecs::TextToSpacedHex(QStringLiteral("Ab\u00e9"), &field), QStringLiteral("41 62 E9 "));
        QCOMPARE(field, QByteArray("Ab\xE9\0\0\x55\x55\x55", 8));
        QCOMPARE(Codecs::TextToSpacedHex(QString(), nullptr), QString());
        QByteArray tiny(2, char(0x55));
        Codecs::TextToSpacedHex(QStringLiteral("XYZ"), &tiny);
        QCOMPARE(tiny, QByteArray("X\0", 2));
    }

    // --- logger password scramble

    void scramble_data()
    {
        // The expected bytes follow from swapping bit 7 with bit 0 and then inverting all bits.
        // For a, the swap turns 0x61 into 0xE0 and the inversion gives 0x1F. For b, both bits are
        // 0, so 0x62 is only inverted, to 0x9D. Doing it twice restores the character.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("scrambled");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("abc") << QStringLiteral("abc") << Hex("1F9D1D");
        QTest::newRow("bit 7 to bit 0") << QStringLiteral("\u00ff\u0080\u0001") << Hex("00FE7F");
        QTest::newRow("Latin-1") << QStringLiteral("Gr\u00fc\u00dfe") << Hex("398D82201B");
    }

    void scramble()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, scrambled);
        QCOMPARE(Codecs::ScramblePassword(password), scrambled);
        QCOMPARE(Codecs::UnscramblePassword(scrambled), password);
    }

    void scrambleIsItsOwnInverse()
    {
        QByteArray all(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const QString text = QString::fromLatin1(all);
        QCOMPARE(Codecs::ScramblePassword(Codecs::UnscramblePassword(all)), all);
        QCOMPARE(Codecs::UnscramblePassword(Codecs::ScramblePassword(text)), text);
    }

    void storablePassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("storable");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("ASCII") << QStringLiteral("Secret-42") << true;
        QTest::newRow("Latin-1") << QStringLiteral("Gr\u00fc\u00dfe\u00fe") << true;
        // U+00FF scrambles to 00, which would end a zero-terminated field after ab and lose the c.
        QTest::newRow("y diaeresis cuts the field") << QStringLiteral("ab\u00ffc") << false;
        // U+0000 scrambles to FF, the byte that storablePassword does not accept at the start of a
        // field.
        QTest::newRow("NUL") << QStringLiteral("a").append(QChar(0)) << false;
        QTest::newRow("outside Latin-1") << QStringLiteral("\u6e29") << false;
    }

    void storablePassword()
    {
        QFETCH(QString, password);
        QFETCH(bool, storable);
        QCOMPARE(Codecs::IsStorablePassword(password), storable);
        if (storable) {
            const QByteArray field = Codecs::ScramblePassword(password);
            QVERIFY(!field.contains('\0'));
            QVERIFY(field.isEmpty() || quint8(field.at(0)) != 0xFF);
            QCOMPARE(Codecs::UnscramblePassword(field), password);
        }
    }

    // --- mean kinetic temperature

    void mkt_data()
    {
        // The value is (dH/R) / -ln(mean of exp(-dH/(R*T))) with T in kelvin. For 20 and 30
        // degrees dH/(R*T) is 34.1125 and 32.9872, the negated logarithm of the mean is 33.3993,
        // and 10000.08 / 33.3993 = 299.41 K, or 26.26 degrees.
        QTest::addColumn<double>("energy");
        QTest::addColumn<QList<double>>("samples");
        QTest::addColumn<double>("expected");

        // dH/R = 83144.7 J/mol / 8.3144 J/(mol K) = 10000.08 K; the arithmetic mean would be 25.
        QTest::newRow("20 and 30 degrees") << 83.1447 << QList<double>{20.0, 30.0} << 26.2598972539;
        QTest::newRow("one sample") << 83.1447 << QList<double>{4.5} << 4.5;
        QTest::newRow("constant samples") << 83.1447 << QList<double>(1000, -18.0) << -18.0;
        QTest::newRow("no energy uses the default")
            << 0.0 << QList<double>{20.0, 30.0} << 26.2598972539;
        QTest::newRow("higher energy weighs the warm sample more")
            << 120.0 << QList<double>{20.0, 30.0} << 26.7667779229;
    }

    void mkt()
    {
        QFETCH(double, energy);
        QFETCH(QList<double>, samples);
        QFETCH(double, expected);
        CMkt mkt;
        mkt.Init(energy);
        for (double t : samples)
            mkt.Add(t);
        const std::optional<double> result = mkt.Result();
        QVERIFY(result.has_value());
        // The expected values are rounded to ten decimals, so an absolute tolerance is used
        // instead of the much tighter relative one of QCOMPARE.
        QVERIFY2(std::abs(*result - expected) < 1e-6, qPrintable(QString::number(*result, 'g', 12)));
    }

    void mktEnergyIsInKiloJoules()
    {
        CMkt mkt;
        // 83.144 kJ/mol is 83144 J/mol, and divided by 8.3144 J/(mol K) that is 10000 K. An energy
        // passed in J/mol would come out a thousand times too large.
        mkt.Init(83.144);
        QCOMPARE(mkt.EnergyOverR(), 10000.0);
    }

    // Reset drops the samples but keeps the energy, so one Init can serve several series. Without
    // samples the result is empty rather than 0, because 0 degrees is a possible mean.
    void mktWithoutSamplesHasNoValue()
    {
        CMkt mkt;
        mkt.Init(83.1447);
        QVERIFY(!mkt.HasValue());
        QVERIFY(!mkt.Result().has_value());
        mkt.Add(25.0);
        QVERIFY(mkt.HasValue());
        mkt.Reset();
        QVERIFY(!mkt.Result().has_value());
        QCOMPARE(mkt.ActivationEnergy(), 83.1447);
        mkt.Add(25.0);
        QVERIFY(std::abs(*mkt.Result() - 25.0) < 1e-9);
    }

    // --- F0 lethality

    void f0_data()
    {
        // A sample has the rate 10^((T - reference) / z), and neighbouring samples are joined by a
        // trapezoid over the interval in seconds. For 121, 131, 121 the rates are 1, 10, 1, each
        // trapezoid is (1 + 10) / 2 * 60 = 330, and the sum is 660. A single sample spans no
        // interval and gives 0.
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<QList<double>>("samples");
        QTest::addColumn<double>("expected");
        QTest::newRow("no sample") << 60u << QList<double>{} << 0.0;
        QTest::newRow("one sample") << 60u << QList<double>{131.0} << 0.0;
        QTest::newRow("two at the reference") << 60u << QList<double>{121.0, 121.0} << 60.0;
        QTest::newRow("z above the reference") << 60u << QList<double>{131.0, 131.0} << 600.0;
        QTest::newRow("trapezoids") << 60u << QList<double>{121.0, 131.0, 121.0} << 660.0;
        QTest::newRow("z below the reference") << 10u << QList<double>{111.0, 111.0, 111.0} << 2.0;
    }

    void f0()
    {
        QFETCH(quint32, interval);
        QFETCH(QList<double>, samples);
        QFETCH(double, expected);
        CF0Calculator f0(interval, CF0Calculator::ReferenceTemperature, CF0Calculator::ZValue);
        for (double t : samples)
            f0.AddTemperature(t);
        // This has to stand before the call that prints. It also makes the test fail if ComputeF0
        // prints no such line.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^f0Val: ")));
        QVERIFY(std::abs(f0.ComputeF0() - expected) < 1e-9);
    }
};

// No window is needed, so this main creates only a QCoreApplication. The moc output is included
// below because a class with Q_OBJECT is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestCodecs)
#include "tst_codecs.moc"
