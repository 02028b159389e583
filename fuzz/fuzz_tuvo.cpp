// The data file of a Tuvo logger as read from its drive: read, filled, decoded, graphed,
// reassessed, saved as a copy and read back.
#include "fuzz/fuzzrecord.h"

PEMTO_FUZZ_TARGET(tuvo, nullptr, &Fuzz::RunDataFile<CTuvo>, &Fuzz::ParseDataFile<CTuvo>,
                  { ParseReach::Reader::TuvoSamples })
