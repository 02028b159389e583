#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <initializer_list>

struct LoggerEntry;

// The command file on a logger drive, the program's only channel to the firmware. A command is
// one line: "." + the code + one pair of hex digits per argument byte + CR LF, in Latin-1. Each
// write replaces the whole file; the p1 loggers then replace the command by an answer: the
// current reading and their clock.
class CCommandFile
{
public:
    // A command left in the file this long is taken as lost; the next one replaces it anyway.
    static constexpr int kTakeTimeoutMsecs = 1000;
    // A real answer is a few dozen bytes; anything longer is not read further.
    static constexpr int kMaxAnswerBytes = 4096;
    // What the box loggers expect before the command line in their file.
    static constexpr const char* kTuvoPrefix = "CMD.TXT";

    // ".2000\r\n" from 0x20 and { 0x00 }.
    static QString Line(quint8 code, std::initializer_list<quint8> args = {});

    // The command file of a p1 logger: the data file's folder + "CMD.TXT"; of a box logger: the
    // data file's folder + "/SYSTEM/CMD.TXT". Empty when the data path is not absolute: a
    // command is never written relative to the working folder.
    static QString P1Path(const QString& dataFilePath);
    static QString TuvoPath(const QString& dataFilePath);

    // Writes content as the whole command file of a logger of the model through the drive
    // writer, onto that logger's own volume only. When the previous command written there is
    // still in the file, the firmware has not taken it yet: waits (with the event loop running)
    // until it is gone or kTakeTimeoutMsecs after it was written.
    static bool Write(quint16 modelCode, const QString& commandPath, const QByteArray& content);
    // One command line to a p1-series logger of the model beside the data file at dataFilePath,
    // and to a box logger's command file at commandPath (behind the box's own prefix).
    static bool WriteP1(const QString& dataFilePath, const QString& line, quint16 modelCode);
    static bool WriteTuvo(const QString& commandPath, const QString& line);
    // The folder part of path up to its last "/" + name; empty when path has no "/".
    static QString Beside(const QString& path, const QString& name);

    // Sends one command to a p1 logger of the given model code: refused unless the record's
    // data file is that logger's.
    static bool SendP1(const LoggerEntry& entry, quint16 modelCode, const QString& line);

    // The three p1 families read the answer with their own acceptance marks and replacements.
    enum class Family { P1Lcd, P1LcdRi, P1Ri };

    struct Answer
    {
        bool accepted = false;   // a reading mark and readings that are numbers; nothing else is set if not
        double temperature = 0;  // degrees Celsius
        QString temperatureText; // in the unit of the display
        bool hasHumidity = false;
        double humidity = 0;
        QString humidityText;
        bool hasClock = false;   // a clock field was there; clock is invalid if it did not parse
        QDateTime clock;         // the logger's wall clock, in CClock's local zone
    };

    // Parses an answer; never reads past bytes. celsius: the display unit of the texts.
    static Answer ParseAnswer(const QByteArray& bytes, Family family, bool celsius);

    // Reads the command file past the page cache and parses it. False when it cannot be read.
    static bool ReadAnswer(const QString& commandPath, Family family, bool celsius, Answer* answer);

    // Stores an accepted answer into a model's members, as the answer readers do; members
    // without a value in the answer keep theirs. humidity and humidityText may be null.
    static void Store(const Answer& answer, double* temperature, QString* temperatureText,
                      QDateTime* clock, double* humidity = nullptr,
                      QString* humidityText = nullptr);
};
