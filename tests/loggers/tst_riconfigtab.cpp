// The configuration tab of the p1Ri, Tuvo and p2 loggers on the real form: header onto the tab
// and back, the stored values, the variants' pages, the status panel and the document links.
#include "mainwindow/widgets/ui_mainwindow.h"
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/cp2.h"
#include "loggers/models/ctuvo.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/testenv.h"

#include <QtTest>

#include <memory>

using Model = CDataFileBuilder::Model;
using Ri = P1RiConfigBlock;
using Tuvo = TuvoConfigBlock;

namespace {
// Whole minutes on purpose: tuvoClockTimesHaveNoSeconds shows that family dropping the seconds, so
// a start or stop time with seconds would not survive the header comparison in tabKeepsTheHeader.
const QDateTime kStartTime(QDate(2026, 3, 2), QTime(8, 15, 0));
const QDateTime kStopTime(QDate(2026, 3, 9), QTime(17, 45, 0));
// Zero point of the duration editors. Their date part counts days as years after 2000, so 1
// January 2000 means no full day.
const QDate kDay(2000, 1, 1);

// The form exactly as the window builds it, with the start-temperature choices the window's
// constructor adds.
struct BareForm
{
    QMainWindow window;
    Ui_MainWindow ui;
    BareForm()
    {
        ui.setupUi(&window);
        ui.m_comboBoxConfStartTemp->addItems({ QStringLiteral(">="), QStringLiteral("<=") });
    }
    // What a logger shown before would leave on the pages the next one may not fill.
    void LeaveOtherValues()
    {
        // A page that is not refilled keeps these values, and a Store that reads it regardless
        // changes the header. Starting from each box's own minimum keeps the value inside whatever
        // range the box has.
        for (QDoubleSpinBox* box : { ui.m_spinBoxConfAlarm_ET_HH, ui.m_spinBoxConfAlarm_ET_LL,
                                     ui.m_spinBoxConfAlarm_IH_H })
            box->setValue(box->minimum() + 3);
        ui.m_checkBoxConfAlarm_ET_H->setChecked(true);
        ui.m_checkBoxConfManualResetAlarms->setChecked(true);
        // Reads as three days and four hours, because the year after 2000 carries the days.
        ui.m_timeEditConfAlarmDelayExtTempL->setDateTime(QDateTime(QDate(2003, 1, 1), QTime(4, 0)));
    }
};

// One model object of either family with its record, filled from a builder's header.
struct Logger
{
    // Exactly one of the two pointers is set, depending on the builder's model. Show, Store and
    // Header test ri alone and otherwise dereference tuvo, so a third family would need a branch
    // in each of them.
    std::unique_ptr<Cp1Ri> ri;
    std::unique_ptr<CTuvo> tuvo;
    LoggerEntry entry;

