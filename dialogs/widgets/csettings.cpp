/*
 * Edits the program's settings: the handlers write into the AppSettings object the caller passed
 * in, and RefreshDialog shows that object in the widgets again. While it does so m_filling is
 * raised, so that the signals of the widgets it writes change nothing. The PDF ranges are kept
 * apart, in the model that belongs to the dialog's copy of the logger record. The graph, the data
 * table and the user administration's consent are reached through a host, which may be absent. The
 * profiles page has a refresh of its own, UpdateProfiles, with its own flag.
 */
#include "dialogs/widgets/csettings.h"

#include "base/temperatureunit.h"
#include "base/cdialogservice.h"

#include "settings/appsettings.h"
#include "base/cclock.h"
#include "settings/cfile.h"
#include "settings/timezones.h"
#include "base/widgets/screenfit.h"
#include "mainwindow/profileexchange.h"
#include "base/programtitle.h"
#include "dialogs/settingshost.h"
#include "settings/settingsrules.h"
#include "useradmin/cuserstore.h"
#include "loggers/operations/cconfigwriter.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/recordtimes.h"
#include "ui_csettings.h"

#include <QColor>
#include <QColorDialog>
#include <QDateTime>
#include <QPixmap>
#include <QTimeZone>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace SettingsRules;

namespace {
// The colours a graph theme sets, for themes 1 (White), 2 (Grey) and 3 (Dark).
struct GraphTheme
{
    QColor background;
    QColor curve;
    QColor text;
    QColor grid;
};
// The row of theme n is n - 1, since theme 0 means the user's own colours and has no row here.
const GraphTheme GraphThemes[] = {
    { QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 0), QColor(230, 230, 230) },
    { QColor(230, 230, 230), QColor(0, 0, 0), QColor(0, 0, 0), QColor(204, 204, 204) },
    { QColor(0, 0, 0), QColor(255, 255, 0), QColor(200, 200, 200), QColor(76, 76, 76) },
};
// SetGraphTheme uses this count as its upper limit. A further row also needs an item at the same
// place in the theme combo box, whose index is the theme number.
constexpr int GraphThemeCount = int(sizeof(GraphThemes) / sizeof(GraphThemes[0]));

// The standard alarm colours, of the graph and of the logger-resident PDF alike.
void SetAlarmColours(QColor& hh, QColor& h, QColor& l, QColor& ll)
{
    hh = QColor(255, 0, 0);
    h = QColor(255, 102, 102);
    l = QColor(102, 102, 255);
    ll = QColor(0, 0, 255);
}

// Serves as a mark as well as a name: UpdateProfiles and the Add handler look for this text to see
// whether a profile still waits to be renamed. It is not translated, so the mark stays the same
// when the language changes.
const QString NewProfileName = QStringLiteral("New profile");
// The %1 takes the text made by ColorToRgbText, so a light red button gets "background-color:
// rgb(255,102,102);".
const QString ButtonStyle = QStringLiteral("background-color: rgb(%1);");

// Reads the recording times, the humidity flag and the version of a record's header, whatever
// its model.
struct HeaderFacts
{
    // The times start out invalid. FactsOf returns the struct in this state for a model it does
    // not know.
    QDateTime recStart;
    QDateTime recStop;
    bool humidity = false;
    quint16 version = 0;
};
// Works for each header block that offers these accessors and a kStatusIntHum bit. The times are
// stored in BCD in the header and are converted here, so the rest of the dialog handles only
// QDateTime.
template <typename Block>
HeaderFacts BlockFacts(const Block& header)
{
    HeaderFacts facts;
    facts.recStart = CBcdDateTime::Bcd2DateTime(header.RecStartTime());
    facts.recStop = CBcdDateTime::Bcd2DateTime(header.RecStopTime());
    facts.humidity = header.StatusBit(Block::kStatusIntHum);
    facts.version = header.VersionWord();
    return facts;
}
// qobject_cast gives null for a null pointer as well as for another class, so a missing model
// falls through to the empty facts. The constructor and HasHumidity rely on that and pass the
// model on without a test of their own.
HeaderFacts FactsOf(CLoggerModel* model)
{
    if (auto* m = qobject_cast<Cp1Lcd*>(model))
        return BlockFacts(m->Pemto);
    if (auto* m = qobject_cast<Cp1LcdRi*>(model))
        return BlockFacts(m->Pemto);
    if (auto* m = qobject_cast<Cp1Ri*>(model))
        return BlockFacts(m->Pemto);
    if (auto* m = qobject_cast<CTuvo*>(model))
        return BlockFacts(m->Pemto);
    return HeaderFacts();
}

// Lets the model compute its PDF value axis for a channel (0 temperature, 1 second channel).
void ComputeAxis(CLoggerModel* model, int channel)
{
    // Two of the models take no channel, so for them the argument has no effect. A model of
    // another class is left as it is.
    if (auto* m = qobject_cast<Cp1Lcd*>(model))
        m->SetGraphTempRange();
    else if (auto* m = qobject_cast<Cp1LcdRi*>(model))
        m->SetGraphTempRange(channel);
    else if (auto* m = qobject_cast<Cp1Ri*>(model))
        m->SetGraphTempRange(channel);
    else if (auto* m = qobject_cast<CTuvo*>(model))
        m->SetGraphTempRange();
}

// Cut toward zero; values beyond the spin boxes' reach (or not numbers) are held at its ends.
int TowardZero(double value)
{
    // Tested first, because a NaN would pass through the clamp and converting it to int is
    // undefined.
    if (std::isnan(value))
        return 0;
    // The clamp comes before the conversion, since a double outside the range of int cannot be
    // converted either. So -3.7 gives -3, and 1e9 gives 1000000.
    return int(std::clamp(std::trunc(value), -1.0e6, 1.0e6));
}
} // namespace

// The host stays the caller's: with no owned host passed on, the other constructor keeps just the
// pointer.
CSettings::CSettings(CSettingsHost& host, AppSettings* settings, LoggerEntry* logger)
    : CSettings(&host, nullptr, settings, logger)
{
}

// Both kinds of host end up in m_host, which the rest of the class uses. Members are initialised
// in the order of their declaration, so m_ownHost has to be declared before m_host, whose value is
// taken from it. The three m_opened members keep the user administration settings as they were on
// opening; SettleUserAdminFolder compares with them and puts the folder settings back from them.
CSettings::CSettings(CSettingsHost* host, std::unique_ptr<CSettingsHost> ownHost, AppSettings* settings,
                     LoggerEntry* logger)
    : QDialog(nullptr)
    , m_ownHost(std::move(ownHost))
    , m_host(m_ownHost ? m_ownHost.get() : host)
    , m_settings(settings)
    , m_openedUAEnable(settings->modeUAEnable)
    , m_openedRemoteUA(settings->modeRemoteFilePathUA)
    , m_openedPathUA(settings->filePathUA)
{
    // 1. The form, the arguments, the filling flags.
    ui = new Ui_CSettings;
    // Raised before setupUi, which connects the slots named on_..., and lowered at the end of the
    // first RefreshDialog. Without it, filling the combo boxes further down would run the handlers
    // and overwrite stored settings with the first item of each list.
    m_filling = true;
    m_profileFilling = false;
    ui->setupUi(this);
    // The pages scroll up and down where the screen is lower than the form (see showEvent).
    for (int i = 0; i < ui->m_tabWidgetSettings->count(); ++i)
        ScreenFit::ScrollContents(ui->m_tabWidgetSettings->widget(i), Qt::Vertical);
    // The record is copied, so the dialog works on an entry of its own. The header's version is
    // read once here, and ShowRanges uses it to decide whether the alarm beeper can be set.
    if (logger) {
        m_hasRecord = true;
        m_record = *logger;
        m_model = CConfigWriter::ModelOf(m_record);
        m_versionWord = FactsOf(m_model.data()).version;
    }

    // 2. Window flags and title.
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ProgramTitle());

    // 3. Pages shown.
    ui->m_tabWidgetSettings->setCurrentWidget(ui->m_tabGeneral);
    ui->m_checkBoxSettingsBeepButton->hide();
    // The index is looked up for each page at the moment of removal, because removing a tab shifts
    // the ones behind it. A page that is no longer in the tab widget gives -1 and is skipped.
    const auto removePage = [this](QWidget* page) {
        const int index = ui->m_tabWidgetSettings->indexOf(page);
        if (index >= 0)
            ui->m_tabWidgetSettings->removeTab(index);
    };
    // removeTab takes a page out of the tab widget without deleting it. RefreshDialog goes on
    // writing to the widgets of removed pages, so they must not be deleted here.
    removePage(ui->m_tabCalibration);
    removePage(ui->m_tabAdmin);
    if (!m_settings->modeWYNEnable && !m_settings->modeProfilesEnable)
        removePage(ui->m_tabProfiles);

    // 4. The program's zones, the stored one chosen: by the listed id of the same zone, or by
    // its own id where the platform lists none.
    ui->m_comboBoxTimeZone->clear();
    ui->m_comboBoxTimeZone->addItems(TimeZones::Offered(m_settings->timeZone));
    const int zoneIndex = ui->m_comboBoxTimeZone->findText(TimeZones::ProgramId(m_settings->timeZone), Qt::MatchExactly);
    if (zoneIndex >= 0)
        ui->m_comboBoxTimeZone->setCurrentIndex(zoneIndex);

    // 5. Start button delay.
    ui->m_comboBoxStartButtonDelay->clear();
    // The items count up from 0 in steps of one, so an item's index is its delay in seconds. That
    // is why the stored delay can be used directly as the index and the index stored directly as
    // the delay.
    for (int seconds = 0; seconds <= 12; ++seconds)
        ui->m_comboBoxStartButtonDelay->addItem(QStringLiteral("%1").arg(seconds));
    ui->m_comboBoxStartButtonDelay->setCurrentIndex(m_settings->startButtonDelay);

    // 6. The clock of the chosen zone.
    m_timer1Sec = new QTimer(this);
    // The timer is a child of the dialog and goes with it. Its slot does nothing while no valid
    // zone is chosen, so it can start before RefreshDialog has set the zone.
    connect(m_timer1Sec, &QTimer::timeout, this, &CSettings::Timer1Sec);
    m_timer1Sec->start(1000);

    // 7. Combo items.
    ui->m_comboBoxTab->clear();
    // The order of these items is part of the stored settings, because the index itself is saved:
    // 1 in autoSetTab means Graph. Moving an item would change the meaning of settings saved
    // earlier. The same holds for the separator and decimal lists below, where 1 and 0 stand for
    // ";" and ".".
    ui->m_comboBoxTab->addItems({ tr("Configure"), tr("Graph"), tr("Data") });
    ui->m_comboBoxTheme->clear();
    // The index is the theme number: 0, shown as a dash, for the user's own colours, and 1 to 3
    // for the rows of GraphThemes.
    ui->m_comboBoxTheme->addItems({ QStringLiteral("-"), tr("White"), tr("Grey"), tr("Dark") });
    ui->m_comboBoxLanguage->clear();
    ui->m_comboBoxLanguage->addItems(LanguageNames());
    ui->m_comboBoxTemperatureUnit->clear();
    ui->m_comboBoxTemperatureUnit->addItems({ tr("Celsius"), tr("Fahrenheit") });
    ui->m_comboBoxExcelCsvSeparator->clear();
    ui->m_comboBoxExcelCsvSeparator->addItems({ tr("Tab"), QStringLiteral(";"), QStringLiteral(","), tr("Space") });
    ui->m_comboBoxExcelCsvDecimal->clear();
    ui->m_comboBoxExcelCsvDecimal->addItems({ QStringLiteral("."), QStringLiteral(",") });

    // 8. Widgets written once.
    ui->m_checkBoxPdfAddData->setChecked(m_settings->pdfstatus & PdfAddData);
    ui->m_checkBoxPdfAddMkt->setChecked(m_settings->pdfstatus & PdfAddMkt);
    ui->m_checkBoxPdfOpen->setChecked(m_settings->pdfstatus & PdfOpen);
    ui->m_checkBoxRawData->setChecked(m_settings->rawDataMode);
    ui->m_checkBoxExtBrute->setChecked(m_settings->extBrute);
    ui->m_checkBoxForceLcdOn->setChecked(m_settings->forceLcdOn);
    ui->m_checkBoxCalAsFound->setChecked(m_settings->flagCalAsFound);
    ui->m_checkBoxSoundEnable->setChecked(m_settings->flagSoundEnable);
    ui->m_lineEditSettingsMktActivationEnergy->setText(ActivationEnergyText(m_settings->mktActivationEvergy));
    ui->m_checkBoxSoundEnable->hide();

    // 9. PDF ranges of the record.
    PrepareRanges();

    // 10.
    if (!m_settings->modeUAEnable)
        removePage(ui->m_tabUserAdmin);

    // 11.
    RefreshDialog();
}

