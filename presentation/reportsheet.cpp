/*
 * Holds the report table's shared fonts and builds the two cell kinds its sections have in common,
 * titles and row labels, both in column 0.
 */
#include "presentation/reportsheet.h"

const QFont& ReportSheet::SheetFont(Font font)
{
    static const QFont fonts[FontCount] = {
        QFont(QStringLiteral("Courier New"), 9, 400),
        QFont(QStringLiteral("Courier New"), 9, 700),
        QFont(QStringLiteral("Helvetica"), 9),
        QFont(QStringLiteral("Courier New"), 12, 700),
    };
    // A value of FontCount or above falls back to TableFont instead of reading past the array,
    // whose order must follow the Font enum.
    return fonts[font < FontCount ? font : TableFont];
}

ReportSheet::Cell ReportSheet::Title(int row, const QString& text, int columnSpan)
{
    Cell cell;
    cell.row = row;
    cell.text = text;
    cell.font = TitleFont;
    cell.foreground = QColor(128, 128, 128);
    cell.background = QColor(230, 230, 230);
    cell.columnSpan = qMax(1, columnSpan);
    return cell;
}

ReportSheet::Cell ReportSheet::Label(int row, const QString& text, int columnSpan)
{
    Cell cell;
    cell.row = row;
    cell.text = text;
    cell.font = LabelFont;
    cell.columnSpan = qMax(1, columnSpan);
    return cell;
}
