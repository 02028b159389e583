// The data file of a p1Lcd logger as read from its drive: read, filled, decoded, saved as a
// copy (read back for a share of the inputs), graphed and reassessed.
#include "fuzz/fuzzrecord.h"

PEMTO_FUZZ_TARGET(p1lcd, nullptr, &Fuzz::RunDataFile<Cp1Lcd>, &Fuzz::ParseDataFile<Cp1Lcd>,
                  { ParseReach::Reader::P1LcdSamples }, CLoggerModel::MaxDataFileSize)