// The form's fixed size holds the English texts. The taller rows of the Chinese and Japanese
// fonts would squeeze a group below its contents (the form lets groups shrink to a set minimum)
// until texts are cut, so the groups keep their contents' height and the page grows. Likewise
// a label given a least width keeps at least its text's width when a translation is longer, and
// the dialog grows as wide as its pages ask. It is never taller than the room its screen has (the
// form's height is more than a laptop's screen shows): its pages scroll instead.
// Measured when shown, with the style and the fonts in place.
void CSettings::showEvent(QShowEvent* event)
{
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        // Only groups that were given a minimum height are looked at, and the minimum is never
        // lowered: a group with a set minimum of 60 whose contents ask for 74 gets 74, one that
        // asks for 50 stays at 60.
        if (group->minimumHeight() > 0)
            group->setMinimumHeight(std::max(group->minimumHeight(), group->minimumSizeHint().height()));
    }
    for (QLabel* label : findChildren<QLabel*>()) {
        // A label that wraps its text is left out, since it can use more lines and need not be as
        // wide as the whole text.
        if (label->minimumWidth() > 0 && !label->wordWrap())
            label->setMinimumWidth(std::max(label->minimumWidth(), label->minimumSizeHint().width()));
    }
    // If the dialog was shown before, setFixedSize has left its size as the minimum. That is
    // dropped here, so that the measuring below starts from the contents and not from the last
    // result.
    setMinimumSize(0, 0);
    // Pages not on show kept the least sizes they had before; each is measured with its texts.
    ScreenFit::MeasureAgain(this);
    // The form's own size is the lower limit and only the width may grow from the contents, which
    // is why the height passed to expandedTo is 0. If the form were 800 wide and the pages asked
    // for 860, the result would be 860 wide at the form's height, before Bounded adapts it to the
    // screen.
    const QSize form(FormWidth, FormHeight);
    const QSize fitted = ScreenFit::Bounded(this, form.expandedTo(QSize(minimumSizeHint().width(), 0)));
    // When the dialog already has the fitted size as both its size and its minimum, a further show
    // leaves the window alone.
    if (fitted != size() || minimumSize() != fitted)
        setFixedSize(fitted);
    QDialog::showEvent(event);
}

CSettings::~CSettings()
{
    delete ui;
}

// --- PDF ranges ----------------------------------------------------------------------------

bool CSettings::HasRangeModel() const
{
    // m_record can be read without a record because it is a member of the dialog. The four models
    // named here are the ones that FactsOf and ComputeAxis handle; a new model with a PDF range
    // has to be added in those places too.
    const quint16 code = m_record.m_modelCode;
    return m_hasRecord && (code == Cp1Lcd::kModelCode || code == Cp1LcdRi::kModelCode
                           || code == Cp1Ri::kModelCode || code == CTuvo::kModelCode);
}

bool CSettings::HasHumidity() const
{
    // Only these two models can have humidity as the second channel, and the header's status bit
    // tells whether this logger has it. The box logger is not included: its second curve is a
    // temperature.
    const quint16 code = m_record.m_modelCode;
    return (code == Cp1LcdRi::kModelCode || code == Cp1Ri::kModelCode) && FactsOf(m_model.data()).humidity;
}

// Collects pointers to the range fields inside the model, so that a write through the result
// changes the model itself. The pointers are good only as long as that model exists and are
// therefore fetched anew for each use. Where the model has no such channel the range is returned
// as constructed, so a caller has to test its "on" pointer before using the others.
CSettings::PdfRange CSettings::RangeOf(int channel) const
{
    PdfRange range;
    CLoggerModel* model = HasRangeModel() ? m_model.data() : nullptr;
    if (!model)
        return range;
    // The fields of channel 1 are reached through the common model class. Those of channel 2
    // belong to the two humidity models, hence the casts; with channel 2 of another model the
    // range stays empty.
    if (channel == 1) {
        range = { &model->m_graphRangeOn, &model->m_graphTimeFrom, &model->m_graphTimeTo,
                  &model->m_graphRangeMax, &model->m_graphRangeMin };
    } else if (auto* m = qobject_cast<Cp1LcdRi*>(model)) {
        range = { &m->m_humGraphRangeOn, &m->m_humGraphTimeFrom, &m->m_humGraphTimeTo,
                  &m->m_humGraphRangeMax, &m->m_humGraphRangeMin };
    } else if (auto* m = qobject_cast<Cp1Ri*>(model)) {
        range = { &m->m_humGraphRangeOn, &m->m_humGraphTimeFrom, &m->m_humGraphTimeTo,
                  &m->m_humGraphRangeMax, &m->m_humGraphRangeMin };
    }
    return range;
}

// Gives starting values to a range that is not switched on: the whole recording in time, and the
// value axis the model computes. The constructor calls it before its RefreshDialog, so that the
// boxes show useful values as soon as the dialog opens.
void CSettings::PrepareRanges()
{
    CLoggerModel* model = HasRangeModel() ? m_model.data() : nullptr;
    if (!model)
        return;
    const HeaderFacts facts = FactsOf(model);
    const bool celsius = m_settings->modeCelsius;
    const auto prepare = [&](int channel, bool temperature) {
        const PdfRange range = RangeOf(channel);
        // A range that is already on holds values chosen by the user and is not overwritten.
        if (!range.on || *range.on)
            return;
        *range.from = facts.recStart;
        *range.to = facts.recStop;
        // The dialog numbers the channels 1 and 2, the models 0 and 1. The result lands in
        // m_graphMax and m_graphMin, which both channels share, so it must be copied into the
        // range before the next channel is computed.
        ComputeAxis(model, channel - 1);
        // The axis is in the unit shown; the range keeps temperatures in degrees Celsius.
        *range.max = temperature ? TemperatureUnit::FromShown(model->m_graphMax, celsius) : model->m_graphMax;
        *range.min = temperature ? TemperatureUnit::FromShown(model->m_graphMin, celsius) : model->m_graphMin;
    };
    // The first channel is a temperature and has to be converted; humidity, the second, has no
    // unit to convert.
    prepare(1, true);
    if (HasHumidity())
        prepare(2, false);
}

void CSettings::SetRangeBounds()
{
    // Narrowing the limits can make a spin box change its value and signal it. ShowRanges calls
    // this within RefreshDialog, where m_filling is up, so such a change is not stored as if the
    // user had typed it.
    if (!HasRangeModel())
        return;
    // Both Y boxes of a channel take the channel's measuring range in the unit shown, so a
    // negative maximum or a Fahrenheit value above 99 can be set.
    const bool celsius = m_settings->modeCelsius;
    // For a measuring range of -30 to 70 degrees Celsius shown in Fahrenheit the limits become -22
    // and 158.
    const int low1 = TowardZero(TemperatureUnit::Shown(m_record.m_rangeLow, celsius));
    const int high1 = TowardZero(TemperatureUnit::Shown(m_record.m_rangeHigh, celsius));
    // Put in order here, because a spin box needs a minimum that is not above its maximum,
    // whichever way round the record holds the two.
    ui->m_spinBoxPdfRangeMaxY1->setRange(qMin(low1, high1), qMax(low1, high1));
    ui->m_spinBoxPdfRangeMinY1->setRange(qMin(low1, high1), qMax(low1, high1));
    if (HasHumidity()) {
        // Humidity limits are used as they are in the record, without the unit conversion of the
        // first channel.
        const int low2 = m_record.m_rangeLow2;
        const int high2 = m_record.m_rangeHigh2;
        ui->m_spinBoxPdfRangeMaxY2->setRange(qMin(low2, high2), qMax(low2, high2));
        ui->m_spinBoxPdfRangeMinY2->setRange(qMin(low2, high2), qMax(low2, high2));
    }
}

