// The translation files as they are committed: every message of every language translated and
// finished, with what the program relies on kept (place markers, accelerators, blanks, colons,
// line breaks, rich-text tags, formats), and no text that the program keeps in English.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// One message element, joined with the name of the context it stands in. Context, source and
// comment together identify a message across languages; sameMessagesInEveryLanguage builds its key
// from these three and leaves out translation and type, which may differ from file to file.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // the translation's type attribute: empty when finished
};

// What ReadTs returns. If the XML breaks off midway, error is set but messages still holds what
// was read before that point, so a filled list alone does not prove that the whole file was read.
struct TsFile
{
    QString language; // the TS element's language attribute
    QList<Message> messages;
    QString error;
};

// Text of the current element; lupdate writes control characters as <byte value="xd"/>.
QString ElementText(QXmlStreamReader& xml)
{
    // The reader must stand on the element's start tag. The text can arrive in pieces, with byte
    // elements in between, so it is gathered until the first end tag that does not close a byte.
    // The reader is left on that end tag, and the caller's loop goes on from there.
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            // A leading x marks a hexadecimal value, otherwise it is decimal: "xd" becomes "d",
            // read in base 16 as 13, a carriage return, and "13" gives the same character. Without
            // this the line break check in Problems would miss control characters.
            text += QChar(value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(nullptr, 16) : value.toUInt());
        } else if (xml.isEndElement() && xml.name() != QLatin1String("byte")) {
            break;
        }
    }
    return text;
}

// Reads a file in one forward pass that relies on the element order: a context's name precedes its
// messages, and within a message the translation comes last. Elements with other names are passed
// over.
TsFile ReadTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file yields no messages, only this text. Callers that test error first
        // then report the cause instead of an empty list.
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    // Context and message outlive one turn of the loop, because their parts come from separate
    // elements: the name read once applies to each message that follows until the next name.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = ElementText(xml);
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh value keeps the comment of the previous message from leaking
            // into one that has no comment element.
            message = Message { context, {}, {}, {}, {} };
        } else if (name == QLatin1String("source")) {
            message.source = ElementText(xml);
        } else if (name == QLatin1String("comment")) {
            message.comment = ElementText(xml);
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = ElementText(xml);
            // The translation completes the message, so it is stored here. A comment element
            // placed after the translation would not reach the stored copy.
            ts.messages.append(message);
        }
    }
    // The loop also ends on malformed XML, since atEnd is true after an error; this check tells
    // that apart from the normal end of the document.
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

// Takes the list by value, so the caller's copy keeps its order. Comparing sorted lists lets a
// translation reorder its parts while still noticing a lost, added or doubled one.
QStringList Sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// Gathers the matches from left to right without overlap. Group 0 is the whole match; TagNames
// asks for group 1 to get the name without brackets and attributes.
QStringList AllMatches(const QRegularExpression& re, const QString& text, int group = 0)
{
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(group);
    return found;
}

// Finds "%1", "%L1" and "%n" with their digits taken whole, so "%10" is one marker and not "%1"
// plus a zero. "%1 of %2" and "%2 的 %1" both give "%1", "%2" and so compare equal, while "%L1" in
// place of "%1" counts as a difference.
QStringList PlaceMarkers(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?\\d+|%n"));
    return Sorted(AllMatches(marker, text));
}

// Accelerator marks: single "&" not part of "&&" nor of an HTML entity such as "&amp;".
int Accelerators(const QString& text)
{
    static const QRegularExpression entity(QStringLiteral("&(#\\d+|[A-Za-z]+);"));
    QString plain = text;
    // Entities go before the doubled ampersands. In "&&amp;" the entity is cut out first and one
    // mark remains; removing "&&" first would leave "amp;" and count none.
    plain.remove(entity);
    plain.remove(QStringLiteral("&&"));
    return int(plain.count(QLatin1Char('&')));
}

// Returns the sorted tag names, with the slash kept on closing tags: "<b>Hi</b>" gives "/b" and
// "b", so a missing end tag shows. Attributes are not compared, and "<br>" equals "<BR/>" because
// names are lowered and the trailing slash falls outside the group.
QStringList TagNames(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("<(/?[A-Za-z][A-Za-z0-9]*)[^>]*>"));
    QStringList names = AllMatches(tag, text, 1);
    for (QString& n : names)
        n = n.toLower();
    return Sorted(names);
}

