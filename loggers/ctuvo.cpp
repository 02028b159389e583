#include "loggers/ctuvo.h"

#include "app/loggerentry.h"
#include "loggers/cbcddatetime.h"
#include "loggers/loggerentryfill.h"

#include <QDateTime>

namespace {
const CLoggerModel::LabelRule kLabels[] = {
    { "Tuvo", "*.pmd", ".PMD" },
    { "Rilo", "*.pmd", ".PMD" },
};

using Block = TuvoConfigBlock;
} // namespace

CTuvo::CTuvo(CMainApp* app)
    : CLoggerModel(app, kModelCode)
{
}

CTuvo::~CTuvo() = default;

bool CTuvo::FindLogger()
{
    return FindLoggerByLabel(kLabels);
}

bool CTuvo::ReadLoggerFile(const QString& path)
{
    if (!LoadDataFile(path, false, Pemto.raw, kHeaderSize))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    // A logger still recording has no stop yet: its recording so far ends now.
    if (Pemto.StatusBit(Block::kStatusRecording))
        Pemto.SetRecStopTime(CBcdDateTime::DateTime2Bcd(now));
    Pemto.ClearReassessment();
    m_downloadTime = now;
    return true;
}

void CTuvo::FillLoggerEntry(LoggerEntry& entry)
{
    using namespace LoggerEntryFill;
    FillCommon(Pemto, kModelCode, m_dataFilePath, entry);
    entry.m_channelCount = 1;
    entry.m_channelPresent[1] = true;
    const Block& header = Pemto;
    FillAlarms(header.Channel2(), entry.m_alarm[SecondTemperature]);
}

void CTuvo::SetGraphTempRange()
{
    // Filled with the PDF graph helpers; until then the axis members keep their values.
}
