#pragma once

#include "settings/calibrationdata.h"

#include <QByteArray>
#include <QString>

class QSettings;

// The calibration file (INI, groups "Settings" and "calTable") read from its bytes: one reader
// for a file the user opens and for a reply of the server, so both are checked alike. The file
// handling (which path, how large, what kind of file) stays with the callers.
namespace CalibrationFile {

enum class Reader {
    General,         // temperature, humidity and the RTD table
    HighTemperature, // temperature into temperatureHT as well, the ambient channel
};

// The reader for a logger of this device name: the high-temperature models have their own.
Reader ReaderFor(const QString& deviceName);

// Reads the bytes into cal as the reader does: fields the file does not name keep their values,
// and a missing key reads as 0, an empty text or an invalid date. Every value the reader takes
// must be readable ("0,02", "1.0O1", "nan", "1e999", a date not "MM/dd/yyyy" are not), and the
// file must hold at least one key of its groups. Refused, cal is left as it was and *error says
// why, naming the key and its text.
bool Read(const QByteArray& bytes, Reader reader, CalibrationData& cal, QString* error);

// A calibration file the server sent for the sensor sensorId: read into an empty record, so
// nothing of an earlier calibration stays; besides the checks of Read it must name that sensor,
// give its point count and every number that count announces (points and coefficients of the
// channels with points, the RTD table's entries), and end with a whole line. *cal is set only
// when it is accepted.
bool ReadReply(const QByteArray& bytes, Reader reader, const QString& sensorId, CalibrationData* cal,
               QString* error);

// Writes the record's keys into group "Settings" of an INI store, as the writer of calibration
// files does: the head, the temperature points, and the humidity points with their count not 0;
// never the RTD table, temperatureHT or the ambient channel.
void Write(QSettings& ini, const CalibrationData& cal, const QString& appVersion);

} // namespace CalibrationFile
