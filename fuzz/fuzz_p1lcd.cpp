// The data file of a p1Lcd logger as read from its drive: read, filled, decoded, graphed,
// reassessed, saved as a copy and read back.
#include "fuzz/fuzzrecord.h"

PEMTO_FUZZ_TARGET(p1lcd, nullptr, &Fuzz::RunDataFile<Cp1Lcd>, &Fuzz::ParseDataFile<Cp1Lcd>,
                  { ParseReach::Reader::P1LcdSamples })
