// The configuration tab of the p1Lcd and p1LcdRi loggers on the real form: header onto the tab
// and back, the status panel, the password rule, the alarm pages and the document links.
#include "mainwindow/widgets/ui_mainwindow.h"
#include "settings/appsettings.h"
#include "settings/cappconfig.h"
#include "base/codecs.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "platform/curlopener.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/testenv.h"

#include <QtTest>

#include <memory>

using Model = CDataFileBuilder::Model;
using LcdRi = P1LcdRiConfigBlock;
using Lcd = P1LcdConfigBlock;

namespace {
// Both times carry seconds or minutes that are not zero, and they differ from each other, so the
// round trip in tabKeepsTheHeader notices a swapped time or a time that lost its seconds.
const QDateTime kStartTime(QDate(2026, 3, 2), QTime(8, 15, 0));
const QDateTime kStopTime(QDate(2026, 3, 9), QTime(17, 45, 30));

// The form exactly as the window builds it, with the start-temperature choices the window's
// constructor adds.
struct BareForm
{
    QMainWindow window;
    Ui_MainWindow ui;
    // setupUi makes the widgets children of window, so they live exactly as long as this object;
    // ui only holds pointers to them. A test that shows several loggers on one BareForm sees
    // whatever the earlier logger left in the widgets.
    BareForm()
    {
        ui.setupUi(&window);
        ui.m_comboBoxConfStartTemp->addItems({ QStringLiteral(">="), QStringLiteral("<=") });
    }
};

// One model object of either family with its record, filled from a builder's header.
struct Logger
{
    // Exactly one of the two pointers is set by the constructor. The methods below test lcd and
    // otherwise dereference lcdRi without a further check.
    std::unique_ptr<Cp1Lcd> lcd;
    std::unique_ptr<Cp1LcdRi> lcdRi;
    // Filled by FillLoggerEntry and handed to Config2Ui, which may also write to it: recordTexts
    // expects an empty m_messageName to come back filled.
    LoggerEntry entry;

    // The header is read from the bytes Build returns at this moment, so a test sets up its
    // builder first and makes a new Logger after changing it. The address of settings is passed
    // on, which is why the tests declare their AppSettings before the Logger.
    Logger(const CDataFileBuilder& builder, const AppSettings& settings)
    {
        if (builder.GetModel() == Model::P1Lcd) {
            lcd.reset(new Cp1Lcd(nullptr));
            lcd->SetSettings(&settings);
            lcd->Pemto.FromByteArray(builder.Build());
            lcd->FillLoggerEntry(entry);
        } else {
            lcdRi.reset(new Cp1LcdRi(nullptr));
            lcdRi->SetSettings(&settings);
            lcdRi->Pemto.FromByteArray(builder.Build());
            lcdRi->FillLoggerEntry(entry);
        }
        // The tab of a plugged-in logger.
        entry.m_connected = true;
    }
    // Header onto the form. This can also change the header itself, because Config2Ui replaces
    // values the tab cannot show; see displayNormalisesTheHeader.
    void Show(BareForm& form) { lcd ? lcd->Config2Ui(form.ui, entry) : lcdRi->Config2Ui(form.ui, entry); }
    // Form back into the header held in memory. The tests then read the result through Header,
    // Channel or Pemto.
    void Store(BareForm& form) { lcd ? lcd->Ui2Config(form.ui) : lcdRi->Ui2Config(form.ui); }
    // The whole header as raw bytes, so a comparison also covers fields that no test names.
    QByteArray Header() const { return lcd ? lcd->Pemto.ToByteArray() : lcdRi->Pemto.ToByteArray(); }
    // The block is returned by value but works as a view onto the header: variantLimits calls
    // SetRangeMax on the returned object and reads the new value back from a second call.
    ChannelConfigBlock Channel() { return lcd ? lcd->Pemto.Channel() : lcdRi->Pemto.Channel(); }
    QString TripText() const { return lcd ? lcd->m_tripDurationText : lcdRi->m_tripDurationText; }
};

// A header as a configured logger holds it, with every field the tab edits set to a value the
// tab can show (levels with one decimal also in Fahrenheit, delays of whole intervals).
void Configure(CDataFileBuilder& b, int channels)
{
    // Delays are stored as a number of intervals, so at 60 s a count is a number of minutes: 5 is
    // five minutes, 2880 is 172800 s or two days.
    b.SetInterval(60);
    b.SetPassword(QStringLiteral("pw1"));
    // Hundredths of a degree Celsius, from HH down to LL. In Fahrenheit they are 98.6, 86.0, 68.0
    // and -40.0, so one decimal is enough in both units.
    const qint16 levels[4] = { 3700, 3000, 2000, -4000 };
    const quint16 delays[4] = { 1, 5, 60, 2880 };     // up to two days
    const quint16 totals[4] = { 2880, 120, 7, 1 };
    // The two header types are unrelated to this code but share their setter names, so a generic
    // lambda fills either one.
    const auto set = [&](auto& h) {
        // Writes through this copy reach the header, so there is no step that puts the block back.
        ChannelConfigBlock channel = h.Channel();
        for (int level = 0; level < 4; ++level) {
            channel.SetAlarm(level, levels[level]);
            channel.SetDelay(level, delays[level]);
            channel.SetTotalDelay(level, totals[level]);
        }
        channel.SetAlarmConfig(0x80 | 0x20 | 0x05);
        // Keeps the top byte and replaces the 24 bits below it outright. A status bit that a case
        // needs in that part must therefore be set after this line, as the manual restart bit
        // below is.
        h.SetStatus((h.Status() & 0xFF000000u) | 0x0000041Eu); // every start and stop mode, 9.2
        h.SetStartDelay(3600);
        // The header counts recorded values over all channels, not seconds. 437400 s is 5 days, 1
        // hour and 30 minutes; at 60 s that is 7290 values for one channel and 14580 for two, and
        // both must read 005d 01h30m00s on the tab.
        h.SetStopDelay(quint32(437400 * channels / 60));
        h.SetStartTime(CBcdDateTime::DateTime2Bcd(kStartTime));
        h.SetStopTime(CBcdDateTime::DateTime2Bcd(kStopTime));
        h.SetStartTempDelay(90);
        // 25.00 C is 77.0 F, so this value also survives one decimal in either unit.
        h.SetStartTemp(2500);
        h.SetCalDate(QDate(2025, 6, 1));
        h.SetCalDue(QDate(2026, 6, 1));
    };
    if (b.GetModel() == Model::P1Lcd) {
        set(b.P1Lcd());
    } else {
        LcdRi& h = b.P1LcdRi();
        set(h);
        ChannelConfigBlock humidity = h.IntHum();
        // Hundredths of a percent: 90.50 down to 10.00. The levels, delays and total delays all
        // differ from the temperature values at the same position, so a mix-up of the two channels
        // changes the header.
        const qint16 humidityLevels[4] = { 9050, 8000, 2000, 1000 };
        for (int level = 0; level < 4; ++level) {
            humidity.SetAlarm(level, humidityLevels[level]);
            humidity.SetDelay(level, quint16(level + 2));
            humidity.SetTotalDelay(level, quint16(10 * level + 1));
        }
        // The low four bits are the complement of the 0x05 given to the temperature channel, so
        // each of these bits is set in one channel and clear in the other.
        humidity.SetAlarmConfig(0x8A);
        h.SetStatus2(LcdRi::kStatus2LoopMode);
        // The bit has to survive showing and storing here. In optionsOfTheLcdRi, with the trip
        // mode status and a limit of five trips, it is expected to be dropped instead.
        h.SetStatusBit(LcdRi::kStatusManualRestart, true);
    }
}

// Levels, start temperature and humidity levels in hundredths that one decimal cannot show, in
// degrees Celsius and as the tab shows them in Fahrenheit (8.20 C is 46.76 F, shown 46.8).
void TwoDecimalLevels(CDataFileBuilder& b)
{
    // 0.15 and -39.95 lose a digit in Celsius already; 32.30 and 8.20 lose one only in Fahrenheit.
    // Converting the shown 46.8 F back gives 8.22 C, so a Store that merely converted the field
    // would write 822 over 820 and fail the byte comparison.
    const qint16 levels[4] = { 3230, 820, 15, -3995 };
    const auto set = [&](auto& h) {
        // The temporary block is a view, so setting a level on it changes the builder's header.
        for (int level = 0; level < 4; ++level)
            h.Channel().SetAlarm(level, levels[level]);
        h.SetStartTemp(820);
    };
    // The humidity levels below are reached through the p1LcdRi header, so the p1Lcd case ends
    // here.
    if (b.GetModel() == Model::P1Lcd) {
        set(b.P1Lcd());
        return;
    }
    set(b.P1LcdRi());
    // 90.55, 20.05 and 10.15 percent need two decimals; 80.20 does not and serves as the plain
    // case among them.
    const qint16 humidity[4] = { 9055, 8020, 2005, 1015 };
    for (int level = 0; level < 4; ++level)
        b.P1LcdRi().IntHum().SetAlarm(level, humidity[level]);
}

} // namespace

