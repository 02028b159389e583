// The lookup tables of a calibration chamber (JSON), read for the table sizes the chamber
// page uses. Input: a byte that picks the size, then the document. Every table taken has
// exactly the size asked for and holds numbers only.
#include "calibration/cchambertables.h"
#include "fuzz/fuzztarget.h"

#include <QtNumeric>

namespace {

const QSize kSizes[] = { QSize(2, 2), QSize(3, 5), QSize(7, 3), QSize(1, 1) };

// The document as it is, without the byte before it: its end is the end of the input.
QByteArray Document(const QByteArray& input)
{
    return input.isEmpty() ? QByteArray() : QByteArray::fromRawData(input.constData() + 1, input.size() - 1);
}

QSize Size(const QByteArray& input)
{
    return kSizes[(input.isEmpty() ? 0 : quint8(input.front())) % 4];
}

void Run(const QByteArray& input)
{
    const QSize size = Size(input);
    const CChamberTables::Result result = CChamberTables::Parse(Document(input), size);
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

void Parse(const QByteArray& input)
{
    CChamberTables::Parse(Document(input), Size(input));
}

} // namespace

PEMTO_FUZZ_TARGET(chamber, nullptr, &Run, &Parse, { ParseReach::Reader::ChamberTables },
                  Fuzz::InputFor(CChamberTables::MaxBytes))
