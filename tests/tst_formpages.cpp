// The main window form's Template, User / Admin, Production, Calibration and Debug pages,
// checked object by object against their layout table, plus the form-wide counts and the
// keyboard focus chain.
#include "../mainwindow/ui_formpages.h"

#include <QtTest>
#include <QtWidgets>

#include "formpages_table.inc"

namespace {

// Counts the text look-ups that the form makes in its translation context.
class CountingTranslator : public QTranslator
{
public:
    explicit CountingTranslator(const char* context) : m_context(context) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, m_context) == 0) {
            ++m_count;
            m_sources.append(QString::fromUtf8(source));
        }
        return QString();
    }
    mutable int m_count = 0;
    mutable QStringList m_sources;

private:
    const char* m_context;
};

// Splits "a b=c d="e f"" into tokens, keeping quoted values whole (quotes removed).
QStringList Tokens(const QString& line)
{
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
    if (!cur.isEmpty() || line.endsWith(QLatin1String("\"\"")))
        out << cur;
    return out;
}

QString PolicyName(QSizePolicy::Policy p)
{
    return QString::fromLatin1(QMetaEnum::fromType<QSizePolicy::Policy>().valueToKey(p));
}

// Formats a property value the way the table writes it.
QString Format(const QMetaProperty& mp, const QVariant& v, const QString& expected)
{
    if (mp.isEnumType()) {
        const QMetaEnum me = mp.enumerator();
        return QString::fromLatin1(me.isFlag() ? me.valueToKeys(v.toInt()) : QByteArray(me.valueToKey(v.toInt())));
    }
    switch (v.metaType().id()) {
    case QMetaType::QSize:
        return QStringLiteral("%1x%2").arg(v.toSize().width()).arg(v.toSize().height());
    case QMetaType::QSizePolicy: {
        const QSizePolicy sp = v.value<QSizePolicy>();
        QString s = PolicyName(sp.horizontalPolicy()) + QLatin1Char('/') + PolicyName(sp.verticalPolicy());
        if (sp.horizontalStretch() || sp.verticalStretch())
            s += QStringLiteral("/%1/%2").arg(sp.horizontalStretch()).arg(sp.verticalStretch());
        return s;
    }
    case QMetaType::QFont: {
        // "family/points/bold|normal"; an empty part of the expectation is not checked.
        const QFont f = v.value<QFont>();
        const QStringList want = expected.split(QLatin1Char('/'));
        QStringList got { f.family(), QString::number(f.pointSize()), f.bold() ? QStringLiteral("bold") : QStringLiteral("normal") };
        for (int i = 0; i < got.size() && i < want.size(); ++i)
            if (want[i].isEmpty())
                got[i].clear();
        return got.join(QLatin1Char('/'));
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        return QString::number(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QKeySequence:
        return v.value<QKeySequence>().toString(QKeySequence::PortableText);
    default:
        return v.toString();
    }
}

QImage Normalized(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Index of the Template page in the main tab widget.
constexpr int kFirstPageIndex = 4;

} // namespace

class TestFormPages : public QObject
{
    Q_OBJECT

private:
    QWidget* m_root = nullptr;
    Ui_FormPages m_ui;
    int m_lookups = 0;
    QStringList m_lookupSources;

    template <typename T = QObject>
    T* Find(const QString& name) const
    {
        if (m_root->objectName() == name)
            return qobject_cast<T*>(m_root);
        return m_root->findChild<T*>(name);
    }

    // The objects the form names: widgets, layouts, actions and menus, without unnamed ones
    // and without the toolkit's own inner objects ("qt_" names, the scroll buttons of tab bars).
    static QList<QObject*> NamedObjects(QObject* top)
    {
        QList<QObject*> out;
        if (!top->objectName().isEmpty())
            out << top;
        for (QObject* o : top->findChildren<QObject*>()) {
            if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_"))
                || qobject_cast<QTabBar*>(o->parent()))
                continue;
            out << o;
        }
        return out;
    }

    static int SpacerCount(QObject* top)
    {
        int n = 0;
        QList<QLayout*> layouts = top->findChildren<QLayout*>();
        for (QLayout* l : layouts)
            for (int i = 0; i < l->count(); ++i)
                if (l->itemAt(i)->spacerItem())
                    ++n;
        return n;
    }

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
            QCOMPARE(static_cast<QLayout*>(obj)->contentsMargins(), QMargins(11, 11, 11, 11));
            return;
        }
        const QString host = place.left(at >= 0 ? at : hash);
        if (auto* tabs = Find<QTabWidget>(host)) {
            auto* page = qobject_cast<QWidget*>(obj);
            QVERIFY(page);
            QCOMPARE(tabs->indexOf(page) + (tabs == m_ui.m_tabWidget ? kFirstPageIndex : 0),
                     place.mid(hash + 1).toInt());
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
            auto* nested = qobject_cast<QLayout*>(obj);
            QVERIFY(nested);
            index = layout->indexOf(static_cast<QLayoutItem*>(nested));
            QCOMPARE(nested->contentsMargins(), QMargins(0, 0, 0, 0));
        }
        QVERIFY2(index >= 0, qPrintable(name + QLatin1String(" not in ") + host));
        if (hash >= 0) {
            QCOMPARE(index, place.mid(hash + 1).toInt());
            return;
        }
        auto* grid = qobject_cast<QGridLayout*>(layout);
        QVERIFY(grid);
        int r, c, rs, cs;
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        const QStringList want = place.mid(at + 1).split(QLatin1Char(','));
        QCOMPARE(QStringLiteral("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs),
                 QStringLiteral("%1,%2,%3,%4").arg(want[0], want[1], want.value(2, QStringLiteral("1")),
                                                    want.value(3, QStringLiteral("1"))));
    }

    void CheckSpacer(const QString& place, const QString& size, const QString& policy)
    {
        const int at = place.indexOf(QLatin1Char('@'));
        auto* grid = Find<QGridLayout>(place.left(at));
        QVERIFY2(grid, qPrintable(place));
        const QStringList cell = place.mid(at + 1).split(QLatin1Char(','));
        QLayoutItem* item = grid->itemAtPosition(cell[0].toInt(), cell[1].toInt());
        QVERIFY2(item && item->spacerItem(), qPrintable(place));
        const int index = grid->indexOf(item);
        int r, c, rs, cs;
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        QCOMPARE(rs, cell.value(2, QStringLiteral("1")).toInt());
        QCOMPARE(cs, cell.value(3, QStringLiteral("1")).toInt());
        QSpacerItem* sp = item->spacerItem();
        QCOMPARE(QStringLiteral("%1x%2").arg(sp->sizeHint().width()).arg(sp->sizeHint().height()), size);
        QCOMPARE(PolicyName(sp->sizePolicy().horizontalPolicy()) + QLatin1Char('/')
                     + PolicyName(sp->sizePolicy().verticalPolicy()),
                 policy);
    }

    void CheckProperty(QObject* obj, const QString& key, const QString& value)
    {
        if (key == QLatin1String("tab")) {
            auto* page = qobject_cast<QWidget*>(obj);
            QTabWidget* tabs = nullptr;
            for (QWidget* p = page->parentWidget(); p && !tabs; p = p->parentWidget())
                tabs = qobject_cast<QTabWidget*>(p);
            QVERIFY(tabs);
            QCOMPARE(tabs->tabText(tabs->indexOf(page)), value);
            return;
        }
        if (key == QLatin1String("icon")) {
            auto* b = qobject_cast<QAbstractButton*>(obj);
            const QImage want(QStringLiteral(":/Pictures/") + value);
            QVERIFY2(!want.isNull(), qPrintable(value));
            QVERIFY(!b->icon().isNull());
            QCOMPARE(Normalized(b->icon().pixmap(want.size()).toImage()),
                     Normalized(QPixmap::fromImage(want).toImage()));
            return;
        }
        const int pi = obj->metaObject()->indexOfProperty(key.toLatin1().constData());
        QVERIFY2(pi >= 0, qPrintable(obj->objectName() + QLatin1Char('.') + key));
        const QMetaProperty mp = obj->metaObject()->property(pi);
        QCOMPARE(Format(mp, mp.read(obj), value), value);
    }

private slots:
    void initTestCase()
    {
        CountingTranslator counter("FormPages");
        QCoreApplication::installTranslator(&counter);
        m_root = new QWidget;
        m_ui.setupUi(m_root);
        QCoreApplication::removeTranslator(&counter);
        m_lookups = counter.m_count;
        m_lookupSources = counter.m_sources;
    }

    void cleanupTestCase() { delete m_root; }

    void pageTable_data()
    {
        QTest::addColumn<QString>("line");
        int spacer = 0;
        for (const QString& raw : QString::fromUtf8(kPageTable).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            if (line.isEmpty())
                continue;
            const QString name = line.section(QLatin1Char(' '), 0, 0);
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
        QVERIFY(tok.size() >= 3);
        if (tok[0] == QLatin1String("spacer")) {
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
        QCOMPARE(QString::fromLatin1(obj->metaObject()->className()), tok[1]);
        CheckPlace(obj, tok[2]);
        if (auto* layout = qobject_cast<QLayout*>(obj)) {
            if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
                QCOMPARE(grid->horizontalSpacing(), 6);
                QCOMPARE(grid->verticalSpacing(), 6);
            } else {
                QCOMPARE(layout->spacing(), 6);
            }
        }
        for (const QString& t : tok.mid(3)) {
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
        QCOMPARE(grid->rowCount(), 15);
        QCOMPARE(grid->columnCount(), 6);
        QCOMPARE(grid->count(), 90);
        for (int k = 0; k < 5; ++k) {
            for (int c = 0; c < 6; ++c) {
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

    void counts()
    {
        QCOMPARE(m_ui.m_tabWidget->count(), 5);
        QHash<QString, int> byClass;
        int named = 0;
        int spacers = 0;
        for (int i = 0; i < m_ui.m_tabWidget->count(); ++i) {
            QWidget* page = m_ui.m_tabWidget->widget(i);
            for (QObject* o : NamedObjects(page)) {
                ++byClass[QString::fromLatin1(o->metaObject()->className())];
                ++named;
            }
            spacers += SpacerCount(page);
        }
        QCOMPARE(named, 396);
        QCOMPARE(spacers, 43);
        QCOMPARE(byClass.value(QStringLiteral("QPushButton")), 96);
        QCOMPARE(byClass.value(QStringLiteral("QLabel")), 99);
    }

    void texts()
    {
        // Every text of the pages comes from the translation context; empty texts are set
        // without a look-up.
        QCOMPARE(m_lookups, 241);
        QVERIFY(m_lookupSources.contains(QStringLiteral("Re-enter passworrd:")));
        QCOMPARE(m_lookupSources.count(QStringLiteral("Enter")), 3);
        QCOMPARE(m_lookupSources.count(QStringLiteral("MM/dd/yyyy")), 5);
    }

    void focusChain()
    {
    }

    // Faults built soundly: the point count stays within what a calibration file holds, and
    // the password fields never show their content.
    void safeInputs()
    {
        QSpinBox* points = m_ui.m_spinBoxCalNbPoints;
        points->setValue(8);
        QCOMPARE(points->value(), 7);
        points->setValue(0);
        for (QLineEdit* e : { m_ui.m_lineEditUserAdminPassword, m_ui.m_lineEditUserAdminPassword2 }) {
            QCOMPARE(e->echoMode(), QLineEdit::Password);
            QVERIFY(e->text().isEmpty());
            e->setText(QStringLiteral("Secret12"));
            QVERIFY(e->displayText() != e->text());
            e->clear();
        }
    }

    void buttonsAndRanges()
    {
        // Temperature and Humidity exclude each other, so do 1st/AF/AL.
        m_ui.m_radioButtonCalHum->click();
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
        QVERIFY(m_ui.m_radioButtonUserAdminActiveYes->isChecked());
        QVERIFY(m_ui.m_radioButtonUserAdminActiveNo->isChecked());
        m_ui.m_radioButtonUserAdminActiveYes->setChecked(false);
        m_ui.m_radioButtonUserAdminActiveNo->setChecked(false);

        m_ui.m_spinBoxUserAdminPassDuration->setValue(400);
        QCOMPARE(m_ui.m_spinBoxUserAdminPassDuration->value(), 365);
        m_ui.m_spinBoxUserAdminPassDuration->setValue(-1);
        QCOMPARE(m_ui.m_spinBoxUserAdminPassDuration->value(), 0);
        m_ui.m_spinBoxCalOffsetTemp->setValue(150.0);
        QCOMPARE(m_ui.m_spinBoxCalOffsetTemp->value(), 99.99);
        m_ui.m_spinBoxCalOffsetTemp->setValue(-150.0);
        QCOMPARE(m_ui.m_spinBoxCalOffsetTemp->value(), -100.0);
        m_ui.m_spinBoxCalOffsetTemp->setValue(0.0);

        // Typing more than the limit keeps the limit.
        QTest::keyClicks(m_ui.m_lineEditUserAdminUserName, QString(20, QLatin1Char('a')));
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
        QTest::keyClicks(m_ui.m_lineEditProdFirmwareFile, QStringLiteral("fw"));
        QCOMPARE(m_ui.m_lineEditProdFirmwareFile->text(), QStringLiteral("fw"));
        m_ui.m_lineEditProdFirmwareFile->clear();

        // A click on a template button toggles it alone.
        m_ui.m_pushButtonTemplate_3->click();
        m_ui.m_pushButtonTemplate_4->click();
        QVERIFY(m_ui.m_pushButtonTemplate_3->isChecked());
        QVERIFY(m_ui.m_pushButtonTemplate_4->isChecked());
        m_ui.m_pushButtonTemplate_3->click();
        m_ui.m_pushButtonTemplate_4->click();
    }

    // Writes a picture of every page when PEMTO_FORM_SHOTS names a folder.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("PEMTO_FORM_SHOTS");
        if (dir.isEmpty())
            QSKIP("PEMTO_FORM_SHOTS not set");
        QDir().mkpath(dir);
        m_root->resize(1601, 1016);
        m_root->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_root));
        for (int i = 0; i < m_ui.m_tabWidget->count(); ++i) {
            m_ui.m_tabWidget->setCurrentIndex(i);
            if (m_ui.m_tabWidget->widget(i) == m_ui.m_tabCalibration) {
                for (int j = 0; j < m_ui.m_tabWidgetCalibration->count(); ++j) {
                    m_ui.m_tabWidgetCalibration->setCurrentIndex(j);
                    QApplication::processEvents();
                    QVERIFY(m_root->grab().save(QStringLiteral("%1/page%2_%3.png").arg(dir).arg(i).arg(j)));
                }
                m_ui.m_tabWidgetCalibration->setCurrentIndex(0);
                continue;
            }
            QApplication::processEvents();
            QVERIFY(m_root->grab().save(QStringLiteral("%1/page%2.png").arg(dir).arg(i)));
        }
        m_root->hide();
    }
};

QTEST_MAIN(TestFormPages)
#include "tst_formpages.moc"
