#pragma once

#include <QtGlobal>

// The 760-byte configuration record of a second-series data file, kept at the start of every
// open-logger record. The named field layout comes with the second-series model.
struct LoggerInternalStruct
{
    quint8 raw[760];
};
static_assert(sizeof(LoggerInternalStruct) == 760, "LoggerInternalStruct must be 760 bytes");
