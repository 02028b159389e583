// The data file of a Tuvo logger as read from its drive: read, filled, decoded, saved as a
// copy (read back for a share of the inputs), graphed and reassessed.
#include "fuzz/fuzzrecord.h"

PEMTO_FUZZ_TARGET(tuvo, nullptr, &Fuzz::RunDataFile<CTuvo>, &Fuzz::ParseDataFile<CTuvo>,
                  { ParseReach::Reader::TuvoSamples }, CLoggerModel::MaxDataFileSize)
