// The main window form's Template, User / Admin, Production, Calibration and Debug pages,
// checked object by object against their layout table, plus the form-wide counts and the
// keyboard focus chain.
#include "../mainwindow/ui_mainwindow.h"
#include "loggers/loggerinternalstruct.h"
#include "mainwindow/mainwindow.h"
#include "tests/fixtures/testenv.h"

#include <QtTest>
#include <QtWidgets>

#include "focuschain_table.inc"
#include "formpages_slots.inc"
#include "formpages_table.inc"

namespace {

// Counts the text look-ups that the form makes in its translation context.
class CountingTranslator : public QTranslator
{
public:
    // Only the pointer is kept, so the context string must live as long as the translator; the
    // string literal passed in initTestCase() does.
    explicit CountingTranslator(const char* context) : m_context(context) {}
    // A QTranslator with no file loaded calls itself empty. This one has no file either but does
    // its work in translate(), so it has to report content.
    bool isEmpty() const override { return false; }
    // Notes each look-up in the wanted context and returns a null string. Qt takes that as "no
    // translation" and falls back to the source text, so the form is built with the texts it would
    // have anyway.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // The contexts are compared by content, not by address. Look-ups that Qt's own widgets
        // make in other contexts are left out of the count.
        if (qstrcmp(context, m_context) == 0) {
            ++m_count;
            m_sources.append(QString::fromUtf8(source));
        }
        return QString();
    }
    // These are mutable because translate() is const in the base class and still has to record
    // what it was asked.
    mutable int m_count = 0;
    mutable QStringList m_sources;

private:
    const char* m_context;
};

