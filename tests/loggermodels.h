#pragma once

#include "app/loggerentry.h"
#include "loggers/cp1lcd.h"
#include "loggers/cp1lcdri.h"
#include "loggers/cp1ri.h"
#include "loggers/ctuvo.h"
#include "tests/fixtures/datafilebuilder.h"

#include <functional>
#include <memory>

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
    }
    static void SetPointer(LoggerEntry& e, Cp1Lcd* model) { e.m_p1Lcd = model; }
    static void SetPointer(LoggerEntry& e, Cp1LcdRi* model) { e.m_p1LcdRi = model; }
    static void SetPointer(LoggerEntry& e, Cp1Ri* model) { e.m_p1Ri = model; }
    static void SetPointer(LoggerEntry& e, CTuvo* model) { e.m_Tuvo = model; }
};
