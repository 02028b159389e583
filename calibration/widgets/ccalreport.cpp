/*
 * Fills both flag lists with 32 true entries, making indexes 0 to 31 valid from construction.
 */
#include "calibration/widgets/ccalreport.h"

CCalReport::CCalReport(QObject* parent)
    : QObject(parent)
{
    for (QList<bool>& flags : m_flagLists)
        flags = QList<bool>(32, true);
}

CCalReport::~CCalReport() = default;
