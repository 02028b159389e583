#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

// The names of the daily audit files and their chain files in a user-administration folder
// (".PemtoManagerAudit-yyMMdd.txt" and ".chain"), and in a backup, where they lose the dot.
namespace AuditDays {

QString DayFileName(const QDate& day);
QString ChainFileName(const QDate& day);
// The day of a day or chain file's name, with or without the leading dot; null for any other
// name. *chain tells which of the two it is.
QDate DayOf(const QString& fileName, bool* chain = nullptr);
// The day of a name's date text (yyMMdd, two-digit years of this century); null when it is none.
QDate DayOfText(QStringView text);
// The days that have a day file or a chain file in the folder, in order.
QList<QDate> DaysIn(const QString& folder);
// The days that have a chain file in the folder, in order.
QList<QDate> ChainedDaysIn(const QString& folder);

} // namespace AuditDays
