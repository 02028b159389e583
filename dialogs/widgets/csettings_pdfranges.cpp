/*
 * Shows and edits the X and Y ranges of the PDF, which live in the model object of the opened
 * logger. OpenRecord must come first: it sets the record and its model, and the other methods work
 * on these. ModelRangeOf turns a channel number into pointers to that channel's fields, so
 * showing, storing, taking the range from the graph and filling in automatic ranges all share one
 * path; a null "on" pointer means the channel has no range. Temperatures are kept in degrees
 * Celsius and converted on their way to and from the controls, while second channel values pass
 * unconverted.
 */
#include "dialogs/widgets/csettings.h"

#include "base/temperatureunit.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/operations/cconfigwriter.h"
#include "loggers/recordtimes.h"
#include "settings/appsettings.h"
#include "ui_csettings.h"

#include <QDateTime>
#include <QRect>

#include <algorithm>
#include <cmath>

// The PDF page's X and Y ranges. They are not settings: each channel's range record lives in the
// model object of the logger the dialog was opened with. This file alone reads the model's
// header and reaches its range and value-axis fields (ModelRangeOf, WriteAutomaticRangesToModel).

namespace {
// Reads the recording times, the humidity flag and the version of a record's header, whatever
// its model.
struct HeaderFacts
{
    QDateTime recStart;
    QDateTime recStop;
    bool humidity = false;
    quint16 version = 0;
};
// A template, so that one body serves the header block of each model: the block has to offer the
// two BCD times, the status bit, its kStatusIntHum constant and the version word.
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
// Tries the four model classes in turn. qobject_cast gives null for a null pointer or another
// class, so a missing or different model ends in the default facts: invalid times, no humidity,
// version 0.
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
    // The result is left in the model's m_graphMax and m_graphMin, one pair for both channels. A
    // caller must copy it before it asks for the other channel. Two of the models take no channel
    // number.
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
    // NaN needs its own test: clamp would pass it through, and converting NaN to int is undefined.
    if (std::isnan(value))
        return 0;
    // Clamping comes before the cast because a double outside the range of int has no defined
    // conversion. For example 25.7 gives 25, -4.9 gives -4 and infinity gives 1000000.
    return int(std::clamp(std::trunc(value), -1.0e6, 1.0e6));
}
} // namespace

// The order matters: the model is made from the stored m_record, and the version is then read from
// that model's header. It stays 0 for a model FactsOf does not know.
void CSettings::OpenRecord(const LoggerEntry& logger)
{
    m_hasRecord = true;
    m_record = logger;
    m_model = CConfigWriter::ModelOf(m_record);
    m_versionWord = FactsOf(m_model.data()).version;
}

bool CSettings::HasRangeModel() const
{
    const quint16 code = m_record.m_modelCode;
    return m_hasRecord && (code == Cp1Lcd::kModelCode || code == Cp1LcdRi::kModelCode
                           || code == Cp1Ri::kModelCode || code == CTuvo::kModelCode);
}

// The model code alone is not enough: the status bit in the header must also say that humidity was
// recorded. Without a model object the answer is false.
bool CSettings::HasHumidity() const
{
    const quint16 code = m_record.m_modelCode;
    return (code == Cp1LcdRi::kModelCode || code == Cp1Ri::kModelCode) && FactsOf(m_model.data()).humidity;
}

