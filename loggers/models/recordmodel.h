#pragma once

#include "app/loggerentry.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/cp2.h"
#include "loggers/models/ctuvo.h"

#include <QString>

#include <type_traits>

// Header work that is the same for every model with a header block
// (p1Lcd, p1LcdRi, p1Ri, Tuvo): f is called with the record's model object.
namespace RecordModel {

// Gives the record its model object (not owned: the application object owns the models).
inline void Attach(LoggerEntry& record, Cp1Lcd* model) { record.m_p1Lcd = model; }
inline void Attach(LoggerEntry& record, Cp1LcdRi* model) { record.m_p1LcdRi = model; }
inline void Attach(LoggerEntry& record, Cp1Ri* model) { record.m_p1Ri = model; }
inline void Attach(LoggerEntry& record, CTuvo* model) { record.m_Tuvo = model; }

// The record's model object of whatever model, p2 included; null when it has none.
inline QObject* ObjectOf(const LoggerEntry& record)
{
    if (record.m_p1Lcd)
        return record.m_p1Lcd;
    if (record.m_p1LcdRi)
        return record.m_p1LcdRi;
    if (record.m_p1Ri)
        return record.m_p1Ri;
    if (record.m_Tuvo)
        return record.m_Tuvo;
    return record.m_P2;
}

// The model object of a record of a model with a header block, by its model code; null for a
// p2 record or one without its model object.
inline CLoggerModel* ModelOf(const LoggerEntry& record)
{
    switch (record.m_modelCode) {
    case Cp1Lcd::kModelCode: return record.m_p1Lcd;
    case Cp1LcdRi::kModelCode: return record.m_p1LcdRi;
    case Cp1Ri::kModelCode: return record.m_p1Ri;
    case CTuvo::kModelCode: return record.m_Tuvo;
    default: return nullptr;
    }
}

// Calls f with the record's model object; false (f not called) for a p2 record or a record
// without its model object.
template <class F>
bool With(LoggerEntry& record, F&& f)
{
    switch (record.m_modelCode) {
    case Cp1Lcd::kModelCode: if (record.m_p1Lcd) { f(*record.m_p1Lcd); return true; } break;
    case Cp1LcdRi::kModelCode: if (record.m_p1LcdRi) { f(*record.m_p1LcdRi); return true; } break;
    case Cp1Ri::kModelCode: if (record.m_p1Ri) { f(*record.m_p1Ri); return true; } break;
    case CTuvo::kModelCode: if (record.m_Tuvo) { f(*record.m_Tuvo); return true; } break;
    default: break;
    }
    return false;
}

// Takes a data file's bytes (a copy the program saved, or a logger's file copied to disk) into
// model and fills record from it as a record opened from the file at path: not connected, and
// switched from now on by the model code its header holds. False, with the record as it was,
// when the model refuses the bytes (a file of another model, damaged or cut short). Every way
// a file is opened into a record comes here; decoding follows (DecodeFilled).
template <class Model>
bool TakeFile(Model& model, LoggerEntry& record, const QString& path, const QByteArray& bytes, bool whole)
{
    if (!model.LoadPmdFile(bytes, whole) || model.Pemto.raw[1] != Model::kModelCode)
        return false;
    model.FillLoggerEntry(record);
    record.m_filePath = path;
    record.m_modelCode = model.Pemto.raw[1];
    // A file, not a logger: never reloaded from or written to a drive.
    record.m_connected = false;
    return true;
}

// Decodes the samples of a record its model has just filled: whole ignores the reassessment
// window (the Tuvo decoder always reads the samples the model holds); a p1LcdRi record gets its
// alarm details as well.
template <class Model>
void DecodeFilled(Model& model, LoggerEntry& record, bool whole)
{
    if constexpr (std::is_same_v<Model, CTuvo>)
        model.DecodeSamples(record);
    else
        model.DecodeSamples(record, whole);
    if constexpr (std::is_same_v<Model, Cp1LcdRi>)
        model.FillAlarmInfo(record);
}

// The trip that a copy of the record holds alone: the trip a trip-mode p1LcdRi record shows,
// or -1 when a copy holds the whole recording.
inline int SavedTrip(const LoggerEntry& record)
{
    const Cp1LcdRi* model = record.m_modelCode == Cp1LcdRi::kModelCode ? record.m_p1LcdRi : nullptr;
    if (!model || !model->Pemto.Status2Bit(P1LcdRiConfigBlock::kStatus2TripMode))
        return -1;
    const int trip = record.m_selectedChild;
    return trip >= 0 && trip < model->m_trips.size() ? trip : -1;
}

// Saves the record's copy at path through its model. A p1LcdRi record that shows one trip of
// its recording saves that trip alone.
inline bool SaveCopy(LoggerEntry& record, const QString& path, QString* reason = nullptr)
{
    bool saved = false;
    With(record, [&](auto& model) {
        if constexpr (std::is_same_v<std::decay_t<decltype(model)>, Cp1LcdRi>)
            saved = model.SaveLoggerFile(path, SavedTrip(record));
        else
            saved = model.SaveLoggerFile(path);
        if (!saved && reason)
            *reason = model.m_saveError;
    });
    return saved;
}

// The name every message about a logger ends with: the configuration serial, else the serial.
inline QString MessageName(const LoggerEntry& record)
{
    return record.m_messageName.isEmpty() ? record.m_serial : record.m_messageName;
}

} // namespace RecordModel
