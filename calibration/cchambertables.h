#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

// A chamber lookup table: rows of numbers.
using ChamberTable = QList<QList<double>>;
// The tables of one level, by set point.
using ChamberLevelTables = QMap<int, ChamberTable>;
// Every level by name.
using ChamberTableMap = QMap<QString, ChamberLevelTables>;

// Reads and validates the lookup tables of a calibration chamber from their JSON form: the root
// object holds one object per level, whose keys are set points (decimal integers) and whose values
// are tables, arrays of rows of numbers. Only tables of exactly size.height() rows of
// size.width() numbers are taken.
class CChamberTables
{
public:
    // Files and downloads larger than this are refused before they are parsed.
    static constexpr qint64 MaxBytes = 4 * 1024 * 1024;

    struct Result
    {
        bool isJson = false;    // false: the content is no JSON document and nothing was read
        ChamberTableMap tables; // the valid tables; a level appears only with at least one
        QStringList messages;   // what was skipped and why, in reading order
    };

    static bool IsJson(const QByteArray& content);
    static Result Parse(const QByteArray& content, const QSize& size);
};