// Markup of the PDF tables: "[B]" for bold, "[RGB1.0,0.0,0.0]" for a colour.
QStringList TableMarkup(const QString& text)
{
    // The colour's numbers are part of the match, so a translation with another colour fails as
    // well as one that drops the mark.
    static const QRegularExpression markup(QStringLiteral("\\[(?:B|RGB[0-9.,]+)\\]"));
    return Sorted(AllMatches(markup, text));
}

// Returns the blanks themselves rather than their number, so a tab replaced by a space counts as a
// difference. A text of blanks alone comes back whole.
QString Leading(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return text.left(n);
}

// Counts from the end; the size test comes first, so the index cannot fall below zero for an empty
// or blank text. Line feeds are blanks too: "Backup done.\n" yields "\n", which makes a lost final
// line break show up here as well.
QString Trailing(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n).isSpace())
        ++n;
    return text.right(n);
}

// A date/time display format, which the program parses back or shows in fixed fields.
bool IsDateTimeFormat(const QString& text)
{
    // The whole text must consist of format letters, separators and quoted parts, which keeps
    // ordinary words out. The second test asks for a d, M, y, h or z somewhere, so bare separators
    // such as " - " do not pass, nor does "mm:ss", whose letters are m and s alone.
    static const QRegularExpression format(QStringLiteral("^(?:[dMyhmsz/:. \\-]|'[^']*')+$"));
    return format.match(text).hasMatch() && text.contains(QRegularExpression(QStringLiteral("[dMyhz]")));
}

bool IsShortcut(const QString& text)
{
    // Looks at the start only: one of the four modifiers followed by a plus. A key without a
    // modifier, such as "F5", is not recognised.
    static const QRegularExpression shortcut(QStringLiteral("^(Ctrl|Alt|Shift|Meta)\\+"));
    return shortcut.match(text).hasMatch();
}

// Formats that a language gives in its own form: German shows durations with the letters
// T(age), S(tunden), M(inuten), S(ekunden), which the configuration code maps back (the stop
// delay's editor uses the same letters).
const QHash<QString, QHash<QString, QString>>& OwnFormats()
{
    // Outer key is the language code, inner key the English source, value the required
    // translation. Problems compares the value exactly, including case: the seconds letter is a
    // capital S in the yyyy form but a small s in the other forms that show seconds.
    static const QHash<QString, QHash<QString, QString>> formats {
        { QStringLiteral("de"),
          { { QStringLiteral("yyyy'd' hh'h'mm'm'ss's'"), QStringLiteral("yyyy'T' hh'S'mm'M'ss'S'") },
            { QStringLiteral("yy'd' hh'h'mm'm'ss's'"), QStringLiteral("yy'T' hh'S'mm'M'ss's'") },
            { QStringLiteral("yy'd' hh'h'mm'm'"), QStringLiteral("yy'T' hh'S'mm'M'") },
            { QStringLiteral("zzz'd' hh'h'mm'm'ss's'"), QStringLiteral("zzz'T' hh'S'mm'M'ss's'") },
            { QStringLiteral("hh'h'mm'm'"), QStringLiteral("hh'S'mm'M'") } } },
    };
    return formats;
}

