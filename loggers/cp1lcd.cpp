#include "loggers/cp1lcd.h"

#include "app/loggerentry.h"
#include "loggers/loggerentryfill.h"

namespace {
const CLoggerModel::LabelRule kLabels[] = {
    { "p1Lcd", "*.pmd", ".PMD" },
    { "wd1Lcd", "*.rmd", ".RMD" },
    { "Wd1Lcd", "*.rmd", ".RMD" },
    { "Wd1LcdKi", "*.rmd", ".RMD" },
    { "Vintor", "*.pmd", ".PMD" },
};
} // namespace

Cp1Lcd::Cp1Lcd(CMainApp* app)
    : CLoggerModel(app, kModelCode)
{
}

Cp1Lcd::~Cp1Lcd() = default;

bool Cp1Lcd::FindLogger()
{
    return FindLoggerByLabel(kLabels);
}

bool Cp1Lcd::ReadLoggerFile(const QString& path)
{
    if (!LoadDataFile(path, true, Pemto.raw, kHeaderSize))
        return false;
    // A window chosen for an earlier copy never applies to what the logger holds now.
    Pemto.ClearReassessment();
    m_downloadTime = QDateTime::currentDateTime();
    return true;
}

void Cp1Lcd::FillLoggerEntry(LoggerEntry& entry)
{
    LoggerEntryFill::FillCommon(Pemto, kModelCode, m_dataFilePath, entry);
    LoggerEntryFill::FillP1(Pemto, entry);
    entry.m_channelCount = 1;
    entry.m_channelPresent[1] = false;
}

void Cp1Lcd::SetGraphTempRange()
{
    // Filled with the PDF graph helpers; until then the axis members keep their values.
}