// Splits "a b=c d="e f"" into tokens, keeping quoted values whole (quotes removed).
QStringList Tokens(const QString& line)
{
    // A quote only switches the mode and is dropped, so spaces inside quotes stay in the token:
    // text="Get all" x=1 gives the two tokens text=Get all and x=1. Runs of spaces outside quotes
    // yield no empty tokens.
    QStringList out;
    QString cur;
    bool quoted = false;
    for (QChar ch : line) {
        if (ch == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (ch == QLatin1Char(' ') && !quoted) {
            if (!cur.isEmpty())
                out << cur;
            cur.clear();
            continue;
        }
        cur += ch;
    }
    // The last token has no space after it to flush it. A line that ends in "" gets its last token
    // even when that token is empty.
    if (!cur.isEmpty() || line.endsWith(QLatin1String("\"\"")))
        out << cur;
    return out;
}

QString PolicyName(QSizePolicy::Policy p)
{
    // valueToKey() gives a null pointer for a value outside the enum, which becomes an empty
    // string here and so matches no policy name in the table.
    return QString::fromLatin1(QMetaEnum::fromType<QSizePolicy::Policy>().valueToKey(p));
}

// Formats a property value the way the table writes it.
QString Format(const QMetaProperty& mp, const QVariant& v, const QString& expected)
{
    // Enums are handled before the type switch so that the table can hold key names instead of
    // numbers. Flags may combine several keys, which valueToKeys() joins with "|".
    if (mp.isEnumType()) {
        const QMetaEnum me = mp.enumerator();
        // Wrapping the second branch in QByteArray gives both branches of the conditional the same
        // type.
        return QString::fromLatin1(me.isFlag() ? me.valueToKeys(v.toInt()) : QByteArray(me.valueToKey(v.toInt())));
    }
    switch (v.metaType().id()) {
    case QMetaType::QSize:
        return QStringLiteral("%1x%2").arg(v.toSize().width()).arg(v.toSize().height());
    case QMetaType::QSizePolicy: {
        const QSizePolicy sp = v.value<QSizePolicy>();
        QString s = PolicyName(sp.horizontalPolicy()) + QLatin1Char('/') + PolicyName(sp.verticalPolicy());
        // Stretch is written only when one of the two factors is set: a plain policy reads
        // Fixed/Fixed, one with horizontal stretch 1 reads Expanding/Fixed/1/0.
        if (sp.horizontalStretch() || sp.verticalStretch())
            s += QStringLiteral("/%1/%2").arg(sp.horizontalStretch()).arg(sp.verticalStretch());
        return s;
    }
    case QMetaType::QFont: {
        // "family/points/bold|normal"; an empty part of the expectation is not checked.
        const QFont f = v.value<QFont>();
        const QStringList want = expected.split(QLatin1Char('/'));
        QStringList got { f.family(), QString::number(f.pointSize()), f.bold() ? QStringLiteral("bold") : QStringLiteral("normal") };
        // Parts left blank in the table are blanked in the result too, so "/12/bold" checks size
        // and weight but no family. The table value needs both slashes: the result is always
        // joined from three parts, so a shorter value cannot match.
        for (int i = 0; i < got.size() && i < want.size(); ++i)
            if (want[i].isEmpty())
                got[i].clear();
        return got.join(QLatin1Char('/'));
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        // This uses the default six significant digits without trailing zeros, so 99.99 stays
        // 99.99 and 100.0 is written as 100.
        return QString::number(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QKeySequence:
        // PortableText keeps the key names the same on every platform and in every language; the
        // native format would not.
        return v.value<QKeySequence>().toString(QKeySequence::PortableText);
    default:
        return v.toString();
    }
}

// QImage's comparison also requires equal pixel formats. Bringing both pictures to one format
// leaves only the pixels to decide.
QImage Normalized(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Tests two subjects. m_root with m_ui is the bare form, built once in initTestCase() and shared
// by the tests that read it, so a test that changes a field there affects the later ones. The
// tests about the main window's own behaviour build a fresh MainWindow each. Qt Test runs the
// slots in the order they are declared.
class TestFormPages : public QObject
{
    Q_OBJECT

private:
    // A plain QMainWindow that carries the generated form without any of MainWindow's code, so its
    // pages are as the designer file leaves them.
    QMainWindow* m_root = nullptr;
    // Holds pointers into the tree below m_root; they are valid from initTestCase() until
    // cleanupTestCase() deletes it.
    Ui_MainWindow m_ui;
    // Both look-up results are filled once while the form is built, and texts() reads them later.
    int m_lookups = 0;
    QStringList m_lookupSources;

    // Gives null when no object has the name or when the object is not a T. CheckPlace() relies on
    // the second case to tell tab widgets from layouts.
    template <typename T = QObject>
    T* Find(const QString& name) const
    {
        // findChild() searches only below the object it is called on, so the window itself has to
        // be compared separately.
        if (m_root->objectName() == name)
            return qobject_cast<T*>(m_root);
        return m_root->findChild<T*>(name);
    }

    // The objects the form names: widgets, layouts, actions and menus, without unnamed ones
    // and without the toolkit's own inner objects ("qt_" and "_" names, the scroll buttons of
    // tab bars).
    static QList<QObject*> NamedObjects(QObject* top)
    {
        // The result starts with the top object itself, which counts() then skips. Spacers cannot
        // appear in it because a QSpacerItem is not a QObject; SpacerCount() finds those through
        // their layouts.
        QList<QObject*> out;
        if (!top->objectName().isEmpty())
            out << top;
        for (QObject* o : top->findChildren<QObject*>()) {
            const QString n = o->objectName();
            if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || n.startsWith(QLatin1Char('_'))
                || qobject_cast<QTabBar*>(o->parent()))
                continue;
            out << o;
        }
        return out;
    }

    // Counts the direct items only. Nested layouts have names of their own and turn up separately
    // in NamedObjects(), so going down into them here would count their spacers twice.
    static int SpacerCount(QLayout* layout)
    {
        int n = 0;
        for (int i = 0; i < layout->count(); ++i)
            if (layout->itemAt(i)->spacerItem())
                ++n;
        return n;
    }

    // Reads three forms of place: "widget" for that widget's own layout, "host#i" for index i in a
    // tab widget or layout, and "grid@row,col[,rowspan,colspan]" for a grid cell. A failed check
    // returns from this helper only; the test is marked as failed, but the caller carries on with
    // its next step.
    void CheckPlace(QObject* obj, const QString& place)
    {
        const QString name = obj->objectName();
        const int at = place.indexOf(QLatin1Char('@'));
        const int hash = place.indexOf(QLatin1Char('#'));
        if (at < 0 && hash < 0) {
            // The own layout of a widget: margins 11 on every side.
            auto* owner = Find<QWidget>(place);
            QVERIFY2(owner, qPrintable(place));
            QCOMPARE(owner->layout(), obj);
            // The cast is valid because the comparison before it has shown that obj is the owner's
            // layout.
            QCOMPARE(static_cast<QLayout*>(obj)->contentsMargins(), QMargins(11, 11, 11, 11));
            return;
        }
        const QString host = place.left(at >= 0 ? at : hash);
        // Tab widgets are tried before layouts. Their pages are found by tab index, so "tabs#2"
        // means the third tab.
        if (auto* tabs = Find<QTabWidget>(host)) {
            auto* page = qobject_cast<QWidget*>(obj);
            QVERIFY(page);
            QCOMPARE(tabs->indexOf(page), place.mid(hash + 1).toInt());
            return;
        }
        auto* layout = Find<QLayout>(host);
        QVERIFY2(layout, qPrintable(host));
        int index = -1;
        if (auto* w = qobject_cast<QWidget*>(obj)) {
            index = layout->indexOf(w);
            // Created with the widget that carries the layout as parent.
            QCOMPARE(w->parentWidget(), layout->parentWidget());
        } else {
            // Whatever is neither a widget nor a layout fails here. A nested layout has no margins
            // of its own, in contrast to the 11 on each side of a widget's top layout.
            auto* nested = qobject_cast<QLayout*>(obj);
            QVERIFY(nested);
            // A QLayout is both a QObject and a QLayoutItem; as an item it can be looked up in its
            // parent layout.
            index = layout->indexOf(static_cast<QLayoutItem*>(nested));
            QCOMPARE(nested->contentsMargins(), QMargins(0, 0, 0, 0));
        }
        // indexOf() gives -1 for an item that sits elsewhere. It must be caught before the index
        // is used to ask the grid for a position.
        QVERIFY2(index >= 0, qPrintable(name + QLatin1String(" not in ") + host));
        // With "#" the order in the layout is the whole check; row and column are compared only
        // for the "@" form.
        if (hash >= 0) {
            QCOMPARE(index, place.mid(hash + 1).toInt());
            return;
        }
        auto* grid = qobject_cast<QGridLayout*>(layout);
        QVERIFY(grid);
        int r, c, rs, cs;
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        // Missing spans count as 1, so "grid@3,0" is compared as 3,0,1,1 and "grid@3,0,1,2" as
        // written.
        const QStringList want = place.mid(at + 1).split(QLatin1Char(','));
        QCOMPARE(QStringLiteral("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs),
                 QStringLiteral("%1,%2,%3,%4").arg(want[0], want[1], want.value(2, QStringLiteral("1")),
                                                    want.value(3, QStringLiteral("1"))));
    }

    // A spacer has no object name, so it is found by the cell it occupies and then compared by
    // span, size hint and policy.
    void CheckSpacer(const QString& place, const QString& size, const QString& policy)
    {
        const int at = place.indexOf(QLatin1Char('@'));
        auto* grid = Find<QGridLayout>(place.left(at));
        QVERIFY2(grid, qPrintable(place));
        const QStringList cell = place.mid(at + 1).split(QLatin1Char(','));
        // An empty cell gives a null item, which the next check tests before it asks for the
        // spacer.
        QLayoutItem* item = grid->itemAtPosition(cell[0].toInt(), cell[1].toInt());
        QVERIFY2(item && item->spacerItem(), qPrintable(place));
        const int index = grid->indexOf(item);
        int r, c, rs, cs;
        // getItemPosition() always fills four values; the cell was the search key, so just the two
        // spans are compared here.
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        QCOMPARE(rs, cell.value(2, QStringLiteral("1")).toInt());
        QCOMPARE(cs, cell.value(3, QStringLiteral("1")).toInt());
        QSpacerItem* sp = item->spacerItem();
        // The size is written as width x height, as in Format(), for example 20x13.
        QCOMPARE(QStringLiteral("%1x%2").arg(sp->sizeHint().width()).arg(sp->sizeHint().height()), size);
        QCOMPARE(PolicyName(sp->sizePolicy().horizontalPolicy()) + QLatin1Char('/')
                     + PolicyName(sp->sizePolicy().verticalPolicy()),
                 policy);
    }

    // The keys "tab" and "icon" are handled apart: a tab's title belongs to the tab widget and not
    // to the page, and an icon has no text form to compare. Other keys are read as Qt properties
    // of the object.
    void CheckProperty(QObject* obj, const QString& key, const QString& value)
    {
        if (key == QLatin1String("tab")) {
            auto* page = qobject_cast<QWidget*>(obj);
            QTabWidget* tabs = nullptr;
            // A page's direct parent is the stacked widget inside the tab widget, so the search
            // has to climb. It stops at the nearest tab widget, which matters for tabs nested in
            // tabs.
            for (QWidget* p = page->parentWidget(); p && !tabs; p = p->parentWidget())
                tabs = qobject_cast<QTabWidget*>(p);
            QVERIFY(tabs);
            QCOMPARE(tabs->tabText(tabs->indexOf(page)), value);
            return;
        }
        if (key == QLatin1String("icon")) {
            auto* b = qobject_cast<QAbstractButton*>(obj);
            const QImage want(QStringLiteral(":/Pictures/") + value);
            // Loading from a wrong resource name gives a null image. Stopping here reports the
            // missing picture by name instead of a failed comparison.
            QVERIFY2(!want.isNull(), qPrintable(value));
            QVERIFY(!b->icon().isNull());
            // The icon is asked for at the picture's own size so that it is not scaled down. The
            // expected picture also goes through QPixmap, so both sides undergo the same
            // conversion.
            QCOMPARE(Normalized(b->icon().pixmap(want.size()).toImage()),
                     Normalized(QPixmap::fromImage(want).toImage()));
            return;
        }
        // Looking up the index first makes a misspelled key in the table fail with object and key
        // in the message.
        const int pi = obj->metaObject()->indexOfProperty(key.toLatin1().constData());
        QVERIFY2(pi >= 0, qPrintable(obj->objectName() + QLatin1Char('.') + key));
        const QMetaProperty mp = obj->metaObject()->property(pi);
        // The expected value is passed to Format() as well because fonts need it to know which
        // parts to leave out.
        QCOMPARE(Format(mp, mp.read(obj), value), value);
    }

private slots:
    // Runs once before the other tests. The translator has to be installed before setupUi(), since
    // that call sets the texts and makes the look-ups.
    void initTestCase()
    {
        CountingTranslator counter("MainWindow");
        QCoreApplication::installTranslator(&counter);
        m_root = new QMainWindow;
        m_ui.setupUi(m_root);
        // Removing the counter here limits the count to this one build; each MainWindow that later
        // tests create would look up texts too.
        QCoreApplication::removeTranslator(&counter);
        // The results are copied out because the counter ends with this function.
        m_lookups = counter.m_count;
        m_lookupSources = counter.m_sources;
    }

    void cleanupTestCase() { delete m_root; }

    // Makes one test row for each non-empty line of the table, so that a failure names the object
    // and the remaining rows still run.
    void pageTable_data()
    {
        QTest::addColumn<QString>("line");
        int spacer = 0;
        for (const QString& raw : QString::fromUtf8(kPageTable).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            if (line.isEmpty())
                continue;
            const QString name = line.section(QLatin1Char(' '), 0, 0);
            // Spacers share the word "spacer" as their name. A running number and the place tell
            // their rows apart, as in "spacer 3 grid@2,0".
            const QString tag = name == QLatin1String("spacer")
                ? QStringLiteral("spacer %1 %2").arg(++spacer).arg(line.section(QLatin1Char(' '), 2, 2))
                : name;
            QTest::newRow(qPrintable(tag)) << line;
        }
    }

    void pageTable()
    {
        QFETCH(QString, line);
        const QStringList tok = Tokens(line);
        // A line is name, class and place, followed by any number of key=value tokens. The three
        // fixed ones must be there before they are indexed.
        QVERIFY(tok.size() >= 3);
        if (tok[0] == QLatin1String("spacer")) {
            // Both values start out empty, so a spacer line that lacks size= or policy= fails in
            // CheckSpacer() instead of skipping the comparison.
            QString size, policy;
            for (const QString& t : tok.mid(3)) {
                if (t.startsWith(QLatin1String("size=")))
                    size = t.mid(5);
                else if (t.startsWith(QLatin1String("policy=")))
                    policy = t.mid(7);
            }
            CheckSpacer(tok[2], size, policy);
            return;
        }
        QObject* obj = Find(tok[0]);
        QVERIFY2(obj, qPrintable(tok[0]));
        // The exact class name is compared, so a subclass does not pass, although it would pass a
        // qobject_cast.
        QCOMPARE(QString::fromLatin1(obj->metaObject()->className()), tok[1]);
        CheckPlace(obj, tok[2]);
        if (auto* layout = qobject_cast<QLayout*>(obj)) {
            // A grid keeps two separate spacings, and its spacing() gives -1 when they differ, so
            // each is compared on its own.
            if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
                QCOMPARE(grid->horizontalSpacing(), 6);
                QCOMPARE(grid->verticalSpacing(), 6);
            } else {
                QCOMPARE(layout->spacing(), 6);
            }
        }
        for (const QString& t : tok.mid(3)) {
            // The split is at the first "=", so a value may contain more of them. An index of 0
            // would mean an empty key and is refused.
            const int eq = t.indexOf(QLatin1Char('='));
            QVERIFY2(eq > 0, qPrintable(t));
            CheckProperty(obj, t.left(eq), t.mid(eq + 1));
        }
    }

    // Five bands of six: button N over caption N over a spacer, N = 6k + c + 1.
    void templateGrid()
    {
        auto* grid = Find<QGridLayout>(QStringLiteral("gridLayout_29"));
        QVERIFY(grid);
        // Five bands of three rows give 15 rows, and 30 buttons, 30 captions and 30 spacers give
        // the 90 items. An added or lost item shows up here before the cells are visited.
        QCOMPARE(grid->rowCount(), 15);
        QCOMPARE(grid->columnCount(), 6);
        QCOMPARE(grid->count(), 90);
        for (int k = 0; k < 5; ++k) {
            for (int c = 0; c < 6; ++c) {
                // For k = 2 and c = 3 this is 16: button 16 is in row 6, its caption in row 7 and
                // the spacer in row 8, all in column 3.
                const int n = 6 * k + c + 1;
                auto* b = qobject_cast<QPushButton*>(grid->itemAtPosition(3 * k, c)->widget());
                QVERIFY(b);
                QCOMPARE(b->objectName(), QStringLiteral("m_pushButtonTemplate_%1").arg(n));
                QCOMPARE(b->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
                QCOMPARE(b->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
                QCOMPARE(b->minimumSize(), QSize(100, 100));
                QCOMPARE(b->maximumSize(), QSize(100, 100));
                QCOMPARE(b->iconSize(), QSize(128, 128));
                QVERIFY(b->isCheckable());
                QVERIFY(!b->isChecked());
                QVERIFY(b->text().isEmpty());
                QVERIFY(b->icon().isNull());
                QVERIFY(b->toolTip().isEmpty());
                QCOMPARE(b->parentWidget(), m_ui.m_tabTemplate);

                auto* l = qobject_cast<QLabel*>(grid->itemAtPosition(3 * k + 1, c)->widget());
                QVERIFY(l);
                QCOMPARE(l->objectName(), QStringLiteral("m_labelTemplateButton_%1").arg(n));
                // Only the width is limited; QWIDGETSIZE_MAX is Qt's value for no limit, so the
                // caption may grow in height.
                QCOMPARE(l->maximumSize(), QSize(100, QWIDGETSIZE_MAX));
                QCOMPARE(l->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
                QCOMPARE(l->text(), QStringLiteral("..."));

                QSpacerItem* sp = grid->itemAtPosition(3 * k + 2, c)->spacerItem();
                QVERIFY(sp);
                QCOMPARE(sp->sizeHint(), QSize(20, 13));
                QCOMPARE(sp->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
                QCOMPARE(sp->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
            }
        }
    }

    // Part of the window's whole form: every named object by class, and the spacers.
    void counts()
    {
        QHash<QString, int> byClass;
        int named = 0;
        for (QObject* o : NamedObjects(m_root)) {
            // NamedObjects() lists the window itself first, but the totals below are for what is
            // inside it.
            if (o == m_root)
                continue;
            ++byClass[QString::fromLatin1(o->metaObject()->className())];
            ++named;
        }
        // These numbers add up to the 681 checked below. Adding or removing a named object in the
        // form means changing its class here and the total as well.
        const QHash<QString, int> expected {
            { QStringLiteral("QLabel"), 140 }, { QStringLiteral("QPushButton"), 111 },
            { QStringLiteral("QCheckBox"), 68 }, { QStringLiteral("QGridLayout"), 67 },
            { QStringLiteral("QAction"), 62 }, { QStringLiteral("QLineEdit"), 53 },
            { QStringLiteral("QDateTimeEdit"), 33 }, { QStringLiteral("QWidget"), 19 },
            { QStringLiteral("QHBoxLayout"), 19 }, { QStringLiteral("QDoubleSpinBox"), 17 },
            { QStringLiteral("QGroupBox"), 15 }, { QStringLiteral("QSlider"), 12 },
            { QStringLiteral("QSpinBox"), 11 }, { QStringLiteral("QRadioButton"), 9 },
            { QStringLiteral("QDateEdit"), 8 }, { QStringLiteral("QTableWidget"), 7 },
            { QStringLiteral("QComboBox"), 5 }, { QStringLiteral("QMenu"), 5 },
            { QStringLiteral("QListWidget"), 4 }, { QStringLiteral("QTabWidget"), 3 },
            { QStringLiteral("QCustomPlot"), 3 }, { QStringLiteral("QPlainTextEdit"), 2 },
            { QStringLiteral("QWebEngineView"), 1 }, { QStringLiteral("QFrame"), 1 },
            { QStringLiteral("QProgressBar"), 1 }, { QStringLiteral("QMenuBar"), 1 },
            { QStringLiteral("QToolBar"), 1 }, { QStringLiteral("QStatusBar"), 1 },
            { QStringLiteral("QDockWidget"), 1 }, { QStringLiteral("QTreeWidget"), 1 },
        };
        // Differences are collected so that one run reports all of them. The first loop finds
        // wrong and missing classes, the second finds classes that are not in the table at all.
        QStringList diff;
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (byClass.value(it.key()) != it.value())
                diff << QStringLiteral("%1: %2 (want %3)").arg(it.key()).arg(byClass.value(it.key())).arg(it.value());
        for (auto it = byClass.begin(); it != byClass.end(); ++it)
            if (!expected.contains(it.key()))
                diff << QStringLiteral("%1: %2 (want 0)").arg(it.key()).arg(it.value());
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String(", "))));
        QCOMPARE(named, 681);
        int spacers = 0;
        // Each named layout adds its own direct spacers, so every one of them is counted once.
        for (QObject* o : NamedObjects(m_root))
            if (auto* layout = qobject_cast<QLayout*>(o))
                spacers += SpacerCount(layout);
        QCOMPARE(spacers, 55);
    }

    // The text pass: 504 texts, of which 448 are looked up in the context "MainWindow" and 56
    // are set empty without a look-up.
    void texts()
    {
        // The count was taken while initTestCase() built the form; nothing in this test triggers
        // the look-ups again.
        QCOMPARE(m_lookups, 448);
        QCOMPARE(m_lookupSources.count(QStringLiteral("Enter")), 3);
        QVERIFY(m_lookupSources.contains(QStringLiteral("Re-enter passworrd:")));
        // A style sheet is not text for the user and must not reach the translator.
        QVERIFY(!m_lookupSources.contains(QStringLiteral("color: rgb(200, 0, 0);")));

        QFile file(QFINDTESTDATA("../mainwindow/mainwindow.ui"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // Works as a stack: the last entry is the innermost open element, to which the next text
        // belongs. Widgets are stored by class, actions and columns by their tag.
        QStringList owners;   // class of each open widget/action/column element
        QString property;
        QHash<QString, int> kinds;
        int total = 0;
        int empty = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const QStringView tag = xml.name();
                if (tag == QLatin1String("widget"))
                    owners << xml.attributes().value(QLatin1String("class")).toString();
                else if (tag == QLatin1String("action") || tag == QLatin1String("column"))
                    owners << tag.toString();
                else if (tag == QLatin1String("property") || tag == QLatin1String("attribute"))
                    property = xml.attributes().value(QLatin1String("name")).toString();
                else if (tag == QLatin1String("string") && !property.isEmpty() && !owners.isEmpty()
                         && xml.attributes().value(QLatin1String("notr")) != QLatin1String("true")) {
                    // Strings marked notr="true" do not get this far, so the total holds only
                    // translatable texts.
                    const QString owner = owners.last();
                    // readElementText() also consumes the closing tag, so the loop sees no end
                    // element for this string.
                    const QString value = xml.readElementText();
                    ++total;
                    if (value.isEmpty())
                        ++empty;
                    // The kind is class and property, such as QLabel.text, unless a group below
                    // takes it. The first match wins: a push button's tool tip counts as
                    // widget.toolTip, not under the buttons.
                    QString kind = owner + QLatin1Char('.') + property;
                    if (property == QLatin1String("toolTip") && owner != QLatin1String("action"))
                        kind = QStringLiteral("widget.toolTip");
                    else if (owner == QLatin1String("QPushButton") || owner == QLatin1String("QCheckBox")
                        || owner == QLatin1String("QRadioButton"))
                        kind = QLatin1String("button.") + property;
                    else if (owner == QLatin1String("QDateEdit") || owner == QLatin1String("QDateTimeEdit"))
                        kind = QLatin1String("date.") + property;
                    else if (property == QLatin1String("title") && !QStringList { QStringLiteral("QGroupBox"), QStringLiteral("QMenu") }.contains(owner))
                        kind = QStringLiteral("tab.title");
                    // Clearing the property after one text means that a further string inside the
                    // same property is not counted.
                    ++kinds[kind];
                    property.clear();
                }
            } else if (xml.isEndElement()) {
                const QStringView tag = xml.name();
                // Pops for exactly the tags that pushed an entry above, which keeps the stack
                // level with the nesting in the file.
                if (tag == QLatin1String("widget") || tag == QLatin1String("action") || tag == QLatin1String("column"))
                    owners.removeLast();
                else if (tag == QLatin1String("property") || tag == QLatin1String("attribute"))
                    property.clear();
            }
        }
        // The loop also ends at malformed XML. Without this check a broken file would show up as a
        // puzzling wrong count.
        QVERIFY(!xml.hasError());
        QCOMPARE(total, 504);
        QCOMPARE(empty, 56);
        // Ties the file to the built form: 504 - 56 = 448, so each non-empty text led to one
        // look-up.
        QCOMPARE(total - empty, m_lookups);
        // The kinds listed from here on add up to 504, so a text of a new kind cannot go unnoticed
        // even though there is no check for unknown kinds.
        QCOMPARE(kinds.value(QStringLiteral("button.text")), 188);
        QCOMPARE(kinds.value(QStringLiteral("QLabel.text")), 140);
        QCOMPARE(kinds.value(QStringLiteral("action.text")), 62);
        QCOMPARE(kinds.value(QStringLiteral("date.displayFormat")), 41);
        QCOMPARE(kinds.value(QStringLiteral("tab.title")), 17);
        QCOMPARE(kinds.value(QStringLiteral("QGroupBox.title")), 15);
        QCOMPARE(kinds.value(QStringLiteral("widget.toolTip")), 12);
        QCOMPARE(kinds.value(QStringLiteral("action.toolTip")), 10);
        QCOMPARE(kinds.value(QStringLiteral("QMenu.title")), 5);
        QCOMPARE(kinds.value(QStringLiteral("action.shortcut")), 4);
        QCOMPARE(kinds.value(QStringLiteral("QLineEdit.text")), 3);
        QCOMPARE(kinds.value(QStringLiteral("button.shortcut")), 3);
        QCOMPARE(kinds.value(QStringLiteral("QMainWindow.windowTitle")) + kinds.value(QStringLiteral("QDockWidget.windowTitle")), 2);
        QCOMPARE(kinds.value(QStringLiteral("column.text")), 2);
    }

    // One chain of 341 widgets: in the designer file, and in the built window.
    void focusChain()
    {
        // Starts as 341 empty strings; an empty entry marks a position that the table has not
        // filled yet.
        QStringList expected(341);
        int pos = 0;
        for (const QString& line : QString::fromLatin1(kFocusChain).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A line that does not begin with a space opens with its position range, of which the
            // part before "-" is used: "11-20 a b" puts a at 11 and b at 12. An indented line
            // carries on from the current position.
            if (!line.startsWith(QLatin1Char(' '))) {
                pos = words.takeFirst().section(QLatin1Char('-'), 0, 0).toInt();
            }
            for (const QString& w : words) {
                // Positions count from 1. Refusing an entry that is already filled catches ranges
                // that overlap.
                QVERIFY2(pos >= 1 && pos <= 341 && expected[pos - 1].isEmpty(), qPrintable(w));
                expected[pos++ - 1] = w;
            }
        }
        // No gap here and no repeated name in the next check mean that the table gives each of the
        // 341 positions its own widget.
        QVERIFY(!expected.contains(QString()));
        QCOMPARE(QSet<QString>(expected.begin(), expected.end()).size(), 341);
        QCOMPARE(expected.first(), QStringLiteral("m_lineEditUserAdminUserName"));
        QCOMPARE(expected.last(), QStringLiteral("m_pushButtonRefreshPMD"));

        // The designer file: 341 tab stops, which the form compiler turns into 340 calls.
        QFile file(QFINDTESTDATA("../mainwindow/mainwindow.ui"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList stops;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("tabstop"))
                stops << xml.readElementText();
        QCOMPARE(stops, expected);

        // The window: following the chain from the first widget meets the 341 in order, and
        // between two of them nothing that Tab could stop at except inner parts of the first
        // (a spin box's editor, a tab widget's bar).
        TestEnv::ResetSettings();
        MainWindow window;
        QList<QWidget*> widgets;
        for (const QString& name : expected) {
            auto* w = window.findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(name));
            // Each listed widget must itself accept Tab, or the key would pass over it whatever
            // its place in the chain.
            QVERIFY2(w->focusPolicy() & Qt::TabFocus, qPrintable(name));
            widgets << w;
        }
        // Takes each neighbouring pair, 340 in all. The focus chain of a window is a ring, so
        // walking on from one widget does reach the next one.
        for (int i = 0; i + 1 < widgets.size(); ++i) {
            for (QWidget* w = widgets[i]->nextInFocusChain(); w != widgets[i + 1]; w = w->nextInFocusChain()) {
                // A widget in between may stay if Tab does not stop at it or if it lies inside the
                // first of the pair. A listed widget may never appear there, since that would mean
                // a wrong order.
                const bool passable = !(w->focusPolicy() & Qt::TabFocus) || widgets[i]->isAncestorOf(w);
                QVERIFY2(passable && !widgets.contains(w),
                         qPrintable(QStringLiteral("%1 -> %2: %3 between").arg(expected[i], expected[i + 1], w->objectName())));
            }
        }
        // Left out: the web view, the plots, "Apply to all" and the production description.
        for (const char* name : { "m_widgetWebHome", "m_widgetGraph", "m_widgetGraphProd", "m_widgetGraphCal",
                                  "m_pushButtonReassessmentApplyToAll", "m_lineEditProdDescription",
                                  "m_checkBoxProdDescription" })
            QVERIFY2(!expected.contains(QLatin1String(name)) && window.findChild<QWidget*>(name), name);
    }

    // Faults built soundly: the point count stays within what a calibration file holds, and
    // the password fields never show their content.
    void safeInputs()
    {
        QSpinBox* points = m_ui.m_spinBoxCalNbPoints;
        points->setValue(8);
        // setValue() clamps silently instead of refusing, so 8 becomes the maximum of 7.
        QCOMPARE(points->value(), 7);
        points->setValue(0);
        for (QLineEdit* e : { m_ui.m_lineEditUserAdminPassword, m_ui.m_lineEditUserAdminPassword2 }) {
            QCOMPARE(e->echoMode(), QLineEdit::Password);
            QVERIFY(e->text().isEmpty());
            e->setText(QStringLiteral("Secret12"));
            // text() holds the real input while displayText() is what is drawn; with masking on,
            // the two must differ.
            QVERIFY(e->displayText() != e->text());
            // The form is shared, so the fields are emptied again for the tests that follow.
            e->clear();
        }
    }

    void buttonsAndRanges()
    {
        // Temperature and Humidity exclude each other, so do 1st/AF/AL.
        m_ui.m_radioButtonCalHum->click();
        // Clicking one button of an exclusive set unchecks the others. Both directions are tried,
        // so the result does not depend on which was checked at the start.
        QVERIFY(!m_ui.m_radioButtonCalTemp->isChecked());
        m_ui.m_radioButtonCalTemp->click();
        QVERIFY(!m_ui.m_radioButtonCalHum->isChecked());
        m_ui.m_radioButtonCalReportAsFound->click();
        m_ui.m_radioButtonCalReportAsLeft->click();
        QVERIFY(!m_ui.m_radioButtonCalReportAsFound->isChecked());
        QVERIFY(!m_ui.m_radioButtonCalReportFirstCal->isChecked());
        // The User / Admin pairs are not exclusive: the main window keeps them complementary.
        m_ui.m_radioButtonUserAdminActiveYes->click();
        m_ui.m_radioButtonUserAdminActiveNo->click();
        // Both stay checked after two clicks, which shows that the bare form does not link them.
        // mainWindow() below tests the pairing that the window adds.
        QVERIFY(m_ui.m_radioButtonUserAdminActiveYes->isChecked());
        QVERIFY(m_ui.m_radioButtonUserAdminActiveNo->isChecked());
        // This works because the buttons are not exclusive: Qt ignores a request to uncheck the
        // checked button of an exclusive set.
        m_ui.m_radioButtonUserAdminActiveYes->setChecked(false);
        m_ui.m_radioButtonUserAdminActiveNo->setChecked(false);

        m_ui.m_spinBoxUserAdminPassDuration->setValue(400);
        // The range is 0 to 365, so 400 ends at 365 and -1 at 0.
        QCOMPARE(m_ui.m_spinBoxUserAdminPassDuration->value(), 365);
        m_ui.m_spinBoxUserAdminPassDuration->setValue(-1);
        QCOMPARE(m_ui.m_spinBoxUserAdminPassDuration->value(), 0);
        m_ui.m_spinBoxCalOffsetTemp->setValue(150.0);
        // The limits are not symmetric: 150 is cut to 99.99 but -150 to -100.
        QCOMPARE(m_ui.m_spinBoxCalOffsetTemp->value(), 99.99);
        m_ui.m_spinBoxCalOffsetTemp->setValue(-150.0);
        QCOMPARE(m_ui.m_spinBoxCalOffsetTemp->value(), -100.0);
        m_ui.m_spinBoxCalOffsetTemp->setValue(0.0);

        // Typing more than the limit keeps the limit.
        QTest::keyClicks(m_ui.m_lineEditUserAdminUserName, QString(20, QLatin1Char('a')));
        // Twenty letters are typed and sixteen remain. The key events go straight to the field, so
        // the form need not be on show for this.
        QCOMPARE(m_ui.m_lineEditUserAdminUserName->text().size(), 16);
        m_ui.m_lineEditUserAdminUserName->clear();
        QTest::keyClicks(m_ui.m_lineEditUserAdminTimeOut, QStringLiteral("123456"));
        QCOMPARE(m_ui.m_lineEditUserAdminTimeOut->text(), QStringLiteral("1234"));
        m_ui.m_lineEditUserAdminTimeOut->clear();

        // Read-only fields ignore typing.
        QTest::keyClicks(m_ui.m_plainTextEditUserAdminAudit, QStringLiteral("x"));
        QVERIFY(m_ui.m_plainTextEditUserAdminAudit->toPlainText().isEmpty());
        QTest::keyClicks(m_ui.m_lineEditCalRtdRef, QStringLiteral("x"));
        QVERIFY(m_ui.m_lineEditCalRtdRef->text().isEmpty());
        // This field is the contrast to the two before it: it does accept typed text.
        QTest::keyClicks(m_ui.m_lineEditProdFirmwareFile, QStringLiteral("fw"));
        QCOMPARE(m_ui.m_lineEditProdFirmwareFile->text(), QStringLiteral("fw"));
        m_ui.m_lineEditProdFirmwareFile->clear();

        // A click on a template button toggles it alone.
        m_ui.m_pushButtonTemplate_3->click();
        m_ui.m_pushButtonTemplate_4->click();
        // Button 3 stays checked after the click on 4, so they form no exclusive group. The second
        // round of clicks leaves both unchecked again.
        QVERIFY(m_ui.m_pushButtonTemplate_3->isChecked());
        QVERIFY(m_ui.m_pushButtonTemplate_4->isChecked());
        m_ui.m_pushButtonTemplate_3->click();
        m_ui.m_pushButtonTemplate_4->click();
    }

    // What the main window does to the pages once the form is built, and its slots.
    void mainWindow()
    {
        TestEnv::ResetSettings();
        // The list is static because a message handler is a plain function pointer: the lambda may
        // capture nothing, but it can use a static. It outlives the call, so it is cleared first.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
            // Qt prints such a warning when a slot named after the on_object_signal pattern finds
            // no matching object or signal. Other messages are dropped while this handler is in
            // place.
            if (type != QtDebugMsg && msg.contains(QLatin1String("connectSlotsByName")))
                warnings << msg;
        });
        MainWindow window;
        // The former handler comes back before the first check, so that the messages of the checks
        // are printed as usual.
        qInstallMessageHandler(previous);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

        // Every slot that the pages connect by name exists with its arguments.
        const QMetaObject* mo = window.metaObject();
        // Signatures are separated by any white space, so one in the table cannot contain a space
        // itself.
        const QStringList pageSlots = QString::fromLatin1(kPageSlots).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QCOMPARE(pageSlots.size(), 202);
        // Both sides must have the normalized form, because indexOfSlot() compares the signatures
        // as text.
        for (const QString& slot : pageSlots)
            QVERIFY2(mo->indexOfSlot(QMetaObject::normalizedSignature(slot.toLatin1().constData()).constData()) >= 0,
                     qPrintable(slot));

        // These are the pages of this window, separate from those in m_ui that the bare form uses.
        Ui_MainWindow* ui = window.Form();
        // An index of -1 means that the page is no longer a tab. The widget itself still exists
        // and can be reached through the form.
        for (QWidget* page : { ui->m_tabProduction, ui->m_tabCalibration, ui->m_tabDebug })
            QCOMPARE(ui->m_tabWidget->indexOf(page), -1);
        QTabWidget* cal = ui->m_tabWidgetCalibration;
        // The chamber page is gone, which leaves four tabs with indexes 0 to 3, "Merge" being the
        // last.
        QCOMPARE(cal->count(), 4);
        QCOMPARE(cal->indexOf(ui->m_tabChamber), -1);
        QCOMPARE(cal->tabText(3), QStringLiteral("Merge"));
        QCOMPARE(cal->currentWidget(), ui->m_tabActive);
        // The window has not been shown here, so isVisible() would be false for everything in it;
        // isHidden() tells whether the widget itself is hidden.
        QVERIFY(ui->m_checkBoxProdCreateStatementOfAccuracy->isHidden());
        QVERIFY(ui->m_labelDebugNameID1->isHidden());
        QStringList types;
        for (int i = 0; i < ui->m_comboBoxProdDeviceType->count(); ++i)
            types << ui->m_comboBoxProdDeviceType->itemText(i);
        QCOMPARE(types, QStringList({ "p1", "p1Ri", "p1LcdKi", "p1LcdRi", "p2" }));
        const QDate today = QDate::currentDate();
        QCOMPARE(ui->m_dateEditUserAdminDate->date(), today);
        QCOMPARE(ui->m_dateEditCalDate->date(), today);
        QCOMPARE(ui->m_dateEditCalRepDate->date(), today);
        // Due dates are one calendar year ahead, not 365 days; addYears() turns 29 February into
        // 28 February.
        QCOMPARE(ui->m_dateEditCalDue->date(), today.addYears(1));
        QCOMPARE(ui->m_dateEditCalRepDue->date(), today.addYears(1));
        // The removed pages stay usable.
        ui->m_listWidgetDebugInfo->addItem(QStringLiteral("x"));
        ui->m_lineEditDebugStatementBatchName->setText(QStringLiteral("y"));

        // The User / Admin pairs stay complementary: a click on a checked button unchecks it
        // and checks its partner.
        const QList<QPair<QRadioButton*, QRadioButton*>> pairs {
            { ui->m_radioButtonUserAdminActiveYes, ui->m_radioButtonUserAdminActiveNo },
            { ui->m_radioButtonUserAdminUnlockUser, ui->m_radioButtonUserAdminUnlockAdmin } };
        // Each pair ends with its first button checked. The third click falls on a button that is
        // already checked and must swap the two back.
        for (const auto& pair : pairs) {
            pair.first->click();
            QVERIFY(pair.first->isChecked() && !pair.second->isChecked());
            pair.second->click();
            QVERIFY(!pair.first->isChecked() && pair.second->isChecked());
            pair.second->click();
            QVERIFY(pair.first->isChecked() && !pair.second->isChecked());
        }

        // Debug page: Show lists the size of the configuration record; Get from Config. copies
        // the configuration's name and serial.
        ui->m_pushButtonDebugShow->click();
        // The entry "x" added above is gone, so Show replaces the list's content instead of adding
        // to it.
        QCOMPARE(ui->m_listWidgetDebugInfo->count(), 1);
        // The record's size is part of the expected text, so a change to the structure's size has
        // to be carried over to this line.
        QCOMPARE(ui->m_listWidgetDebugInfo->item(0)->text(), QStringLiteral("loggerInternalStruct:760"));
        ui->m_lineEditConfDeviceName->setText(QStringLiteral("Freezer 3"));
        ui->m_lineEditConfDeviceSerial->setText(QStringLiteral("1S123456"));
        ui->m_pushButtonDebugGetFromConfig->click();
        // The name replaces the "y" entered above, so the copy overwrites what the field held.
        QCOMPARE(ui->m_lineEditDebugStatementBatchName->text(), QStringLiteral("Freezer 3"));
        QCOMPARE(ui->m_lineEditDebugStatementBatchSerial->text(), QStringLiteral("1S123456"));
        QCOMPARE(ui->m_dateEditDebugStatementBatchDate->date(), today);
        // Buttons whose slots do nothing change nothing.
        for (QPushButton* b : { ui->m_pushButtonDebugCheckCSV, ui->m_pushButtonDebugReadCmd, ui->m_pushButtonDebugReset,
                                ui->m_pushButtonDebugStop, ui->m_pushButtonDebugSyncRTC })
            b->click();
        // The one entry is still the one from Show: none of the five clicks added a line or
        // emptied the list.
        QCOMPARE(ui->m_listWidgetDebugInfo->count(), 1);
    }

    // Tab follows the chain on the page on show, skipping hidden pages.
    void tabKey()
    {
        TestEnv::ResetSettings();
        MainWindow window;
        Ui_MainWindow* ui = window.Form();
        // A page that is not a tab in the window cannot be shown, and so cannot take focus. Such
        // pages are put back for this test with their object name as title.
        for (QWidget* page : { ui->m_tabTemplate, ui->m_tabUserAdmin })
            if (ui->m_tabWidget->indexOf(page) < 0)
                ui->m_tabWidget->addTab(page, page->objectName());
        window.show();
        window.activateWindow();
        // Keyboard focus exists only in the active window. Without the wait focusWidget() could be
        // null, and the helper below uses it at once.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Notes the focused widget first and presses Tab afterwards, so the list begins with the
        // start widget and a count of 3 shows two moves. The target of the last key press is not
        // recorded.
        const auto tabFrom = [](QWidget* start, int count) {
            start->setFocus();
            QStringList order;
            for (int i = 0; i < count; ++i) {
                QWidget* w = QApplication::focusWidget();
                // A tab bar or a spin box's editor stands for its owner.
                order << (w->objectName().startsWith(QLatin1String("qt_")) ? w->parentWidget()->objectName()
                                                                            : w->objectName());
                QTest::keyClick(w, Qt::Key_Tab);
            }
            return order;
        };
        // The page has to be on show before tabFrom() sets the focus, as a widget on a hidden page
        // does not receive it.
        ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
        QCOMPARE(tabFrom(ui->m_lineEditUserAdminFirstName, 3),
                 QStringList({ "m_lineEditUserAdminFirstName", "m_listWidgetUserAdminList", "m_lineEditUserAdminLastName" }));
        ui->m_tabWidget->setCurrentWidget(ui->m_tabTemplate);
        QCOMPARE(tabFrom(ui->m_pushButtonTemplate_7, 5),
                 QStringList({ "m_pushButtonTemplate_7", "m_pushButtonTemplate_20", "m_pushButtonTemplate_16",
                               "m_pushButtonTemplate_30", "m_pushButtonTemplate_12" }));
        // After the edit button the focus leaves for the tree and the tab bar, then enters the
        // page at its first check box. The bar is reported as m_tabWidget because its inner name
        // begins with qt_.
        QCOMPARE(tabFrom(ui->m_pushButtonTemplateButtonEdit, 4),
                 QStringList({ "m_pushButtonTemplateButtonEdit", "m_treeWidgetLogger", "m_tabWidget",
                               "m_checkBoxTemplateNoPrompt" }));
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
        ui->m_tabWidgetAlarm->setCurrentIndex(0);
        QCOMPARE(tabFrom(ui->m_lineEditConfMaxTrip, 2),
                 QStringList({ "m_lineEditConfMaxTrip", "m_checkBoxConfAlarm_IT_HH" }));
        // In a date-time field Tab first walks its sections; from the last one it leaves.
        QDateTimeEdit* delay = ui->m_timeEditConfAlarmDelayIntTempL;
        delay->setFocus();
        // Sections count from 0, so this is the last one and a single Tab leaves the field. The
        // field already has the focus, so the setFocus() in tabFrom() does not move the section.
        delay->setCurrentSectionIndex(delay->sectionCount() - 1);
        QCOMPARE(tabFrom(delay, 2),
                 QStringList({ "m_timeEditConfAlarmDelayIntTempL", "m_dateEditConfCalDate" }));
    }

    // Writes a picture of every page when PEMTO_FORM_SHOTS names a folder.
    void screenshots()
    {
        // Unset and empty are treated alike: the test is skipped, so an ordinary run writes no
        // files.
        const QString dir = qEnvironmentVariable("PEMTO_FORM_SHOTS");
        if (dir.isEmpty())
            QSKIP("PEMTO_FORM_SHOTS not set");
        // Creates missing parent folders too and succeeds if the folder is already there.
        QDir().mkpath(dir);
        // A fixed size keeps the pictures of different runs comparable.
        m_root->resize(1601, 1016);
        m_root->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_root));
        const QList<QWidget*> pages { m_ui.m_tabTemplate, m_ui.m_tabUserAdmin, m_ui.m_tabProduction,
                                      m_ui.m_tabCalibration, m_ui.m_tabDebug };
        for (QWidget* page : pages) {
            m_ui.m_tabWidget->setCurrentWidget(page);
            // The calibration page has inner tabs and gets one picture for each; the others get
            // one. The index ends the file name, as in m_tabDebug_0.png.
            const int count = page == m_ui.m_tabCalibration ? m_ui.m_tabWidgetCalibration->count() : 1;
            for (int j = 0; j < count; ++j) {
                m_ui.m_tabWidgetCalibration->setCurrentIndex(j);
                // Lets the pending layout and paint events of the page switch run before the
                // window is grabbed.
                QApplication::processEvents();
                QVERIFY(m_root->grab().save(QStringLiteral("%1/%2_%3.png").arg(dir, page->objectName()).arg(j)));
            }
        }
        m_ui.m_tabWidgetCalibration->setCurrentIndex(0);
        m_ui.m_tabWidget->setCurrentIndex(0);
        m_root->hide();
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots of the class.
QTEST_MAIN(TestFormPages)
#include "tst_formpages.moc"
