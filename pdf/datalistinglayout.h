#pragma once

#include <QString>

// Where the data listing pages put their blocks: rows per block, blocks per page, the first
// block's left edge, block width, gap and height, the column widths, the heading and the
// date format of the lines. The
// listings of the logger families differ only in these.
struct DataListingLayout
{
    int rowsPerBlock = 92;
    int blocksPerPage = 4;
    int firstX = 25;
    int blockWidth = 180;
    int gap = 5;
    int blockHeight = 562;
    int topMargin = 30; // block tops lie this far below the page's top edge
    int columns[5] = { 25, 50, 75, 30, 0 };
    // Blocks whose cells carry their own marks and no colour parts (DrawDataListingRgb), with
    // this many of the columns.
    bool markedCells = false;
    int columnCount = 4;
    int modelCode = 17;
    QString heading;
    QString dateFormat = QStringLiteral("dd/MM/yyyy hh:mm:ss"); // of the sample times

    int RowsPerPage() const { return rowsPerBlock * blocksPerPage; }
    int BlockX(int k) const { return firstX + (blockWidth + gap) * k; }
};
