#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

// What one section of the report table puts into the table widget, described without the widget:
// the row count it sets, the row it hands to the next section, and its cells with text, font,
// alignment, colours and span. The table class only copies a sheet into its widget, so every
// text, colour and span is decided (and tested) here.
struct ReportSheet
{
    // The fonts of the report table.
    enum Font : quint8 {
        TableFont, // "Courier New" 9: the table's own font, not set on the cell
        BoldFont,  // "Courier New" 9 bold: marked Data rows
        LabelFont, // "Helvetica" 9: row labels
        TitleFont, // "Courier New" 12 bold: section titles
        FontCount
    };

    // Alignments the sections use: left and vertically centred, or centred both ways.
    static constexpr int AlignLeft = 0x81;
    static constexpr int AlignCentre = 0x84;

    struct Cell
    {
        int row = 0;
        int column = 0;
        QString text;
        Font font = TableFont;
        int alignment = AlignLeft;
        QColor foreground; // invalid: the table's text colour
        QColor background; // invalid: none
        int rowSpan = 1;
        int columnSpan = 1;
        int led = -1; // an alarm-state byte: the cell shows its five LEDs; -1 none
    };

    int rowCount = 0; // the table's row count once the section is drawn
    int nextRow = 0;  // what the section returns: where the next section starts
    QList<Cell> cells;

    // The shared font of a kind (built once, so that the cells share it).
    static const QFont& SheetFont(Font font);

    // Title row of a section at row: grey text on a light grey band, spanning columnSpan
    // columns (1 for none).
    static Cell Title(int row, const QString& text, int columnSpan);
    // Row label in column 0 in the label font.
    static Cell Label(int row, const QString& text, int columnSpan);
};
