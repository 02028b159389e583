/*
 * Builds what the tree and the status view show of a record, reading everything from the given
 * LoggerEntry and keeping no state between calls. TreeItem picks the typed model by the entry's
 * model code, takes status and alarm bytes from its header block and hands them to the two row
 * helpers. The predicates choose between layouts, such as trips in place of channels. The
 * remaining functions read alarm words from the entry itself or ask its model for the current
 * readings. Where the model pointer is null, the result is an empty row or text.
 */
#include "loggers/operations/loggerview.h"

#include "loggers/headers/loggerentry.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/models/loggerentryfill.h"
#include "loggers/models/recordmodel.h"

namespace {
// The LED value is an int so that -1 can mean a channel without a strip. A strip appears only with
// a value of 0 or more and samples in memory; otherwise ledColumn keeps its default of -1.
LoggerView::Row ChannelRow(const char* name, bool hasRecords, int led, bool checked = true)
{
    LoggerView::Row row;
    row.text1 = QString::fromLatin1(name);
    row.checkable = true;
    row.checked = checked;
    if (hasRecords && led >= 0) {
        row.ledColumn = 2;
        row.ledState = quint8(led);
    }
    return row;
}

// The record's own row: model name and serial of the header, and while the memory holds
// samples the LED strip of the given alarm-state byte.
template <typename Block>
LoggerView::Row RecordRow(const Block& header, quint8 led)
{
    LoggerView::Row row;
    row.text0 = header.DeviceName();
    row.text1 = header.Serial();
    if (header.NbRecords() != 0) {
        row.ledColumn = 2;
        row.ledState = led;
    }
    return row;
}
} // namespace

bool LoggerView::IsP2(const LoggerEntry& entry)
{
    // This asks the entry's internal structure, not m_modelCode, so the answer does not depend on
    // which typed model is attached.
    return entry.m_loggerInternalStruct.DeviceCode() == LoggerInternalStruct::kModelCode;
}

bool LoggerView::IsTripView(const LoggerEntry& entry, bool wynMode)
{
    // The model code is checked before the cast to Cp1LcdRi, and the header bit is read only once
    // the pointer is known to be non-null.
    if (!wynMode || entry.m_modelCode != Cp1LcdRi::kModelCode)
        return false;
    const Cp1LcdRi* model = entry.ModelAs<Cp1LcdRi>();
    return model && model->Pemto.Status2Bit(P1LcdRiConfigBlock::kStatus2TripMode);
}

bool LoggerView::IsHighTemperature(const LoggerEntry& entry)
{
    return entry.m_modelCode == Cp1Ri::kModelCode && P1RiConfigBlock::IsHighTemperatureName(entry.m_deviceName);
}

