#pragma once

#include "loggers/headers/loggerentry.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/cp2.h"
#include "loggers/models/ctuvo.h"

#include <QString>

// Header work that is the same for every model with a header block
// (p1Lcd, p1LcdRi, p1Ri, Tuvo): f is called with the record's model object.
namespace RecordModel {

// Gives the record its model object (not owned: the application object owns the models).
inline void Attach(LoggerEntry& record, CLoggerModel* model) { record.SetModel(model); }

// The record's model object of whatever model, p2 included; null when it has none.
inline QObject* ObjectOf(const LoggerEntry& record) { return record.m_model; }

// The model object of a record of a model with a header block, by its model code; null for a
// p2 record or one without its model object.
inline CLoggerModel* ModelOf(const LoggerEntry& record)
{
    switch (record.m_modelCode) {
    case Cp1Lcd::kModelCode:
    case Cp1LcdRi::kModelCode:
    case Cp1Ri::kModelCode:
    case CTuvo::kModelCode:
        if (CLoggerModel* model = CLoggerModel::Of(record); model && model->ModelCode() == record.m_modelCode)
            return model;
        return nullptr;
    default: return nullptr;
    }
}

// Calls f with the record's model object as T; false (f not called) when it holds another.
template <class T, class F>
bool WithAs(const LoggerEntry& record, F& f)
{
    T* model = record.ModelAs<T>();
    if (model)
        f(*model);
    return model;
}

// Calls f with the record's model object; false (f not called) for a p2 record or a record
// without its model object.
template <class F>
bool With(LoggerEntry& record, F&& f)
{
    switch (record.m_modelCode) {
    case Cp1Lcd::kModelCode: return WithAs<Cp1Lcd>(record, f);
    case Cp1LcdRi::kModelCode: return WithAs<Cp1LcdRi>(record, f);
    case Cp1Ri::kModelCode: return WithAs<Cp1Ri>(record, f);
    case CTuvo::kModelCode: return WithAs<CTuvo>(record, f);
    default: return false;
    }
}

// Takes a data file's bytes (a copy the program saved, or a logger's file copied to disk) into
// model and fills record from it as a record opened from the file at path: not connected, and
// switched from now on by the model code its header holds. False, with the record as it was,
// when the model refuses the bytes (a file of another model, damaged or cut short). Every way
// a file is opened into a record comes here; decoding follows (DecodeFilled).
inline bool TakeFile(CLoggerModel& model, LoggerEntry& record, const QString& path, const QByteArray& bytes,
                     bool whole)
{
    if (!model.LoadPmdFile(bytes, whole))
        return false;
    const QByteArray header = model.HeaderBytes();
    if (header.size() < 2 || quint8(header.at(1)) != model.ModelCode())
        return false;
    model.FillLoggerEntry(record);
    record.m_filePath = path;
    record.m_modelCode = model.ModelCode();
    // A file, not a logger: never reloaded from or written to a drive.
    record.m_connected = false;
    return true;
}

// Decodes the samples of a record its model has just filled: whole ignores the reassessment
// window (the Tuvo decoder always reads the samples the model holds), and the record gets the
// alarm details its model fills after a decoding.
inline void DecodeFilled(CLoggerModel& model, LoggerEntry& record, bool whole)
{
    model.DecodeSamples(record, whole);
    model.FillAlarmInfo(record);
}

// The trip that a copy of the record holds alone (the trip a trip-mode record shows), or -1
// when a copy holds the whole recording.
inline int SavedTrip(const LoggerEntry& record)
{
    const CLoggerModel* model = ModelOf(record);
    return model ? model->SavedTrip(record) : -1;
}

// Saves the record's copy at path through its model: a record that shows one trip of its
// recording saves that trip alone.
inline bool SaveCopy(LoggerEntry& record, const QString& path, QString* reason = nullptr)
{
    CLoggerModel* model = ModelOf(record);
    if (!model)
        return false;
    const bool saved = model->SaveLoggerFile(path, model->SavedTrip(record));
    if (!saved && reason)
        *reason = model->m_saveError;
    return saved;
}

// The name every message about a logger ends with: the configuration serial, else the serial.
inline QString MessageName(const LoggerEntry& record)
{
    return record.m_messageName.isEmpty() ? record.m_serial : record.m_messageName;
}

} // namespace RecordModel
