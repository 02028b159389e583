// The lookup tables of a calibration chamber (JSON), read for the table sizes the chamber
// page uses (the last byte picks one). Every table taken has exactly the size asked for and
// holds numbers only.
#include "calibration/cchambertables.h"
#include "fuzz/fuzztarget.h"

#include <QtNumeric>

namespace {

void Run(const QByteArray& input)
{
    static const QSize sizes[] = { QSize(2, 2), QSize(3, 5), QSize(7, 3), QSize(1, 1) };
    const QSize size = sizes[Fuzz::Choice(input) % 4];
    CChamberTables::IsJson(input);
    const CChamberTables::Result result = CChamberTables::Parse(input, size);
    if (!result.isJson && (!result.tables.isEmpty() || !result.messages.isEmpty()))
        Fuzz::Fail("tables read from what is no JSON document");
    for (const ChamberLevelTables& level : result.tables) {
        if (level.isEmpty())
            Fuzz::Fail("a level without tables");
        for (const ChamberTable& table : level) {
            if (table.size() != size.height())
                Fuzz::Fail("a table with another number of rows");
            for (const QList<double>& row : table) {
                if (row.size() != size.width())
                    Fuzz::Fail("a table row with another number of values");
                for (double v : row) {
                    if (!qIsFinite(v))
                        Fuzz::Fail("a table value that is not a number");
                }
            }
        }
    }
}

} // namespace

PEMTO_FUZZ_TARGET(chamber, nullptr, &Run)