void CSettings::ShowRanges()
{
    ui->m_tabWidgetPdfRange->setCurrentWidget(ui->m_tabPdfRange1);
    // The element type is written out because the pointers are of different widget classes, from
    // which the compiler could not deduce a common type.
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->m_dateTimeEditPdfRangeStartX1, ui->m_dateTimeEditPdfRangeEndX1,
             ui->m_dateTimeEditPdfRangeStartX2, ui->m_dateTimeEditPdfRangeEndX2,
             ui->m_spinBoxPdfRangeMaxY1, ui->m_spinBoxPdfRangeMinY1, ui->m_spinBoxPdfRangeMaxY2,
             ui->m_spinBoxPdfRangeMinY2, ui->m_checkBoxManualRange1, ui->m_checkBoxManualRange2 })
        w->setEnabled(m_hasRecord);

    // Must come before the values are shown: a spin box clamps a value to the range it has at that
    // moment, so a valid value could be cut by the limits of the other unit.
    SetRangeBounds();
    const bool celsius = m_settings->modeCelsius;
    const auto show = [&](int channel, bool temperature, QCheckBox* manual, QDateTimeEdit* start,
                          QDateTimeEdit* end, QSpinBox* max, QSpinBox* min) {
        const PdfRange range = RangeOf(channel);
        // A channel the model does not have leaves its widgets with the contents they had.
        if (!range.on)
            return;
        manual->setChecked(*range.on);
        start->setDateTime(*range.from);
        end->setDateTime(*range.to);
        // The box shows whole units, so 77.9 appears as 77. The stored value keeps its fraction,
        // because the handler of the box ignores the change while m_filling is up; only an entry
        // by the user replaces it with a whole number.
        max->setValue(TowardZero(temperature ? TemperatureUnit::Shown(*range.max, celsius) : *range.max));
        min->setValue(TowardZero(temperature ? TemperatureUnit::Shown(*range.min, celsius) : *range.min));
    };
    show(1, true, ui->m_checkBoxManualRange1, ui->m_dateTimeEditPdfRangeStartX1,
         ui->m_dateTimeEditPdfRangeEndX1, ui->m_spinBoxPdfRangeMaxY1, ui->m_spinBoxPdfRangeMinY1);
    show(2, false, ui->m_checkBoxManualRange2, ui->m_dateTimeEditPdfRangeStartX2,
         ui->m_dateTimeEditPdfRangeEndX2, ui->m_spinBoxPdfRangeMaxY2, ui->m_spinBoxPdfRangeMinY2);

    // For this model the alarm beeper depends on the version in the header. With another model, or
    // with no record at all, the box can be used.
    if (m_hasRecord && m_record.m_modelCode == Cp1LcdRi::kModelCode)
        ui->m_checkBoxSettingsBeepAlarm->setEnabled(m_versionWord >= BeepAlarmMinVersion);
    else
        ui->m_checkBoxSettingsBeepAlarm->setEnabled(true);
}

// Changing a date is taken as the wish for a manual range: the box is ticked and the range
// switched on together with the new date. Ticking the box from code raises no clicked signal, so
// its own handler does not run and the flag has to be set here.
void CSettings::StoreRangeDate(int channel, bool start, const QDateTime& value)
{
    if (m_filling)
        return;
    (channel == 1 ? ui->m_checkBoxManualRange1 : ui->m_checkBoxManualRange2)->setChecked(true);
    const PdfRange range = RangeOf(channel);
    if (!range.on)
        return;
    *range.on = 1;
    *(start ? range.from : range.to) = value;
}

// Does for the maximum and minimum what StoreRangeDate does for the dates, including switching the
// manual range on.
void CSettings::StoreRangeValue(int channel, bool maximum, int value)
{
    if (m_filling)
        return;
    (channel == 1 ? ui->m_checkBoxManualRange1 : ui->m_checkBoxManualRange2)->setChecked(true);
    const PdfRange range = RangeOf(channel);
    if (!range.on)
        return;
    *range.on = 1;
    // Temperatures are kept in degrees Celsius whatever unit is shown: 212 entered while
    // Fahrenheit is shown is stored as 100. The second channel is stored as entered.
    const double stored = channel == 1 ? TemperatureUnit::FromShown(value, m_settings->modeCelsius) : value;
    *(maximum ? range.max : range.min) = stored;
}

// Copies the part of the recording now visible in the graph into a channel's range and switches
// that range on. The model is changed first and the widgets follow through RefreshDialog.
void CSettings::GetRangeFromGraph(int channel)
{
    if (m_filling)
        return;
    const PdfRange range = RangeOf(channel);
    // The rectangle carries record indexes in left and right, and values in the unit shown in top
    // and bottom. The larger value is in bottom, which therefore becomes the maximum.
    QRect visible;
    // Without a graph there is no range to take: the dialog only shows itself again.
    if (range.on && VisibleRecordRange(m_record, &visible)) {
        *range.on = 1;
        const bool temperature = channel == 1;
        const bool celsius = m_settings->modeCelsius;
        *range.max = temperature ? TemperatureUnit::FromShown(visible.bottom(), celsius) : visible.bottom();
        *range.min = temperature ? TemperatureUnit::FromShown(visible.top(), celsius) : visible.top();
        // The records shown lie a spacing apart (two intervals where a record carries a light
        // word), as the graph drew them.
        const QDateTime start = FactsOf(m_model.data()).recStart;
        // With a spacing of 300 seconds a left edge at record 12 lies 3600 seconds, one hour,
        // after the start. The spacing is a 64-bit number, so the multiplication by the index is
        // done in 64 bits as well.
        const qint64 spacing = RecordTimes::Spacing(m_record);
        *range.from = start.addSecs(spacing * visible.left());
        *range.to = start.addSecs(spacing * visible.right());
    }
    RefreshDialog();
}

// --- refresh -------------------------------------------------------------------------------

