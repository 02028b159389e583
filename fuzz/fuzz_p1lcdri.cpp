// The data file of a p1LcdRi logger as read from its drive: read, filled, decoded, saved as a
// copy (read back for a share of the inputs), graphed and reassessed.
#include "fuzz/fuzzrecord.h"

PEMTO_FUZZ_TARGET(p1lcdri, nullptr, &Fuzz::RunDataFile<Cp1LcdRi>, &Fuzz::ParseDataFile<Cp1LcdRi>,
                  { ParseReach::Reader::P1LcdRiSamples }, CLoggerModel::MaxDataFileSize)
