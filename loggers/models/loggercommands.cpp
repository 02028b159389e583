// Command file and logger clock of the four logger families. The work is done by CCommandFile
// and CLoggerClock; each model only names its family, its members and its model code.

#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/files/ccommandfile.h"
#include "loggers/files/cloggerclock.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"

#include <QDebug>

namespace {
using Family = CCommandFile::Family;

// A plain function wins over an equally good template, so Cp1Lcd answers land here and the
// m_currentH pair is left out. It must stay above ReadAnswer: declared later, it would not be
// found there and the template would be taken instead.
void Store(Cp1Lcd& m, const CCommandFile::Answer& a)
{
    CCommandFile::Store(a, &m.m_currentT, &m.m_currentTText, &m.m_loggerDateTime);
}

// For the other models; a Model without m_currentH and m_currentHText does not compile here.
template <typename Model>
void Store(Model& m, const CCommandFile::Answer& a)
{
    CCommandFile::Store(a, &m.m_currentT, &m.m_currentTText, &m.m_loggerDateTime, &m.m_currentH,
                        &m.m_currentHText);
}

// Reads the answer beside path into the model; the members keep their values when the file
// cannot be read or holds no answer.
template <typename Model>
bool ReadAnswer(Model& m, Family family, const QString& path, CCommandFile::Answer* answer)
{
    if (!CCommandFile::ReadAnswer(CCommandFile::P1Path(path), family, m.Settings().modeCelsius,
                                  answer))
        return false;
    // Reached only after a successful read, which is what leaves the members untouched on failure.
    // True does not promise a clock in the answer; CheckClock tests hasClock for that.
    Store(m, *answer);
    return true;
}

template <typename Model>
CLoggerModel::CommandAnswer ReadCurrent(Model& m)
{
    return m.ReadCmdFile(m.m_dataFilePath) ? CLoggerModel::CommandAnswer::Read : CLoggerModel::CommandAnswer::Unread;
}

// The time is taken at the call, in the stored zone, and sent under the model's own code. The
// result is that of the sending; comparing the clock is left to CheckClock.
template <typename Model>
bool SyncClock(Model& m, const LoggerEntry& entry)
{
    return CCommandFile::SendP1(entry, Model::kModelCode,
                                CLoggerClock::CommandLine(CLoggerClock::WallClock(m.Settings().timeZone)));
}

// Only a clock read in this very call counts: an older reading, or an answer that is not
// there, says nothing about the clock now.
template <typename Model>
bool CheckClock(Model& m, Family family, CLoggerClock::Reading* result)
{
    CCommandFile::Answer answer;
    // The result is not tested because hasClock decides. A successful read also refreshes the
    // model's members as a side effect.
    ReadAnswer(m, family, m.m_dataFilePath, &answer);
    CLoggerClock::Reading reading;
    reading.answered = answer.hasClock;
    // The offset is computed only when a clock was answered, so valid implies answered, and
    // offsetSecs means something only while valid is true.
    reading.valid = answer.hasClock && CLoggerClock::OffsetSecs(answer.clock, m.Settings().timeZone, &reading.offsetSecs);
    // Filled on failure too, so a caller can tell a missing answer from a clock that is off.
    if (result)
        *result = reading;
    // The tolerance is inclusive and counts both ways: an offset of exactly plus or minus
    // kToleranceSecs passes, one second more fails.
    return reading.valid && qAbs(reading.offsetSecs) <= CLoggerClock::kToleranceSecs;
}
} // namespace

// The caller supplies the model code here, while the sending methods below pass their class's
// kModelCode.
bool Cp1Lcd::WriteCmd(const QString& path, const QString& command, quint16 modelCode)
{
    return CCommandFile::WriteP1(path, command, modelCode);
}

bool Cp1Lcd::SendCmd2000(const LoggerEntry& entry)
{
    return CCommandFile::SendP1(entry, kModelCode, CCommandFile::Line(0x20, { 0x00 }));
}

bool Cp1Lcd::SendCmd04(const LoggerEntry& entry)
{
    return CCommandFile::SendP1(entry, kModelCode, CCommandFile::Line(0x04));
}

bool Cp1Lcd::ReadCmdFile(const QString& path)
{
    CCommandFile::Answer answer;
    // The local answer is dropped; what the caller gets to see is what Store put into the members.
    return ReadAnswer(*this, Family::P1Lcd, path, &answer);
}

CLoggerModel::CommandAnswer Cp1Lcd::ReadCommandAnswer()
{
    return ReadCurrent(*this);
}

bool Cp1Lcd::SyncLoggerRTC(const LoggerEntry& entry)
{
    return SyncClock(*this, entry);
}