// The pointers lead into the model object, so writing through them changes the model itself, and
// they must not be kept after m_model is replaced. Channel 1 uses fields that all four models
// share; any other number means the second channel, which two of the models have. The humidity
// flag is not tested here, so a caller that depends on it asks HasHumidity.
CSettings::PdfRange CSettings::ModelRangeOf(int channel) const
{
    PdfRange range;
    CLoggerModel* model = HasRangeModel() ? m_model.data() : nullptr;
    if (!model)
        return range;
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

// Fills in the ranges the user has not set by hand: the full recording time for X and the model's
// own axis for Y. A range whose "on" field is set is left untouched.
void CSettings::WriteAutomaticRangesToModel()
{
    CLoggerModel* model = HasRangeModel() ? m_model.data() : nullptr;
    if (!model)
        return;
    const HeaderFacts facts = FactsOf(model);
    const bool celsius = m_settings->modeCelsius;
    const auto prepare = [&](int channel, bool temperature) {
        const PdfRange range = ModelRangeOf(channel);
        if (!range.on || *range.on)
            return;
        *range.from = facts.recStart;
        *range.to = facts.recStop;
        // Channels count from 1 here and from 0 in ComputeAxis. The call has to precede the
        // reading of m_graphMax and m_graphMin below, which otherwise still hold an earlier axis.
        ComputeAxis(model, channel - 1);
        // The axis is in the unit shown; the range keeps temperatures in degrees Celsius.
        *range.max = temperature ? TemperatureUnit::FromShown(model->m_graphMax, celsius) : model->m_graphMax;
        *range.min = temperature ? TemperatureUnit::FromShown(model->m_graphMin, celsius) : model->m_graphMin;
    };
    // Channel 1 is finished, values copied, before channel 2 computes its axis over the same two
    // model fields.
    prepare(1, true);
    if (HasHumidity())
        prepare(2, false);
}

void CSettings::SetRangeBounds()
{
    if (!HasRangeModel())
        return;
    // Both Y boxes of a channel take the channel's measuring range in the unit shown, so a
    // negative maximum or a Fahrenheit value above 99 can be set.
    const bool celsius = m_settings->modeCelsius;
    // A measuring range of -30 to 70 degrees Celsius becomes -22 to 158 when Fahrenheit is shown.
    const int low1 = TowardZero(TemperatureUnit::Shown(m_record.m_rangeLow, celsius));
    const int high1 = TowardZero(TemperatureUnit::Shown(m_record.m_rangeHigh, celsius));
    // Low and high are put in order first, because setRange with a maximum below the minimum
    // leaves the minimum as the one legal value.
    ui->m_spinBoxPdfRangeMaxY1->setRange(qMin(low1, high1), qMax(low1, high1));
    ui->m_spinBoxPdfRangeMinY1->setRange(qMin(low1, high1), qMax(low1, high1));
    if (HasHumidity()) {
        const int low2 = m_record.m_rangeLow2;
        const int high2 = m_record.m_rangeHigh2;
        ui->m_spinBoxPdfRangeMaxY2->setRange(qMin(low2, high2), qMax(low2, high2));
        ui->m_spinBoxPdfRangeMinY2->setRange(qMin(low2, high2), qMax(low2, high2));
    }
}

// To be called with m_filling set. Changing bounds, dates or values emits the change signals, and
// their slots would otherwise take the program's own values for user input and switch the ranges
// to manual.
void CSettings::ShowRanges()
{
    ui->m_tabWidgetPdfRange->setCurrentWidget(ui->m_tabPdfRange1);
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->m_dateTimeEditPdfRangeStartX1, ui->m_dateTimeEditPdfRangeEndX1,
             ui->m_dateTimeEditPdfRangeStartX2, ui->m_dateTimeEditPdfRangeEndX2,
             ui->m_spinBoxPdfRangeMaxY1, ui->m_spinBoxPdfRangeMinY1, ui->m_spinBoxPdfRangeMaxY2,
             ui->m_spinBoxPdfRangeMinY2, ui->m_checkBoxManualRange1, ui->m_checkBoxManualRange2 })
        w->setEnabled(m_hasRecord);

    // Bounds come before values: setValue cuts a number to the bounds in force, so 158 would be
    // lost in a box that still ends at 99.
    SetRangeBounds();
    const bool celsius = m_settings->modeCelsius;
    const auto show = [&](int channel, bool temperature, QCheckBox* manual, QDateTimeEdit* start,
                          QDateTimeEdit* end, QSpinBox* max, QSpinBox* min) {
        const PdfRange range = ModelRangeOf(channel);
        if (!range.on)
            return;
        manual->setChecked(*range.on);
        start->setDateTime(*range.from);
        end->setDateTime(*range.to);
        // Cutting to whole numbers affects the display alone: a stored 77.9 is shown as 77 and
        // stays 77.9 in the model until the box is edited.
        max->setValue(TowardZero(temperature ? TemperatureUnit::Shown(*range.max, celsius) : *range.max));
        min->setValue(TowardZero(temperature ? TemperatureUnit::Shown(*range.min, celsius) : *range.min));
    };
    show(1, true, ui->m_checkBoxManualRange1, ui->m_dateTimeEditPdfRangeStartX1,
         ui->m_dateTimeEditPdfRangeEndX1, ui->m_spinBoxPdfRangeMaxY1, ui->m_spinBoxPdfRangeMinY1);
    show(2, false, ui->m_checkBoxManualRange2, ui->m_dateTimeEditPdfRangeStartX2,
         ui->m_dateTimeEditPdfRangeEndX2, ui->m_spinBoxPdfRangeMaxY2, ui->m_spinBoxPdfRangeMinY2);
}