void CSettings::RefreshDialog()
{
    // The handlers test this flag and return, so writing a widget does not count as a change by
    // the user. It is lowered only at the very end: an early return added in between would leave
    // the dialog ignoring the user from then on.
    m_filling = true;
    AppSettings& s = *m_settings;

    // 1. Folders.
    ui->m_lineEditSettingsHomePath->setText(s.HomePath);
    // The field also carries a bit for naming files after the description. It is masked off, so
    // that the test for "none" holds whether or not that bit is set.
    const quint8 kind = s.subFolder & SubFolderKindMask;
    ui->m_radioButtonSubFolderNone->setChecked(kind == 0);
    ui->m_radioButtonSubFolderDate->setChecked(kind & SubFolderDate);
    ui->m_radioButtonSubFolderDeviceName->setChecked(kind & SubFolderDeviceName);
    ui->m_radioButtonSubFolderSerial->setChecked(kind & SubFolderSerial);
    ui->m_radioButtonSubFolderDescription->setChecked(kind & SubFolderDescription);
    ui->m_checkBoxAutoUpgradeDisable->setChecked(s.flagAutoUpgradeDisable);
    // Naming after the description is offered only while the description is also the chosen kind
    // of subfolder. The tick shows the stored bit in either case.
    ui->m_checkBoxDescriptionFileName->setEnabled(s.subFolder & SubFolderDescription);
    ui->m_checkBoxDescriptionFileName->setChecked(s.subFolder & SubFolderNameAfterSeparator);

    // 2. Language, unit, CSV.
    if (s.language >= 0 && s.language < ui->m_comboBoxLanguage->count())
        ui->m_comboBoxLanguage->setCurrentIndex(s.language);
    ui->m_comboBoxTemperatureUnit->setCurrentIndex(s.modeCelsius ? 0 : 1);
    ui->m_comboBoxExcelCsvSeparator->setCurrentIndex(s.csvSepIndex);
    ui->m_comboBoxExcelCsvDecimal->setCurrentIndex(s.csvDecIndex);

    // 3. Data page.
    ui->m_checkBoxDataAddSpec->setChecked(s.dataStatus & DataSpec);
    ui->m_checkBoxDataAddAlarms->setChecked(s.dataStatus & DataAlarms);
    ui->m_checkBoxDataAddStat->setChecked(s.dataStatus & DataStats);
    ui->m_checkBoxDataAddData->setChecked(s.dataStatus & DataValues);
    ui->m_radioButtonDataBlack->setChecked(s.dataStatus & DataColoursOff);
    ui->m_radioButtonDataTextColor->setChecked(s.dataStatus & DataColouredText);
    ui->m_radioButtonDataBackgroundColor->setChecked(s.dataStatus & DataColouredBackground);
    // The colouring applies to the listed values, so its buttons can be used only while that
    // section is switched on.
    const bool values = s.dataStatus & DataValues;
    ui->m_radioButtonDataBlack->setEnabled(values);
    ui->m_radioButtonDataTextColor->setEnabled(values);
    ui->m_radioButtonDataBackgroundColor->setEnabled(values);
    // Two boxes show one stored bit: set means aligned at the first record, clear means aligned by
    // time.
    ui->m_checkBoxDataMultiLinkSyncFirstRec->setChecked(s.dataStatus & DataSyncFirstRecord);
    ui->m_checkBoxDataMultiLinkSyncTime->setChecked(!(s.dataStatus & DataSyncFirstRecord));

    // 4. Time zone: an unknown zone leaves the stored one and the texts as they are. The stored
    // id is kept while the choice is the zone it names, so the dialog changes no zone by itself.
    const QString zoneText = ui->m_comboBoxTimeZone->currentText();
    // With nothing chosen the zone is made invalid, and the block below is skipped together with
    // its writes to the settings.
    m_timeZone = zoneText.isEmpty() ? QTimeZone() : QTimeZone(zoneText.toUtf8());
    if (m_timeZone.isValid()) {
        const QDateTime now = CClock::NowUtc();
        // Called directly so that the clock shows the new zone at once instead of at the next tick
        // of the timer.
        Timer1Sec();
        if (TimeZones::ProgramId(s.timeZone) != zoneText)
            s.timeZone = zoneText;
        // The code is worked out again at each refresh, for the present moment, so it follows the
        // zone chosen above. CItalianTimeZone::IsDue reads this same field.
        s.GMT = Gmt(m_timeZone, now).code;
        ui->m_labelTimeZoneDescription->setText(ZoneDescription(m_timeZone, now, s.language));
    }

    // 5. Graph page.
    ui->m_spinBoxCurveWidth->setValue(s.curveWidth);
    ui->m_spinBoxCurveWidth2->setValue(s.curveWidth2);
    ui->m_spinBoxGridWidth->setValue(s.gridWidth);
    ui->m_spinBoxTextSize->setValue(s.textSize);
    ui->m_checkBoxSetTab->setChecked(s.automtion & AutoSetTab);
    ui->m_comboBoxTab->setEnabled(s.automtion & AutoSetTab);
    ui->m_comboBoxTab->setCurrentIndex(s.autoSetTab);
    ui->m_checkBoxAutoPmd->setChecked(s.automtion & AutoSavePmd);
    ui->m_checkBoxAutoTxt->setChecked(s.automtion & AutoSaveTxt);
    ui->m_checkBoxAutoCsv->setChecked(s.automtion & AutoSaveCsv);
    ui->m_checkBoxAutoPdf->setChecked(s.automtion & AutoSavePdf);
    ui->m_checkBoxAutoJpg->setChecked(s.automtion & AutoSaveJpg);
    ui->m_checkBoxAutoOpenPdf->setChecked(s.automtion & AutoOpenPdf);
    ui->m_checkBoxAddDateTimePmd->setChecked(s.automtion & AutoDateTimeInName);
    ui->m_checkBoxSettingsAutoReload->setChecked(s.automtion & AutoReload);
    // The stored bit means "no double check", so the box is ticked when the bit is clear.
    ui->m_checkBoxSettingsDoubleCheck->setChecked(!(s.automtion & NoDoubleCheck));
    // Each button wears the colour it sets as its background. A colour added to this page needs a
    // pair here besides its click handler, or the button would not follow a change.
    const std::pair<QPushButton*, const QColor*> graphButtons[] = {
        { ui->m_pushButtonBackgroundColor, &s.backgroundColor },
        { ui->m_pushButtonCurveColor, &s.curveColor },
        { ui->m_pushButtonCurveColor2, &s.curveColor2 },
        { ui->m_pushButtonAlarmHHColor, &s.alarmHHColor },
        { ui->m_pushButtonAlarmHColor, &s.alarmHColor },
        { ui->m_pushButtonAlarmLColor, &s.alarmLColor },
        { ui->m_pushButtonAlarmLLColor, &s.alarmLLColor },
        { ui->m_pushButtonTextColor, &s.textColor },
        { ui->m_pushButtonGridColor, &s.gridColor },
    };
    for (const auto& [button, colour] : graphButtons)
        button->setStyleSheet(ButtonStyle.arg(ColorToRgbText(*colour)));
    ui->m_spinBoxAlarmWidthHH->setValue(s.alarmWidthHH);
    ui->m_spinBoxAlarmWidthH->setValue(s.alarmWidthH);
    ui->m_spinBoxAlarmWidthL->setValue(s.alarmWidthL);
    ui->m_spinBoxAlarmWidthLL->setValue(s.alarmWidthLL);
    // Style 1 is lines and 2 is filled, the same numbers that SetAlarmStyle receives from the
    // click handlers.
    ui->m_radioButtonStyleLines->setChecked(s.alarmStyle == 1);
    ui->m_radioButtonStyleFilled->setChecked(s.alarmStyle == 2);
    ui->m_checkBoxZoomFitToScreen->setChecked(s.zoomFitToScreen);
    ui->m_checkBoxShowTitle->setChecked(s.showTitle);
    ui->m_checkBoxShowStatistics->setChecked(s.showStatistics);
    ui->m_checkBoxShowStatisticsTable->setChecked(s.showStatisticsTable);
    ui->m_checkBoxShowLegends->setChecked(s.showLegends);
    ui->m_radioButtonShowLegendSerial->setChecked(s.showLegendSerial);
    ui->m_radioButtonShowLegendDescription->setChecked(s.showLegendDescription);
    // This changes the index and so runs the theme handler. Only m_filling keeps that handler from
    // applying the theme again, which would overwrite the widths and alarm colours just shown.
    ui->m_comboBoxTheme->setCurrentIndex(s.currentGraphTheme);

    // 6. PDF page.
    const std::pair<QPushButton*, const QColor*> pdfButtons[] = {
        { ui->m_pushButtonPdfCurveColor, &s.curveLogPdfColor },
        { ui->m_pushButtonPdfCurve2Color, &s.curveLog2PdfColor },
        { ui->m_pushButtonLogPdfAlarmColorHH, &s.logPdfAlarmColorHH },
        { ui->m_pushButtonLogPdfAlarmColorH, &s.logPdfAlarmColorH },
        { ui->m_pushButtonLogPdfAlarmColorL, &s.logPdfAlarmColorL },
        { ui->m_pushButtonLogPdfAlarmColorLL, &s.logPdfAlarmColorLL },
    };
    for (const auto& [button, colour] : pdfButtons)
        button->setStyleSheet(ButtonStyle.arg(ColorToRgbText(*colour)));
    ui->m_spinBoxPdfCurveWidth->setValue(s.curveLogPdfWidth);
    ui->m_spinBoxPdfCurve2Width->setValue(s.curveLog2PdfWidth);
    ui->m_spinBoxLogPdfAlarmWidthHH->setValue(s.logPdfAlarmWidthHH);
    ui->m_spinBoxLogPdfAlarmWidthH->setValue(s.logPdfAlarmWidthH);
    ui->m_spinBoxLogPdfAlarmWidthL->setValue(s.logPdfAlarmWidthL);
    ui->m_spinBoxLogPdfAlarmWidthLL->setValue(s.logPdfAlarmWidthLL);

    // 7. Curve captions of the box logger.
    if (m_hasRecord && m_record.m_modelCode == CTuvo::kModelCode) {
        // Only this model's captions are replaced; for the others the texts of the form stay.
        ui->m_labelGraphCurve->setText(tr("Internal Temperature"));
        ui->m_labelGraphCurve2->setText(tr("External Temperature"));
    }

    // 8. Calibration and Admin pages; the stored FTP password is never shown.
    ui->m_lineEditSettingsCalHomePath->setText(s.CalHomePath);
    ui->m_lineEditSettingsAdminCalCertServerAddress->setText(s.calCertServerAddress);
    ui->m_lineEditSettingsAdminCalCertFtpUser->setText(s.calCertFtpUser);
    // An empty field is also what the editing handler takes as "keep the stored password", so
    // leaving the field untouched changes nothing.
    ui->m_lineEditSettingsAdminCalCertFtpPass->clear();

    // 9. PDF ranges.
    ShowRanges();

    // 10. Unit of the Y labels.
    const bool celsius = ui->m_comboBoxTemperatureUnit->currentIndex() == 0;
    for (QLabel* label : { ui->m_labelPdfRangeMaxY1, ui->m_labelPdfRangeMaxY2,
                           ui->m_labelPdfRangeMinY1, ui->m_labelPdfRangeMinY2 })
        label->setText(WithTemperatureUnit(label->text(), celsius));

    // 11. Modules and the logger's beeper.
    ui->m_checkBoxModeTemplateEnable->setChecked(s.modeTemplateEnable);
    ui->m_checkBoxModeProfilesEnable->setChecked(s.modeProfilesEnable);
    ui->m_checkBoxModeCalUpdateEnable->setChecked(s.modeCalUpdateEnable);
    ui->m_checkBoxModeCalDateUpdateEnable->setChecked(s.modeCalDateUpdateEnable);
    ui->m_checkBoxModeUserOffsetEnable->setChecked(s.modeUserOffsetEnable);
    ui->m_checkBoxModeWYNEnable->setChecked(s.modeWYNEnable);
    ui->m_checkBoxModeUAEnable->setChecked(s.modeUAEnable);
    ui->m_checkBoxUserMaintenance->setChecked(s.userMaintenance);
    ui->m_checkBoxSettingsBeepButton->setChecked(s.loggerStatus & BeepButton);
    ui->m_checkBoxSettingsBeepAlarm->setChecked(s.loggerStatus & BeepAlarm);

    // 12. User administration path.
    if (s.modeUAEnable) {
        // The path can be edited only in remote mode, but the stored path is shown in local mode
        // as well, so that switching back finds it again.
        const bool remote = s.modeRemoteFilePathUA != 0;
        ui->m_radioButtonUALocal->setChecked(!remote);
        ui->m_radioButtonUARemote->setChecked(remote);
        ui->m_labelUARemotePath->setEnabled(remote);
        ui->m_lineEditUARemotePath->setEnabled(remote);
        ui->m_pushButtonUAPath->setEnabled(remote);
        ui->m_lineEditUARemotePath->setText(s.filePathUA);
    }

    // 13.
    UpdateProfiles(-1);
    // From here on the handlers act on the user's changes again.
    m_filling = false;
}

void CSettings::Timer1Sec()
{
    // Runs from the timer each second and directly from RefreshDialog. While the zone is invalid
    // the label keeps the last time shown.
    if (m_timeZone.isValid())
        ui->m_labelTimeZoneCurrentTime->setText(ZoneClockText(m_timeZone, CClock::NowUtc()));
}

// --- where the dialog meets the user and the main window ----------------------------------------

QColor CSettings::ChooseColour(const QColor& initial)
{
    // A cancelled colour dialog returns an invalid QColor. The callers test for that and keep the
    // old colour.
    return QColorDialog::getColor(initial, this, QString());
}

QString CSettings::ChooseFolder(const QString& caption, const QString& start)
{
    // The three values are the caption, the starting folder and the file filter; choosing a folder
    // needs no filter, so it is empty.
    return CDialogService::Get().ChooseFolder({ caption, start, QString() });
}

QString CSettings::ChooseOpenFile(const QString& caption, const QString& start, const QString& filter)
{
    return CDialogService::Get().ChooseOpenFile({ caption, start, filter });
}

QString CSettings::ChooseSaveFile(const QString& caption, const QString& filter)
{
    return CDialogService::Get().ChooseSaveFile({ caption, QString(), filter });
}

void CSettings::ShowMessage(const QString& text, bool warning)
{
    if (warning)
        CDialogService::WarningBox(ProgramTitle(), text);
    else
        CDialogService::InformationBox(ProgramTitle(), text);
}

void CSettings::RebuildGraph()
{
    // Without a host the settings are changed all the same; there is just no graph to redraw.
    // RefreshDataTable follows the same rule.
    if (m_host)
        m_host->RebuildGraph();
}

void CSettings::RefreshDataTable()
{
    if (m_host)
        m_host->RefreshDataTable();
}

bool CSettings::VisibleRecordRange(const LoggerEntry& record, QRect* range)
{
    // Without a host the answer is false and the rectangle is not filled in, which
    // GetRangeFromGraph takes as "no graph".
    return m_host && m_host->VisibleRecordRange(record, range);
}

// --- shared slot bodies --------------------------------------------------------------------------

void CSettings::SetSubFolder(quint8 kind)
{
    StoreAndRefresh(m_settings->subFolder, WithSubFolderKind(m_settings->subFolder, kind));
}

void CSettings::SetAutomation(quint16 bit, bool on)
{
    if (m_filling)
        return;
    // There is no refresh here, since the box that was clicked already shows its new state. The
    // handler of the tab box refreshes by itself, because it has to enable or disable a combo box
    // too.
    m_settings->automtion = WithBits<quint16>(m_settings->automtion, bit, on);
}

