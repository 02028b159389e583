// The data file of a p1Ri logger as read from its drive: read, filled, decoded, saved as a
// copy (read back for a share of the inputs), graphed and reassessed.
#include "fuzz/fuzzrecord.h"

PEMTO_FUZZ_TARGET(p1ri, nullptr, &Fuzz::RunDataFile<Cp1Ri>, &Fuzz::ParseDataFile<Cp1Ri>,
                  { ParseReach::Reader::P1RiSamples }, CLoggerModel::MaxDataFileSize)