    // Takes the builder's bytes as they are at this moment, so changes made to the builder
    // afterwards do not reach the object. The settings go in by address; the tests declare them
    // before the Logger so that they outlive it. The header has to be loaded before the entry is
    // filled from it.
    Logger(const CDataFileBuilder& builder, const AppSettings& settings)
    {
        if (builder.GetModel() == Model::P1Ri) {
            ri.reset(new Cp1Ri(nullptr));
            ri->SetSettings(&settings);
            ri->Pemto.FromByteArray(builder.Build());
            ri->FillLoggerEntry(entry);
        } else {
            tuvo.reset(new CTuvo(nullptr));
            tuvo->SetSettings(&settings);
            tuvo->Pemto.FromByteArray(builder.Build());
            tuvo->FillLoggerEntry(entry);
        }
        // The tab of a plugged-in logger.
        entry.m_connected = true;
    }
    // Showing is not read-only. Config2Ui may write to the record, such as its message name, and
    // to the header itself, as highTemperaturePages checks for the start-delay bit.
    void Show(BareForm& form) { ri ? ri->Config2Ui(form.ui, entry) : tuvo->Config2Ui(form.ui, entry); }
    void Store(BareForm& form) { ri ? ri->Ui2Config(form.ui) : tuvo->Ui2Config(form.ui); }
    QByteArray Header() const { return ri ? ri->Pemto.ToByteArray() : tuvo->Pemto.ToByteArray(); }
};

// Levels are in hundredths and run HH, H, L, LL. Each level gets its own delays, so a mix-up
// between levels shows: base 1 gives delays 1, 2, 3, 4 and total delays 10, 11, 12, 13. The
// setters are const, which is why a const reference is enough to write through.
void SetAlarms(const ChannelConfigBlock& channel, const qint16 (&levels)[4], quint16 delayBase, quint8 config)
{
    for (int level = 0; level < 4; ++level) {
        channel.SetAlarm(level, levels[level]);
        channel.SetDelay(level, quint16(delayBase + level));
        channel.SetTotalDelay(level, quint16(delayBase * 10 + level));
    }
    channel.SetAlarmConfig(config);
}

// A header as a configured logger holds it, with every field the tab edits set to a value the
// tab can show (levels with one decimal also in Fahrenheit, delays of whole intervals, one of
// them two days).
void Configure(CDataFileBuilder& b, int valuesPerRecord)
{
    b.SetInterval(60);
    b.SetPassword(QStringLiteral("pw1"));
    // These are whole tenths in both units: 37.00 C is 98.6 F, 30.00 C is 86.0 F, 20.00 C is 68.0
    // F and -40.00 C is -40.0 F. No rounding on the tab can therefore disturb the round trip.
    const qint16 temperature[4] = { 3700, 3000, 2000, -4000 };
    // Shared by both header types, hence the generic lambda. The status keeps its top byte as the
    // builder set it and has its lower 24 bits replaced whole, so single status bits must be
    // adjusted after this has run.
    const auto set = [&](auto& h) {
        SetAlarms(h.Channel(), temperature, 1, 0x80 | 0x20 | 0x05);
        // Must follow SetAlarms, which has just given LL a delay of 4. At the 60 s interval, 2880
        // intervals are 172800 s, the two days that tabKeepsTheHeader looks for in the editor.
        h.Channel().SetDelay(ChannelConfigBlock::LL, 2880);
        // Every start and stop mode, start on temperature.
        h.SetStatus((h.Status() & 0xFF000000u) | 0x0000041Eu);
        h.SetStartDelay(3600);
        // The stop delay counts stored values, not seconds. 437400 s are 5 days, 1 hour and 30
        // minutes, or 7290 records at 60 s; a logger that stores two values per record holds
        // 14580.
        h.SetStopDelay(quint32(437400 * valuesPerRecord / 60));
        h.SetStartTime(CBcdDateTime::DateTime2Bcd(kStartTime));
        h.SetStopTime(CBcdDateTime::DateTime2Bcd(kStopTime));
        h.SetStartTempDelay(90);
        // 25.00 C is exactly 77.0 F, so this too survives a display with one decimal.
        h.SetStartTemp(2500);
        h.SetCalDate(QDate(2025, 6, 1));
        h.SetCalDue(QDate(2026, 6, 1));
    };
    if (b.GetModel() == Model::Tuvo) {
        Tuvo& h = b.Tuvo();
        set(h);
        // The probe's levels in its own unit, beyond the internal range.
        const qint16 probe[4] = { 9850, 9000, -1000, -2050 };
        SetAlarms(h.Channel2(), probe, 3, 0x80 | 0x09);
        // Range limits are whole units while the levels are hundredths: 9850 is 98.5 and fits
        // below 100, and -2050 is -20.5 and fits above -50. A spin box clamps to its limits, so a
        // level outside them would come back changed.
        h.Channel2().SetRangeMin(-50);
        h.Channel2().SetRangeMax(100);
        return;
    }
    Ri& h = b.P1Ri();
    set(h);
    // The high-temperature kinds keep their ambient levels in the block that holds humidity on the
    // others. These levels are converted for Fahrenheit, so they too are chosen to give whole
    // tenths: 40.00 C is 104.0 F and -10.00 C is 14.0 F.
    if (h.IsHighTemperature()) {
        const qint16 ambient[4] = { 4000, 3500, 500, -1000 };
        SetAlarms(h.IntHum(), ambient, 2, 0x80 | 0x06);
        // Undoes what the shared part switched on. Config2Ui clears this bit for high-temperature
        // loggers, so leaving it set would make the header differ right after Show.
        h.SetStatusBit(Ri::kStatusStartDelayMode, false); // never kept for this kind
    } else {
        // Hundredths of a percent, so 9050 is 90.5. The value is the same whichever temperature
        // unit is set.
        const qint16 humidity[4] = { 9050, 8000, 2000, 1000 };
        SetAlarms(h.IntHum(), humidity, 2, 0x8A);
    }
    h.SetStatusBit(Ri::kStatusManualRestart, true);
    h.SetStatusBit(Ri::kStatusLedOnDemand, true);
}

// Builds the value a duration editor holds, with days as years and the rest as the time of day.
// Two days become 1 January 2002, 00:00; a day and two hours become 1 January 2001, 02:00. The
// stop-delay editor is set differently, through its milliseconds.
QDateTime Duration(int days, const QTime& time) { return QDateTime(kDay.addYears(days), time); }

// Levels and start temperature in hundredths that one decimal cannot show, in degrees Celsius
// and as the tab shows them in Fahrenheit (8.20 C is 46.76 F, shown 46.8); the second channel's
// levels likewise (humidity, the ambient temperature, the box logger's probe).
void TwoDecimalLevels(CDataFileBuilder& b)
{
    // Storing the shown number again would lose digits: 0.15 C is 32.27 F and shows as 32.3, which
    // converts back to about 0.17 C. The header survives only if levels the user did not touch
    // keep their stored value.
    const qint16 levels[4] = { 3230, 820, 15, -3995 };
    const qint16 second[4] = { 9055, 8020, 2005, 1015 };
    // The second channel is passed in separately because the two headers reach it through
    // different accessors. Only levels and the start temperature are overwritten, so this has to
    // run after Configure, which would otherwise replace them.
    const auto set = [&](auto& h, const ChannelConfigBlock& other) {
        for (int level = 0; level < 4; ++level) {
            h.Channel().SetAlarm(level, levels[level]);
            other.SetAlarm(level, second[level]);
        }
        h.SetStartTemp(820);
    };
    if (b.GetModel() == Model::Tuvo)
        set(b.Tuvo(), b.Tuvo().Channel2());
    else
        set(b.P1Ri(), b.P1Ri().IntHum());
}
} // namespace