// The argument refers to a field of the settings, so assigning the chosen colour is already the
// store. The refresh then paints the button, and the graph is rebuilt last, from the finished
// settings.
void CSettings::PickGraphColour(QColor& colour)
{
    if (m_filling)
        return;
    const QColor chosen = ChooseColour(colour);
    if (chosen.isValid())
        colour = chosen;
    m_settings->currentGraphTheme = 0; // the user's own colours, even when cancelled
    RefreshDialog();
    RebuildGraph();
}

// Differs from PickGraphColour in that the theme number stays and the graph is not rebuilt: these
// colours belong to the PDF, which no graph theme covers.
void CSettings::PickPdfColour(QColor& colour)
{
    if (m_filling)
        return;
    const QColor chosen = ChooseColour(colour);
    if (chosen.isValid())
        colour = chosen;
    RefreshDialog();
}

// The themes set widths too, so changing a single width means leaving the theme: its number goes
// to 0 and the refresh shows the dash in the combo box.
void CSettings::SetGraphWidth(int& field, int value)
{
    if (m_filling)
        return;
    field = value;
    m_settings->currentGraphTheme = 0;
    RefreshDialog();
    RebuildGraph();
}

// The display flags are not set by a theme, so the theme number stays as it is.
void CSettings::SetGraphFlag(bool& flag, bool value)
{
    if (m_filling)
        return;
    flag = value;
    RefreshDialog();
    RebuildGraph();
}

void CSettings::SetAlarmStyle(int style)
{
    if (m_filling)
        return;
    m_settings->alarmStyle = style;
    RefreshDialog();
    RebuildGraph();
}

void CSettings::SetDataSection(quint16 section, bool checked)
{
    if (m_filling)
        return;
    m_settings->dataStatus = WithDataSection(m_settings->dataStatus, section, checked);
    // Besides the box itself the refresh updates the colouring buttons, whose use depends on the
    // values section. The table is rebuilt afterwards, when the new status is already stored.
    RefreshDialog();
    RefreshDataTable();
}

void CSettings::SetDataStatus(quint16 status)
{
    if (m_filling)
        return;
    m_settings->dataStatus = status;
    RefreshDialog();
    RefreshDataTable();
}

void CSettings::SetPdfWidth(int& field, int value)
{
    if (m_filling)
        return;
    field = value;
    RefreshDialog();
}

void CSettings::SetPdfStatus(quint16 bit, bool on)
{
    StoreAndRefresh(m_settings->pdfstatus, WithBits<quint16>(m_settings->pdfstatus, bit, on));
}

// These switches are stored as 0 or 1 in an int. Which tabs are shown was settled in the
// constructor, so switching a module here adds or removes no page in the open dialog.
void CSettings::SetModule(int& field, bool on)
{
    if (m_filling)
        return;
    field = on ? 1 : 0;
    RefreshDialog();
}

void CSettings::PickFolder(QString& field, const char* caption)
{
    if (m_filling)
        return;
    // The caption arrives as the untranslated text marked by QT_TR_NOOP and is translated only
    // here, after which %1 becomes the program's name. An empty answer means the choice was
    // cancelled, and the folder in use is kept.
    const QString folder = ChooseFolder(tr(caption).arg(QLatin1String(PemtoProgramName)), field);
    if (folder.isEmpty())
        return;
    field = folder;
    RefreshDialog();
}

// --- General page ------------------------------------------------------------------------------

void CSettings::on_m_lineEditSettingsHomePath_editingFinished()
{
    Store(m_settings->HomePath, ui->m_lineEditSettingsHomePath->text());
}

void CSettings::on_m_pushButtonHomePath_clicked()
{
    PickFolder(m_settings->HomePath, QT_TR_NOOP("%1 Home Path"));
}

void CSettings::on_m_radioButtonSubFolderNone_clicked() { SetSubFolder(SubFolderNone); }
void CSettings::on_m_radioButtonSubFolderDate_clicked() { SetSubFolder(SubFolderDate); }
void CSettings::on_m_radioButtonSubFolderDeviceName_clicked() { SetSubFolder(SubFolderDeviceName); }
void CSettings::on_m_radioButtonSubFolderSerial_clicked() { SetSubFolder(SubFolderSerial); }
void CSettings::on_m_radioButtonSubFolderDescription_clicked() { SetSubFolder(SubFolderDescription); }

void CSettings::on_m_checkBoxDescriptionFileName_clicked()
{
    StoreAndRefresh(m_settings->subFolder, WithBits<quint8>(m_settings->subFolder, SubFolderNameAfterSeparator,
                                             ui->m_checkBoxDescriptionFileName->isChecked()));
}

void CSettings::on_m_comboBoxTimeZone_currentIndexChanged(int)
{
    // Nothing is stored here: RefreshDialog itself reads the chosen text and from it sets the
    // zone, the GMT code, the clock and the description. While the constructor fills the list, the
    // flag keeps that from happening.
    if (!m_filling)
        RefreshDialog();
}

void CSettings::on_m_comboBoxLanguage_currentIndexChanged(int index)
{
    if (m_filling)
        return;
    // The code is looked up by the item's text. RefreshDialog uses the same code as an index into
    // the list, so the codes and the order of the items have to agree.
    m_settings->language = LanguageCode(ui->m_comboBoxLanguage->itemText(index));
    RefreshDialog();
    // The translation is chosen at start-up only.
    ShowMessage(tr("Please, restart the application."), false);
}

void CSettings::on_m_comboBoxTemperatureUnit_currentIndexChanged(int index)
{
    // Index 0 is Celsius, as in the order of the items. The limits and values of the PDF range
    // depend on the unit shown, while the temperatures stored for the range stay in Celsius.
    StoreAndRefresh(m_settings->modeCelsius, index == 0);
}

void CSettings::on_m_comboBoxExcelCsvSeparator_currentIndexChanged(int index)
{
    Store(m_settings->csvSepIndex, index);
}

void CSettings::on_m_comboBoxExcelCsvDecimal_currentIndexChanged(int index)
{
    Store(m_settings->csvDecIndex, index);
}

void CSettings::on_m_lineEditSettingsMktActivationEnergy_editingFinished()
{
    if (m_filling)
        return;
    // A text that is no positive number keeps the energy in use and shows it again.
    ReadActivationEnergy(ui->m_lineEditSettingsMktActivationEnergy->text(), &m_settings->mktActivationEvergy);
    ui->m_lineEditSettingsMktActivationEnergy->setText(ActivationEnergyText(m_settings->mktActivationEvergy));
}

void CSettings::on_m_comboBoxStartButtonDelay_currentIndexChanged(int index)
{
    Store(m_settings->startButtonDelay, index);
}

void CSettings::on_m_checkBoxAutoUpgradeDisable_clicked()
{
    Store(m_settings->flagAutoUpgradeDisable, ui->m_checkBoxAutoUpgradeDisable->isChecked());
}

void CSettings::on_m_checkBoxSoundEnable_clicked()
{
    Store(m_settings->flagSoundEnable, ui->m_checkBoxSoundEnable->isChecked());
}

void CSettings::on_m_checkBoxModeTemplateEnable_clicked()
{
    SetModule(m_settings->modeTemplateEnable, ui->m_checkBoxModeTemplateEnable->isChecked());
}
void CSettings::on_m_checkBoxModeProfilesEnable_clicked()
{
    SetModule(m_settings->modeProfilesEnable, ui->m_checkBoxModeProfilesEnable->isChecked());
}
void CSettings::on_m_checkBoxModeCalUpdateEnable_clicked()
{
    SetModule(m_settings->modeCalUpdateEnable, ui->m_checkBoxModeCalUpdateEnable->isChecked());
}
void CSettings::on_m_checkBoxModeCalDateUpdateEnable_clicked()
{
    SetModule(m_settings->modeCalDateUpdateEnable, ui->m_checkBoxModeCalDateUpdateEnable->isChecked());
}
void CSettings::on_m_checkBoxModeUserOffsetEnable_clicked()
{
    SetModule(m_settings->modeUserOffsetEnable, ui->m_checkBoxModeUserOffsetEnable->isChecked());
}
void CSettings::on_m_checkBoxModeWYNEnable_clicked()
{
    SetModule(m_settings->modeWYNEnable, ui->m_checkBoxModeWYNEnable->isChecked());
}
void CSettings::on_m_checkBoxModeUAEnable_clicked()
{
    // Switching it off is audited before the setting changes; a refusal leaves the box ticked.
    if (!m_filling && !ui->m_checkBoxModeUAEnable->isChecked() && m_settings->modeUAEnable != 0
        && !UserAdminSettingChange(QStringLiteral("User administration switched off"))) {
        // The click has already unticked the box, but the setting still holds its old value, so
        // the refresh ticks it again.
        RefreshDialog();
        return;
    }
    // Switching the module on is stored without a question. The folder it will use is tested by
    // SettleUserAdminFolder, which knows from m_openedUAEnable that the module was off when the
    // dialog opened.
    SetModule(m_settings->modeUAEnable, ui->m_checkBoxModeUAEnable->isChecked());
}
void CSettings::on_m_checkBoxUserMaintenance_clicked()
{
    SetModule(m_settings->userMaintenance, ui->m_checkBoxUserMaintenance->isChecked());
}

void CSettings::on_m_checkBoxSetTab_clicked()
{
    if (m_filling)
        return;
    SetAutomation(AutoSetTab, ui->m_checkBoxSetTab->isChecked());
    // Needed for the combo box beside it, which can be used only while the bit is set.
    RefreshDialog();
}

void CSettings::on_m_comboBoxTab_currentIndexChanged(int index)
{
    Store(m_settings->autoSetTab, index);
}

void CSettings::on_m_checkBoxAutoPmd_clicked() { SetAutomation(AutoSavePmd, ui->m_checkBoxAutoPmd->isChecked()); }
void CSettings::on_m_checkBoxAutoTxt_clicked() { SetAutomation(AutoSaveTxt, ui->m_checkBoxAutoTxt->isChecked()); }
void CSettings::on_m_checkBoxAutoCsv_clicked() { SetAutomation(AutoSaveCsv, ui->m_checkBoxAutoCsv->isChecked()); }
void CSettings::on_m_checkBoxAutoPdf_clicked() { SetAutomation(AutoSavePdf, ui->m_checkBoxAutoPdf->isChecked()); }
void CSettings::on_m_checkBoxAutoJpg_clicked() { SetAutomation(AutoSaveJpg, ui->m_checkBoxAutoJpg->isChecked()); }
void CSettings::on_m_checkBoxAutoOpenPdf_clicked() { SetAutomation(AutoOpenPdf, ui->m_checkBoxAutoOpenPdf->isChecked()); }
void CSettings::on_m_checkBoxAddDateTimePmd_clicked()
{
    SetAutomation(AutoDateTimeInName, ui->m_checkBoxAddDateTimePmd->isChecked());
}
void CSettings::on_m_checkBoxSettingsAutoReload_clicked()
{
    SetAutomation(AutoReload, ui->m_checkBoxSettingsAutoReload->isChecked());
}
void CSettings::on_m_checkBoxSettingsDoubleCheck_clicked()
{
    // Stored inverted: a set bit switches the double check off.
    SetAutomation(NoDoubleCheck, !ui->m_checkBoxSettingsDoubleCheck->isChecked());
}

