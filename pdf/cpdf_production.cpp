#include "cpdf.h"

bool CPdf::CreateHeatTreatProtocol(const LoggerEntry&, const QString&, const QString&)
{
    return false;
}

bool CPdf::CreateQualityReport(const LoggerEntry&, const QString&, const QString&)
{
    return false;
}

bool CPdf::CreateStatementOfAccuracy(const QString&, const QString&, const QString&, const QString&, quint16)
{
    return false;
}

bool CPdf::CreateStatementOfAccuracyForSeries(const QString&, const QString&, const QString&, const QString&)
{
    return false;
}