// Qt Test runs each private slot as a test, once for each row of the matching _data slot. Every
// run builds its own form, settings and loggers, so the order of tests and rows does not matter.
// Where one form shows two loggers in turn, that is intended: it checks that the second display
// undoes the first.
class TestRiConfigTab : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, also when a check has failed, so the document base
    // that documentLinks writes is not carried into the next one.
    void cleanup() { TestEnv::WriteDocumentBase(QString()); }

    // The model numbers are cast to the builder's Model, 16 for P1Ri and 33 for Tuvo.
    // valuesPerRecord is 2 for the p1Ri kinds with a second channel but 1 for the box loggers,
    // whose stop delay is not doubled although they have a second channel too.
    void tabKeepsTheHeader_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("valuesPerRecord");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("language");
        // "levels": levels that one decimal does not show; "unset": no calibration dates and
        // no configured start or stop, shown after a logger that has them.
        QTest::addColumn<QString>("variation");
        QTest::newRow("p1Ri") << 16 << "p1Ri" << 5 << 1 << true << 3 << "";
        QTest::newRow("p1RiH Fahrenheit") << 16 << "p1RiH" << 5 << 2 << false << 3 << "";
        // The expected duration texts are the same for every row, so the language setting must not
        // change their format.
        QTest::newRow("p1RiH German") << 16 << "p1RiH" << 1 << 2 << true << 2 << "";
        QTest::newRow("p1HT Fahrenheit") << 16 << "p1HT" << 5 << 2 << false << 3 << "";
        QTest::newRow("KR High T") << 16 << "KR High T" << 5 << 2 << true << 3 << "";
        QTest::newRow("hardware 6") << 16 << "p1Ri" << 6 << 1 << true << 3 << "";
        QTest::newRow("Tuvo Fahrenheit") << 33 << "Tuvo" << 1 << 1 << false << 3 << "";
        QTest::newRow("Rilo") << 33 << "Rilo" << 1 << 1 << true << 3 << "";
        QTest::newRow("p1RiH, two decimals") << 16 << "p1RiH" << 5 << 2 << true << 3 << "levels";
        QTest::newRow("p1RiH, two decimals, Fahrenheit") << 16 << "p1RiH" << 5 << 2 << false << 3 << "levels";
        QTest::newRow("p1HT, two decimals, Fahrenheit") << 16 << "p1HT" << 5 << 2 << false << 3 << "levels";
        QTest::newRow("Tuvo, two decimals, Fahrenheit") << 33 << "Tuvo" << 1 << 1 << false << 3 << "levels";
        QTest::newRow("p1Ri, nothing set") << 16 << "p1Ri" << 5 << 1 << true << 3 << "unset";
        QTest::newRow("Tuvo, nothing set") << 33 << "Tuvo" << 1 << 1 << true << 3 << "unset";
    }
    // Shows a header on the tab, stores the untouched tab back and expects the same bytes. Any
    // field that Config2Ui does not display faithfully, or that Ui2Config takes from a stale
    // widget, makes the comparison fail.
    void tabKeepsTheHeader()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(int, hardware);
        QFETCH(int, valuesPerRecord);
        QFETCH(bool, celsius);
        QFETCH(int, language);
        QFETCH(QString, variation);
        AppSettings settings;
        settings.modeCelsius = celsius;
        settings.language = language;
        CDataFileBuilder builder(Model(model), name);
        builder.SetVersion(quint8(hardware), 3);
        if (hardware >= 6)
            builder.P1Ri().SetSensorType(Ri::kSensorSts40);
        Configure(builder, valuesPerRecord);
        BareForm form;
        // Has to come before the first Show; afterwards it would overwrite the values under test.
        form.LeaveOtherValues();
        if (variation == QLatin1String("levels"))
            TwoDecimalLevels(builder);
        if (variation == QLatin1String("unset")) {
            // A logger with every date set goes first, then this one without any.
            Logger dated(builder, settings);
            dated.Show(form);
            // Start and stop get two different markers for a time that is not set. Both must come
            // back byte for byte, so storing may not replace one with the other or pick up the
            // dates the previous logger left in the editors.
            const auto clear = [](auto& h) {
                h.SetStartTime(CBcdDateTime::kCleared);
                h.SetStopTime(CBcdDateTime::kErased);
            };
            if (builder.GetModel() == Model::Tuvo) {
                clear(builder.Tuvo());
            } else {
                clear(builder.P1Ri());
                builder.P1Ri().SetCalDate(QDate());
                builder.P1Ri().SetCalDue(QDate());
            }
        }
        Logger logger(builder, settings);
        // Taken before Show, because Show itself can change the header. The next comparison
        // separates such a change from one made by Store.
        const QByteArray before = logger.Header();

        logger.Show(form);
        QCOMPARE(logger.Header(), before); // nothing here needs normalising
        // The same text is expected for 7290 and for 14580 stored values, so the display has to
        // divide by the values per record as well as multiply by the interval.
        QCOMPARE(form.ui.m_dateTimeEditConfStopDelay->text(), QStringLiteral("005d 01h30m00s"));
        QCOMPARE(form.ui.m_timeEditConfAlarmDelayIntTempLL->dateTime(), Duration(2, QTime(0, 0)));
        if (logger.ri)
            QCOMPARE(logger.ri->m_tripDurationText, QStringLiteral("005d 01h30m00s"));
        // The same password that Configure put into the header, so whatever Store takes from this
        // field agrees with it.
        form.ui.m_lineEditConfPassword->setText(QStringLiteral("pw1"));
        logger.Store(form);
        // Compared as spaced hex so that a failure prints readable bytes instead of raw binary.
        QCOMPARE(logger.Header().toHex(' '), before.toHex(' '));
    }

    // Each row types a number into one spin box and gives the hundredths expected in the header.
    // Temperatures are converted to Celsius, so 212 F becomes 10000. Humidity and the box logger's
    // external probe are stored as typed, even when the tab is in Fahrenheit.
    void storedValues_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<double>("entered");
        QTest::addColumn<int>("stored");
        QTest::newRow("F 212") << 16 << "p1HT" << false << "m_spinBoxConfAlarm_IT_HH" << 212.0 << 10000;
        QTest::newRow("F 32") << 16 << "p1Ri" << false << "m_spinBoxConfAlarm_IT_H" << 32.0 << 0;
        QTest::newRow("F -40") << 16 << "p1Ri" << false << "m_spinBoxConfAlarm_IT_LL" << -40.0 << -4000;
        // 819 is intended here. The double nearest to 8.2 lies slightly below it, so times 100 it
        // is just under 820, and cutting off the fraction leaves 819. This holds for a typed
        // value; an untouched 820 stays 820, as the "levels" rows of tabKeepsTheHeader check.
        QTest::newRow("C 8.20") << 16 << "p1Ri" << true << "m_spinBoxConfAlarm_IT_L" << 8.2 << 819;
        QTest::newRow("humidity 80.5 in F") << 16 << "p1RiH" << false << "m_spinBoxConfAlarm_IH_H" << 80.5 << 8050;
        QTest::newRow("HT ambient F 98.6") << 16 << "p1HT" << false << "m_spinBoxConfAlarm_ET_HH" << 98.6 << 3700;
        QTest::newRow("Tuvo internal F 98.6") << 33 << "Tuvo" << false << "m_spinBoxConfAlarm_IT_HH" << 98.6 << 3700;
        QTest::newRow("Tuvo external F 98.5") << 33 << "Tuvo" << false << "m_spinBoxConfAlarm_ET_HH" << 98.5 << 9850;
    }
    void storedValues()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(bool, celsius);
        QFETCH(QString, widget);
        QFETCH(double, entered);
        QFETCH(int, stored);
        AppSettings settings;
        settings.modeCelsius = celsius;
        BareForm form;
        CDataFileBuilder builder(Model(model), name);
        // The limits must be in the builder before the Logger is made. With a lower maximum the
        // box would clamp 212 F, and the test would be checking the limit instead of the
        // conversion.
        if (name == QLatin1String("p1HT"))
            builder.P1Ri().Channel().SetRangeMax(125); // the probe reaches 257 F
        if (model == 33)
            builder.Tuvo().Channel2().SetRangeMax(125);
        Logger logger(builder, settings);
        logger.Show(form);
        // Looks the box up by the object name that setupUi gives it. A misspelt name in a row
        // yields null, which the next check reports before it is dereferenced.
        auto* box = form.window.findChild<QDoubleSpinBox*>(widget);
        QVERIFY(box);
        box->setValue(entered);
        // Makes sure the box took the number unchanged, neither clamped nor rounded, before the
        // stored result is judged.
        QCOMPARE(box->value(), entered);
        logger.Store(form);

        // Turns the widget's suffix into the level index used by the channel blocks: HH 0, H 1, L
        // 2. Everything else counts as LL, so a new row needs one of these four endings.
        const int level = widget.endsWith(QLatin1String("_HH")) ? 0
            : widget.endsWith(QLatin1String("_H"))              ? 1
            : widget.endsWith(QLatin1String("_L"))              ? 2
                                                                : 3;
        // Both the IH and the ET boxes belong to the second channel. For the p1HT the ET box
        // therefore ends up in the IntHum block, which holds its ambient levels.
        const bool second = widget.contains(QLatin1String("_IH_")) || widget.contains(QLatin1String("_ET_"));
        qint16 value = 0;
        if (logger.ri)
            value = second ? logger.ri->Pemto.IntHum().Alarm(level) : logger.ri->Pemto.Channel().Alarm(level);
        else
            value = second ? logger.tuvo->Pemto.Channel2().Alarm(level) : logger.tuvo->Pemto.Channel().Alarm(level);
        QCOMPARE(int(value), stored);
    }

    // Delays are entered as times and stored as counts, with the remainder dropped: ten minutes at
    // 7 s are 600 / 7 = 85.7, stored as 85, and a day is 86400 / 7 = 12342.8, stored as 12342.
    void storedDelays_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QDateTime>("delay");
        QTest::addColumn<int>("delayStored");
        QTest::addColumn<int>("tripStored"); // of a trip of one day
        const QDateTime tenMinutes = Duration(0, QTime(0, 10));
        QTest::newRow("10 min at 60 s") << 16 << "p1Ri" << 60 << tenMinutes << 10 << 1440;
        QTest::newRow("10 min at 7 s") << 16 << "p1Ri" << 7 << tenMinutes << 85 << 12342;
        // Only the trip is doubled for two values per record, 1440 to 2880. The alarm delay stays
        // at 10 because it counts intervals.
        QTest::newRow("humidity day at 60 s") << 16 << "p1RiH" << 60 << tenMinutes << 10 << 2880;
        QTest::newRow("Tuvo day at 60 s") << 33 << "Tuvo" << 60 << tenMinutes << 10 << 1440;
        // Two days at 1 s would be 172800, more than the 16-bit delay field can hold, so it stops
        // at 65535 instead of wrapping round. The stop delay is wider and takes its 86400 in full.
        QTest::newRow("two days at 1 s held") << 16 << "p1Ri" << 1 << Duration(2, QTime(0, 0)) << 65535 << 86400;
    }
    void storedDelays()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(int, interval);
        QFETCH(QDateTime, delay);
        QFETCH(int, delayStored);
        QFETCH(int, tripStored);
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model(model), name);
        Logger logger(builder, settings);
        logger.Show(form);
        // The delays must be counted with the interval now in the editor, not with the one the
        // header had when it was shown.
        form.ui.m_dateTimeEditConfInterval->setDateTime(Duration(0, QTime(0, 0).addSecs(interval)));
        form.ui.m_timeEditConfAlarmDelayIntTempH->setDateTime(delay);
        // The trip editor keeps its days in the milliseconds.
        form.ui.m_dateTimeEditConfStopDelay->setDateTime(QDateTime(kDay, QTime(0, 0, 0, 1)));
        logger.Store(form);
        if (logger.ri) {
            QCOMPARE(int(logger.ri->Pemto.Channel().Delay(ChannelConfigBlock::H)), delayStored);
            QCOMPARE(int(logger.ri->Pemto.StopDelay()), tripStored);
            // The text follows the time as entered, not the stored count. At 7 s the 12342 records
            // cover only 86394 s, six seconds short of a day, yet a full day is expected here.
            QCOMPARE(logger.ri->m_tripDurationText, QStringLiteral("001d 00h00m00s"));
        } else {
            QCOMPARE(int(logger.tuvo->Pemto.Channel().Delay(ChannelConfigBlock::H)), delayStored);
            QCOMPARE(int(logger.tuvo->Pemto.StopDelay()), tripStored);
        }
    }

    // An interval of zero cannot serve as a divisor, so Store writes the zero but leaves every
    // delay it would have to recompute as the header had it.
    void intervalZeroKeepsDelays()
    {
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::P1Ri, QStringLiteral("p1RiH"));
        Configure(builder, 2);
        Logger logger(builder, settings);
        logger.Show(form);
        form.ui.m_dateTimeEditConfInterval->setDateTime(Duration(0, QTime(0, 0)));
        form.ui.m_timeEditConfAlarmDelayHumHH->setDateTime(Duration(0, QTime(1, 0)));
        form.ui.m_dateTimeEditConfStopDelay->setDateTime(QDateTime(kDay, QTime(0, 0, 0, 1)));
        logger.Store(form);
        QCOMPARE(logger.ri->Pemto.Interval(), 0u);
        // Still the 2 that Configure wrote for HH; the hour typed above is ignored. The stop delay
        // likewise stays at 14580 instead of becoming one day.
        QCOMPARE(logger.ri->Pemto.IntHum().Delay(ChannelConfigBlock::HH), quint16(2));
        QCOMPARE(logger.ri->Pemto.StopDelay(), 437400u * 2 / 60);
        QCOMPARE(logger.ri->m_tripDurationText, QStringLiteral("005d 01h30m00s"));
    }

    void tuvoClockTimesHaveNoSeconds()
    {
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::Tuvo);
        Logger logger(builder, settings);
        logger.Show(form);
        form.ui.m_dateTimeEditConfStartTime->setDateTime(QDateTime(QDate(2026, 5, 4), QTime(7, 30, 45)));
        form.ui.m_dateTimeEditConfStopTime->setDateTime(QDateTime(QDate(2026, 5, 6), QTime(7, 30, 59)));
        logger.Store(form);
        // The second Show is what reads the header back. Without it the editors would still hold
        // the typed seconds. 7:30:59 returns as 7:30, so the seconds are cut off, not rounded.
        logger.Show(form);
        QCOMPARE(form.ui.m_dateTimeEditConfStartTime->dateTime(), QDateTime(QDate(2026, 5, 4), QTime(7, 30)));
        QCOMPARE(form.ui.m_dateTimeEditConfStopTime->dateTime(), QDateTime(QDate(2026, 5, 6), QTime(7, 30)));
    }

    // Uses the model directly rather than through Logger, because the record comes from NewConfig
    // and not from a builder's bytes.
    void tuvoPanel()
    {
        AppSettings settings;
        BareForm form;
        CTuvo model(nullptr);
        model.SetSettings(&settings);
        model.NewConfig();
        model.Pemto.SetSerial(QStringLiteral("TV123456"));
        LoggerEntry entry;
        model.FillLoggerEntry(entry);
        // Shown explicitly first, so that finding it hidden later is the work of Config2Ui and not
        // its earlier state.
        form.ui.m_labelBatt->show();
        model.Config2Ui(form.ui, entry);
        // A new record has a memory size of zero, so the percentage must come out as 0 without
        // dividing by that size.
        QCOMPARE(form.ui.m_progressBarMem->format(), QStringLiteral("Memory Used: 0% 0/0"));
        QCOMPARE(entry.m_messageName, QStringLiteral("TV123456")); // audit entries name the logger
        const QTabWidget* pages = form.ui.m_tabWidgetAlarm;
        QVERIFY(pages->isTabEnabled(pages->indexOf(form.ui.m_tabIntTemp)));
        QVERIFY(!pages->isTabEnabled(pages->indexOf(form.ui.m_tabIntHum)));
        QVERIFY(!pages->isTabEnabled(pages->indexOf(form.ui.m_tabExtTemp)));
        // The window itself is never shown, so isVisible would be false for every widget. isHidden
        // reports only whether the widget was hidden itself, which is what matters here.
        QVERIFY(form.ui.m_labelBatt->isHidden());
        QVERIFY(form.ui.m_labelCalCert->isHidden());
        QVERIFY(form.ui.m_pushButtonConfigureLogger->isEnabled()); // start delay mode of a new record
        QCOMPARE(form.ui.m_pushButtonConfigureLogger->text(), QStringLiteral("Configure"));

        // Adds one bit to the top status byte and shows the same entry again without refilling it.
        // The page becomes enabled, so Config2Ui reads this from the header and not from the
        // entry.
        model.Pemto.SetStatus(model.Pemto.Status() | (0x08u << 24));
        model.Config2Ui(form.ui, entry);
        QVERIFY(pages->isTabEnabled(pages->indexOf(form.ui.m_tabIntHum)));
    }

    // byte11 becomes the top byte of the status word. The two KR High T rows differ in a single
    // bit, 0x21 against 0x23, and that bit decides whether the ambient page is enabled. The p1HT
    // has the page without it.
    void highTemperaturePages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("byte11");
        QTest::addColumn<bool>("thirdEnabled");
        QTest::newRow("p1HT") << "p1HT" << 0x21u << true;
        QTest::newRow("KR High T") << "KR High T" << 0x21u << false;
        QTest::newRow("KR High T with 11.1") << "KR High T" << 0x23u << true;
    }
    void highTemperaturePages()
    {
        QFETCH(QString, name);
        QFETCH(quint32, byte11);
        QFETCH(bool, thirdEnabled);
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::P1Ri, name);
        // Start-delay mode is switched on so that the checks below can see Show switch it off,
        // both on the tab and in the header.
        builder.SetStatus(byte11 << 24 | 0x02); // start-delay mode
        Logger logger(builder, settings);
        logger.Show(form);
        const QTabWidget* pages = form.ui.m_tabWidgetAlarm;
        QCOMPARE(pages->tabText(pages->indexOf(form.ui.m_tabIntTemp)), QStringLiteral("Ext. Temp."));
        QCOMPARE(pages->tabText(pages->indexOf(form.ui.m_tabExtTemp)), QStringLiteral("Ambient Temp."));
        // The humidity page is removed from view, not merely disabled, while the other two pages
        // stay and change their titles.
        QVERIFY(!pages->isTabVisible(pages->indexOf(form.ui.m_tabIntHum)));
        QVERIFY(pages->isTabEnabled(pages->indexOf(form.ui.m_tabIntTemp)));
        QCOMPARE(pages->isTabEnabled(pages->indexOf(form.ui.m_tabExtTemp)), thirdEnabled);
        QVERIFY(!form.ui.m_checkBoxConfStartDelay->isEnabled());
        QVERIFY(!form.ui.m_checkBoxConfStartDelay->isChecked());
        QVERIFY(!logger.ri->Pemto.StatusBit(Ri::kStatusStartDelayMode));
        QVERIFY(form.ui.m_checkBoxConfLedOnDemand->isHidden());
        QVERIFY(form.ui.m_checkBoxConfStopButtonEnable->isHidden());
        QVERIFY(!form.ui.m_pushButtonSensor->isHidden());
        QVERIFY(form.ui.m_tableWidgetCalRepLoggerListHum->isHidden());

        // The next humidity logger gets its page, titles and options back.
        CDataFileBuilder humidity(Model::P1Ri, QStringLiteral("p1RiH"));
        humidity.SetVersion(3, 2);
        humidity.P1Ri().SetMaxTrip(1);
        Logger next(humidity, settings);
        next.Show(form);
        // The form is the one the high-temperature logger has just changed. Config2Ui must
        // therefore set every title, visibility and enabled state in both directions, not only
        // when a kind departs from the default.
        QVERIFY(pages->isTabVisible(pages->indexOf(form.ui.m_tabIntHum)));
        QVERIFY(pages->isTabEnabled(pages->indexOf(form.ui.m_tabIntHum)));
        QCOMPARE(pages->tabText(pages->indexOf(form.ui.m_tabIntTemp)), QStringLiteral("Int. Temp."));
        QCOMPARE(pages->tabText(pages->indexOf(form.ui.m_tabExtTemp)), QStringLiteral("Ext. Temp."));
        QVERIFY(form.ui.m_checkBoxConfStartDelay->isEnabled());
        QVERIFY(!form.ui.m_checkBoxConfLedOnDemand->isHidden());
        QVERIFY(form.ui.m_checkBoxConfManualRestartEnable->isHidden()); // a single trip
        QVERIFY(!form.ui.m_checkBoxConfManualResetAlarms->isHidden());  // version 3.02
        QVERIFY(form.ui.m_pushButtonSensor->isHidden());
        QCOMPARE(form.ui.m_labelConfDurationMax->text(), QStringLiteral("(=015d 19h44m00s max.)"));
    }

    void fahrenheitDisplay()
    {
        AppSettings settings;
        settings.modeCelsius = false;
        BareForm form;
        CDataFileBuilder ht(Model::P1Ri, QStringLiteral("p1HT"));
        ht.P1Ri().Channel().SetRangeMax(125);
        ht.P1Ri().Channel().SetAlarm(ChannelConfigBlock::HH, 10000);
        Logger htLogger(ht, settings);
        htLogger.Show(form);
        QCOMPARE(form.ui.m_spinBoxConfAlarm_IT_HH->value(), 212.0);
        // The ambient boxes reach 257 F (125 C) as well, although the test raises the range of the
        // first channel only.
        QCOMPARE(form.ui.m_spinBoxConfAlarm_ET_H->maximum(), 257.0);
        // The slider works in the displayed unit and holds whole numbers, so it stands at 212 and
        // not at 100.
        QCOMPARE(form.ui.m_horizontalSlider_IT_HH->value(), 212);

        CDataFileBuilder plain(Model::P1Ri);
        Logger plainLogger(plain, settings);
        plainLogger.Show(form);
        // The plain logger's range of -40 to 80 C becomes -40 to 176 F. The humidity limit stays
        // at 100 because it is not a temperature.
        QCOMPARE(form.ui.m_spinBoxConfAlarm_IT_L->minimum(), -40.0);
        QCOMPARE(form.ui.m_spinBoxConfAlarm_IT_L->maximum(), 176.0);
        QCOMPARE(form.ui.m_spinBoxConfAlarm_IH_L->maximum(), 100.0);
    }

    // The rows sit on the edges: 269 is still low and blocks the buttons, 270 is enough. Without a
    // start mode the buttons are blocked too, but the caption stays "Configure", so the text alone
    // does not tell whether configuring is possible.
    void statusPanel_data()
    {
        QTest::addColumn<int>("vBatt");
        QTest::addColumn<bool>("startMode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("bars");
        QTest::newRow("269") << 269 << true << "Low Batt." << false << 1;
        QTest::newRow("270") << 270 << true << "Configure" << true << 2;
        QTest::newRow("290") << 290 << true << "Configure" << true << 4;
        QTest::newRow("no start mode") << 290 << false << "Configure" << false << 4;
        QTest::newRow("259") << 259 << true << "Low Batt." << false << 0;
    }
    void statusPanel()
    {
        QFETCH(int, vBatt);
        QFETCH(bool, startMode);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(int, bars);
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::P1Ri);
        builder.P1Ri().SetVBatt(quint16(vBatt));
        builder.P1Ri().SetStatusBit(Ri::kStatusStartTimeMode, startMode);
        builder.P1Ri().SetMaxTrip(0); // no trip test on these loggers
        Logger logger(builder, settings);
        logger.Show(form);
        QCOMPARE(form.ui.m_pushButtonConfigureLogger->text(), text);
        QCOMPARE(form.ui.m_pushButtonConfigureLogger->isEnabled(), enabled);
        QCOMPARE(form.ui.m_pushButtonStartStopLogger->isEnabled(), enabled);
        QCOMPARE(form.ui.m_labelBatt->styleSheet(), QStringLiteral("image: url(:/Pictures/batt%1.png)").arg(bars));
    }

    // The two rows change two independent things at once: the password decides what is unlocked,
    // and the minimum value decides whether the calibration actions appear, with the edge between
    // 8099 and 8100.
    void passwordAndCalibrationActions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("minValue");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<bool>("calibration");
        QTest::newRow("right, awaits calibration") << "Secret" << 8100 << true << true;
        QTest::newRow("letter case differs") << "secret" << 8099 << false << false;
    }
    void passwordAndCalibrationActions()
    {
        QFETCH(QString, typed);
        QFETCH(int, minValue);
        QFETCH(bool, unlocked);
        QFETCH(bool, calibration);
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::P1Ri);
        builder.SetPassword(QStringLiteral("Secret"));
        // Enough battery and a start mode, the conditions statusPanel tests, so that only the
        // password can keep the controls locked.
        builder.P1Ri().SetVBatt(290);
        builder.P1Ri().SetStatusBit(Ri::kStatusStartDelayMode, true);
        builder.P1Ri().Channel().SetMinValue(qint16(minValue));
        Logger logger(builder, settings);
        // Typed before Show, because Config2Ui compares it with the header's password when it sets
        // the enabled states.
        form.ui.m_lineEditConfPassword->setText(typed);
        logger.Show(form);
        QCOMPARE(form.ui.m_groupBoxConfAlarm->isEnabled(), unlocked);
        QCOMPARE(form.ui.m_pushButtonConfPassword->isEnabled(), unlocked);
        QCOMPARE(form.ui.m_actionProgramLogger->isEnabled(), unlocked);
        // An action's visibility does not depend on the window being shown, so isVisible can be
        // used here, unlike for the widgets.
        QCOMPARE(form.ui.m_actionGetCalibrationFromCloud->isVisible(), calibration);
        QCOMPARE(form.ui.m_actionOpenCalibrationFile->isVisible(), calibration);
    }

    void documentLinks_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("calCert");
        QTest::addColumn<QString>("quality");
        QTest::newRow("own statement")
            << "1M8A0001"
            << "<a href=\"https://docs.example.test/Pemto/2018/PemtoStatementOfAccuracy_1M8A0001.pdf\">Statement of Accuracy</a>"
            << "<a href=\"https://docs.example.test/Pemto/2018/QualityReport_1M8A0001.pdf\">Quality Report</a>";
        // The serial goes into an HTML attribute and a URL path. Unescaped, its quote would end
        // the href and its slash would start a new path segment, so they must appear as %22 and
        // %2F, and the angle bracket as %3C.
        QTest::newRow("markup and slash")
            << "1M<\"/x"
            << "<a href=\"https://docs.example.test/Pemto/calCert/CalCert_1M%3C%22%2Fx_Latest.pdf\">Calibration Report</a>"
            << "<a href=\"https://docs.example.test/Pemto/2018/QualityReport_1M%3C%22%2Fx.pdf\">Quality Report</a>";
    }
    void documentLinks()
    {
        QFETCH(QString, serial);
        QFETCH(QString, calCert);
        QFETCH(QString, quality);
        // Has to be written before the logger is shown, since the links are built from it. cleanup
        // resets it.
        TestEnv::WriteDocumentBase(QStringLiteral("https://docs.example.test"));
        AppSettings settings;
        BareForm form;
        CDataFileBuilder builder(Model::P1Ri);
        builder.SetSerial(serial);
        builder.P1Ri().SetCalDate(QDate(2025, 6, 1));
        builder.P1Ri().SetCalDue(QDate(2030, 6, 1));
        builder.P1Ri().Channel().SetConfigFlags(ChannelConfigBlock::kConfigAccuracyStatement, true);
        Logger logger(builder, settings);
        logger.Show(form);
        QCOMPARE(form.ui.m_labelCalCert->text(), calCert);
        QCOMPARE(form.ui.m_labelCalCert->textFormat(), Qt::RichText);
        // With this off, the label emits linkActivated on a click instead of opening the address
        // by itself.
        QVERIFY(!form.ui.m_labelCalCert->openExternalLinks());
        QCOMPARE(form.ui.m_dateEditConfCalDue->date(), QDate(2030, 6, 1));
        logger.ri->GetQualityReportLink(form.ui, logger.entry);
        QCOMPARE(form.ui.m_labelQualityReport->text(), quality);
        // The message name keeps the serial as it is; the escaping applies to the links only.
        QCOMPARE(logger.entry.m_messageName, serial);

        // The due date goes back as the year byte 30.
        logger.Store(form);
        QCOMPARE(logger.ri->Pemto.U8<Ri::kCalDue + 2>(), quint8(30));
    }

    // This family has no model object here: static functions work on the block inside the entry.
    // The test fills the block, shows it, changes two widgets, stores and shows it once more, with
    // offsets into the raw bytes checked along the way.
    void p2ShowsAndStoresItsBlock()
    {
        BareForm form;
        LoggerEntry entry;
        LoggerInternalStruct& h = entry.m_loggerInternalStruct;
        h.SetStatus(0x04u << 24 | 0x1C); // humidity present; stop-delay, start-time, stop-time
        h.SetDeviceName(QStringLiteral("p2 logger"));
        h.SetSerial(QStringLiteral("P2000001"));
        // Levels are hundredths held as floating point, so 2550.0 shows as 25.5. Delays and the
        // stop delay are plain seconds, unlike in the other loggers: 93600 is one day and two
        // hours, whatever the interval.
        h.SetAlarm(0, 2550.0);
        h.SetDelay(0, 93600);
        h.SetInterval(300);
        h.SetStopDelay(3 * 86400 + 7200);
        h.SetStartDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        h.SetIntHumAlarmConfig(0x05);
        h.SetExtTempAlarmConfig(0x02);
        // Pins the start time's place in the block, offset 28, and its plain binary form: hour 14
        // is 0e, where BCD would give 14.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(h.raw) + 28, 8).toHex(' '),
                 QByteArray("18 00 05 03 0e 02 09 07"));
        // A leftover from an earlier display. The block holds no stop time, so this date may
        // neither remain visible nor be stored.
        form.ui.m_dateTimeEditConfStopTime->setDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4)));

        CP2::Config2Ui(form.ui, entry);
        const QTabWidget* pages = form.ui.m_tabWidgetAlarm;
        QVERIFY(!pages->isTabEnabled(pages->indexOf(form.ui.m_tabIntTemp)));
        QVERIFY(pages->isTabEnabled(pages->indexOf(form.ui.m_tabIntHum)));
        QCOMPARE(entry.m_messageName, QStringLiteral("p2 logger"));
        QCOMPARE(form.ui.m_spinBoxConfAlarm_IT_HH->value(), 25.5);
        QCOMPARE(form.ui.m_timeEditConfAlarmDelayIntTempHH->dateTime(), Duration(1, QTime(2, 0)));
        QCOMPARE(form.ui.m_dateTimeEditConfStartTime->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        // Eight zero bytes are no date: the editor shows none of what it held before.
        QVERIFY(form.ui.m_dateTimeEditConfStopTime->dateTime() != QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
        // Bit n of the alarm configuration belongs to level n, counted from HH. 0x05 has bit 0 set
        // and bit 1 clear, so HH is ticked and H is not; 0x02 on the external channel ticks H.
        QVERIFY(form.ui.m_checkBoxConfAlarm_IH_HH->isChecked());
        QVERIFY(!form.ui.m_checkBoxConfAlarm_IH_H->isChecked());
        QVERIFY(form.ui.m_checkBoxConfAlarm_ET_H->isChecked());
        QVERIFY(form.ui.m_checkBoxConfStopDelay->isChecked());
        QVERIFY(!form.ui.m_checkBoxConfStartDelay->isChecked());
        // The stop delay's days are seen in the editor and come back.
        QCOMPARE(form.ui.m_dateTimeEditConfStopDelay->text(), QStringLiteral("003d 02h00m00s"));

        // Twenty letters for a field of 16 bytes: 15 are kept and the last byte stays zero as the
        // terminator.
        form.ui.m_lineEditConfDeviceName->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        form.ui.m_checkBoxConfAlarm_IT_L->setChecked(true);
        CP2::Ui2Config(form.ui, entry);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(h.raw), 4).toHex(' '), QByteArray("a5 a5 20 00"));
        // Storing rewrites the top status byte, which was 0x04 for humidity, while the mode bits
        // in the low byte remain. The page checks after the second Config2Ui depend on this
        // change.
        QCOMPARE(h.Status() >> 24, 0x01u);
        QCOMPARE(h.Status() & 0xFFu, 0x1Cu);
        // Ticking the internal L box sets bit 2, which together with 0x80 gives 0x84.
        QCOMPARE(h.AlarmConfig(), quint8(0x84));
        QCOMPARE(h.AlarmStatus(), quint8(0));
        QCOMPARE(h.Alarm(0), 2550.0);
        QCOMPARE(h.Delay(0), 93600);
        QCOMPARE(h.Interval(), 300);
        QCOMPARE(h.StopDelay(), 3 * 86400 + 7200);
        QCOMPARE(h.DeviceName(), QStringLiteral("ABCDEFGHIJKLMNO"));
        QCOMPARE(h.U8<LoggerInternalStruct::kDeviceName + 15>(), quint8(0));
        QCOMPARE(h.Serial(), QStringLiteral("P2000001"));
        QCOMPARE(h.StartDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        // The stop time the block never held stays unset.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(h.raw) + 36, 8), QByteArray(8, '\0'));

        // Only the internal page is left for the next display.
        CP2::Config2Ui(form.ui, entry);
        QVERIFY(pages->isTabEnabled(pages->indexOf(form.ui.m_tabIntTemp)));
        QVERIFY(!pages->isTabEnabled(pages->indexOf(form.ui.m_tabIntHum)));
        QVERIFY(!pages->isTabEnabled(pages->indexOf(form.ui.m_tabExtTemp)));
        QCOMPARE(h.RangeMin(), qint16(-40));
        QCOMPARE(h.RangeMax(), qint16(85));
    }
};

// Supplies main with the application object that the widgets need. The moc include below it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRiConfigTab)
#include "tst_riconfigtab.moc"