void CSettings::on_m_checkBoxSettingsBeepButton_clicked()
{
    Store(m_settings->loggerStatus, WithBits<quint32>(m_settings->loggerStatus, BeepButton,
                                                     ui->m_checkBoxSettingsBeepButton->isChecked()));
}

void CSettings::on_m_checkBoxSettingsBeepAlarm_clicked()
{
    Store(m_settings->loggerStatus, WithBits<quint32>(m_settings->loggerStatus, BeepAlarm,
                                                     ui->m_checkBoxSettingsBeepAlarm->isChecked()));
}

// --- Graph page --------------------------------------------------------------------------------

void CSettings::on_m_pushButtonBackgroundColor_clicked() { PickGraphColour(m_settings->backgroundColor); }
void CSettings::on_m_pushButtonCurveColor_clicked() { PickGraphColour(m_settings->curveColor); }
void CSettings::on_m_pushButtonCurveColor2_clicked() { PickGraphColour(m_settings->curveColor2); }
void CSettings::on_m_pushButtonAlarmHHColor_clicked() { PickGraphColour(m_settings->alarmHHColor); }
void CSettings::on_m_pushButtonAlarmHColor_clicked() { PickGraphColour(m_settings->alarmHColor); }
void CSettings::on_m_pushButtonAlarmLColor_clicked() { PickGraphColour(m_settings->alarmLColor); }
void CSettings::on_m_pushButtonAlarmLLColor_clicked() { PickGraphColour(m_settings->alarmLLColor); }
void CSettings::on_m_pushButtonTextColor_clicked() { PickGraphColour(m_settings->textColor); }
void CSettings::on_m_pushButtonGridColor_clicked() { PickGraphColour(m_settings->gridColor); }

void CSettings::on_m_spinBoxCurveWidth_valueChanged(int value) { SetGraphWidth(m_settings->curveWidth, value); }
void CSettings::on_m_spinBoxCurveWidth2_valueChanged(int value) { SetGraphWidth(m_settings->curveWidth2, value); }
void CSettings::on_m_spinBoxAlarmWidthHH_valueChanged(int value) { SetGraphWidth(m_settings->alarmWidthHH, value); }
void CSettings::on_m_spinBoxAlarmWidthH_valueChanged(int value) { SetGraphWidth(m_settings->alarmWidthH, value); }
void CSettings::on_m_spinBoxAlarmWidthL_valueChanged(int value) { SetGraphWidth(m_settings->alarmWidthL, value); }
void CSettings::on_m_spinBoxAlarmWidthLL_valueChanged(int value) { SetGraphWidth(m_settings->alarmWidthLL, value); }
void CSettings::on_m_spinBoxTextSize_valueChanged(int value) { SetGraphWidth(m_settings->textSize, value); }
void CSettings::on_m_spinBoxGridWidth_valueChanged(int value) { SetGraphWidth(m_settings->gridWidth, value); }

void CSettings::on_m_comboBoxTheme_currentIndexChanged(int index)
{
    if (m_filling)
        return;
    // The order matters: the theme writes its colours and widths into the settings, the refresh
    // shows them in the widgets, and the graph is then drawn from them.
    SetGraphTheme(index);
    RefreshDialog();
    RebuildGraph();
}

void CSettings::on_m_checkBoxZoomFitToScreen_clicked()
{
    SetGraphFlag(m_settings->zoomFitToScreen, ui->m_checkBoxZoomFitToScreen->isChecked());
}
void CSettings::on_m_checkBoxShowTitle_clicked()
{
    SetGraphFlag(m_settings->showTitle, ui->m_checkBoxShowTitle->isChecked());
}
void CSettings::on_m_checkBoxShowStatistics_clicked()
{
    SetGraphFlag(m_settings->showStatistics, ui->m_checkBoxShowStatistics->isChecked());
}
void CSettings::on_m_checkBoxShowStatisticsTable_clicked()
{
    SetGraphFlag(m_settings->showStatisticsTable, ui->m_checkBoxShowStatisticsTable->isChecked());
}
void CSettings::on_m_checkBoxShowLegends_clicked()
{
    SetGraphFlag(m_settings->showLegends, ui->m_checkBoxShowLegends->isChecked());
}

void CSettings::on_m_radioButtonShowLegendSerial_clicked()
{
    if (m_filling)
        return;
    const bool checked = ui->m_radioButtonShowLegendSerial->isChecked();
    // The two legend flags exclude each other. The other one has to be set before SetGraphFlag,
    // since that call refreshes both radio buttons and rebuilds the graph, and both must find the
    // finished pair of flags.
    m_settings->showLegendDescription = !checked;
    SetGraphFlag(m_settings->showLegendSerial, checked);
}

void CSettings::on_m_radioButtonShowLegendDescription_clicked()
{
    if (m_filling)
        return;
    const bool checked = ui->m_radioButtonShowLegendDescription->isChecked();
    // Set first for the same reason as in the serial handler above.
    m_settings->showLegendSerial = !checked;
    SetGraphFlag(m_settings->showLegendDescription, checked);
}

// The push button and the radio button of a style do the same thing.
void CSettings::on_m_pushButtonAlarmStyleLines_clicked() { SetAlarmStyle(1); }
void CSettings::on_m_radioButtonStyleLines_clicked() { SetAlarmStyle(1); }
void CSettings::on_m_pushButtonAlarmStyleFilled_clicked() { SetAlarmStyle(2); }
void CSettings::on_m_radioButtonStyleFilled_clicked() { SetAlarmStyle(2); }

// --- Data page ---------------------------------------------------------------------------------

void CSettings::on_m_checkBoxDataAddSpec_clicked() { SetDataSection(DataSpec, ui->m_checkBoxDataAddSpec->isChecked()); }
void CSettings::on_m_checkBoxDataAddAlarms_clicked() { SetDataSection(DataAlarms, ui->m_checkBoxDataAddAlarms->isChecked()); }
void CSettings::on_m_checkBoxDataAddStat_clicked() { SetDataSection(DataStats, ui->m_checkBoxDataAddStat->isChecked()); }
void CSettings::on_m_checkBoxDataAddData_clicked() { SetDataSection(DataValues, ui->m_checkBoxDataAddData->isChecked()); }

void CSettings::on_m_checkBoxDataMultiLinkSyncFirstRec_clicked()
{
    SetDataStatus(WithBits<quint16>(m_settings->dataStatus, DataSyncFirstRecord,
                                    ui->m_checkBoxDataMultiLinkSyncFirstRec->isChecked()));
}

void CSettings::on_m_checkBoxDataMultiLinkSyncTime_clicked()
{
    // Works on the same bit as the first-record box, the other way round: ticking this box clears
    // the bit and unticking it sets the bit. The refresh then brings both boxes into line.
    SetDataStatus(WithBits<quint16>(m_settings->dataStatus, DataSyncFirstRecord,
                                    !ui->m_checkBoxDataMultiLinkSyncTime->isChecked()));
}

void CSettings::on_m_radioButtonDataBlack_clicked() { SetDataStatus(WithDataColouring(m_settings->dataStatus, DataColoursOff)); }
void CSettings::on_m_radioButtonDataTextColor_clicked() { SetDataStatus(WithDataColouring(m_settings->dataStatus, DataColouredText)); }
void CSettings::on_m_radioButtonDataBackgroundColor_clicked()
{
    SetDataStatus(WithDataColouring(m_settings->dataStatus, DataColouredBackground));
}

// --- PDF page ----------------------------------------------------------------------------------

void CSettings::on_m_pushButtonPdfCurveColor_clicked() { PickPdfColour(m_settings->curveLogPdfColor); }
void CSettings::on_m_pushButtonPdfCurve2Color_clicked() { PickPdfColour(m_settings->curveLog2PdfColor); }
void CSettings::on_m_pushButtonLogPdfAlarmColorHH_clicked() { PickPdfColour(m_settings->logPdfAlarmColorHH); }
void CSettings::on_m_pushButtonLogPdfAlarmColorH_clicked() { PickPdfColour(m_settings->logPdfAlarmColorH); }
void CSettings::on_m_pushButtonLogPdfAlarmColorL_clicked() { PickPdfColour(m_settings->logPdfAlarmColorL); }
void CSettings::on_m_pushButtonLogPdfAlarmColorLL_clicked() { PickPdfColour(m_settings->logPdfAlarmColorLL); }

