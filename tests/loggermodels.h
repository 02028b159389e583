#pragma once

#include "app/loggerentry.h"
#include "loggers/cp1lcd.h"
#include "loggers/cp1lcdri.h"
#include "loggers/cp1ri.h"
#include "loggers/ctuvo.h"
#include "tests/fixtures/datafilebuilder.h"

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

// The model classes share no virtual interface; the tests that run the same steps on every
// model pick the class by model code, as the application does.
struct AnyModel
{
    std::unique_ptr<CLoggerModel> object;
    std::function<bool()> findLogger;
    std::function<bool(const QString&)> readLoggerFile;
    std::function<void(LoggerEntry&)> fillLoggerEntry;
    std::function<QByteArray()> header;
    // Gives a record this model object, as the application does for the record's model code.
    std::function<void(LoggerEntry&)> attach;
    // The data file's bytes into the object as a read leaves them (raw bytes and header block),
    // without the model's own read steps.
    std::function<void(const QByteArray&)> loadBytes;
    std::function<void(LoggerEntry&, bool)> decodeSamples; // Tuvo has no window: the flag is unused
    std::function<void(LoggerEntry&)> reassessment;
    // The program's own copy of the recording: written, and read back (with the reassessment
    // window applied unless whole).
    std::function<bool(const QString&)> saveLoggerFile;
    std::function<bool(const QString&, bool)> loadPmdFile;

    CLoggerModel* operator->() const { return object.get(); }

    static AnyModel Make(int modelCode)
    {
        AnyModel m;
        switch (modelCode) {
        case Cp1Lcd::kModelCode: Bind(m, new Cp1Lcd(nullptr)); break;
        case Cp1LcdRi::kModelCode: Bind(m, new Cp1LcdRi(nullptr)); break;
        case Cp1Ri::kModelCode: Bind(m, new Cp1Ri(nullptr)); break;
        case CTuvo::kModelCode: Bind(m, new CTuvo(nullptr)); break;
        default: break;
        }
        return m;
    }

private:
    template <typename T>
    static void Bind(AnyModel& m, T* model)
    {
        m.object.reset(model);
        m.findLogger = [model] { return model->FindLogger(); };
        m.readLoggerFile = [model](const QString& path) { return model->ReadLoggerFile(path); };
        m.fillLoggerEntry = [model](LoggerEntry& entry) { model->FillLoggerEntry(entry); };
        m.header = [model] { return model->Pemto.ToByteArray(); };
        m.attach = [model](LoggerEntry& entry) { SetPointer(entry, model); };
        m.loadBytes = [model](const QByteArray& file) {
            model->m_raw = file;
            model->Pemto.Clear();
            std::memcpy(model->Pemto.raw, file.constData(), size_t(qMin<qsizetype>(file.size(), sizeof(model->Pemto.raw))));
        };
        m.decodeSamples = [model](LoggerEntry& entry, bool whole) {
            if constexpr (std::is_same_v<T, CTuvo>) {
                Q_UNUSED(whole);
                model->DecodeSamples(entry);
            } else {
                model->DecodeSamples(entry, whole);
            }
        };
        m.reassessment = [model](LoggerEntry& entry) { model->Reassessment(entry); };
        m.saveLoggerFile = [model](const QString& path) { return model->SaveLoggerFile(path); };
        m.loadPmdFile = [model](const QString& path, bool whole) { return model->LoadPmdFile(path, whole); };
    }
    static void SetPointer(LoggerEntry& e, Cp1Lcd* model) { e.m_p1Lcd = model; }
    static void SetPointer(LoggerEntry& e, Cp1LcdRi* model) { e.m_p1LcdRi = model; }
    static void SetPointer(LoggerEntry& e, Cp1Ri* model) { e.m_p1Ri = model; }
    static void SetPointer(LoggerEntry& e, CTuvo* model) { e.m_Tuvo = model; }
};
