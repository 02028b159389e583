#pragma once

#include <QtGlobal>

struct LoggerEntry;

namespace ValueFormat {

// ChannelValueAtTime at a time given as seconds after the record's first sample: callers that
// step over many times convert each record's first time once instead of one time per value.
double ChannelValueAtOffset(const LoggerEntry& record, int channel, qint64 seconds);

} // namespace ValueFormat
