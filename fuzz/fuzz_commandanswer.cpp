// The command file as the firmware rewrote it: the answer of each p1 logger family, read in
// both display units. An accepted answer carries a reading that is a number.
#include "fuzz/fuzztarget.h"
#include "loggers/files/ccommandfile.h"

#include <QtNumeric>

namespace {

template <bool checked>
void Read(const QByteArray& input)
{
    using Family = CCommandFile::Family;
    for (Family family : { Family::P1Lcd, Family::P1LcdRi, Family::P1Ri }) {
        for (bool celsius : { true, false }) {
            const CCommandFile::Answer answer = CCommandFile::ParseAnswer(input, family, celsius);
            if (!answer.accepted)
                continue;
            if (checked && (!qIsFinite(answer.temperature) || (answer.hasHumidity && !qIsFinite(answer.humidity))))
                Fuzz::Fail("an accepted answer whose reading is not a number");
            double temperature = 0;
            double humidity = 0;
            QString temperatureText;
            QString humidityText;
            QDateTime clock;
            CCommandFile::Store(answer, &temperature, &temperatureText, &clock, &humidity, &humidityText);
        }
    }
}

} // namespace

PEMTO_FUZZ_TARGET(commandanswer, nullptr, &Read<true>, &Read<false>, { ParseReach::Reader::CommandAnswer },
                  CCommandFile::kMaxAnswerBytes)