// Reads beside m_dataFilePath, whereas SyncLoggerRTC sends through the entry: the two concern the
// same logger only while both name the same data file.
bool Cp1Lcd::CheckLoggerRTC(CLoggerClock::Reading* result)
{
    return CheckClock(*this, Family::P1Lcd, result);
}

bool Cp1LcdRi::SendCmd2000(const LoggerEntry& entry)
{
    return CCommandFile::SendP1(entry, kModelCode, CCommandFile::Line(0x20, { 0x00 }));
}

bool Cp1LcdRi::SendCmd04(const LoggerEntry& entry)
{
    return CCommandFile::SendP1(entry, kModelCode, CCommandFile::Line(0x04));
}

bool Cp1LcdRi::ReadCmdFile(const QString& path)
{
    CCommandFile::Answer answer;
    return ReadAnswer(*this, Family::P1LcdRi, path, &answer);
}

CLoggerModel::CommandAnswer Cp1LcdRi::ReadCommandAnswer()
{
    return ReadCurrent(*this);
}

bool Cp1LcdRi::SyncLoggerRTC(const LoggerEntry& entry)
{
    return SyncClock(*this, entry);
}

bool Cp1LcdRi::CheckLoggerRTC(CLoggerClock::Reading* result)
{
    return CheckClock(*this, Family::P1LcdRi, result);
}

bool Cp1LcdRi::SetAdminMode(const LoggerEntry& entry, bool on)
{
    // The mode travels as one parameter byte, 1 for on and 0 for off.
    return CCommandFile::SendP1(entry, kModelCode, CCommandFile::Line(0x37, { quint8(on ? 1 : 0) }));
}

bool Cp1LcdRi::SendCmd39(const LoggerEntry& entry)
{
    return CCommandFile::SendP1(entry, kModelCode, CCommandFile::Line(0x39));
}

bool Cp1LcdRi::CalcRtdCal(const LoggerEntry& entry, int selector)
{
    // Only the two calibrations the firmware knows are ever asked for.
    if (selector != 0 && selector != 1)
        return false;
    // The check above keeps the narrowing to a byte exact; without it 256 would be sent as 0.
    return CCommandFile::SendP1(entry, kModelCode, CCommandFile::Line(0x52, { quint8(selector) }));
}

bool Cp1LcdRi::ClearRtdCal(const LoggerEntry& entry, int selector)
{
    // Refused before any command is built: -1 would otherwise go out as 255.
    if (selector != 0 && selector != 1)
        return false;
    return CCommandFile::SendP1(entry, kModelCode, CCommandFile::Line(0x53, { quint8(selector) }));
}

bool Cp1Ri::SendCmd2000(const LoggerEntry& entry)
{
    return CCommandFile::SendP1(entry, kModelCode, CCommandFile::Line(0x20, { 0x00 }));
}

bool Cp1Ri::SendCmd04(const LoggerEntry& entry)
{
    return CCommandFile::SendP1(entry, kModelCode, CCommandFile::Line(0x04));
}

bool Cp1Ri::ReadCmdFile(const QString& path)
{
    CCommandFile::Answer answer;
    // The family must match the class, since it tells the reader whose answer format to expect.
    return ReadAnswer(*this, Family::P1Ri, path, &answer);
}

CLoggerModel::CommandAnswer Cp1Ri::ReadCommandAnswer()
{
    return ReadCurrent(*this);
}

bool Cp1Ri::SyncLoggerRTC(const LoggerEntry& entry)
{
    return SyncClock(*this, entry);
}

bool Cp1Ri::CheckLoggerRTC(CLoggerClock::Reading* result)
{
    return CheckClock(*this, Family::P1Ri, result);
}

bool CTuvo::WriteCmd(const QString& commandPath, const QString& command)
{
    // Takes the command file's own path and no model code, so the check of the logger lies in
    // SendCmd.
    return CCommandFile::WriteTuvo(commandPath, command);
}

bool CTuvo::SendCmd(const LoggerEntry& entry, const QString& command)
{
    // The path is checked before a command path is derived from it, so a file of another model
    // gets no command written beside it.
    if (!IsExpectedDataFile(entry.m_filePath, kModelCode)) {
        qDebug() << "WriteCmd: not this logger's data file:" << entry.m_filePath;
        return false;
    }
    return WriteCmd(CCommandFile::TuvoPath(entry.m_filePath), command);
}

// Goes through SendCmd because SyncClock ends in SendP1, which serves the other families; the
// command line itself is built the same way.
bool CTuvo::SyncLoggerRTC(const LoggerEntry& entry)
{
    // One zone for every logger: the stored one, in which its zone code and start time are
    // written too.
    return SendCmd(entry, CLoggerClock::CommandLine(CLoggerClock::WallClock(Settings().timeZone)));
}