// What is wrong with one translation of one source; empty when nothing is. code is the file's
// language code (cn, de, ...).
QStringList Problems(const QString& source, const QString& translation, const QString& type,
                     const QString& code)
{
    // The wording of these problems is matched literally by the rows of checkerFindsFaults_data,
    // so a changed text has to be changed there too. Checks run on after a finding, which lets one
    // message report several faults.
    QStringList problems;
    if (type == QLatin1String("unfinished") || type == QLatin1String("vanished")
        || type == QLatin1String("obsolete"))
        problems << QStringLiteral("not finished (%1)").arg(type);
    if (translation.trimmed().isEmpty() && !source.trimmed().isEmpty()) {
        problems << QStringLiteral("empty translation");
        // Stops here because the remaining comparisons would merely repeat that the text is
        // missing. A blank source with a blank translation is not a fault and goes on to them.
        return problems;
    }
    if (PlaceMarkers(source) != PlaceMarkers(translation))
        problems << QStringLiteral("place markers differ");
    if (Accelerators(source) != Accelerators(translation))
        problems << QStringLiteral("accelerator lost or added");
    if (Leading(source) != Leading(translation))
        problems << QStringLiteral("leading blanks differ");
    if (Trailing(source) != Trailing(translation))
        problems << QStringLiteral("trailing blanks differ");
    // Trimming first lets a colon before a final blank count, as in "Not saved: ". The comparison
    // wants the ASCII colon, so the full-width "：" is reported.
    if (source.trimmed().endsWith(QLatin1Char(':')) != translation.trimmed().endsWith(QLatin1Char(':')))
        problems << QStringLiteral("trailing colon differs");
    // Line feeds and carriage returns are counted apart, so exchanging one kind for the other is
    // found even when the total is the same.
    if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n'))
        || source.count(QLatin1Char('\r')) != translation.count(QLatin1Char('\r')))
        problems << QStringLiteral("line breaks differ");
    if (TagNames(source) != TagNames(translation))
        problems << QStringLiteral("rich-text tags differ");
    if (TableMarkup(source) != TableMarkup(translation))
        problems << QStringLiteral("table markup differs");
    // An unknown code or source gives an empty string through the default values of both lookups,
    // and the general rule below then applies. For "de" and "hh'h'mm'm'" it gives "hh'S'mm'M'",
    // and the English form is then rejected.
    const QString own = OwnFormats().value(code).value(source);
    if (!own.isEmpty()) {
        if (translation != own)
            problems << QStringLiteral("must read %1").arg(own);
    } else if ((IsDateTimeFormat(source) || IsShortcut(source)) && translation != source) {
        problems << QStringLiteral("format or shortcut changed");
    }
    return problems;
}

// Texts the program keeps in one form in every language; a context limits the rule to texts of
// that context (the same words are translated elsewhere).
struct EnglishOnly
{
    // Sources are matched whole, so "Description: " with its blank does not cover "Description:"
    // without it.
    const char* context; // nullptr: any context
    const char* source;
};

const EnglishOnly kEnglishOnly[] = {
    // the logger tree's first column (its header is never shown)
    { "MainWindow", "Type" },
    // language names, each in its own language
    { nullptr, "中文" },
    { nullptr, "Dansk" },
    { nullptr, "Deutsch" },
    { nullptr, "English" },
    { nullptr, "Français" },
    { nullptr, "Nederlands" },
    { nullptr, "Italiano" },
    { nullptr, "Polski" },
    { nullptr, "Português" },
    { nullptr, "日本語" },
    { nullptr, "Español" },
    { nullptr, "Tiếng Việt" },
    // report literals the loggers' own files carry
    { nullptr, "Description: " },
    { "Cp1LcdRi", "File Created at:" },
    { "Cp1Ri", "File Created at:" },
    { nullptr, "F0\t|\t" },
    { nullptr, "PemtoManager:" },
    // debug page
    { nullptr, "loggerInternalStruct:%1" },
};

// Ties a file's suffix to the language attribute expected inside it; the two can differ, as with
// "dk" and "da". The tests loop over this table, and a toolkit catalogue whose suffix is absent
// from it is refused.
struct Language
{
    const char* code;
    const char* attribute;
};

const Language kLanguages[] = {
    { "cn", "zh_CN" }, { "dk", "da" }, { "de", "de" }, { "fr", "fr" }, { "nl", "nl" }, { "it", "it" },
    { "pl", "pl" },    { "pt", "pt" }, { "jp", "ja" }, { "es", "es" }, { "vn", "vi" },
};

QString TsPath(const char* code)
{
    // PEMTO_LANG_DIR has to be defined for the build as a string literal, since QStringLiteral
    // accepts nothing else.
    return QDir(QStringLiteral(PEMTO_LANG_DIR)).filePath(QStringLiteral("PemtoManager_%1.ts").arg(QLatin1String(code)));
}

// Cuts both texts to 60 characters so that long rich-text messages leave the failure list
// readable.
QString Describe(const Message& m)
{
    return QStringLiteral("[%1] \"%2\" -> \"%3\"").arg(m.context, m.source.left(60), m.translation.left(60));
}

} // namespace