LoggerView::Item LoggerView::TreeItem(const LoggerEntry& entry, bool wynMode)
{
    Item item;
    switch (entry.m_modelCode) {
    case Cp1Lcd::kModelCode:
        // With no model attached the item goes back with its defaults: empty texts, no strip and
        // no children. The other cases do the same.
        if (const Cp1Lcd* model = entry.ModelAs<Cp1Lcd>()) {
            const auto& h = model->Pemto;
            const quint8 t = h.Channel().AlarmStatus();
            item.row = RecordRow(h, t);
            item.children << ChannelRow("intTemp.", h.NbRecords() != 0, t);
        }
        return item;
    case Cp1LcdRi::kModelCode:
        if (const Cp1LcdRi* model = entry.ModelAs<Cp1LcdRi>()) {
            const auto& h = model->Pemto;
            const quint8 t = h.Channel().AlarmStatus();
            const quint8 second = h.IntHum().AlarmStatus();
            // Trip view returns early, so no channel rows are mixed with the trips, and the
            // record's own row carries no LED strip.
            if (IsTripView(entry, wynMode)) {
                item.row.text0 = h.DeviceName();
                item.row.text1 = h.Serial();
                for (int i = 0; i < model->m_trips.size(); ++i) {
                    const TripRecord& trip = model->m_trips.at(i);
                    Row row;
                    // The trip's own number: a reassessment window may leave earlier trips out.
                    row.text0 = QString::number(trip.number);
                    // A trip without samples still gets its numbered row, just without a strip.
                    if (trip.count != 0) {
                        row.ledColumn = 1;
                        // The levels sit in the high byte of alarmState: 0x0300 becomes 0x03,
                        // which lights HH and H.
                        row.ledState = quint8(trip.alarmState >> 8);
                    }
                    item.children << row;
                }
                return item;
            }
            const bool hasRecords = h.NbRecords() != 0;
            // The record's strip joins both channels: 0x02 (H) from the first and 0x04 (L) from
            // the second give 0x06, so both LEDs light.
            item.row = RecordRow(h, quint8(t | second));
            item.children << ChannelRow("intTemp.", hasRecords, t);
            // Humidity and light are tested separately, so a header with both bits set gets both
            // rows.
            if (h.StatusBit(P1LcdRiConfigBlock::kStatusIntHum))
                item.children << ChannelRow("intHum.", hasRecords, second);
            // The light values share the second channel record.
            if (h.StatusBit(P1LcdRiConfigBlock::kStatusIntLight))
                item.children << ChannelRow("intLight", hasRecords, second);
        }
        return item;
    case Cp1Ri::kModelCode:
        if (const Cp1Ri* model = entry.ModelAs<Cp1Ri>()) {
            const auto& h = model->Pemto;
            const quint8 t = h.Channel().AlarmStatus();
            const quint8 second = h.IntHum().AlarmStatus();
            const bool hasRecords = h.NbRecords() != 0;
            item.row = RecordRow(h, quint8(t | second));
            // Humidity is tested first; the two-temperature layout is considered only when that
            // bit is off.
            if (h.StatusBit(P1RiConfigBlock::kStatusIntHum)) {
                item.children << ChannelRow("intTemp.", hasRecords, t);
                item.children << ChannelRow("intHum.", hasRecords, second);
            } else if (IsHighTemperature(entry) && h.SecondSensorOn()) {
                // The two sensors are shown one at a time: each row shows whether its own
                // channel is drawn.
                item.children << ChannelRow("intTemp.", hasRecords, t, entry.m_channelPresent[0]);
                item.children << ChannelRow("ambient T.", hasRecords, second, entry.m_channelPresent[1]);
            } else {
                item.children << ChannelRow("intTemp.", hasRecords, t);
            }
        }
        return item;
    case CTuvo::kModelCode:
        if (const CTuvo* model = entry.ModelAs<CTuvo>()) {
            const auto& h = model->Pemto;
            const quint8 t = h.Channel().AlarmStatus();
            item.row = RecordRow(h, t);
            item.children << ChannelRow("intTemp.", h.NbRecords() != 0, t);
            // The -1 keeps the strip off this row even while the memory holds samples.
            item.children << ChannelRow("extTemp.", false, -1);
        }
        return item;
    default:
        break;
    }
    // Each case above returns, so only entries whose code matched none of them get here.
    if (IsP2(entry))
        item.row.text0 = QStringLiteral("p2");
    return item;
}

quint16 LoggerView::FirstAlarmWord(const LoggerEntry& entry)
{
    return entry.m_alarm[LoggerEntryFill::FirstChannel].levelFlags;
}

quint16 LoggerView::SecondAlarmWord(const LoggerEntry& entry)
{
    // The box logger keeps its second temperature sensor in a slot of its own.
    const int slot = entry.m_modelCode == CTuvo::kModelCode ? LoggerEntryFill::SecondTemperature
                                                            : LoggerEntryFill::SecondChannel;
    return entry.m_alarm[slot].levelFlags;
}

QString LoggerView::CurrentTemperatureText(const LoggerEntry& entry)
{
    // The common base class is enough here, so a new model needs no further case in this function.
    const CLoggerModel* model = RecordModel::ModelOf(entry);
    return model ? model->CurrentTemperatureText() : QString();
}

QString LoggerView::CurrentHumidityText(const LoggerEntry& entry)
{
    const CLoggerModel* model = RecordModel::ModelOf(entry);
    return model ? model->CurrentHumidityText() : QString();
}