void CSettings::on_m_spinBoxPdfCurveWidth_valueChanged(int value) { SetPdfWidth(m_settings->curveLogPdfWidth, value); }
void CSettings::on_m_spinBoxPdfCurve2Width_valueChanged(int value) { SetPdfWidth(m_settings->curveLog2PdfWidth, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthHH_valueChanged(int value) { SetPdfWidth(m_settings->logPdfAlarmWidthHH, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthH_valueChanged(int value) { SetPdfWidth(m_settings->logPdfAlarmWidthH, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthL_valueChanged(int value) { SetPdfWidth(m_settings->logPdfAlarmWidthL, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthLL_valueChanged(int value) { SetPdfWidth(m_settings->logPdfAlarmWidthLL, value); }

void CSettings::on_m_pushButtonLogPdfDefault_clicked()
{
    if (m_filling)
        return;
    // Resets the colours and widths of the curves and alarm lines in the PDF. The choices kept in
    // pdfstatus are not touched.
    SetPdfDefaults();
    RefreshDialog();
}

void CSettings::on_m_checkBoxPdfAddData_clicked() { SetPdfStatus(PdfAddData, ui->m_checkBoxPdfAddData->isChecked()); }
void CSettings::on_m_checkBoxPdfOpen_clicked() { SetPdfStatus(PdfOpen, ui->m_checkBoxPdfOpen->isChecked()); }
void CSettings::on_m_checkBoxPdfAddMkt_clicked() { SetPdfStatus(PdfAddMkt, ui->m_checkBoxPdfAddMkt->isChecked()); }

void CSettings::on_m_checkBoxManualRange1_clicked()
{
    // Only the switch is changed here. The dates and values stay in the model, so unticking and
    // ticking the box again brings back the same range.
    const PdfRange range = RangeOf(1);
    if (!m_filling && range.on)
        *range.on = ui->m_checkBoxManualRange1->isChecked() ? 1 : 0;
}

void CSettings::on_m_checkBoxManualRange2_clicked()
{
    const PdfRange range = RangeOf(2);
    if (!m_filling && range.on)
        *range.on = ui->m_checkBoxManualRange2->isChecked() ? 1 : 0;
}

// In the calls of StoreRangeDate true stands for the start, and in those of StoreRangeValue for
// the maximum.
void CSettings::on_m_dateTimeEditPdfRangeStartX1_dateTimeChanged(const QDateTime& value) { StoreRangeDate(1, true, value); }
void CSettings::on_m_dateTimeEditPdfRangeEndX1_dateTimeChanged(const QDateTime& value) { StoreRangeDate(1, false, value); }
void CSettings::on_m_dateTimeEditPdfRangeStartX2_dateTimeChanged(const QDateTime& value) { StoreRangeDate(2, true, value); }
void CSettings::on_m_dateTimeEditPdfRangeEndX2_dateTimeChanged(const QDateTime& value) { StoreRangeDate(2, false, value); }
void CSettings::on_m_spinBoxPdfRangeMaxY1_valueChanged(int value) { StoreRangeValue(1, true, value); }
void CSettings::on_m_spinBoxPdfRangeMinY1_valueChanged(int value) { StoreRangeValue(1, false, value); }
void CSettings::on_m_spinBoxPdfRangeMaxY2_valueChanged(int value) { StoreRangeValue(2, true, value); }
void CSettings::on_m_spinBoxPdfRangeMinY2_valueChanged(int value) { StoreRangeValue(2, false, value); }
void CSettings::on_m_pushButtonPdfRangeGetFromGraph1_clicked() { GetRangeFromGraph(1); }
void CSettings::on_m_pushButtonPdfRangeGetFromGraph2_clicked() { GetRangeFromGraph(2); }

// --- Calibration, User / Admin and Admin pages ----------------------------------------------------

void CSettings::on_m_lineEditSettingsCalHomePath_editingFinished()
{
    Store(m_settings->CalHomePath, ui->m_lineEditSettingsCalHomePath->text());
}

void CSettings::on_m_pushButtonCalHomePath_clicked()
{
    PickFolder(m_settings->CalHomePath, QT_TR_NOOP("%1 Calibration Path"));
}

void CSettings::on_m_checkBoxRawData_clicked()
{
    Store(m_settings->rawDataMode, ui->m_checkBoxRawData->isChecked());
}

void CSettings::on_m_checkBoxExtBrute_clicked()
{
    Store(m_settings->extBrute, ui->m_checkBoxExtBrute->isChecked());
}

void CSettings::on_m_checkBoxForceLcdOn_clicked()
{
    Store(m_settings->forceLcdOn, ui->m_checkBoxForceLcdOn->isChecked());
}

void CSettings::on_m_checkBoxCalAsFound_clicked()
{
    Store(m_settings->flagCalAsFound, ui->m_checkBoxCalAsFound->isChecked());
}

void CSettings::on_m_radioButtonUALocal_clicked()
{
    StoreAndRefresh(m_settings->modeRemoteFilePathUA, 0);
}

void CSettings::on_m_radioButtonUARemote_clicked()
{
    // Only the mode is stored here. Whether the remote folder can be used is tested when a path is
    // entered and again in SettleUserAdminFolder.
    StoreAndRefresh(m_settings->modeRemoteFilePathUA, 1);
}

void CSettings::on_m_lineEditUARemotePath_editingFinished()
{
    if (m_filling)
        return;
    SetUserAdminFolder(ui->m_lineEditUARemotePath->text());
}

void CSettings::on_m_pushButtonUAPath_clicked()
{
    if (m_filling)
        return;
    const QString folder = ChooseFolder(tr("%1 User / Admin Path").arg(QLatin1String(PemtoProgramName)), m_settings->filePathUA);
    if (!folder.isEmpty())
        SetUserAdminFolder(folder);
}

// A shared folder that cannot hold the user administration is refused at once, with the reason.
void CSettings::SetUserAdminFolder(const QString& folder)
{
    // The path already in use is not tested again. The field reports that editing has finished
    // also when it is left without a change, and that should bring up no message.
    const QString problem = folder == m_settings->filePathUA ? QString() : CUserStore::FolderProblem(folder);
    if (!problem.isEmpty())
        ShowMessage(tr("This folder cannot hold the user administration: %1").arg(problem), true);
    else
        m_settings->filePathUA = folder;
    // Runs after a refusal too, where it puts the path still in use back into the field.
    RefreshDialog();
}

// Decides whether the folder chosen for the user administration may stand. It returns true when
// there is nothing to settle or the change is accepted. Otherwise it puts back the mode and path
// the dialog opened with and returns false; the switch of the module itself is not changed.
bool CSettings::SettleUserAdminFolder()
{
    AppSettings& s = *m_settings;
    // With the module off no folder is in use, so none has to be tested.
    if (s.modeUAEnable == 0)
        return true;
    // Gives the folder really in effect: the path counts only in remote mode. Editing the path
    // while the mode is local on both sides therefore gives the same folder twice and is no
    // change.
    const auto folderOf = [](int remote, const QString& path) { return remote != 0 ? path : CUserStore::LocalFolder(); };
    const QString before = folderOf(m_openedRemoteUA, m_openedPathUA);
    const QString after = folderOf(s.modeRemoteFilePathUA, s.filePathUA);
    // If the module was off on opening, its folder has not been in use until now, so it is tested
    // even when neither mode nor path has changed.
    const bool switchedOn = m_openedUAEnable == 0;
    if (before == after && !switchedOn)
        return true;
    // Only a remote folder is tested; for the local one the problem text stays empty.
    const QString problem = s.modeRemoteFilePathUA != 0 ? CUserStore::FolderProblem(s.filePathUA) : QString();
    // The order of the tests matters. The host is asked only about a folder that passed its test
    // and that differs from the former one; switching the module on with the same folder goes
    // through without a question.
    if (problem.isEmpty() && (before == after || UserAdminSettingChange(QStringLiteral("User administration folder: %1 --> %2").arg(before, after))))
        return true;
    if (!problem.isEmpty())
        ShowMessage(tr("This folder cannot hold the user administration: %1").arg(problem), true);
    // Reached when the folder has a problem or the host refused. Only the first case has a message
    // of its own above.
    s.modeRemoteFilePathUA = m_openedRemoteUA;
    s.filePathUA = m_openedPathUA;
    // Nobody is to be locked out at the next start by a folder that cannot be used.
    if (s.modeRemoteFilePathUA != 0 && !CUserStore::FolderProblem(s.filePathUA).isEmpty())
        s.modeRemoteFilePathUA = 0;
    return false;
}

bool CSettings::UserAdminSettingChange(const QString& auditText)
{
    // Without a host there is nobody to ask, and the change is allowed.
    return !m_host || m_host->UserAdminSettingChange(auditText);
}

void CSettings::on_m_lineEditSettingsAdminCalCertServerAddress_editingFinished()
{
    Store(m_settings->calCertServerAddress, ui->m_lineEditSettingsAdminCalCertServerAddress->text());
}

void CSettings::on_m_lineEditSettingsAdminCalCertFtpUser_editingFinished()
{
    Store(m_settings->calCertFtpUser, ui->m_lineEditSettingsAdminCalCertFtpUser->text());
}

void CSettings::on_m_lineEditSettingsAdminCalCertFtpPass_editingFinished()
{
    // An empty field keeps the stored password; the settings store keeps it protected.
    if (!m_filling && !ui->m_lineEditSettingsAdminCalCertFtpPass->text().isEmpty())
        m_settings->calCertFtpPass = ui->m_lineEditSettingsAdminCalCertFtpPass->text();
}

// --- Profiles page -------------------------------------------------------------------------------

QJsonObject CSettings::ProfileToJson(const ProfileEntry& profile)
{
    return ProfileExchange::ToJson(profile);
}

ProfileEntry CSettings::ProfileFromJson(const QJsonObject& object)
{
    return ProfileExchange::FromJson(object);
}

// Builds the list anew and shows one profile in the fields below it. A row that is negative or
// past the end selects the last profile: with three profiles both -1 and 7 select row 2. An empty
// list selects nothing.
void CSettings::UpdateProfiles(int row)
{
    // Clearing the list and choosing a row both signal a change of row, and the handler of that
    // signal calls this method. The flag stops that circle, and also keeps the fields written here
    // from being stored back.
    m_profileFilling = true;
    QListWidget* list = ui->m_listWidgetProfiles;
    list->clear();
    const QList<ProfileEntry>& profiles = m_settings->profiles;
    bool hasNew = false;
    for (const ProfileEntry& profile : profiles) {
        QPixmap square(32, 32);
        square.fill(Qt::transparent);
        square.fill(profile.color);
        list->addItem(new QListWidgetItem(QIcon(square), profile.name));
        // Looks for the text anywhere in the name, so "New profile 2" counts as not yet renamed
        // too.
        hasNew = hasNew || profile.name.contains(NewProfileName);
    }
    // Only one unnamed profile may wait at a time; renaming it makes the button usable again at
    // the next update.
    ui->m_pushButtonProfilesAdd->setEnabled(!hasNew);
    ui->m_pushButtonProfilesRemove->setEnabled(!profiles.isEmpty());

    // With no profile left the fields keep their last texts. Editing them stores nothing, because
    // CurrentProfile then returns null.
    if (!profiles.isEmpty()) {
        const int last = int(profiles.size()) - 1;
        const int current = (row < 0 || row > last) ? last : row;
        list->setCurrentRow(current);
        const ProfileEntry& profile = profiles.at(current);
        ui->m_lineEditProfilesName->setText(profile.name);
        ui->m_lineEditProfilesID->setText(profile.id);
        ui->m_lineEditProfilesTemplateFile->setText(profile.templateFile);
        ui->m_pushButtonProfileColor->setStyleSheet(ButtonStyle.arg(ColorToRgbText(profile.color)));
    }
    m_profileFilling = false;
}

// Returns a pointer into the settings' own list, or null when no row is chosen. Adding, removing
// or importing profiles can move or destroy the entries, so the pointer is to be used at once and
// not kept.
ProfileEntry* CSettings::CurrentProfile()
{
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (row < 0 || row >= m_settings->profiles.size())
        return nullptr;
    return &m_settings->profiles[row];
}

void CSettings::on_m_listWidgetProfiles_currentRowChanged(int row)
{
    if (!m_filling && !m_profileFilling)
        UpdateProfiles(row);
}

void CSettings::on_m_lineEditProfilesName_editingFinished()
{
    if (m_filling || m_profileFilling)
        return;
    if (ProfileEntry* profile = CurrentProfile())
        profile->name = ui->m_lineEditProfilesName->text();
    // Shows the new name in the list and checks again whether another profile may be added, which
    // depends on the names.
    UpdateProfiles(ui->m_listWidgetProfiles->currentRow());
}

void CSettings::on_m_lineEditProfilesID_editingFinished()
{
    if (m_filling || m_profileFilling)
        return;
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (ProfileEntry* profile = CurrentProfile()) {
        // The identifier is what the logger's header stores: whole characters within its bytes.
        const QString id = QString::fromUtf8(ConfigureRules::ProfileIdBytes(ui->m_lineEditProfilesID->text()));
        const int same = ProfileExchange::ProfileWithSameId(m_settings->profiles, id, row);
        if (same >= 0)
            ShowMessage(tr("The profile \"%1\" has the ID \"%2\" already: a logger could not tell the two apart. "
                           "The ID is kept as it was.")
                            .arg(m_settings->profiles.at(same).name, id),
                        true);
        else
            profile->id = id;
    }
    // Also runs when the ID was refused, and then puts the stored ID back into the field. An
    // accepted ID appears in the form in which it was stored, which may be shorter than what was
    // typed.
    UpdateProfiles(row);
}

void CSettings::on_m_lineEditProfilesTemplateFile_editingFinished()
{
    if (m_filling || m_profileFilling)
        return;
    ProfileEntry* profile = CurrentProfile();
    if (!profile)
        return;
    profile->templateFile = ui->m_lineEditProfilesTemplateFile->text();
    UpdateProfiles(ui->m_listWidgetProfiles->currentRow());
}

void CSettings::on_m_pushButtonProfileColor_clicked()
{
    if (m_filling || m_profileFilling || m_settings->profiles.isEmpty())
        return;
    if (ProfileEntry* profile = CurrentProfile()) {
        const QColor chosen = ChooseColour(profile->color);
        // Cancelling the colour dialog gives an invalid colour and leaves the profile as it was.
        if (chosen.isValid())
            profile->color = chosen;
    }
    UpdateProfiles(ui->m_listWidgetProfiles->currentRow());
}

void CSettings::on_m_pushButtonProfilePath_clicked()
{
    if (m_filling || m_profileFilling || m_settings->profiles.isEmpty())
        return;
    const QString program = QLatin1String(PemtoProgramName);
    const QString path = ChooseOpenFile(tr("%1 Template File Open").arg(program), m_settings->HomePath,
                                        QStringLiteral("%1 (*%2);;").arg(program, QStringLiteral(".pmd")));
    if (path.isEmpty())
        return;
    if (ProfileEntry* profile = CurrentProfile())
        profile->templateFile = path;
    UpdateProfiles(ui->m_listWidgetProfiles->currentRow());
}

void CSettings::on_m_pushButtonProfilesAdd_clicked()
{
    if (m_filling)
        return;
    // Repeats the test by which UpdateProfiles disables the button, so the rule of one unnamed
    // profile holds however this slot is called.
    for (const ProfileEntry& profile : m_settings->profiles) {
        if (profile.name.contains(NewProfileName))
            return; // rename the new one first
    }
    ProfileEntry profile;
    profile.name = NewProfileName;
    profile.color = QColor(255, 255, 255);
    m_settings->profiles.append(profile);
    // The new profile was appended, so choosing the last row selects it for editing.
    UpdateProfiles(-1);
}

void CSettings::on_m_pushButtonProfilesRemove_clicked()
{
    if (m_filling)
        return;
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (row < 0 || row >= m_settings->profiles.size())
        return;
    m_settings->profiles.removeAt(row);
    // The row number now belongs to the profile that followed the removed one. Removing row 2 of
    // three leaves 1 as the last row, and UpdateProfiles falls back to that.
    UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfileExportAll_clicked()
{
    if (m_filling)
        return;
    const QString path = ChooseSaveFile(tr("Save Profiles"), tr("JSON Files (*.json);;All Files (*)"));
    // An empty path means the user cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    QString error;
    if (!ProfileExchange::WriteFile(path, m_settings->profiles, &error))
        ShowMessage(tr("The profiles were not exported to %1.\n%2").arg(path, error), true);
}

void CSettings::on_m_pushButtonProfileImportAll_clicked()
{
    if (m_filling)
        return;
    const QString path = ChooseOpenFile(tr("Open Profiles"), QString(), tr("JSON Files (*.json);;All Files (*)"));
    if (path.isEmpty())
        return;
    // The list is replaced only by a file that was read and checked whole.
    QList<ProfileEntry> imported;
    QString error;
    if (!ProfileExchange::ReadFile(path, &imported, &error)) {
        ShowMessage(tr("The profiles of %1 were not imported; the list is unchanged.\n%2").arg(path, error), true);
        return;
    }
    // The imported profiles take the place of the whole list; they are not added to it. The last
    // of them is then selected.
    m_settings->profiles = imported;
    UpdateProfiles(-1);
}

// --- defaults and themes -----------------------------------------------------------------------

void CSettings::SetDefaults()
{
    // Works directly on the settings and saves nothing. Saving is up to the caller, as
    // StoreDefaultsOnFirstRun does. The home path, the profiles and the module switches are not
    // given defaults here.
    AppSettings& s = *m_settings;

    s.modeCelsius = true;
    s.automtion = 0x0001; // switch tab on detection; no automatic saving; double check; no reload
    s.autoSetTab = 1;     // Graph
    s.alarmStyle = 1;     // lines
    s.zoomFitToScreen = false;
    s.showStatistics = false;
    s.showLegends = true;

    s.currentGraphTheme = 1;
    SetGraphTheme(1);

    SetPdfDefaults();

    RefreshDialog();

    // Adds the data and the MKT to the PDF and switches opening it off. The remaining bits of the
    // word are kept.
    s.pdfstatus = quint16((s.pdfstatus | PdfAddData | PdfAddMkt) & ~PdfOpen);
    s.dataStatus = quint16(s.dataStatus | DataSectionMask | DataColouredBackground);
    s.mktActivationEvergy = 83.1447;
    s.subFolder = 0;

    s.calibrationData.temperature.nbPoint = 0;
    // All places are cleared along with the count, so no reference or logger value of an earlier
    // calibration is left behind it.
    for (int i = 0; i < CalPointSet::Size; ++i) {
        s.calibrationData.temperature.ref[i] = 0;
        s.calibrationData.temperature.logg[i] = 0;
    }

    s.rawDataMode = false;
    s.extBrute = false;
    s.forceLcdOn = false;
    s.flagSoundEnable = false;
    s.flagCalAsFound = false;

    s.calRepLoggerPath.clear();
    s.calRepPdfPath.clear();
    s.calMergePathTemp.clear();
    s.calMergePathHum.clear();
    s.calMergePathFinal.clear();

    s.language = 3; // English
    s.csvSepIndex = 1; // ";"
    s.csvDecIndex = 0; // "."
}

void CSettings::SetGraphTheme(int theme)
{
    AppSettings& s = *m_settings;
    s.currentGraphTheme = theme;

    // Any other value keeps the user's own colours.
    if (theme >= 1 && theme <= GraphThemeCount) {
        // The table starts with theme 1: theme 2 reads row 1, the grey one.
        const GraphTheme& colours = GraphThemes[theme - 1];
        s.backgroundColor = colours.background;
        s.curveColor = colours.curve;
        // The second curve has the same green in each theme and therefore has no column in the
        // table.
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = colours.text;
        s.gridColor = colours.grid;
    }

    // This part stands outside the test above and runs for each theme number, 0 included: the
    // alarm colours, line widths and text size do not differ between themes.
    SetAlarmColours(s.alarmHHColor, s.alarmHColor, s.alarmLColor, s.alarmLLColor);
    s.alarmWidthHH = 3;
    s.alarmWidthH = 2;
    s.alarmWidthL = 2;
    s.alarmWidthLL = 3;
    s.gridWidth = 1;
    s.textSize = 12;
    s.curveWidth = 3;
    s.curveWidth2 = 3;
}

void CSettings::SetPdfDefaults()
{
    AppSettings& s = *m_settings;
    s.curveLogPdfWidth = 2;
    s.curveLog2PdfWidth = 2;
    s.curveLogPdfColor = QColor(127, 0, 127);
    s.curveLog2PdfColor = QColor(0, 180, 0);
    // Uses the same four colours as the graph; the alarm lines in the PDF get their own, thinner
    // widths below.
    SetAlarmColours(s.logPdfAlarmColorHH, s.logPdfAlarmColorH, s.logPdfAlarmColorL, s.logPdfAlarmColorLL);
    s.logPdfAlarmWidthHH = 1;
    s.logPdfAlarmWidthH = 1;
    s.logPdfAlarmWidthL = 1;
    s.logPdfAlarmWidthLL = 1;
}

QString CSettings::ColorToRgbText(const QColor& color)
{
    // Gives for example "255,102,102", as the rgb() of a style sheet expects. A colour's
    // transparency is not part of the text.
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

bool CSettings::IsFirstRun(const AppSettings& settings)
{
    // An empty version text is taken as the sign that the program has not stored its settings
    // before. The test only reads the field, and SetDefaults does not fill it.
    return settings.appVersion.isEmpty();
}

bool CSettings::StoreDefaultsOnFirstRun(std::unique_ptr<CSettingsHost> host, AppSettings& settings, CFile& file)
{
    // On a later start the function ends here, so the user's settings are neither reset nor
    // written.
    if (!IsFirstRun(settings))
        return false;
    {
        // The dialog is never shown; it is made because SetDefaults is one of its methods. Without
        // a logger the parts for the PDF range do nothing. The surrounding block destroys the
        // dialog, and with it the host it was given, before the settings are written to the file.
        CSettings dialog(std::move(host), &settings, nullptr);
        dialog.SetDefaults();
    }
    file.SaveSettings(settings);
    return true;
}

int CSettings::GmtCode(const QTimeZone& zone, const QDateTime& atUtc)
{
    // Makes the code by the same call that RefreshDialog uses for the GMT setting, so both agree
    // for the same zone and moment.
    return Gmt(zone, atUtc).code;
}