// Qt Test calls the slot ending in _data first and then runs its partner once per row. The
// checker's own rows guard the file tests: if Problems stopped finding a fault, those would pass
// unnoticed.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // The checker itself: each row is a fault it must find, or a faithful translation.
    void checkerFindsFaults_data()
    {
        // The values of a row are streamed in the order in which the columns are added, so a new
        // column needs a value at the same place in each row.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("problem"); // empty: none expected

        QTest::newRow("faithful") << "&Open %1:" << "&Öffnen %1:" << "" << "de" << "";
        QTest::newRow("unfinished") << "Open" << "Öffnen" << "unfinished" << "de" << "not finished (unfinished)";
        QTest::newRow("empty") << "Open" << "" << "" << "de" << "empty translation";
        QTest::newRow("marker lost") << "Saved %1 of %2" << "%1 gespeichert" << "" << "de" << "place markers differ";
        QTest::newRow("marker added") << "Saved" << "%1 gespeichert" << "" << "de" << "place markers differ";
        QTest::newRow("markers reordered") << "%1 of %2" << "%2 的 %1" << "" << "cn" << "";
        QTest::newRow("accelerator lost") << "&File" << "Datei" << "" << "de" << "accelerator lost or added";
        QTest::newRow("literal ampersand kept") << "PDF X && Y ranges" << "PDF X && Y Bereiche" << "" << "de" << "";
        QTest::newRow("entity is no accelerator") << "<p>Ontario &amp; Quebec</p>" << "<p>Ontario &amp; Québec</p>"
                                                  << "" << "fr" << "";
        QTest::newRow("leading blank lost") << " (file)" << "(Datei)" << "" << "de" << "leading blanks differ";
        QTest::newRow("trailing blank lost") << "Not saved: " << "Nicht gespeichert:" << "" << "de"
                                             << "trailing blanks differ";
        QTest::newRow("colon lost") << "Password:" << "密码" << "" << "cn" << "trailing colon differs";
        QTest::newRow("wide colon") << "Password:" << "密码：" << "" << "cn" << "trailing colon differs";
        QTest::newRow("line break lost") << "Backup done.\n" << "Sicherung fertig." << "" << "de"
                                         << "trailing blanks differ";
        QTest::newRow("inner line break lost") << "A.\nB" << "A. B" << "" << "de" << "line breaks differ";
        QTest::newRow("text after a carriage return lost") << "A.\rB" << "A." << "" << "de" << "line breaks differ";
        QTest::newRow("tag dropped") << "<b>Hi</b> there" << "Hallo da" << "" << "de" << "rich-text tags differ";
        QTest::newRow("table colour dropped") << "[RGB1.0,0.0,0.0]Highest:" << "Höchster:" << "" << "de"
                                              << "table markup differs";
        QTest::newRow("table colour kept") << "[RGB1.0,0.0,0.0]Highest:" << "[RGB1.0,0.0,0.0]最高:" << "" << "cn" << "";
        QTest::newRow("date format translated") << "dd/MM/yyyy hh:mm" << "TT/MM/JJJJ hh:mm" << "" << "de"
                                                << "format or shortcut changed";
        QTest::newRow("shortcut translated") << "Ctrl+S" << "Strg+S" << "" << "de" << "format or shortcut changed";
        QTest::newRow("German duration letters") << "yyyy'd' hh'h'mm'm'ss's'" << "yyyy'T' hh'S'mm'M'ss'S'" << ""
                                                 << "de" << "";
        QTest::newRow("German duration left English") << "zzz'd' hh'h'mm'm'ss's'" << "zzz'd' hh'h'mm'm'ss's'"
                                                      << "" << "de" << "must read zzz'T' hh'S'mm'M'ss's'";
        QTest::newRow("French duration kept") << "yyyy'd' hh'h'mm'm'ss's'" << "yyyy'd' hh'h'mm'm'ss's'" << ""
                                              << "fr" << "";
    }

    void checkerFindsFaults()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, type);
        QFETCH(QString, code);
        QFETCH(QString, problem);
        const QStringList found = Problems(source, translation, type, code);
        // With no expected problem the list must be empty; otherwise the expected text need only
        // be among the findings. The row "line break lost" depends on that, as it also yields
        // "line breaks differ".
        if (problem.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
        else
            QVERIFY2(found.contains(problem), qPrintable(found.join(QStringLiteral("; "))));
    }

    void everyLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("attribute");
        // The code doubles as the row's name, which puts the failing language in the report.
        // noEnglishOnlyText_data reuses these rows.
        for (const Language& l : kLanguages)
            QTest::newRow(l.code) << QString::fromLatin1(l.code) << QString::fromLatin1(l.attribute);
    }

    // Every message translated, finished and faithful to its source.
    void everyLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, attribute);
        const TsFile ts = ReadTs(TsPath(qPrintable(code)));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.language, attribute);
        // Guards the loop below, which would succeed on an almost empty file for want of messages
        // to check.
        QVERIFY(ts.messages.size() > 500);
        QStringList failures;
        for (const Message& m : ts.messages) {
            for (const QString& p : Problems(m.source, m.translation, m.type, code))
                failures << Describe(m) + QStringLiteral(": ") + p;
        }
        // Faults are gathered over the whole file and reported together, with the full count but
        // no more than 25 of them written out.
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QStringLiteral("%1 problems, first:\n").arg(failures.size())
                            + failures.mid(0, 25).join(QLatin1Char('\n'))));
    }

    // All languages list the same messages, so a refresh reached every file.
    void sameMessagesInEveryLanguage()
    {
        QSet<QString> reference;
        for (const Language& l : kLanguages) {
            const TsFile ts = ReadTs(TsPath(l.code));
            QSet<QString> keys;
            for (const Message& m : ts.messages)
                keys.insert(m.context + QLatin1Char('\x1f') + m.source + QLatin1Char('\x1f') + m.comment);
            // The table's first language supplies the reference and the later ones are compared
            // with it. Sets ignore order and repetition, so files may list their messages
            // differently.
            if (reference.isEmpty()) {
                reference = keys;
                continue;
            }
            QVERIFY2(keys == reference, l.code);
        }
    }

    void toolkitCatalogues_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("attribute");
        const QDir folder(QStringLiteral(PEMTO_LANG_DIR "/toolkit"));
        const QStringList files = folder.entryList({ QStringLiteral("toolkit_*.ts") }, QDir::Files, QDir::Name);
        // A missing folder gives an empty list rather than an error, so one known file is asked
        // for by name.
        QVERIFY(files.contains(QStringLiteral("toolkit_vn.ts")));
        for (const QString& file : files) {
            // Cuts off the eight characters of "toolkit_" and the three of ".ts": "toolkit_vn.ts"
            // has 13 characters, 13 - 11 leaves 2, and the code is "vn".
            const QString code = file.mid(8, file.size() - 11);
            const auto language = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                               [&](const Language& l) { return code == QLatin1String(l.code); });
            // Has to come before the row is added, since the end iterator must not be dereferenced
            // for the attribute.
            QVERIFY2(language != std::end(kLanguages), qPrintable(file));
            QTest::newRow(qPrintable(file)) << folder.filePath(file) << code << QString::fromLatin1(language->attribute);
        }
    }

    // The program's catalogues of the toolkit's own texts: every message translated, finished
    // and faithful, each of a context of the toolkit (the program's texts live in its own files).
    void toolkitCatalogues()
    {
        QFETCH(QString, path);
        QFETCH(QString, code);
        QFETCH(QString, attribute);
        const TsFile ts = ReadTs(path);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.language, attribute);
        // Unlike the program's own files, a catalogue may be small; it just has to contain
        // something.
        QVERIFY(!ts.messages.isEmpty());
        QStringList failures;
        for (const Message& m : ts.messages) {
            if (!m.context.startsWith(QLatin1Char('Q')))
                failures << Describe(m) + QStringLiteral(": not a context of the toolkit");
            for (const QString& p : Problems(m.source, m.translation, m.type, code))
                failures << Describe(m) + QStringLiteral(": ") + p;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void noEnglishOnlyText_data() { everyLanguage_data(); }

    // Fails on the mere presence of such a source in a file, even when its translation repeats it
    // unchanged: these texts should not be offered for translation at all.
    void noEnglishOnlyText()
    {
        QFETCH(QString, code);
        const TsFile ts = ReadTs(TsPath(qPrintable(code)));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QStringList found;
        for (const Message& m : ts.messages) {
            for (const EnglishOnly& e : kEnglishOnly) {
                // The table's sources hold non-ASCII names and are decoded as UTF-8. A null
                // context is tested first, so it is never turned into a string.
                if (m.source == QString::fromUtf8(e.source)
                    && (!e.context || m.context == QLatin1String(e.context)))
                    found << Describe(m);
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

// Runs with a core application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
