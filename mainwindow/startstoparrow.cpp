/*
 * Turns the start and stop options into an arrow picture's file name and wraps that name in a
 * style sheet.
 */
#include "mainwindow/startstoparrow.h"

QString StartStopArrow::PictureName(const Options& options)
{
    QString start;
    if (options.startTime)
        start += QLatin1Char('H');
    if (options.startDelay)
        start += QLatin1Char('M');
    if (options.startTemp)
        start += QLatin1Char('T');
    // Equal stop flags mean none or both are chosen. Start time and temperature with a stop delay
    // give "confArrow_HT_M.png".
    if (start.isEmpty() || options.stopTime == options.stopDelay)
        return QString();
    const QChar stop = options.stopTime ? QLatin1Char('H') : QLatin1Char('M');
    return QStringLiteral("confArrow_%1_%2.png").arg(start, stop);
}

std::optional<QString> StartStopArrow::StyleSheet(const Options& options)
{
    const QString name = PictureName(options);
    if (!name.isEmpty())
        return QStringLiteral("image: url(:/Pictures/%1)").arg(name);
    if (!options.startTime && !options.startDelay)
        return QString();
    return std::nullopt;
}
