/*
 * Sends commands to a logger by replacing its command file, and reads back the answer the firmware
 * leaves in the same file. The sending functions all end in Write, which first waits for the
 * previous command on that path to be taken, then publishes the new one and remembers it. The
 * remembered commands are the only state, one for each path and shared by all writes. In the other
 * direction ReadAnswer passes the bytes to ParseAnswer, and Store copies an accepted result into
 * the caller's variables.
 */
#include "loggers/files/ccommandfile.h"

#include "base/temperatureunit.h"
#include "base/cclock.h"
#include "base/cdelay.h"
#include "loggers/headers/loggerentry.h"
#include "base/parsereach.h"
#include "loggers/files/cloggerdrive.h"
#include "loggers/files/loggerdatafile.h"
#include "loggers/headers/tuvoconfigblock.h"
#include "platform/cdrivewriter.h"
#include "platform/cuncachedfile.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QStringList>
#include <QtNumeric>

namespace {
// The last command written to each command file, until the firmware has taken it.
struct PendingCommand
{
    // The exact bytes written: the command counts as waiting while the file still equals them.
    QByteArray content;
    QElapsedTimer since;
};

QHash<QString, PendingCommand>& Pending()
{
    // One table for the whole program, without a lock, so writes must not run on several threads
    // at once.
    static QHash<QString, PendingCommand> pending;
    return pending;
}

// Everything up to and including the last "/" of an absolute path; empty otherwise.
QString Folder(const QString& dataFilePath)
{
    const int slash = dataFilePath.lastIndexOf(QLatin1Char('/'));
    // Only "/" is searched for, so a path spelled with backslashes alone gives an empty folder and
    // no command is written.
    if (slash < 0 || !QDir::isAbsolutePath(dataFilePath))
        return QString();
    return dataFilePath.left(slash + 1);
}

void WaitUntilTaken(const QString& path)
{
    const auto it = Pending().constFind(path);
    if (it == Pending().constEnd())
        return;
    // Copied and removed before the wait: the event loop runs meanwhile, and another Write could
    // change the table and leave the iterator dangling.
    const PendingCommand previous = *it;
    Pending().remove(path);
    // Time already gone by counts: a command written 300 ms ago is waited for at most 700 ms more.
    const qint64 left = CCommandFile::kTakeTimeoutMsecs - previous.since.elapsed();
    if (left <= 0)
        return;
    const bool taken = CDelay::WaitUntil(
        [&] {
            // One byte more than the command is enough to tell a longer content from it.
            QByteArray now;
            // A file that cannot be read holds no command any more.
            return !CUncachedFile::Read(path, &now, nullptr, previous.content.size() + 1)
                || now != previous.content;
        },
        int(left));
    // A timeout is only logged; Write then goes on and replaces the old command.
    if (!taken)
        qDebug() << "WriteCmd: the previous command was not taken in time:" << path;
}

struct FamilyRules
{
    // One of these in the text is enough to make it an answer.
    QStringList marks;
    // Applied in this order, each to the whole text. The degree sign with its letter must come
    // before the bare "C", or the sign would stay behind in the reading and spoil the number.
    QList<QPair<QString, QString>> replacements;
    bool humidity;
};

const FamilyRules& Rules(CCommandFile::Family family)
{
    // The degree sign comes as the four characters backslash, 2, 6, 0.
    static const QString deg = QStringLiteral("\\260");
    // "+21.50\260C", a tab and the clock first become the reading, two tabs and the clock; the
    // last replacement joins the two tabs, so the clock is field 1.
    static const FamilyRules p1Lcd {
        { deg, QStringLiteral("C  "), QStringLiteral("C\t") },
        { { deg + QLatin1Char('C'), QStringLiteral("\t") },
          { deg + QLatin1Char('F'), QStringLiteral("\t") },
          { QStringLiteral("C"), QStringLiteral("\t") },
          { QStringLiteral("\t\t"), QStringLiteral("\t") } },
        false
    };
    // "+-3.50" would not parse as a number, so the plus is dropped. "21.50\260C45.20%", a tab and
    // the clock become three fields: 21.50, 45.20 and the clock.
    static const FamilyRules p1LcdRi {
        { deg, QStringLiteral("C") },
        { { deg + QLatin1Char('C'), QStringLiteral("\t") },
          { deg + QLatin1Char('F'), QStringLiteral("\t") },
          { QStringLiteral("+-"), QStringLiteral("-") },
          { QStringLiteral("C"), QStringLiteral("\t") },
          { QStringLiteral("%"), QString() } },
        true
    };
    static const FamilyRules p1Ri {
        { deg, QStringLiteral("C") },
        { { deg + QLatin1Char('C'), QStringLiteral("\t") },
          { deg + QLatin1Char('F'), QStringLiteral("\t") },
          { QStringLiteral("C"), QStringLiteral("\t") },
          { QStringLiteral("%"), QString() } },
        true
    };
    switch (family) {
    case CCommandFile::Family::P1Lcd: return p1Lcd;
    case CCommandFile::Family::P1LcdRi: return p1LcdRi;
    case CCommandFile::Family::P1Ri: break;
    }
    return p1Ri;
}

QString TemperatureText(double celsiusValue, bool celsius)
{
    const double shown = TemperatureUnit::Shown(celsiusValue, celsius);
    // The plus is put before every value, so -3.5 first reads "+-3.50" and the next line makes it
    // "-3.50".
    QString text = QString::asprintf("+%3.2f", shown);
    text.replace(QStringLiteral("+-"), QStringLiteral("-"));
    return text + (celsius ? QStringLiteral("°C") : QStringLiteral("°F"));
}

// "dd/MM/yy hh:mm:ss" with the century put in after the last "/"; the date and the time are
// read apart, so a time that does not exist in the local zone still keeps its fields.
QDateTime ClockField(QString field)
{
    field = field.trimmed();
    // "05/03/24" becomes "05/03/2024". Without a "/" the "20" lands in front of the field, and the
    // date then fails to parse.
    field.insert(field.lastIndexOf(QLatin1Char('/')) + 1, QStringLiteral("20"));
    const QStringList parts = field.split(QLatin1Char(' '));
    // Exactly one space may part date and time; two would give three parts and an invalid clock.
    if (parts.size() != 2)
        return QDateTime();
    const QDate date = QDate::fromString(parts[0], QStringLiteral("dd/MM/yyyy"));
    const QTime time = QTime::fromString(parts[1], QStringLiteral("hh:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, CClock::LocalZone());
}
} // namespace

QString CCommandFile::Line(quint8 code, std::initializer_list<quint8> args)
{
    QString line = QString::asprintf(".%02X", code);
    for (const quint8 arg : args)
        line += QString::asprintf("%02X", arg);
    return line + QStringLiteral("\r\n");
}

QString CCommandFile::P1Path(const QString& dataFilePath)
{
    const QString folder = Folder(dataFilePath);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("CMD.TXT");
}

QString CCommandFile::TuvoPath(const QString& dataFilePath)
{
    const QString folder = Folder(dataFilePath);
    // The folder already ends with "/", so none is added before "SYSTEM".
    return folder.isEmpty() ? QString() : folder + QStringLiteral("SYSTEM/CMD.TXT");
}

bool CCommandFile::WriteP1(const QString& dataFilePath, const QString& line, quint16 modelCode)
{
    return Write(modelCode, P1Path(dataFilePath), line.toLatin1());
}

bool CCommandFile::WriteTuvo(const QString& commandPath, const QString& line)
{
    // The prefix and the line follow each other directly, as in "CMD.TXT.2000" and the line end.
    return Write(TuvoConfigBlock::kModelCode, commandPath, kTuvoPrefix + line.toLatin1());
}

QString CCommandFile::Beside(const QString& path, const QString& name)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // Unlike the path functions above, this takes a relative path too, as long as it holds a "/".
    if (slash < 0)
        return QString();
    return path.left(slash + 1) + name;
}

bool CCommandFile::Write(quint16 modelCode, const QString& commandPath, const QByteArray& content)
{
    // Tested here again because WriteTuvo hands on its caller's path as it is.
    if (commandPath.isEmpty() || !QDir::isAbsolutePath(commandPath)) {
        qDebug() << "WriteCmd: no command file beside an absolute data path:" << commandPath;
        return false;
    }
    // Must come before Publish, which replaces the whole file and with it a command not yet taken.
    WaitUntilTaken(commandPath);
    QString error;
    if (!CDriveWriter::Publish(CLoggerDrive::VolumeOf(modelCode), commandPath, content, &error)) {
        qDebug() << "WriteCmd:" << error;
        return false;
    }
    // Remembered only after a successful write, and timed from its end, so a slow drive does not
    // shorten the firmware's time.
    PendingCommand pending { content, {} };
    pending.since.start();
    Pending().insert(commandPath, pending);
    return true;
}

bool CCommandFile::SendP1(const LoggerEntry& entry, quint16 modelCode, const QString& line)
{
    // WriteP1 skips this test; here the record's path must first prove to be a data file of the
    // model.
    if (!LoggerDataFile::IsExpected(entry.m_filePath, modelCode)) {
        qDebug() << "WriteCmd: not this logger's data file:" << entry.m_filePath;
        return false;
    }
    return Write(modelCode, P1Path(entry.m_filePath), line.toLatin1());
}

CCommandFile::Answer CCommandFile::ParseAnswer(const QByteArray& bytes, Family family, bool celsius)
{
    Answer answer;
    QString text = QString::fromUtf8(bytes);
    // A command the firmware has not taken yet is no answer, whatever its hex digits spell.
    if (text.trimmed().startsWith(QLatin1Char('.')))
        return answer;
    const FamilyRules& rules = Rules(family);
    bool marked = false;
    for (const QString& mark : rules.marks)
        marked = marked || text.contains(mark);
    if (!marked)
        return answer;
    ParseReach::Enter(ParseReach::Reader::CommandAnswer);
    // The replacements drop the unit, so it is noted first.
    const bool fahrenheit = text.contains(QStringLiteral("\\260F"));
    for (const auto& replacement : rules.replacements)
        text.replace(replacement.first, replacement.second);
    // Trimming first keeps a line end or trailing tab from adding an empty last field, which is
    // where the clock is looked for. The split gives at least one field, so fields[0] exists.
    const QStringList fields = text.trimmed().split(QLatin1Char('\t'));

    // A reading that is no number ("nan", "inf", too large) would pass every range check the
    // production test makes: such an answer is none.
    const double reading = fields[0].toDouble();
    // An empty second field means no humidity, not a humidity of 0.
    const bool humidity = rules.humidity && fields.size() >= 2 && !fields[1].isEmpty();
    const double humidityReading = humidity ? fields[1].toDouble() : 0.0;
    if (!qIsFinite(reading) || !qIsFinite(humidityReading))
        return answer;
    answer.accepted = true;
    // The unit in the answer decides the conversion to Celsius; the celsius argument only chooses
    // the unit of the text.
    answer.temperature = TemperatureUnit::FromShown(reading, !fahrenheit);
    answer.temperatureText = TemperatureText(answer.temperature, celsius);
    if (humidity) {
        answer.hasHumidity = true;
        answer.humidity = humidityReading;
        answer.humidityText = QString::asprintf("%3.2f%%", answer.humidity);
    }
    if (fields.size() >= 2) {
        answer.hasClock = true;
        // The clock is taken from the end, so its place does not depend on whether a humidity
        // field comes before it.
        answer.clock = ClockField(fields.last());
    }
    return answer;
}

bool CCommandFile::ReadAnswer(const QString& commandPath, Family family, bool celsius,
                              Answer* answer)
{
    *answer = Answer();
    // The answer has been cleared by now, so a failed read leaves no earlier reading in it.
    if (commandPath.isEmpty())
        return false;
    QByteArray bytes;
    QString error;
    if (!CUncachedFile::Read(commandPath, &bytes, &error, kMaxAnswerBytes)) {
        qDebug() << "ReadCmdFile:" << error;
        return false;
    }
    *answer = ParseAnswer(bytes, family, celsius);
    // True means only that the file was read; the caller must look at accepted to know whether it
    // held an answer.
    return true;
}

void CCommandFile::Store(const Answer& answer, double* temperature, QString* temperatureText,
                         QDateTime* clock, double* humidity, QString* humidityText)
{
    // An unread or refused answer changes nothing, so the caller's last good reading stays.
    if (!answer.accepted)
        return;
    *temperature = answer.temperature;
    *temperatureText = answer.temperatureText;
    // The humidity number is stored only together with its text: a caller passing humidity alone
    // gets none.
    if (humidityText) {
        *humidityText = answer.humidityText;
        if (answer.hasHumidity && humidity)
            *humidity = answer.humidity;
    }
    // A clock field that did not parse still counts, so an invalid time can replace the caller's
    // clock.
    if (answer.hasClock)
        *clock = answer.clock;
}
