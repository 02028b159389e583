/*
 * Turns a chamber's JSON text into lookup tables, level by level and set point by set point,
 * keeping what is valid and noting what is skipped. Parse walks the root object and hands the
 * array of a set point to ReadTable, which gives back an empty table for a rejected one; Parse
 * does not store an empty table. A fault inside one table costs that table alone, and the rest of
 * the content is still read. Nothing is kept between calls.
 */
#include "calibration/cchambertables.h"

#include "base/parsereach.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace {

// One table of a level. Empty when it is not valid; the reasons go to messages.
ChamberTable ReadTable(const QJsonArray& rows, const QString& level, const QString& setPoint, const QSize& size,
                       QStringList& messages)
{
    ChamberTable table;
    for (const QJsonValue& rowValue : rows) {
        if (!rowValue.isArray()) {
            messages << QStringLiteral("Row is not an array for level %1 set point %2").arg(level, setPoint);
            // When rows are expected, the cleared table also fails the size check below, so the
            // dimension message follows this one.
            table.clear();
            break;
        }
        const QJsonArray values = rowValue.toArray();
        QList<double> row;
        row.reserve(values.size());
        bool valid = true;
        for (const QJsonValue& v : values) {
            // A number too large for a double reads as infinite: it is no value either.
            if (!v.isDouble() || !std::isfinite(v.toDouble())) {
                messages << QStringLiteral("Invalid value in table for level %1 set point %2").arg(level, setPoint);
                // This ends the row, not the table: the loop goes on, so bad values in later rows
                // are reported too.
                valid = false;
                break;
            }
            row.append(v.toDouble());
        }
        if (valid && !row.isEmpty())
            table.append(row);
    }

    // The rows are counted after bad and empty ones were left out. For width 3 and height 2, two
    // rows of three numbers pass, while a row of three and a row of two reject the whole table.
    bool fits = table.size() == size.height();
    for (const QList<double>& row : std::as_const(table))
        fits = fits && row.size() == size.width();
    if (!fits) {
        messages << QStringLiteral("Invalid table dimensions for level %1 set point %2").arg(level, setPoint);
        return {};
    }
    return table;
}

} // namespace

bool CChamberTables::IsJson(const QByteArray& content)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    return error.error == QJsonParseError::NoError && !document.isNull();
}

CChamberTables::Result CChamberTables::Parse(const QByteArray& content, const QSize& size)
{
    Result result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return result;
    result.isJson = true;
    ParseReach::Enter(ParseReach::Reader::ChamberTables);

    // A root that is not an object has no levels.
    const QJsonObject root = document.object();
    for (auto level = root.begin(); level != root.end(); ++level) {
        const QString levelName = level.key();
        if (!level.value().isObject()) {
            result.messages << QStringLiteral("Invalid format for level %1").arg(levelName);
            continue;
        }
        const QJsonObject setPoints = level.value().toObject();
        ChamberLevelTables tables;
        for (auto entry = setPoints.begin(); entry != setPoints.end(); ++entry) {
            const QString key = entry.key();
            bool ok = false;
            // Base 10 is fixed, so "0x10" and "12.5" are refused. "010" and "10" both give 10; a
            // valid table read later replaces the earlier one in the map.
            const int setPoint = key.toInt(&ok, 10);
            if (!ok) {
                result.messages << QStringLiteral("Invalid set point %1 for level %2").arg(key, levelName);
                continue;
            }
            if (!entry.value().isArray()) {
                result.messages << QStringLiteral("Set point %1 is not an array for level %2").arg(key, levelName);
                continue;
            }
            const ChamberTable table = ReadTable(entry.value().toArray(), levelName, key, size, result.messages);
            if (!table.isEmpty())
                tables.insert(setPoint, table);
        }
        if (!tables.isEmpty())
            result.tables.insert(levelName, tables);
    }
    return result;
}