// Entering a date makes the channel's range manual. setChecked does not emit clicked, so the check
// box slot does not run and the model's "on" field has to be set here as well.
void CSettings::StoreRangeDate(int channel, bool start, const QDateTime& value)
{
    if (m_filling)
        return;
    (channel == 1 ? ui->m_checkBoxManualRange1 : ui->m_checkBoxManualRange2)->setChecked(true);
    const PdfRange range = ModelRangeOf(channel);
    if (!range.on)
        return;
    *range.on = 1;
    *(start ? range.from : range.to) = value;
}

void CSettings::StoreRangeValue(int channel, bool maximum, int value)
{
    if (m_filling)
        return;
    (channel == 1 ? ui->m_checkBoxManualRange1 : ui->m_checkBoxManualRange2)->setChecked(true);
    const PdfRange range = ModelRangeOf(channel);
    if (!range.on)
        return;
    *range.on = 1;
    // Channel 1 arrives in the unit shown: 77 entered in Fahrenheit is stored as 25.
    const double stored = channel == 1 ? TemperatureUnit::FromShown(value, m_settings->modeCelsius) : value;
    *(maximum ? range.max : range.min) = stored;
}

// Takes over what the graph shows as a manual range. The rectangle carries record numbers in x and
// values in y; as y grows downward in a QRect, its bottom is the maximum and its top the minimum.
void CSettings::GetRangeFromGraph(int channel)
{
    if (m_filling)
        return;
    const PdfRange range = ModelRangeOf(channel);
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
        // Seconds between two shown records. With a spacing of 600, a left edge at record 6 starts
        // the range 3600 seconds after the recording start. The 64-bit type keeps the product from
        // overflowing on long recordings.
        const qint64 spacing = RecordTimes::Spacing(m_record);
        *range.from = start.addSecs(spacing * visible.left());
        *range.to = start.addSecs(spacing * visible.right());
    }
    RefreshDialog();
}

// --- the range slots -------------------------------------------------------------------------

void CSettings::on_m_checkBoxManualRange1_clicked()
{
    // Clearing the box leaves the stored dates and values in place, but
    // WriteAutomaticRangesToModel may then replace them.
    const PdfRange range = ModelRangeOf(1);
    if (!m_filling && range.on)
        *range.on = ui->m_checkBoxManualRange1->isChecked() ? 1 : 0;
}

void CSettings::on_m_checkBoxManualRange2_clicked()
{
    const PdfRange range = ModelRangeOf(2);
    if (!m_filling && range.on)
        *range.on = ui->m_checkBoxManualRange2->isChecked() ? 1 : 0;
}

// These signals also fire when the program changes a control, unlike clicked, so the store methods
// depend on their m_filling test.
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