// QtTest runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, which supplies its rows. The tests share a pattern: prepare a header in a builder,
// wrap it in a Logger, show it on a BareForm, then check the widgets or store and check the
// header.
class TestLcdConfigTab : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, also when a check failed. That
    // matters because a failed QCOMPARE returns at once, and the handler set in documentLinks
    // refers to a local list that is gone by then.
    void cleanup()
    {
        CUrlOpener::SetHandler(nullptr);
        TestEnv::WriteDocumentBase(QString());
    }

    void tabKeepsTheHeader_data()
    {
        // The numeric value of Model: 17 selects the p1Lcd family and 18 the p1LcdRi family.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        // Two for the p1LcdRiH rows, which record temperature and humidity, and one for the
        // others. Configure needs it to scale the stop delay.
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("language");
        // "levels": levels that one decimal does not show; "unset": no calibration dates and
        // no configured start or stop, shown after a logger that has them.
        QTest::addColumn<QString>("variation");
        QTest::newRow("p1LcdRi") << 18 << "p1LcdRi" << 1 << true << 3 << "";
        QTest::newRow("p1LcdRi Fahrenheit") << 18 << "p1LcdRi" << 1 << false << 3 << "";
        QTest::newRow("p1LcdRiH") << 18 << "p1LcdRiH" << 2 << true << 3 << "";
        QTest::newRow("p1LcdRiH German") << 18 << "p1LcdRiH" << 2 << true << 2 << "";
        QTest::newRow("p1LcdRiE") << 18 << "p1LcdRiE" << 1 << false << 3 << "";
        QTest::newRow("p1Lcd") << 17 << "p1Lcd" << 1 << true << 3 << "";
        QTest::newRow("p1Lcd Fahrenheit") << 17 << "p1Lcd" << 1 << false << 3 << "";
        QTest::newRow("p1LcdC German") << 17 << "p1LcdC" << 1 << true << 2 << "";
        QTest::newRow("p1LcdRiH, two decimals") << 18 << "p1LcdRiH" << 2 << true << 3 << "levels";
        QTest::newRow("p1LcdRiH, two decimals, Fahrenheit") << 18 << "p1LcdRiH" << 2 << false << 3 << "levels";
        QTest::newRow("p1Lcd, two decimals") << 17 << "p1Lcd" << 1 << true << 3 << "levels";
        QTest::newRow("p1Lcd, two decimals, Fahrenheit") << 17 << "p1Lcd" << 1 << false << 3 << "levels";
        QTest::newRow("p1LcdRi, nothing set") << 18 << "p1LcdRi" << 1 << true << 3 << "unset";
        QTest::newRow("p1Lcd, nothing set") << 17 << "p1Lcd" << 1 << false << 3 << "unset";
    }
    // Takes the header bytes, shows them, checks that showing alone changed nothing, then stores
    // the untouched form and expects the same bytes. A field that the tab rounds, drops or takes
    // over from an earlier logger breaks the last comparison.
    void tabKeepsTheHeader()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(int, channels);
        QFETCH(bool, celsius);
        QFETCH(int, language);
        QFETCH(QString, variation);
        AppSettings settings;
        settings.modeCelsius = celsius;
        settings.language = language;
        CDataFileBuilder builder(Model(model), name);
        Configure(builder, channels);
        // Store sets this bit by itself for a probe name, as optionsOfTheLcdRi shows. It is set
        // beforehand, and after Configure has rewritten the status, so that it does not count as a
        // change.
        if (name.endsWith(QLatin1Char('E')))
            builder.P1LcdRi().SetStatusBit(LcdRi::kStatusExternalProbe, true);
        // Created before the variations because the "unset" case shows two loggers on this same
        // form.
        BareForm form;
        if (variation == QLatin1String("levels"))
            TwoDecimalLevels(builder);
        if (variation == QLatin1String("unset")) {
            // A logger with every date set goes first, then this one without any.
            Logger dated(builder, settings);
            // Leaves real dates and times in the editors. If the next Show did not mark them as
            // unset, Store would write them into a header that has none.
            dated.Show(form);
            const auto clear = [](auto& h) {
                h.SetCalDate(QDate());
                h.SetCalDue(QDate());
                // Start and stop get different markers for a missing time, so Store has to bring
                // back the marker each field held rather than one common value.
                h.SetStartTime(CBcdDateTime::kCleared);
                h.SetStopTime(CBcdDateTime::kErased);
            };
            if (builder.GetModel() == Model::P1Lcd)
                clear(builder.P1Lcd());
            else
                clear(builder.P1LcdRi());
        }
        // Built only now, after the variation has changed the builder's header.
        Logger logger(builder, settings);
        // Taken before Show, since Show itself may rewrite the header.
        const QByteArray before = logger.Header();

        logger.Show(form);
        QCOMPARE(logger.Header(), before); // nothing here needs normalising
        QCOMPARE(logger.TripText(), QStringLiteral("005d 01h30m00s"));
        QCOMPARE(form.ui.m_dateTimeEditConfStopDelay->text(), QStringLiteral("005d 01h30m00s"));
        // Store takes the password from this field, and an empty field would erase the stored one,
        // so the test types what Configure set.
        form.ui.m_lineEditConfPassword->setText(QStringLiteral("pw1"));
        logger.Store(form);
        // Spaced hex on both sides makes a failure message show which byte differs.
        QCOMPARE(logger.Header().toHex(' '), before.toHex(' '));
    }

    // The duration editors hold whole days in the year, counted from 2000, and the rest in the
    // time of day. Two days are therefore 1 January 2002, 00:00, and five minutes are 1 January
    // 2000, 00:05.
    void delaysAreWholeDurations()
    {
        AppSettings settings;
        BareForm form;
        CDataFileBuilder first(Model::P1LcdRi);
        Configure(first, 1);
        Logger two(first, settings);
        two.Show(form);
        // Two days of 60-s intervals: the editor shows the days, not a time that wrapped.
        QCOMPARE(form.ui.m_timeEditConfAlarmDelayIntTempLL->dateTime(),
                 QDateTime(QDate(2002, 1, 1), QTime(0, 0)));

        // Shown on the same form as the first logger, whose two days are still in the LL editor.
        CDataFileBuilder second(Model::P1LcdRi);
        second.SetInterval(60);
        second.P1LcdRi().Channel().SetDelay(ChannelConfigBlock::LL, 5);
        Logger five(second, settings);
        five.Show(form);
        QCOMPARE(form.ui.m_timeEditConfAlarmDelayIntTempLL->dateTime(),
                 QDateTime(QDate(2000, 1, 1), QTime(0, 5)));
        // If only the time part had been refreshed, the editor would stand at two days and five
        // minutes, and Store would write 2885 instead of 5.
        five.Store(form);
        // The days the first logger left in the editor do not flow into the second.
        QCOMPARE(five.Channel().Delay(ChannelConfigBlock::LL), quint16(5));

        // Two days at one second are more intervals than the field holds: held, not wrapped.
        form.ui.m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1)));
        form.ui.m_timeEditConfAlarmDelayIntTempLL->setDateTime(QDateTime(QDate(2002, 1, 1), QTime(0, 0)));
        five.Store(form);
        // 172800 intervals cut to 16 bits would be 41728, a plausible but wrong delay; the largest
        // value of the field is expected instead.
        QCOMPARE(five.Channel().Delay(ChannelConfigBlock::LL), quint16(65535));
    }

    // A delay is a duration divided by the interval, which has no result for an interval of zero.
    // Store must then leave the counts in the header alone, whatever the editors say.
    void intervalZeroKeepsDelays()
    {
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::P1Lcd);
        Configure(builder, 1);
        Logger logger(builder, settings);
        logger.Show(form);
        form.ui.m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        // One hour would be 60 intervals at the former 60 s. The check below expects the 1 that
        // Configure stored.
        form.ui.m_timeEditConfAlarmDelayIntTempHH->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(1, 0)));
        form.ui.m_dateTimeEditConfStopDelay->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0, 1)));
        logger.Store(form);
        // The zero interval itself is stored; only the values that depend on dividing by it keep
        // their old state.
        QCOMPARE(logger.lcd->Pemto.Interval(), 0u);
        QCOMPARE(logger.Channel().Delay(ChannelConfigBlock::HH), quint16(1));
        // Still the 7290 values from Configure, and the trip text keeps the duration they had at
        // 60 s.
        QCOMPARE(logger.lcd->Pemto.StopDelay(), 437400u / 60);
        QCOMPARE(logger.TripText(), QStringLiteral("005d 01h30m00s"));
    }

    // Values out of range are corrected in the header as well as on the form, so that both agree
    // afterwards. An interval of 90000 s, or 25 hours, becomes 300 s, and a start delay of 100
    // days becomes 0.
    void displayNormalisesTheHeader()
    {
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetInterval(90000);
        builder.P1LcdRi().SetStartDelay(100 * 86400);
        Logger logger(builder, settings);
        logger.Show(form);
        QCOMPARE(logger.lcdRi->Pemto.Interval(), 300u);
        QCOMPARE(form.ui.m_dateTimeEditConfInterval->dateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 5)));
        QCOMPARE(logger.lcdRi->Pemto.StartDelay(), 0u);
        QCOMPARE(form.ui.m_dateTimeEditConfStartDelay->dateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));

        // One second below the limit is accepted unchanged: 8639999 s is 99 days, 23:59:59, which
        // the editor shows as the year 2000 + 99.
        logger.lcdRi->Pemto.SetStartDelay(100 * 86400 - 1);
        logger.Show(form);
        QCOMPARE(logger.lcdRi->Pemto.StartDelay(), 100u * 86400 - 1);
        QCOMPARE(form.ui.m_dateTimeEditConfStartDelay->dateTime(),
                 QDateTime(QDate(2099, 1, 1), QTime(23, 59, 59)));
    }

    void variantLimits()
    {
        AppSettings settings;
        BareForm form;
        // "EC" edits -90..40 but keeps the range -40..80; "RE" keeps the range -40..130 but
        // edits -40..80. Showing a record leaves the range its recording holds; the range goes
        // into the configuration written (ApplyMeasuringRange, as configuring runs it).
        CDataFileBuilder ec(Model::P1LcdRi, QStringLiteral("p1LcdRiEC"));
        ec.SetStatus(LcdRi::kStatusIntTemp);
        Logger ecLogger(ec, settings);
        ecLogger.Show(form);
        // The minimum is checked on HH and the maximum on LL, the fields at the opposite end, so
        // the limits must cover the full edit range for each of them and not follow the order of
        // the levels.
        QCOMPARE(form.ui.m_spinBoxConfAlarm_IT_HH->minimum(), -90.0);
        QCOMPARE(form.ui.m_spinBoxConfAlarm_IT_LL->maximum(), 40.0);
        QCOMPARE(form.ui.m_horizontalSlider_IT_H->minimum(), -90);
        // 99 is neither the edit limit of 40 nor the range limit of 80, so it shows whether Show
        // overwrites the range in the header.
        ecLogger.Channel().SetRangeMax(99);
        ecLogger.Show(form);
        QCOMPARE(ecLogger.Channel().RangeMax(), qint16(99));
        // This step, not Show, replaces the 99 with the fixed range of the variant.
        ecLogger.lcdRi->ApplyMeasuringRange();
        QCOMPARE(ecLogger.Channel().RangeMin(), qint16(-40));
        QCOMPARE(ecLogger.Channel().RangeMax(), qint16(80));
        QCOMPARE(form.ui.m_spinBoxConfAlarm_IH_HH->maximum(), 100.0);

        // The name does not begin with p1LcdRi, so the variant has to be found from its ending.
        CDataFileBuilder re(Model::P1LcdRi, QStringLiteral("Vintor-RE"));
        re.SetStatus(LcdRi::kStatusIntTemp);
        Logger reLogger(re, settings);
        reLogger.Show(form);
        // The form still had the limit of 40 from the logger before; each Show has to set the
        // limits anew.
        QCOMPARE(form.ui.m_spinBoxConfAlarm_IT_HH->maximum(), 80.0);
        QCOMPARE(reLogger.Channel().RangeMax(), qint16(80));
        reLogger.lcdRi->ApplyMeasuringRange();
        QCOMPARE(reLogger.Channel().RangeMax(), qint16(130));

        settings.modeCelsius = false;
        CDataFileBuilder cryogenic(Model::P1Lcd, QStringLiteral("p1LcdC"));
        Logger cryoLogger(cryogenic, settings);
        cryoLogger.Show(form);
        // The limits are converted with the unit: -100 C is -148 F and 80 C is 176 F.
        QCOMPARE(form.ui.m_spinBoxConfAlarm_IT_L->minimum(), -148.0);
        QCOMPARE(form.ui.m_spinBoxConfAlarm_IT_L->maximum(), 176.0);
        QCOMPARE(form.ui.m_spinBoxConfStartTemp->maximum(), 176.0);
    }

    // The humidity page is filled even for a logger without that channel, and only disabled.
    // Otherwise it would keep showing the values of whatever logger was shown before.
    void humidityPageFollowsEveryHeader()
    {
        AppSettings settings;
        BareForm form;
        // A leftover value that the header does not contain, so a page that was not filled is
        // noticed.
        form.ui.m_spinBoxConfAlarm_IH_HH->setValue(12);
        CDataFileBuilder builder(Model::P1LcdRi); // temperature only, humidity block 90/80/20/10
        Logger logger(builder, settings);
        logger.Show(form);
        QCOMPARE(form.ui.m_spinBoxConfAlarm_IH_HH->value(), 90.0);
        QCOMPARE(form.ui.m_horizontalSlider_IH_LL->value(), 10);
        // The index is looked up because pages can leave the tab widget; see
        // externalPageComesBack.
        const int humPage = form.ui.m_tabWidgetAlarm->indexOf(form.ui.m_tabIntHum);
        QVERIFY(!form.ui.m_tabWidgetAlarm->isTabEnabled(humPage));
    }

    // For a probe logger the external page is taken out and the first page is renamed to stand for
    // the probe. The following loggers, of either family, must undo both: the page returns at
    // index 2 and the first title is restored.
    void externalPageComesBack()
    {
        AppSettings settings;
        BareForm form;
        const QString internal = QStringLiteral("Int. Temp.");
        CDataFileBuilder probe(Model::P1LcdRi, QStringLiteral("p1LcdRiE"));
        Logger probeLogger(probe, settings);
        probeLogger.Show(form);
        // indexOf gives -1 for a page that is not in the tab widget. The page object still exists,
        // so it can be inserted again.
        QCOMPARE(form.ui.m_tabWidgetAlarm->indexOf(form.ui.m_tabExtTemp), -1);
        QCOMPARE(form.ui.m_tabWidgetAlarm->tabText(0), QStringLiteral("Ext. Temp."));

        CDataFileBuilder plain(Model::P1LcdRi);
        plain.SetStatus(LcdRi::kStatusIntTemp | LcdRi::kStatusExtTemp);
        Logger plainLogger(plain, settings);
        plainLogger.Show(form);
        QCOMPARE(form.ui.m_tabWidgetAlarm->indexOf(form.ui.m_tabExtTemp), 2);
        QCOMPARE(form.ui.m_tabWidgetAlarm->tabText(2), QStringLiteral("Ext. Temp."));
        QVERIFY(form.ui.m_tabWidgetAlarm->isTabEnabled(2));
        QCOMPARE(form.ui.m_tabWidgetAlarm->tabText(0), internal);

        // Takes the page out once more, so that the p1Lcd class has to restore it too and does not
        // profit from the p1LcdRi class having done so.
        probeLogger.Show(form);
        CDataFileBuilder lcd(Model::P1Lcd);
        Logger lcdLogger(lcd, settings);
        lcdLogger.Show(form);
        QCOMPARE(form.ui.m_tabWidgetAlarm->indexOf(form.ui.m_tabExtTemp), 2);
        // The p1Lcd gets the page back in its place, but disabled.
        QVERIFY(!form.ui.m_tabWidgetAlarm->isTabEnabled(2));
        QCOMPARE(form.ui.m_tabWidgetAlarm->tabText(0), internal);
    }

    void statusPanel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("vBatt");
        QTest::addColumn<int>("currentTrip");
        QTest::addColumn<int>("maxTrip");
        QTest::addColumn<bool>("startMode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("bars");
        QTest::newRow("p1LcdRi ready") << 18 << 300 << 5 << 0xFFFF << true << "Configure" << true << 4;
        // The trip count equals the maximum, which would normally mean used up, but a maximum of
        // 0xFFFF stands for no limit.
        QTest::newRow("p1LcdRi unlimited trips") << 18 << 250 << 0xFFFF << 0xFFFF << true << "Configure" << true << 2;
        // One below the 250 of the row above, which is still accepted: the p1LcdRi limit lies
        // between them. The low battery decides although trips are left.
        QTest::newRow("p1LcdRi 249 with trips") << 18 << 249 << 0 << 5 << true << "Low Batt." << false << 1;
        QTest::newRow("p1LcdRi trips used up") << 18 << 280 << 3 << 3 << true << "No more trip available." << false << 3;
        // Without a start mode the button keeps its usual text but is disabled, so text and state
        // must be checked separately.
        QTest::newRow("p1LcdRi no start mode") << 18 << 300 << 0 << 5 << false << "Configure" << false << 4;
        QTest::newRow("p1Lcd 269") << 17 << 269 << 0 << 1 << true << "Low Batt." << false << 1;
        // The p1Lcd becomes usable at 270, while the p1LcdRi is already usable at 250.
        QTest::newRow("p1Lcd 270") << 17 << 270 << 0 << 1 << true << "Configure" << true << 2;
        // Zero trips used out of zero allowed counts as used up, not as unlimited.
        QTest::newRow("p1Lcd max trip 0") << 17 << 290 << 0 << 0 << true << "No more trip available." << false << 4;
        QTest::newRow("p1Lcd 259") << 17 << 259 << 0 << 1 << true << "Low Batt." << false << 0;
    }
    void statusPanel()
    {
        QFETCH(int, model);
        QFETCH(int, vBatt);
        QFETCH(int, currentTrip);
        QFETCH(int, maxTrip);
        QFETCH(bool, startMode);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(int, bars);
        AppSettings settings;
        BareForm form;
        // Braces are needed: with parentheses this line would declare a function taking a
        // parameter named model.
        CDataFileBuilder builder { Model(model) };
        const auto set = [&](auto& h) {
            h.SetVBatt(quint16(vBatt));
            h.SetCurrentTrip(quint16(currentTrip));
            h.SetMaxTrip(quint16(maxTrip));
            // The p1Lcd constant is applied to both header types, so the test relies on this bit
            // having the same position in both.
            h.SetStatusBit(Lcd::kStatusStartDelayMode, startMode);
        };
        if (model == 17)
            set(builder.P1Lcd());
        else
            set(builder.P1LcdRi());
        Logger logger(builder, settings);
        logger.Show(form);
        QCOMPARE(form.ui.m_pushButtonConfigureLogger->text(), text);
        QCOMPARE(form.ui.m_pushButtonConfigureLogger->isEnabled(), enabled);
        QCOMPARE(form.ui.m_pushButtonStartStopLogger->isEnabled(), enabled);
        QCOMPARE(form.ui.m_actionProgramLogger->isEnabled(), enabled);
        const QString picture = QStringLiteral(":/Pictures/batt%1.png").arg(bars);
        QCOMPARE(form.ui.m_labelBatt->styleSheet(), QStringLiteral("image: url(%1)").arg(picture));
        // A style sheet that names a missing picture raises no error, so the resource itself is
        // loaded to prove that it exists.
        QVERIFY(!QImage(picture).isNull());
    }

    void memoryAndDuration()
    {
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetValueCount(9100);
        Logger logger(builder, settings);
        logger.Show(form);
        // 30 days, 22 hours and 23 minutes are 44543 minutes, which is the record capacity below
        // at one record a minute.
        QCOMPARE(form.ui.m_labelConfDurationMax->text(), QStringLiteral("(=030d 22h23m00s max.)"));
        QCOMPARE(form.ui.m_progressBarMem->maximum(), 44543);
        QCOMPARE(form.ui.m_progressBarMem->value(), 9100);
        QCOMPARE(form.ui.m_progressBarMem->text(), QStringLiteral("Memory Used: 20% 9100/44543"));

        // With no capacity there is nothing to divide by, so the bar shows its caption without a
        // percentage or counts.
        logger.lcdRi->Pemto.SetNbRecordsMax(0);
        logger.Show(form);
        QCOMPARE(form.ui.m_progressBarMem->format(), QStringLiteral("Memory Used:"));

        CDataFileBuilder lcd(Model::P1Lcd);
        Logger lcdLogger(lcd, settings);
        lcdLogger.Show(form);
        QCOMPARE(form.ui.m_labelConfDurationMax->text(), QStringLiteral("(=014d 00h56m00s max.)"));
        QCOMPARE(form.ui.m_lineEditConfFirmwareVersion->text(), QStringLiteral("4.03"));
        // The window is never shown, so isVisible would be false for all its widgets. isHidden
        // reports whether the widget itself was hidden, which is what the tests need.
        QVERIFY(!form.ui.m_pushButtonConfLcdMenu->isHidden());
    }

    void passwordRule_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("loggerPassword");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("p1LcdRi none, empty") << 18 << "" << "" << true;
        QTest::newRow("p1LcdRi set, empty") << 18 << "abc" << "" << false;
        QTest::newRow("p1LcdRi set, wrong") << 18 << "abc" << "abd" << false;
        QTest::newRow("p1LcdRi set, right") << 18 << "abc" << "abc" << true;
        QTest::newRow("p1Lcd none, empty") << 17 << "" << "" << true;
        QTest::newRow("p1Lcd set, empty") << 17 << "abc" << "" << false;
        QTest::newRow("p1Lcd set, right") << 17 << "abc" << "abc" << true;
    }
    void passwordRule()
    {
        QFETCH(int, model);
        QFETCH(QString, loggerPassword);
        QFETCH(QString, typed);
        QFETCH(bool, unlocked);
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder { Model(model) };
        builder.SetPassword(loggerPassword);
        // A start mode, so that only the password decides.
        if (model == 17)
            builder.P1Lcd().SetStatusBit(Lcd::kStatusStartDelayMode, true);
        else
            builder.P1LcdRi().SetStatusBit(LcdRi::kStatusStartDelayMode, true);
        Logger logger(builder, settings);
        // Typed before Show, because Show compares this field with the password in the header and
        // locks or unlocks the tab accordingly.
        form.ui.m_lineEditConfPassword->setText(typed);
        logger.Show(form);
        QCOMPARE(form.ui.m_groupBoxConfAlarm->isEnabled(), unlocked);
        QCOMPARE(form.ui.m_pushButtonConfPassword->isEnabled(), unlocked);
        QCOMPARE(form.ui.m_actionProgramLogger->isEnabled(), unlocked);
        // The field is usable only when the logger has a password, even though the tab may still
        // be locked.
        QCOMPARE(form.ui.m_lineEditConfPassword->isEnabled(), !loggerPassword.isEmpty());
    }

    void passwordTheHeaderCannotHoldIsRefused()
    {
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetPassword(QStringLiteral("old"));
        Logger logger(builder, settings);
        logger.Show(form);
        // The field is filled by the password dialogs; what the header cannot hold is refused
        // and the stored password stays.
        form.ui.m_lineEditConfPassword->setText(QStringLiteral("p\u0101ss"));
        // Besides silencing the warning, this makes the test fail if it does not appear. It covers
        // one message only, so it is repeated before the next refused password.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("password does not fit")));
        logger.Store(form);
        QCOMPARE(Codecs::UnscramblePassword(logger.lcdRi->Pemto.PasswordBytes()), QStringLiteral("old"));
        // Seventeen characters, one more than the header holds; the sixteen below are accepted.
        form.ui.m_lineEditConfPassword->setText(QStringLiteral("abcdefghijklmnopq"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("password does not fit")));
        logger.Store(form);
        QCOMPARE(Codecs::UnscramblePassword(logger.lcdRi->Pemto.PasswordBytes()), QStringLiteral("old"));
        form.ui.m_lineEditConfPassword->setText(QStringLiteral("abcdefghijklmnop"));
        logger.Store(form);
        QCOMPARE(Codecs::UnscramblePassword(logger.lcdRi->Pemto.PasswordBytes()),
                 QStringLiteral("abcdefghijklmnop"));
        // An empty field is not refused but removes the password: the first byte becomes zero and
        // HasPassword turns false.
        form.ui.m_lineEditConfPassword->setText(QString());
        logger.Store(form);
        QCOMPARE(logger.lcdRi->Pemto.U8<LcdRi::kPassword>(), quint8(0));
        QVERIFY(!logger.lcdRi->Pemto.HasPassword());
    }

    void userOffsets()
    {
        AppSettings settings;
        settings.modeUserOffsetEnable = 1;
        BareForm form;
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiH"));
        Logger logger(builder, settings);
        // A reference into the logger's own header, so the checks after each Store see the new
        // values.
        LcdRi& h = logger.lcdRi->Pemto;
        // Fills all seven coefficients with a value that must not survive. Store writes the offset
        // into the first and clears the other six.
        for (int i = 0; i < 7; ++i)
            h.SetCalibCoef(i, 9.0f);
        logger.Show(form);
        form.ui.m_spinBoxConfOffsetTemp->setValue(0.5);
        form.ui.m_spinBoxConfOffsetHum->setValue(-1.25);
        logger.Store(form);
        QCOMPARE(h.CalibCoef(0), 0.5f);
        for (int i = 1; i < 7; ++i)
            QCOMPARE(h.CalibCoef(i), 0.0f);
        // A nonzero offset is marked in two places: both 0x30 bits in the alarm configuration and
        // bit 0x80 in the alarm status. Returning to zero must clear 0x10 and 0x80 but leave 0x20
        // set.
        QCOMPARE(h.Channel().AlarmConfig() & 0x30, 0x30);
        QVERIFY(h.Channel().AlarmStatus() & 0x80);
        QCOMPARE(h.IntHumCalibCoef(0), -1.25f);
        QCOMPARE(h.IntHum().AlarmConfig() & 0x30, 0x30);
        QVERIFY(h.IntHum().AlarmStatus() & 0x80);

        // Wrong values on purpose: Show has to replace them with the offsets stored in the header.
        form.ui.m_spinBoxConfOffsetTemp->setValue(7);
        form.ui.m_spinBoxConfOffsetHum->setValue(7);
        logger.Show(form);
        QCOMPARE(form.ui.m_spinBoxConfOffsetTemp->value(), 0.5);
        QCOMPARE(form.ui.m_spinBoxConfOffsetHum->value(), -1.25);

        form.ui.m_spinBoxConfOffsetTemp->setValue(0);
        form.ui.m_spinBoxConfOffsetHum->setValue(0);
        logger.Store(form);
        QCOMPARE(h.CalibCoef(0), 0.0f);
        QCOMPARE(h.Channel().AlarmConfig() & 0x30, 0x20);
        QVERIFY(!(h.Channel().AlarmStatus() & 0x80));
        QCOMPARE(h.IntHum().AlarmConfig() & 0x30, 0x20);
        QVERIFY(!(h.IntHum().AlarmStatus() & 0x80));
    }

    void optionsOfTheLcdRi()
    {
        AppSettings settings;
        settings.modeWYNEnable = 1;
        BareForm form;
        CDataFileBuilder builder(Model::P1LcdRi, QStringLiteral("p1LcdRiEL"));
        builder.SetVersion(6, 1);
        // The display-off bit is the inverse of the check box, so a set bit must show as
        // unchecked.
        builder.P1LcdRi().SetLcdMenu(0x23FF | LcdRi::kLcdMenuDisplayOff);
        builder.P1LcdRi().SetStatus2(LcdRi::kStatus2TripMode);
        builder.P1LcdRi().SetMaxTrip(5);
        builder.P1LcdRi().SetStatusBit(LcdRi::kStatusManualRestart, true);
        Logger logger(builder, settings);
        logger.Show(form);
        QVERIFY(!form.ui.m_checkBoxConfLcdAlwaysOn->isHidden());
        QVERIFY(!form.ui.m_checkBoxConfLcdAlwaysOn->isChecked());
        QVERIFY(!form.ui.m_checkBoxConfLoopMode->isHidden());
        QVERIFY(form.ui.m_checkBoxConfWYNEnable->isChecked());
        QVERIFY(!form.ui.m_labelWYN->isHidden());
        QVERIFY(!form.ui.m_checkBoxConfManualRestartEnable->isHidden());
        QVERIFY(!form.ui.m_checkBoxConfManualRestartEnable->isChecked());
        QVERIFY(!form.ui.m_checkBoxConfManualRestartEnable->isEnabled());
        QVERIFY(!form.ui.m_pushButtonSensor->isHidden());
        QVERIFY(form.ui.m_pushButtonSensor->toolTip().contains(QStringLiteral("RTD")));

        // Stored back: the display-off bit inverted, the probe bit for the "EL" name.
        form.ui.m_checkBoxConfLcdAlwaysOn->setChecked(true);
        logger.Store(form);
        const LcdRi& h = logger.lcdRi->Pemto;
        QVERIFY(!(h.LcdMenu() & LcdRi::kLcdMenuDisplayOff));
        QVERIFY(h.StatusBit(LcdRi::kStatusExternalProbe));
        // The box was shown unchecked and disabled although the header had the bit, and storing
        // that state clears it.
        QVERIFY(!h.StatusBit(LcdRi::kStatusManualRestart));
        // Renamed, it keeps the bit.
        form.ui.m_lineEditConfDeviceName->setText(QStringLiteral("p1LcdRi"));
        // The new name no longer calls for a probe, yet the bit is kept: a name can set it but not
        // clear it.
        logger.Store(form);
        QVERIFY(logger.lcdRi->Pemto.StatusBit(LcdRi::kStatusExternalProbe));

        // The builder still has the "EL" name and the same status, so the options that now
        // disappear depend on the version alone.
        builder.SetVersion(5, 6);
        Logger older(builder, settings);
        older.Show(form);
        QVERIFY(form.ui.m_checkBoxConfLcdAlwaysOn->isHidden());
        QVERIFY(form.ui.m_checkBoxConfLoopMode->isHidden());
        QVERIFY(form.ui.m_pushButtonSensor->isHidden());
        QVERIFY(form.ui.m_checkBoxConfManualRestartEnable->isEnabled() == false);
    }

    void reassessmentWindow()
    {
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.P1LcdRi().SetStatus2(LcdRi::kStatus2Reassessment);
        // The start is stored as an offset from the start of the recording: 10 turns 10:00 into
        // 10:10. The 0 given for the stop means no limit, so its box stays unchecked.
        builder.P1LcdRi().SetReassessmentStart(10);
        builder.P1LcdRi().SetReassessmentStop(0);
        Logger logger(builder, settings);
        // Set after construction, since the constructor fills the entry from the header.
        logger.entry.m_startTime = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
        // Watches from before Show. Filling the editor must not emit a change, or code connected
        // to the signal would take it for an edit by the user.
        QSignalSpy changes(form.ui.m_dateTimeEditReassessmentStart, &QDateTimeEdit::dateTimeChanged);
        logger.Show(form);
        QVERIFY(form.ui.m_checkBoxReassessmentStart->isChecked());
        QVERIFY(!form.ui.m_checkBoxReassessmentStop->isChecked());
        QCOMPARE(form.ui.m_dateTimeEditReassessmentStart->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(10, 10)));
        QCOMPARE(changes.count(), 0);
    }

    void recordTexts()
    {
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::P1Lcd);
        builder.SetSerial(QStringLiteral("LS870001"));
        Logger logger(builder, settings);
        // Emptied so that Show has to supply a name, for which it uses the serial number.
        logger.entry.m_messageName.clear();
        logger.lcd->m_note = QStringLiteral("door opened");
        logger.Show(form);
        QCOMPARE(logger.entry.m_messageName, QStringLiteral("LS870001"));
        QCOMPARE(form.ui.m_lineEditAddEditText2Graph->text(), QStringLiteral("door opened"));
    }

    void documentLinks_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("href");
        QTest::newRow("p1Lcd LS87")
            << 17 << "LS870001" << "https://docs.example.test/Pemto/2018/PemtoStatementOfAccuracy_LS870001.pdf";
        QTest::newRow("p1LcdRi A5")
            << 18 << "00A50001" << "https://docs.example.test/Pemto/2020/PemtoStatementOfAccuracy_00A50001.pdf";
        // A serial with such characters does not reach the address at all; the document of the
        // model, named p1LcdRi or p1Lcd, is linked instead.
        QTest::newRow("p1LcdRi markup and slash")
            << 18 << "<i>\"/x" << "https://docs.example.test/Pemto/calCert/PemtoStatementOfAccuracy_p1LcdRi.pdf";
        QTest::newRow("p1Lcd markup and slash")
            << 17 << "LS8<\"/" << "https://docs.example.test/Pemto/calCert/PemtoStatementOfAccuracy_p1Lcd.pdf";
    }
    void documentLinks()
    {
        QFETCH(int, model);
        QFETCH(QString, serial);
        QFETCH(QString, href);
        // Must be in place before Show, which builds the link from it.
        TestEnv::WriteDocumentBase(QStringLiteral("https://docs.example.test"));
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder { Model(model) };
        builder.SetSerial(serial);
        Logger logger(builder, settings);
        // Selects the Statement of Accuracy. Without the flag the label offers a Calibration
        // Report, as in the test after this one.
        logger.Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement, true);
        logger.Show(form);
        const QString text = form.ui.m_labelCalCert->text();
        QCOMPARE(text, QStringLiteral("<a href=\"%1\">Statement of Accuracy</a>").arg(href));
        QCOMPARE(form.ui.m_labelCalCert->textFormat(), Qt::RichText);
        // 13 is the Qt::TextBrowserInteraction combination: text selectable by mouse (1), links
        // usable by mouse (4) and by keyboard (8).
        QCOMPARE(int(form.ui.m_labelCalCert->textInteractionFlags()), 13);
        // With this off the label emits linkActivated instead of opening the address itself, so a
        // click goes through CUrlOpener.
        QVERIFY(!form.ui.m_labelCalCert->openExternalLinks());

        QList<QUrl> opened;
        // Records the address and reports success, so no browser starts during the test.
        CUrlOpener::SetHandler([&](const QUrl& url) {
            opened << url;
            return true;
        });
        emit form.ui.m_labelCalCert->linkActivated(href);
        // This address lies outside the document base, so it must not be opened; the list below
        // may hold the first one only.
        emit form.ui.m_labelCalCert->linkActivated(QStringLiteral("https://evil.example/x.pdf"));
        QCOMPARE(opened, QList<QUrl> { QUrl(href) });

        if (logger.lcd) {
            logger.lcd->GetQualityReportLink(form.ui, logger.entry);
            const QString quality = form.ui.m_labelQualityReport->text();
            // Both p1Lcd serials begin with LS8, so one prefix fits the two rows. The rest of the
            // serial must not appear with its raw bracket and quote.
            QVERIFY(quality.startsWith(QStringLiteral("<a href=\"https://docs.example.test/Pemto/2018/QualityReport_LS8")));
            QVERIFY(!quality.contains(QLatin1String("<\"")));
            QVERIFY(!form.ui.m_labelQualityReport->isHidden());
        }
    }

    // Here the serial does become part of the file name, so it is percent-encoded: the quote (%22)
    // cannot end the href attribute, and the slash (%2F) cannot add a folder to the path.
    void serialWithMarkupMakesAHarmlessReportLink()
    {
        TestEnv::WriteDocumentBase(QStringLiteral("https://docs.example.test"));
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::P1LcdRi);
        builder.SetSerial(QStringLiteral("<a href=\"/x\">"));
        Logger logger(builder, settings);
        logger.Show(form);
        QCOMPARE(form.ui.m_labelCalCert->text(),
                 QStringLiteral("<a href=\"https://docs.example.test/Pemto/calCert/"
                                "CalCert_%3Ca%20href%3D%22%2Fx%22%3E_Latest.pdf\">Calibration Report</a>"));
    }
};

// Supplies main with the QApplication that the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLcdConfigTab)
#include "tst_lcdconfigtab.moc"
